/*
 * Implements the index picks, weighted picks and splits that both random sources share, plus the
 * two process-wide generators behind RandomTool. The battle versions take their draws from the
 * SyncRandom they are given or called on, the others from Shared(). The number and order of draws
 * are part of the behaviour: changing either makes a seeded battle play differently.
 */
#include "core/Random.h"

#include <algorithm>

#include "core/DebugInfo.h"
#include "platform/base/Entropy.h"

namespace Varnok::Base::Utils {

namespace RandomDetail {

std::vector<int32_t> PickIndices(SubtractiveRandom& r, int32_t idxCount, int32_t count) {
    std::vector<int32_t> pool = GetIndexLst(idxCount);
    if (count >= static_cast<int32_t>(pool.size())) return pool;
    std::vector<int32_t> out;
    for (int32_t i = 0; i < count; ++i) {
        // Each pick is removed, so indices stay distinct. With idxCount 5, draws of 3 and 3 give
        // 3, then 4, because the pool has become 0, 1, 2, 4. Filling the gap another way, such as
        // with the last element, would change what a seed yields.
        int32_t k = r.NextBelow(static_cast<int32_t>(pool.size()));
        out.push_back(pool[static_cast<std::size_t>(k)]);
        pool.erase(pool.begin() + k);
    }
    return out;
}

bool RoundTableListsMatch(const std::vector<int32_t>& ids, std::size_t rateCount) {
    if (ids.size() == rateCount) return true;
    DebugInfo::Error("转轮随机id与权重数量不匹配");
    return false;
}

int32_t RoundTablePick(const std::vector<int32_t>& ids, const std::vector<float>& rates, float u) {
    float sum = 0;
    for (float w : rates) sum += w;
    float c = 0;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Weights 1, 1, 2 give cumulative shares 0.25, 0.5, 1, so u = 0.5 picks the second id. If
        // the weights are all zero, the shares are NaN, no comparison holds and the result is -1.
        c = i == 0 ? rates[0] / sum : c + rates[i] / sum;
        if (u <= c) return ids[i];
    }
    return -1;
}

float UnitAsFloat(SubtractiveRandom& r) { return static_cast<float>(r.NextUnit()); }

}  // namespace RandomDetail

int32_t SyncRandom::GetRoundTableRandom(const std::vector<int32_t>& ids, const std::vector<float>& rates) {
    if (!RandomDetail::RoundTableListsMatch(ids, rates.size())) return -1;
    // Returns before the draw is made. Two empty lists do reach the draw and then give -1.
    if (ids.size() == 1) return ids[0];
    return RandomDetail::RoundTablePick(ids, rates, RandomDetail::UnitAsFloat(_Random));
}

namespace {
SubtractiveRandom& SharedSlot(bool reseed, int32_t seed) {
    static SubtractiveRandom shared(static_cast<int32_t>(Common::UnpredictableUInt32()));
    // Assigned in place, so references already obtained from Shared() stay valid and continue with
    // the new sequence.
    if (reseed) shared = SubtractiveRandom(seed);
    return shared;
}
}  // namespace

SubtractiveRandom& RandomTool::Shared() { return SharedSlot(false, 0); }

void RandomTool::Reseed(int32_t seed) { SharedSlot(true, seed); }

SubtractiveRandom& RandomTool::Shown() {
    // A separate static, so Reseed does not affect it.
    static SubtractiveRandom shown(static_cast<int32_t>(Common::UnpredictableUInt32()));
    return shown;
}

int32_t RandomTool::GetRandomNNoSync(int32_t time, int32_t min, int32_t max) {
    int32_t sum = 0;
    // NextRange excludes its upper bound, hence max + 1: three draws from 1 to 6 sum to between 3
    // and 18.
    for (int32_t i = 0; i < time; ++i) sum += Shared().NextRange(min, max + 1);
    return sum;
}

int32_t RandomTool::GetRoundTableRandomNoSync(const std::vector<int32_t>& ids, const std::vector<float>& rates) {
    if (!RandomDetail::RoundTableListsMatch(ids, rates.size())) return -1;
    if (ids.size() == 1) return ids[0];
    return RandomDetail::RoundTablePick(ids, rates, GetRandomNoSync(0.0f, 1.0f));
}

int32_t RandomTool::GetRoundTableRandomNoSync(const std::vector<int32_t>& ids, const std::vector<int32_t>& rates) {
    if (!RandomDetail::RoundTableListsMatch(ids, rates.size())) return -1;
    // Summed as int32_t, so the total of the weights must fit in one; the shares are computed in
    // float afterwards.
    int32_t sum = 0;
    for (int32_t w : rates) sum += w;
    float u = GetRandomNoSync(0.0f, 1.0f);
    float c = 0;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        float share = static_cast<float>(rates[i]) / static_cast<float>(sum);
        c = i == 0 ? share : c + share;
        if (u <= c) return ids[i];
    }
    return -1;
}

std::vector<int32_t> RandomTool::GetRoundTableLstNoSync(const std::vector<int32_t>& ids, const std::vector<float>& rates,
                                                        int32_t count) {
    if (count >= static_cast<int32_t>(ids.size())) return ids;
    std::vector<int32_t> leftIds = ids;
    std::vector<float> leftRates = rates;
    std::vector<int32_t> out;
    for (int32_t i = 0; i < count; ++i) {
        // Shares are recomputed over what is left: with weights 1, 1, 2, once the third id is
        // taken the other two have 0.5 each. At least two ids remain at every pick, so each costs
        // one draw.
        int32_t id = GetRoundTableRandomNoSync(leftIds, leftRates);
        auto it = std::find(leftIds.begin(), leftIds.end(), id);
        // Reached when the pick gave -1, as when the remaining weights are all zero.
        if (it == leftIds.end()) throw std::out_of_range("GetRoundTableLstNoSync: no weight left to pick from");
        out.push_back(id);
        // Both lists lose the same position, which keeps each id paired with its weight.
        leftRates.erase(leftRates.begin() + (it - leftIds.begin()));
        leftIds.erase(it);
    }
    return out;
}

std::vector<int32_t> GetIndexLst(int32_t count) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < count; ++i) out.push_back(i);
    return out;
}

std::vector<int32_t> DivideIntoLst(int32_t totalValue, int32_t count, SyncRandom& random) {
    std::vector<int32_t> parts(static_cast<std::size_t>(std::max(count, 0)), 0);
    if (totalValue >= count) {
        // Must come before the division: a count of zero would divide by zero.
        if (count <= 0) return parts;
        for (auto& p : parts) p += totalValue / count;
        // 17 into 5 gives 3 each, then two more units by separate draws, which may land on the
        // same part.
        for (int32_t i = 0; i < totalValue % count; ++i) ++parts[static_cast<std::size_t>(random.GetRandom(0, count))];
    } else {
        // A total of 2 into 5 gives 1 to two different parts; a negative total picks no index and
        // leaves the parts at 0.
        for (int32_t i : random.GetRandomIndex(count, totalValue)) ++parts[static_cast<std::size_t>(i)];
    }
    return parts;
}

// Keep the arithmetic in step with the SyncRandom overload; only the source of the draws differs.
std::vector<int32_t> DivideIntoLst(int32_t totalValue, int32_t count) {
    std::vector<int32_t> parts(static_cast<std::size_t>(std::max(count, 0)), 0);
    if (totalValue >= count) {
        if (count <= 0) return parts;
        for (auto& p : parts) p += totalValue / count;
        for (int32_t i = 0; i < totalValue % count; ++i)
            ++parts[static_cast<std::size_t>(RandomTool::GetRandom(0, count))];
    } else {
        for (int32_t i : RandomTool::GetRandomIndexNoSync(count, totalValue)) ++parts[static_cast<std::size_t>(i)];
    }
    return parts;
}

}  // namespace Varnok::Base::Utils
