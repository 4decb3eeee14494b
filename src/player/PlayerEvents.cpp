// Story tasks, story events and world-event options: what the story player and the world-event
// screen record in the player data when one ends, and the older world map's story line.
#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

#include "battle/BattleBuilding.h"
#include "battle/BattlePlayerServices.h"
#include "config/EventConfig.h"
#include "config/HQBuildingConfig.h"
#include "config/StoryTaskConfig.h"
#include "config/WorldEventConfig.h"
#include "core/ModelClientServices.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "player/PlayerData.h"
#include "player/PlayerWorldServices.h"
#include "units/Adventurer.h"
#include "units/RewardDrop.h"
#include "units/UnitGeneration.h"

namespace Varnok::Base {

bool PlayerData::IsStoryComplete(int32_t storyTaskId) const {
    return std::find(completedStoryLst.begin(), completedStoryLst.end(), storyTaskId) != completedStoryLst.end();
}

// Pays out a story task once: a repeated id returns false before anything is granted. In the row,
// an id of 0 means that kind of grant is absent.
bool PlayerData::CompleteEvent(int32_t storyTaskId) {
    if (IsStoryComplete(storyTaskId)) return false;
    const auto* row = Config::GetConfig<Config::StoryTaskConfig>(storyTaskId);
    if (!row) throw std::invalid_argument("story task " + std::to_string(storyTaskId) + " has no row");
    // Recorded after the row lookup, so an unknown id throws without leaving a mark in the
    // completed list.
    completedStoryLst.push_back(storyTaskId);
    if (row->heroId != 0) AddHero(row->heroId);
    if (row->buildingId != 0) {
        const auto* building = Config::GetConfig<Config::HQBuildingConfig>(row->buildingId);
        if (!building)
            throw std::invalid_argument("story task " + std::to_string(storyTaskId) + " gives building " +
                                        std::to_string(row->buildingId) + ", which has no row");
        // The build comes before BuildingUnlock, so listeners find the building already placed.
        ForceBuild(*building, -1);
        Raise(EEvent::BuildingUnlock, row->buildingId);
    }
    for (int32_t professionId : row->cityAddRoleLst) {
        auto role = Utils::GetSpecialRole(professionId, 1, 1, true);
        AddCityRole(std::make_shared<SerializableRoleData>(*role), false);
    }
    if (row->completeWarzoneId != 0) CompleteWarzone(row->completeWarzoneId);
    if (!row->rewardLst.empty()) {
        auto reward = std::make_shared<CommonReward>();
        reward->AddItemLst(row->rewardLst);
        AddGlobalReward(reward);
    }
    ModelClientServices().CustomEvent("completeStory_" + std::to_string(row->ID), 1,
                                 {{"主线名称", row->Name},
                                  {"玩家id", std::to_string(accountId)},
                                  {"广告次数", std::to_string(watchAdsCount)}});
    // Raised after the grants above, so listeners see the finished state.
    Raise(EEvent::StoryCompleted, storyTaskId);
    return true;
}

// Unlike CompleteEvent, an id without a row does not throw: it pays nothing, and the end event is
// still raised. Nothing is recorded here, so a second call pays the drop again.
void PlayerData::CompleteStoryEvent(int32_t curEventId) {
    const auto* row = Config::GetConfig<Config::EventConfig>(curEventId);
    if (row && row->rewardId != 0) AddReward(Utils::GetRewardDrop(row->rewardId, 0));
    Raise(EEvent::TriggerEventEnd, curEventId);
}

// Pays the option's cost and draws one result, but applies none of its effects; that is the work
// of TriggerEnd. The returned pointer points into the option's own result list, so it must not
// outlive the option. Null means either that the cost was refused or that no result was drawn;
// WorldEventEnd is sent in the second case but not in the first.
const Config::EventEffectResult* PlayerData::TriggerWorldEventOption(const Config::WorldEventConfig& worldEvent,
                                                                     const Config::WorldEventOption& option) {
    // An option the run store cannot pay is refused whole: nothing taken, nothing drawn.
    if (!warehouse->CostItem(option.requireItemLst)) return nullptr;
    Raise(EEvent::ItemChange);
    const auto& results = option.effectResultList;
    const Config::EventEffectResult* drawn = nullptr;
    // A lone result is certain, so its rate is not asked for and no random number is used.
    if (results.size() == 1) {
        drawn = &results.front();
    } else if (results.size() > 1) {
        std::vector<int32_t> indices;
        std::vector<float> weights;
        for (std::size_t i = 0; i < results.size(); ++i) {
            indices.push_back(static_cast<int32_t>(i));
            // Rates come from the world services at the moment of the draw, in the same order as
            // the indices, so position i in both lists belongs to result i.
            weights.push_back(PlayerWorldServices().ResultRate(results[i]));
        }
        const int32_t index = Utils::RandomTool::GetRoundTableRandomNoSync(indices, weights);
        // An index outside the list leaves the result null instead of reading past the end.
        if (index >= 0 && index < static_cast<int32_t>(results.size())) drawn = &results[static_cast<std::size_t>(index)];
    }
    MsgManager::Instance().DispatchMsg(EEvent::WorldEventEnd, MsgParam::Of(&worldEvent, drawn));
    return drawn;
}

// Applies a drawn result. Null is accepted, so the return value of TriggerWorldEventOption can be
// passed straight in. The fields are independent: one result may add a tag, pay a reward and start
// a battle in the same call, in the order written here.
void PlayerData::TriggerEnd(const Config::EventEffectResult* triggerEnd) {
    if (!triggerEnd) return;
    const auto& r = *triggerEnd;
    auto& world = PlayerWorldServices();
    if (r.addEventTag != 0) AddEventTag(r.addEventTag);
    // The drop is generated with the current world score, where CompleteStoryEvent passes 0.
    if (r.rewardId != 0) AddReward(Utils::GetRewardDrop(r.rewardId, BattlePlayerServices().CurWorldScore()));
    if (r.battleBuilidngId != 0) {
        // No event is raised when the world has no building to give, so listeners need not expect
        // a null one.
        if (auto building = world.PrepareEventBuilding(r.battleBuilidngId, true))
            Raise(EEvent::PreBattleStart, building);
    }
    if (r.traderBuildingId != 0) {
        if (auto building = world.PrepareEventBuilding(r.traderBuildingId, false))
            Raise(EEvent::TriggerTrade, building);
    }
    if (r.recruitBuildingId != 0) {
        if (auto building = world.PrepareEventBuilding(r.recruitBuildingId, false))
            Raise(EEvent::TriggerRecruit, building);
    }
    if (r.eventId != 0) Raise(EEvent::TriggerEvent, r.eventId);
    if (r.triggerWorldEvent) {
        // With triggerWorldEvent set, the first id is opened at once and the rest of the list is
        // ignored. Otherwise the whole list is handed to the world as trigger events.
        if (!r.addWorldEventIdLst.empty()) ModelClientServices().OpenWorldEventPanel(r.addWorldEventIdLst.front());
    } else {
        for (int32_t id : r.addWorldEventIdLst) world.AddTriggerEvent(id);
    }
    if (r.addBuildingEvent != EBuildingEvent::None) world.AddBuildingEvent(r.addBuildingEvent);
    if (r.travellerType != ETravellerType::None) world.AddTraveller(r.travellerType);
    switch (r.endEffectType) {
    case ESpecialEndEffectType::OneMemberModify: OneMemberModify(r.modifyId, r.lifeType); break;
    case ESpecialEndEffectType::AllTeamModify: AllTeamModify(r.modifyId, r.lifeType); break;
    case ESpecialEndEffectType::Recovery: HealAll(9999); break;
    case ESpecialEndEffectType::None: break;
    }
}

void PlayerData::AddEventTag(int32_t configId) {
    // The tags are held by the world services, not in the player data; this method adds the change
    // event.
    PlayerWorldServices().AddEventTag(configId);
    Raise(EEvent::EventTagLstChanged);
}

void PlayerData::RemoveTagLst(const std::vector<int32_t>& /*tags*/) { Raise(EEvent::EventTagLstChanged); }

// Moves the story on if the current story row is waiting for exactly this city event; for another
// id, or a story without a row, nothing happens.
void PlayerData::CompleteCityEvent(int32_t cityEventId) {
    const auto* story = Config::GetConfig<Config::StoryConfig>(storyId);
    if (story && story->endType == EStoryEndType::CityEventCompleted && story->endId == cityEventId) StoryLevelUp();
}

// The id must rise before RefreshMission, which reads it: going from 4 to 5 adds the missions that
// require 5. The event carries the new id.
void PlayerData::StoryLevelUp() {
    ++storyId;
    RefreshMission();
    Raise(EEvent::StoryLevelUp, storyId);
}

void PlayerData::RefreshMission() {
    Config::ConfigManager<Config::MissionConfig>::Instance().Foreach([&](const Config::MissionConfig& row) {
        // Tests for equality, so missions of earlier story levels are not added again. A second
        // call at the same level passes the same rows to the world once more.
        if (row.RequiredStoryId == storyId) PlayerWorldServices().AddMissionPlace(row);
    });
}

// A check that takes nothing; the payment happens in TriggerWorldEventOption. An option without
// cost passes even when there is no current player.
bool Utils::SatisfyOptionCost(const Config::WorldEventOption& option) {
    if (option.requireItemLst.empty()) return true;
    const auto& player = CurrentPlayerSlot();
    return player && player->warehouse && player->warehouse->HasItem(option.requireItemLst);
}

// The same test as SatisfyOptionCost, but against the score warehouse.
bool Utils::ScoreWarehouseSatisfyCost(const std::vector<Config::ItemKVP>& costs) {
    if (costs.empty()) return true;
    const auto& player = CurrentPlayerSlot();
    return player && player->scoreWarehouse && player->scoreWarehouse->HasItem(costs);
}

}  // namespace Varnok::Base
