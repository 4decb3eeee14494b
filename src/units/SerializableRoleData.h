// The saved form of a unit, used wherever a unit is stored or sent (formation, barracks, tavern,
// hospital, templates, buildings, rewards, web records), and the other small saved records: item
// stacks and traps. A record made from a unit shares its mission modifies, loot, buffs, talent
// lists and career with the unit; Utils::GetAdventurerFromData rebuilds a unit from a record.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "defs/UnitEnums.h"
#include "units/UnitRecords.h"
#include "platform/base/Reflect.h"

namespace Varnok::Base {

class Adventurer;

class SerializableRoleData {
public:
    // An empty record: every list present and empty, a new career.
    SerializableRoleData();
    // The record of a unit; see the header comment for what the two share.
    explicit SerializableRoleData(const Adventurer& actor);

    std::string name;
    int32_t guildId = 0;
    int32_t profession = 0;
    int32_t rare = 0;
    int32_t kind = 0;
    int32_t level = 0;
    int32_t curExp = 0;
    std::vector<int32_t> abilitys;  // Strength, Magic, Armor, Physique, BP, Speed
    int32_t npcId = 0;              // the NPC row of an NPC unit, else 0
    std::string guid;
    int32_t professionLevel = 0;
    int32_t professionMasterPoint = 0;
    std::vector<int32_t> acquiredCards;
    EActorType actorType = EActorType::Actor;
    int32_t chargeCardId = 0;
    int32_t talentPassiveSkillId = 0;
    AdSkillList acquiredAdventureSkills;
    EquipList equipList;
    std::shared_ptr<EquipList> missionEquipLst;
    bool isHire = false;
    bool isToolsman = false;
    bool isTavern = false;
    int32_t ToolsmanLife = 0;
    int32_t hpRate = 0;
    int32_t bpRate = 0;
    std::shared_ptr<std::vector<int32_t>> lootItems;
    std::shared_ptr<BuffDataList> buffDataLst;
    bool isPlayerTeam = false;
    bool isCitySoldier = false;
    TrainDataList trainDataLst;
    int32_t soldierBreakCount = 0;
    bool isLocked = false;
    int32_t curStamina = 0;
    bool enterMission = false;
    bool isFixed = false;
    std::shared_ptr<TalentPoolList> talentPoolLst;
    std::shared_ptr<TalentSelectList> talentSelectInfoLst;
    std::shared_ptr<RoleCareer> career;

    // An entry of that buff gains the duration; a new buff is appended.
    void AddBuff(int32_t buffId, int32_t duration);
    void ResetLevel();
    // Clamped to 0 .. GetMaxStamina().
    void ChangeStamina(int32_t stamina);
    int32_t GetMaxStamina() const;

    VARNOK_REFLECT(SerializableRoleData, Varnok::Reflect::NoBase, name, guildId, profession, rare, kind, level,
                   curExp, abilitys, npcId, guid, professionLevel, professionMasterPoint, acquiredCards, actorType,
                   chargeCardId, talentPassiveSkillId, acquiredAdventureSkills, equipList, missionEquipLst, isHire,
                   isToolsman, isTavern, ToolsmanLife, hpRate, bpRate, lootItems, buffDataLst, isPlayerTeam,
                   isCitySoldier, trainDataLst, soldierBreakCount, isLocked, curStamina, enterMission, isFixed,
                   talentPoolLst, talentSelectInfoLst, career)
};

using RoleDataPtr = std::shared_ptr<SerializableRoleData>;

// One item stack of a store's saved list.
struct SerializableItemData {
    int32_t id = 0;
    int32_t count = 0;

    SerializableItemData() = default;
    SerializableItemData(int32_t itemId, int32_t n) : id(itemId), count(n) {}

    VARNOK_REFLECT(SerializableItemData, Varnok::Reflect::NoBase, id, count)
};

// One trap: the row ids of its trigger type and effect, core type and effect, and charge type.
struct SerializableTrapData {
    int32_t triggerType = 0;
    int32_t triggerEffect = 0;
    int32_t coreType = 0;
    int32_t coreEffect = 0;
    int32_t chargeEffect = 0;

    VARNOK_REFLECT(SerializableTrapData, Varnok::Reflect::NoBase, triggerType, triggerEffect, coreType, coreEffect,
                   chargeEffect)
};

namespace Utils {
// 4 + break count for break counts 0 to 3; 7 for any other.
int32_t GetMaxStamina(int32_t breakCount);
// A new live unit from a record each time: an NPC unit when npcId is set (nothing when the NPC
// row is missing), otherwise an adventurer of the record's profession.
std::shared_ptr<Adventurer> GetAdventurerFromData(const SerializableRoleData& data);
std::vector<std::shared_ptr<Adventurer>> RoleDataLstToAdventurerLst(const std::vector<RoleDataPtr>& roleLst);
std::vector<RoleDataPtr> AdventurerLstToRoleDataLst(const std::vector<std::shared_ptr<Adventurer>>& heroLst);
}  // namespace Utils

}  // namespace Varnok::Base
