// The multi-role selection: a list of role records, up to a limit chosen; confirming closes the
// screen and runs the action with the chosen units, which may be none.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "units/SerializableRoleData.h"

namespace Varnok::Base {
class Adventurer;
}

namespace Varnok::Engine {
class Image;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Client {

using SelectRolesAction = std::function<void(const std::vector<std::shared_ptr<Base::Adventurer>>&)>;

// One row: the unit's portrait, name, health, shield, BP, cost and stamina, its selection mark
// and a button to its sheet.
class RoleSelectItem : public UIListItem<std::shared_ptr<Base::Adventurer>> {
public:
    Engine::Text* nameText = nullptr;
    Engine::Text* hpText = nullptr;
    Engine::Text* shieldText = nullptr;
    Engine::Text* bpText = nullptr;
    Engine::Text* costText = nullptr;
    Engine::Text* staminaText = nullptr;
    Engine::Image* portrait = nullptr;
    Engine::GameObject* selectedObj = nullptr;
    bool isSelected = false;
    void DrawToDo(const std::shared_ptr<Base::Adventurer>& unit) override;
    void SetSelected(bool selected);
    void ClickDetail();
};

class SelectMultiRolePanel : public UIPanel {
public:
    struct Args {
        std::vector<Base::RoleDataPtr> roles;
        int32_t limit = 0;  // how many may be chosen
        SelectRolesAction action;
        std::string desc;
    };
    Args args;
    UIListRoot* listRoot = nullptr;
    Engine::Text* descText = nullptr;
    Engine::Text* countText = nullptr;
    std::vector<std::shared_ptr<Base::Adventurer>> roleLst;  // fresh units of the records, rebuilt at each opening
    void OnOpen() override;
    void OnClose() override;
    void ClickConfirm();
    void ClickClose() { ClosePanel(); }
    // The chosen units, in list order.
    std::vector<std::shared_ptr<Base::Adventurer>> Chosen() const;

private:
    void Toggle(RoleSelectItem* item);
    void RedrawCount();
    std::unique_ptr<UIList<std::shared_ptr<Base::Adventurer>, RoleSelectItem>> list_;
};

}  // namespace Varnok::Client
