// The lending screen's reward tiers and its deploy limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/net/NetTransport.h"
#include "client/screens/online/UploadRolePanel.h"
#include "config/GameConsts.h"
#include "onlinescreens/OnlineScreensFixture.h"
#include "player/ShipData.h"
#include "units/SerializableRoleData.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// Checks two rules of lending heroes: which reward pool a number of borrowings earns, by plain
// calls, and that the open screen refuses to deploy more heroes than the ship allows. The screen
// test swaps the fetched offer for one that is a hero too long, rebuilds the slots and expects a
// hint and no network call.
TEST(BorrowReward, EachCountFallsInItsTier) {
    using P = Base::RewardPoolConst;
    // The counts sit on both sides of each step: 4 and 5, 9 and 10, 29 and 30. A negative count is
    // treated like 0 and earns no tier.
    const std::vector<std::pair<int32_t, int32_t>> cases = {
        {-1, 0}, {0, 0}, {1, P::ServerHelpRewardMin}, {4, P::ServerHelpRewardMin}, {5, P::ServerHelpReward0},
        {9, P::ServerHelpReward0}, {10, P::ServerHelpReward1}, {29, P::ServerHelpReward1}, {30, P::ServerHelpReward2},
        {1000, P::ServerHelpReward2}};
    for (const auto& [count, pool] : cases) EXPECT_EQ(BorrowRewardFor(count).pool, pool) << count;
    EXPECT_EQ(BorrowRewardFor(0).message, "还需要努力。");
    // Pins the number itself, since the table above compares against the constant and would still
    // pass if its value changed.
    EXPECT_EQ(P::ServerHelpReward2, 123);
}

class UploadRoles : public OnlineScreensTest {};

TEST_F(UploadRoles, NoMoreHeroesThanTheLimitAreSent) {
    ui().OpenPanel(UIPanelType::UploadRolePanel);
    // The opening fetch must be answered before the offer is replaced, and the check for 0 pending
    // calls at the end relies on it too.
    ASSERT_TRUE(Until([&] { return NetTransport().Pending() == 0; }));
    driver.Frames(1);
    auto* panel = ui().GetCachedPanel<UploadRolePanel>(UIPanelType::UploadRolePanel);
    ASSERT_NE(panel, nullptr);
    // The offer of the last fetch holds one hero more than the ship may lend now.
    const int32_t limit = player().shipData->MaxUploadCount();
    panel->invitedData = std::make_shared<Base::ServerHelpUserData>();
    // The bound is inclusive, so a limit of 3 would give 4 entries.
    for (int32_t i = 0; i <= limit; ++i) {
        auto entry = std::make_shared<Base::ServerHelpRoleData>();
        entry->roleData = std::make_shared<Base::SerializableRoleData>(*player().cityRoleLst.front());
        entry->desc = "旧评价";
        panel->invitedData->data->newRoleLst.push_back(entry);
    }
    panel->InitLst();
    panel->Refresh();
    // The list is not cut when it is filled; the limit is applied at the deploy click.
    EXPECT_EQ(panel->uploadRoleLst.size(), static_cast<std::size_t>(limit + 1));
    EXPECT_EQ(driver.TextOf("UploadRolePanel/Box/Slots/Content/Slot[0]/Desc"), "旧评价");
    ASSERT_TRUE(driver.Click("DeployBtn"));
    driver.Frames(1);
    EXPECT_EQ(LastHint(), "最多部署" + std::to_string(limit) + "名角色!");
    EXPECT_EQ(NetTransport().Pending(), 0);
}

}  // namespace
}  // namespace Varnok::Testing
