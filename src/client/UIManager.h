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

    template <class... A>
    UIPanel* OpenPanel(UIPanelType type, A&&... args) {
        return OpenPanel(std::string(PanelName(type)), std::any(PanelArgs{std::any(std::forward<A>(args))...}), false);
    }
    template <class... A>
    UIPanel* OpenTopPanel(UIPanelType type, A&&... args) {
        return OpenPanel(std::string(PanelName(type)), std::any(PanelArgs{std::any(std::forward<A>(args))...}), true);
    }
    // Arguments that are none keep the screen's previous ones.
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

    // The template a screen is made from: its file, or the generated stand-in of a screen that is
    // not built yet.
    static std::shared_ptr<const Engine::Template> PanelTemplate(const std::string& panelName);
    static std::shared_ptr<const Engine::Template> StandInTemplate(const std::string& panelName);

private:
    std::map<std::string, std::weak_ptr<Engine::Component>> cachedPanels;
};

}  // namespace Varnok::Client
