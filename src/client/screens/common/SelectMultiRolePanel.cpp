/*
 * Lets the player mark several units, up to a limit, and hands them to the caller's action. OnOpen
 * turns the records into units and fills the list; each row click goes through Toggle, which
 * checks the limit. The rows themselves hold the selection: there is no second list of chosen
 * units, and Chosen collects them from the rows whenever the count or the result is needed.
 * Reading must therefore come before closing, which clears the marks.
 */
#include "client/screens/common/SelectMultiRolePanel.h"

#include <algorithm>

#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "config/Formulas.h"
#include "battle/UnitFormulas.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "units/Adventurer.h"
#include "units/SerializableRoleData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

void RoleSelectItem::DrawToDo(const std::shared_ptr<Base::Adventurer>& unit) {
    // Comes before the null check, so a row drawn again for another unit, or for none, does not
    // keep an old mark. Redrawing a row thus also drops its choice.
    SetSelected(false);
    if (!unit) return;
    nameText->SetText(unit->Name);
    const int32_t maxHp = unit->GetFixedMaxHP();
    hpText->SetText(Common::StrFormat("HP:{0}/{1}", Base::Formulas::GetCurHP(maxHp, unit->HPRate), maxHp));
    // The one value fills both places, so a maximum of 3 reads "BP:3/3".
    bpText->SetText(Common::StrFormat("BP:{0}/{0}", unit->GetFixedMaxBP()));
    shieldText->SetText(Common::StrFormat("护盾x{0}", unit->FixedArmor()));
    costText->SetText(Common::StrFormat("Cost:{0}", Base::UnitFormulas::CalcActorMPCost(*unit)));
    staminaText->SetText(
        Common::StrFormat("体力:{0}/{1}", unit->curStamina, Base::Utils::GetMaxStamina(unit->soldierBreakCount)));
    SetUnitPortrait(portrait, unit.get(), false);
}

// Flag and mark change together here; Chosen reads the flag while the player sees the mark, so
// neither should be set alone.
void RoleSelectItem::SetSelected(bool selected) {
    isSelected = selected;
    selectedObj->SetActive(selected);
}

void RoleSelectItem::ClickDetail() {
    if (data) UIManager::Instance().OpenTopPanel(UIPanelType::RoleSimpleInfoPanel, data);
}

void SelectMultiRolePanel::OnOpen() {
    roleLst.clear();
    // Empty records are skipped, so there may be fewer rows than args.roles has entries.
    for (const auto& role : args.roles)
        if (role) roleLst.push_back(Base::Utils::GetAdventurerFromData(*role));
    descText->SetText(args.desc);
    // The list is created at the first opening and kept; later openings only fill it again through
    // Init.
    if (!list_) list_ = UIList<std::shared_ptr<Base::Adventurer>, RoleSelectItem>::Create(listRoot, false);
    list_->Init(roleLst, nullptr, [this](const std::shared_ptr<Base::Adventurer>&, RoleSelectItem* item) { Toggle(item); });
    RedrawCount();
}

// The list and its rows outlive the closing, so the marks are taken off here.
void SelectMultiRolePanel::OnClose() {
    if (list_)
        for (auto* item : list_->GetShowItems()) item->SetSelected(false);
}

std::vector<std::shared_ptr<Base::Adventurer>> SelectMultiRolePanel::Chosen() const {
    std::vector<std::shared_ptr<Base::Adventurer>> units;
    if (list_)
        for (auto* item : list_->GetShowItems())
            if (item->isSelected && item->data) units.push_back(item->data);
    return units;
}

void SelectMultiRolePanel::Toggle(RoleSelectItem* item) {
    if (item->isSelected) item->SetSelected(false);
    else if (args.limit >= static_cast<int32_t>(Chosen().size()) + 1) item->SetSelected(true);
    // a click beyond the limit is simply not taken
    RedrawCount();
}

void SelectMultiRolePanel::RedrawCount() {
    countText->SetText(Common::StrFormat("已选择{0}/{1}", Chosen().size(), args.limit));
}

void SelectMultiRolePanel::ClickConfirm() {
    // The action and the chosen units are copied out before ClosePanel, because OnClose unmarks
    // the rows and Chosen would then return nothing. The action runs after the close call; without
    // one, confirming just closes.
    auto action = args.action;
    const auto units = Chosen();
    ClosePanel();
    if (action) action(units);
}

VARNOK_CLASSES(SelectMultiRolePanel) {
    Engine::Registry::Register<RoleSelectItem>("RoleSelectItem", "BaseUIItem")
        .Field("nameText", &RoleSelectItem::nameText).Required()
        .Field("hpText", &RoleSelectItem::hpText).Required()
        .Field("shieldText", &RoleSelectItem::shieldText).Required()
        .Field("bpText", &RoleSelectItem::bpText).Required()
        .Field("costText", &RoleSelectItem::costText).Required()
        .Field("staminaText", &RoleSelectItem::staminaText).Required()
        .Field("portrait", &RoleSelectItem::portrait).Required()
        .Field("selectedObj", &RoleSelectItem::selectedObj).Required()
        .Bind("ClickDetail", &RoleSelectItem::ClickDetail);
}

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
            // Without player data the preview has an empty list.
            if (Base::MainGame::playerData) roles = Base::MainGame::playerData->cityRoleLst;
            return PanelArgs{roles, int32_t{2}, SelectRolesAction(), std::string("选择要遣散的角色")};
        });
}

}  // namespace Varnok::Client
