/*
 * Converts between live adventurers and the records that are saved for them. The constructor
 * taking an Adventurer reads a unit into a record, and GetAdventurerFromData builds a unit from
 * one, choosing an NPCCreature when npcId is set. A field must be handled in both places, or it is
 * lost on the way through a record. The list functions at the end do the same for whole groups and
 * keep their positions.
 */
#include "units/SerializableRoleData.h"

#include "core/Random.h"

#include <algorithm>

#include "units/Adventurer.h"
#include "units/NPCCreature.h"
#include "config/NPCConfig.h"
#include "units/EquipData.h"

namespace Varnok::Base {

// A blank record starts with empty lists rather than null pointers, so they can be filled straight
// away.
SerializableRoleData::SerializableRoleData()
    : missionEquipLst(std::make_shared<EquipList>()),
      lootItems(std::make_shared<std::vector<int32_t>>()),
      buffDataLst(std::make_shared<BuffDataList>()),
      talentPoolLst(std::make_shared<TalentPoolList>()),
      talentSelectInfoLst(std::make_shared<TalentSelectList>()),
      career(std::make_shared<RoleCareer>()) {}

// Lists held by shared pointer, such as loot, buffs, talents and career, are taken as pointers and
// not copied. Record and unit then look at the same list, and a buff added through one shows in
// the other.
SerializableRoleData::SerializableRoleData(const Adventurer& actor)
    : name(actor.Name),
      guildId(actor.guildID),
      profession(actor.ProfessionId),
      rare(actor.Rare),
      kind(actor.Kind),
      level(actor.Level),
      curExp(actor.CurExp),
      abilitys(actor.GetAbilityGroup()),
      guid(actor.guid),
      professionLevel(actor.professionLevel),
      professionMasterPoint(actor.professionMasterPoint),
      acquiredCards(actor.AcquiredCards),
      actorType(actor.actorType),
      chargeCardId(actor.chargeCardId),
      talentPassiveSkillId(actor.talentPassiveSkillId),
      acquiredAdventureSkills(actor.AcquiredAdventureSkillDatas),
      equipList(actor.EquipDatas),
      missionEquipLst(actor.MissionEquipDatas),
      isHire(actor.IsHire),
      isToolsman(actor.IsToolsman),
      isTavern(actor.IsTavern),
      ToolsmanLife(actor.ToolsmanLife),
      hpRate(actor.HPRate),
      bpRate(actor.BPRate),
      lootItems(actor.lootItems),
      buffDataLst(actor.BuffDataLst),
      isPlayerTeam(actor.isPlayerTeam),
      isCitySoldier(actor.isCitySoldier),
      trainDataLst(actor.trainDataLst),
      soldierBreakCount(actor.soldierBreakCount),
      isLocked(actor.isLocked),
      curStamina(actor.curStamina),
      enterMission(actor.enterMission),
      isFixed(actor.isFixed),
      talentPoolLst(actor.talentPoolLst),
      talentSelectInfoLst(actor.talentSelectInfoLst),
      career(actor.career) {
    // Only a unit that still holds its NPC row gets an npcId. In any other case the id keeps its
    // default, and the rebuild relies on 0 meaning a plain adventurer.
    if (actor.CurCreatureType == CreatureType::Npc)
        if (const auto* npc = dynamic_cast<const NPCCreature*>(&actor); npc && npc->npcConfig)
            npcId = npc->npcConfig->ID;
}

void SerializableRoleData::AddBuff(int32_t buffId, int32_t duration) {
    // A record made from a unit takes over that unit's pointer, which may be null, so the list is
    // created on demand.
    if (!buffDataLst) buffDataLst = std::make_shared<BuffDataList>();
    for (const auto& buff : *buffDataLst) {
        if (buff && buff->buffId == buffId) {
            // A buff already present is extended instead of listed twice: 3 remaining plus 2 new
            // makes 5.
            buff->duration += duration;
            return;
        }
    }
    buffDataLst->push_back(std::make_shared<BuffData>(buffId, duration));
}

void SerializableRoleData::ResetLevel() {
    level = 1;
    // Zeroes the values but keeps the length of the list.
    std::fill(abilitys.begin(), abilitys.end(), 0);
}

void SerializableRoleData::ChangeStamina(int32_t stamina) {
    // With a maximum of 4, a stamina of 3 changed by +5 ends at 4, and changed by -5 ends at 0.
    curStamina = std::clamp(curStamina + stamina, 0, GetMaxStamina());
}

int32_t SerializableRoleData::GetMaxStamina() const { return Utils::GetMaxStamina(soldierBreakCount); }

namespace Utils {

// Break counts 0 to 3 give 4 to 7. Any count outside that range, negative ones included, gives 7.
int32_t GetMaxStamina(int32_t breakCount) { return breakCount >= 0 && breakCount <= 3 ? 4 + breakCount : 7; }

std::shared_ptr<Adventurer> GetAdventurerFromData(const SerializableRoleData& data) {
    // Building a unit again from its record is a view of what is saved: the draws its making takes
    // (a portrait kind the record then overrides, locked skills) leave the game's shared draws
    // alone, however often a screen rebuilds it.
    const SubtractiveRandom shared = Utils::RandomTool::Shared();
    // The destructor puts the saved state back on every way out: the normal return, the early null
    // return, and an exception such as the one NPCCreature throws for a missing profession row.
    struct Restore {
        const SubtractiveRandom& state;
        ~Restore() { Utils::RandomTool::Shared() = state; }
    } restore{shared};
    std::shared_ptr<Adventurer> unit;
    if (data.npcId != 0) {
        const Config::NPCConfig* npc = Config::NPCConfigManager::Instance().GetConfig(data.npcId);
        // An NPC id without a row yields null, so callers have to check the result.
        if (!npc) return nullptr;
        unit = std::make_shared<NPCCreature>(npc, data.rare, data.curExp, data.guid);
    } else {
        unit = std::make_shared<Adventurer>(data.name, data.profession, data.rare, data.curExp, data.guid);
        // Only the plain branch needs the saved guild, as an NPCCreature takes its guild from its
        // row.
        unit->SetGuild(data.guildId);
    }
    // From here on the saved values replace what the constructor set or drew.
    unit->Kind = data.kind;
    unit->SetAcquiredAdventureSkills(data.acquiredAdventureSkills);
    unit->SetRoleTrainDataLst(&data.trainDataLst);
    unit->SetAcquiredCards(data.acquiredCards);
    unit->SetLevelData(data.level, data.abilitys);
    unit->soldierBreakCount = data.soldierBreakCount;
    unit->isPlayerTeam = data.isPlayerTeam;
    unit->isCitySoldier = data.isCitySoldier;
    unit->SetEquipInfo(&data.equipList, data.missionEquipLst.get());
    unit->SetHireFlag(data.isHire);
    unit->isFixed = data.isFixed;
    unit->SetToolsman(data.isToolsman);
    unit->ToolsmanLife = data.ToolsmanLife;
    unit->IsTavern = data.isTavern;
    unit->SetHPRate(data.hpRate);
    unit->SetBPRate(data.bpRate);
    unit->chargeCardId = data.chargeCardId;
    unit->talentPassiveSkillId = data.talentPassiveSkillId;
    unit->SetBuffData(data.buffDataLst);
    unit->SetActorType(data.actorType);
    unit->SetLootItems(data.lootItems);
    unit->isLocked = data.isLocked;
    unit->curStamina = data.curStamina;
    unit->enterMission = data.enterMission;
    unit->professionLevel = data.professionLevel;
    unit->professionMasterPoint = data.professionMasterPoint;
    unit->talentPoolLst = data.talentPoolLst;
    unit->talentSelectInfoLst = data.talentSelectInfoLst;
    unit->career = data.career;
    return unit;
}

std::vector<std::shared_ptr<Adventurer>> RoleDataLstToAdventurerLst(const std::vector<RoleDataPtr>& roleLst) {
    std::vector<std::shared_ptr<Adventurer>> units;
    units.reserve(roleLst.size());
    // Null records, and those whose NPC row is missing, become null entries, so index i still
    // refers to the same role in both lists.
    for (const RoleDataPtr& data : roleLst) units.push_back(data ? GetAdventurerFromData(*data) : nullptr);
    return units;
}

std::vector<RoleDataPtr> AdventurerLstToRoleDataLst(const std::vector<std::shared_ptr<Adventurer>>& heroLst) {
    std::vector<RoleDataPtr> records;
    records.reserve(heroLst.size());
    for (const auto& unit : heroLst)
        records.push_back(unit ? std::make_shared<SerializableRoleData>(*unit) : nullptr);
    return records;
}

}  // namespace Utils
}  // namespace Varnok::Base
