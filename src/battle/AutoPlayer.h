// A simple automatic player for the attacker's side: at each idle moment of its turn it plays the
// first usable card (fighters in battle-group order, then the ship's strategy cards; each actor's
// current cards in order) on the card's own first target, and ends its turn when nothing is
// usable. Its checks run on a copy of the battle's generator, so they never change the battle.
#pragma once

#include <cstdint>

namespace Varnok::Base {

class BattleDriver;

class AutoPlayer {
public:
    // Gives the driver one command: a card, or the end of the turn.
    void operator()(BattleDriver& driver) const;
};

}  // namespace Varnok::Base
