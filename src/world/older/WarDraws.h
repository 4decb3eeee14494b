// The random draws of the older modes' rules (war, ship battle, world map), from the shared
// generator unless a test injects its own.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Varnok::Base {

class WarDraws {
public:
    using Unit = std::function<float()>;                         // a number in [0, 1)
    using Range = std::function<int32_t(int32_t, int32_t)>;      // a whole number in [min, max)
    static void Inject(Unit unit, Range range);
    static void Reset();

    static float NextUnit();
    static int32_t NextRange(int32_t min, int32_t maxExclusive);
    // True when the draw is at most the chance (as the shared generator's boolean draws do).
    static bool Chance(float chance) { return NextUnit() <= chance; }
    // The first bucket whose cumulative share is not below one draw; -1 for no weight at all.
    static int32_t WeightedIndex(const std::vector<float>& weights);
};

}  // namespace Varnok::Base
