/*
 * Keeps a server time together with the play-time reading taken at the same moment, and derives
 * the current time from how far that reading has advanced. The Utils functions compare timer ticks
 * with this clock.
 */
#include "core/TimeManager.h"

#include <cmath>

#include "core/DebugInfo.h"

namespace Varnok::Base {

void TimeManager::Init() { serverTime = Common::DateTime::Today(); }

void TimeManager::SetNewServerTimeSync(Common::DateTime newTime, float elapsedNow) {
    serverTime = newTime;
    syncServerTimer = true;
    // Must be on the same scale as clientElapsedTime: synced at 120 and now reading 150.5, the
    // clock stands 30.5 seconds past serverTime.
    syncElapsedTime = elapsedNow;
    DebugInfo::Log("同步时间结束" + newTime.ToString());
}

Common::DateTime TimeManager::GetCurrentTime() const {
    if (!syncServerTimer) return Common::DateTime::MinValue();
    float d = clientElapsedTime - syncElapsedTime;  // single precision, as the clock reads it
    return serverTime.AddSeconds(static_cast<double>(d));
}

namespace Utils {

bool IsTimerExpired(int64_t ticks) { return TimeManager::Instance().GetCurrentTimeTick() >= ticks; }

int32_t GetTimeSinceTimerTick(int64_t ticks) {
    int64_t diff = TimeManager::Instance().GetCurrentTimeTick() - ticks;
    // Truncates toward zero, so half a second before or after the tick both count as 0.
    double seconds = std::trunc(static_cast<double>(diff) / 10'000'000.0);
    if (seconds < -2147483648.0) return INT32_MIN;
    if (seconds > 2147483646.0) return 2147483646;
    return static_cast<int32_t>(seconds);
}

int32_t GetTimeToTimerTick(int64_t ticks) {
    int32_t since = GetTimeSinceTimerTick(ticks);
    return static_cast<int32_t>(0u - static_cast<uint32_t>(since));
}

bool IsTimerPassSeconds(int64_t startTicks, int32_t seconds) { return GetTimeSinceTimerTick(startTicks) >= seconds; }

}  // namespace Utils
}  // namespace Varnok::Base
