/*
 * Draws single units and professions as small cards: a scouted unit whose details depend on the
 * scouting level, a named unit line built on top of it, profession portraits and a profession
 * button. Each DrawToDo turns its record or id into a unit or config row first and shows blanks or
 * hides parts when there is none. The portrait items also set the size of their image from the
 * sprite, which the scaled variant then builds on.
 */
#include "client/screens/common/RoleCards.h"

#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "client/Widgets.h"
#include "config/ProfessionConfig.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "units/Adventurer.h"
#include "units/SerializableRoleData.h"
#include "client/screens/common/SimpleUnitInfo.h"

namespace Varnok::Client {

void BuildingUnitInfo::DrawToDo(const ScoutInfoData& datum) {
    // The record is turned into a temporary unit for this one draw; it supplies the portrait and
    // the actor type and is not kept.
    const auto unit = datum.roleData ? Base::Utils::GetAdventurerFromData(*datum.roleData) : nullptr;
    // The root is switched both ways, so a slot hidden for an empty record comes back when it is
    // reused for a real one.
    root->SetActive(unit != nullptr);
    if (!unit) return;
    const int32_t level = datum.scoutedLevel;
    if (scountRoot) scountRoot->SetSelectIdx(level == FullyScouted ? 1 : 0);
    const bool known = level == FullyScouted;
    image->gameObject()->SetActive(known);
    if (known) SetUnitPortrait(image, unit.get(), true);
    // Boss and prisoner marks need full scouting, so at a lower level they stay off whatever the
    // unit is.
    bossObj->SetActive(known && unit->actorType == Base::EActorType::Boss);
    prisonerObj->SetActive(known && unit->actorType == Base::EActorType::Prisoner);
    if (!typeRoot) return;
    // A prisoner counts with the friends here even when isAllies is false: at level 2 a prisoner
    // gives 1, and a boss who is no ally gives 2.
    if (level == 2) typeRoot->SetSelectIdx(datum.isAllies || unit->actorType == Base::EActorType::Prisoner ? 1 : 2);
    else if (level == 1) typeRoot->SetSelectIdx(0);
}

void UnitInfoExItem::DrawToDo(const Base::RoleDataPtr& role) {
    nameText->SetText(role ? role->name : std::string());
    // The player's own view of a unit hides nothing, so it is passed as an ally at FullyScouted. A
    // null role hides the inner slot and leaves the name blank.
    unitInfo->DrawToDo(ScoutInfoData{role, true, BuildingUnitInfo::FullyScouted});
    isCityObj->SetActive(role && role->isCitySoldier);
}

void RolePoolUpItem::DrawToDo(const Config::ProfessionConfig* const& row) {
    const std::string portrait = row ? row->GetPortrait(-1) : std::string();
    // An empty portrait name clears the sprite instead of asking the resources for it.
    roleImg->SetSprite(portrait.empty() ? nullptr : ResourceManager::Instance().GetUnitImage(portrait, false));
    if (const auto* sprite = roleImg->sprite())
        roleImg->gameObject()->rect.sizeDelta = {static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
}

void RolePoolUpItem::ResetPos() { roleImg->gameObject()->rect.anchoredPosition = {0, 0}; }

// Moves only the portrait inside the item and not the item itself; ResetPos undoes it.
void RolePoolUpItem::MoveCenter() { roleImg->gameObject()->rect.anchoredPosition = {CentreX, 0}; }

void RolePoolUpItem1::DrawToDo(const Config::ProfessionConfig* const& row) {
    // The base draw has to come first: it sets the image to the sprite's own size, which the
    // scaling below multiplies.
    RolePoolUpItem::DrawToDo(row);
    // An item 500 high gives k = 0.5, so an 800 by 1000 sprite is drawn at 400 by 500 and the
    // shadow at 300 by 100.
    const float k = gameObject()->rect.sizeDelta.y / 1000.f;
    roleImg->gameObject()->rect.sizeDelta = roleImg->gameObject()->rect.sizeDelta * k;
    if (shadowTrans) shadowTrans->rect.sizeDelta = {600 * k, 200 * k};
}

void ProfessionButton::DrawToDo(const int32_t& professionId) {
    // An id without a profession row clears both the picture and the name.
    const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(professionId);
    const std::string avatar = row ? row->GetMapAvator() : std::string();
    professionImg->SetSprite(avatar.empty() ? nullptr : ResourceManager::Instance().GetNPCImage(avatar));
    professionName->SetText(row ? row->Name : std::string());
}

VARNOK_CLASSES(RoleCards) {
    using Engine::Registry;
    Registry::Register<BuildingUnitInfo>("BuildingUnitInfo", "BaseUIItem")
        .Field("root", &BuildingUnitInfo::root).Required()
        .Field("image", &BuildingUnitInfo::image).Required()
        .Field("bossObj", &BuildingUnitInfo::bossObj).Required()
        .Field("prisonerObj", &BuildingUnitInfo::prisonerObj).Required()
        .Field("scountRoot", &BuildingUnitInfo::scountRoot)
        .Field("typeRoot", &BuildingUnitInfo::typeRoot);
    Registry::Register<UnitInfoExItem>("UnitInfoExItem", "BaseUIItem")
        .Field("unitInfo", &UnitInfoExItem::unitInfo).Required()
        .Field("nameText", &UnitInfoExItem::nameText).Required()
        .Field("isCityObj", &UnitInfoExItem::isCityObj).Required();
    Registry::Register<RolePoolUpItem>("RolePoolUpItem", "BaseUIItem").Field("roleImg", &RolePoolUpItem::roleImg).Required();
    // roleImg is named again through RolePoolUpItem1 because this class is registered on
    // BaseUIItem and not on RolePoolUpItem.
    Registry::Register<RolePoolUpItem1>("RolePoolUpItem1", "BaseUIItem")
        .Field("roleImg", &RolePoolUpItem1::roleImg).Required()
        .Field("shadowTrans", &RolePoolUpItem1::shadowTrans).Required();
    Registry::Register<ProfessionButton>("ProfessionButton", "BaseUIItem")
        .Field("professionImg", &ProfessionButton::professionImg).Required()
        .Field("professionName", &ProfessionButton::professionName).Required();
    Registry::Register<RoleLevelUpComponent>("RoleLevelUpComponent")
        .Field("heroName", &RoleLevelUpComponent::heroName)
        .Field("process", &RoleLevelUpComponent::process)
        .Field("level", &RoleLevelUpComponent::level);
}

}  // namespace Varnok::Client
