/*
 * Loads the profession table on first access and selects rows from it by guild, rank, tag, city or
 * reward pool item. The list queries build on Filter, which keeps table order and returns pointers
 * into id2ConfigTable, so the lists must not be kept across a reload by Init(). The camp list and
 * the rank branch of GetConfigsByConfig also drop the professions that RoomConfigManager reports
 * as locked.
 */
#include "config/ProfessionConfig.h"

#include <algorithm>
#include <stdexcept>

#include "config/CommonRewardConfig.h"
#include "config/ConfigLoader.h"
#include "config/RoomConfig.h"
#include "config/OwnTableInfo.h"
#include "core/Random.h"

namespace Varnok::Config {

template <>
TableInfo ShippedTable<ProfessionConfig>() {
    return OwnTableInfo<ProfessionConfig>(&ProfessionConfigManager::id2ConfigTable);
}

namespace {

constexpr int32_t kPlayerGuild = 10;

using ProfessionList = std::vector<const ProfessionConfig*>;

template <class Keep>
ProfessionList Filter(const ConfigTable<ProfessionConfig>& table, Keep keep) {
    ProfessionList rows;
    for (const ProfessionConfig& row : table)
        if (keep(row)) rows.push_back(&row);
    return rows;
}

// Drops the professions that only a room technology unlocks.
void RemoveLockedProfessions(ProfessionList& rows) {
    std::vector<int32_t> locked = RoomConfigManager::GetLockedProfession();
    std::erase_if(rows, [&locked](const ProfessionConfig* row) {
        return std::find(locked.begin(), locked.end(), row->ID) != locked.end();
    });
}

}  // namespace

std::string ProfessionConfig::GetMapAvator() const { return MapAvators.empty() ? std::string() : MapAvators[0]; }

// Ranks 0 to 2 give Rank + 1, rank -1 gives the same 2 as rank 1, and any other rank gives 3.
int32_t ProfessionConfig::GetResourceMultiRate() const {
    switch (Rank) {
        case -1: return 2;
        case 0: return 1;
        case 1: return 2;
        case 2: return 3;
        default: return 3;
    }
}

ProfessionConfigManager& ProfessionConfigManager::Instance() {
    auto& m = Base::Singleton<ProfessionConfigManager>::Instance();
    if (!m.loaded) m.Init();
    return m;
}

void ProfessionConfigManager::Init() {
    loaded = false;
    id2ConfigTable = LoadConfigs<ProfessionConfig>();
    loaded = true;
}

ProfessionList ProfessionConfigManager::GetConfigsByGuild(int32_t guildId, int32_t rank) const {
    return Filter(id2ConfigTable, [&](const ProfessionConfig& row) {
        // An argument of -1 matches any value, but rows with GuildId 0 stay out even then: guildId
        // -1 with rank 2 gives the rank 2 rows of all nonzero guilds.
        return row.GuildId != 0 && (guildId == -1 || row.GuildId == guildId) && (rank == -1 || row.Rank == rank);
    });
}

ProfessionList ProfessionConfigManager::GetBookProfessionConfigLst() const {
    return Filter(id2ConfigTable, [](const ProfessionConfig& row) { return row.GuildId == kPlayerGuild; });
}

// The complement of the book list, so it includes the rows with GuildId 0 that GetConfigsByGuild
// leaves out.
ProfessionList ProfessionConfigManager::GetEnemyProfessionConfigLst() const {
    return Filter(id2ConfigTable, [](const ProfessionConfig& row) { return row.GuildId != kPlayerGuild; });
}

ProfessionList ProfessionConfigManager::GetTestProfessionConfigLst(Base::EProfessionTagType tagType) const {
    return Filter(id2ConfigTable, [tagType](const ProfessionConfig& row) {
        return row.GuildId == kPlayerGuild && row.tagType == tagType;
    });
}

ProfessionList ProfessionConfigManager::GetCampRandomProfessionLst() const {
    ProfessionList rows = GetBookProfessionConfigLst();
    RemoveLockedProfessions(rows);
    return rows;
}

ProfessionList ProfessionConfigManager::GetConfigsByConfig(const MemberRewardPoolItem& m) const {
    ProfessionList rows;
    if (m.isAllRole) {
        // Every profession of the guild at any rank; room locks do not apply.
        rows = GetConfigsByGuild(m.guildId, -1);
    } else {
        // The rank range is half open: startRank 1 and endRank 3 admit ranks 1 and 2. Both at 0
        // lift the rank limit instead of giving an empty range.
        bool anyRank = m.startRank == 0 && m.endRank == 0;
        rows = Filter(id2ConfigTable, [&](const ProfessionConfig& row) {
            return m.guildId != 0 && row.GuildId == m.guildId &&
                   (anyRank || (m.startRank <= row.Rank && row.Rank < m.endRank));
        });
        RemoveLockedProfessions(rows);
    }
    // Runs after the lock filter, so a listed profession is added even when it is locked. Ids
    // without a row are skipped, and a row already selected above appears a second time.
    for (int32_t id : m.limitIdLst)
        if (const ProfessionConfig* row = GetConfig(id)) rows.push_back(row);
    return rows;
}

std::vector<int32_t> ProfessionConfigManager::GetCityType(int32_t city, int32_t rank) const {
    std::vector<int32_t> ids;
    for (const ProfessionConfig& row : id2ConfigTable)
        if (row.CityKind == city && row.Rank == rank) ids.push_back(row.ID);
    return ids;
}

int32_t ProfessionConfigManager::GetRandomProfessionType() const {
    if (id2ConfigTable.empty()) throw std::out_of_range("ProfessionConfig: no profession to draw");
    // The draw is a position in the table, not an ID, so gaps between IDs do not affect the odds.
    int32_t i = Base::Utils::RandomTool::GetRandom(0, static_cast<int32_t>(id2ConfigTable.size()));
    return id2ConfigTable.At(static_cast<std::size_t>(i)).ID;
}

}  // namespace Varnok::Config
