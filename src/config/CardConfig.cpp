/*
 * Answers questions about a card by walking its scenario groups and looking up the skill behind
 * each step, and selects cards from the whole table by rank or AI group. The returned card
 * pointers refer to table rows, not copies.
 */
#include "config/CardConfig.h"

#include "config/ConfigLoader.h"
#include "config/SkillConfig.h"
#include "config/SkillLevelUpConfig.h"
#include "core/Random.h"
#include "platform/base/Format.h"

VARNOK_CONFIG_TABLE(Varnok::Config::CardConfig)

namespace Varnok::Config {

using Base::ESkillTargetStrategy;

std::string SkillTargetSort::ParseTargetStr() const {
    return sortType == Base::ESkillTargetSort::Random ? "随机" : "";
}

// The number shown is rare, the MP cost, not rank.
std::string CardConfig::GetDisplayName() const { return Name + Common::StrFormat("[R{0}]", rare); }

bool CardConfig::CanSelectTarget() const {
    switch (skillTargetStrategy) {
        case ESkillTargetStrategy::Melee:
        case ESkillTargetStrategy::ArcherRandom:
        case ESkillTargetStrategy::SelfTeam:
        case ESkillTargetStrategy::SkyLight: return true;
        default: return false;
    }
}

// Group conditions are not evaluated, so one harming step in an alternative that may not be played
// is enough to make the card count as an attack.
bool CardConfig::IsSkillAttack() const {
    for (const SkillScenarioInfoGroup& group : skillScenarioGroupLst)
        for (const SkillScenarioInfo& step : group.scenarioInfos) {
            const SkillConfig* skill = GetConfig<SkillConfig>(step.skillId);
            // A step whose skill id has no row is skipped.
            if (skill && skill->IsSkillAttackAction()) return true;
        }
    return false;
}

// Like IsSkillAttack, this looks at every group regardless of its conditions and stops at the
// first match.
bool CardConfig::CanUpgrade() const {
    for (const SkillScenarioInfoGroup& group : skillScenarioGroupLst)
        for (const SkillScenarioInfo& step : group.scenarioInfos)
            if (SkillLevelUpConfigManager::GetSkillLevelUpConfig(step.skillId)) return true;
    return false;
}

std::vector<const CardConfig*> CardConfigManager::GetStrategyLst(int32_t count, int32_t startRank, int32_t endRank) {
    std::vector<const CardConfig*> candidates;
    ConfigManager<CardConfig>::Instance().Foreach([&](const CardConfig& card) {
        if (card.strategyFlag && startRank <= card.rank && card.rank <= endRank) candidates.push_back(&card);
    });
    std::vector<const CardConfig*> drawn;
    // Candidates are not removed after a draw, so the same card can come up again: two candidates
    // and a count of 3 still give three cards. A count of 0 or less draws nothing.
    for (int32_t i = 0; i < count; ++i) drawn.push_back(Base::Utils::RandomTool::GetRandomListItemNoSync(candidates));
    return drawn;
}

std::vector<const CardConfig*> CardConfigManager::GetBaseCard(const std::vector<Base::EBattleAIType>& groupTypes) {
    std::vector<const CardConfig*> cards;
    ConfigManager<CardConfig>::Instance().Foreach([&](const CardConfig& card) {
        // There is no break after a match, so groupTypes naming one type twice lists its cards
        // twice.
        for (Base::EBattleAIType type : groupTypes)
            if (card.groupType == type) cards.push_back(&card);
    });
    return cards;
}

}  // namespace Varnok::Config
