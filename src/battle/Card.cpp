/*
 * Turns a card into the scenario of steps that playing it produces, and answers rule questions
 * about cards. GenerateScenarios picks the first target through the field, chooses the first
 * scenario group whose conditions hold, and builds one actor step per entry of that group.
 * VerifyCondition decides those conditions and may draw from the field's random generator, so the
 * order of checks matters. SatisfyCardRequired tests buffs, element balance and target without
 * building anything, and shares the target set-up with GenerateScenarios.
 */
#include "battle/Card.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "battle/BattleActor.h"
#include "battle/CardScenario.h"
#include "battle/IBattleField.h"
#include "battle/PlayerOperation.h"
#include "config/BuffConfig.h"
#include "config/ConfigManager.h"
#include "config/SkillConfig.h"
#include "config/GameConsts.h"

namespace Varnok::Base {

namespace {

// How a card's first target is chosen: by its strategy, the override, the target buff it needs and
// whether it aims at a cell. Taunts count unless the caller says otherwise.
SelectTargetData CardTargetData(const Config::CardConfig& row, std::shared_ptr<TargetSelect> targetOverride) {
    SelectTargetData data;
    data.skillTargetStrategy = row.skillTargetStrategy;
    data.targetOverride = std::move(targetOverride);
    data.requiredTargetBuffId = row.RequiredBuffId;
    data.isPosTarget = !row.IsActorTarget();
    data.specialTarget = row.specialTarget;
    return data;
}

}  // namespace

// Looks the row up by id and throws when there is none, so a card built this way has a config.
Card::Card(int32_t cardId, std::string actorGuid, bool ignorePerformFlag)
    : bindingActorGuid(std::move(actorGuid)), ignorePerform(ignorePerformFlag), level(1) {
    cardConfig = Config::GetConfig<Config::CardConfig>(cardId);
    if (!cardConfig) throw std::invalid_argument("Card: card " + std::to_string(cardId) + " has no row");
    id = cardConfig->ID;
}

Card::Card(const Config::CardConfig& row, std::string actorGuid) : level(1) { Init(row, std::move(actorGuid)); }

// The copy shares the config row but starts again at level 1, whatever level the other card has.
// The fresh enable_shared_from_this base means the copy needs a shared_ptr of its own.
Card::Card(const Card& other)
    : std::enable_shared_from_this<Card>(),
      id(other.id),
      bindingActorGuid(other.bindingActorGuid),
      cardConfig(other.cardConfig),
      ignorePerform(other.ignorePerform),
      level(1) {}

void Card::Init(const Config::CardConfig& row, std::string actorGuid) {
    // Only the address is stored, so the row must outlive the card.
    cardConfig = &row;
    id = row.ID;
    bindingActorGuid = std::move(actorGuid);
}

std::string Card::GetName() const { return cardConfig ? cardConfig->Name : std::string(); }

bool Card::CheckScenarioInfoGroupCondition(const Config::SkillScenarioInfoGroup& group,
                                           const TargetSelectContent& content) {
    // One true condition is enough, and the loop stops there, so later random conditions are not
    // drawn. An empty list gives false here; GetAvailableGroup handles that case itself.
    for (const Config::ConditionData& condition : group.conditionDataLst)
        if (Utils::VerifyCondition(condition, content)) return true;
    return false;
}

const Config::SkillScenarioInfoGroup* Card::GetAvailableGroup(const std::vector<Config::SkillScenarioInfoGroup>& groups,
                                                              const TargetSelectContent& content) {
    // Order decides: the first qualifying group wins, and a group without conditions hides those
    // after it. A random group followed by an unconditional one therefore falls back to the second
    // when the draw fails.
    for (const Config::SkillScenarioInfoGroup& group : groups)
        if (group.conditionDataLst.empty() || CheckScenarioInfoGroupCondition(group, content)) return &group;
    return nullptr;
}

std::shared_ptr<BattleCardScenario> Card::GenerateScenarios(const std::shared_ptr<BattleActor>& actor, bool unlimited,
                                                            bool printCard,
                                                            std::shared_ptr<TargetSelect> targetOverride,
                                                            std::shared_ptr<PlayerOperation> operation) {
    IBattleField* field = &IBattleField::Running();
    if (!actor) throw std::invalid_argument("Card::GenerateScenarios: a card needs the actor that plays it");
    // Tested before the scenario is made, so an actor that cannot act uses up no scenario number.
    if (!unlimited && !actor->CanAction()) return nullptr;

    // Throws std::bad_weak_ptr unless a shared_ptr already owns this card, so a card on the stack
    // cannot be played.
    const std::shared_ptr<Card> self = shared_from_this();
    // The scenario takes its number even when no group qualifies below.
    auto scenario = std::make_shared<BattleCardScenario>(actor, self, printCard, operation);

    const Config::CardConfig& row = *cardConfig;
    const std::shared_ptr<TargetSelectResult> selection =
        field->GetTargetSelectResult(CardTargetData(row, std::move(targetOverride)), actor);

    TargetSelectContent content;
    content.result = selection;
    content.self = actor;
    content.field = field;

    const Config::SkillScenarioInfoGroup* group = GetAvailableGroup(row.skillScenarioGroupLst, content);
    if (!group) return nullptr;

    for (const Config::SkillScenarioInfo& info : group->scenarioInfos) {
        // Each step gets its own copy because the lines below change actor and isPos, which would
        // otherwise leak into the other steps. Without a selection the step starts from a blank
        // result.
        auto copy = selection ? std::make_shared<TargetSelectResult>(*selection) : std::make_shared<TargetSelectResult>();
        // A TargetActor step is carried out by the chosen target, and its source is null when
        // nothing was selected; otherwise the playing actor is the source.
        std::shared_ptr<BattleActor> source =
            info.attackerType == ESubjectType::TargetActor ? (selection ? selection->actor : nullptr) : actor;
        if (info.subjectType == ESubjectType::SourceActor) copy->actor = actor;
        copy->isPos = info.subjectType == ESubjectType::Pos;

        auto step = std::make_shared<BattleActorScenario>(actor, source, scenario);
        step->targetSelectResult = copy;
        step->sourceType = info.sourceType;
        step->card = self;
        step->animState = info.animState;
        // The content still points at the unaltered selection, not at this step's copy.
        step->selectContent = content;
        step->skillID = info.skillId;
        step->targetData.targetRedirect = info.targetRedirect;
        step->targetData.targetIgnoreSelf = info.targetIgnoreSelf;
        step->targetData.filterTargetBuffId = info.filterBuffId;
        step->targetData.isExcludeBuff = info.isExcludeBuff;
        step->targetData.skillTargetSort = info.skillTargetSort;
        step->targetData.targetCount = info.targetCount;
        scenario->AddActorScenario(step);
    }
    for (const auto& step : scenario->actorScenarios) step->extraParam = operation ? operation->extraParam : nullptr;
    return scenario;
}

namespace Utils {

namespace {

// The fraction as a whole percent, half to even, as the card texts show it.
std::string PercentText(float fraction) {
    // Rounding, not cutting, keeps 0.29f at 29, since its float value lies just below 0.29. Ties
    // go to the even number: 0.125 gives 12 and 0.375 gives 38.
    const double percent = std::nearbyint(static_cast<double>(fraction) * 100.0);
    return std::to_string(static_cast<long long>(percent));
}

}  // namespace

bool VerifyCondition(const Config::ConditionData& condition, const TargetSelectContent& content) {
    // Stays null when the condition asks about a target and none was selected; both buff
    // conditions then fail, even the one that requires a buff to be absent.
    const std::shared_ptr<BattleActor> subject =
        condition.isTarget ? (content.result ? content.result->actor : nullptr) : content.self;
    switch (condition.conditionType) {
        case EConditionType::Random: {
            IBattleField* field = content.field ? content.field : IBattleField::Current();
            if (!field) throw std::logic_error("VerifyCondition: a random condition needs a running battle");
            // Every evaluation draws again, so adding, dropping or reordering checks changes later
            // random results.
            return field->GetSyncRandom().GetRandomBool(condition.paramFloat);
        }
        case EConditionType::ExcludeBuff: return subject && !subject->GetBuff(condition.paramBuffId);
        case EConditionType::IncludeBuff: return subject && subject->GetBuff(condition.paramBuffId) != nullptr;
        default: return false;
    }
}

std::string GetConditionStr(const Config::ConditionData& condition) {
    // Handled before the buff id test, because a random condition uses paramFloat and may leave
    // the buff id at 0.
    if (condition.conditionType == EConditionType::Random) return PercentText(condition.paramFloat) + "%概率";
    if (condition.paramBuffId == 0) return "无要求";
    const std::string who = condition.isTarget ? "目标" : "自身";
    if (condition.conditionType == EConditionType::IncludeBuff ||
        condition.conditionType == EConditionType::ExcludeBuff) {
        const auto* buff = Config::GetConfig<Config::BuffConfig>(condition.paramBuffId);
        const std::string verb = condition.conditionType == EConditionType::IncludeBuff ? "带有" : "没有";
        return who + verb + (buff ? buff->Name : std::string());
    }
    return who;
}

bool IsWaitCard(const Card& card) { return card.id == GameConsts::WaitCardId; }

bool IsNormalAction(const BattleCardScenario& scenario) {
    // A scenario that is not printed counts as a normal action whatever its card; a printed one
    // counts only with the wait card.
    return (scenario.card && IsWaitCard(*scenario.card)) || !scenario.isPrintCard;
}

bool IsNeedActorTargetSkill(const Config::SkillConfig& skill) { return skill.SummonId == 0; }

int32_t GetFirstRelativeCard(const Config::SkillConfig& skill) {
    // Only the first AddTrigger effect counts; -1 tells the caller that the skill has none.
    for (const Config::BaseSkillEffect& effect : skill.EffectList)
        if (effect.type == EBaseSkillEffectType::AddTrigger) return effect.value;
    return -1;
}

std::pair<bool, bool> GetCardDepends(const Config::CardConfig& card) {
    bool light = false;
    bool dark = false;
    if (card.skillScenarioGroupLst.empty()) return {light, dark};
    // Reads the first group only and does not test its conditions, so the answer depends on the
    // config alone. Steps whose skill has no row are skipped, and both flags can come out true.
    for (const Config::SkillScenarioInfo& step : card.skillScenarioGroupLst.front().scenarioInfos) {
        const auto* skill = Config::GetConfig<Config::SkillConfig>(step.skillId);
        if (!skill) continue;
        light = light || skill->ParamType == ESkillEffectParamType::LightLevel;
        dark = dark || skill->ParamType == ESkillEffectParamType::DarkLevel;
    }
    return {light, dark};
}

bool IsWeakCard(IBattleField& field, const Card& card) {
    if (!card.cardConfig) return false;
    const auto [light, dark] = GetCardDepends(*card.cardConfig);
    const int32_t balance = field.GetElementLevel(EResBarType::None);
    // A balance of 0 is weak for both sides; at 2 a light card is not weak but a dark one is. A
    // card that depends on both is judged as light.
    if (light) return balance <= 0;
    if (dark) return balance >= 0;
    return false;
}

bool SatisfyCardRequired(const Card& card, const std::shared_ptr<BattleActor>& actor,
                         std::shared_ptr<TargetSelect> targetOverride) {
    IBattleField* field = &IBattleField::Running();
    const Config::CardConfig& row = *card.cardConfig;
    // The actor is read without a null check when a buff is required, so callers must pass one for
    // such cards.
    if (row.selfRequiredBuffId != 0 && actor->GetBuffLeftTime(row.selfRequiredBuffId) < row.GetSelfBuffLayer())
        return false;

    const int32_t balance = field->GetElementLevel(EResBarType::None);
    switch (row.elementUseType) {
        case EElementUseType::Cost:
        case EElementUseType::Need:
            // The balance must have the sign of elementLayer and at least its size. With a layer
            // of -2, a balance of -3 passes, 3 fails on sign and -1 on size. A layer of 0 fails at
            // any balance. The 64-bit product cannot overflow. Nothing is deducted here, even for
            // Cost.
            if (static_cast<int64_t>(balance) * row.elementLayer <= 0 || std::abs(balance) < std::abs(row.elementLayer))
                return false;
            break;
        case EElementUseType::Equal:
            // The sign counts here too, and having more than the layer fails: a layer of 2 rejects
            // a balance of 3.
            if (balance != row.elementLayer) return false;
            break;
        default: break;
    }

    SelectTargetData data = CardTargetData(row, std::move(targetOverride));
    data.targetIgnoreTaunt = row.targetIgnoreTaunt;
    const auto selection = field->GetTargetSelectResult(data, actor);
    switch (row.skillTargetType) {
        case ESkillTargetType::Actor:
        case ESkillTargetType::Pos: return selection != nullptr;
        // Finding a cell is not enough; it must also have no actor standing on it.
        case ESkillTargetType::EmptyPos: return selection && !field->GetActorByCoord(selection->coord);
        default: return false;
    }
}

}  // namespace Utils

}  // namespace Varnok::Base
