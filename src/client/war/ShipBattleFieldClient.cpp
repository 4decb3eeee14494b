/*
 * Feeds engine time into a ship battle: FixedUpdate passes its delta to Tick, which collects it in
 * curTime and advances the battle. Ticks do nothing until SetUp has created a battle, and again
 * once that battle has ended.
 */
#include "client/war/ShipBattleFieldClient.h"

#include <utility>

#include "player/ShipData.h"

namespace Varnok::Client {

void ShipBattleFieldClient::Init() { curTime = 0; }

void ShipBattleFieldClient::SetUp(std::vector<Base::ShipBattleActorPtr> attackers,
                                  std::vector<Base::ShipBattleActorPtr> defenders) {
    battleField = std::make_shared<Base::ShipBattleField>();
    battleField->Init(std::move(attackers), std::move(defenders));
    isStartFlag = true;
}

void ShipBattleFieldClient::FixedUpdate() { Tick(Engine::Engine::Get().time().deltaTime); }

void ShipBattleFieldClient::Tick(float seconds) {
    if (!isStartFlag || !battleField || battleField->battleEndFlag) return;
    curTime += seconds;
    // Five ticks of 0.02 s add up to a hair under 0.1 in single precision; they still make a step.
    if (curTime + kTimeTolerance >= deltaTimePerUpdate) {
        // Subtracting keeps the remainder: a tick of 0.25 s makes one step and leaves 0.15, enough
        // for another step on the next tick.
        curTime -= deltaTimePerUpdate;
        battleField->Update();
    }
}

// The number of names sets the fleet size; an empty list gives no ships.
std::vector<Base::ShipBattleActorPtr> ShipBattleFieldClient::MakeShips(int32_t unitRow, Base::EBattleTeamType side,
                                                                     const std::vector<std::string>& names) {
    std::vector<Base::ShipBattleActorPtr> ships;
    for (const auto& name : names)
        ships.push_back(std::make_shared<Base::ShipBattleActor>(Base::ShipBattleData::FromConfig(unitRow), side, name));
    return ships;
}

}  // namespace Varnok::Client
