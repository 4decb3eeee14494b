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

namespace Varnok::Client {

using SelectRolesAction = std::function<void(const std::vector<std::shared_ptr<Base::Adventurer>>&)>;

// One row: the role's name and level; its "SingleSelected" mark shows it is chosen.
class SelectRoleItem : public UIListItem<Base::RoleDataPtr> {
public:
    void DrawToDo(const Base::RoleDataPtr& role) override;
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
    std::vector<Base::RoleDataPtr> chosen;
    void OnOpen() override;
    void ClickConfirm();
    void ClickClose() { ClosePanel(); }

private:
    void Toggle(const Base::RoleDataPtr& role);
    void Redraw();
    std::unique_ptr<UIList<Base::RoleDataPtr, SelectRoleItem>> list_;
    std::vector<Base::RoleDataPtr> roles_;
};

}  // namespace Varnok::Client
