// A recorder component that writes every callback it receives into one shared list, and a fixture
// with a fresh headless engine.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "support/ScreenDriver.h"
#include "support/TestSupport.h"

namespace Varnok::Testing {

// A function-local static in an inline function is one object for the whole test binary, so
// recorders in any test file append to the same list. It outlives each test, which is why
// EngineTest empties it first.
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class Recorder : public Engine::Component {
public:
    explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
    std::string tag;
    // Off by default, so that comparisons of the whole list see only lifecycle callbacks and
    // clicks. The counters fixedSteps and frames rise whether it is set or not.
    bool recordTicks = false;
    void Awake() override { Calls().push_back(tag + ".Awake"); }
    void OnEnable() override { Calls().push_back(tag + ".OnEnable"); }
    void Start() override { Calls().push_back(tag + ".Start"); }
    void FixedUpdate() override {
        ++fixedSteps;
        if (recordTicks) Calls().push_back(tag + ".FixedUpdate");
    }
    void Update() override {
        ++frames;
        if (recordTicks) Calls().push_back(tag + ".Update");
    }
    void LateUpdate() override {
        if (recordTicks) Calls().push_back(tag + ".LateUpdate");
    }
    void OnDisable() override { Calls().push_back(tag + ".OnDisable"); }
    void OnDestroy() override { Calls().push_back(tag + ".OnDestroy"); }
    void ClickMe() { Calls().push_back(tag + ".ClickMe"); }
    void Pick(int i) { Calls().push_back(tag + ".Pick " + std::to_string(i)); }
    int fixedSteps = 0;
    int frames = 0;
    Engine::GameObject* target = nullptr;
    int count = 0;
};

// A screen-like class whose handler and field come from its base.
class DerivedRecorder : public Recorder {};

// The derived class names its base by string and is registered before it, so a base name has to be
// accepted ahead of its own registration. The fixture calls this for every test, so registering a
// name again must stay harmless too.
inline void RegisterRecorder() {
    Engine::Registry::Register<DerivedRecorder>("DerivedRecorder", "Recorder").Bind("Inherited", &Recorder::ClickMe).Field("tagToo", &Recorder::tag);
    Engine::Registry::Register<Recorder>("Recorder")
        .Field("tag", &Recorder::tag)
        .Field("target", &Recorder::target)
        .Field("count", &Recorder::count)
        .Bind("ClickMe", &Recorder::ClickMe)
        .Bind("Pick", &Recorder::Pick);
}

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        Calls().clear();
        RegisterRecorder();
    }
    ScreenDriver ui;
    // Refers into ui, so it must stay declared after it: members are initialised in declaration
    // order.
    Engine::Engine& engine = ui.engine();
};

}  // namespace Varnok::Testing
