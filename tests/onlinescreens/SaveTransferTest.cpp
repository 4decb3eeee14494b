// A game moved to another device through the web service over HTTP: the first device uploads and
// shows its transfer code, the second (another data folder, another install id, its own new game)
// types it into the title's cloud download and gets the game; a wrong code changes nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "client/ClientServices.h"
#include "client/CloudSave.h"
#include "client/NetClientHelper.h"
#include "client/TransferCode.h"
#include "client/net/InstallId.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "support/ClientFixture.h"
#include "support/ServiceBackends.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

class SaveTransfer : public ClientTest {
protected:
    void SetUp() override {
        backend = ServiceBackend::Make("live");
        SetNetTransport(backend->GameTransport());
        Boot();
        Base::MainGame::InitGame();
        Base::RegisterPlayerServices();
        Base::StartNewGame();
        RegisterClientPlayerServices(std::make_shared<PlayerForClient>());
    }
    void TearDown() override {
        ui().ClearCanvas();
        Base::MainGame::playerData.reset();
        Base::UnregisterPlayerServices();
    }
    template <class F>
    bool Until(F done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            driver.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    void Answered() {
        ASSERT_TRUE(Until([] { return NetTransport().Pending() == 0; }));
        driver.Frames(2);
    }
    // The title's cloud download, as its button starts it, with the code typed into its box.
    void Download(const std::string& typed) {
        NetClientHelper::DownloadSaveData(
            [](const std::string& data, const TransferCode& carried) { LoadCloudSave(data, nullptr, carried); });
        driver.Frames(1);
        driver.Type("InputTextPanel/Box/Input", typed);
        ASSERT_TRUE(driver.Click("InputTextPanel/Box/ConfirmBtn"));
        driver.Frames(1);
        Answered();
    }
    std::unique_ptr<ServiceBackend> backend;
};

TEST_F(SaveTransfer, TheTransferCodeMovesTheCloudSaveToASecondDataFolder) {
    // The first device: an account, a game of its own, uploaded from the settings screen.
    std::optional<std::optional<Base::AccountInfo>> account;
    NetClientHelper::LoginOrCreateAccount(0, "77", "甲板长", 0, InstallId(), [&](std::optional<Base::AccountInfo> a) { account = a; });
    ASSERT_TRUE(Until([&] { return account.has_value(); }));
    ASSERT_TRUE(*account);
    auto first = Base::CurrentPlayerSlot();
    first->accountId = (*account)->id;
    first->userName = "甲板长";
    first->requestAdsCount = 4321;
    ui().OpenPanel(UIPanelType::GameSettingPanel);
    driver.Frames(1);
    Answered();  // the play time
    ASSERT_TRUE(driver.Click("SaveManagerBtn"));
    ASSERT_TRUE(driver.Click("UploadBtn"));
    Answered();
    EXPECT_EQ(LastHint(), "上传成功!");
    ASSERT_TRUE(driver.Click("ShowCodeBtn"));
    // Read off the screen, as a player would, in its groups.
    const std::string shown = driver.TextOf("GameSettingPanel/Box/SaveManager/Transfer/Code");
    const std::string code = MakeTransferCode(first->accountId, AccountToken());
    ASSERT_EQ(shown, ShownTransferCode(code));
    ui().ClosePanel("GameSettingPanel");
    Settle();

    {
        // The second device: its own folder, no account, a new game of its own.
        TempDataDir second;
        EXPECT_EQ(AccountToken(), "");
        Base::StartNewGame();
        auto local = Base::CurrentPlayerSlot();
        const auto save = Base::SaveStore().SavePath();
        ASSERT_TRUE(save.string().find(second.Path().string()) == 0);

        Download("VK-1-nonsense");
        EXPECT_EQ(LastHint(), "转移码格式不正确!");
        Download(MakeTransferCode(first->accountId, std::string(64, 'f')));
        EXPECT_EQ(LastHint(), "转移码无效或已过期，请在原设备上重新查看!");
        EXPECT_EQ(Base::CurrentPlayerSlot(), local) << "a wrong code changes nothing";
        EXPECT_FALSE(std::filesystem::exists(save));

        Download(shown);
        ASSERT_NE(Box(), nullptr) << "the player is asked before the local game is replaced";
        const std::string oldToken = ReadTransferCode(code)->token;
        ASSERT_TRUE(driver.Click("Confirm1Btn"));
        Answered();  // the account moves to this device first
        ASSERT_TRUE(std::filesystem::exists(save));
        auto moved = Base::CurrentPlayerSlot();
        EXPECT_EQ(moved->userName, "甲板长");
        EXPECT_EQ(moved->requestAdsCount, 4321);
        // The game came with its account: this device holds a fresh token of it, the old one is spent,
        // and the device's own login now finds that account.
        EXPECT_EQ(moved->accountId, first->accountId);
        EXPECT_FALSE(AccountToken().empty());
        EXPECT_NE(AccountToken(), oldToken);
        bool refused = false;
        NetClientHelper::DownloadSaveDataByCode(first->accountId, oldToken, nullptr, [&] { refused = true; });
        Answered();
        EXPECT_TRUE(refused) << "the code works once";
        std::optional<std::optional<Base::AccountInfo>> here;
        NetClientHelper::LoginOrCreateAccount(moved->accountId, "88", "", 0, InstallId(), [&](std::optional<Base::AccountInfo> a) { here = a; });
        ASSERT_TRUE(Until([&] { return here.has_value(); }));
        ASSERT_TRUE(*here);
        EXPECT_EQ((*here)->id, first->accountId);
        for (const auto& line : log.Lines()) EXPECT_EQ(line.message.find(code), std::string::npos) << line.message;
    }
}

}  // namespace
}  // namespace Varnok::Testing
