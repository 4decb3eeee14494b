/*
 * Most forms here pull ranks, levels, rates and flags out of a unit, a saved record or a piece of
 * equipment and pass them to the number forms in Formulas. Rank is the shared input: a live unit
 * gives it through its config row, a record through its profession id, and both paths yield -1
 * when no row is found. The two guild task rates are worked out here instead, in whole percent
 * points that are clamped and then scaled to a fraction.
 */
#include "battle/UnitFormulas.h"

#include <algorithm>

#include "units/Adventurer.h"
#include "battle/BattleActor.h"
#include "units/Creature.h"
#include "units/UnitGeneration.h"
#include "config/GuildTaskConfig.h"
#include "config/ProfessionConfig.h"
#include "units/EquipData.h"
#include "units/SerializableRoleData.h"

namespace Varnok::Base {

namespace {
int32_t ProfessionRank(int32_t professionId) {
    const Config::ProfessionConfig* row = Config::ProfessionConfigManager::Instance().GetConfig(professionId);
    return row ? row->Rank : -1;
}
}  // namespace

// The cast yields null both for a unit without a config row and for a row of another kind, so
// either one ranks -1.
int32_t UnitFormulas::UnitRank(const Creature& unit) {
    const auto* row = dynamic_cast<const Config::ProfessionConfig*>(unit.GetCreatureConfig());
    return row ? row->Rank : -1;
}

int32_t UnitFormulas::GetCurHP(const Adventurer& unit) { return GetCurHP(unit.GetFixedMaxHP(), unit.HPRate); }

// Bars follow the same maximum-and-rate rule as health, so the health form is reused with the bar
// numbers.
int32_t UnitFormulas::GetCurBP(const Adventurer& unit) { return GetCurHP(unit.GetFixedMaxBP(), unit.BPRate); }

int32_t UnitFormulas::CalcNewHPRateAfterMarch(const Adventurer& unit) { return CalcNewHPRateAfterMarch(unit.HPRate); }

int32_t UnitFormulas::CalcCreatureMaxExp(const Adventurer& unit) {
    return Utils::IsToolman(unit) ? CalcToolsmanMaxExp(unit.Level) : CalcCreatureMaxExp(unit.Level);
}

int32_t UnitFormulas::CalcObtainExp(const Creature&, const Creature& killed) { return CalcObtainExp(killed.Level); }

int32_t UnitFormulas::CalcDogFoodExp(const Creature& unit, const Creature& food) {
    const auto* own = dynamic_cast<const Config::ProfessionConfig*>(unit.GetCreatureConfig());
    const auto* fed = dynamic_cast<const Config::ProfessionConfig*>(food.GetCreatureConfig());
    // The two fallback ids differ on purpose of the comparison: 0 and -1 can never look like the
    // same profession when both rows are missing.
    return CalcDogFoodExp(own ? own->ID : 0, fed ? fed->ID : -1, UnitRank(food));
}

int32_t UnitFormulas::CalcAdventurerPrice(const Creature& unit) {
    return CalcAdventurerPrice(UnitRank(unit), unit.actorType == EActorType::Prisoner);
}

int32_t UnitFormulas::CalcAdventurerPrice(const SerializableRoleData& record) {
    // A record that can be turned into a unit is priced from that unit's own rank and prisoner
    // state, not from the record's fields.
    if (auto unit = Utils::GetAdventurerFromData(record)) return CalcAdventurerPrice(*unit);
    // An NPC whose row is gone still sells at its record's profession.
    return CalcAdventurerPrice(ProfessionRank(record.profession), record.actorType == EActorType::Prisoner);
}

int32_t UnitFormulas::CalcHealCost(const Creature& unit) { return CalcHealCost(UnitRank(unit), unit.IsHire); }

int32_t UnitFormulas::CalcActorMPCost(const Creature& unit) { return CalcActorMPCost(UnitRank(unit), unit.IsHire); }

int32_t UnitFormulas::CalcOldSoldierCostId(const Creature& unit) { return CalcOldSoldierCostId(UnitRank(unit)); }

int32_t UnitFormulas::CalcCraftCostGear(const EquipData& equip) { return CalcCraftCostGearForLevel(equip.level); }

float UnitFormulas::CalcBaseTravellerHire(const SerializableRoleData& record) {
    return CalcBaseTravellerHire(ProfessionRank(record.profession));
}

int32_t UnitFormulas::CalcLeadShipNeed(const std::vector<std::shared_ptr<Adventurer>>& units) {
    return Utils::CalcLeaderShipNeed(units);
}

int32_t UnitFormulas::CalcBattleActorToCoin(const BattleActor& actor, int32_t missionLevel) {
    return CalcBattleActorToCoin(actor.Attack(), actor.Defense(), actor.AttackRange, actor.GetFixedMaxHP(),
                                 missionLevel);
}

int32_t UnitFormulas::CalcCreatureCostGold(const Creature& unit) {
    return CalcCreatureCostGold(unit.speed, unit.FixedAttack(), unit.Rare, unit.Level, unit.FixedPhysique());
}

namespace {
// Applied before the division, so both rates stay within 0 and 1.
int32_t ClampPercent(int32_t v) { return std::clamp(v, 0, 100); }
// The count is made signed before subtracting; 2 units against a minimum of 3 give -1 instead of
// wrapping round.
int32_t ExtraPeople(const Config::GuildTaskConfig& row, std::size_t units) {
    return static_cast<int32_t>(units) - row.MinPeople;
}
}  // namespace

float UnitFormulas::CalcGuildTaskDangerRate(const Config::GuildTaskConfig& row,
                                            const std::vector<std::shared_ptr<Adventurer>>& units) {
    // Every slot of the list must hold a unit, since each one is dereferenced. A unit adds its
    // level in each rule's skill times that rule's weight.
    int32_t safe = 0;
    for (const auto& unit : units)
        for (const auto& rule : row.TaskRules) safe += unit->GetAdventureSkillLevel(rule.skillId) * rule.addSafe;
    // With danger 60, 5 per extra person, 4 units against a minimum of 2 and a skill sum of 20,
    // this is 60 - (10 + 20) = 30, returned as 0.3.
    int32_t v = row.DangerLevel - (row.SafeLevelPerExtraPeople * ExtraPeople(row, units.size()) + safe);
    return static_cast<float>(ClampPercent(v)) / 100.0f;
}

float UnitFormulas::CalcGuildTaskSuccessRate(const Config::GuildTaskConfig& row,
                                             const std::vector<std::shared_ptr<Adventurer>>& units) {
    int32_t sum = 0;
    for (const auto& unit : units) {
        // Rank and break count weigh 5 points each; a unit without a profession row has rank -1
        // and so takes 5 points away.
        sum += UnitRank(*unit) * 5 + unit->soldierBreakCount * 5;
        for (const auto& rule : row.TaskRules) sum += unit->GetAdventureSkillLevel(rule.skillId) * rule.addSuccess;
    }
    // The 100 makes a sum equal to HardLevel a certain success. One unit of rank 2 with one break,
    // no skills and no extra people against hardness 80 gives 15 - 80 + 100 = 35, or 0.35.
    int32_t v = row.SuccessPerExtraPeople * ExtraPeople(row, units.size()) + sum - row.HardLevel + 100;
    return static_cast<float>(ClampPercent(v)) / 100.0f;
}

}  // namespace Varnok::Base
