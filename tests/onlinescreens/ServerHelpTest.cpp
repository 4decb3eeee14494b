// Borrowing a hero in a stage run: the run's offers, the checks before a hire, the request by id
// and its five-minute wait.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/GameHelper.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/Widgets.h"
#include "client/net/NetTransport.h"
#include "client/screens/online/ServerHelpDataPanel.h"
#include "platform/base/Json.h"
#include "player/PlayerRecords.h"
#include "support/ExpeditionRunFixture.h"
#include "units/SerializableRoleData.h"
#include "world/StageWorld.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// Drives the hero-borrowing screen over a started stage run and checks its refusals by reading the
// last hint. The run's world holds the offers and the number of hires left, while the player holds
// the account id and the time of the next allowed request; the tests set these directly between
// steps. The count of pending network calls shows that a refused request sends nothing, and the
// saver shows that refused hires save nothing. The last test opens no screen and sends the world
// through JSON instead.
class ServerHelp : public ExpeditionRunTest {
protected:
    void SetUp() override {
        // A fatal assertion inside a helper only leaves that helper, so this wrapper stops SetUp
        // as well if the run fails to start.
        ASSERT_NO_FATAL_FAILURE(StartFirstArea());
        saver = std::make_shared<SaveCountingPlayer>();
        RegisterClientPlayerServices(saver);
        // Account 5 is the borrower: an offer of owner "5" is the player's own, one of owner "9"
        // is somebody else's.
        player().accountId = 5;
    }
    // An offer of account `owner` whose chosen hero is a copy of a barracks record.
    ServerHelpOffer Offer(const std::string& owner, const std::string& guid) {
        auto offer = std::make_shared<Base::ServerHelpUserData>();
        offer->data->userId = owner;
        offer->data->userName = "玩家" + owner;
        auto entry = std::make_shared<Base::ServerHelpRoleData>();
        // The hero is copied so that the guid given next does not change the player's own record.
        // The barracks must not be empty here.
        entry->roleData = std::make_shared<Base::SerializableRoleData>(*player().cityRoleLst.front());
        entry->roleData->guid = guid;
        entry->desc = "好用";
        offer->data->newRoleLst.push_back(entry);
        offer->choosedData = entry;
        return offer;
    }
    ServerHelpDataPanel* Open() {
        ui().OpenPanel(UIPanelType::ServerHelpDataPanel);
        driver.Frames(1);
        return ui().GetCachedPanel<ServerHelpDataPanel>(UIPanelType::ServerHelpDataPanel);
    }
    static std::string Row(int i) { return "HelpLst/Content/Offer[" + std::to_string(i) + "]"; }
};

TEST_F(ServerHelp, StoredOffersOpenWithoutACallAndEveryRefusedHireSaysWhy) {
    ASSERT_FALSE(player().cityRoleLst.empty());
    // Stays empty when no barracks hero is on the run; the case for row 2 is then left out below.
    std::string inParty;  // a barracks role that went along on the run
    for (const auto& record : player().cityRoleLst)
        if (inParty.empty() && player().GetRoleCopy(record->guid)) inParty = record->guid;
    // Row 0 can be hired, row 1 belongs to the player, row 2 is already in the party, and row 3 is
    // a bare record with no hero put into it.
    World()->serverHelpDataLst = {Offer("9", "borrowed-1"), Offer("5", "own-1"), Offer("9", inParty),
                                  std::make_shared<Base::ServerHelpUserData>()};
    auto* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(NetTransport().Pending(), 0u);
    EXPECT_EQ(panel->Selected(), nullptr);
    EXPECT_EQ(driver.TextOf(Row(0) + "/Desc"), "好用");
    EXPECT_EQ(driver.TextOf(Row(3) + "/Name"), "错误数据");
    EXPECT_FALSE(driver.IsVisible(Row(3) + "/Portrait/Figure"));

    // Clicked before any row is chosen, so the hint comes from the missing selection.
    ASSERT_TRUE(driver.Click("HireBtn"));
    driver.Frames(1);
    EXPECT_EQ(LastHint(), "请重新打开界面拉取联网数据");
    ASSERT_TRUE(driver.Click(Row(0)));
    driver.Frames(1);
    EXPECT_EQ(panel->Selected(), World()->serverHelpDataLst[0]);
    struct Case {
        int row;
        int32_t hiresLeft;
        std::string hint;
    };
    // Each case leaves one reason to refuse. Row 0 is a good offer, so with 0 hires left only the
    // used-up count can stop it; the other rows keep 1 hire.
    std::vector<Case> cases = {{3, 1, "请选择正确的借调角色"}, {1, 1, "不能借调自己的角色!"}, {0, 0, "本次远征已无借调次数!"}};
    if (!inParty.empty()) cases.push_back({2, 1, "已借调该角色！"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint);
        World()->requestCount = c.hiresLeft;
        panel->HandleOnSelectItem(World()->serverHelpDataLst[static_cast<std::size_t>(c.row)]);
        ASSERT_TRUE(driver.Click("HireBtn"));
        driver.Frames(1);
        EXPECT_EQ(LastHint(), c.hint);
    }
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::ServerHelpDataPanel));
    // A refused hire must stop before the simulated advertisement and before any save.
    EXPECT_FALSE(driver.Dump().find("广告（模拟）") != std::string::npos);
    EXPECT_EQ(saver->saves, 0);
}

TEST_F(ServerHelp, ARequestNeedsANumberAndWaitsFiveMinutesAfterAPick) {
    World()->serverHelpDataLst = {Offer("9", "borrowed-1")};
    auto* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Digits alone are not enough: 99999999999 is above 2147483647, the largest signed 32-bit
    // value. "12a" shows that a leading number does not count either.
    for (const std::string typed : {"", "12a", "99999999999", "-"}) {
        driver.Type("ServerHelpDataPanel/Box/State/Request/Input", typed);
        ASSERT_TRUE(driver.Click("RequestBtn"));
        driver.Frames(1);
        EXPECT_EQ(LastHint(), "请输入数字id！") << typed;
        EXPECT_EQ(NetTransport().Pending(), 0u) << typed;
    }
    // The same hero asked for again is refused without a picker.
    EXPECT_FALSE(panel->CheckHelpData(Offer("9", "borrowed-1")));
    // Owner 9 is the same in both offers, so the hero's guid alone decides between refusal and
    // acceptance.
    EXPECT_TRUE(panel->CheckHelpData(Offer("9", "borrowed-2")));

    // A reference, so each write below changes the player's stored time that the panel reads.
    auto& wait = player().counterDownData->NextCustomServerHelpTime;
    wait = GameHelper::GetCurrentTimeTick() + 60 * Common::DateTime::TicksPerSecond;
    panel->RefreshCountDown();
    EXPECT_TRUE(driver.IsVisible("ServerHelpDataPanel/Box/State/Wait"));
    EXPECT_FALSE(driver.IsVisible("ServerHelpDataPanel/Box/State/Request"));
    // The request block is hidden now, so the handler is called directly; it has to check the wait
    // itself and not rely on the button being out of sight.
    panel->ClickRequest();
    driver.Frames(1);
    EXPECT_EQ(LastHint(), "请求过于频繁，请稍后再试!");
    EXPECT_EQ(NetTransport().Pending(), 0u);
    // One tick in the past is enough to end the wait.
    wait = GameHelper::GetCurrentTimeTick() - 1;
    panel->RefreshCountDown();
    EXPECT_TRUE(driver.IsVisible("ServerHelpDataPanel/Box/State/Request"));
}

TEST_F(ServerHelp, TheRunsOffersAreSavedWithTheRun) {
    World()->serverHelpDataLst = {Offer("9", "borrowed-1")};
    Base::StageWorld back;
    Json::FromJson(Json::ToJson(*World()), back);
    ASSERT_EQ(back.serverHelpDataLst.size(), 1u);
    ASSERT_TRUE(back.serverHelpDataLst[0]->choosedData && back.serverHelpDataLst[0]->choosedData->roleData);
    EXPECT_EQ(back.serverHelpDataLst[0]->choosedData->roleData->guid, "borrowed-1");
    EXPECT_EQ(back.serverHelpDataLst[0]->data->userName, "玩家9");
}

}  // namespace
}  // namespace Varnok::Testing
