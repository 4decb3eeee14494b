/*
 * Turns one macro list of row types into both the declarations of their ShippedTable entries and
 * the vector built from them, so the two uses cannot drift apart. An entry made by
 * VARNOK_CONFIG_TABLE holds a name and callbacks, so collecting the entries loads no table; a
 * manager is touched once a caller runs load or reset. ReadTableText works on a single entry and
 * leaves its manager alone.
 */
#include "config/ConfigRegistry.h"

#include <algorithm>

#include "config/ConfigTable.h"

namespace Varnok::Config {

// Every table the game ships. A new table's row type goes here (the data check fails on a shipped
// document whose table is missing from this list).
#define VARNOK_SHIPPED_TABLES(X) \
    X(AdventureSkillConfig) X(AreaCellConfig) X(AreaConfig) X(BattleEventConfig) \
    X(BuffConfig) X(BuildingConfig) X(CardConfig) X(CardPoolConfig) \
    X(ChessBattleMissionConfig) X(CityEventConfig) X(CommonRewardConfig) X(ConfigTableConfig) \
    X(ConstConfig) X(EffectConfig) X(EnemyPoolConfig) X(EquipAttrConfig) \
    X(EquipConfig) X(EventConfig) X(EventTagConfig) X(GameplayTagConfig) \
    X(GodConfig) X(GuildConfig) X(GuildTaskConfig) X(HQBuildingConfig) \
    X(HeroTalentUnlockConfig) X(InteractObjectConfig) X(ItemConfig) X(LeaderConfig) \
    X(MapNPCConfig) X(MessageConfig) X(MissionConfig) X(MonsterConfig) \
    X(NPCConfig) X(ProfessionConfig) X(RecipeConfig) X(RefreshEventConfig) \
    X(ResourceConfig) X(RewardPoolConfig) X(RoleLevelUpConfig) X(RoomConfig) \
    X(ShipUnitConfig) X(SimpleBuildingConfig) X(SkillConfig) X(SkillLevelUpConfig) \
    X(StageConfig) X(StoryConfig) X(StoryTaskConfig) X(StrategyConfig) \
    X(StrategyEffectConfig) X(StudyConfig) X(TalentSkillPoolConfig) X(TaskConfig) \
    X(TaskDetailConfig) X(TaskPoolConfig) X(TrapConfig) X(TrapSkillConfig) \
    X(WarUnitConfig) X(WarzoneConfig) X(WeaponCardPoolConfig) X(WeatherConfig) \
    X(WorldBuildingConfig) X(WorldEventConfig) X(WorldEventPoolConfig) X(WorldMapConfig)

// An explicit specialization must be declared before its first use, here the calls in
// RegisteredTables. The row types can stay incomplete, as they serve only as template arguments.
#define VARNOK_DECLARE_SHIPPED_TABLE(Row) \
    struct Row;                           \
    template <>                           \
    TableInfo ShippedTable<Row>();
VARNOK_SHIPPED_TABLES(VARNOK_DECLARE_SHIPPED_TABLE)
#undef VARNOK_DECLARE_SHIPPED_TABLE

std::vector<TableInfo> RegisteredTables() {
#define VARNOK_SHIPPED_TABLE_ENTRY(Row) ShippedTable<Row>(),
    std::vector<TableInfo> out{VARNOK_SHIPPED_TABLES(VARNOK_SHIPPED_TABLE_ENTRY)};
#undef VARNOK_SHIPPED_TABLE_ENTRY
    // Names compare by character code, so capitals come before small letters: "HQ..." sorts ahead
    // of "He...".
    std::sort(out.begin(), out.end(), [](const TableInfo& a, const TableInfo& b) { return a.name < b.name; });
    return out;
}

#undef VARNOK_SHIPPED_TABLES

// Reads the text twice: readText comes first, so a broken text or repeated ID is reported before a
// misspelt member. Only the first unknown member is named. An entry without a member check skips
// that step.
std::size_t ReadTableText(const TableInfo& table, const std::string& text) {
    if (!table.readText) throw ConfigLoadError(table.name + ": this table cannot be read from a text");
    const std::size_t rows = table.readText(text);
    if (table.unknownMembers)
        if (const auto unknown = table.unknownMembers(text); !unknown.empty())
            throw ConfigLoadError(table.name + ": unknown member " + unknown.front());
    return rows;
}

}  // namespace Varnok::Config
