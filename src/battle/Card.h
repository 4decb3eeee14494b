// A card bound to the battle actor that holds and plays it, and the card rules that need no field
// of their own: which group of steps a card plays (the first whose conditions allow it), how a
// played card becomes a card scenario of actor steps, and the small card checks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/CardConfig.h"

namespace Varnok::Config {
struct SkillConfig;
}

namespace Varnok::Base {

class BattleActor;
class BattleCardScenario;
class IBattleField;
class PlayerOperation;
struct TargetSelect;
struct TargetSelectContent;

class Card : public std::enable_shared_from_this<Card> {
public:
    int32_t id = 0;
    std::string bindingActorGuid;
    const Config::CardConfig* cardConfig = nullptr;
    bool ignorePerform = false;  // set for an actor's death card
    int32_t level = 1;           // the field sets it from the operation before playing
    std::weak_ptr<BattleActor> externalActor;  // shown as owner of cards not bound by guid

    // Throws std::invalid_argument when the card has no row.
    Card(int32_t cardId, std::string actorGuid, bool ignorePerformFlag = false);
    Card(const Config::CardConfig& row, std::string actorGuid);
    // The same row, guid and ignorePerform; level back to 1; no external actor.
    Card(const Card& other);
    Card& operator=(const Card&) = delete;

    void Init(const Config::CardConfig& row, std::string actorGuid);

    std::string GetName() const;
    bool HasTarget() const { return true; }

    // True when some condition of the group holds; conditions are tried in order and the first that
    // holds ends the test (so a Random condition draws only when it is reached).
    static bool CheckScenarioInfoGroupCondition(const Config::SkillScenarioInfoGroup& group,
                                                const TargetSelectContent& content);
    // The first group without conditions or passing them; nullptr when none qualifies.
    static const Config::SkillScenarioInfoGroup* GetAvailableGroup(
        const std::vector<Config::SkillScenarioInfoGroup>& groups, const TargetSelectContent& content);

    // The card scenario of this card played by the actor on the current battle: its first target
    // chosen, its scenario group chosen and one step per entry of the group. None when the actor
    // cannot act (unless unlimited) or when no group qualifies. Needs a current battle.
    std::shared_ptr<BattleCardScenario> GenerateScenarios(const std::shared_ptr<BattleActor>& actor, bool unlimited,
                                                          bool printCard, std::shared_ptr<TargetSelect> targetOverride,
                                                          std::shared_ptr<PlayerOperation> operation);
};

namespace Utils {

// A scenario-group condition on the content's acting actor or, with isTarget, its selected actor.
// Random makes one draw of the current battle's seeded source.
bool VerifyCondition(const Config::ConditionData& condition, const TargetSelectContent& content);
// The condition as the card text shows it ("25%概率", "目标带有【name】", "无要求", ...).
std::string GetConditionStr(const Config::ConditionData& condition);

bool IsWaitCard(const Card& card);
// The card is the wait card or the scenario is not a print card.
bool IsNormalAction(const BattleCardScenario& scenario);
bool IsNeedActorTargetSkill(const Config::SkillConfig& skill);
// The value of the skill's first AddTrigger entry (the card it plays), -1 when none.
int32_t GetFirstRelativeCard(const Config::SkillConfig& skill);
// (uses light, uses dark): a step of the first group has a skill scaled by the light or dark level.
std::pair<bool, bool> GetCardDepends(const Config::CardConfig& card);
// A light card while the balance is not light, or a dark one while it is not dark.
bool IsWeakCard(IBattleField& field, const Card& card);
// The own-buff, element and target requirements of a card for the actor on the current battle.
bool SatisfyCardRequired(const Card& card, const std::shared_ptr<BattleActor>& actor,
                         std::shared_ptr<TargetSelect> targetOverride);

}  // namespace Utils

}  // namespace Varnok::Base
