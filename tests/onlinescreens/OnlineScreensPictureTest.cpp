// The settings with the save manager open and the mail list, on the real renderer, written to the
// build folder's screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/UIManager.h"
#include "client/net/InstallId.h"
#include "platform/base/Preferences.h"
#include "platform/base/DateTime.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "support/OffscreenClient.h"
#include "units/CommonReward.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// Draws two screens filled with fixed data and saves a picture of each under the build folder. One
// client serves both: the settings are closed before the mail list opens, and both screens read
// the same current player. The data is therefore put in place before each panel opens. Without a
// client that can start, the test is skipped.
const std::filesystem::path kShots = std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots";

TEST(OnlineScreensPicture, TheSettingsWithTheSaveManagerAndTheMailList) {
    OffscreenClient client;
    std::string why;
    if (!client.Start(why, {.clientServices = true})) GTEST_SKIP() << why;
    ScreenDriver& driver = *client.driver;
    ClientCore::Instance();
    driver.Frames(10);
    UIManager::Instance().ClearCanvas();

    // An account of this device, so the transfer code shows (the token is made up).
    Common::Preferences::SetInt("BGM", 80);
    Common::Preferences::SetInt("SoundEffect", 60);
    // Four characters and sixty sevens make 64, the token length the transfer code tests use.
    // Token and account id are both needed: with an id of 0 or an empty token no code is made.
    ASSERT_TRUE(KeepAccountToken("3f9a" + std::string(60, '7')));
    Base::CurrentPlayerSlot()->accountId = 12;
    UIManager::Instance().OpenPanel(UIPanelType::GameSettingPanel);
    driver.Frames(2);
    ASSERT_TRUE(driver.Click("SaveManagerBtn"));
    ASSERT_TRUE(driver.Click("ShowCodeBtn"));
    driver.Frames(2);
    EXPECT_TRUE(driver.IsVisible("GameSettingPanel/Box/SaveManager/Transfer/Code"));
    ASSERT_TRUE(driver.Screenshot(kShots / "GameSettingPanel.png"));
    UIManager::Instance().ClosePanel("GameSettingPanel");

    auto& player = *Base::CurrentPlayerSlot();
    const int64_t now = GameHelper::GetCurrentTimeTick();
    // Gives a mail that was sent now and expires the given number of ticks later. Its reward is an
    // empty object, not null.
    auto mail = [&](int32_t id, const std::string& title, int64_t expiresIn) {
        auto m = std::make_shared<Base::MailData>();
        m->mailId = id;
        m->title = title;
        m->time = now;
        m->expiretime = now + expiresIn;
        m->reward = std::make_shared<Base::CommonReward>();
        return m;
    };
    // The second mail has a third of a day left, which counts as 0 whole days, so row 1 must carry
    // the expired mark. The third title holds tags, so the picture shows how such text is drawn.
    player.mailLst = {mail(1, "欢迎来到主基地", 5 * Common::DateTime::TicksPerDay + 1),
                      mail(2, "维护补偿", Common::DateTime::TicksPerDay / 3),
                      mail(3, "<b>活动奖励</b>", 2 * Common::DateTime::TicksPerDay + 1)};
    UIManager::Instance().OpenPanel(UIPanelType::EmailPanel);
    driver.Frames(3);
    EXPECT_TRUE(driver.IsVisible("Mails/View/Content/Mail[2]"));
    EXPECT_TRUE(driver.IsVisible("Mails/View/Content/Mail[1]/Expired"));
    ASSERT_TRUE(driver.Screenshot(kShots / "EmailPanel.png"));
}

}  // namespace
}  // namespace Varnok::Testing
