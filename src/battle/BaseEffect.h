// The effect of a skill: it turns one use of the skill into what the field applies. For an actor
// target it builds one receiver record per chosen target (what the target takes and what the
// skill's user takes back); for a cell target it has the battle manager summon a unit per chosen
// cell. The heart is the fold of the skill row's effect list into a summary per target, scaled by
// the row's dynamic parameter and raised by the user's attributes; the same summary, made without
// the critical draw, is the card preview.
//
// Effects are shared objects (buffs they make keep them as their source): make them through
// Utils::CreateActionEffect. An effect holds its acting actor weakly, since the actor caches the
// skill that owns the effect.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/AttackRecords.h"
#include "battle/BuffStruct.h"
#include "battle/SkillEffectInfo.h"
#include "battle/UseCardParam.h"
#include "config/SkillConfig.h"
#include "core/Coordinate.h"

namespace Varnok::Base {

class BattleActor;
class BaseBuff;

enum class ESkillInfoGroupType : int32_t { Target = 0, CriticalTarget = 1, Source = 2 };

// The base of skills and effects: the acting actor and a few looks at the current field.
class BattleAction {
public:
    using ActorPtr = std::shared_ptr<BattleActor>;

    virtual ~BattleAction() = default;

    void InitActor(const ActorPtr& actor) { _self = actor; }
    void SetSelf(const ActorPtr& actor) { _self = actor; }
    ActorPtr GetSelf() const { return _self.lock(); }

    // The living actors of the target's row.
    std::vector<ActorPtr> GetActorRow(const ActorPtr& target) const;
    std::vector<ActorPtr> GetSelfArea(const ActorPtr& actor) const;
    std::vector<ActorPtr> GetSelfTeam(const ActorPtr& actor) const;
    std::vector<ActorPtr> GetEnemyTeam(const ActorPtr& actor) const;
    std::vector<ActorPtr> GetCross(const ActorPtr& actor) const;
    // The living actors of the side opposite to the acting actor within that grid distance of the cell.
    std::vector<ActorPtr> GetEnemyAround(Coordinate cell, int32_t range) const;

protected:
    std::weak_ptr<BattleActor> _self;
};

class BaseEffect : public BattleAction, public std::enable_shared_from_this<BaseEffect> {
public:
    std::vector<std::shared_ptr<ReceiverActionData>> receiverActionDatas;  // output of an actor use
    std::vector<SummonData> summonDataLst;                                  // output of a cell use
    int32_t skillId = 0;
    std::vector<ActorPtr> _targets;
    std::vector<Coordinate> _targetPosLst;
    // Every group counts as friendly: no dynamic damage, damage rate, BP damage or BPAttackOnce.
    bool forceFriendly = false;
    int32_t summonId = 0;  // profession to summon; 0 = not a summoning skill
    const Config::BaseSkillConfig* cfg = nullptr;
    std::shared_ptr<UseCardParam> extraParam;
    int32_t level = 1;
    std::vector<Config::BaseSkillEffect> overrideEffectLst;  // valid once overrideEffectLstBuilt

    virtual bool DoEffect() = 0;

    void InitConfig(const Config::BaseSkillConfig& config);
    void SetTargets(std::vector<ActorPtr> targets) { _targets = std::move(targets); }
    void SetTargetPosLst(std::vector<Coordinate> cells) { _targetPosLst = std::move(cells); }
    const std::vector<ActorPtr>& GetTargets() const { return _targets; }
    const std::vector<Coordinate>& GetTargetPosLst() const { return _targetPosLst; }
    void SetDynamicParam(std::shared_ptr<UseCardParam> param) { extraParam = std::move(param); }
    void CleanReceiverActionData() { receiverActionDatas.clear(); }
    void CleanSummonData() { summonDataLst.clear(); }
    const std::vector<std::shared_ptr<ReceiverActionData>>& GetReceiverActionDatas() const {
        return receiverActionDatas;
    }
    const std::vector<SummonData>& GetSummonDataLst() const { return summonDataLst; }

    // The row the skill performs at the effect's level (a level step may replace the skill). Falls
    // back to the row the effect was made from when the table has none for the id.
    const Config::BaseSkillConfig& GetOverrideSkillConfig() const;
    // The level-resolved row's effect list with the level's value overrides, built once and kept.
    const std::vector<Config::BaseSkillEffect>& GetEffectLst();
    // The summary of one group of the skill on a target (the target may be none). No draw.
    CardEffectSimpleInfo GetSimpleInfo(const ActorPtr& target, ESkillInfoGroupType group);
    // The fold of configured entries, with durations and abilities of the acting actor.
    SkillEffectInfo GetSkillConfigEffectInfo(const std::vector<Config::BaseSkillEffect>& entries) const;
    // Buffs made from the records, their layers scaled by the dynamic parameter; records that come
    // to no layer are skipped.
    void GetAddBuffLst(std::vector<std::shared_ptr<BaseBuff>>& out, const std::vector<BuffStruct>& records,
                       const DynamicParamResult& p);

private:
    bool overrideEffectLstBuilt = false;
    // The level-resolved row as last found, for the id and level it was found for: every summary
    // of every target asks for it.
    mutable const Config::BaseSkillConfig* _resolvedRow = nullptr;
    mutable int32_t _resolvedSkillId = 0;
    mutable int32_t _resolvedLevel = 0;
};

// Builds a receiver record per chosen target.
class DamageAttackEffect : public BaseEffect {
public:
    bool DoEffect() override;
    // The target's record: the target summary (critical included) as its action, the source summary
    // as the action its user takes back. Makes one critical draw from the battle's seeded source.
    std::shared_ptr<ReceiverActionData> GenerateReceiverActionData(const ActorPtr& target);
    // Poison of moving and of acting grow with the user's matching special attribute.
    void FixedBuffTypeSpAttr(CardEffectSimpleInfo& summary) const;
};

// Catches nothing: its use makes no record.
class CatchEffect : public DamageAttackEffect {
public:
    bool DoEffect() override { return true; }
};

// Has the battle manager summon a unit of `summonId` per chosen cell, for the cell's side.
class SummonEffect : public BaseEffect {
public:
    bool DoEffect() override;
};

// An empty record kind kept beside the effects.
struct EquipAttackEffect {};

namespace Utils {

// The grid distance |dx| + |dy|.
int32_t CalcDistance(Coordinate a, Coordinate b);

// A summoning effect when the row summons, else a damage effect, for that actor, set up from the row.
std::shared_ptr<BaseEffect> CreateActionEffect(const std::shared_ptr<BattleActor>& actor,
                                               const Config::BaseSkillConfig& cfg);

// The summary a skill's script computes for the actor and the target (none gives the empty guid):
// runs the module "battle." + script, then the scripts' card-effect function. A failing or missing
// script throws.
CardEffectSimpleInfo GetCustomLuaInfo(const std::shared_ptr<BattleActor>& actor,
                                      const std::shared_ptr<BattleActor>& target, const std::string& script);

}  // namespace Utils

}  // namespace Varnok::Base
