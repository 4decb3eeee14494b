/*
 * Guards the ways into the developer's scenes: both openers ask Allowed first, then test their own
 * conditions, and only then touch the engine. A test scene replaces the current one through the
 * client's scene change, while the inspectors are loaded on top of a running battle.
 */
#include "devtools/TestScenes.h"

#include <algorithm>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/battle/CellBattleFieldClient.h"
#include "client/screens/devtools/DevScene.h"
#include "core/DebugInfo.h"
#include "devtools/DevBuild.h"
#include "platform/engine/Engine.h"

namespace Varnok::Devtools {

namespace {

bool Allowed(const std::string& what) {
    if (IsDeveloperBuild()) return true;
    Base::DebugInfo::Warning(what + " is for a developer's game only");
    return false;
}

bool Loaded(const std::string& scene) {
    for (auto* s : Engine::Engine::Get().scenes().LoadedScenes())
        if (s->name() == scene) return true;
    return false;
}

}  // namespace

const std::vector<std::string>& TestSceneNames() {
    static const std::vector<std::string> names{Client::kTimelineTestScene, Client::kModelTestScene};
    return names;
}

bool OpenTestScene(const std::string& name) {
    if (!Allowed("The test scene " + name)) return false;
    const auto& names = TestSceneNames();
    // Only listed names pass, so this cannot be used to jump to an ordinary game scene.
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        Base::DebugInfo::Warning("No test scene is called " + name);
        return false;
    }
    return Client::ClientCore::Instance().ChangeSceneAsync(name);
}

bool ShowBattleInspectors() {
    if (!Allowed("The battle inspectors")) return false;
    if (!Client::CellBattleFieldClient::TryInstance()) {
        Client::GameHelper::ShowHint("没有进行中的战斗");
        return false;
    }
    // An additive load would put a second copy beside the first, so inspectors already loaded
    // count as success.
    if (Loaded(Client::kBattleInspectorsScene)) return true;
    // Additive keeps the battle's own scene loaded. The load is asynchronous, so true means it was
    // started.
    Engine::Engine::Get().scenes().LoadSceneAsync(Client::kBattleInspectorsScene, Engine::LoadMode::Additive);
    return true;
}

}  // namespace Varnok::Devtools
