/*
 * Draws two kinds of list card on top of the shared unit card: a role slot and a unit's review
 * line. Both wrap their data in SimpleUnitInfoData and leave the drawing to the embedded card. The
 * review line then adds its own texts and the worn piece, with the texts built by two free
 * functions that only read the unit.
 */
#include "client/screens/common/RoleReviewItem.h"

#include "client/ScreenRegistry.h"
#include "client/screens/common/RoleSideWidgets.h"
#include "client/texts/GameHelperTexts.h"
#include "config/ConfigManager.h"
#include "config/SkillConfig.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "units/Adventurer.h"

namespace Varnok::Client {

void ChooseRoleRoot::DrawToDo(const ChooseRoleData& slot) {
    if (!UnitInfo) return;
    // hasRole alone decides: a slot set with a null record still counts as filled and reaches the
    // card.
    UnitInfo->gameObject()->SetActive(slot.hasRole);
    if (slot.hasRole) UnitInfo->DrawToDo(SimpleUnitInfoData(slot.roleData));
}

std::string GetReviewSkillName(const Base::Adventurer& unit) {
    const auto pool = unit.GetRoleTalentPool(3);
    if (pool && unit.IsTalentPoolUnlocked(*pool)) {
        const auto skills = pool->GetPassiveSkillLst(unit);
        if (!skills.empty()) {
            if (const auto* skill = Config::GetConfig<Config::SkillConfig>(skills.front())) return skill->Name;
        }
    }
    // Also reached when the first skill has no config row; later skills in the list are not tried.
    return "新兵";
}

std::string GetReviewStatusText(const Base::Adventurer& unit) {
    // Break count 2 and profession level 5 give "突破:2 职业等级:5"; without a career the text still
    // ends in the line break.
    std::string text = Common::StrFormat("突破:{0} 职业等级:{1}", unit.soldierBreakCount, unit.professionLevel);
    text += "\r\n";
    if (unit.career) text += GameHelper::GetCareerStr(*unit.career);
    return text;
}

void RoleReviewItem::DrawToDo(const std::shared_ptr<Base::Adventurer>& unit) {
    // The card comes before the null check, so it is handed a null unit too, while the other
    // widgets then keep what they showed.
    if (roleInfo) roleInfo->DrawToDo(SimpleUnitInfoData(unit));
    if (!unit) return;
    if (statusText) statusText->SetText(GetReviewStatusText(*unit));
    if (skillText) skillText->SetText(GetReviewSkillName(*unit));
    if (equipmentItem) equipmentItem->Init(unit, unit->GetModify(Base::EModifyType::EquipTemp, 0), false, false);
}

VARNOK_CLASSES(RoleReviewItem) {
    Engine::Registry::Register<ChooseRoleRoot>("ChooseRoleRoot", "BaseUIItem")
        .Field("UnitInfo", &ChooseRoleRoot::UnitInfo).Required();
    Engine::Registry::Register<RoleReviewItem>("RoleReviewItem", "BaseUIItem")
        .Field("roleInfo", &RoleReviewItem::roleInfo).Required()
        .Field("statusText", &RoleReviewItem::statusText).Required()
        .Field("skillText", &RoleReviewItem::skillText).Required()
        .Field("equipmentItem", &RoleReviewItem::equipmentItem).Required();
}

}  // namespace Varnok::Client
