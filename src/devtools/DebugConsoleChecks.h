// What the console's actions look for before they act, shared by the option container's files: the
// current game, a stage run, a battle on screen, the unit picked in the role list. A missing one is
// said (a hint, a warning line) and the action changes nothing; a row the tables lack is an error.
#pragma once

#include <memory>
#include <string>

namespace Varnok::Base {
class Adventurer;
class PlayerData;
class StageWorld;
}  // namespace Varnok::Base

namespace Varnok::Devtools::Console {

// A hint and a warning line; the caller then returns without changing anything.
void Refuse(const std::string& why);
// Stops the action with an error line (the console logs what the action throws).
[[noreturn]] void Fail(const std::string& why);

// The current game; none (said) before a game is loaded or made.
Base::PlayerData* NeedPlayer();
// The current stage run; none (said) while the ship is at home.
std::shared_ptr<Base::StageWorld> NeedStageRun();
// The unit picked in the cached role list; none (said) when the list was not opened in this scene
// or nothing is picked.
std::shared_ptr<Base::Adventurer> NeedSelectedUnit();

}  // namespace Varnok::Devtools::Console
