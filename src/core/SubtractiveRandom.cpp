/*
 * Fills a table of 55 working entries from one seed, then makes each draw by subtracting one entry
 * from another and storing the result back. The scaling methods all go through NextRaw(), so the
 * number and order of calls decide every later value.
 */
#include "core/SubtractiveRandom.h"

#include <stdexcept>

namespace Varnok::Base {

namespace {
// 32-bit wrapping arithmetic without signed-overflow undefined behaviour.
int32_t Sub(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
int32_t Add(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
constexpr double kUnit = 1.0 / 2147483647.0;
}  // namespace

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
    // Negating INT32_MIN would overflow, so M stands in. Seeds 5 and -5 give the same sequence.
    int32_t sub = seed == INT32_MIN ? M : (seed < 0 ? -seed : seed);
    int32_t mj = Sub(161803398, sub);
    table_[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so slots 1 to 54 are each filled once: 21, 42, 8 and so on.
        // Slot 0 stays unused.
        int ii = (21 * i) % 55;
        table_[ii] = mk;
        mk = Sub(mj, mk);
        if (mk < 0) mk = Add(mk, M);
        mj = table_[ii];
    }
    for (int k = 0; k < 4; ++k) {
        for (int i = 1; i < 56; ++i) {
            table_[i] = Sub(table_[i], table_[1 + (i + 30) % 55]);
            if (table_[i] < 0) table_[i] = Add(table_[i], M);
        }
    }
    first_ = 0;
    second_ = 21;
}

int32_t SubtractiveRandom::NextRaw() {
    if (++first_ >= 56) first_ = 1;
    if (++second_ >= 56) second_ = 1;
    int32_t r = Sub(table_[first_], table_[second_]);
    // Keeps the result below M, and so NextUnit() below 1.
    if (r == M) r = M - 1;
    if (r < 0) r = Add(r, M);
    table_[first_] = r;
    return r;
}

double SubtractiveRandom::NextUnit() { return NextRaw() * kUnit; }

int32_t SubtractiveRandom::NextBelow(int32_t n) {
    if (n < 0) throw std::invalid_argument("NextBelow: negative bound");
    return static_cast<int32_t>(NextUnit() * n);
}

double SubtractiveRandom::NextWide() {
    int32_t a = NextRaw();
    int32_t b = NextRaw();
    // The second draw only picks the sign; the shifted sum then lies in 0 to 4294967292.
    if (b % 2 == 0) a = -a;
    return (static_cast<double>(a) + 2147483646.0) / 4294967293.0;
}

int32_t SubtractiveRandom::NextRange(int32_t min, int32_t max) {
    if (min > max) throw std::invalid_argument("NextRange: min is above max");
    int64_t range = static_cast<int64_t>(max) - min;
    // Truncates before adding min, so negative ranges round down too: -3 to 3 at 0.25 gives 1.5,
    // then 1, then -2.
    if (range <= M) return static_cast<int32_t>(static_cast<int64_t>(NextUnit() * static_cast<double>(range)) + min);
    return static_cast<int32_t>(static_cast<int64_t>(NextWide() * static_cast<double>(range)) + min);
}

}  // namespace Varnok::Base
