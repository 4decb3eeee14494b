/*
 * Builds and measures the forces of the world map: leaders, monster and adventurer armies, splits
 * of existing armies, and random missions. Random choices all come from WarDraws, so the number
 * and order of draws are part of each result, and moving one shifts those after it. The scales run
 * in a chain: a raw count becomes a level from 0 to 9, then a level with a fraction, then a price
 * rate. Nothing is kept between calls; the monster, leader, unit and profession data are read from
 * the config managers each time.
 */
#include "world/older/WorldMapUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/MissionData.h"
#include "config/LeaderConfig.h"
#include "config/MonsterConfig.h"
#include "config/ProfessionConfig.h"
#include "config/StoryTaskConfig.h"
#include "config/WarUnitConfig.h"
#include "core/DebugInfo.h"
#include "units/Adventurer.h"
#include "world/older/MapScene.h"
#include "world/older/WarDraws.h"

namespace Varnok::Base::Utils {

namespace {

constexpr int32_t kArmyGroup = 5;   // soldiers of a leaderless siege army
constexpr int32_t kLeaderGroup = 4;  // soldiers under a leader

// k distinct positions of 0..n-1 drawn in turn; all of them in order when k is n or more.
std::vector<std::size_t> DistinctPositions(std::size_t n, std::size_t k) {
    std::vector<std::size_t> left(n);
    for (std::size_t i = 0; i < n; ++i) left[i] = i;
    // Taking everything uses no draw at all, so a small pool leaves the random sequence untouched.
    if (k >= n) return left;
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < k; ++i) {
        const auto at = static_cast<std::size_t>(WarDraws::NextRange(0, static_cast<int32_t>(left.size())));
        out.push_back(left[at]);
        // Erasing the drawn entry is what keeps positions distinct. With n 4 and k 2, drawing
        // index 1 gives position 1 and leaves 0, 2, 3; drawing index 1 again gives position 2.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return out;
}

// NextRange leaves out its upper bound, hence the plus one: 1 and 3 can give 1, 2 or 3. b must
// stay below the largest int.
int32_t RandomInclusive(int32_t a, int32_t b) { return WarDraws::NextRange(a, b + 1); }

// Siege armies of groups of five while more than five remain, then one of the rest.
void AddGroupsOfFive(std::vector<SiegeArmyPtr>& out, int32_t soldierId, int32_t n, int32_t group = kArmyGroup) {
    // The test is strict, so 10 becomes 5 and 5 with no empty group at the end, and 12 becomes 5,
    // 5 and 2. Zero or less adds nothing.
    while (n > group) {
        out.push_back(std::make_shared<SiegeArmy>("", soldierId, group));
        n -= group;
    }
    if (n > 0) out.push_back(std::make_shared<SiegeArmy>("", soldierId, n));
}

// Takes soldiers of a random kind of the pool for a leader: four when four or more remain.
int32_t TakeForLeader(std::map<int32_t, int32_t>& pool, int32_t& count) {
    // The pool must not be empty, as there would be no kind to draw. A map has no index access, so
    // the iterator is walked to the drawn place.
    auto it = pool.begin();
    std::advance(it, WarDraws::NextRange(0, static_cast<int32_t>(pool.size())));
    const int32_t kind = it->first;
    if (it->second >= kLeaderGroup) {
        count = kLeaderGroup;
        // Used-up kinds leave the pool, so every kind still in it has at least one soldier;
        // otherwise a later leader could draw a kind with none.
        if (it->second == kLeaderGroup) pool.erase(it);
        else it->second -= kLeaderGroup;
    } else {
        // A leader gets one kind only: a remainder of 3 is handed over as 3 and not filled up from
        // another kind.
        count = it->second;
        pool.erase(it);
    }
    return kind;
}

}  // namespace

// ---- leaders ----

LeaderPtr GetLeaderData(int32_t leaderConfigId, int32_t warUnitConfigId, int32_t level) {
    auto leader = std::make_shared<LeaderData>(leaderConfigId);
    leader->ChangeSoldier(warUnitConfigId, level);
    // Comes last so that it acts on a leader whose soldier kind and level are already set.
    leader->RecoveryAll();
    return leader;
}

LeaderPtr GetRandomLeaderData() {
    std::vector<int32_t> leaders;
    std::vector<int32_t> units;
    Config::LeaderConfigManager::Instance().Foreach([&](const Config::LeaderConfig& r) { leaders.push_back(r.ID); });
    Config::WarUnitConfigManager::Instance().Foreach([&](const Config::WarUnitConfig& r) { units.push_back(r.ID); });
    // Checked before drawing, since an empty list has no index to draw. Callers must expect null
    // when either table has no rows.
    if (leaders.empty() || units.empty()) return nullptr;
    const int32_t leader = leaders[static_cast<std::size_t>(WarDraws::NextRange(0, static_cast<int32_t>(leaders.size())))];
    const int32_t unit = units[static_cast<std::size_t>(WarDraws::NextRange(0, static_cast<int32_t>(units.size())))];
    return GetLeaderData(leader, unit, 1);
}

// ---- level scales ----

int32_t BaseCalcLevel(int32_t count, const int32_t (&t)[9]) {
    // The table must ascend. Below its first entry the level is 0, above its last it is 9.
    if (count < t[0]) return 0;
    if (count > t[8]) return 9;
    // Both ends are included and the first match wins, so a count equal to an inner threshold
    // belongs to the lower level. With thresholds 10, 20, 40, a count of 10 or 20 gives 1 and 21
    // gives 2.
    for (int32_t i = 0; i < 8; ++i)
        if (t[i] <= count && count <= t[i + 1]) return i + 1;
    return 9;
}

int32_t CalcPopulationLevel(int32_t count) { return BaseCalcLevel(count, populationLevelCount); }
int32_t CalcLackLevel(int32_t count) { return BaseCalcLevel(count, lackLevelCount); }
int32_t CalcStorageLevel(int32_t count) { return BaseCalcLevel(count, storageLevelCount); }
// Runs from -1, for a count below the first storage threshold, to 8.
int32_t GetStorageRichLevel(int32_t count) { return CalcStorageLevel(count) - 1; }

namespace {
// Adds to the level how far the count has come towards the next threshold. With thresholds 10 and
// 20, a count of 15 is level 1 plus 0.5, and 20 gives 2, so the scale does not jump where the
// level changes.
double LevelRate(int32_t count, int32_t level, const int32_t (&t)[9]) {
    // Level 9 has no next threshold, so t[8] + 1 stands in. Any count of that level is at least
    // one above t[8], the fraction is capped at 1 and the rate ends at 10.
    const double upper = level < 9 ? t[level] : t[8] + 1;
    const double lower = level >= 1 ? t[level - 1] : 0;
    return level + std::min(1.0, (count - lower) / (upper - lower));
}
}  // namespace

double CalcStorageLevelRate(int32_t count) { return LevelRate(count, CalcStorageLevel(count), storageLevelCount); }
double CalcLackLevelRate(int32_t count) { return LevelRate(count, CalcLackLevel(count), lackLevelCount); }
// The level rate is at most 10, so the price rate is at most 1.
double CalcStoragePriceRate(int32_t count) { return CalcStorageLevelRate(count) / 10; }
double CalcLackPriceRate(int32_t count) { return CalcLackLevelRate(count) / 10; }

// ---- power ----

int32_t CalcPower(EArmyType armyType, int32_t id, int32_t level) {
    if (armyType == EArmyType::Monster) {
        const auto* row = Config::MonsterConfigManager::Instance().GetConfig(id);
        // An unknown id counts as 0 instead of failing. With Cost 20 and CostAdd 3, level 4 gives
        // 32.
        return row ? row->Cost + level * row->CostAdd : 0;
    }
    if (armyType == EArmyType::Adventurer) {
        const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(id);
        return row ? row->Cost + level * row->CostAdd : 0;
    }
    return 0;
}

// Sums siege armies, members and lords, all looked up in the table chosen by their army's type.
// Null armies, siege armies and members are skipped.
int32_t CalcTotalPower(const std::vector<SiegeArmyConfigPtr>& armies, int32_t teamLevel) {
    int32_t total = 0;
    for (const auto& army : armies) {
        if (!army) continue;
        for (const auto& siege : army->siegeArmies) {
            if (!siege) continue;
            const auto& leader = siege->GetLeader();
            // A led siege army uses its leader's level less one, so a level 1 leader adds no
            // CostAdd; a leaderless one uses the team's level. It counts once, whatever its number
            // of soldiers.
            total += CalcPower(army->armyType, siege->soldierID, leader ? leader->Level - 1 : teamLevel);
        }
        for (const auto& member : army->memberDatas)
            if (member) total += CalcPower(army->armyType, member->profession, member->level);
        // A lord id of 0 is an empty slot. The level list may be shorter than the id list, and a
        // missing level counts as 0.
        for (std::size_t i = 0; i < army->lordLst.size(); ++i)
            if (army->lordLst[i] != 0)
                total += CalcPower(army->armyType, army->lordLst[i],
                                   i < army->lordLevelLst.size() ? army->lordLevelLst[i] : 0);
    }
    return total;
}

// ---- armies ----

std::vector<SiegeArmyConfigPtr> CreateMonsterArmy(int32_t level, int32_t rank) {
    // Ranks 1 and below all use rarity 0.
    const auto pool = Config::MonsterConfigManager::Instance().GetConfigsByRare(std::max(rank - 1, 0));
    // Division drops the fraction, so levels -9 to 9 give 0. Level 25 gives p 2, hence five groups
    // in each of three armies.
    const int32_t p = level / 10;
    const int32_t count = p + 3;
    // At most count - 1 kinds are chosen, and never more than the pool holds: level 25 draws 1 to
    // 4. All armies of the call share these kinds.
    const auto k = std::min<std::size_t>(static_cast<std::size_t>(std::max(RandomInclusive(1, count - 1), 0)), pool.size());
    std::vector<const Config::MonsterConfig*> kinds;
    for (std::size_t at : DistinctPositions(pool.size(), k)) kinds.push_back(pool[at]);
    // Large levels would overflow the doubling; the budget is capped well inside an int.
    const double budget = std::min<double>(level * (std::pow(2.0, std::max(p, 0)) + 20) + 100,
                                           std::numeric_limits<int32_t>::max() / 2);
    std::vector<SiegeArmyConfigPtr> armies;
    // The kinds are already drawn here, so even this empty result uses up random draws. Level -9
    // passes, but its budget of -9 * 21 + 100 = -89 leaves its single army without soldiers.
    if (level <= -10) return armies;
    for (int32_t a = 0; a < std::max(p, 0) + 1; ++a) {
        auto army = std::make_shared<SiegeArmyConfig>();
        army->armyType = EArmyType::Monster;
        // With no kinds to choose from, the armies are still returned but hold no siege armies.
        for (int32_t g = 0; g < count && !kinds.empty(); ++g) {
            const auto* kind = kinds[static_cast<std::size_t>(WarDraws::NextRange(0, static_cast<int32_t>(kinds.size())))];
            // The floor of 1 prevents division by zero or a negative cost and keeps the soldier
            // count within the capped budget.
            const int32_t unitCost = std::max(1, kind->Cost + level * kind->CostAdd);
            // The budget is for each group, not for the army. Level 25 has 25 * (4 + 20) + 100 =
            // 700; at a unit cost of 30 that is 24 soldiers after rounding up, added as 5, 5, 5, 5
            // and 4.
            const auto n = static_cast<int32_t>(std::ceil(budget / unitCost));
            AddGroupsOfFive(army->siegeArmies, kind->ID, n);
        }
        armies.push_back(army);
    }
    return armies;
}

std::vector<SiegeArmyConfigPtr> AutoConfigArmy(const std::vector<RoleDataPtr>& adventurers,
                                               const std::map<int32_t, int32_t>& siegeArmyData) {
    // A working copy that is used up below. Kinds with no soldiers are left out, because
    // TakeForLeader expects every entry to hold some.
    std::map<int32_t, int32_t> pool;
    for (const auto& [id, n] : siegeArmyData)
        if (n > 0) pool[id] = n;
    std::vector<SiegeArmyPtr> sieges;
    std::vector<RoleDataPtr> members;
    for (const auto& role : adventurers) {
        if (!role) continue;
        members.push_back(role);
        auto siege = std::make_shared<SiegeArmy>(role->guid, 0, 0);
        // Leaders are served in list order until the pool is empty. With one kind of 10 soldiers,
        // four leaders get 4, 4, 2 and none; the last still joins the army, with soldier id 0.
        if (!pool.empty()) siege->soldierID = TakeForLeader(pool, siege->soldierNum);
        sieges.push_back(siege);
    }
    // Only what the leaders left over is grouped: 13 soldiers and two leaders leave 5, which make
    // one group.
    for (const auto& [id, n] : pool) AddGroupsOfFive(sieges, id, n);
    return {std::make_shared<SiegeArmyConfig>(sieges, EArmyType::Adventurer, members)};
}

std::vector<SiegeArmyConfigPtr> SplitTeam(std::vector<SiegeArmyConfigPtr>& armies, float splitRate) {
    std::vector<SiegeArmyConfigPtr> out;
    for (const auto& army : armies) {
        if (!army) continue;
        const auto n = static_cast<int32_t>(army->siegeArmies.size());
        // The share is rounded down and at least one siege army stays behind. Of 5, a rate of 0.5
        // moves 2 and a rate of 1 moves 4; an army of one or none is not split.
        const int32_t k = std::min(static_cast<int32_t>(static_cast<float>(n) * splitRate), n - 1);
        if (k <= 0) continue;
        std::vector<SiegeArmyPtr> picked;
        // The picks are collected before anything is erased, because erasing shifts the positions
        // after it.
        for (std::size_t at : DistinctPositions(static_cast<std::size_t>(n), static_cast<std::size_t>(k)))
            picked.push_back(army->siegeArmies[at]);
        auto split = std::make_shared<SiegeArmyConfig>();
        split->armyType = army->armyType;
        for (const auto& siege : picked) {
            // The siege army moves rather than being copied: it leaves the caller's army and the
            // same object joins the split.
            army->siegeArmies.erase(std::find(army->siegeArmies.begin(), army->siegeArmies.end(), siege));
            // The leader's role follows its siege army, so it is a member of one side only. If the
            // army has no such role, the siege army moves alone.
            if (!siege->leaderUID.empty())
                if (RoleDataPtr leader = army->GetAndRemoveRole(siege->leaderUID)) split->memberDatas.push_back(leader);
            split->siegeArmies.push_back(siege);
        }
        out.push_back(split);
    }
    return out;
}

// ---- missions ----

std::shared_ptr<MissionData> CreateRandomMission(const std::string& mapName, int32_t waveCount, int32_t waveKind,
                                                 int32_t bossWaveCount, int32_t bossKind, int32_t baseCost,
                                                 int32_t maxCost, int32_t rare, int32_t startLevel) {
    const auto& monsters = Config::MonsterConfigManager::Instance();
    const auto pool = monsters.GetConfigsByRare(rare);
    auto mission = std::make_shared<MissionData>();
    mission->missionName = "随机关卡";
    mission->mapName = mapName;
    mission->waves = std::make_shared<std::vector<MissionWaveData>>();
    const int32_t divisor = waveCount - bossWaveCount - 1;
    // A negative divisor, as when every wave is a boss wave, ends as 0 for a rising cost. With 10
    // waves, 2 of them boss waves, and costs 100 to 800, the step is 700 / 7 = 100.
    const int32_t step = divisor == 0 ? 0 : std::max(0, (maxCost - baseCost) / divisor);
    auto drawIds = [](const std::vector<const Config::MonsterConfig*>& from, int32_t maxKinds) {
        // Draws 1 to maxKinds kinds, capped by the list; an empty list gives no ids.
        const auto k = std::min<std::size_t>(static_cast<std::size_t>(std::max(RandomInclusive(1, maxKinds), 0)), from.size());
        std::vector<int32_t> ids;
        for (std::size_t at : DistinctPositions(from.size(), k)) ids.push_back(from[at]->ID);
        return ids;
    };
    for (int32_t i = 0; i < waveCount; ++i) {
        MissionWaveData wave;
        // In that example wave 0 gets 100 and wave 7 gets 800.
        wave.productionGold = baseCost + i * step;
        wave.idPools = drawIds(pool, waveKind);
        wave.level = startLevel;
        mission->waves->push_back(wave);
    }
    // Checked after the ordinary waves are built, so the caller still gets a usable list of waves,
    // only without bosses.
    if (waveCount < bossWaveCount) {
        DebugInfo::Error("boss波次必须小于总波次");
        return mission;
    }
    auto bossPool = monsters.GetConfigsByRare(rare + 1);
    // The rows' own Rare is checked rather than just whether the list is empty. If none is of the
    // higher rarity, bosses come from the ordinary pool.
    bool bossRare = false;
    for (const auto* row : bossPool) bossRare = bossRare || row->Rare == rare + 1;
    if (!bossRare) bossPool = pool;
    // Boss waves may fall anywhere, not only at the end. Positions are distinct, so no wave is
    // raised twice, and all are below waveCount, so the index stays in range.
    for (std::size_t at : DistinctPositions(static_cast<std::size_t>(std::max(waveCount, 0)),
                                            static_cast<std::size_t>(std::max(bossWaveCount, 0)))) {
        MissionWaveData& wave = (*mission->waves)[at];
        // Boss waves keep their ordinary ids and get one more step of gold, 100 in the example
        // above.
        wave.productionGold += step;
        wave.bossIds = drawIds(bossPool, bossKind);
    }
    return mission;
}

std::shared_ptr<MissionData> LoadConfigMissionData(const Config::MissionConfig& missionConfig) {
    // The row's file name must stay a file of the mission folder, by the map files' rule.
    if (!Scene::IsMapName(missionConfig.DataFileName)) {
        // The refused name is logged and the caller gets null, without the loader being called.
        DebugInfo::Error("关卡文件名不合法:" + missionConfig.DataFileName);
        return nullptr;
    }
    return MissionData::LoadMissionFile(missionConfig.DataFileName);
}

}  // namespace Varnok::Base::Utils
