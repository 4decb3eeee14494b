// What the developer's test scenes and inspectors share: the check that this is a developer's game
// (the client cannot reach the devtools layer, so it reads the same setting), and the scenes.
#pragma once

#include <string>

#include "platform/engine/Scene.h"

namespace Varnok::Client {

// True when the setting "dev.testControls" is "1". A player's game never holds it, so the test
// scenes build nothing and the inspectors stay idle there.
bool DeveloperGame();

// The developer's scenes: "BattleInspectors" (loaded additively over a running battle),
// "TimelineTestScene" (the cut-scene test screen) and "ModelTestScene" (part chooser and model
// assembler).
inline constexpr const char* kBattleInspectorsScene = "BattleInspectors";
inline constexpr const char* kTimelineTestScene = "TimelineTestScene";
inline constexpr const char* kModelTestScene = "ModelTestScene";
void RegisterDevToolScenes(Engine::SceneManager& scenes);

}  // namespace Varnok::Client
