/*
 * Fills the small widgets shown beside a unit: its portrait or skeleton model, its career text and
 * its equipment slots. Each Init pushes the unit's present state into the widgets and has to be
 * called again when that state changes. An equipment slot also remembers what it was given,
 * because its click handler decides from those stored values which panel to open. The toolsman
 * widget drives two such slots.
 */
#include "client/screens/common/RoleSideWidgets.h"

#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/screens/common/EquipInfoPanel.h"
#include "client/screens/common/EquipListItem.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "client/texts/GameHelperTexts.h"
#include "config/ProfessionConfig.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "units/Adventurer.h"

namespace Varnok::Client {

void ShadowPortrait::Init(const std::shared_ptr<Base::Adventurer>& ad) {
    if (!ad) return;
    const Config::ProfessionConfig* row = ad->professionConfig;
    const bool hasModel = row && !row->skeletonName.empty();
    // The model and the flat images exclude each other: a profession row with a skeleton name
    // shows the render root, while a missing row or an empty name shows shadow and portrait.
    renderRoot->SetActive(hasModel);
    shadow->SetEnabled(!hasModel);
    portrait->SetEnabled(!hasModel);
    if (!hasModel) {
        SetUnitPortrait(shadow, ad.get(), false);
        SetUnitPortrait(portrait, ad.get(), false);
        return;
    }
    // Switch the skeleton to this row first, since the sprite is then read from the helper's
    // skeleton object. The switch happens even when there is no renderImage.
    GameHelper::ChangeUISkeletonRoot(*row);
    if (renderImage)
        renderImage->SetSprite(GameHelper::UISkeletonObject()->GetComponent<Engine::Image>()->sprite());
}

void RoleCareerItem::Init(const std::shared_ptr<Base::RoleCareer>& career) {
    // A null career is drawn as a default RoleCareer, so the text of an earlier unit never stays
    // behind.
    text->SetText(career ? GameHelper::GetCareerStr(*career) : GameHelper::GetCareerStr(Base::RoleCareer{}));
}

void RoleEquipmentItem::Init(const std::shared_ptr<Base::Adventurer>& unit, const Base::EquipPtr& entry, bool isLocked,
                             bool canChange) {
    ad = unit;
    equip = entry;
    bIsLocked = isLocked;
    bCanChange = canChange;
    // Three looks result: locked shows only the lock, unlocked with a piece shows the piece,
    // unlocked and empty shows neither. A piece in a locked slot is stored but not drawn.
    const bool shown = !isLocked && entry != nullptr;
    equipmentItem->gameObject()->SetActive(shown);
    if (shown) {
        equipmentItem->DrawToDo(entry);
        equipmentItem->RefreshTooltipText(entry, unit);
    }
    lockedObj->SetActive(isLocked);
}

void RoleEquipmentItem::ClickEquipment() {
    // The lock is tested first, so a locked slot gives only the hint even if it holds a piece.
    if (bIsLocked) {
        GameHelper::ShowHint("需要解锁潜能!");
        return;
    }
    if (equip) {
        const auto type = bCanChange ? EquipListType::Equiped : EquipListType::OwnedList;
        UIManager::Instance().OpenTopPanel(UIPanelType::EquipInfoPanel, equip, static_cast<int32_t>(type), ad, index);
        return;
    }
    // From here on the slot is empty: a view-only slot ignores the click, a changeable one opens
    // the list to pick from, with index naming the slot to fill.
    if (!bCanChange) return;
    if (isEquipment) GameHelper::ShowEquipmentLstPanel(ad, index);
    else GameHelper::ShowToolsmanEquipmentLstPanel(ad, index);
}

void ToolsmanRoot::Init(const std::shared_ptr<Base::Adventurer>& ad) {
    if (!ad) return;
    RoleEquipmentItem* slots[] = {slot0, slot1};
    for (int32_t i = 0; i < 2; ++i) {
        // These two replace the registered values, so a click on an empty slot opens the toolsman
        // list for slot 0 or 1.
        slots[i]->isEquipment = false;
        slots[i]->index = i;
        slots[i]->Init(ad, ad->GetToolsmanModify(i), false, true);
    }
}

VARNOK_CLASSES(RoleSideWidgets) {
    using Engine::Registry;
    // renderImage is the one field not required here, hence its null check in Init.
    Registry::Register<ShadowPortrait>("ShadowPortrait")
        .Field("renderRoot", &ShadowPortrait::renderRoot).Required()
        .Field("renderImage", &ShadowPortrait::renderImage)
        .Field("shadow", &ShadowPortrait::shadow).Required()
        .Field("portrait", &ShadowPortrait::portrait).Required();
    Registry::Register<RoleCareerItem>("RoleCareerItem").Field("text", &RoleCareerItem::text).Required();
    Registry::Register<RoleEquipmentItem>("RoleEquipmentItem")
        .Field("lockedObj", &RoleEquipmentItem::lockedObj).Required()
        .Field("equipmentItem", &RoleEquipmentItem::equipmentItem).Required()
        .Field("index", &RoleEquipmentItem::index)
        .Field("isEquipment", &RoleEquipmentItem::isEquipment)
        .Bind("ClickEquipment", &RoleEquipmentItem::ClickEquipment);
    Registry::Register<ToolsmanRoot>("ToolsmanRoot")
        .Field("slot0", &ToolsmanRoot::slot0).Required()
        .Field("slot1", &ToolsmanRoot::slot1).Required();
}

}  // namespace Varnok::Client
