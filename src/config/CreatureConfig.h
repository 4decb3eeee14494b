// Base of the unit rows (professions and monsters): abilities and growths, looks, cards and skills,
// AI group and armour, drops and the talent and training rows a unit of the kind uses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "defs/UnitEnums.h"
#include "config/BaseConfig.h"
#include "defs/ItemEnums.h"

namespace Varnok::Config {

// One special skill a master unlock grants: a card (attack or charge) or a passive skill.
struct MaterSkillData {
    Base::EMasterSkillType skillType = Base::EMasterSkillType::AttackSkill;
    int32_t id = 0;

    VARNOK_REFLECT(MaterSkillData, Varnok::Reflect::NoBase, skillType, id)
};

// Skills unlocked once the unit has made enough breaks (or, with isProfession, reached enough
// profession levels).
struct MasterUnlockData {
    int32_t breakTime = 0;
    std::vector<MaterSkillData> unlockLst;
    bool isProfession = false;

    VARNOK_REFLECT(MasterUnlockData, Varnok::Reflect::NoBase, breakTime, unlockLst, isProfession)
};

// A talent slot with what it unlocks. Declared with the unit rows; no row carries one yet.
struct TalentPoolDataConfig {
    Base::ETalentPoolType type{};
    std::vector<MaterSkillData> unlockLst;

    VARNOK_REFLECT(TalentPoolDataConfig, Varnok::Reflect::NoBase, type, unlockLst)
};

struct CreatureConfig : BaseConfig {
    std::vector<int32_t> Abilitys;  // indexed by AbilityType, 0 to 7
    std::vector<float> Grows;       // growth per level, same index
    float DefenseReduceRate = 0;
    float MagicDefenseReduceRate = 0;
    std::vector<std::string> MapAvators;
    std::vector<std::string> Portraits;
    bool revertForward = false;
    float scale = 1;
    std::string skeletonName;
    std::string Model;
    int32_t Range = 0;
    std::string FlyEffect;
    std::string AttackSoundEffect;
    int32_t DefaultAttackCard = 0;
    int32_t CounterattackSkill = 0;
    std::vector<int32_t> PassiveSkills;
    std::vector<int32_t> BaseCards;
    std::vector<int32_t> LPCards;
    int32_t DeathCard = 0;
    int32_t KillCard = 0;
    int32_t EnterCard = 0;
    int32_t StrikeCard = 0;
    std::vector<int32_t> WeaponCardPoolLst;
    std::vector<int32_t> ExtraWeaponCardLst;
    bool IsBoss = false;
    bool IsHQ = false;
    std::vector<int32_t> AdventureSkills;
    std::vector<int32_t> AdventureSkillLevels;  // starting level of each of AdventureSkills
    Base::EBattleAIType GroupType = Base::EBattleAIType::Melee;
    std::string DefaultAttackAnim;
    Base::EActorArmorType armorType = Base::EActorArmorType::Light;
    bool hasOtherPart = false;
    std::string BGMOverride;
    int32_t rewardPoolId = 0;  // reward drop added when a unit of this kind falls as an enemy
    std::vector<MasterUnlockData> masterUnlockLst;
    int32_t heroTalentUnlockId = 0;
    std::vector<int32_t> levelUpDataLst;
    std::string Desc;

    // The portrait at index (-1 stands for 0); the empty text when the row has no portrait.
    // Throws std::out_of_range for an index past the list.
    std::string GetPortrait(int32_t index) const;

    VARNOK_REFLECT(CreatureConfig, BaseConfig, Abilitys, Grows, DefenseReduceRate, MagicDefenseReduceRate,
                   MapAvators, Portraits, revertForward, scale, skeletonName, Model, Range, FlyEffect,
                   AttackSoundEffect, DefaultAttackCard, CounterattackSkill, PassiveSkills, BaseCards, LPCards,
                   DeathCard, KillCard, EnterCard, StrikeCard, WeaponCardPoolLst, ExtraWeaponCardLst, IsBoss, IsHQ,
                   AdventureSkills, AdventureSkillLevels, GroupType, DefaultAttackAnim, armorType, hasOtherPart,
                   BGMOverride, rewardPoolId, masterUnlockLst, heroTalentUnlockId, levelUpDataLst, Desc)
};

}  // namespace Varnok::Config
