// The home base's real-time timers, one fixed step at a time: production, guild tasks and the chess
// mode's stamina. Every timer counts on the game clock, so none runs before the clock was
// synchronised once: a timer started on the unsynchronised clock (its origin) would count years
// the moment the clock jumps to the real date and fill at once.
#include <algorithm>

#include "core/TimeManager.h"
#include "player/PlayerData.h"

namespace Varnok::Base {

namespace {
constexpr int32_t SecondsPerHour = 3600;
}

void PlayerData::UpdateHomeTimers() {
    auto& clock = TimeManager::Instance();
    if (!clock.syncServerTimer) return;
    int64_t now = clock.GetCurrentTimeTick();

    DoProduction();

    if (!guildTaskLst.empty()) CheckServerTimeTask(now);

    if (chessData && GetBuildingByType(EHQBuildingType::ChessBattle)) {
        auto& due = counterDownData->NextChessBattleRecoveryTime;
        if (due == 0) due = now + Utils::SecondToTick(SecondsPerHour);
        if (Utils::IsTimerExpired(due)) {
            int32_t overdue = std::max(0, Utils::GetTimeSinceTimerTick(due)) / SecondsPerHour;
            chessData->HPRateChange(5 * overdue + 5);
            due = now + Utils::SecondToTick(SecondsPerHour);
        }
    }
}

}  // namespace Varnok::Base
