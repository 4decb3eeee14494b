// The doors to the developer's test scenes, for the debug console's jumps and the test buttons: each
// checks that this is a developer's game first and changes nothing otherwise.
#pragma once

#include <string>
#include <vector>

namespace Varnok::Devtools {

// The scenes a developer can go to: the cut-scene test screen and the model test scene.
const std::vector<std::string>& TestSceneNames();
// Goes to a test scene behind the loading screen. False, with nothing changed, in a player's game,
// for a name that is no test scene, or while another scene change runs.
bool OpenTestScene(const std::string& name);
// Loads the battle inspectors over the running battle (once). Without a battle it says so and
// changes nothing.
bool ShowBattleInspectors();

}  // namespace Varnok::Devtools
