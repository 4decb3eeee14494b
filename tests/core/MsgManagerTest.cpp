/*
 * Checks how the message bus calls, counts down and drops its listeners, above all when they
 * change the bus from inside a dispatch. Listeners are stored per event id and owner address, with
 * a number of calls left and a flag that Clean looks at. A dispatch calls the listeners present at
 * its start in the order they were added, and spent ones leave at its end. The callbacks append
 * names to a shared list, so one comparison covers both who was called and in which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MsgManager.h"

using namespace Varnok::Base;

namespace {

// A bus of its own per test, so tests do not see each other's listeners.
class MsgManagerTest : public ::testing::Test {
protected:
    MsgManager bus;
    std::vector<std::string> calls;
    const EEvent id = EEvent::GoldChange;

    // The callback copies the name but keeps a pointer to the fixture, so it may run only while
    // the test object lives.
    MsgManager::Callback Record(std::string name) {
        return [this, name](const MsgParam&) { calls.push_back(name); };
    }
};

// Asking for an id must not create an empty list for it as a side effect.
TEST_F(MsgManagerTest, DispatchWithoutListenersMakesNoEntry) {
    bus.DispatchMsg(id);
    EXPECT_FALSE(bus.HasList(id));
}

TEST_F(MsgManagerTest, CountsRunDownAndSpentListenersLeave) {
    // The integers serve as owners through their addresses alone; their values play no part.
    int a = 0, b = 0, c = 0;
    bus.AddListener(&a, id, Record("a"), -1, false);
    bus.AddListener(&b, id, Record("b"), 1, false);
    bus.AddListener(&c, id, Record("c"), 2, false);
    bus.DispatchMsg(id);
    bus.DispatchMsg(id);
    bus.DispatchMsg(id);
    // The first pass calls a, b and c, the second a and c, the third just a. A count of -1 has no
    // limit.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c", "a", "c", "a"}));
    EXPECT_EQ(bus.ListenerCount(id), 1u);
}

TEST_F(MsgManagerTest, CountZeroIsNeverCalledAndLeavesAtFirstDispatch) {
    int a = 0;
    bus.AddListener(&a, id, Record("zero"), 0, false);
    bus.DispatchMsg(id);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(bus.HasList(id));
}

TEST_F(MsgManagerTest, ListenerAddedDuringDispatchIsFirstCalledByTheNext) {
    int owner = 0;
    bus.AddListener(&owner, id,
                    [this, &owner](const MsgParam&) {
                        calls.push_back("first");
                        // Both listeners have the same owner, so the new one must be told apart
                        // from the spent one when the pass cleans up.
                        bus.AddListener(&owner, id, Record("added"), -1, false);
                    },
                    1, false);
    bus.DispatchMsg(id);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_EQ(bus.ListenerCount(id), 1u) << "the spent one left, the new one stays";
    bus.DispatchMsg(id);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(MsgManagerTest, ListenerRemovedDuringDispatchIsStillCalledThisTime) {
    int a = 0, b = 0;
    // This removes b while the pass that will reach b is still running. The first dispatch
    // therefore gives a, b and the second just a.
    bus.AddListener(&a, id, [this, &b](const MsgParam&) { bus.RemoveListener(&b, id); calls.push_back("a"); }, -1,
                    false);
    bus.AddListener(&b, id, Record("b"), -1, false);
    bus.DispatchMsg(id);
    bus.DispatchMsg(id);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));
}

TEST_F(MsgManagerTest, ManyListenersAreCalledInOrderAndOneShotsLeave) {
    std::vector<int> owners(12);
    for (int i = 0; i < 12; ++i)
        bus.AddListener(&owners[static_cast<std::size_t>(i)], id, Record(std::to_string(i)), i % 3 == 0 ? 1 : -1,
                        false);
    bus.DispatchMsg(id);
    bus.DispatchMsg(id);
    EXPECT_EQ(calls, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "1",
                                               "2", "4", "5", "7", "8", "10", "11"}));
    // Owners 0, 3, 6 and 9 had one call each, so 8 of the 12 stay and keep their order in the
    // second pass.
    EXPECT_EQ(bus.ListenerCount(id), 8u);
}

TEST_F(MsgManagerTest, NestedDispatchSpendsAOneShotListenerOnce) {
    int a = 0, b = 0;
    bool nested = false;
    bus.AddListener(&a, id,
                    [&](const MsgParam&) {
                        // The flag stops the recursion after one level. The inner pass calls this
                        // listener again, which then does nothing, and goes on to spend "once".
                        // When the outer pass reaches "once", its count is used up and it must be
                        // skipped.
                        if (!nested) {
                            nested = true;
                            bus.DispatchMsg(id);
                        }
                    },
                    -1, false);
    bus.AddListener(&b, id, Record("once"), 1, false);
    bus.DispatchMsg(id);
    EXPECT_EQ(calls, (std::vector<std::string>{"once"}));
    EXPECT_EQ(bus.ListenerCount(id), 1u);
}

TEST_F(MsgManagerTest, RemovingEveryListenerThenAddingOneKeepsTheNewOne) {
    // The owner drops its own listeners and subscribes again from inside the dispatch: the id's
    // first list ends empty, but the new listener must survive the clean-up after the pass.
    int owner = 0;
    bus.AddListener(&owner, id,
                    [this, &owner](const MsgParam&) {
                        bus.RemoveListener(&owner, id);
                        // The new listener must be added after the removal, because RemoveListener
                        // takes away everything the owner has on this id.
                        bus.AddListener(&owner, id, Record("again"), -1, false);
                    },
                    1, false);
    bus.DispatchMsg(id);
    ASSERT_EQ(bus.ListenerCount(id), 1u);
    bus.DispatchMsg(id);
    EXPECT_EQ(calls, (std::vector<std::string>{"again"}));
}

TEST_F(MsgManagerTest, ExceptionEndsTheDispatchAndSpentOnesLeaveNextTime) {
    int a = 0, b = 0, c = 0;
    bus.AddListener(&a, id, Record("a"), 1, false);
    // The throwing listener sits between the other two, so a has been called and c has not when
    // the dispatch ends.
    bus.AddListener(&b, id, [](const MsgParam&) { throw std::runtime_error("boom"); }, -1, false);
    bus.AddListener(&c, id, Record("c"), -1, false);
    EXPECT_THROW(bus.DispatchMsg(id), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    EXPECT_EQ(bus.ListenerCount(id), 3u) << "the spent listener is still stored";
    bus.RemoveListener(&b, id);
    // The spent a is not called again, although it was still stored. This pass reaches its end,
    // drops a, and leaves c as the one listener.
    bus.DispatchMsg(id);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(bus.ListenerCount(id), 1u);
}

TEST_F(MsgManagerTest, RemoveListenerDropsEveryListenerOfTheOwner) {
    int a = 0, b = 0;
    bus.AddListener(&a, id, Record("a1"), -1, false);
    bus.AddListener(&a, id, Record("a2"), -1, false);
    bus.AddListener(&b, EEvent::FoodChange, Record("b"), -1, false);
    // One call removes both a1 and a2. With no listener left the id's entry goes too, while the
    // other event is untouched.
    bus.RemoveListener(&a, id);
    EXPECT_FALSE(bus.HasList(id));
    EXPECT_TRUE(bus.HasList(EEvent::FoodChange));
    bus.RemoveListener(&a, EEvent::MailChanged);  // nothing there: nothing happens
}

TEST_F(MsgManagerTest, CleanDropsOnlyFlaggedListenersAndEmptyIds) {
    int a = 0;
    bus.AddListener(&a, id, Record("kept"), -1, false);
    // The last argument is the flag Clean goes by. Owner and id are the same as for "kept", so
    // neither of them decides what is dropped.
    bus.AddListener(&a, id, Record("dropped"), -1, true);
    bus.AddListener(&a, EEvent::FoodChange, Record("dropped too"), -1, true);
    bus.Clean();
    EXPECT_EQ(bus.ListenerCount(id), 1u);
    EXPECT_FALSE(bus.HasList(EEvent::FoodChange));
    bus.DispatchMsg(id);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept"}));
}

TEST(MsgParamTest, KeepsTheFirstFiveValues) {
    MsgParam seven = MsgParam::Of(1, 2, 3, 4, 5, 6, 7);
    EXPECT_EQ(seven.Get<int>(4), 5);
    // Get counts from 0 and the p accessors from 1, so Get(4) and p5() read the same slot.
    EXPECT_EQ(std::any_cast<int>(seven.p5()), 5);
    MsgParam two = MsgParam::Of(std::string("甲"), true);
    EXPECT_EQ(two.Get<std::string>(0), "甲");
    EXPECT_FALSE(two.p3().has_value());
    EXPECT_FALSE(two.p5().has_value());
    // Values are read back by their exact type; a string asked for as an int throws and is not
    // converted.
    EXPECT_THROW(two.Get<int>(0), std::bad_any_cast);
}

TEST(MsgManagerDispatchTest, ListenersReadTheParameters) {
    MsgManager bus;
    int got = 0;
    int owner = 0;
    bus.AddListener(&owner, EEvent::DateChange, [&](const MsgParam& p) { got = p.Get<int32_t>(0); }, -1, false);
    bus.DispatchMsg(EEvent::DateChange, MsgParam::Of(int32_t{3}));
    EXPECT_EQ(got, 3);
}

}  // namespace
