// The window's hire, which the road's walk asks of a recruit building: the camp opened by the
// building's recruit button, the recruit picked by its row and hired for its price.
#include <gtest/gtest.h>

#include <memory>

#include "app/RoadWalk.h"
#include "app/WindowRoad.h"
#include "config/GameConsts.h"
#include "config/StageConfig.h"
#include "player/PlayerData.h"
#include "support/ExpeditionRunFixture.h"
#include "units/Adventurer.h"
#include "units/UnitGeneration.h"
#include "world/CellBuilding.h"
#include "world/StageWorld.h"

namespace Varnok::Testing {
namespace {

class WindowHire : public ExpeditionRunTest {};

TEST_F(WindowHire, TheCampHiresTheRecruitByItsRowForItsPrice) {
    ASSERT_NO_FATAL_FAILURE(LandFromTheHomeBase());
    Base::CellBuildingPtr post;
    for (const auto& b : World()->buildingData.buildings)
        if (b && b->id != World()->GetStageConfig()->bossBuilding && b->id != Base::GameConsts::DeadEnd) post = b;
    ASSERT_TRUE(post);
    post->embattleConfigs.clear();
    post->nonBattleRoles.clear();
    post->owner = Base::GameConsts::PlayerGuild;
    auto recruit = Base::Utils::GetSpecialRole(2000, 1, 1, true);
    post->AddNonBattleRole(*recruit);
    post->AddBuildingEvent(Base::EBuildingEvent::Hire);
    player().GoldChange(1000 - player().Gold());

    auto hands = App::MakeWindowHands(driver.engine());
    hands->Enter(player(), post);
    const std::size_t party = player().GetShipMembers().size() + player().embattleConfigs.size();
    ASSERT_TRUE(hands->Hire(player(), *post, recruit)) << driver.Dump();
    EXPECT_EQ(player().GetShipMembers().size() + player().embattleConfigs.size(), party + 1);
    EXPECT_LT(player().Gold(), 1000);
    EXPECT_TRUE(post->nonBattleRoles.empty());
    EXPECT_FALSE(ui().IsPanelOpening(Client::UIPanelType::CampPanel));
    // Nobody left to hire: the building's row offers no recruit, and the hire says so.
    EXPECT_FALSE(hands->Hire(player(), *post, recruit));
}

}  // namespace
}  // namespace Varnok::Testing
