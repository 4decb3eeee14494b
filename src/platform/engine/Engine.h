// The engine: the one main loop of the game, its clocks, scenes, scheduler, assets, interface
// events and the backend it draws through. One engine exists at a time (Engine::Get()).
//
// One frame (Step): input and application notices; components that still wait for Start; the
// fixed steps owed by play time (0.02 s each, at most kMaxFixedSteps a frame); Update with the
// frame time; due scheduled steps and scene loads; LateUpdate; deferred destroys; completions of
// outside requests (Post); layout and drawing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Backend.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Scheduler.h"

namespace Varnok::Engine {

class Assets;
class EventSystem;
class Template;
class Canvas;

struct Time {
    double time = 0;           // play time, scaled
    double unscaledTime = 0;
    float deltaTime = 0;       // this frame, scaled (inside FixedUpdate: the fixed step)
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    int64_t frameCount = 0;
    double fixedTime = 0;
};

// Keys and the pointer as they stand this frame.
class Input {
public:
    bool GetKey(Key k) const;
    bool GetKeyDown(Key k) const;
    bool GetKeyUp(Key k) const;
    Vec2 mousePosition;  // screen pixels, origin at the bottom-left corner
    bool mouseDown[3] = {false, false, false};

private:
    friend class Engine;
    std::vector<Key> held_, down_, up_;
};

class Engine {
public:
    static constexpr int kMaxFixedSteps = 5;
    static constexpr float kMaxFrameTime = 0.333f;

    explicit Engine(std::unique_ptr<IBackend> backend);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static Engine* TryGet();

    IBackend& backend() { return *backend_; }
    Time& time() { return time_; }
    Input& input() { return input_; }
    SceneManager& scenes() { return scenes_; }
    Scheduler& scheduler() { return scheduler_; }
    Assets& assets() { return *assets_; }
    EventSystem& events() { return *events_; }

    // Objects. A new object without parent is a root of the active scene (or of the holder scene
    // while no scene is loaded).
    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
    GameObject* CreateRoot(Scene& scene, const std::string& name);
    // A template by asset path ("Prefab/UI/MessagePanel"); throws when it is missing or bad.
    GameObject* Instantiate(const std::string& templatePath, GameObject* parent);
    GameObject* Instantiate(const Template& t, GameObject* parent);
    // A copy of an object (built again from its template when it came from one).
    GameObject* Clone(GameObject* original, GameObject* parent);
    // Deferred to the end of the frame; the object is inactive and skipped from now on.
    void Destroy(GameObject* obj);
    void Destroy(Component* c);
    void DontDestroyOnLoad(GameObject* obj);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        ForEachRoot([&](GameObject& root) {
            if (!found) found = root.GetComponentInChildren<T>(includeInactive);
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        ForEachRoot([&](GameObject& root) { root.GetComponentsInChildren<T>(out, includeInactive); });
        return out;
    }
    // A root of a loaded scene (or the holder) by name, or a path below one ("Canvas/Top").
    GameObject* Find(const std::string& path);
    void ForEachRoot(const std::function<void(GameObject&)>& fn);

    // The main loop.
    void Step(double realSeconds);
    void RunFrames(int frames, double frameSeconds = 1.0 / 60);
    void RunFor(double seconds, double frameSeconds = 1.0 / 60);
    // Runs until Quit; returns the exit code.
    int Run();
    void Quit(int code = 0);
    bool quitRequested() const { return quit_; }
    // Runs `fn` at the completion phase of the next frame (web replies, downloads).
    void Post(std::function<void()> fn);

    // Canvases, drawn in the order of their sorting order.
    std::vector<Canvas*> Canvases();
    void LayoutNow();

    Event<bool> applicationPause;  // true: went to the background
    Event<> applicationQuit;
    Event<Vec2> screenResized;
    // Frames drawn: one in every `n` (a scripted run that nobody watches frame by frame); 1 by default.
    void SetDrawInterval(int n) { drawInterval_ = n < 1 ? 1 : n; }

    // While a build guard lives (a scene or a template being made), new components do not wake;
    // the builder wakes the whole tree once it is complete.
    class BuildGuard {
    public:
        explicit BuildGuard(Engine* e) : engine_(e) {
            if (engine_) ++engine_->buildDepth_;
        }
        ~BuildGuard() {
            if (engine_) --engine_->buildDepth_;
        }
        BuildGuard(const BuildGuard&) = delete;
        BuildGuard& operator=(const BuildGuard&) = delete;

    private:
        Engine* engine_;
    };
    bool Building() const { return buildDepth_ > 0; }

    // Lifecycle plumbing used by objects and components.
    void WakeTree(GameObject& obj);
    void NotifyActiveChanged(GameObject& obj, bool nowActive);
    void NotifyEnabledChanged(Component& c);
    void WakeComponent(Component& c);

private:
    void HandleInput(std::vector<InputEvent>& events);
    void CollectBehaviours(std::vector<Component*>& out);
    void RunStarts(std::vector<Component*>& all);
    void FlushDestroys();
    void DestroyNow(GameObject& obj);
    void Draw();
    void BroadcastPause(bool paused);

    std::unique_ptr<IBackend> backend_;
    Time time_;
    Input input_;
    SceneManager scenes_;
    Scheduler scheduler_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<EventSystem> events_;
    std::vector<std::weak_ptr<GameObject>> pendingDestroyObjects_;
    std::vector<std::weak_ptr<Component>> pendingDestroyComponents_;
    std::vector<std::function<void()>> posted_;
    double fixedAccumulator_ = 0;
    bool quit_ = false;
    int drawInterval_ = 1;
    int exitCode_ = 0;
    double lastNow_ = -1;
    int buildDepth_ = 0;
};

}  // namespace Varnok::Engine
