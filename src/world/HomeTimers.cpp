/*
 * Runs the home base's timed duties from one entry point, each duty comparing its stored due time
 * with the game clock. A duty that is due does its work and then writes its next due time, counted
 * from the single `now` read at the start of the step. The helpers return whether they changed
 * something worth saving, and UpdateHomeTimers joins those answers for its caller.
 */
#include "world/HomeTimers.h"

#include "core/Random.h"
#include "core/TimeManager.h"
#include "player/PlayerData.h"
#include "world/ChessTargets.h"
#include "world/Tavern.h"

namespace Varnok::Base {

namespace {

constexpr int32_t SecondsPerHalfHour = Utils::SecondsPerHour / 2;

int64_t Later(int64_t now, int64_t seconds) { return now + Utils::SecondToTick(seconds); }

// Walked from the last to the first, so finishing one never skips another.
void FinishTechnologyCountdowns(PlayerData& player) {
    auto& countdowns = player.techCounterDownLst;
    for (std::size_t i = countdowns.size(); i-- > 0;) {
        // The size is read again for each index, so if finishing one countdown removes several
        // entries, an index now past the end is passed over.
        if (i >= countdowns.size()) continue;
        auto entry = countdowns[i];
        if (entry && Utils::IsTimerExpired(entry->endTime)) player.TechnologyUpgradeDone(entry);
    }
}

// A task traveller while the guild may hold tasks, then the carts; true when the carts changed.
bool UpdateTavernStep(PlayerData& player, int64_t now) {
    if (!player.GetBuildingByType(EHQBuildingType::Tavern)) return false;
    auto& timers = player.GetCounterDownData();
    if (player.shipData->MaxGuildTaskCount() >= 1 && Utils::IsTimerExpired(timers.NextTravellerTime)) {
        Tavern::AddTraveller(player, ETravellerType::Task);
        // 6 plus -3 to 3 puts the next traveller 3 to 9 hours away.
        const int32_t hours = 6 + Utils::RandomTool::GetRandomIncludeMax(-3, 3);
        timers.SetTravellerRefreshTime(Later(now, int64_t{hours} * Utils::SecondsPerHour));
    }
    return Tavern::UpdateTavern(player);
}

bool UpdateChessStep(PlayerData& player, int64_t now) {
    if (!player.chessData || !player.GetBuildingByType(EHQBuildingType::ChessBattle)) return false;
    auto& timers = player.GetCounterDownData();
    bool ran = false;
    if (Utils::IsTimerExpired(timers.NextChessBattleUpdateTime)) {
        Chess::RefreshChessTargetLst(player);
        timers.NextChessBattleUpdateTime = Later(now, Utils::SecondsPerHour);
        ran = true;
    }
    if (Utils::IsTimerExpired(timers.NextChessBattleRecoveryTime)) {
        // Read before the due time is overwritten below, since the overdue time decides how much
        // is recovered.
        const int32_t since = Utils::GetTimeSinceTimerTick(timers.NextChessBattleRecoveryTime);
        // 5 for the hour that fell due and 5 for each further full hour missed: 9000 seconds late
        // gives 9000 / 3600 = 2, so 2 * 5 + 5 = 15.
        player.chessData->HPRateChange(since / Utils::SecondsPerHour * 5 + 5);
        timers.NextChessBattleRecoveryTime = Later(now, Utils::SecondsPerHour);
        ran = true;
    }
    return ran;
}

bool UpdateStaminaStep(PlayerData& player, int64_t now) {
    auto& timers = player.GetCounterDownData();
    if (!Utils::IsTimerExpired(timers.NextStaminaRecoveryTime)) return false;
    const int32_t since = Utils::GetTimeSinceTimerTick(timers.NextStaminaRecoveryTime);
    // One unit for the half hour that fell due and one for each further full one: 4000 seconds
    // late gives 4000 / 1800 + 1 = 3.
    player.RecoveryStamina(since / SecondsPerHalfHour + 1);
    timers.NextStaminaRecoveryTime = Later(now, SecondsPerHalfHour);
    return true;
}

}  // namespace

bool UpdateHomeTimers(PlayerData& player) {
    auto& clock = TimeManager::Instance();
    if (!clock.syncServerTimer) return false;
    const int64_t now = clock.GetCurrentTimeTick();
    auto& timers = player.GetCounterDownData();
    bool save = false;

    if (!player.guildTaskLst.empty()) player.CheckServerTimeTask(now);
    if (Utils::IsTimerExpired(timers.NextGemRefreshTime)) {
        player.RefreshCatGoodsLst();
        timers.SetGemRefreshTime(Later(now, Utils::SecondsPerHour));
        save = true;
    }
    FinishTechnologyCountdowns(player);
    player.DoProduction();
    // The step stands to the left of ||, so it runs even when save is already true; the other way
    // round it would be skipped.
    save = UpdateTavernStep(player, now) || save;
    save = UpdateChessStep(player, now) || save;
    save = UpdateStaminaStep(player, now) || save;
    return save;
}

}  // namespace Varnok::Base
