// The generator behind every random draw of the game: the subtractive generator with a 56-entry
// table, reproduced bit for bit, so that a battle seeded with the same value replays identically
// on every build. All integer arithmetic wraps in 32 bits.
#pragma once

#include <array>
#include <cstdint>

namespace Varnok::Base {

class SubtractiveRandom {
public:
    static constexpr int32_t M = 2147483647;

    explicit SubtractiveRandom(int32_t seed);

    // An integer in [0, M - 1].
    int32_t NextRaw();
    // A real in [0, 1).
    double NextUnit();
    // Truncation of NextUnit() * n; n must not be negative.
    int32_t NextBelow(int32_t n);
    // An integer in [min, max); min when min == max (a draw is still made). min > max is an error.
    int32_t NextRange(int32_t min, int32_t max);
    // A real from two raw draws, for ranges wider than M.
    double NextWide();

private:
    std::array<int32_t, 56> table_{};
    int32_t first_ = 0;
    int32_t second_ = 21;
};

}  // namespace Varnok::Base
