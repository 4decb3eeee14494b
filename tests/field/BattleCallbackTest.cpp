// The battle's callbacks share their handler list with the calls running over it; what a handler
// does to the list during a call shows from the next call on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/IBattleField.h"

using Varnok::Base::BattleCallback;

namespace {

TEST(BattleCallbackTest, ChangesMadeDuringACallShowFromTheNextOne) {
    BattleCallback<int> callback;
    std::vector<std::string> calls;
    int32_t second = 0;
    int32_t self = 0;
    callback.Add([&](int n) {
        calls.push_back("first " + std::to_string(n));
        if (n == 1) {
            callback.Remove(second);
            callback.Add([&](int m) { calls.push_back("added " + std::to_string(m)); });
        }
    });
    second = callback.Add([&](int n) { calls.push_back("second " + std::to_string(n)); });
    self = callback.Add([&](int n) {
        calls.push_back("self " + std::to_string(n));
        callback.Remove(self);
    });
    callback(1);
    callback(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "self 1", "first 2", "added 2"}));
    EXPECT_EQ(callback.Count(), 2u);
}

TEST(BattleCallbackTest, ACopyKeepsItsOwnHandlers) {
    BattleCallback<> original;
    int a = 0, b = 0;
    original.Add([&] { ++a; });
    BattleCallback<> copy = original;
    copy.Add([&] { ++b; });
    original();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    copy.Clear();
    copy();
    original();
    EXPECT_EQ(a, 2);
    EXPECT_TRUE(copy.Empty());
}

}  // namespace
