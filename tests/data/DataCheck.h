// Helpers of the shipped-data check: every table's rows through its own manager, a collector of
// faults that names the table, row and field of each, and the reading of rules that several table
// groups share (which cards a unit plays, whether a reward drop always yields something).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "config/AdventureSkillConfig.h"
#include "config/AreaConfig.h"
#include "config/BattleEventConfig.h"
#include "config/BuffConfig.h"
#include "config/BuildingConfig.h"
#include "config/CardConfig.h"
#include "config/CardPoolConfig.h"
#include "config/ChessBattleMissionConfig.h"
#include "config/CityEventConfig.h"
#include "config/CommonRewardConfig.h"
#include "config/ConstConfig.h"
#include "config/EffectConfig.h"
#include "config/EnemyPoolConfig.h"
#include "config/EquipConfig.h"
#include "config/EventConfig.h"
#include "config/GuildTaskConfig.h"
#include "config/HQBuildingConfig.h"
#include "config/HeroTalentUnlockConfig.h"
#include "config/InteractObjectConfig.h"
#include "config/ItemConfig.h"
#include "config/LeaderConfig.h"
#include "config/MonsterConfig.h"
#include "config/NPCConfig.h"
#include "config/ProfessionConfig.h"
#include "config/RecipeConfig.h"
#include "config/RefreshEventConfig.h"
#include "config/ResourceConfig.h"
#include "config/RewardPoolConfig.h"
#include "config/RoleLevelUpConfig.h"
#include "config/RoomConfig.h"
#include "config/ShipUnitConfig.h"
#include "config/SimpleBuildingConfig.h"
#include "config/SkillConfig.h"
#include "config/SkillLevelUpConfig.h"
#include "config/StageConfig.h"
#include "config/StoryTaskConfig.h"
#include "config/StrategyConfig.h"
#include "config/StrategyEffectConfig.h"
#include "config/TalentSkillPoolConfig.h"
#include "config/TaskConfig.h"
#include "config/TrapConfig.h"
#include "config/TrapSkillConfig.h"
#include "config/WarUnitConfig.h"
#include "config/WarzoneConfig.h"
#include "config/WeaponCardPoolConfig.h"
#include "config/WeatherConfig.h"
#include "config/WorldEventConfig.h"
#include "config/WorldMapConfig.h"

namespace Varnok::Testing::DataCheck {

using namespace Varnok::Config;

// The rows of one table, reached through the manager the game uses for it.
template <class T>
struct Table {
    static const ConfigTable<T>& Rows() { return ConfigManager<T>::Instance().id2Table; }
};
template <>
struct Table<ProfessionConfig> {
    static const ConfigTable<ProfessionConfig>& Rows() { return ProfessionConfigManager::Instance().id2ConfigTable; }
};
template <>
struct Table<MonsterConfig> {
    static const ConfigTable<MonsterConfig>& Rows() { return MonsterConfigManager::Instance().id2MonsterTable; }
};
template <>
struct Table<NPCConfig> {
    static const ConfigTable<NPCConfig>& Rows() { return NPCConfigManager::Instance().id2ConfigTable; }
};
template <>
struct Table<MapNPCConfig> {
    static const ConfigTable<MapNPCConfig>& Rows() { return NPCConfigManager::Instance().id2MapNpcTable; }
};
template <>
struct Table<ItemConfig> {
    static const ConfigTable<ItemConfig>& Rows() { return ItemConfigManager::Instance().id2ItemTable; }
};
template <>
struct Table<EquipConfig> {
    static const ConfigTable<EquipConfig>& Rows() { return EquipConfigManager::Instance().id2EquipmentTable; }
};
template <>
struct Table<EquipAttrConfig> {
    static const ConfigTable<EquipAttrConfig>& Rows() { return EquipConfigManager::Instance().id2EquipAttrTable; }
};
template <>
struct Table<TaskConfig> {
    static const ConfigTable<TaskConfig>& Rows() { return TaskConfigManager::Instance().id2TaskTable; }
};
template <>
struct Table<TaskDetailConfig> {
    static const ConfigTable<TaskDetailConfig>& Rows() { return TaskConfigManager::Instance().id2TaskDetailTable; }
};

template <class T>
const T* Find(int32_t id) {
    return Table<T>::Rows().Get(id);
}
template <class T>
const ConfigTable<T>& Rows() {
    return Table<T>::Rows();
}

// "CardConfig 100"
template <class Row>
std::string At(const Row& row) {
    return std::string(Row::ReflectTypeName()) + " " + std::to_string(row.ID);
}
inline std::string Item(const std::string& list, std::size_t i) { return list + "[" + std::to_string(i) + "]"; }

// The faults of one table group, each naming the table, row and field it was found in.
class Faults {
public:
    // A field that must name a row of Target.
    template <class Target>
    void Ref(const std::string& where, int32_t id) {
        if (!Find<Target>(id)) Add(where + " names " + Target::ReflectTypeName() + " " + std::to_string(id) + ", which does not exist");
    }
    // A field whose value `none` means "nothing"; any other value must name a row of Target.
    template <class Target>
    void RefOr(const std::string& where, int32_t id, int32_t none = 0) {
        if (id != none) Ref<Target>(where, id);
    }
    template <class Target>
    void Refs(const std::string& where, const std::vector<int32_t>& ids) {
        for (std::size_t i = 0; i < ids.size(); ++i) Ref<Target>(Item(where, i), ids[i]);
    }
    // Ids the rules look up without a test: (reason, ids).
    template <class Target>
    void Fixed(const std::vector<std::pair<std::string, std::vector<int32_t>>>& lists) {
        for (const auto& [reason, ids] : lists)
            for (int32_t id : ids)
                if (!Find<Target>(id))
                    Add(std::string(Target::ReflectTypeName()) + " " + std::to_string(id) + " (" + reason + ") is missing");
    }
    void Expect(bool ok, const std::string& where, const std::string& what) {
        if (!ok) Add(where + ": " + what);
    }
    void Add(std::string fault) { faults_.push_back(std::move(fault)); }

    bool Empty() const { return faults_.empty(); }
    std::string Text() const {
        std::string text;
        for (const auto& f : faults_) text += "\n  " + f;
        return text;
    }

private:
    std::vector<std::string> faults_;
};

#define VARNOK_EXPECT_NO_FAULTS(faults) EXPECT_TRUE((faults).Empty()) << (faults).Text()

// ---- Rules that several groups read ----

inline bool IsStrategyCard(int32_t id) {
    const CardConfig* card = Find<CardConfig>(id);
    return card && card->strategyFlag;
}

// The effects of a skill or strategy effect name buffs, cards (trigger cards) and weathers.
inline void CheckEffects(Faults& f, const std::string& where, const std::vector<BaseSkillEffect>& effects) {
    using T = Base::EBaseSkillEffectType;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        const auto& e = effects[i];
        const std::string at = Item(where, i);
        switch (e.type) {
            case T::AddBuff:
            case T::AddFloorBuff:
            case T::RemoveBuff:
            case T::RemoveFloorBuff:
                f.Ref<BuffConfig>(at + ".key", e.key);
                break;
            case T::AddTrigger:
                f.Ref<CardConfig>(at + ".value", e.value);
                break;
            case T::WeatherReplace:
                f.Ref<WeatherConfig>(at + ".value", e.value);
                break;
            default:
                break;
        }
    }
}

inline void CheckSkillRow(Faults& f, const std::string& at, const BaseSkillConfig& s) {
    CheckEffects(f, at + " EffectList", s.EffectList);
    CheckEffects(f, at + " affectSourceEffectList", s.affectSourceEffectList);
    CheckEffects(f, at + " criticalEffectList", s.criticalEffectList);
    f.RefOr<ProfessionConfig>(at + " SummonId", s.SummonId);
    f.RefOr<EffectConfig>(at + " EffectID", s.EffectID);
}

// Every card a unit row can play: its attack, special and charge cards and the cards of its master
// unlocks.
inline std::vector<int32_t> CardsOf(const CreatureConfig& unit) {
    std::vector<int32_t> cards = unit.BaseCards;
    cards.insert(cards.end(), unit.LPCards.begin(), unit.LPCards.end());
    for (int32_t c : {unit.DefaultAttackCard, unit.CounterattackSkill, unit.DeathCard, unit.KillCard, unit.EnterCard,
                      unit.StrikeCard})
        if (c != 0) cards.push_back(c);
    cards.insert(cards.end(), unit.ExtraWeaponCardLst.begin(), unit.ExtraWeaponCardLst.end());
    for (int32_t pool : unit.WeaponCardPoolLst)
        if (const auto* p = Find<WeaponCardPoolConfig>(pool)) cards.insert(cards.end(), p->cardLst.begin(), p->cardLst.end());
    for (const auto& m : unit.masterUnlockLst)
        for (const auto& u : m.unlockLst)
            if (u.skillType != Base::EMasterSkillType::PassiveSkill) cards.push_back(u.id);
    return cards;
}

// Whether playing the card (or a card one of its skills triggers) adds the action flag.
inline bool CardAddsActionFlag(int32_t cardId, Base::EBattleActionFlag flag, std::set<int32_t>& seen) {
    if (!seen.insert(cardId).second) return false;
    const CardConfig* card = Find<CardConfig>(cardId);
    if (!card) return false;
    for (const auto& group : card->skillScenarioGroupLst)
        for (const auto& step : group.scenarioInfos) {
            const SkillConfig* skill = Find<SkillConfig>(step.skillId);
            if (!skill) continue;
            for (const auto* list : {&skill->EffectList, &skill->criticalEffectList, &skill->affectSourceEffectList})
                for (const auto& e : *list) {
                    if (e.type == Base::EBaseSkillEffectType::AddActionFlag && e.key == static_cast<int32_t>(flag))
                        return true;
                    if (e.type == Base::EBaseSkillEffectType::AddTrigger && CardAddsActionFlag(e.value, flag, seen))
                        return true;
                }
        }
    return false;
}

// ---- Reward drops ----

// The equipment a category draws from, as the reward rules list it.
inline std::vector<int32_t> EquipmentCandidates(const EquipmentPoolItem& pool) {
    std::vector<int32_t> ids = pool.equipmentIdLst;
    for (const auto& e : Rows<EquipConfig>())
        if (e.modifyType == pool.modifyType && pool.startRare <= e.Rank && e.Rank < pool.endRare) ids.push_back(e.ID);
    return ids;
}

// The strategy cards a category always has (the limit entries are drawn by chance).
inline std::vector<int32_t> StrategyCandidates(const StrategyPoolItem& pool) {
    std::vector<int32_t> ids;
    for (const auto& c : Rows<CardConfig>())
        if (c.strategyFlag && pool.startRank <= c.rank && c.rank < pool.endRank) ids.push_back(c.ID);
    return ids;
}

// Whether an item pool gives at least one stack on every draw at score 0.
inline bool PoolAlwaysYields(int32_t poolId) {
    const RewardPoolConfig* pool = Find<RewardPoolConfig>(poolId);
    if (!pool || pool->items.empty()) return false;
    if (pool->onlyOneItem) {
        if (pool->items.size() == 1) return true;
        float sum = 0;
        for (const auto& i : pool->items) sum += i.rate;
        return sum > 0;
    }
    for (const auto& i : pool->items)
        if (i.rate >= 1) return true;
    return false;
}

// Whether a drop always hands out a piece of equipment (growth and talent drops take the first
// piece of the drop).
inline bool AlwaysYieldsEquipment(const CommonRewardConfig& r) {
    if (r.equipmentPoolLst.empty()) return false;
    if (r.isAll) {
        for (const auto& p : r.equipmentPoolLst)
            if (p.GetRate() >= 1 && !EquipmentCandidates(p).empty()) return true;
        return false;
    }
    // One category is drawn; only a drop whose only category is equipment always draws it.
    if (!r.itemRewardLst.empty() || !r.strategyPoolLst.empty() || !r.memberRewardLst.empty()) return false;
    for (const auto& p : r.equipmentPoolLst)
        if (EquipmentCandidates(p).empty()) return false;
    return true;
}

inline bool MemberAlwaysYields(const MemberRewardPoolItem& m) {
    return !ProfessionConfigManager::Instance().GetConfigsByConfig(m).empty();
}

// Whether a drop always hands out a member (travellers and the tavern take its first member).
inline bool AlwaysYieldsMember(const CommonRewardConfig& r) {
    if (r.memberRewardLst.empty()) return false;
    if (r.isAll) {
        for (const auto& m : r.memberRewardLst)
            if (m.rate >= 1 && MemberAlwaysYields(m)) return true;
        return false;
    }
    if (!r.itemRewardLst.empty() || !r.strategyPoolLst.empty() || !r.equipmentPoolLst.empty()) return false;
    for (const auto& m : r.memberRewardLst)
        if (!MemberAlwaysYields(m)) return false;
    return true;
}

// Whether a drop never comes out empty (the draw pools turn their drop into a single reward).
inline bool AlwaysYields(const CommonRewardConfig& r) {
    if (!r.fixedItemReward.empty()) return true;
    auto items = [&] {
        for (int32_t id : r.itemRewardLst)
            if (PoolAlwaysYields(id)) return true;
        return false;
    };
    auto strategies = [&] {
        for (const auto& s : r.strategyPoolLst)
            if (StrategyCandidates(s).empty()) return false;
        return !r.strategyPoolLst.empty();
    };
    auto equipment = [&] {
        for (const auto& p : r.equipmentPoolLst)
            if (EquipmentCandidates(p).empty()) return false;
        return !r.equipmentPoolLst.empty();
    };
    if (r.isAll) {
        if (items()) return true;
        for (const auto& p : r.equipmentPoolLst)
            if (p.GetRate() >= 1 && !EquipmentCandidates(p).empty()) return true;
        for (const auto& s : r.strategyPoolLst)
            if (!StrategyCandidates(s).empty()) return true;
        for (const auto& m : r.memberRewardLst)
            if (m.rate >= 1 && MemberAlwaysYields(m)) return true;
        return false;
    }
    // Every category present can be the one drawn, so each must yield.
    bool any = false;
    if (!r.itemRewardLst.empty()) {
        any = true;
        if (!items()) return false;
    }
    if (!r.equipmentPoolLst.empty()) {
        any = true;
        if (!equipment()) return false;
    }
    if (!r.strategyPoolLst.empty()) {
        any = true;
        if (!strategies()) return false;
    }
    if (!r.memberRewardLst.empty()) {
        any = true;
        for (const auto& m : r.memberRewardLst)
            if (!MemberAlwaysYields(m)) return false;
    }
    return any;
}

// The drops of several ids drawn together, merged as the reward rules merge them.
inline CommonRewardConfig Merged(const std::vector<int32_t>& ids) {
    CommonRewardConfig merged;
    for (int32_t id : ids)
        if (const auto* r = Find<CommonRewardConfig>(id)) merged.MergeConfig(*r);
    return merged;
}

}  // namespace Varnok::Testing::DataCheck
