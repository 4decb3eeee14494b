/*
 * Implements the lookups of a unit's talent pools and the levelling of its adventure skills. The
 * pool queries go through GetCurrentTalent and then ask the talent's modify piece, so a missing
 * talent or piece ends in 0 or an empty list.
 */
#include "units/UnitRecords.h"

#include "units/Creature.h"
#include "config/AdventureSkillConfig.h"
#include "config/ConfigManager.h"
#include "units/EquipData.h"

namespace Varnok::Base {

// Takes the starting values only; endLevel and endExp stay 0 until they are filled in after the
// experience is granted.
CreatureLevelUpLog::CreatureLevelUpLog(const Creature& creature)
    : guid(creature.guid), startLevel(creature.Level), startExp(creature.CurExp) {}

std::shared_ptr<RoleTalentModifyData> RoleTalentPool::GetCurrentTalent() const {
    if (talentLst.empty()) return nullptr;
    int32_t i = selectedIndex == -1 ? 0 : selectedIndex;
    if (i < 0 || i >= static_cast<int32_t>(talentLst.size())) return nullptr;
    return talentLst[static_cast<std::size_t>(i)];
}

int32_t RoleTalentPool::GetChargeSkill(const Creature& unit) const {
    auto talent = GetCurrentTalent();
    return talent && talent->modify ? talent->modify->GetEnterSkill(unit) : 0;
}

int32_t RoleTalentPool::GetAttackSkill(const Creature& unit) const {
    auto talent = GetCurrentTalent();
    if (!talent || !talent->modify) return 0;
    std::vector<int32_t> cards = talent->modify->GetAttackSkill(unit);
    return cards.empty() ? 0 : cards.front();
}

std::vector<int32_t> RoleTalentPool::GetPassiveSkillLst(const Creature& unit) const {
    auto talent = GetCurrentTalent();
    return talent && talent->modify ? talent->modify->GetPassiveSkill(unit) : std::vector<int32_t>{};
}

std::shared_ptr<EquipData> RoleTalentPool::GetTalent(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(talentLst.size())) return nullptr;
    const auto& talent = talentLst[static_cast<std::size_t>(index)];
    return talent ? talent->modify : nullptr;
}

const Config::AdventureSkillConfig* AdventureSkillData::GetSkillConfig() const {
    return Config::GetConfig<Config::AdventureSkillConfig>(skillId);
}

int32_t AdventureSkillData::GetCurLevelMaxExp() const {
    const Config::AdventureSkillConfig* row = GetSkillConfig();
    // Level 0 has no requirement, so AddExp leaves a skill at that level where it is.
    if (!row || row->ExpLst.empty() || level < 1) return 0;
    return row->GetMaxExp(level);
}

bool AdventureSkillData::IsMaxLevel() const {
    // A skill without a row counts as not at its maximum.
    const Config::AdventureSkillConfig* row = GetSkillConfig();
    return row && level >= row->MaxLevel;
}

void AdventureSkillData::AddExp(int32_t exp) {
    // The requirement is read again after each step because it depends on the new level. With
    // requirements 100 and 150 for levels 1 and 2, and a higher one for level 3, adding 260 to a
    // fresh level-1 skill gives level 3 with 10 left.
    curExp += exp;
    // A requirement of 0 or less would never let the loop end.
    for (int32_t need = GetCurLevelMaxExp(); need > 0 && curExp >= need; need = GetCurLevelMaxExp()) {
        curExp -= need;
        level += 1;
    }
}

}  // namespace Varnok::Base
