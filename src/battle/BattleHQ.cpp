/*
 * Turns mission records into lane entries and coins for one side. The two production methods look
 * up a monster row by id, build the unit and append entries pairing it with a lane to producted,
 * the list they share; nothing here takes entries out again. Init has to run before ProductCoin,
 * because the gain is multiplied by Level, which starts at 0.
 */
#include "battle/BattleHQ.h"

#include <string>

#include "units/Monster.h"
#include "units/UnitGeneration.h"
#include "config/MonsterConfig.h"
#include "core/DebugInfo.h"
#include "core/Random.h"

namespace Varnok::Base {

namespace {
// A mission may name a monster the table no longer has; that unit is left out instead of
// stopping the battle.
const Config::MonsterConfig* MonsterRow(int32_t id) {
    const Config::MonsterConfig* row = Config::MonsterConfigManager::Instance().GetConfig(id);
    if (!row) DebugInfo::Warning("没有怪物配置:" + std::to_string(id));
    return row;
}
}  // namespace

void BattleHQ::Init(EBattleTeamType team, int32_t level) {
    teamType = team;
    targetPathIndex = -1;
    missionWave = 0;
    Level = level;
    Hp = MaxHp = level * 100 + 1000;
    battleCoin = 0;
    // A new list rather than a cleared one, so a list handed in earlier keeps its entries for
    // whoever still holds it.
    producted = std::make_shared<ProductList>();
    waveIndex = 0;
    pastTime = 1000.0f;
    productionFlag = true;
}

void BattleHQ::SetLeftProductList(std::shared_ptr<ProductList> list) {
    // producted is never left null here, which lets the production methods append without a check.
    producted = list ? std::move(list) : std::make_shared<ProductList>();
}

void BattleHQ::ProductCoin(const MissionWaveData& wave) {
    // At Level 3 a wave with 200 gold gives 600, and one with 0 or less gives 30000.
    int32_t gain = Level * (wave.productionGold <= 0 ? 10000 : wave.productionGold);
    DebugInfo::Log("生产能量" + std::to_string(gain));
    battleCoin += gain;
}

void BattleHQ::ProductionBoss(const std::vector<MissionUnitData>& bosses, int32_t level, int32_t pathCount) {
    int32_t path = Utils::RandomTool::GetRandom(0, pathCount);
    for (const MissionUnitData& boss : bosses) {
        const Config::MonsterConfig* row = MonsterRow(boss.id);
        if (!row) continue;
        // For a boss, count raises the level and is no quantity: level 10 with count 2 appends one
        // unit of level 12.
        producted->push_back(std::make_shared<ProductData>(Utils::GetMonster(*row, level + boss.count), path));
    }
}

void BattleHQ::ProductionArmys(const MissionUnitData& army, int32_t level, int32_t pathCount) {
    const Config::MonsterConfig* row = MonsterRow(army.id);
    if (!row) return;
    for (int32_t i = 0; i < army.count; ++i) {
        // Built once outside the lane loop: count 2 over 3 lanes appends six entries around two
        // unit objects.
        std::shared_ptr<Creature> unit = Utils::GetMonster(*row, level);
        for (int32_t path = 0; path < pathCount; ++path) producted->push_back(std::make_shared<ProductData>(unit, path));
    }
}

}  // namespace Varnok::Base
