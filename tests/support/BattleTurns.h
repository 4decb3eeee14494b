// Turns of a battle shown in the battle scene, played through the screen driver.
#pragma once

#include <gtest/gtest.h>

#include "battle/BattleDriver.h"
#include "battle/CellBattleField.h"
#include "support/ScreenDriver.h"

namespace Varnok::Testing {

// The player's turn with nothing playing.
inline void UntilPlayerTurn(ScreenDriver& driver, const Base::BattleDriver& battle) {
    for (int i = 0; i < 3000 && !battle.AwaitsPlayer(); ++i) driver.Frames(1);
    ASSERT_TRUE(battle.AwaitsPlayer());
}

// The end-turn button, the enemy's round, and the player's next turn.
inline void NextTurn(ScreenDriver& driver, const Base::BattleDriver& battle, const Base::CellBattleField& field) {
    const int32_t round = field.round;
    ASSERT_TRUE(driver.Click("TurnEnd"));
    for (int i = 0; i < 3000 && field.round == round; ++i) driver.Frames(1);
    UntilPlayerTurn(driver, battle);
}

}  // namespace Varnok::Testing
