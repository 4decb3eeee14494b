/*
 * Fills one unit's sheet at opening: OnOpen hands args.unit to the detail pages, the card and the
 * equipment slot, then ties the tabs to the page selector. After that only a tab click changes
 * what shows. The slot is drawn by a free function that takes the slot and the right to change it
 * as parameters, so it depends on no panel state. PreviewUnit supplies a unit of the player's for
 * the registered preview.
 */
#include "client/screens/common/RoleSimpleInfoPanel.h"

#include "client/ScreenRegistry.h"
#include "client/Widgets.h"
#include "client/screens/common/RoleData.h"
#include "client/screens/common/RoleSideWidgets.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "config/ProfessionConfig.h"
#include "platform/base/Format.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "units/Adventurer.h"
#include "units/SerializableRoleData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

// No unit, or a FixedMagic() of 0 or less, gives a locked slot without a piece, and canChange is
// then ignored. From 1 upwards the slot is open and shows the EquipTemp modifier at index 0, the
// same index stored in the slot.
void DrawRoleEquipmentSlot(RoleEquipmentItem& slot, const std::shared_ptr<Base::Adventurer>& unit, bool canChange) {
    slot.isEquipment = true;
    slot.index = 0;
    if (!unit || unit->FixedMagic() <= 0) slot.Init(unit, nullptr, true, false);
    else slot.Init(unit, unit->GetModify(Base::EModifyType::EquipTemp, 0), false, canChange);
}

void RoleSimpleInfoPanel::OnOpen() {
    const auto& unit = args.unit;
    roleDetail->Init(unit);
    unitInfo->DrawToDo(SimpleUnitInfoData(unit));
    // Must follow DrawToDo: the datum leaves useProfessionName false, so the card has just written
    // the unit's own name, which this replaces.
    if (unitInfo->nameText && unit && unit->professionConfig) unitInfo->nameText->SetText(unit->professionConfig->Name);
    DrawRoleEquipmentSlot(*roleEquipmentItem, unit, false);
    // The card shows the profession, so the unit's own name stands beside it.
    if (roleText && unit)
        roleText->SetText(unit->Name + "\n" + Common::StrFormat("Lv.{0}  突破:{1} 职业等级:{2}", unit->Level,
                                                                unit->soldierBreakCount, unit->professionLevel));
    // The handler is in place before a tab is activated. The page is also selected directly below,
    // so page 0 shows whether or not SetActiveIndex raises the event.
    toggleGroup->indexChangedEvent = [this](int32_t index) { uiSelectRoot->SetSelectIdx(index); };
    toggleGroup->SetActiveIndex(0);
    uiSelectRoot->SetSelectIdx(0);
}

namespace {
// A unit of the player's: a barracks role, else a member of the guild, else a hero.
std::shared_ptr<Base::Adventurer> PreviewUnit() {
    const auto& player = Base::MainGame::playerData;
    if (!player) return nullptr;
    // Barracks roles are stored as records and have to be rebuilt into a unit; guild members and
    // heroes are units already.
    if (!player->cityRoleLst.empty()) return Base::Utils::GetAdventurerFromData(*player->cityRoleLst.front());
    if (!player->guildMembers().empty()) return player->guildMembers().front();
    if (!player->GetHeroLst().empty()) return player->GetHeroLst().front();
    return nullptr;
}
}  // namespace

VARNOK_SCREEN(RoleSimpleInfoPanel) {
    screen.Arg("unit", &RoleSimpleInfoPanel::Args::unit).Required()
        .Field("roleDetail", &RoleSimpleInfoPanel::roleDetail).Required()
        .Field("roleEquipmentItem", &RoleSimpleInfoPanel::roleEquipmentItem).Required()
        .Field("unitInfo", &RoleSimpleInfoPanel::unitInfo).Required()
        .Field("toggleGroup", &RoleSimpleInfoPanel::toggleGroup).Required()
        .Field("uiSelectRoot", &RoleSimpleInfoPanel::uiSelectRoot).Required()
        .Field("closeBtn", &RoleSimpleInfoPanel::closeBtn)
        .Field("roleText", &RoleSimpleInfoPanel::roleText)
        .Bind("ClickClose", &RoleSimpleInfoPanel::ClickClose)
        .Preview([] { return PanelArgs{PreviewUnit()}; });
}

}  // namespace Varnok::Client
