/*
 * Installs callbacks through which the war, news, task and world map code reach the current
 * player's data. That code holds only the callbacks, so it needs no player data at the time of
 * registration.
 */
#include "world/older/OlderModeServices.h"

#include <algorithm>

#include "player/CurrentPlayer.h"
#include "player/News.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/Task.h"
#include "world/TaskManager.h"
#include "world/older/WarManager.h"
#include "world/older/WorldMapServices.h"
#include "world/older/WorldMapTeam.h"

namespace Varnok::Base {

namespace {
// A borrowed pointer, null when the slot is empty. The callbacks fetch it inside their bodies
// instead of capturing it, so they follow a change of player.
PlayerData* Player() { return CurrentPlayerSlot().get(); }
}  // namespace

void RegisterOlderModeServices() {
    WarManager::SetLeaderSource([] {
        PlayerData* player = Player();
        return player ? player->leaderLst : std::vector<LeaderPtr>{};
    });
    News::SetDateSource([] {
        PlayerData* player = Player();
        return player ? player->CurrentGameDate : GameDate{};
    });
    Task::SetListSource([] { return CurrentTaskList(); });
    WorldMapTeam::SetTaskFinder([](const std::string& guid) { return TaskManager::Instance().GetTask(guid); });
    auto& services = WorldMapServices::Instance();
    services.curDay = [] {
        PlayerData* player = Player();
        return player ? player->GetCurDay() : 0;
    };
    services.isStoryCompleted = [](int32_t id) {
        PlayerData* player = Player();
        return player && player->IsStoryComplete(id);
    };
    services.completeCityEvent = [](int32_t id) {
        // Without a player the completion is dropped silently.
        if (PlayerData* player = Player()) player->CompleteCityEvent(id);
    };
}

}  // namespace Varnok::Base
