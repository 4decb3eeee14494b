// The warzone list: each warzone with its state (won, open, or locked until an area is won). From
// the headquarters each row leads on to the warzone's own screen; opened with a choice action, each
// row hands its warzone back instead.
#pragma once

#include <functional>
#include <memory>

#include "client/UIList.h"
#include "client/UIPanel.h"

namespace Varnok::Config {
struct WarzoneConfig;
}

namespace Varnok::Engine {
class GameObject;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Client {

class UISelect;
class WarzoneSelectPanel;

class WarzoneSelectItem : public UIListItem<const Config::WarzoneConfig*> {
public:
    static constexpr int32_t kCompleted = 0, kOpen = 1, kLocked = 2;

    Engine::Text* warzoneNameText = nullptr;
    Engine::Text* infoText = nullptr;
    UISelect* stateSelect = nullptr;  // kCompleted, kOpen, kLocked
    Engine::GameObject* selectBtnObj = nullptr;
    WarzoneSelectPanel* _panel = nullptr;
    bool isSelectMode = false;

    void DrawToDo(const Config::WarzoneConfig* const& row) override;
    void OnClickStartBattle();
    void OnClickSelectWarzone();
};

class WarzoneSelectPanel : public UIPanel {
public:
    struct Args {
        std::function<void(int32_t)> action;  // none: the headquarters' attack list
    };
    Args args;
    UIListRoot* selectLstRoot = nullptr;
    std::function<void(int32_t)> _selectAction;

    void OnOpen() override;
    void ClickClose() { ClosePanel(); }
    // The row's warzone goes to the choice action (once), then the list closes.
    void Select(int32_t warzoneId);

private:
    std::unique_ptr<UIList<const Config::WarzoneConfig*, WarzoneSelectItem>> selectLst_;
};

}  // namespace Varnok::Client
