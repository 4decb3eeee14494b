/*
 * Serves random draws from two replaceable functions and falls back on the shared generator for
 * whichever is not set.
 */
#include "world/older/WarDraws.h"

#include "core/Random.h"

namespace Varnok::Base {

namespace {
WarDraws::Unit& UnitSlot() {
    static WarDraws::Unit unit;
    return unit;
}
WarDraws::Range& RangeSlot() {
    static WarDraws::Range range;
    return range;
}
}  // namespace

void WarDraws::Inject(Unit unit, Range range) {
    UnitSlot() = std::move(unit);
    RangeSlot() = std::move(range);
}

void WarDraws::Reset() { Inject(nullptr, nullptr); }

float WarDraws::NextUnit() { return UnitSlot() ? UnitSlot()() : Utils::RandomTool::GetRandomNoSync(0.0f, 1.0f); }

int32_t WarDraws::NextRange(int32_t min, int32_t maxExclusive) {
    // An empty range gives min without using up a draw.
    if (maxExclusive <= min) return min;
    return RangeSlot() ? RangeSlot()(min, maxExclusive) : Utils::RandomTool::GetRandom(min, maxExclusive);
}

// Example: weights 1, 1, 2 give the limits 0.25, 0.5 and 1, so a draw of 0.5 picks index 1. A
// single positive weight is chosen without a draw.
int32_t WarDraws::WeightedIndex(const std::vector<float>& weights) {
    float total = 0;
    for (float w : weights) total += w;
    if (weights.empty() || total <= 0) return -1;
    if (weights.size() == 1) return 0;
    const float u = NextUnit();
    float c = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        c += weights[i] / total;
        if (u <= c) return static_cast<int32_t>(i);
    }
    // Rounding can leave the last limit slightly below 1; a draw above it falls to the last entry.
    return static_cast<int32_t>(weights.size()) - 1;
}

}  // namespace Varnok::Base
