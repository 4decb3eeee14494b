// The game clock of every real-time timer: the server time of the last synchronisation plus the
// play time elapsed since, so that changing the device's clock does not speed timers up. Timers
// are tick values (100 ns since 1 January of year 1) of this clock.
#pragma once

#include <cstdint>

#include "core/Singleton.h"
#include "platform/base/DateTime.h"

namespace Varnok::Base {

class TimeManager : public Singleton<TimeManager> {
public:
    bool syncServerTimer = false;
    Common::DateTime serverTime;
    float clientElapsedTime = 0;  // the engine's scaled play time, written on the fixed-step tick
    float syncElapsedTime = 0;    // clientElapsedTime at the last synchronisation

    void Init() override;
    void SetNewServerTimeSync(Common::DateTime newTime, float elapsedNow);
    // The minimum date before the first synchronisation.
    Common::DateTime GetCurrentTime() const;
    int64_t GetCurrentTimeTick() const { return GetCurrentTime().ticks; }
};

namespace Utils {

bool IsTimerExpired(int64_t ticks);
// Whole seconds from the tick value to now, clamped to [-2147483648, 2147483646].
int32_t GetTimeSinceTimerTick(int64_t ticks);
// Minus GetTimeSinceTimerTick in 32-bit arithmetic (so -2147483648 stays -2147483648).
int32_t GetTimeToTimerTick(int64_t ticks);
bool IsTimerPassSeconds(int64_t startTicks, int32_t seconds);
inline constexpr int32_t SecondsPerHour = 3600;
inline int64_t SecondToTick(int64_t seconds) { return seconds * Common::DateTime::TicksPerSecond; }

}  // namespace Utils
}  // namespace Varnok::Base
