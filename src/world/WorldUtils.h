// Campaign rules the screens and the player state call: a story task played once with a
// follow-up, a world-event option's success rate, a pre-battle supply's cost, the score a lost
// expedition keeps, the war units the player may field and a technology's next level.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "player/PlayerEnums.h"

namespace Varnok::Config {
struct EventEffectResult;
struct TechnologyLevelData;
struct WarUnitConfig;
}  // namespace Varnok::Config

namespace Varnok::Base {

class CommonSingleReward;

namespace Utils {

// A completed story task only runs the follow-up; otherwise TriggerEvent asks the story player to
// play it, and its completion marks the task complete and then runs the follow-up.
void TriggerStory(int32_t storyTaskId, std::function<void()> extraTodo);
// The home base's next story: the first city story of the table not yet complete whose story
// before it is; 0 when there is none.
int32_t NextCityStory();
// The result's rate after the crew's adventure skills, never below 0.
float CalcFixedResultRate(const Config::EventEffectResult& result);
// A modification's cost, a card's rank, 0 for anything else.
int32_t GetSupplyCost(const CommonSingleReward& reward);
// A defeat or a surrender keeps a third of the score.
int32_t CalcDefaultScore(int32_t score, EGameOverType gameOverType);
std::vector<const Config::WarUnitConfig*> GetOwnedWarUnitSelectLst();
const Config::TechnologyLevelData& GetTechnologyNextLevelConfig(int32_t techId);

}  // namespace Utils
}  // namespace Varnok::Base
