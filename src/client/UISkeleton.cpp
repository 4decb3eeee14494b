// The role screens' shared figure and the map avatars' pictures.
#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/Resources.h"
#include "config/ProfessionConfig.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene3D.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {

namespace GameHelper {

namespace {
constexpr const char* kFigureName = "UISkeletonRoot";
}

// Made on first use and found by name afterwards, so callers share one figure under the ClientCore
// object; renaming that object would make the next call build a second.
Engine::GameObject* UISkeletonObject() {
    Engine::GameObject* core = ClientCore::Instance().gameObject();
    if (auto* figure = FindEx(core, kFigureName)) return figure;
    Engine::GameObject* figure = Engine::Engine::Get().CreateObject(kFigureName, core);
    figure->AddComponent<Engine::Image>()->raycastTarget = false;
    return figure;
}

void ChangeUISkeletonRoot(const Config::ProfessionConfig& profession) {
    auto* image = UISkeletonObject()->GetComponent<Engine::Image>();
    const std::string portrait = profession.GetPortrait(-1);
    // A profession without a portrait clears the picture, so the previous role's figure does not
    // stay on screen.
    image->SetSprite(portrait.empty() ? nullptr : ResourceManager::Instance().GetUnitImage(portrait, false));
}

}  // namespace GameHelper

const Engine::Sprite* ResourceManager::GetNPCImage(const std::string& name) {
    if (name.empty()) return nullptr;
    auto& engine = Engine::Engine::Get();
    const std::string path = "Prefab/MapAvator/" + name;
    // Without an avatar template the picture is loaded by name from the sprite folder instead.
    if (!engine.assets().HasTemplate(path)) return GetImage("Sprite/MapAvator/" + name);
    // The avatar's own picture, read from a copy made only for that.
    Engine::GameObject* avatar = engine.Instantiate(path, nullptr);
    // Stays null when the copy has neither an image nor a sprite renderer; the image wins when
    // both are there.
    const Engine::Sprite* sprite = nullptr;
    if (auto* image = avatar->GetComponentInChildren<Engine::Image>(true)) sprite = image->sprite();
    else if (auto* renderer = avatar->GetComponentInChildren<Engine::SpriteRenderer>(true)) sprite = renderer->sprite();
    // The sprite is read before this, because the copy's components go with it.
    engine.Destroy(avatar);
    return sprite;
}

}  // namespace Varnok::Client
