// Picks one unit from a list: a click hands the unit back and closes the screen.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"

namespace Varnok::Base {
class Adventurer;
}

namespace Varnok::Client {

// One unit: "Lv.N name", its HP and armour, and its whole picture. The tavern's recruits use it too.
class TavernRoleBtn : public UIListItem<std::shared_ptr<Base::Adventurer>> {
public:
    Engine::Text* nameText = nullptr;
    Engine::Text* descText = nullptr;
    Engine::Image* roleImg = nullptr;
    void DrawToDo(const std::shared_ptr<Base::Adventurer>& unit) override;
};

using ChooseRoleAction = std::function<void(const std::shared_ptr<Base::Adventurer>&, TavernRoleBtn*)>;

class ChooseRolePanel : public UIPanel {
public:
    struct Args {
        std::vector<std::shared_ptr<Base::Adventurer>> roles;
        ChooseRoleAction onClick;
        std::function<void(Engine::Text*)> fillInfo;  // may be none: the info line stays empty
    };
    Args args;
    Engine::Text* infoText = nullptr;
    UIListRoot* roleUILstRoot = nullptr;
    void Awake() override;
    void OnOpen() override;
    void ClickClose() { ClosePanel(); }

private:
    std::unique_ptr<UIList<std::shared_ptr<Base::Adventurer>, TavernRoleBtn>> roleLst_;
};

}  // namespace Varnok::Client
