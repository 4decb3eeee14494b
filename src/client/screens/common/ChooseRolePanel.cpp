/*
 * Lists units and hands the clicked one to the opener's action. Awake builds the list object once
 * from its root, and each opening refills it from args along with a click handler. The row only
 * draws its unit and knows nothing of the click, which stays with the screen.
 */
#include "client/screens/common/ChooseRolePanel.h"

#include "client/ScreenRegistry.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "config/Formulas.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "units/Adventurer.h"
#include "world/MainGame.h"

namespace Varnok::Client {

void TavernRoleBtn::DrawToDo(const std::shared_ptr<Base::Adventurer>& unit) {
    // A row given no unit keeps whatever it showed before.
    if (!unit) return;
    const int32_t maxHp = unit->GetFixedMaxHP();
    nameText->SetText(Common::StrFormat("Lv.{0} {1}", unit->Level, unit->Name));
    // HP is held as a rate, so the current figure is worked out from the fixed maximum.
    descText->SetText(Common::StrFormat("HP:{0}/{1} 护甲:{2}", Base::Formulas::GetCurHP(maxHp, unit->HPRate), maxHp,
                                        unit->FixedArmor()));
    SetUnitPortrait(roleImg, unit.get(), false);
}

void ChooseRolePanel::Awake() {
    UIPanel::Awake();
    roleLst_ = UIList<std::shared_ptr<Base::Adventurer>, TavernRoleBtn>::Create(roleUILstRoot, false);
}

void ChooseRolePanel::OnOpen() {
    if (args.fillInfo) args.fillInfo(infoText);
    else infoText->SetText("");
    if (!roleLst_) return;
    roleLst_->Init(args.roles, nullptr, [this](const std::shared_ptr<Base::Adventurer>& unit, TavernRoleBtn* item) {
        // A copy, so the running function stays alive even if args is replaced during the call.
        // The screen closes only after the action returns.
        auto action = args.onClick;
        if (action) action(unit, item);
        ClosePanel();
    });
}

VARNOK_CLASSES(ChooseRolePanel) {
    Engine::Registry::Register<TavernRoleBtn>("TavernRoleBtn", "BaseUIItem")
        .Field("nameText", &TavernRoleBtn::nameText).Required()
        .Field("descText", &TavernRoleBtn::descText).Required()
        .Field("roleImg", &TavernRoleBtn::roleImg).Required();
}

VARNOK_SCREEN(ChooseRolePanel) {
    screen.Arg("roles", &ChooseRolePanel::Args::roles).Required()
        .Arg("onClick", &ChooseRolePanel::Args::onClick).Required()
        .Arg("fillInfo", &ChooseRolePanel::Args::fillInfo)
        .Field("infoText", &ChooseRolePanel::infoText).Required()
        .Field("roleUILstRoot", &ChooseRolePanel::roleUILstRoot).Required()
        .Bind("ClickClose", &ChooseRolePanel::ClickClose)
        .Preview([] {
            std::vector<std::shared_ptr<Base::Adventurer>> roles;
            // With no player data the preview list is simply empty.
            if (Base::MainGame::playerData)
                for (const auto& record : Base::MainGame::playerData->cityRoleLst)
                    if (record) roles.push_back(Base::Utils::GetAdventurerFromData(*record));
            // The values stand in the order of the Arg calls above: roles, onClick, fillInfo.
            return PanelArgs{roles, ChooseRoleAction([](const std::shared_ptr<Base::Adventurer>&, TavernRoleBtn*) {}),
                             std::function<void(Engine::Text*)>([](Engine::Text* info) { info->SetText("选择一名角色"); })};
        });
}

}  // namespace Varnok::Client
