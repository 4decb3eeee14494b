// A unit with a profession: the player's heroes and soldiers, recruits, city roles, hired and
// borrowed heroes and the adventurer-type enemies. Its base values, cards and passive skills come
// from the profession row, grow with its level and are replaced or extended by its equipment, the
// row's master unlocks and its talent pools. It also carries the profession progression (breaks,
// profession level and points).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "units/Creature.h"
#include "config/CreatureConfig.h"

namespace Varnok::Config {
struct ProfessionConfig;
struct RoleLevelUpConfig;
}  // namespace Varnok::Config

namespace Varnok::Base {

class Adventurer : public Creature {
public:
    // Profession progression limits.
    static constexpr int32_t MaxProfessionLevel = 3;
    static constexpr int32_t MaxProfessionPoint = 500;

    // The Creature part only, with the row.
    explicit Adventurer(const Config::CreatureConfig* config);
    // A unit of that profession (a new guid when guid is empty). Throws std::invalid_argument
    // when the profession has no row. A row with two portraits gives Kind 1 with chance 0.3.
    Adventurer(const std::string& name, int32_t profession, int32_t rare, int32_t curExp, const std::string& guid);

    int32_t ProfessionId = 0;
    const Config::ProfessionConfig* professionConfig = nullptr;
    int32_t guildID = 0;
    bool isLocked = false;
    bool isFixed = false;
    std::shared_ptr<RoleCareer> career;  // shared with the unit's record

    void SetGuild(int32_t id) { guildID = id; }
    // Throws std::invalid_argument when the profession has no row.
    void ChangeProfession(int32_t id);
    // Level and the six own abilities (Strength, Magic, Armor, Physique, BP, Speed).
    void Init(int32_t level, const std::vector<int32_t>& abilitys);
    void SetLevelData(int32_t level, const std::vector<int32_t>& abilitys) { Init(level, abilitys); }
    void SetName(const std::string& name);

    // Master unlocks: the row's, then the charge talent of pool 2 (profession level 2) and the
    // passive talents of pool 3 (profession level 3).
    std::vector<Config::MasterUnlockData> GetMasterUnlockLst() const;
    std::vector<int32_t> GetMasterSkillLst(EMasterSkillType type) const;
    // The attack cards that are base actions (isNormal) or the others.
    std::vector<int32_t> GetSkillCardLst(bool isNormal) const;

    // --- training ---
    const Config::RoleLevelUpConfig* GetLevel(AbilityType t) const;
    // The entry of that track, or a new unstored entry at level 0.
    std::shared_ptr<RoleTrainData> GetTrainData(int32_t id) const;
    // The entry gains level steps; a track without an entry starts at level.
    void AddTrainData(int32_t id, int32_t level);

    // --- modifies ---
    EquipPtr GetModify(EModifyType type, int32_t index) const;
    EquipPtr GetToolsmanModify(int32_t index) const;
    EquipPtr GetMissionModify(EModifyLifeType lifeType, int32_t index) const;
    void UpdateModify(const EquipPtr& prev, EquipPtr next, bool isMission);
    void ClearMissionModify();
    void ClearOneBattleModify();

    // --- profession progression ---
    void AddBreakCount();
    void BreakLevel();
    void ApplyRolePower(int32_t power);
    // Takes the teacher's level, breaks, profession level and points, and copies of its
    // adventure skills.
    void TeachBy(const Adventurer& teacher);
    void ChangeProfessionPoint(int32_t change);
    bool IsProfessionLevelMax() const { return professionLevel > 2; }
    void AddProfessionLevel();
    int32_t GetProfessionLevelUpPointCost() const;
    int32_t GetMaxAdSkillCount() const;
    void ResetHero();

    // --- answers of the kind ---
    std::map<int32_t, int32_t> DropItems() override { return {}; }
    EBattleAIType getAIType() const override;
    std::string getModelName() const override;
    int32_t getFixedStrength() const override { return BaseAbility(AbilityType::Strength); }
    int32_t getFixedMagic() const override { return BaseAbility(AbilityType::Magic); }
    int32_t getFixedArmor() const override { return BaseAbility(AbilityType::Armor); }
    int32_t getFixedPhysique() const override { return BaseAbility(AbilityType::Physique); }
    int32_t getFixedBP() const override { return BaseAbility(AbilityType::BP); }
    int32_t getFixedSpeed() const override { return BaseAbility(AbilityType::Speed); }
    int32_t getFixedTechnique() const override { return BaseAbility(AbilityType::Technique); }
    int32_t getFixedCriticalEffect() const override { return BaseAbility(AbilityType::CriticalEffect); }
    std::vector<int32_t> getLPSkills() const override;
    std::vector<int32_t> getAttackSkills() const override;
    std::vector<SkillStruct> getPassiveSkills() const override;
    int32_t getCounterAttackSkill() const override;
    int32_t getDeathCard() const override;
    int32_t getKillCard() const override;
    int32_t getEnterCard() const override;
    int32_t getStrikeCard() const override;

protected:
    // Own value + row value + trunc(growth x (Level - 1)) in single precision.
    int32_t BaseAbility(AbilityType t) const;
    const Config::ProfessionConfig& Row() const;
};

}  // namespace Varnok::Base
