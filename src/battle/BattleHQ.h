// The headquarters of one side in a wave battle along numbered lanes: its health, the battle coins it
// gathers each wave and the monsters it produces for the lanes. No battle of the game sets one up
// yet; the records and their operations are kept for the lane battles of the older missions.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/MissionData.h"
#include "defs/WorldEnums.h"

namespace Varnok::Base {

class Creature;

// One produced unit waiting to be sent down its lane.
class ProductData {
public:
    ProductData() = default;
    ProductData(std::shared_ptr<Creature> unit, int32_t path) : creature(std::move(unit)), pathIdx(path) {}

    std::shared_ptr<Creature> creature;
    int32_t pathIdx = -1;
};

using ProductList = std::vector<std::shared_ptr<ProductData>>;

class BattleHQ {
public:
    BattleHQ() = default;

    bool startFlag = false;
    bool productionFlag = true;
    float pastTime = 1000.0f;
    float productTime = 1000.0f;
    int32_t targetPathIndex = 0;
    int32_t missionWave = 0;
    int32_t waveIndex = 0;
    int32_t Level = 0;
    int32_t Hp = 0;
    int32_t MaxHp = 0;
    int32_t battleCoin = 0;
    EBattleTeamType teamType = EBattleTeamType::Defender;
    // Units produced and not yet sent; held by reference, so a list handed in stays shared.
    std::shared_ptr<ProductList> producted = std::make_shared<ProductList>();

    // Full health of level x 100 + 1000, no coins, nothing produced, no lane chosen.
    void Init(EBattleTeamType team, int32_t level);
    // Takes over the given list (an empty one when none is given).
    void SetLeftProductList(std::shared_ptr<ProductList> list);
    // Level x the wave's production gold, or Level x 10000 for a wave that names none.
    void ProductCoin(const MissionWaveData& wave);
    // The bosses all take one lane drawn from the shared generator; each comes at level + its count.
    void ProductionBoss(const std::vector<MissionUnitData>& bosses, int32_t level, int32_t pathCount);
    // count units of the row at the level, each one sent down every lane (one unit object per lane
    // entry, shared by all lanes).
    void ProductionArmys(const MissionUnitData& army, int32_t level, int32_t pathCount);
    // No lower bound: the caller decides what a negative health means.
    void UnderAttack(int32_t attack) { Hp -= attack; }

private:
    std::vector<int32_t> productionPools;  // never filled
};

}  // namespace Varnok::Base
