// The screen manager: the canvas with its normal layer "Root" and its top layer "Top", and the
// cache of screens by name. A screen is made from its template at its first open and kept until
// the next scene change; opening it again shows it again with the new arguments.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/SceneSingleton.h"
#include "client/ScreenRegistry.h"
#include "client/UIPanel.h"
#include "client/UIPanelType.h"

namespace Varnok::Engine {
class Template;
}

namespace Varnok::Client {

class UIManager : public SceneSingleton<UIManager> {
public:
    Engine::GameObject* canvasObj = nullptr;
    Engine::GameObject* canvasRoot = nullptr;
    Engine::GameObject* topRoot = nullptr;

    void Init() override;

    // Opens a screen with its arguments in order (checked against what the screen declares; see
    // client/ScreenRegistry.h). None when it was refused (an error line says why).
    template <class... A>
    UIPanel* OpenPanel(UIPanelType type, A&&... args) {
        return OpenPanel(std::string(PanelName(type)), std::any(PanelArgs{ArgValue(std::forward<A>(args))...}), false);
    }
    template <class... A>
    UIPanel* OpenTopPanel(UIPanelType type, A&&... args) {
        return OpenPanel(std::string(PanelName(type)), std::any(PanelArgs{ArgValue(std::forward<A>(args))...}), true);
    }
    // The typed door: the screen's own Args record, so a wrong type does not compile.
    template <class T>
    T* Open(typename T::Args args, bool isTop = false) {
        const ScreenDesc* d = ScreenRegistry::FindClass(typeid(T));
        if (!d) return static_cast<T*>(Refuse("Open: the class " + Client::TypeName(std::type_index(typeid(T))) + " is no described screen"));
        return dynamic_cast<T*>(OpenPanel(d->name, std::any(std::move(args)), isTop));
    }
    // By name, as the Parts open a screen with one object; arguments that are none keep the
    // screen's previous ones. A name that is no UIPanelType is refused.
    UIPanel* OpenPanel(const std::string& panelName, std::any extraParam, bool isTop);

    // Closing or clearing a screen that is not cached does nothing.
    void ClosePanel(const std::string& panelName);
    void ClosePanel(UIPanel& panel);
    void ClearPanel(const std::string& panelName);

    UIPanel* GetCachedPanel(UIPanelType type) const { return GetCachedPanel(std::string(PanelName(type))); }
    UIPanel* GetCachedPanel(const std::string& panelName) const;
    template <class T>
    T* GetCachedPanel(UIPanelType type) const {
        return dynamic_cast<T*>(GetCachedPanel(type));
    }
    bool IsPanelOpening(UIPanelType type) const;
    bool IsPanelOpening(const std::string& panelName) const;
    std::vector<std::string> CachedNames() const;
    // Every cached screen, open or closed, is closed once more and destroyed (each scene change).
    void CleanOpeningPanel();
    // Every cached screen and everything else on both layers (popups, boxes) destroyed, the client
    // core's own overlays hidden and sent home: a clean canvas between one screen's picture or test
    // and the next.
    void ClearCanvas();

    // The template a screen is made from: its file, or the generated stand-in of a screen that is
    // not built yet.
    static std::shared_ptr<const Engine::Template> PanelTemplate(const std::string& panelName);
    static std::shared_ptr<const Engine::Template> StandInTemplate(const std::string& panelName);

private:
    // Text given as a literal travels as a std::string.
    template <class A>
    static std::any ArgValue(A&& a) {
        if constexpr (std::is_convertible_v<A, const char*> && !std::is_null_pointer_v<std::decay_t<A>>) return std::any(std::string(a));
        else return std::any(std::forward<A>(a));
    }
    static UIPanel* Refuse(const std::string& why);
    std::map<std::string, std::weak_ptr<Engine::Component>> cachedPanels;
};

}  // namespace Varnok::Client
