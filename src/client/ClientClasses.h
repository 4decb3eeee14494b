// The client's explicit registration lists: every component class the layout templates may name,
// and the scenes the client loads. Both run once at start-up (and in tests), before any template
// of the game is read.
#pragma once

namespace Varnok::Engine {
class SceneManager;
}

namespace Varnok::Client {

// Also registers the engine's own classes. Later calls do nothing.
void RegisterClientClasses();
// "Boot" (starts the client core), "StartUp", "BattleScene", the scenes with initiators
// (RegisterInitiatorScenes) and the side scenes that are not built yet as empty scenes.
void RegisterClientScenes(Engine::SceneManager& scenes);

// The scene a program starts with.
inline constexpr const char* kBootScene = "Boot";

}  // namespace Varnok::Client
