// Cards: what a card costs, what it needs, how it targets, and the groups of steps (each step a
// skill) it performs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "defs/BattleEnums.h"
#include "defs/UnitEnums.h"
#include "config/BaseConfig.h"

namespace Varnok::Config {

// How candidate targets are ordered; inlined in cards and their steps.
struct SkillTargetSort {
    Base::ESkillTargetSort sortType = Base::ESkillTargetSort::None;
    int32_t param = 0;  // the attribute for Attribute
    Base::EOrderType order = Base::EOrderType::Order;

    // "随机" for a random order, else empty.
    std::string ParseTargetStr() const;

    VARNOK_REFLECT(SkillTargetSort, Varnok::Reflect::NoBase, sortType, param, order)
};

// One guard of a scenario group.
struct ConditionData {
    bool isTarget = false;  // test the selected target instead of the acting actor
    Base::EConditionType conditionType = Base::EConditionType::None;
    int32_t param = 0;
    float paramFloat = 0.0f;  // probability of Random
    int32_t paramBuffId = 0;

    VARNOK_REFLECT(ConditionData, Varnok::Reflect::NoBase, isTarget, conditionType, param, paramFloat, paramBuffId)
};

// One step of a card: who acts, what it aims at, how the target widens, and the skill performed.
struct SkillScenarioInfo {
    Base::ESubjectType attackerType = Base::ESubjectType::SourceActor;
    Base::ESubjectType subjectType = Base::ESubjectType::TargetActor;
    Base::ETargetRedirect targetRedirect = Base::ETargetRedirect::Self;
    std::string customLua;
    bool targetIgnoreSelf = false;
    int32_t skillId = 0;
    Base::EAnimationState animState = Base::EAnimationState::Attack;
    int32_t filterBuffId = 0;
    bool isExcludeBuff = false;
    int32_t targetCount = 0;
    SkillTargetSort skillTargetSort;
    Base::ERenderSourceType sourceType = Base::ERenderSourceType::Actor;
    std::string customDesc;
    std::string targetVFX;
    float castTime = 0.0f;
    std::string projectileVFX;
    std::string hitVFX;
    std::string sourceVFX;
    std::string nonActorScenarioVFX;
    float nonActorScenarioTime = 0.0f;

    VARNOK_REFLECT(SkillScenarioInfo, Varnok::Reflect::NoBase, attackerType, subjectType, targetRedirect, customLua,
                   targetIgnoreSelf, skillId, animState, filterBuffId, isExcludeBuff, targetCount, skillTargetSort,
                   sourceType, customDesc, targetVFX, castTime, projectileVFX, hitVFX, sourceVFX,
                   nonActorScenarioVFX, nonActorScenarioTime)
};

// Alternative steps of a card; the first group whose conditions allow it is played.
struct SkillScenarioInfoGroup {
    std::vector<ConditionData> conditionDataLst;
    std::vector<SkillScenarioInfo> scenarioInfos;

    VARNOK_REFLECT(SkillScenarioInfoGroup, Varnok::Reflect::NoBase, conditionDataLst, scenarioInfos)
};

struct CardConfig : BaseConfig {
    bool strategyFlag = false;
    bool costFlag = false;
    int32_t rare = 1;  // the MP cost
    int32_t rank = 0;
    int32_t needLp = 0;
    int32_t selfRequiredBuffId = 0;
    int32_t selfRequiredBuffLayer = 0;
    int32_t RequiredBuffId = 0;
    Base::ESkillTargetType skillTargetType = Base::ESkillTargetType::Actor;
    Base::ESkillTargetStrategy skillTargetStrategy = Base::ESkillTargetStrategy::Melee;
    bool targetIgnoreTaunt = false;
    bool ignoreStun = false;
    bool ignoreDodge = false;
    Base::ESkillSpecialTarget specialTarget = Base::ESkillSpecialTarget::None;
    int32_t targetCount = 0;
    SkillTargetSort skillTargetSort;
    Base::EBattleAIType groupType = Base::EBattleAIType::Melee;
    Base::ERenderSourceType sourceType = Base::ERenderSourceType::Actor;
    bool showPreview = true;
    int32_t requiredBP = 0;
    int32_t requiredCharge = 0;
    int32_t randomSkillID = 0;
    int32_t needItemId = 0;
    std::string targetVFX;
    float castTime = 0.0f;
    std::string projectileVFX;
    std::string hitVFX;
    std::string sourceVFX;
    std::string nonActorScenarioVFX;
    float nonActorScenarioTime = 0.0f;
    bool ignoreCounterAttack = false;
    bool ignoreDistance = false;
    std::string desc;
    Base::EMagicOverrideType overrideIsMagic = Base::EMagicOverrideType::None;
    bool isDefaultAttack = false;
    bool selectOther = false;
    std::vector<SkillScenarioInfoGroup> skillScenarioGroupLst;
    std::vector<std::string> speakWordLst;
    std::string icon;
    bool isNotAttack = false;
    Base::EElementUseType elementUseType = Base::EElementUseType::None;
    int32_t elementLayer = 0;
    bool receiverCustomTar = false;
    bool isBattleBaseAction = false;
    bool notNeedPerform = false;

    // The name with the cost, e.g. "火球[R3]".
    std::string GetDisplayName() const override;

    int32_t GetMPCost() const { return rare; }
    bool IsBattleBaseAction() const { return isBattleBaseAction; }
    bool IsActorTarget() const { return skillTargetType == Base::ESkillTargetType::Actor; }
    // Layers of the required own buff; 0 in the row asks for one.
    int32_t GetSelfBuffLayer() const { return selfRequiredBuffLayer == 0 ? 1 : selfRequiredBuffLayer; }
    // Whether the player picks the target of the card.
    bool CanSelectTarget() const;
    // Whether some step of the card performs a skill that harms.
    bool IsSkillAttack() const;
    bool IsAttackAction() const { return !isNotAttack && IsSkillAttack(); }
    // Whether some step of the card performs a skill that has level steps.
    bool CanUpgrade() const;

    VARNOK_REFLECT(CardConfig, BaseConfig, strategyFlag, costFlag, rare, rank, needLp, selfRequiredBuffId,
                   selfRequiredBuffLayer, RequiredBuffId, skillTargetType, skillTargetStrategy, targetIgnoreTaunt,
                   ignoreStun, ignoreDodge, specialTarget, targetCount, skillTargetSort, groupType, sourceType,
                   showPreview, requiredBP, requiredCharge, randomSkillID, needItemId, targetVFX, castTime,
                   projectileVFX, hitVFX, sourceVFX, nonActorScenarioVFX, nonActorScenarioTime,
                   ignoreCounterAttack, ignoreDistance, desc, overrideIsMagic, isDefaultAttack, selectOther,
                   skillScenarioGroupLst, speakWordLst, icon, isNotAttack, elementUseType, elementLayer,
                   receiverCustomTar, isBattleBaseAction, notNeedPerform)
};

class CardConfigManager {
public:
    // count strategy cards of ranks startRank to endRank (both included), drawn with repetition
    // from the shared generator. Throws when count > 0 and no card qualifies.
    static std::vector<const CardConfig*> GetStrategyLst(int32_t count, int32_t startRank, int32_t endRank);
    // The cards of the given AI groups in table order, a card once per matching entry.
    static std::vector<const CardConfig*> GetBaseCard(const std::vector<Base::EBattleAIType>& groupTypes);
};

}  // namespace Varnok::Config
