/*
 * Registers the developer's three scenes, each with a builder that asks DeveloperRoot for a root
 * and fills the scene only if it gets one. The battle inspectors are put together from components
 * here, while the other two scenes come from prefabs named after them. The developer setting is
 * read when a builder runs, not at registration.
 */
#include "client/screens/devtools/DevScene.h"

#include "client/screens/devtools/BattleDebugViews.h"
#include "core/DebugInfo.h"
#include "platform/base/Settings.h"
#include "platform/engine/Engine.h"

namespace Varnok::Client {

bool DeveloperGame() { return Common::Settings::Get("dev.testControls") == "1"; }

namespace {

// A developer's scene is its template in a developer's game and a bare root in a player's.
Engine::GameObject* DeveloperRoot(Engine::Scene& scene, const std::string& name) {
    // Made before the check, so the scene has its root either way; the null below only tells the
    // builder to add nothing.
    Engine::GameObject* root = Engine::Engine::Get().CreateRoot(scene, name);
    if (!DeveloperGame()) {
        Base::DebugInfo::Warning("The developer's scene " + name + " is off in this game");
        return nullptr;
    }
    return root;
}

}  // namespace

void RegisterDevToolScenes(Engine::SceneManager& scenes) {
    scenes.Register(kBattleInspectorsScene, [](Engine::Scene& scene) {
        Engine::GameObject* root = DeveloperRoot(scene, kBattleInspectorsScene);
        if (!root) return;
        root->AddComponent<DebugBattleClient>();
        root->AddComponent<DebugTweenInfo>();
        root->AddComponent<DebugGUI>();
        Engine::Engine::Get().CreateObject("Actors", root)->AddComponent<BattleInspectorRoot>();
    });
    // The pointer is captured by value and points to a string constant, so it stays good after the
    // loop has ended.
    for (const char* name : {kTimelineTestScene, kModelTestScene})
        scenes.Register(name, [name](Engine::Scene& scene) {
            if (Engine::GameObject* root = DeveloperRoot(scene, name)) Engine::Engine::Get().Instantiate(std::string("Prefab/Scene/") + name, root);
        });
}

}  // namespace Varnok::Client
