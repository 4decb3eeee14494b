// The game clock for tests: unsynchronised while it lives until Sync, which sets it to a fixed
// date; Advance moves it by play seconds. It leaves the clock unsynchronised again.
#pragma once

#include <cstdint>

#include "core/TimeManager.h"
#include "platform/base/DateTime.h"

namespace Varnok::Testing {

class FakeClock {
public:
    FakeClock() { Reset(); }
    ~FakeClock() { Reset(); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;
    void Sync() {
        auto& c = Base::TimeManager::Instance();
        c.clientElapsedTime = 0;
        c.SetNewServerTimeSync(Common::DateTime::FromCivil(2026, 3, 1, 8), 0);
    }
    void Advance(float seconds) { Base::TimeManager::Instance().clientElapsedTime += seconds; }
    int64_t Now() const { return Base::TimeManager::Instance().GetCurrentTimeTick(); }

private:
    static void Reset() {
        auto& c = Base::TimeManager::Instance();
        c.syncServerTimer = false;
        c.clientElapsedTime = c.syncElapsedTime = 0;
    }
};

}  // namespace Varnok::Testing
