// A battle at a stage building: the start record reads the building's formation, and the battle's
// write-back lands in that very building (fallen roles, occupation for the player).
#include "config/GameConsts.h"
#include "field/FieldFixture.h"
#include "world/CellBuilding.h"
#include "world/WorldPlayerServices.h"

using namespace Varnok;
using namespace Varnok::Base;

namespace {

// The player data's battle services hand the win's reward choice and occupation to the world.
class StagePlayer : public Testing::BattlePlayerDouble {
public:
    void RefreshBuildingReward(BattleBuilding& building, int32_t n) override {
        Utils::RefreshBattleBuildingReward(building, n);
    }
    void OccupyBuilding(BattleBuilding& building, int32_t owner) override {
        Utils::OccupyBattleBuilding(building, owner);
    }
};

class StageBattleTest : public Testing::FieldTest {
protected:
    StageBattleTest() { UsePlayer(stagePlayer); }
    std::shared_ptr<StagePlayer> stagePlayer = std::make_shared<StagePlayer>();
};

TEST_F(StageBattleTest, ABattleReadsTheFormationAndWritesBackIntoTheStageBuilding) {
    auto building = CellBuilding::Create(50, 0, 2, 0);
    building->owner = GameConsts::EvilGuild;
    building->AddRole(Testing::Role(2002, "d0"), 0);
    building->AddRole(Testing::Role(2001, "d1"), 3);
    auto info = MakeInfo(50, {{0, 2000}}, {});
    info->battleBuilding = building;
    info->SetActor(EBattleTeamType::Defender, building->embattleConfigs);
    ASSERT_EQ(info->defenderEmbattles.size(), 2u);
    EXPECT_EQ(info->defenderEmbattles[1]->role->guid, "d1");
    EXPECT_NE(info->defenderEmbattles[1]->role, building->embattleConfigs[1]->role);  // the battle fights copies

    auto field = Start(info);
    ASSERT_EQ(field->Defenders().size(), 2u);
    field->enemyDeathActors = field->Defenders();
    BattleFieldManager::Instance().BattleEndBuilding(EBattleTeamType::Defender, *field);

    EXPECT_TRUE(building->embattleConfigs.empty());
    EXPECT_EQ(building->deathRoles.size(), 2u);
    EXPECT_EQ(building->owner, GameConsts::PlayerGuild);
    EXPECT_TRUE(building->chooseRewardLst.empty());  // neither the row nor a stage has a base reward
}

// A replay written before the world's building existed still reads, and a stage building writes a
// replay the battle reads back.
TEST_F(StageBattleTest, ReplaysKeepTheBattlesPartOfTheBuilding) {
    const char* old = R"({"initInfo":{"seed":5,"battleBuilding":{"id":50,"owner":11,"level":4,
        "coord":{"x":1,"y":1},"embattleConfigs":[{"index":2,"role":{"profession":2002,"guid":"d0"}}],
        "initElementOverride":true,"initElementBalance":-2}},"operations":[],"version":"0.1"})";
    auto replay = BattleReplayInfo::FromJson(old);
    ASSERT_TRUE(replay->initInfo && replay->initInfo->battleBuilding);
    const auto& b = *replay->initInfo->battleBuilding;
    EXPECT_EQ(b.level, 4);
    EXPECT_EQ(b.embattleConfigs.at(0)->role->guid, "d0");
    EXPECT_EQ(b.initElementBalance, -2);

    auto building = CellBuilding::Create(50, 0, 3, 0);
    building->AddRole(Testing::Role(2002, "x"), 1);
    auto info = std::make_shared<BattleInitInfo>(building);
    auto again = BattleReplayInfo::FromJson(BattleReplayInfo(std::vector<std::shared_ptr<PlayerOperation>>{}, info).ToJson());
    EXPECT_EQ(again->initInfo->battleBuilding->embattleConfigs.at(0)->role->guid, "x");
    EXPECT_EQ(again->initInfo->battleBuilding->level, 3);
}

}  // namespace
