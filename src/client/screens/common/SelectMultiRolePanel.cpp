#include "client/screens/common/SelectMultiRolePanel.h"

#include <algorithm>

#include "client/ScreenRegistry.h"
#include "platform/base/Format.h"
#include "player/PlayerData.h"
#include "units/Adventurer.h"
#include "world/MainGame.h"
#include "units/SerializableRoleData.h"

namespace Varnok::Client {

void SelectRoleItem::DrawToDo(const Base::RoleDataPtr& role) {
    GetRefsText("Label")->SetText(role ? Common::StrFormat("{0}  Lv.{1}", role->name, role->level) : std::string());
}

void SelectMultiRolePanel::OnOpen() {
    roles_ = args.roles;
    chosen.clear();
    descText->SetText(args.desc);
    if (!list_) list_ = UIList<Base::RoleDataPtr, SelectRoleItem>::Create(listRoot, false);
    Redraw();
}

void SelectMultiRolePanel::Toggle(const Base::RoleDataPtr& role) {
    auto it = std::find(chosen.begin(), chosen.end(), role);
    if (it != chosen.end()) {
        chosen.erase(it);
    } else if (static_cast<int32_t>(chosen.size()) < args.limit) {
        chosen.push_back(role);
    }  // a click beyond the limit is simply not taken
    Redraw();
}

void SelectMultiRolePanel::Redraw() {
    if (!list_) return;
    list_->Init(roles_, nullptr, [this](const Base::RoleDataPtr& role, SelectRoleItem*) { Toggle(role); });
    for (auto* item : list_->GetShowItems())
        item->SetSingleSelected(std::find(chosen.begin(), chosen.end(), item->data) != chosen.end());
    countText->SetText(Common::StrFormat("已选择{0}/{1}", chosen.size(), args.limit));
}

void SelectMultiRolePanel::ClickConfirm() {
    auto action = args.action;
    std::vector<std::shared_ptr<Base::Adventurer>> units;
    for (const auto& role : chosen)
        if (role) units.push_back(Base::Utils::GetAdventurerFromData(*role));
    ClosePanel();
    if (action) action(units);
}

VARNOK_CLASSES(SelectMultiRolePanel) { Engine::Registry::Register<SelectRoleItem>("SelectRoleItem"); }

VARNOK_SCREEN(SelectMultiRolePanel) {
    screen.Arg("roles", &SelectMultiRolePanel::Args::roles).Required()
        .Arg("limit", &SelectMultiRolePanel::Args::limit).Required()
        .Arg("action", &SelectMultiRolePanel::Args::action)
        .Arg("desc", &SelectMultiRolePanel::Args::desc)
        .Field("listRoot", &SelectMultiRolePanel::listRoot).Required()
        .Field("descText", &SelectMultiRolePanel::descText).Required()
        .Field("countText", &SelectMultiRolePanel::countText).Required()
        .Bind("ClickConfirm", &SelectMultiRolePanel::ClickConfirm)
        .Bind("ClickClose", &SelectMultiRolePanel::ClickClose)
        .Preview([] {
            // The guild's city roles, so that the picture shows rows.
            std::vector<Base::RoleDataPtr> roles;
            if (Base::MainGame::playerData) roles = Base::MainGame::playerData->cityRoleLst;
            return PanelArgs{roles, int32_t{2}, SelectRolesAction(), std::string("选择要遣散的角色")};
        });
}

}  // namespace Varnok::Client
