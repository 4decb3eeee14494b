// The ship-versus-ship battle: every step each ship reloads by its speed and, fully loaded, fires
// at a random ship of the other side; sunk ships leave, and the side left without ships loses.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "defs/WorldEnums.h"
#include "player/ShipData.h"

namespace Varnok::Base {

class ShipBattleActor {
public:
    std::shared_ptr<ShipBattleData> battleData;
    EBattleTeamType teamType = EBattleTeamType::Attacker;
    int32_t reloadValue = 0;
    std::string name;

    ShipBattleActor(std::shared_ptr<ShipBattleData> data, EBattleTeamType type, std::string name_ = "")
        : battleData(std::move(data)), teamType(type), name(std::move(name_)) {}

    void Reload();
    bool IsReloadDone() const;
    // Attack less the target's defence, never below 0; HP kept within 0 and the maximum. True when
    // the ship is sunk.
    bool ReduceHP(int32_t damage);
    std::string ToString() const;
};
using ShipBattleActorPtr = std::shared_ptr<ShipBattleActor>;

class ShipBattleField {
public:
    static constexpr int32_t ActionMaxValue = 100;
    // Steps after which a battle no ship can decide ends as a draw (two sides that cannot hurt each
    // other would otherwise fight forever); a draw counts as a loss of the attackers.
    static constexpr int32_t MaxStep = 10000;

    std::vector<ShipBattleActorPtr> attackers;
    std::vector<ShipBattleActorPtr> defenders;
    std::vector<std::function<void(bool attackersWon)>> battleEndEvent;
    bool battleEndFlag = false;
    bool isDraw = false;
    int32_t step = 0;

    void Init(std::vector<ShipBattleActorPtr> attackerShips, std::vector<ShipBattleActorPtr> defenderShips);
    void Update();
    void ShipActorUpdate(const ShipBattleActorPtr& ship);
    void ShipAttack(const ShipBattleActorPtr& ship);
    ShipBattleActorPtr ChooseTarget(const ShipBattleActor& ship);
    std::vector<ShipBattleActorPtr>* GetEnemy(const ShipBattleActor& ship);

private:
    void End(bool attackersWon);
};

}  // namespace Varnok::Base
