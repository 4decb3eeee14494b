// The small records a unit carries besides its own values: skills with levels, carried buffs,
// training entries, talent pools and hero talent choices, adventure skills and the battle record.
// All but SkillStruct and CreatureLevelUpLog are saved inside the unit record.
//
// Records are shared objects: a unit and the record made from it hold the same entries, so they
// live behind std::shared_ptr (an empty pointer is "nothing").
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "defs/BuffData.h"
#include "defs/ItemEnums.h"
#include "platform/base/Reflect.h"

namespace Varnok::Config {
struct AdventureSkillConfig;
}

namespace Varnok::Base {

class Creature;
class EquipData;

// A skill or card id with its level.
struct SkillStruct {
    int32_t skillId = 0;
    int32_t level = 1;

    SkillStruct() = default;
    SkillStruct(int32_t id, int32_t lv) : skillId(id), level(lv) {}
    bool operator==(const SkillStruct&) const = default;
};

// Where a unit stood before experience was handed out, for the result screens.
struct CreatureLevelUpLog {
    std::string guid;
    int32_t startLevel = 0;
    int32_t startExp = 0;
    int32_t endLevel = 0;
    int32_t endExp = 0;

    CreatureLevelUpLog() = default;
    explicit CreatureLevelUpLog(const Creature& creature);
};

// One training track of a unit: a RoleLevelUpConfig row and the steps taken on it.
struct RoleTrainData {
    int32_t id = 0;
    int32_t level = 0;

    RoleTrainData() = default;
    RoleTrainData(int32_t trackId, int32_t lv) : id(trackId), level(lv) {}

    VARNOK_REFLECT(RoleTrainData, Varnok::Reflect::NoBase, id, level)
};

// One talent of a pool, expressed as a modify piece whose attributes carry the bonus, the charge
// card or the passive skill.
struct RoleTalentModifyData {
    std::shared_ptr<EquipData> modify;
    bool unlocked = false;

    VARNOK_REFLECT(RoleTalentModifyData, Varnok::Reflect::NoBase, modify, unlocked)
};

// A talent pool of a unit: 1 attribute talents, 2 charge-card talents, 3 passive-skill talents.
struct RoleTalentPool {
    int32_t id = 0;
    std::vector<std::shared_ptr<RoleTalentModifyData>> talentLst;
    int32_t selectedIndex = -1;  // -1: the first talent is the current one

    // The talent at selectedIndex, or the first when it is -1; nothing when the pool is empty or
    // the index lies outside the list.
    std::shared_ptr<RoleTalentModifyData> GetCurrentTalent() const;
    // The charge (enter) card of the current talent for that unit; 0 when none.
    int32_t GetChargeSkill(const Creature& unit) const;
    // The first attack card of the current talent for that unit; 0 when none.
    int32_t GetAttackSkill(const Creature& unit) const;
    // The passive skills of the current talent for that unit; empty when none.
    std::vector<int32_t> GetPassiveSkillLst(const Creature& unit) const;
    // The modify piece of the talent at index; nothing outside the list.
    std::shared_ptr<EquipData> GetTalent(int32_t index) const;

    VARNOK_REFLECT(RoleTalentPool, Varnok::Reflect::NoBase, id, talentLst, selectedIndex)
};

// A hero's choice for one talent slot: the chosen talent's equipment row.
struct HeroTalentSelectInfo {
    ETalentPoolType type{};
    int32_t id = 0;

    HeroTalentSelectInfo() = default;
    HeroTalentSelectInfo(ETalentPoolType t, int32_t equipId) : type(t), id(equipId) {}

    VARNOK_REFLECT(HeroTalentSelectInfo, Varnok::Reflect::NoBase, type, id)
};

// An adventure skill a unit has learned (or, when not isRoleSkill, holds through equipment).
struct AdventureSkillData {
    int32_t skillId = 0;
    int32_t level = 0;
    int32_t curExp = 0;  // within the level
    bool isRoleSkill = true;

    AdventureSkillData() = default;
    AdventureSkillData(int32_t id, int32_t lv, int32_t exp, bool roleSkill)
        : skillId(id), level(lv), curExp(exp), isRoleSkill(roleSkill) {}

    const Config::AdventureSkillConfig* GetSkillConfig() const;
    // The experience that finishes the current level (the row's last value past its list).
    int32_t GetCurLevelMaxExp() const;
    bool IsMaxLevel() const;
    // Adds experience and levels up while it reaches the level's requirement. The row's
    // MaxLevel does not stop it; a skill without a row, or a requirement of 0 or less, keeps the
    // experience without levelling.
    void AddExp(int32_t exp);

    VARNOK_REFLECT(AdventureSkillData, Varnok::Reflect::NoBase, skillId, level, curExp, isRoleSkill)
};

// A unit's battle record, counted by the rules that end a battle.
struct RoleCareer {
    int32_t battleTime = 0;
    int32_t winTime = 0;
    int32_t retreatTime = 0;
    int32_t loseTime = 0;

    VARNOK_REFLECT(RoleCareer, Varnok::Reflect::NoBase, battleTime, winTime, retreatTime, loseTime)
};

using EquipPtr = std::shared_ptr<EquipData>;
using EquipList = std::vector<EquipPtr>;
using BuffDataList = std::vector<std::shared_ptr<BuffData>>;
using TrainDataList = std::vector<std::shared_ptr<RoleTrainData>>;
using TalentPoolList = std::vector<std::shared_ptr<RoleTalentPool>>;
using TalentSelectList = std::vector<std::shared_ptr<HeroTalentSelectInfo>>;
using AdSkillList = std::vector<std::shared_ptr<AdventureSkillData>>;

}  // namespace Varnok::Base
