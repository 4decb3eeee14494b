/*
 * Checks the order in which the engine calls components while scenes load, objects change state
 * and frames run. Recorders append to the shared Calls() list, and the tests compare that list
 * exactly, clearing it where earlier callbacks would get in the way. Scenes are registered as
 * builder lambdas that run during a later load, so a test has to advance frames until the
 * operation is done before it looks at the result.
 */
#include "EngineFixture.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Engine;
using ::testing::ElementsAre;

TEST_F(EngineTest, SceneWakesWholeBeforeAnyStartAndTicksInOrder) {
    engine.scenes().Register("Home", [&](Scene& s) {
        auto* a = engine.CreateRoot(s, "A");
        a->AddComponent<Recorder>("a");
        auto* b = engine.CreateObject("B", a);
        b->AddComponent<Recorder>("b");
        // Nothing wakes while the scene is still being built.
        EXPECT_TRUE(Calls().empty());
    });
    auto op = engine.scenes().LoadSceneAsync("Home");
    std::vector<float> progress;
    while (!op->isDone()) {
        // Sampled before each frame, so the list ends up with one entry per frame the load needed.
        progress.push_back(op->progress());
        ui.Frames(1);
    }
    EXPECT_EQ(progress.size(), static_cast<std::size_t>(SceneManager::kLoadSteps));
    EXPECT_THAT(Calls(), ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));
    Calls().clear();
    for (auto* r : engine.FindObjectsOfType<Recorder>()) r->recordTicks = true;
    // Start was absent after the load: it runs at the head of the following frame. At 0.02 s a
    // fixed step falls due, so FixedUpdate appears as well, and each phase visits both components
    // before the next phase begins.
    engine.Step(0.02);
    EXPECT_THAT(Calls(), ElementsAre("a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                                     "a.LateUpdate", "b.LateUpdate"));
}

TEST_F(EngineTest, DeactivatingAndDestroyingRunTheirCallbacksAndDestroyWaitsForTheFrameEnd) {
    auto* obj = engine.CreateObject("Obj");
    auto* rec = obj->AddComponent<Recorder>();
    auto* child = engine.CreateObject("Child", obj);
    child->AddComponent<Recorder>("c");
    EXPECT_THAT(Calls(), ElementsAre("r.Awake", "r.OnEnable", "c.Awake", "c.OnEnable"));
    Calls().clear();
    obj->SetActive(false);
    obj->SetActive(true);
    EXPECT_THAT(Calls(), ElementsAre("r.OnDisable", "c.OnDisable", "r.OnEnable", "c.OnEnable"));
    Calls().clear();

    // A weak pointer watches the object without keeping it alive, so its expiry shows when the
    // engine lets go.
    std::weak_ptr<GameObject> alive = obj->weak_from_this();
    engine.Destroy(obj);
    EXPECT_THAT(Calls(), ElementsAre("r.OnDisable", "c.OnDisable"));
    EXPECT_FALSE(alive.expired());  // still there until the frame ends
    // Searches already skip a destroyed object, although rec can still be read until the frame
    // ends. After that frame neither rec nor obj may be used.
    EXPECT_EQ(engine.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(rec->gameObject(), obj);
    ui.Frames(1);
    EXPECT_THAT(Calls(), ElementsAre("r.OnDisable", "c.OnDisable", "r.OnDestroy", "c.OnDestroy"));
    EXPECT_TRUE(alive.expired());
}

TEST_F(EngineTest, AComponentCreatedLaterStartsBeforeItsFirstFrame) {
    auto* obj = engine.CreateObject("Obj");
    auto* rec = obj->AddComponent<Recorder>();
    rec->recordTicks = true;
    EXPECT_THAT(Calls(), ElementsAre("r.Awake", "r.OnEnable"));
    rec->SetEnabled(false);
    ui.Frames(2);
    EXPECT_EQ(rec->frames, 0);  // disabled: no start, no frames
    rec->SetEnabled(true);
    Calls().clear();
    // Too short for a fixed step to fall due here, so FixedUpdate is missing from the expected
    // list although ticks are recorded.
    engine.Step(0.001);
    EXPECT_THAT(Calls(), ElementsAre("r.Start", "r.Update", "r.LateUpdate"));
}

TEST_F(EngineTest, SingleLoadWakesTheNewSceneBeforeTheOldGoesAndTheHolderStays) {
    engine.scenes().Register("Old", [&](Scene& s) { engine.CreateRoot(s, "OldRoot")->AddComponent<Recorder>("old"); });
    engine.scenes().Register("New", [&](Scene& s) { engine.CreateRoot(s, "NewRoot")->AddComponent<Recorder>("new"); });
    auto* kept = engine.CreateObject("Kept");
    kept->AddComponent<Recorder>("kept");
    engine.DontDestroyOnLoad(kept);
    auto first = engine.scenes().LoadSceneAsync("Old", LoadMode::Single);
    while (!first->isDone()) ui.Frames(1);
    // One more frame lets the old recorder's Start run now, so it cannot turn up in the list
    // cleared below.
    ui.Frames(1);
    std::vector<std::string> loaded;
    engine.scenes().sceneLoaded.AddListener([&](Scene* s, LoadMode) { loaded.push_back(s->name()); });
    Calls().clear();
    auto second = engine.scenes().LoadSceneAsync("New", LoadMode::Single);
    // A single load is built on the next frame: no frames of nothing before the new scene shows.
    ui.Frames(SceneManager::kSingleLoadSteps);
    ASSERT_TRUE(second->isDone());
    ui.Frames(2);
    // Nothing tagged "kept" is listed: the held object is neither disabled nor woken again by the
    // change of scene.
    EXPECT_THAT(Calls(), ElementsAre("new.Awake", "new.OnEnable", "old.OnDisable", "old.OnDestroy", "new.Start"));
    EXPECT_THAT(loaded, ElementsAre("New"));
    EXPECT_EQ(engine.scenes().GetActiveScene()->name(), "New");
    EXPECT_EQ(engine.scenes().GetSceneByName("Old"), nullptr);
    EXPECT_NE(engine.Find("Kept"), nullptr);
    EXPECT_NE(engine.Find("Canvas/Root"), nullptr);
}

TEST_F(EngineTest, AdditiveLoadKeepsTheOldSceneUntilItIsUnloaded) {
    engine.scenes().Register("A", [&](Scene& s) { engine.CreateRoot(s, "ARoot"); });
    engine.scenes().Register("B", [&](Scene& s) { engine.CreateRoot(s, "BRoot"); });
    auto a = engine.scenes().LoadSceneAsync("A", LoadMode::Single);
    ui.Frames(SceneManager::kLoadSteps);
    // No mode is given and ARoot survives, so the default is an additive load, which also leaves A
    // the active scene.
    auto b = engine.scenes().LoadSceneAsync("B");
    ui.Frames(SceneManager::kLoadSteps);
    ASSERT_TRUE(a->isDone() && b->isDone());
    EXPECT_NE(engine.Find("ARoot"), nullptr);
    EXPECT_NE(engine.Find("BRoot"), nullptr);
    EXPECT_EQ(engine.scenes().GetActiveScene()->name(), "A");
    auto unload = engine.scenes().UnloadSceneAsync(engine.scenes().GetSceneByName("A"));
    ui.Frames(2);
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(engine.Find("ARoot"), nullptr);
    // The active scene never points at an unloaded one.
    EXPECT_EQ(engine.scenes().GetActiveScene()->name(), "B");
    // An unregistered name throws from the call itself; no frame has to run first.
    EXPECT_THROW(engine.scenes().LoadSceneAsync("Nowhere"), std::invalid_argument);
}

}  // namespace
}  // namespace Varnok::Testing
