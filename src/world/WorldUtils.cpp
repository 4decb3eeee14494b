/*
 * Computes campaign rules from config rows and the registered player services, keeping no state of
 * its own. A missing row that a rule depends on raises std::invalid_argument, while a rule that
 * merely finds nothing returns 0 or an empty list. TriggerStory is the one function that acts on
 * the game, by sending a message and completing the task in its callback.
 */
#include "world/WorldUtils.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/EquipConfig.h"
#include "config/RoomConfig.h"
#include "config/StoryTaskConfig.h"
#include "config/WarUnitConfig.h"
#include "config/WorldEventConfig.h"
#include "core/MsgManager.h"
#include "units/CommonReward.h"
#include "units/EquipData.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Base::Utils {

void TriggerStory(int32_t storyTaskId, std::function<void()> extraTodo) {
    auto& player = WorldPlayerServices();
    if (player.IsStoryComplete(storyTaskId)) {
        if (extraTodo) extraTodo();
        return;
    }
    const auto* row = Config::GetConfig<Config::StoryTaskConfig>(storyTaskId);
    if (!row) throw std::invalid_argument("story task " + std::to_string(storyTaskId) + " has no row");
    // The callback may run long after this function returns, so it owns the task id and the
    // follow-up, and fetches the services again instead of capturing the reference. Completion
    // comes before the follow-up, so a follow-up that asks for the next story already sees this
    // one as done.
    std::function<void()> done = [storyTaskId, extraTodo = std::move(extraTodo)]() {
        WorldPlayerServices().CompleteEvent(storyTaskId);
        if (extraTodo) extraTodo();
    };
    MsgManager::Instance().DispatchMsg(EEvent::TriggerEvent, MsgParam::Of(row->storyId, done));
}

int32_t NextCityStory() {
    auto& player = WorldPlayerServices();
    int32_t first = 0;
    Config::ConfigManager<Config::StoryTaskConfig>::Instance().Foreach([&](const Config::StoryTaskConfig& row) {
        // The loop can't stop early, so a non-zero first makes the remaining rows fall through. If
        // task 1 is complete, and 2 needs 1 and 3 needs 2, the answer is 2.
        if (first != 0 || row.taskType != EStoryTaskType::CityEvent || player.IsStoryComplete(row.ID)) return;
        if (row.needStoryId == 0 || player.IsStoryComplete(row.needStoryId)) first = row.ID;
    });
    return first;
}

float CalcFixedResultRate(const Config::EventEffectResult& result) {
    auto& player = WorldPlayerServices();
    float rate = result.rate;
    for (const auto& modify : result.rateModifies) {
        if (modify.Type == EResultRateType::TeamAdventurerSkill)
            rate = std::max(0.0f, rate + modify.change * static_cast<float>(player.TeamAdventureSkillLevel(modify.skillId)));
        else if (modify.Type == EResultRateType::MaxAdventurerSkill)
            rate = std::max(0.0f, rate + modify.change * static_cast<float>(player.MaxAdventureSkillLevel(modify.skillId)));
    }
    return rate;
}

int32_t GetSupplyCost(const CommonSingleReward& reward) {
    if (reward.type == ECommonRewardType::Modify) {
        if (!reward.roleModify || !reward.roleModify->modifyData || !reward.roleModify->modifyData->GetEquipConfig())
            throw std::invalid_argument("supply modification without an equipment row");
        return reward.roleModify->GetCost();
    }
    if (reward.type == ECommonRewardType::Card) {
        const auto* card = Config::GetConfig<Config::CardConfig>(reward.cardId);
        if (!card) throw std::invalid_argument("supply card " + std::to_string(reward.cardId) + " has no row");
        return card->rank;
    }
    return 0;
}

// The third is cut towards zero: 100 becomes 33 and 2 becomes 0.
int32_t CalcDefaultScore(int32_t score, EGameOverType gameOverType) {
    if (gameOverType == EGameOverType::Defeat || gameOverType == EGameOverType::Surrender)
        return static_cast<int32_t>(static_cast<float>(score) / 3.0f);
    return score;
}

std::vector<const Config::WarUnitConfig*> GetOwnedWarUnitSelectLst() {
    std::vector<const Config::WarUnitConfig*> out;
    auto& player = WorldPlayerServices();
    Config::ConfigManager<Config::WarUnitConfig>::Instance().Foreach([&](const Config::WarUnitConfig& row) {
        // An unlockItemId of 0 means the unit needs no item; otherwise one in the team or the
        // warehouse is enough.
        if (row.unlockItemId == 0 || player.ItemCountTeamAndWarehouse(row.unlockItemId) >= 1) out.push_back(&row);
    });
    return out;
}

const Config::TechnologyLevelData& GetTechnologyNextLevelConfig(int32_t techId) {
    const auto* room = Config::GetConfig<Config::RoomConfig>(techId);
    if (!room) throw std::invalid_argument("technology " + std::to_string(techId) + " has no room row");
    const int32_t built = WorldPlayerServices().TechnologyLevel(techId);
    // A technology not yet built reports level 0 and gets the row of level 1; one built to level 3
    // gets that of level 4.
    return room->GetCurLevel(built > 0 ? built + 1 : 1);
}

}  // namespace Varnok::Base::Utils
