/*
 * Drives the frame loop by hand to pin down fixed steps, scheduled work, error handling and
 * application notices. Time moves only when a test calls Step, Frames or Seconds, so the results
 * depend on the durations passed in and on timeScale, not on the speed of the machine.
 */
#include "EngineFixture.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Engine;
using ::testing::ElementsAre;

TEST_F(EngineTest, FixedStepsFollowPlayTimeAtMostFiveAFrame) {
    auto* rec = engine.CreateObject("Obj")->AddComponent<Recorder>();
    engine.Step(0.001);  // start
    rec->fixedSteps = 0;
    // The cases run in order and share the time carried over. With steps of 0.02 s, the 0.3 s
    // frame owes about 15 and runs 5. The surplus is dropped: the last case, 0.02 s at scale 2, is
    // 0.04 s of play time and gives just 2 steps.
    struct Case {
        double frame;
        float scale;
        int steps;
    } cases[] = {{0.05, 1, 2}, {0.05, 1, 3}, {0.01, 1, 0}, {0.3, 1, 5}, {0.04, 0, 0}, {0.02, 2, 2}};
    // The first two frames of 0.05 s owe 2 steps and then 3 (0.01 s carried over).
    for (const auto& c : cases) {
        engine.time().timeScale = c.scale;
        rec->fixedSteps = 0;
        engine.Step(c.frame);
        EXPECT_EQ(rec->fixedSteps, c.steps) << "frame " << c.frame << " at scale " << c.scale;
    }
}

TEST_F(EngineTest, SchedulerRunsByPlayTimeNextFrameAndCompletionAndCancelsWithItsOwner) {
    auto* owner = engine.CreateObject("Owner")->AddComponent<Recorder>();
    std::vector<std::string> ran;
    auto& s = engine.scheduler();
    s.After(owner, 0.5, [&] { ran.push_back("half second"); });
    s.NextFrame(nullptr, [&] { ran.push_back("next frame"); });
    auto op = std::make_shared<AsyncOperation>();
    s.WhenDone(nullptr, op, [&] { ran.push_back("done"); });
    s.AfterUnscaled(nullptr, 0.2, [&] { ran.push_back("unscaled"); });
    // At half speed the 0.5 s play-time timer needs a full second of frames, while the unscaled
    // 0.2 s timer ignores the scale. That is why "unscaled" shows up after 0.3 s and "half second"
    // only after a further 0.7 s.
    engine.time().timeScale = 0.5f;
    ui.Frames(1);
    EXPECT_THAT(ran, ElementsAre("next frame"));
    ui.Seconds(0.3);
    EXPECT_THAT(ran, ElementsAre("next frame", "unscaled"));
    op->Complete();
    ui.Frames(1);
    ui.Seconds(0.7);
    EXPECT_THAT(ran, ElementsAre("next frame", "unscaled", "done", "half second"));

    s.After(owner, 1, [&] { ran.push_back("never"); });
    s.NextFrame(owner->gameObject(), [&] { ran.push_back("never either"); });
    engine.Destroy(owner->gameObject());
    // Two seconds at half speed are one second of play time, enough for the first step to have run
    // had its owner lived.
    ui.Seconds(2);
    EXPECT_EQ(ran.size(), 4u);
    EXPECT_EQ(s.Pending(), 0u);
}

TEST_F(EngineTest, AStepAddedWhileStepsRunWaitsForTheNextFrame) {
    int calls = 0;
    engine.scheduler().NextFrame(nullptr, [&] {
        ++calls;
        engine.scheduler().NextFrame(nullptr, [&] { ++calls; });
    });
    ui.Frames(1);
    EXPECT_EQ(calls, 1);
    ui.Frames(1);
    EXPECT_EQ(calls, 2);
}

class Thrower : public Component {
public:
    void Update() override { throw std::out_of_range("no such key: Top"); }
};

TEST_F(EngineTest, AnExceptionIsLoggedWithItsKindAndTheLoopGoesOn) {
    auto* obj = engine.CreateObject("Bad");
    obj->AddComponent<Thrower>();
    // Sits after Thrower on the same object, so its three frames prove that one failing callback
    // does not cut off the next.
    auto* rec = obj->AddComponent<Recorder>();
    engine.scheduler().NextFrame(nullptr, [] { throw std::runtime_error("step failed"); });
    // An int is not a std::exception, so there is no kind or message to log but "unknown
    // exception".
    engine.Post([] { throw 42; });
    ui.Frames(3);
    EXPECT_EQ(rec->frames, 3);
    EXPECT_TRUE(ui.backend().LogContains("std::out_of_range: no such key: Top"));
    EXPECT_TRUE(ui.backend().LogContains("Update on Bad"));
    EXPECT_TRUE(ui.backend().LogContains("std::runtime_error: step failed"));
    EXPECT_TRUE(ui.backend().LogContains("unknown exception"));
}

TEST_F(EngineTest, ApplicationNoticesReachComponentsAndQuitEndsTheLoop) {
    std::vector<bool> pauses;
    engine.applicationPause.AddListener([&](bool p) { pauses.push_back(p); });
    ui.backend().SendPause(true);
    ui.backend().SendPause(false);
    ui.Frames(1);
    EXPECT_THAT(pauses, ElementsAre(true, false));
    bool quitHeard = false;
    engine.applicationQuit.AddListener([&] { quitHeard = true; });
    // Queued before Run, which would otherwise keep looping.
    ui.backend().SendQuit();
    EXPECT_EQ(engine.Run(), 0);
    EXPECT_TRUE(quitHeard);
}

}  // namespace
}  // namespace Varnok::Testing
