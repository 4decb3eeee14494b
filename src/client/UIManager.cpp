/*
 * Makes screens from templates, shows them and tears them down. OpenPanel checks the name and
 * arguments before it creates anything, then hands over the arguments and lets the panel's
 * ShowPanel run its opening hooks. The cache holds weak pointers, so the scene owns the screens
 * and a lookup has to test that one is still alive. Closing only hides a screen and leaves it
 * cached; clearing closes it, forgets it and destroys its object.
 */
#include "client/UIManager.h"

#include <map>
#include <set>

#include "client/ClientCore.h"
#include "platform/base/Log.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Template.h"

namespace Varnok::Client {

void UIManager::Init() {
    // Drops the weak pointers only; no screen is destroyed by this.
    cachedPanels.clear();
    Engine::Engine& engine = Engine::Engine::Get();
    engine.DontDestroyOnLoad(gameObject());
    // The canvas outlives scene loads, so a repeated Init keeps the existing one and just looks up
    // its layers again.
    if (!canvasObj) {
        const std::string path = "Prefab/UIElements/Canvas";
        canvasObj = engine.Instantiate(path, nullptr);
        canvasObj->SetName("Canvas");
        engine.DontDestroyOnLoad(canvasObj);
    }
    canvasRoot = canvasObj->Find("Root");
    topRoot = canvasObj->Find("Top");
}

std::shared_ptr<const Engine::Template> UIManager::StandInTemplate(const std::string& panelName) {
    static std::map<std::string, std::shared_ptr<const Engine::Template>> made;
    // A reference into the map, so the assignment at the end fills the cache and each name is
    // parsed once.
    auto& slot = made[panelName];
    if (slot) return slot;
    Engine::Value title = "「" + panelName + "」";
    // dump() quotes and escapes the name, so a quote mark in it cannot break the surrounding JSON.
    const std::string json = R"({"name":)" + Engine::Value(panelName).dump() + R"(,"template":"Prefab/UIElements/DialogFrame",
      "components":[{"type":"StandInPanel","title":"@Box/Title","note":"@Box/Note"}],
      "set":{"Box":{"rect":{"size":[640,300]}},"Box/Title":{"Text":{"text":)" + title.dump() + R"(}}},
      "children":[
        {"name":"Note","rect":{"stretch":true,"offsetMin":[32,32],"offsetMax":[-32,-80]},
         "components":[{"type":"Text","text":"这个界面尚未制作完成，敬请期待。","fontSize":"$fontBody","color":"$textDim",
                        "alignment":"MiddleCenter","raycastTarget":false}]}]})";
    slot = Engine::Template::Parse(PanelTemplatePath(panelName) + " (stand-in)", json);
    return slot;
}

std::shared_ptr<const Engine::Template> UIManager::PanelTemplate(const std::string& panelName) {
    Engine::Assets& assets = Engine::Engine::Get().assets();
    const std::string path = PanelTemplatePath(panelName);
    if (assets.HasTemplate(path)) return assets.LoadTemplate(path);
    if (ScreenRegistry::Find(panelName))
        Common::LogWrite(Common::LogLevel::Error, "the screen " + panelName + " has no template " + path + ": a stand-in shows");
    return StandInTemplate(panelName);
}

UIPanel* UIManager::Refuse(const std::string& why) {
    Common::LogWrite(Common::LogLevel::Error, why);
    return nullptr;
}

// For a screen that is already cached, isTop has no effect: it stays on the layer it was first
// made on. The returned panel may already be closed again, if it closed itself while opening.
UIPanel* UIManager::OpenPanel(const std::string& panelName, std::any extraParam, bool isTop) {
    if (!PanelTypeFromName(panelName)) return Refuse("OpenPanel: \"" + panelName + "\" is no screen");
    UIPanel* panel = GetCachedPanel(panelName);
    const ScreenDesc* desc = ScreenRegistry::Find(panelName);
    // A screen made now with no arguments is checked as opened with none.
    if (!panel && !extraParam.has_value()) extraParam = PanelArgs{};
    // Filled by readArgs and applied further down, so arguments that do not fit are refused before
    // a screen is made or changed. It stays empty when a cached screen is reopened without
    // arguments, which then keeps its old ones.
    std::any record;
    if (desc && extraParam.has_value()) {
        const std::string error = desc->readArgs(extraParam, record);
        if (!error.empty()) return Refuse("OpenPanel " + error);
    }
    if (!panel) {
        Engine::Engine& engine = Engine::Engine::Get();
        auto tmpl = PanelTemplate(panelName);
        Engine::GameObject* obj = engine.Instantiate(*tmpl, isTop ? topRoot : canvasRoot);
        panel = obj->GetComponent<UIPanel>();
        if (!panel) {
            // The object is already in the scene, so it must go before the throw or it would stay
            // on the canvas.
            engine.Destroy(obj);
            throw Engine::TemplateError(tmpl->path() + ": the root carries no screen component");
        }
        panel->SetPanelName(panelName);
        panel->InitRedraw();
        // Cached before ShowPanel, so code run from OnOpen can already find or close the screen by
        // name.
        cachedPanels[panelName] = panel->weak_from_this();
    }
    // Arguments must be in place before ShowPanel, because that calls OnOpen.
    if (extraParam.has_value()) panel->SetExtraParam(std::move(extraParam));
    // A described screen shown as a stand-in (no template yet) has no arguments to take.
    if (record.has_value() && desc->isInstance(*panel)) desc->applyArgs(*panel, record);
    panel->ShowPanel();
    return panel;
}

void UIManager::ClosePanel(const std::string& panelName) {
    if (UIPanel* panel = GetCachedPanel(panelName)) panel->ClosePanel();
}

// The last step of UIPanel::ClosePanel, which runs OnClose and drops the listeners first. Calling
// this overload directly skips both and only hides the screen and announces it.
void UIManager::ClosePanel(UIPanel& panel) {
    panel.gameObject()->SetActive(false);
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::PanelClose, Base::MsgParam::Of(panel.panelName));
}

void UIManager::ClearPanel(const std::string& panelName) {
    UIPanel* panel = GetCachedPanel(panelName);
    if (!panel) return;
    // Closed even if it is hidden already, so OnClose can run a second time for the same opening.
    panel->ClosePanel();
    cachedPanels.erase(panelName);
    Engine::Engine::Get().Destroy(panel->gameObject());
}

// Null for an unknown name, an expired pointer, or a component still held somewhere though its
// object is destroyed. The cast is sound because OpenPanel stores nothing but UIPanels. The raw
// pointer does not keep the screen alive.
UIPanel* UIManager::GetCachedPanel(const std::string& panelName) const {
    auto it = cachedPanels.find(panelName);
    if (it == cachedPanels.end()) return nullptr;
    auto c = it->second.lock();
    if (!c || c->IsDestroyed()) return nullptr;
    return static_cast<UIPanel*>(c.get());
}

bool UIManager::IsPanelOpening(UIPanelType type) const { return IsPanelOpening(std::string(PanelName(type))); }

bool UIManager::IsPanelOpening(const std::string& panelName) const {
    UIPanel* panel = GetCachedPanel(panelName);
    return panel && panel->IsOpen();
}

std::vector<std::string> UIManager::CachedNames() const {
    std::vector<std::string> names;
    for (const auto& [name, panel] : cachedPanels)
        if (!panel.expired()) names.push_back(name);
    return names;
}

void UIManager::CleanOpeningPanel() {
    // Walks a copy of the names, since ClearPanel erases from the map. The clear afterwards
    // removes entries whose screens had already expired.
    for (const std::string& name : CachedNames()) ClearPanel(name);
    cachedPanels.clear();
}

void UIManager::ClearCanvas() {
    CleanOpeningPanel();
    Engine::Engine& engine = Engine::Engine::Get();
    // The client core's own overlays (network and advert status, the tooltip) live on as single
    // objects moved onto the top layer and back: they go home hidden, never destroyed.
    std::set<Engine::GameObject*> held;
    // Without a client core nothing is held, and everything on both layers is destroyed.
    ClientCore* core = ClientCore::TryInstance();
    if (auto* refs = core ? core->gameObject()->GetComponent<GameObjectRefs>() : nullptr)
        for (const auto& [name, obj] : refs->RefsTable()) held.insert(obj);
    // Each layer's children are copied first, because moving an overlay home changes the list
    // being walked.
    for (Engine::GameObject* layer : {canvasRoot, topRoot})
        for (auto& ch : std::vector<std::shared_ptr<Engine::GameObject>>(layer->children())) {
            if (held.count(ch.get())) {
                ch->SetActive(false);
                ch->SetParent(core->gameObject());
            } else {
                engine.Destroy(ch.get());
            }
        }
}

}  // namespace Varnok::Client
