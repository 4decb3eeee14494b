/*
 * Each call reads the field afresh and ends in one driver command, PlayCard or EndTurn, so a turn
 * of several cards takes several calls.
 */
#include "battle/AutoPlayer.h"

#include <vector>

#include "battle/BattleActor.h"
#include "battle/BattleDriver.h"
#include "battle/BattleHero.h"
#include "battle/Card.h"
#include "battle/CellBattleField.h"

namespace Varnok::Base {

void AutoPlayer::operator()(BattleDriver& driver) const {
    CellBattleField& field = *driver.Field();
    auto hero = field.attacker;
    if (!hero) {
        driver.EndTurn();
        return;
    }
    // A copy, so that adding the ship below leaves the hero's own groups unchanged.
    std::vector<std::shared_ptr<BattleActor>> actors = hero->battleGroups;
    if (hero->shipActor) actors.push_back(hero->shipActor);
    for (const auto& actor : actors) {
        if (!actor || !actor->AliveFlag()) continue;
        const auto cards = field.GetCurCards(actor);
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const int32_t index = static_cast<int32_t>(i);
            if (field.CheckCard(actor, index, false, nullptr) != EUseCardResult::Success) continue;
            driver.PlayCard(actor, index, TargetSelect());
            // The index belongs to the hand just read, so no second card is played from it.
            return;
        }
    }
    driver.EndTurn();
}

}  // namespace Varnok::Base
