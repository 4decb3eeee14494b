// Actors entering a running battle by an action: summons, the player's extra deployable role, the
// enemy's reinforcement calls from the building's pools; and the strategy cards an action hands to
// the player's ship.
#include <algorithm>
#include <map>
#include <vector>

#include "units/Adventurer.h"
#include "battle/BattlePlayerServices.h"
#include "battle/Card.h"
#include "battle/CellBattleField.h"
#include "units/UnitGeneration.h"
#include "config/BuildingConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/EnemyPoolConfig.h"
#include "config/ProfessionConfig.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "platform/base/Log.h"

namespace Varnok::Base {

namespace {

// The layers of this buff on an enemy are the points its reinforcement calls spend.
constexpr int32_t kReinforcePointBuffId = 47;

// The building's reinforcement pools grouped by cost (costPerScore + 1), costs in order of first
// appearance, pool ids in list order.
struct PoolGroups {
    // First-appearance order matters here, because CallOneReinforce gives the first cost in this
    // list the greatest weight.
    std::vector<int32_t> keys;
    // Holds the same costs as keys, each with at least one pool id, so a lookup by a value taken
    // from keys finds a non-empty list.
    std::map<int32_t, std::vector<int32_t>> pools;
};

// Entries with costPerScore 1, 0, 1 and pools 10, 11, 12 give keys {2, 1}, with pools 10 and 12
// under cost 2 and pool 11 under cost 1. A null setting, building or config row gives empty
// groups, which both callers treat as nothing to call.
PoolGroups GroupPools(const BattleSettingPtr& setting) {
    PoolGroups groups;
    const auto* row = setting && setting->building ? setting->building->GetBuildingConfig() : nullptr;
    if (!row) return groups;
    for (const auto& entry : row->reinforcePoolLst) {
        const int32_t key = entry.costPerScore + 1;
        auto& ids = groups.pools[key];
        // The list is empty only when its cost is first met, so this test must run before the push
        // below or the cost would never enter keys.
        if (ids.empty()) groups.keys.push_back(key);
        ids.push_back(entry.poolId);
    }
    return groups;
}

void LogAttackerCannotCall() { Common::LogWrite(Common::LogLevel::Error, "攻击方增援未实现!"); }

}  // namespace

// The flag is set before the join, so whatever the join runs already sees the actor as summoned.
void CellBattleField::SummonActor(const SummonData& summonData) {
    summonData.summon->summonFlag = true;
    BattleActorJoinBattleField(summonData.summon);
}

// Adds one random pick to the waiting list. The event goes out even when the picked role is null
// or yields no unit; only an empty role list returns without it.
void CellBattleField::RequestReinforce() {
    const auto roles = PlayerChessRoles();
    if (roles.empty()) return;  // nothing to pick from
    const RoleDataPtr role = GetRandomListItem(roles);
    if (role)
        if (auto unit = Utils::GetAdventurerFromData(*role)) {
            unit->guid = NextActorGuid();  // one role may be picked twice: each pick is its own unit
            reinforceRoleLst.push_back(unit);
        }
    MsgManager::Instance().DispatchMsg(EEvent::BattleReinforce);
}

void CellBattleField::CallReinforce(const ActorPtr& actor) {
    if (actor->curTeam == EBattleTeamType::Defender) DoEnemyReinforce(actor);
    else LogAttackerCannotCall();
}

// Calls one enemy without spending any reinforcement points. The draws run in a fixed order, cost,
// then pool, then cell, and a replay depends on that order. A full defender side or a building
// without pools returns before the first draw.
void CellBattleField::CallOneReinforce(const ActorPtr& actor) {
    if (actor->curTeam != EBattleTeamType::Defender) {
        LogAttackerCannotCall();
        return;
    }
    const auto free = GetAvailablePosLst(EBattleTeamType::Defender);
    if (free.empty()) return;
    const PoolGroups groups = GroupPools(setting);
    if (groups.keys.empty()) return;  // a building without pools calls no one
    std::vector<float> weights;
    // Each later cost weighs half of the one before: three costs get 1, 0.5 and 0.25. The weights
    // run parallel to groups.keys.
    float weight = 1.0f;
    for (std::size_t i = 0; i < groups.keys.size(); ++i, weight *= 0.5f) weights.push_back(weight);
    const int32_t key = GetRoundTableRandom(groups.keys, weights);
    const auto found = groups.pools.find(key);
    if (found == groups.pools.end()) return;
    const int32_t poolId = GetRandomListItem(found->second);
    const Coordinate cell = GetRandomListItem(free);
    SummonEnemyReinforce(poolId, cell);
}

// Spends the caller's points on the dearest pools first. The free cells are divided into one share
// per cost, then cells still free are offered to the cheapest cost. With 2 points, costs 3 and 1
// and shares 3 and 1, cost 3 is unaffordable, cost 1 fills one cell, and the second pass fills one
// more, so 2 points are spent.
void CellBattleField::DoEnemyReinforce(const ActorPtr& actor) {
    const PoolGroups groups = GroupPools(setting);
    if (groups.keys.empty()) return;
    int32_t points = actor->GetBuffLeftTime(kReinforcePointBuffId);
    auto free = GetAvailablePosLst(EBattleTeamType::Defender);
    std::vector<int32_t> keys = groups.keys;
    std::sort(keys.begin(), keys.end(), std::greater<>());
    const auto shares = Utils::DivideIntoLst(static_cast<int32_t>(free.size()), static_cast<int32_t>(keys.size()), random);
    int32_t spent = 0;
    for (std::size_t i = 0; i < keys.size() && i < shares.size(); ++i) {
        const int32_t key = keys[i];
        for (int32_t n = 0; n < shares[i]; ++n) {
            // A slot that can't be paid for is skipped before any draw, so it takes nothing from
            // the random sequence and leaves its cell for the second pass.
            if (points < key || free.empty()) continue;
            const int32_t poolId = GetRandomListItem(groups.pools.at(key));
            const Coordinate cell = GetRandomListItem(free);
            // The cell leaves the local list at once, so a later pick in this call can't land on
            // it again.
            free.erase(std::find(free.begin(), free.end(), cell));
            SummonEnemyReinforce(poolId, cell);
            spent += key;
            points -= key;
        }
    }
    // The keys are sorted from dear to cheap and are not empty here, so the last one is the lowest
    // cost.
    const int32_t smallest = keys.back();
    for (Coordinate cell : free) {
        if (points < smallest) continue;
        SummonEnemyReinforce(GetRandomListItem(groups.pools.at(smallest)), cell);
        spent += smallest;
        points -= smallest;
    }
    // The points are counted locally during the call and taken off the buff once, at the end.
    if (spent > 0) actor->RemoveBuffDuration(kReinforcePointBuffId, spent);
}

// Draws one profession from the pool by rate and brings it in on the enemy side. An unknown or
// empty pool returns before the draw; a drawn id without a profession row returns after it.
void CellBattleField::SummonEnemyReinforce(int32_t poolId, Coordinate cell) {
    const auto* pool = Config::GetConfig<Config::EnemyPoolConfig>(poolId);
    if (!pool || pool->enemyLst.empty()) return;
    std::vector<int32_t> ids;
    std::vector<float> rates;
    for (const auto& entry : pool->enemyLst) {
        ids.push_back(entry.configId);
        rates.push_back(entry.rate);
    }
    const int32_t professionId = GetRoundTableRandom(ids, rates);
    const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(professionId);
    if (!row) return;
    auto unit = Utils::GetAdventurer(*row, 1, 1, true);
    unit->guid = NextActorGuid();
    auto actor = BattleFieldManager::Instance().DeployActor(unit, cell, enemyTeam, isLogic);
    SummonActor(SummonData(actor, cell));
}

// ---- the ship's strategy cards ----

void CellBattleField::AddOneStrategyHandCard() {
    // The event is sent only if a card was really drawn.
    if (!strategy.DrawFromDeck(random, ShipGuid())) return;
    MsgManager::Instance().DispatchMsg(EEvent::CardChange);
}

// The candidates are all card rows with strategyFlag, in the order Foreach visits them, and not
// the ship's own deck. That order feeds the random draw, so it has to be the same in a replay.
void CellBattleField::ShipDrawCard(int32_t count) {
    std::vector<int32_t> candidates;
    Config::ConfigManager<Config::CardConfig>::Instance().Foreach([&](const Config::CardConfig& row) {
        if (row.strategyFlag) candidates.push_back(row.ID);
    });
    if (candidates.empty()) return;
    strategy.DrawAny(random, candidates, count, ShipGuid());
    MsgManager::Instance().DispatchMsg(EEvent::CardChange);
}

}  // namespace Varnok::Base
