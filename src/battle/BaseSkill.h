// A skill as one battle actor uses it: aimed through the target records its card fills, it asks
// the field for its targets (or cells), has its effect turn them into receiver records (or
// summons) and hands those to the attack record. Attack skills are made on first use of a skill id
// and cached by their actor; passive skills are made when the actor enters, used once on the actor
// itself and dropped. Both are made through Utils::MakeActorSkill, whose maker this file registers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/BaseEffect.h"
#include "battle/IBattleField.h"
#include "config/SkillConfig.h"

namespace Varnok::Base {

class BaseSkill : public BattleAction, public IActorSkill {
public:
    // targetSelectResult and targetData come first, from IActorSkill.
    std::string customLua;  // the row's script name
    const Config::SkillConfig* skillConfig = nullptr;
    int32_t skillId = 0;
    std::shared_ptr<BaseEffect> effect;

    BaseSkill() { InitSkill(); }
    explicit BaseSkill(const ActorPtr& actor) : BaseSkill() { InitActor(actor); }

    virtual void InitSkill() {}

    // The row and the effect; a skill keeps the effect, and so the level, of its first set-up.
    void SetConfig(const Config::SkillConfig& cfg, int32_t level);

    // Fills the attack record with the receivers of the chosen targets, then with the summons of
    // the chosen cells. Returns true.
    bool DoSkill(BattleAttackInfo& attackInfo) override;
    std::vector<ActorPtr> ChooseTargets();
    std::vector<Coordinate> GetTargetPosLst();
    // The living actors in front of and behind the receiver in its lane.
    std::vector<ActorPtr> GetImpale(const ActorPtr& receiver) const;

    const Config::SkillConfig* GetConfig() const { return skillConfig; }
    int32_t GetSkillId() const override { return skillId; }
    int32_t GetEffectLevel() const override { return effect ? effect->level : 1; }
    void SetForceFriendly(bool value) override;

    // The card preview on a target: the target summary (or the script's), with no critical draw.
    CardEffectSimpleInfo GetCardEffectSimpleInfo(const ActorPtr& target);
};

class AttackSkill : public BaseSkill {
public:
    explicit AttackSkill(const ActorPtr& actor) : BaseSkill(actor) {}
};

class PassiveSkill : public BaseSkill {
public:
    explicit PassiveSkill(const ActorPtr& actor) : BaseSkill(actor) {}
};

namespace Utils {

// The battle's skill maker: an attack or passive skill of the actor set up from the row and level.
// Registered with SetActorSkillMaker when the program starts.
std::shared_ptr<IActorSkill> MakeBaseSkill(EActorSkillKind kind, const std::shared_ptr<BattleActor>& self,
                                           const Config::SkillConfig& row, int32_t level);

}  // namespace Utils

}  // namespace Varnok::Base
