// The two random sources of the game. SyncRandom is the seeded source owned by one card battle:
// every rule of the battle draws from it in rule order, so that a replay (seed plus recorded
// operations) plays the same battle again. RandomTool is the one shared source for everything
// outside battles, seeded unpredictably. Each operation makes exactly the draws its comment says.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "core/SubtractiveRandom.h"

namespace Varnok::Base::Utils {

namespace RandomDetail {
// count distinct indices of 0 .. idxCount - 1, in draw order; the whole range without a draw when
// count >= idxCount.
std::vector<int32_t> PickIndices(SubtractiveRandom& r, int32_t idxCount, int32_t count);
// Weighted pick with single-precision cumulative shares: the id of the first bucket whose cumulative
// value is not below u; -1 when none is. Lists of unequal length log an error and give -1.
int32_t RoundTablePick(const std::vector<int32_t>& ids, const std::vector<float>& rates, float u);
bool RoundTableListsMatch(const std::vector<int32_t>& ids, std::size_t rateCount);
float UnitAsFloat(SubtractiveRandom& r);
}  // namespace RandomDetail

class SyncRandom {
public:
    explicit SyncRandom(int32_t seed) : _Random(seed) {}

    SubtractiveRandom _Random;

    // An integer in [min, max). One draw.
    int32_t GetRandom(int32_t min, int32_t max) { return _Random.NextRange(min, max); }
    // (max - min) * u + min in single precision. One draw.
    float GetRandom(float min, float max) { return (max - min) * RandomDetail::UnitAsFloat(_Random) + min; }
    // True when the draw is at most trueMax. One draw.
    bool GetRandomBool(float trueMax) { return RandomDetail::UnitAsFloat(_Random) <= trueMax; }
    // count draws, or none when count >= idxCount.
    std::vector<int32_t> GetRandomIndex(int32_t idxCount, int32_t count) {
        return RandomDetail::PickIndices(_Random, idxCount, count);
    }
    // Element 0 without a draw when the list has fewer than two elements, else one draw.
    template <class T>
    const T& GetRandomListItem(const std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("GetRandomListItem: empty list");
        if (list.size() < 2) return list[0];
        return list[static_cast<std::size_t>(_Random.NextRange(0, static_cast<int32_t>(list.size())))];
    }
    // A new list in random order, one draw per element; the given list ends empty.
    template <class T>
    std::vector<T> ShuffList(std::vector<T>& list);
    // Weighted pick; no draw for a single id (whatever its weight) or lists of unequal length.
    int32_t GetRoundTableRandom(const std::vector<int32_t>& ids, const std::vector<float>& rates);
};

class RandomTool {
public:
    // The shared generator.
    static SubtractiveRandom& Shared();
    // Restarts the shared generator from a seed (tests that need repeatable draws).
    static void Reseed(int32_t seed);
    // The generator of what is only shown (tips, idle motion, entrances, speech lines), apart from
    // the shared one, so that what the screens show never moves the draws the rules make: the road
    // played in the window draws as the headless road does.
    static SubtractiveRandom& Shown();

    static int32_t GetRandom(int32_t min, int32_t max) { return Shared().NextRange(min, max); }
    static int32_t GetRandomIncludeMax(int32_t min, int32_t max) { return Shared().NextRange(min, max + 1); }
    // The sum of `time` draws in [min, max]; 0 when time <= 0.
    static int32_t GetRandomNNoSync(int32_t time, int32_t min, int32_t max);
    static float GetRandomNoSync(float min, float max) {
        return (max - min) * RandomDetail::UnitAsFloat(Shared()) + min;
    }
    static bool GetRandomBoolNoSync(float trueMax) { return GetRandomNoSync(0.0f, 1.0f) <= trueMax; }
    static std::vector<int32_t> GetRandomIndex(int32_t idxCount, int32_t count, SubtractiveRandom& generator) {
        return RandomDetail::PickIndices(generator, idxCount, count);
    }
    static std::vector<int32_t> GetRandomIndexNoSync(int32_t idxCount, int32_t count) {
        return RandomDetail::PickIndices(Shared(), idxCount, count);
    }
    template <class T>
    static const T& GetRandomListItem(const std::vector<T>& list, SubtractiveRandom& generator) {
        if (list.empty()) throw std::out_of_range("GetRandomListItem: empty list");
        if (list.size() < 2) return list[0];
        return list[static_cast<std::size_t>(generator.NextRange(0, static_cast<int32_t>(list.size())))];
    }
    template <class T>
    static const T& GetRandomListItemNoSync(const std::vector<T>& list) {
        return GetRandomListItem(list, Shared());
    }
    // The elements at count distinct random positions, in draw order; the whole list when count >= size.
    template <class T>
    static std::vector<T> GetRandomListItemListNoSync(const std::vector<T>& list, int32_t count) {
        std::vector<T> out;
        for (int32_t i : GetRandomIndexNoSync(static_cast<int32_t>(list.size()), count))
            out.push_back(list[static_cast<std::size_t>(i)]);
        return out;
    }
    static int32_t GetRoundTableRandomNoSync(const std::vector<int32_t>& ids, const std::vector<float>& rates);
    // Integer weights: always one draw, no single-id shortcut.
    static int32_t GetRoundTableRandomNoSync(const std::vector<int32_t>& ids, const std::vector<int32_t>& rates);
    // count distinct weighted picks; the id list itself when count >= its size (no draw).
    static std::vector<int32_t> GetRoundTableLstNoSync(const std::vector<int32_t>& ids, const std::vector<float>& rates,
                                                       int32_t count);
};

// A new list in random order drawn from the shared source; the given list ends empty.
template <class T>
std::vector<T> ShuffList(std::vector<T>& list) {
    std::vector<T> out;
    out.reserve(list.size());
    while (!list.empty()) {
        auto k = static_cast<std::size_t>(RandomTool::GetRandom(0, static_cast<int32_t>(list.size())));
        out.push_back(std::move(list[k]));
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return out;
}

template <class T>
std::vector<T> SyncRandom::ShuffList(std::vector<T>& list) {
    std::vector<T> out;
    out.reserve(list.size());
    while (!list.empty()) {
        auto k = static_cast<std::size_t>(GetRandom(0, static_cast<int32_t>(list.size())));
        out.push_back(std::move(list[k]));
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return out;
}

// 0, 1, ..., count - 1 (empty when count <= 0).
std::vector<int32_t> GetIndexLst(int32_t count);
// Splits a total into count parts with the shared source: an even share each, then the remainder
// one unit at a time to random parts; a total below count gives 1 to that many distinct parts.
std::vector<int32_t> DivideIntoLst(int32_t totalValue, int32_t count);
// The same split drawing its remainder from a battle's seeded generator (a replay repeats it).
std::vector<int32_t> DivideIntoLst(int32_t totalValue, int32_t count, SyncRandom& random);

// A new list with the value inserted at index (-1 appends).
template <class T>
std::vector<T> AddArrayItem(const std::vector<T>& array, const T& value, int32_t index) {
    std::vector<T> out = array;
    if (index < 0)
        out.push_back(value);
    else
        out.insert(out.begin() + index, value);
    return out;
}

// A new list without the element at index.
template <class T>
std::vector<T> RemoveArrayItem(const std::vector<T>& array, int32_t index) {
    std::vector<T> out = array;
    out.erase(out.begin() + index);
    return out;
}

}  // namespace Varnok::Base::Utils
