// The battle scene's classes for the templates, and the scene "BattleScene" itself.
#pragma once

#include "platform/engine/Scene.h"

namespace Varnok::Client {

void RegisterBattleSceneClasses();
// "BattleScene": the layout "Prefab/Scene/BattleScene" (the battle client, its camera, the unit
// and marker roots, the step renderer).
void RegisterBattleScene(Engine::SceneManager& scenes);

}  // namespace Varnok::Client
