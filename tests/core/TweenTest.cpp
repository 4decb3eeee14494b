/*
 * Checks chains of timed steps and calls, and the shared runner that advances them. Start runs the
 * first steps at once, and the chain joins the running list only at the end of the runner's next
 * pass. From then on each pass adds its time to the current step. Calls take no time, so a chain
 * made of calls alone can finish inside Start. A finished chain leaves in a pass of the runner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MsgManager.h"
#include "core/TweenManager.h"
#include "support/TestSupport.h"

using namespace Varnok::Base;

namespace {

class TweenTest : public ::testing::Test {
protected:
    // The runner is one object for the whole process, so chains of another test must not be left
    // in it.
    void SetUp() override { TweenManager::Instance().Clean(); }
    void TearDown() override { TweenManager::Instance().Clean(); }
    TweenManager& runner() { return TweenManager::Instance(); }
    std::vector<std::string> log;
};

// A step that records the progress it is given.
struct ProgressStep : TweenAction {
    // Not owned: the vector must outlive the chain that holds this step.
    std::vector<float>* seen;
    explicit ProgressStep(std::vector<float>* s, float t) : seen(s) { time = t; }
    void Update(float progress) override { seen->push_back(progress); }
};

// A client chain bound to a scene object.
struct BoundTween : LogicTween {
    const void* object;
    explicit BoundTween(const void* o) : object(o) {}
    const void* BoundObject() const override { return object; }
};

TEST_F(TweenTest, FuncWaitFunc) {
    bool finished = false;
    auto chain = LogicTween::Create();
    chain->Func([&] { log.push_back("A"); }).Wait(0.5f).Func([&] { log.push_back("B"); });
    // Set before Start, because a chain can already finish there.
    chain->finishEvent = [&](bool ok) { finished = ok; };
    chain->Start();
    EXPECT_EQ(log, (std::vector<std::string>{"A"})) << "A runs during Start";
    runner().Update(0.3f);  // the chain joins the running list after this pass
    runner().Update(0.3f);
    EXPECT_EQ(log.size(), 1u);
    // The first pass did not count, so the wait has had 0.3 and now reaches 0.6, past its 0.5.
    runner().Update(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(finished);
    EXPECT_TRUE(runner().tweenList.empty()) << "removed in the pass it finished";
}

TEST_F(TweenTest, ChainOfCallsFinishesDuringStartAndLeavesAfterTwoPasses) {
    auto chain = LogicTween::Create();
    chain->Func([&] { log.push_back("1"); }).Func([&] { log.push_back("2"); });
    chain->Start();
    EXPECT_EQ(log, (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(chain->finishFlag);
    // The chain has already finished but joins the list after this pass all the same; the next
    // pass removes it.
    runner().Update(0.1f);
    EXPECT_EQ(runner().tweenList.size(), 1u);
    runner().Update(0.1f);
    EXPECT_TRUE(runner().tweenList.empty());
}

TEST_F(TweenTest, ProgressOfATimedStep) {
    std::vector<float> seen;
    auto chain = LogicTween::Create();
    chain->AddTweenAction(std::make_shared<ProgressStep>(&seen, 1.0f));
    chain->Start();
    runner().Update(0.0f);  // the pass after which it joins: not updated
    runner().Update(0.6f);
    EXPECT_FALSE(chain->finishFlag);
    runner().Update(0.6f);
    EXPECT_TRUE(chain->finishFlag);
    ASSERT_EQ(seen.size(), 3u);
    // The 0 comes from Start itself. Progress is elapsed time over the step's time and is not
    // capped: 0.6 + 0.6 over 1.0 gives 1.2.
    EXPECT_FLOAT_EQ(seen[0], 0.0f);
    EXPECT_FLOAT_EQ(seen[1], 0.6f);
    EXPECT_FLOAT_EQ(seen[2], 1.2f);
}

TEST_F(TweenTest, ChainStartedDuringAPassWaitsForTheNext) {
    std::vector<float> seen;
    auto inner = LogicTween::Create();
    inner->AddTweenAction(std::make_shared<ProgressStep>(&seen, 1.0f));
    auto outer = LogicTween::Create();
    // Waiting first makes sure the inner chain is started by the runner's pass and not by the
    // outer Start.
    outer->Wait(0.1f).Func([&] { inner->Start(); });
    outer->Start();
    runner().Update(0.0f);
    runner().Update(0.2f);  // outer starts inner in this pass
    EXPECT_EQ(seen.size(), 1u) << "only the start's update, not this pass's";
    runner().Update(0.5f);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[1], 0.5f);
}

TEST_F(TweenTest, RemoveTweenEndsTheChainsOfAnObject) {
    int object = 0, other = 0;
    std::vector<bool> results;
    auto a = std::make_shared<BoundTween>(&object);
    a->Wait(5.0f);
    a->finishEvent = [&](bool ok) { results.push_back(ok); };
    auto b = std::make_shared<BoundTween>(&other);
    b->Wait(5.0f);
    a->Start();
    b->Start();
    // No pass has run yet, so both chains are still waiting to join, and removal has to find them
    // there too.
    runner().RemoveTween(&object);
    // The finish event fires with false for a chain that was cut off. The chain bound to the other
    // object is not told anything.
    EXPECT_EQ(results, (std::vector<bool>{false}));
    EXPECT_TRUE(a->actionList.empty());
    runner().Update(0.1f);
    runner().Update(0.1f);
    ASSERT_EQ(runner().tweenList.size(), 1u);
    EXPECT_EQ(runner().tweenList[0], b);
}

// A chain needs at least one step before Start.
TEST_F(TweenTest, StartingAnEmptyChainFails) { EXPECT_THROW(LogicTween::Create()->Start(), std::logic_error); }

TEST_F(TweenTest, AttackDoneWithoutWaitersOnlyLogs) {
    // This local hides the fixture's string list of the same name.
    Varnok::Testing::LogCapture log;
    MsgManager::Instance().DispatchMsg(EEvent::Client_ActorAttackDone, MsgParam::Of(int32_t{4}, std::string("abc")));
    EXPECT_TRUE(log.Contains("abc的ActionId4完成"));
    EXPECT_TRUE(runner().attackDoneTweenList.empty());
}

}  // namespace
