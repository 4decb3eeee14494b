// The game's rule arithmetic over units, their saved records, pieces of equipment and battle
// actors. Each form reads the numbers it needs from the object and hands them to the number forms
// of Formulas, which stay callable through this class as well.
//
// A unit's rank is the Rank of its profession row, -1 for a unit without one.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/Formulas.h"

namespace Varnok::Config {
struct EquipConfig;
struct GuildTaskConfig;
}  // namespace Varnok::Config

namespace Varnok::Base {

class Adventurer;
class BattleActor;
class Creature;
class EquipData;
class SerializableRoleData;

class UnitFormulas : public Formulas {
public:
    UnitFormulas() = delete;

    using Formulas::CalcActorMPCost;
    using Formulas::CalcAdventurerPrice;
    using Formulas::CalcBaseTravellerHire;
    using Formulas::CalcBattleActorToCoin;
    using Formulas::CalcCreatureCostGold;
    using Formulas::CalcCreatureMaxExp;
    using Formulas::CalcDogFoodExp;
    using Formulas::CalcHealCost;
    using Formulas::CalcNewHPRateAfterMarch;
    using Formulas::CalcObtainExp;
    using Formulas::CalcOldSoldierCostId;
    using Formulas::GetCurHP;

    static int32_t UnitRank(const Creature& unit);

    // Health and bars kept between battles.
    static int32_t GetCurHP(const Adventurer& unit);
    static int32_t GetCurBP(const Adventurer& unit);
    static int32_t CalcNewHPRateAfterMarch(const Adventurer& unit);

    // Experience. Levels below 1 throw.
    static int32_t CalcCreatureMaxExp(const Adventurer& unit);
    // Only the killed unit's level counts.
    static int32_t CalcObtainExp(const Creature& killer, const Creature& killed);
    static int32_t CalcDogFoodExp(const Creature&, const Config::EquipConfig& food) {
        return Formulas::CalcDogFoodExp(food);
    }
    static int32_t CalcDogFoodExp(const Creature& unit, const Creature& food);

    // Prices and costs.
    static int32_t CalcAdventurerPrice(const Creature& unit);
    static int32_t CalcAdventurerPrice(const SerializableRoleData& record);
    static int32_t CalcEquipRecycle(const EquipData&) { return 500; }
    static int32_t CalcHealCost(const Creature& unit);
    static int32_t CalcActorMPCost(const Creature& unit);
    static int32_t CalcOldSoldierCostId(const Creature& unit);
    static int32_t CalcCraftCostGear(const EquipData& equip);
    static float CalcBaseTravellerHire(const SerializableRoleData& record);
    static int32_t CalcLeadShipNeed(const Creature&) { return 1; }
    // Empty slots of the list do not count.
    static int32_t CalcLeadShipNeed(const std::vector<std::shared_ptr<Adventurer>>& units);

    // Battle conversions.
    static int32_t CalcBattleActorToCoin(const BattleActor& actor, int32_t missionLevel);
    static int32_t CalcCreatureCostGold(const Creature& unit);

    // Guild tasks: the chance that a sent unit is injured, and the chance of success, in [0, 1].
    // Fewer units than the row's minimum make the people term negative.
    static float CalcGuildTaskDangerRate(const Config::GuildTaskConfig& row,
                                         const std::vector<std::shared_ptr<Adventurer>>& units);
    static float CalcGuildTaskSuccessRate(const Config::GuildTaskConfig& row,
                                          const std::vector<std::shared_ptr<Adventurer>>& units);
};

}  // namespace Varnok::Base
