// Checks of the game data that ships in assets/Config: every table is there, loads, and names only
// members its rows have.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "config/ConfigRegistry.h"
#include "platform/base/Paths.h"

using namespace Varnok;

namespace {

// The 64 tables of the game (63 read by the game, one by the table editor).
const std::vector<std::string> kTables = {
    "ProfessionConfig", "MonsterConfig", "NPCConfig", "MapNPCConfig", "TalentSkillPoolConfig",
    "HeroTalentUnlockConfig", "RoleLevelUpConfig", "AdventureSkillConfig", "WeaponCardPoolConfig",
    "CardPoolConfig", "CardConfig", "SkillConfig", "SkillLevelUpConfig", "EffectConfig", "BuffConfig",
    "WeatherConfig", "GodConfig", "StrategyConfig", "StrategyEffectConfig", "BattleEventConfig",
    "InteractObjectConfig", "ItemConfig", "EquipConfig", "EquipAttrConfig", "RecipeConfig", "ResourceConfig",
    "ConstConfig", "CommonRewardConfig", "RewardPoolConfig", "AreaConfig", "AreaCellConfig", "StageConfig",
    "BuildingConfig", "EnemyPoolConfig", "RefreshEventConfig", "SimpleBuildingConfig", "GameplayTagConfig",
    "ChessBattleMissionConfig", "WarzoneConfig", "EventConfig", "EventTagConfig", "WorldEventConfig",
    "WorldEventPoolConfig", "StoryConfig", "StoryTaskConfig", "MessageConfig", "MissionConfig", "TaskConfig",
    "TaskDetailConfig", "HQBuildingConfig", "RoomConfig", "StudyConfig", "ShipUnitConfig", "TaskPoolConfig",
    "GuildTaskConfig", "GuildConfig", "LeaderConfig", "WarUnitConfig", "CityEventConfig", "WorldBuildingConfig",
    "WorldMapConfig", "TrapConfig", "TrapSkillConfig", "ConfigTableConfig",
};

// Turns the registry into a set of names, then looks up each listed table twice: as a document
// under Config/ and as a registered manager. The check runs one way only, so a registered table
// that kTables does not list goes unreported here.
TEST(ShippedTablesTest, EveryTableShipsAndIsRegistered) {
    // Guards the length of the list above, so adding or dropping a table means changing this
    // number too. A mismatch ends the test here, while the checks below carry on after a failure
    // and report every gap in one run.
    ASSERT_EQ(kTables.size(), 64u);
    std::set<std::string> registered;
    for (const auto& t : Config::RegisteredTables()) registered.insert(t.name);
    for (const auto& name : kTables) {
        EXPECT_TRUE(Common::FindAsset("Config/" + name)) << name << " has no document";
        EXPECT_TRUE(registered.count(name)) << name << " has no manager";
    }
}

// Walks the registry rather than kTables, so a table takes part as soon as it is registered.
TEST(ShippedTablesTest, EveryTableLoadsAndNamesOnlyRealMembers) {
    for (const auto& t : Config::RegisteredTables()) {
        auto text = Common::ReadAssetText("Config/" + t.name);
        // A listed table without a document is already reported by the test above.
        if (!text) continue;
        EXPECT_NO_THROW(t.load()) << t.name;
        // The member check is optional for a table; one without it is only tested for loading.
        if (!t.unknownMembers) continue;
        for (const auto& member : t.unknownMembers(*text)) ADD_FAILURE() << t.name << ": unknown member " << member;
    }
}

}  // namespace
