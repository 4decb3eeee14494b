// The base of every unit: identity, level and experience, own abilities, health and balance kept
// between battles, equipment, training, talents and adventure skills, and the roster's flags.
// Fixed stats are summed afresh at every read from the kind's base value, the full equipment
// list, the unlocked talent pools, the player's hero-wide slots and the training entries.
//
// Units are shared objects (hold them as std::shared_ptr). Events about a unit carry it as a
// `Creature*` in p1.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "defs/BattleEnums.h"
#include "defs/UnitEnums.h"
#include "units/UnitRecords.h"
#include "config/InstanceObject.h"
#include "units/EquipData.h"
#include "defs/ItemEnums.h"

namespace Varnok::Config {
struct CreatureConfig;
struct EquipConfig;
}  // namespace Varnok::Config

namespace Varnok::Base {

class Creature : public InstanceObject {
public:
    // Keeps the row (a profession or monster row) and starts every list empty; the talent lists
    // and the loot stay unset until a kind, a factory or a saved record sets them.
    explicit Creature(const Config::CreatureConfig* config = nullptr);
    ~Creature() override;

    // The unit row; null before a kind has set one.
    const Config::CreatureConfig* GetCreatureConfig() const;

    // --- fields, in the order of the saved form ---
    std::string guid;
    std::string Name;
    int32_t Level = 0;
    int32_t CurExp = 0;
    EActorType actorType = EActorType::Actor;
    bool IsHire = false;
    int32_t HPRate = 100;  // percent of the maximum, kept between battles
    int32_t BPRate = 100;
    bool IsToolsman = false;
    int32_t ToolsmanLife = 0;
    bool IsTavern = false;
    int32_t Rare = 0;
    int32_t Range = 0;
    std::string FlyEffect;
    std::string AttackSoundEffect;
    int32_t Kind = 0;  // portrait variant
    TrainDataList trainDataLst;
    // Equipment ids of the growth modifies: entry i is granted by the break from i to i + 1.
    std::vector<int32_t> AcquiredCards;
    int32_t chargeCardId = 0;
    int32_t talentPassiveSkillId = 0;
    AdSkillList AcquiredAdventureSkillDatas;
    EquipList EquipDatas;
    std::shared_ptr<EquipList> MissionEquipDatas;  // shared with the unit's record
    std::shared_ptr<BuffDataList> BuffDataLst;     // shared with the unit's record
    CreatureType CurCreatureType = CreatureType::Adventurer;
    bool IsMagic = false;
    float speed = 0;
    std::shared_ptr<std::vector<int32_t>> lootItems;  // shared with the unit's record
    bool isPlayerTeam = false;
    bool isCitySoldier = false;
    int32_t soldierBreakCount = 0;
    int32_t curStamina = 0;
    bool enterMission = false;
    std::shared_ptr<TalentPoolList> talentPoolLst;          // shared with the unit's record
    std::shared_ptr<TalentSelectList> talentSelectInfoLst;  // shared with the unit's record
    int32_t professionLevel = 0;
    int32_t professionMasterPoint = 0;
    std::vector<float> GrowsConfig;

    // --- configuration and setters ---
    // Takes the row's range, effects, defence reductions and growths, appends its adventure
    // skills and starts an empty loot list. A skill the unit has already learned at the row's
    // level or higher is not appended again, so setting a row twice adds nothing the second time.
    void SetCommonConfig(const Config::CreatureConfig* cc);
    void SetHireFlag(bool v) { IsHire = v; }
    void SetToolsman(bool v) { IsToolsman = v; }
    void SetActorType(EActorType t) { actorType = t; }
    void SetHPRate(int32_t v) { HPRate = v; }
    void SetBPRate(int32_t v) { BPRate = v; }
    void SetBuffData(std::shared_ptr<BuffDataList> list) { BuffDataLst = std::move(list); }
    void SetLootItems(std::shared_ptr<std::vector<int32_t>> list) { lootItems = std::move(list); }
    void SetAcquiredCards(const std::vector<int32_t>& list) { AcquiredCards = list; }
    bool IsHpFull() const { return HPRate == 100; }
    bool HasOtherPart() const;
    // The six own values: Strength, Magic, Armor, Physique, BP, Speed.
    std::vector<int32_t> GetAbilityGroup() const;

    // --- fixed stats (base + equipment + hero-wide + training) ---
    int32_t FixedStrength() const;
    int32_t FixedMagic() const;
    int32_t FixedArmor() const;
    int32_t FixedPhysique() const;
    int32_t FixedBP() const;
    int32_t FixedSpeed() const;
    int32_t FixedTechnique() const;       // no hero-wide term
    int32_t FixedCriticalEffect() const;  // no hero-wide term; starts at 150
    int32_t FixedAttack() const { return FixedStrength(); }
    float FixedDefenseReduce() const { return getFixedDefenseReduce(); }
    float FixedMagicDefenseReduce() const { return getFixedMagicDefenseReduce(); }
    int32_t GetBaseMaxHp() const;
    virtual int32_t GetFixedMaxHP() const { return GetBaseMaxHp(); }
    int32_t GetFixedMaxBP() const { return FixedBP(); }
    // The training screen's abilities: Strength, Armor, Physique and Technique; 0 for the others.
    int32_t GetAbility(AbilityType t) const;
    int32_t GetGrowAbility(AbilityType t) const;
    // The row's growth of the ability; 0 past the list.
    float GetGrowConfigAbility(AbilityType t) const;
    std::map<ESpecialAttribute, int32_t> GetSpecialAttributeDic() const;

    // --- cards and skills (0 = none) ---
    // Kind cards plus equipment cards, by MP cost, default attacks first among equals.
    std::vector<int32_t> AttackSkills() const;
    std::vector<SkillStruct> extraAttackSkill() const { return getEquipAttackEffect(); }
    int32_t BPSkill() const;
    std::vector<SkillStruct> PassiveSkills() const { return getPassiveSkills(); }
    int32_t CounterAttackSkill() const { return getCounterAttackSkill(); }
    int32_t DeathCard() const { return getDeathCard(); }
    int32_t ChargeCard() const { return getEnterCard(); }
    int32_t StrikeCard() const { return getStrikeCard(); }
    int32_t KillCard() const { return getKillCard(); }
    AdSkillList AdventureSkillDatas() const { return getAdventureSkills(); }
    std::string ModelName() const { return getModelName(); }
    EBattleAIType AIType() const { return getAIType(); }

    // --- level and experience ---
    // 3 + 3 x break count for break counts 0 to 2, then 12.
    int32_t GetMaxLevel() const;
    // The experience the unit needs at its level: the toolsman table for toolsmen, else the
    // unit table.
    int32_t GetLevelMaxExp() const;
    bool IsExpFull() const;
    // Nothing when already full; otherwise adds, levels up and raises RoleExpChanged.
    void AddExp(int32_t exp);
    // Turns held experience into levels up to the cap; each level costs the requirement of the
    // level it leaves.
    void TryLevelUp();
    void levelUp();

    // --- equipment (pieces with equipId 0 are empty and yield nothing) ---
    // Hero talent modifies, then worn pieces, then expedition modifies; a new list each read.
    EquipList AllEquipDatas() const;
    void AddModify(EquipPtr data, bool isMission);
    // Takes a piece off: for ToolsmanModify the one of that toolsman slot, else the index-th
    // piece of that modify type. Nothing when there is none.
    EquipPtr Unequip(EModifyType modifyType, int32_t index);
    void SetEquipInfo(const EquipList* equipList, const EquipList* missionEquipLst);
    int32_t getEquipAttr(AbilityType t) const;
    int32_t getHeroEquipStrength() const { return getHeroEquipAbility(AbilityType::Strength); }
    int32_t getHeroEquipMagic() const { return getHeroEquipAbility(AbilityType::Magic); }
    int32_t getHeroEquipArmor() const { return getHeroEquipAbility(AbilityType::Armor); }
    int32_t getHeroEquipPhysique() const { return getHeroEquipAbility(AbilityType::Physique); }
    int32_t getHeroEquipBP() const { return getHeroEquipAbility(AbilityType::BP); }
    int32_t getHeroEquipSpeed() const { return getHeroEquipAbility(AbilityType::Speed); }
    int32_t getEquipStrength() const { return getEquipAbility(AbilityType::Strength); }
    int32_t getEquipMagic() const { return getEquipAbility(AbilityType::Magic); }
    int32_t getEquipArmor() const { return getEquipAbility(AbilityType::Armor); }
    int32_t getEquipPhysique() const { return getEquipAbility(AbilityType::Physique); }
    int32_t getEquipBP() const { return getEquipAbility(AbilityType::BP); }
    int32_t getEquipSpeed() const { return getEquipAbility(AbilityType::Speed); }
    int32_t getEquipCriticalEffect() const { return getEquipAbility(AbilityType::CriticalEffect); }
    std::vector<SkillStruct> getEquipAttackEffect() const;
    std::vector<int32_t> getEquipAttackSkills() const;

    // --- training ---
    void SetRoleTrainDataLst(const TrainDataList* list);
    int32_t GetTrainDataAbility(AbilityType t) const;
    int32_t GetTrainLevel() const;

    // --- talent pools and hero talents ---
    std::shared_ptr<RoleTalentPool> GetRoleTalentPool(int32_t id) const;
    // Pool n opens at profession level n.
    bool IsTalentPoolUnlocked(const RoleTalentPool& pool) const;
    void ChangeTalentPoolSelected(RoleTalentPool& pool, int32_t newIndex);
    std::vector<const Config::EquipConfig*> GetUnlockHeroTalentConfig() const;
    // One modify per chosen, unlocked talent and one per unchosen talent type (its first
    // unlocked row). Made at the first read for each talent row and kept, so that rolled
    // attributes stay the same from one read to the next.
    EquipList GetHeroTalentData() const;

    // --- adventure skills ---
    void AddAdSkill(int32_t skillId, int32_t level);
    void AddAddSkillLst(const std::vector<SkillStruct>& list);
    void SetAcquiredAdventureSkills(const AdSkillList& array) { AcquiredAdventureSkillDatas = array; }
    std::shared_ptr<AdventureSkillData> FindAdSkill(int32_t id) const;
    void AddAdSkillExp(int32_t id, int32_t exp);
    bool HasAdventureSkill(int32_t id, int32_t level) const;
    int32_t GetAdventureSkillLevel(int32_t id) const;
    int32_t GetAdventureSkillLevel(ECityAttr attr) const;

    // --- what each kind answers ---
    virtual std::map<int32_t, int32_t> DropItems() = 0;
    virtual EBattleAIType getAIType() const = 0;
    virtual std::string getModelName() const = 0;
    virtual int32_t getFixedStrength() const = 0;
    virtual int32_t getFixedMagic() const = 0;
    virtual int32_t getFixedArmor() const = 0;
    virtual int32_t getFixedPhysique() const = 0;
    virtual int32_t getFixedBP() const = 0;
    virtual int32_t getFixedSpeed() const = 0;
    virtual int32_t getFixedTechnique() const = 0;
    virtual int32_t getFixedCriticalEffect() const = 0;
    virtual std::vector<int32_t> getLPSkills() const = 0;
    virtual std::vector<int32_t> getAttackSkills() const = 0;
    virtual std::vector<SkillStruct> getPassiveSkills() const = 0;
    virtual int32_t getCounterAttackSkill() const = 0;
    virtual int32_t getDeathCard() const = 0;
    virtual int32_t getKillCard() const = 0;
    virtual int32_t getEnterCard() const = 0;
    virtual int32_t getStrikeCard() const = 0;
    virtual float getFixedDefenseReduce() const { return DefenseReduce; }
    virtual float getFixedMagicDefenseReduce() const { return MagicDefenseReduce; }
    // Learned skills (the best entry of each id, the stored entry itself), then the skills worn
    // equipment grants (new entries).
    virtual AdSkillList getAdventureSkills() const;

protected:
    int32_t getHeroEquipAbility(AbilityType t) const;
    int32_t getEquipAbility(AbilityType t) const;
    // The own value of abilities 0 to 5; 0 for the others.
    int32_t OwnAbility(AbilityType t) const;

    int32_t Strength = 0;
    int32_t Magic = 0;
    int32_t Armor = 0;
    int32_t Physique = 0;
    int32_t BP = 0;
    int32_t Speed = 0;
    float DefenseReduce = 0;
    float MagicDefenseReduce = 0;

private:
    // Hero talent modifies made so far, by equipment row id.
    mutable std::map<int32_t, EquipPtr> heroTalentModifies_;
};

}  // namespace Varnok::Base
