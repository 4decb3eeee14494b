// The older modes' draws, scripted for a test: range draws give their minimum and unit draws 0.5
// unless a value is queued; the real draws come back when the script ends.
#pragma once

#include <cstdint>
#include <deque>

#include "world/older/WarDraws.h"

namespace Varnok::Testing {

struct ScriptedDraws {
    std::deque<int32_t> ranges;
    std::deque<float> units;
    ScriptedDraws() {
        Base::WarDraws::Inject(
            [this] {
                if (units.empty()) return 0.5f;
                float u = units.front();
                units.pop_front();
                return u;
            },
            [this](int32_t min, int32_t) {
                if (ranges.empty()) return min;
                int32_t r = ranges.front();
                ranges.pop_front();
                return r;
            });
    }
    ~ScriptedDraws() { Base::WarDraws::Reset(); }
};

}  // namespace Varnok::Testing
