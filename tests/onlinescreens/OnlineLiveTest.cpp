// The online screens' calls against a varnok-server on a loopback port of its own: a replay
// uploaded under a name and listed back; heroes lent, borrowed by a second account and the
// borrow counted for the lender.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "client/ClientServices.h"
#include "core/ModelClientServices.h"
#include "client/NetClientHelper.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/net/NetTransport.h"
#include "client/screens/online/BattleReplayLstPanel.h"
#include "onlinescreens/OnlineScreensFixture.h"
#include "client/screens/common/ChooseRolePanel.h"
#include "client/screens/online/ServerHelpDataPanel.h"
#include "client/screens/online/UploadRolePanel.h"
#include "player/ShipData.h"
#include "support/ServiceBackends.h"
#include "units/Adventurer.h"
#include "world/Expedition.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"
#include "world/WorldServices.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

class OnlineLive : public OnlineScreensTest {
protected:
    OnlineLive() {
        backend = ServiceBackend::Make("live");
        SetNetTransport(backend->GameTransport());
    }
    ~OnlineLive() override { SetNetTransport(nullptr); }
    static std::string Row(int i) { return "ReplayLst/Content/ReplayRow[" + std::to_string(i) + "]"; }
    std::unique_ptr<ServiceBackend> backend;
};

TEST_F(OnlineLive, TheOwnBattleUploadsUnderItsNameAndListsBackAsTheUploaders) {
    const int32_t id = LogIn("device-replay-1", "录像者");
    ASSERT_GT(id, 0);
    player().replayData = std::make_shared<Base::BattleReplayInfo>();
    player().replayData->version = ReplayVersion();
    saver->saves = 0;

    ShowBattleReplays();
    ASSERT_TRUE(Until([&] { return ui().IsPanelOpening(UIPanelType::BattleReplayLstPanel); }));
    EXPECT_EQ(driver.TextOf(Row(0) + "/Title"), kOwnReplayTitle);
    EXPECT_FALSE(driver.IsVisible(Row(1)));
    ASSERT_TRUE(driver.Click(Row(0) + "/UploadBtn"));
    driver.Frames(1);
    ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::InputTextPanel));
    driver.Type("InputTextPanel/Box/Input", "初战");
    ASSERT_TRUE(driver.Click("InputTextPanel/Box/ConfirmBtn"));
    ASSERT_TRUE(Until([&] { return player().replayData->uploadFlag; }));
    driver.Frames(1);
    EXPECT_EQ(saver->saves, 1);
    EXPECT_EQ(LastHint(), "上传战报成功!");
    EXPECT_FALSE(driver.IsVisible(Row(0) + "/UploadBtn"));
    ui().ClearPanel("BattleReplayLstPanel");

    // Listed again: the service's copy under the typed name and the uploader's id; the own record
    // is uploaded, so it is not added a second time.
    ShowBattleReplays();
    ASSERT_TRUE(Until([&] { return ui().IsPanelOpening(UIPanelType::BattleReplayLstPanel); }));
    EXPECT_EQ(driver.TextOf(Row(0) + "/Title"), "初战");
    EXPECT_EQ(driver.TextOf(Row(0) + "/Id"), std::to_string(id));
    EXPECT_FALSE(driver.IsVisible(Row(0) + "/UploadBtn"));
    EXPECT_FALSE(driver.IsVisible(Row(1)));
}

TEST_F(OnlineLive, AnUploadAnsweredAfterTheListClosedStillMarksAndSavesButShowsNothing) {
    ASSERT_GT(LogIn("device-replay-2", "迟到者"), 0);
    player().replayData = std::make_shared<Base::BattleReplayInfo>();
    player().replayData->version = ReplayVersion();
    auto own = std::make_shared<BattleReplayData>();
    own->info = player().replayData;
    own->title = kOwnReplayTitle;
    ui().OpenPanel(UIPanelType::BattleReplayLstPanel, std::vector<BattleReplayDataPtr>{own});
    driver.Frames(1);
    saver->saves = 0;
    UploadBattleReplay(own, "一");
    UploadBattleReplay(own, "二");  // one upload at a time
    ui().ClosePanel("BattleReplayLstPanel");
    ASSERT_TRUE(Until([&] { return player().replayData->uploadFlag; }));
    driver.Frames(2);
    EXPECT_EQ(saver->saves, 1);
    EXPECT_EQ(own->title, "一");
    EXPECT_NE(LastHint(), "上传战报成功!");
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::BattleReplayLstPanel));
}

// The lender's slots up to the deploy limit, filled from the barracks; another account borrows
// one of them in its stage run (once), and the lender's reward follows the borrow.
TEST_F(OnlineLive, AHeroLentIsBorrowedOnceByAnotherAccountAndTheLenderClaimsItsReward) {
    const int32_t lender = LogIn("device-lender", "出借人");
    ASSERT_GT(lender, 0);
    auto& ship = *player().shipData;
    auto tech = ship.GetTechnology(UploadRolePanel::UploadTechId);
    if (!tech) tech = ship.AddRoom(UploadRolePanel::UploadTechId);
    while (ship.MaxUploadCount() < 2 && tech->level < tech->GetMaxLevel()) tech->Upgrade();
    const int32_t limit = ship.MaxUploadCount();
    ASSERT_GE(limit, 2);
    ASSERT_GE(player().cityRoleLst.size(), 2u);

    ui().OpenPanel(UIPanelType::UploadRolePanel);
    ASSERT_TRUE(Until([&] { return NetTransport().Pending() == 0; }));
    driver.Frames(2);
    const auto slot = [](int i) { return "Slots/Content/Slot[" + std::to_string(i) + "]"; };
    EXPECT_EQ(driver.TextOf(slot(0) + "/Desc"), "请选择");
    EXPECT_TRUE(driver.IsVisible(slot(limit - 1)));
    EXPECT_FALSE(driver.IsVisible(slot(limit)));
    EXPECT_EQ(driver.TextOf("UploadRolePanel/Box/Uploaded"), "已部署:0/" + std::to_string(limit));
    // Deploying nothing is refused; a slot is filled from the barracks, and the next picker
    // leaves that role out.
    ASSERT_TRUE(driver.Click("DeployBtn"));
    driver.Frames(1);
    EXPECT_EQ(LastHint(), "请选择角色!");
    ASSERT_TRUE(driver.Click(slot(0)));
    driver.Frames(1);
    auto* picker = ui().GetCachedPanel<ChooseRolePanel>(UIPanelType::ChooseRolePanel);
    ASSERT_TRUE(picker && ui().IsPanelOpening(UIPanelType::ChooseRolePanel));
    ASSERT_EQ(picker->args.roles.size(), player().cityRoleLst.size());
    const auto lent = picker->args.roles.front();
    picker->args.onClick(lent, nullptr);
    ui().ClosePanel("ChooseRolePanel");
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf(slot(0) + "/Desc"), "等待借调");
    ASSERT_TRUE(driver.Click(slot(1)));
    driver.Frames(1);
    for (const auto& unit : picker->args.roles) EXPECT_NE(unit->guid, lent->guid);
    ui().ClosePanel("ChooseRolePanel");
    ASSERT_TRUE(driver.Click(slot(0) + "/CommentBtn"));
    driver.Frames(1);
    driver.Type("InputTextPanel/Box/Input", "<b>很强</b>");
    ASSERT_TRUE(driver.Click("InputTextPanel/Box/ConfirmBtn"));
    driver.Frames(1);
    ASSERT_TRUE(driver.Click("DeployBtn"));
    ASSERT_TRUE(Until([&] { return LastHint() == "部署成功！"; }));
    ui().ClearPanel("UploadRolePanel");

    // The borrower, in a stage run of its own, asks for the lender's offer by id.
    Base::StartNewGame();
    Client::RegisterClientPlayerServices(saver);
    const int32_t borrower = LogIn("device-borrower", "借调人");
    ASSERT_GT(borrower, 0);
    Client::RegisterClientServices();
    Client::RegisterClientPlayerServices(saver);
    Base::RegisterWorldServices();
    struct Cleanup {
        ~Cleanup() {
            Base::RegisterWorldPlayerServices(nullptr);
            Base::RegisterModelClientServices(std::make_shared<Base::IModelClientServices>());
        }
    } cleanup;
    std::vector<std::string> soldiers;
    for (const auto& role : player().GetFreeCityRoleLst(false)) soldiers.push_back(role->guid);
    ASSERT_EQ(Base::Expedition::StartArea(1, -1, soldiers), "");
    auto world = Base::WorldPlayerServices().CurWorld();
    ASSERT_TRUE(world);
    ui().OpenPanel(UIPanelType::ServerHelpDataPanel);
    ASSERT_TRUE(Until([&] { return NetTransport().Pending() == 0; }));
    driver.Frames(1);
    // The service's random draw may hold the lent hero already; the request below asks for it.
    world->serverHelpDataLst.clear();
    ui().GetCachedPanel<ServerHelpDataPanel>(UIPanelType::ServerHelpDataPanel)->AfterInitLst();
    driver.Type("ServerHelpDataPanel/Box/State/Request/Input", std::to_string(lender));
    ASSERT_TRUE(driver.Click("RequestBtn"));
    ASSERT_TRUE(Until([&] { return ui().IsPanelOpening(UIPanelType::ChooseRolePanel); })) << LastHint();
    picker = ui().GetCachedPanel<ChooseRolePanel>(UIPanelType::ChooseRolePanel);
    ASSERT_EQ(picker->args.roles.size(), 1u);
    EXPECT_EQ(picker->args.roles.front()->guid, lent->guid);
    picker->args.onClick(picker->args.roles.front(), nullptr);
    ui().ClosePanel("ChooseRolePanel");
    driver.Frames(1);
    ASSERT_EQ(world->serverHelpDataLst.size(), 1u);
    const auto offer = world->serverHelpDataLst.back();
    EXPECT_EQ(offer->choosedData->desc, "<b>很强</b>");
    // The five-minute wait refuses the next request.
    EXPECT_TRUE(driver.IsVisible("ServerHelpDataPanel/Box/State/Wait"));
    EXPECT_FALSE(driver.IsVisible("RequestBtn"));
    ui().GetCachedPanel<ServerHelpDataPanel>(UIPanelType::ServerHelpDataPanel)->ClickRequest();
    driver.Frames(1);
    EXPECT_EQ(LastHint(), "请求过于频繁，请稍后再试!");
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::ChooseRolePanel));
    // The offer's row shows the lender's name and words as plain text.
    const std::string row = "HelpLst/Content/Offer[0]";
    EXPECT_EQ(driver.TextOf(row + "/User"), "出借人\n" + std::to_string(lender));
    EXPECT_EQ(driver.TextOf(row + "/Desc"), "<b>很强</b>");

    saver->saves = 0;
    HireOfferedHero(offer);
    HireOfferedHero(offer);  // one hire at a time
    ASSERT_TRUE(Until([&] { return world->requestCount == 0; }));
    driver.Frames(2);
    EXPECT_TRUE(player().GetRoleCopy(lent->guid));
    EXPECT_TRUE(offer->choosedData->roleData->isHire);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::ServerHelpDataPanel));
    EXPECT_EQ(saver->saves, 1);
    // No hire is left in this run: a second reply would join nobody.
    HireOfferedHero(offer);
    ASSERT_TRUE(Until([&] { return NetTransport().Pending() == 0; }));
    driver.Frames(2);
    EXPECT_EQ(world->requestCount, 0);
    EXPECT_EQ(saver->saves, 1);

    // The lender sees the borrow and claims its tier once.
    Base::RegisterWorldPlayerServices(nullptr);
    Base::StartNewGame();
    Client::RegisterClientPlayerServices(saver);
    ASSERT_EQ(LogIn("device-lender", "出借人"), lender);
    ui().OpenPanel(UIPanelType::UploadRolePanel);
    ASSERT_TRUE(Until([&] { return NetTransport().Pending() == 0; }));
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf("UploadRolePanel/Box/Uploaded"), "已部署:1/" + std::to_string(player().shipData->MaxUploadCount()));
    ASSERT_TRUE(driver.Click("RewardBtn"));
    ASSERT_TRUE(Until([&] { return Box() != nullptr; }));
    EXPECT_TRUE(CanvasShows("被借调次数:1\r\n" + BorrowRewardFor(1).message));
    saver->saves = 0;
    ASSERT_TRUE(driver.Click("ConfirmMessageBox/Box/Confirm1Btn"));
    ASSERT_TRUE(Until([&] { return saver->saves == 1; }));
    EXPECT_EQ(driver.TextOf("UploadRolePanel/Box/Invited"), "借调次数:0");
}

}  // namespace
}  // namespace Varnok::Testing
