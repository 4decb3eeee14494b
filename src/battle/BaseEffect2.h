// The second family of skill effects, driven by elapsed time rather than by card steps: the owner
// calls DoEffect with the seconds since the last call, again and again, and the effect answers
// true when it has done its work for now. Traps run their skills through them. Most kinds give
// fixed answers; the three attack-like kinds build an attack record whose receivers carry
// nothing, and do not even that when they act at once.
//
// Make them through Utils::CreateEffect. An effect holds its acting actor weakly, since the actor
// (a trap) holds the skill that owns the effect.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/AttackRecords.h"
#include "battle/BaseEffect.h"
#include "config/SkillConfig.h"

namespace Varnok::Base {

class BaseEffect2 : public BattleAction {
public:
    std::shared_ptr<BattleAttackInfo> attackInfo;  // the attack record of the last run
    int32_t skillDamage = 0;
    int32_t damage = 0;
    int32_t distance = 0;
    float willSkillRate = 0.0f;
    float damageChangeRate = 0.0f;
    float period = 0.0f;
    float effectChangeRate = 0.0f;
    float attack2AttackDamage = 0.0f;  // attack damage per point of the actor's attack
    float attack2SkillDamage = 0.0f;   // skill damage per point of the actor's attack
    float triggerTime = 0.0f;          // seconds the leader effect gathers before it fires
    std::vector<ActorPtr> _targets;
    float pastTime = 0.0f;
    bool immediatelyAffect = false;  // acts at once instead of building an attack record
    bool ignoreBlock = false;

    explicit BaseEffect2(const ActorPtr& actor) {
        InitActor(actor);
        pastTime = 0.0f;
    }

    virtual bool DoEffect(float deltaTime) = 0;

    void InitConfig(const Config::BaseSkillConfig& row) { ignoreBlock = row.IgnoreBlock; }

    void SetTarget(const ActorPtr& actor) { _targets = {actor}; }
    void SetTargets(std::vector<ActorPtr> targets) { _targets = std::move(targets); }
    const std::vector<ActorPtr>& GetTargets() const { return _targets; }
    const std::vector<ActorPtr>& actionTars() const { return _targets; }
    // A target picked with the shared unseeded source; none, without a draw, when there is none.
    ActorPtr GetTarget() const;
    ActorPtr actionTar() const { return GetTarget(); }

    int32_t FixedSkillDamage() const;
    int32_t FixedAttackDamage() const;
    bool RateWillSkill() const;
    void CleanAttackInfo() { attackInfo.reset(); }

    void AttackDamageEvent(const ActorPtr& /*target*/, const std::shared_ptr<BaseBuff>& /*buff*/) {}
    void HealEvent(const ActorPtr& /*target*/) {}

protected:
    // The run of the attack-like kinds: a record of the actor with every target registered with
    // the amount; nothing at all when the effect acts at once. Answers true.
    bool AttackRun(bool healing, int32_t amount);
};

class DamageAttackEffect2 : public BaseEffect2 {
public:
    using BaseEffect2::BaseEffect2;
    bool DoEffect(float) override { return AttackRun(false, FixedAttackDamage()); }
};

class HealEffect : public BaseEffect2 {
public:
    using BaseEffect2::BaseEffect2;
    bool DoEffect(float) override { return AttackRun(true, -FixedAttackDamage()); }
};

class LootEffect : public BaseEffect2 {
public:
    using BaseEffect2::BaseEffect2;
    bool DoEffect(float) override { return AttackRun(false, FixedAttackDamage()); }
};

// Fires each time triggerTime seconds have gathered, then gathers again from 0.
class LeaderEffect2 : public BaseEffect2 {
public:
    using BaseEffect2::BaseEffect2;
    bool DoEffect(float deltaTime) override;
};

// Done on its first run only.
class ForeverBuffEffect : public BaseEffect2 {
public:
    bool effectFlag = false;
    using BaseEffect2::BaseEffect2;
    bool DoEffect(float) override;
};

class PhantomFireEffect : public BaseEffect2 {
public:
    using BaseEffect2::BaseEffect2;
    bool DoEffect(float) override { return true; }
};

class RootsEffect : public BaseEffect2 {
public:
    using BaseEffect2::BaseEffect2;
    bool DoEffect(float) override { return true; }
};

class StunEffect : public BaseEffect2 {
public:
    using BaseEffect2::BaseEffect2;
    bool DoEffect(float) override { return true; }
};

class PrepareEffect : public BaseEffect2 {
public:
    using BaseEffect2::BaseEffect2;
    bool DoEffect(float) override { return false; }
};

class ShieldEffect : public BaseEffect2 {
public:
    using BaseEffect2::BaseEffect2;
    bool DoEffect(float) override { return false; }
};

namespace Utils {

// The time-driven effect of the skill row's effect row (EffectID), for that actor, set up from the
// skill row, acting at once when `immediately`. By the effect row's kind: Stun stuns, Prepare and
// Aim wait, Catch roots, every other kind attacks. None when the row names no effect (EffectID 0);
// throws when it names an effect row that does not exist.
std::shared_ptr<BaseEffect2> CreateEffect(const std::shared_ptr<BattleActor>& actor,
                                          const Config::BaseSkillConfig& row, bool immediately);

}  // namespace Utils

}  // namespace Varnok::Base
