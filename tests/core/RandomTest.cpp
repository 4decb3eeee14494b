/*
 * Checks the seeded generator, the synchronised source built on it, and the shared helpers for
 * picks, shuffles and weights. Two sources with one seed stay in step only if each operation takes
 * a known number of raw draws, so many tests count draws as well as results. They do so by
 * comparing the used generator with a fresh twin of the same seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "core/Random.h"
#include "support/TestSupport.h"

using namespace Varnok::Base;
using namespace Varnok::Base::Utils;

namespace {

std::vector<int32_t> Raws(int32_t seed, int n) {
    SubtractiveRandom r(seed);
    std::vector<int32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(r.NextRaw());
    return out;
}

// How many raw draws an operation consumed: compare the next raw value with a twin generator.
int DrawsUsed(SubtractiveRandom& used, int32_t seed) {
    // Taking this value advances the tested generator by one more draw, so the count is best taken
    // last.
    int32_t next = used.NextRaw();
    SubtractiveRandom twin(seed);
    // The number of twin values passed before the match is the number of draws consumed. A match
    // on the twin's first value means 0 draws, and no match within 100 gives -1.
    for (int n = 0; n < 100; ++n)
        if (twin.NextRaw() == next) return n;
    return -1;
}

TEST(SubtractiveRandomTest, ReproducesTheGeneratorExactly) {
    EXPECT_EQ(SubtractiveRandom(0).NextRaw(), 1559595546);
    // The sign of the seed is ignored.
    EXPECT_EQ(Raws(12345, 50), Raws(-12345, 50));
    // INT32_MIN has no positive counterpart in 32 bits and is treated as INT32_MAX.
    EXPECT_EQ(Raws(INT32_MIN, 50), Raws(INT32_MAX, 50));
    EXPECT_NE(Raws(1, 10), Raws(2, 10));
    for (int32_t v : Raws(7, 2000)) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, SubtractiveRandom::M);
    }
}

TEST(SubtractiveRandomTest, RangesAndBounds) {
    SubtractiveRandom r(3);
    EXPECT_EQ(r.NextRange(5, 5), 5);
    EXPECT_EQ(DrawsUsed(r, 3), 1) << "an empty range still draws once";
    SubtractiveRandom wide(9);
    for (int i = 0; i < 200; ++i) {
        // The width of this range does not fit into an int32_t. The upper bound stays excluded.
        int32_t v = wide.NextRange(INT32_MIN, INT32_MAX);
        EXPECT_LT(v, INT32_MAX);
    }
    SubtractiveRandom w2(9);
    w2.NextRange(INT32_MIN, INT32_MAX);
    EXPECT_EQ(DrawsUsed(w2, 9), 2) << "a range wider than M draws twice";
    EXPECT_THROW(r.NextRange(2, 1), std::invalid_argument);
    EXPECT_THROW(r.NextBelow(-1), std::invalid_argument);
}

TEST(SyncRandomTest, DrawCountsOfEveryOperation) {
    const int32_t seed = 77;
    struct Case {
        const char* name;
        // The expected number of raw draws. A change here shifts every later value of a sequence
        // with the same seed.
        int draws;
        std::function<void(SyncRandom&)> run;
    };
    std::vector<int32_t> one{4};
    std::vector<int32_t> three{4, 5, 6};
    // Cases with a single possible outcome take no draw: all indices of three, a list of one, one
    // weighted id. The shuffle gets a copy because it empties the list it is given, and the cases
    // share these lists.
    const std::vector<Case> cases = {
        {"int range", 1, [](SyncRandom& s) { s.GetRandom(0, 10); }},
        {"float range", 1, [](SyncRandom& s) { s.GetRandom(0.0f, 1.0f); }},
        {"bool", 1, [](SyncRandom& s) { s.GetRandomBool(0.5f); }},
        {"index, all", 0, [](SyncRandom& s) { EXPECT_EQ(s.GetRandomIndex(3, 3), (std::vector<int32_t>{0, 1, 2})); }},
        {"index, one", 1, [](SyncRandom& s) { EXPECT_EQ(s.GetRandomIndex(3, 1).size(), 1u); }},
        {"index, two", 2, [](SyncRandom& s) { s.GetRandomIndex(5, 2); }},
        {"list item of one", 0, [&](SyncRandom& s) { EXPECT_EQ(s.GetRandomListItem(one), 4); }},
        {"list item of three", 1, [&](SyncRandom& s) { s.GetRandomListItem(three); }},
        {"shuffle of three", 3, [&](SyncRandom& s) { auto copy = three; s.ShuffList(copy); }},
        {"weighted, one id", 0, [](SyncRandom& s) { EXPECT_EQ(s.GetRoundTableRandom({9}, {0.0f}), 9); }},
        {"weighted, mismatch", 0, [](SyncRandom& s) { EXPECT_EQ(s.GetRoundTableRandom({1, 2}, {1.0f}), -1); }},
        {"weighted, two ids", 1, [](SyncRandom& s) { s.GetRoundTableRandom({1, 2}, {1.0f, 1.0f}); }},
    };
    for (const auto& c : cases) {
        SyncRandom s(seed);
        // Takes in what an operation logs while it runs, so the log of the mismatch case does not
        // clutter the output.
        Varnok::Testing::LogCapture quiet;
        c.run(s);
        EXPECT_EQ(DrawsUsed(s._Random, seed), c.draws) << c.name;
    }
}

TEST(SyncRandomTest, WeightedPickTakesTheFirstBucketNotBelowTheDraw) {
    SyncRandom s(5);
    // The first bucket has no width, so these draws all land in the second.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(s.GetRoundTableRandom({7, 8}, {0.0f, 1.0f}), 8);
    EXPECT_EQ(RandomDetail::RoundTablePick({7, 8}, {0.0f, 1.0f}, 0.0f), 7) << "a draw of exactly 0";
    // The weights add up to 4, so the first bucket ends at 1/4. A draw of 0.25 still belongs to
    // it, and 0.26 falls into the second.
    EXPECT_EQ(RandomDetail::RoundTablePick({7, 8}, {1.0f, 3.0f}, 0.25f), 7);
    EXPECT_EQ(RandomDetail::RoundTablePick({7, 8}, {1.0f, 3.0f}, 0.26f), 8);
    EXPECT_EQ(RandomDetail::RoundTablePick({7, 8}, {0.0f, 0.0f}, 0.5f), -1) << "weights summing to 0";
}

TEST(SyncRandomTest, BoolThresholds) {
    SyncRandom s(11);
    for (int i = 0; i < 500; ++i) EXPECT_TRUE(s.GetRandomBool(1.0f));
    SyncRandom z(11);
    int trues = 0;
    for (int i = 0; i < 500; ++i) trues += z.GetRandomBool(0.0f);
    EXPECT_EQ(trues, 0);
}

TEST(SyncRandomTest, ShuffleKeepsTheElementsAndEmptiesTheList) {
    SyncRandom s(21);
    std::vector<int32_t> list{1, 2, 3};
    auto out = s.ShuffList(list);
    EXPECT_TRUE(list.empty());
    std::sort(out.begin(), out.end());
    EXPECT_EQ(out, (std::vector<int32_t>{1, 2, 3}));
}

TEST(SyncRandomTest, SameSeedSameSequence) {
    SyncRandom a(2024), b(2024);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.GetRandom(0, 1000), b.GetRandom(0, 1000));
        // The float draws are compared exactly and interleaved with the integer ones, so both
        // kinds must advance the source alike.
        ASSERT_EQ(a.GetRandom(0.0f, 2.0f), b.GetRandom(0.0f, 2.0f));
    }
}

TEST(RandomToolTest, SharedSourceHelpers) {
    RandomTool::Reseed(99);
    EXPECT_EQ(RandomTool::GetRandomIncludeMax(1, 1), 1);
    EXPECT_EQ(RandomTool::GetRandomNNoSync(0, 1, 6), 0);
    int32_t sum = RandomTool::GetRandomNNoSync(3, 1, 6);
    EXPECT_GE(sum, 3);
    // Three rolls from 1 to 6 lie between 3 and 18, which also shows that the 6 is included. No
    // rolls at all give 0.
    EXPECT_LE(sum, 18);
    EXPECT_EQ(DivideIntoLst(0, 4), (std::vector<int32_t>{0, 0, 0, 0}));
    // The total is split as evenly as whole numbers allow: 7 over 3 is 2 each with 1 left over, so
    // 2, 2, 3. Sorting removes the order from the comparison.
    auto seven = DivideIntoLst(7, 3);
    std::sort(seven.begin(), seven.end());
    EXPECT_EQ(seven, (std::vector<int32_t>{2, 2, 3}));
    // With fewer units than parts, some parts get 0.
    auto two = DivideIntoLst(2, 3);
    std::sort(two.begin(), two.end());
    EXPECT_EQ(two, (std::vector<int32_t>{0, 1, 1}));
    EXPECT_TRUE(DivideIntoLst(0, 0).empty());
}

TEST(RandomToolTest, WeightedListsOfDistinctPicks) {
    RandomTool::Reseed(5);
    std::vector<int32_t> ids{1, 2, 3, 4};
    std::vector<float> rates{1, 1, 1, 1};
    // Asking for as many picks as there are ids returns them in their given order.
    EXPECT_EQ(RandomTool::GetRoundTableLstNoSync(ids, rates, 4), ids);
    for (int i = 0; i < 50; ++i) {
        auto picks = RandomTool::GetRoundTableLstNoSync(ids, rates, 3);
        std::sort(picks.begin(), picks.end());
        // After sorting, equal picks would stand side by side, so finding no such pair means the
        // three are distinct.
        EXPECT_EQ(std::adjacent_find(picks.begin(), picks.end()), picks.end());
        EXPECT_EQ(picks.size(), 3u);
    }
    // Integer weights always draw, even for one id; zero weights are never picked.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(RandomTool::GetRoundTableRandomNoSync({5, 6}, std::vector<int32_t>{0, 3}), 6);
    // Asking for more items than the list has returns the whole list.
    EXPECT_EQ(RandomTool::GetRandomListItemListNoSync(std::vector<int32_t>{1, 2}, 5), (std::vector<int32_t>{1, 2}));
}

TEST(ArrayHelpersTest, InsertAndRemove) {
    std::vector<int32_t> a{1, 2, 3};
    EXPECT_EQ(AddArrayItem(a, 9, 1), (std::vector<int32_t>{1, 9, 2, 3}));
    // An index of -1 appends. The source is passed again and still has three items, so the helpers
    // return a new list.
    EXPECT_EQ(AddArrayItem(a, 9, -1), (std::vector<int32_t>{1, 2, 3, 9}));
    EXPECT_EQ(RemoveArrayItem(a, 0), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(GetIndexLst(-2), std::vector<int32_t>{});
}

}  // namespace
