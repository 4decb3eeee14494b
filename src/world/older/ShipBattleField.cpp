/*
 * Plays a ship battle step by step. Init takes both fleets and resets the outcome; each Update
 * then lets the attackers and after them the defenders reload and perhaps fire, removes sunk ships
 * and checks for an end. Once a battle has ended, Update does nothing until Init runs again.
 */
#include "world/older/ShipBattleField.h"

#include <algorithm>

#include "core/DebugInfo.h"
#include "platform/base/Format.h"
#include "world/older/WarDraws.h"

namespace Varnok::Base {

void ShipBattleActor::Reload() {
    // The cap discards any surplus: with speed 30 the value goes 30, 60, 90, 100, so the ship
    // fires on its fourth step. A ship without data does not load.
    reloadValue = std::min(reloadValue + (battleData ? battleData->ReloadSpeed : 0), ShipBattleField::ActionMaxValue);
}

bool ShipBattleActor::IsReloadDone() const { return reloadValue >= ShipBattleField::ActionMaxValue; }

bool ShipBattleActor::ReduceHP(int32_t attack) {
    // A ship without battle data counts as sunk on the first hit.
    if (!battleData) return true;
    const int32_t damage = std::max(0, attack - battleData->Defense);
    // The inner max keeps the upper bound from falling below 0, since clamp requires ordered
    // bounds. With 10 HP and damage 30 the result is 0.
    battleData->HP = std::clamp(battleData->HP - damage, 0, std::max(battleData->MaxHP, 0));
    return battleData->HP <= 0;
}

std::string ShipBattleActor::ToString() const {
    return Common::StrFormat("[Team{0}]{1}", teamType == EBattleTeamType::Attacker ? "Attacker" : "Defender", name);
}

void ShipBattleField::Init(std::vector<ShipBattleActorPtr> attackerShips, std::vector<ShipBattleActorPtr> defenderShips) {
    attackers = std::move(attackerShips);
    defenders = std::move(defenderShips);
    battleEndFlag = false;
    isDraw = false;
    step = 0;
}

void ShipBattleField::End(bool attackersWon) {
    // Set before the listeners run, so an Update called from one of them returns at once.
    battleEndFlag = true;
    for (const auto& listener : battleEndEvent)
        if (listener) listener(attackersWon);
}

void ShipBattleField::Update() {
    if (battleEndFlag) return;
    // Copies: a ship sunk during the step leaves its list at once, yet one that has already acted
    // in this step keeps its shot.
    for (const auto& ship : std::vector<ShipBattleActorPtr>(attackers))
        if (std::find(attackers.begin(), attackers.end(), ship) != attackers.end()) ShipActorUpdate(ship);
    // This copy is taken after the attackers have acted, so a defender they have just sunk does
    // not fire back in this step.
    for (const auto& ship : std::vector<ShipBattleActorPtr>(defenders))
        if (std::find(defenders.begin(), defenders.end(), ship) != defenders.end()) ShipActorUpdate(ship);
    ++step;
    // Checked first, so a battle that has no ships on either side goes to the defenders.
    if (attackers.empty()) End(false);
    else if (defenders.empty()) End(true);
    else if (step >= MaxStep) {
        isDraw = true;
        End(false);
    }
}

void ShipBattleField::ShipActorUpdate(const ShipBattleActorPtr& ship) {
    ship->Reload();
    if (ship->IsReloadDone()) ShipAttack(ship);
}

std::vector<ShipBattleActorPtr>* ShipBattleField::GetEnemy(const ShipBattleActor& ship) {
    if (ship.teamType == EBattleTeamType::Attacker) return &defenders;
    if (ship.teamType == EBattleTeamType::Defender) return &attackers;
    return nullptr;
}

ShipBattleActorPtr ShipBattleField::ChooseTarget(const ShipBattleActor& ship) {
    auto* enemies = GetEnemy(ship);
    if (!enemies || enemies->empty()) return nullptr;
    // The upper bound is exclusive, so the draw is a valid index; the empty list was handled
    // above.
    return (*enemies)[static_cast<std::size_t>(WarDraws::NextRange(0, static_cast<int32_t>(enemies->size())))];
}

void ShipBattleField::ShipAttack(const ShipBattleActorPtr& ship) {
    // The load is spent even when there is no target.
    ship->reloadValue = 0;
    const ShipBattleActorPtr target = ChooseTarget(*ship);
    if (!target) return;
    const bool sunk = target->ReduceHP(ship->battleData ? ship->battleData->Attack : 0);
    DebugInfo::Log(Common::StrFormat("{0}攻擊{1} HP剩餘{2}/{3}", ship->ToString(), target->ToString(),
                                     target->battleData ? target->battleData->HP : 0,
                                     target->battleData ? target->battleData->MaxHP : 0));
    if (sunk) {
        // Not null here, because the target came from the same list. The local shared pointer
        // keeps the sunk ship alive after it leaves the list.
        auto* side = GetEnemy(*ship);
        side->erase(std::remove(side->begin(), side->end(), target), side->end());
    }
}

}  // namespace Varnok::Base
