/*
 * Drives the game frame by frame and runs the lifecycle of objects and components. The awoken_,
 * enabledCalled_, started_ and destroyed_ flags decide which callback a component may still get;
 * WakeComponent, RunStarts, the Notify methods and DestroyNow set or clear them around the calls.
 * Destroy only marks and queues, and FlushDestroys takes objects out after the frame's last
 * behaviour loop, so Step can gather plain component pointers once and use them until then.
 * Lifecycle callbacks run through Guarded, so one that throws does not end the frame.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/engine/Assets.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Scene3D.h"
#include "platform/engine/Template.h"
#include "platform/engine/Ui.h"

namespace Varnok::Engine {

namespace {
Engine* gCurrent = nullptr;

// Guarded builds this text only after a callback has thrown, so the component must still be
// attached to its object at that point.
std::string Where(const Component& c, const char* what) { return c.ClassName() + "." + what + " on " + c.gameObject()->Path(); }

bool Contains(const std::vector<Key>& v, Key k) { return std::find(v.begin(), v.end(), k) != v.end(); }
}  // namespace

bool Input::GetKey(Key k) const { return Contains(held_, k); }
bool Input::GetKeyDown(Key k) const { return Contains(down_, k); }
bool Input::GetKeyUp(Key k) const { return Contains(up_, k); }

Engine::Engine(std::unique_ptr<IBackend> backend) : backend_(std::move(backend)) {
    if (gCurrent) throw std::logic_error("only one engine may exist at a time");
    gCurrent = this;
    Registry::RegisterEngineClasses();
    assets_ = std::make_unique<Assets>(*backend_);
    events_ = std::make_unique<EventSystem>(*this);
    scenes_.holder_ = std::make_unique<Scene>("DontDestroyOnLoad", 0);
    scenes_.holder_->loaded_ = true;
}

Engine::~Engine() {
    // Everything left is torn down with its callbacks, while the engine can still be reached.
    std::vector<GameObject*> roots;
    ForEachRoot([&](GameObject& r) { roots.push_back(&r); });
    for (auto* r : roots) Destroy(r);
    FlushDestroys();
    for (auto& s : scenes_.scenes_) s->roots_.clear();
    scenes_.holder_->roots_.clear();
    // The event system goes only after the flush above, because DestroyNow calls events_->Forget
    // for each object it takes out.
    events_.reset();
    gCurrent = nullptr;
}

Engine& Engine::Get() {
    if (!gCurrent) throw std::logic_error("no engine is running");
    return *gCurrent;
}

Engine* Engine::TryGet() { return gCurrent; }

GameObject* Engine::CreateObject(const std::string& name, GameObject* parent) {
    if (parent) {
        auto obj = std::make_shared<GameObject>(name);
        obj->parent_ = parent;
        obj->scene_ = parent->scene_;
        // The parent's list keeps the owning pointer; the caller gets a plain one that must not be
        // used after the object is freed.
        parent->children_.push_back(obj);
        return obj.get();
    }
    Scene* s = scenes_.GetActiveScene();
    return CreateRoot(s ? *s : *scenes_.Holder(), name);
}

GameObject* Engine::CreateRoot(Scene& scene, const std::string& name) {
    auto obj = std::make_shared<GameObject>(name);
    obj->scene_ = &scene;
    scene.roots_.push_back(obj);
    return obj.get();
}

GameObject* Engine::Instantiate(const std::string& templatePath, GameObject* parent) {
    return Instantiate(*assets_->LoadTemplate(templatePath), parent);
}

GameObject* Engine::Instantiate(const Template& t, GameObject* parent) {
    GameObject* root = nullptr;
    {
        // The guard has its own block because WakeComponent returns at once while buildDepth_ is
        // above zero: waking inside it would do nothing. If this runs within an outer build,
        // WakeTree below still does nothing, and the outer builder's wake reaches the new objects
        // too.
        BuildGuard building(this);
        root = t.Build(*this, parent);
    }
    WakeTree(*root);
    return root;
}

GameObject* Engine::Clone(GameObject* original, GameObject* parent) {
    if (!original) throw std::invalid_argument("Clone of nothing");
    GameObject* copy = nullptr;
    {
        BuildGuard building(this);
        copy = Template::CopyOf(*this, *original, parent);
    }
    WakeTree(*copy);
    return copy;
}

void Engine::Destroy(GameObject* obj) {
    if (!obj || obj->destroyed_) return;
    bool wasActive = obj->activeInHierarchy();
    // OnDisable goes out before the marking, so the callbacks still see an object that is not
    // destroyed.
    if (wasActive) NotifyActiveChanged(*obj, false);
    std::function<void(GameObject&)> mark = [&](GameObject& o) {
        o.destroyed_ = true;
        // Its scheduled steps go now: none may run on an object that is going.
        scheduler_.CancelOwner(&o);
        for (auto& c : o.components_) scheduler_.CancelOwner(c.get());
        for (auto& ch : o.children_) mark(*ch);
    };
    mark(*obj);
    // Only the top object is queued; DestroyNow walks down to the children itself. Their
    // components keep destroyed_ false until then, which is how DestroyNow knows they still need
    // OnDestroy.
    pendingDestroyObjects_.push_back(obj->weak_from_this());
}

void Engine::Destroy(Component* c) {
    if (!c || c->destroyed_) return;
    if (c->enabledCalled_) {
        // Cleared before the call, so an OnDisable that disables or destroys the same component
        // does not trigger a second one.
        c->enabledCalled_ = false;
        Guarded([&] { return Where(*c, "OnDisable"); }, [&] { c->OnDisable(); });
    }
    c->destroyed_ = true;
    scheduler_.CancelOwner(c);
    pendingDestroyComponents_.push_back(c->weak_from_this());
}

void Engine::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    while (obj->parent_) obj = obj->parent_;
    if (obj->scene_ == scenes_.Holder()) return;
    if (obj->scene_) {
        auto& roots = obj->scene_->roots_;
        auto it = std::find_if(roots.begin(), roots.end(), [obj](const auto& p) { return p.get() == obj; });
        if (it == roots.end()) return;
        // This copy keeps the object alive between leaving the old scene's list and joining the
        // holder's.
        auto self = *it;
        roots.erase(it);
        scenes_.Holder()->roots_.push_back(self);
    }
    std::function<void(GameObject&)> assign = [&](GameObject& o) {
        o.scene_ = scenes_.Holder();
        for (auto& ch : o.children_) assign(*ch);
    };
    assign(*obj);
}

void Engine::ForEachRoot(const std::function<void(GameObject&)>& fn) {
    auto visit = [&](Scene& s) {
        // Works on a copy, so `fn` may add or remove roots; the copied pointers also keep each
        // root alive during the walk. Roots added meanwhile are not visited.
        auto roots = s.roots_;
        for (auto& r : roots)
            if (!r->destroyed_) fn(*r);
    };
    visit(*scenes_.Holder());
    for (auto& s : scenes_.scenes_)
        if (s->loaded_) visit(*s);
}

GameObject* Engine::Find(const std::string& path) {
    auto slash = path.find('/');
    // For "Canvas/Top/Title" the root name is "Canvas" and "Top/Title" is looked up below it.
    // Without a slash the whole text is the root name. Only the first root of that name is
    // searched, and the holder's roots come before those of the scenes.
    std::string first = path.substr(0, slash);
    GameObject* found = nullptr;
    ForEachRoot([&](GameObject& r) {
        if (!found && r.name() == first) found = &r;
    });
    if (!found || slash == std::string::npos) return found;
    return found->Find(path.substr(slash + 1));
}

void Engine::WakeComponent(Component& c) {
    // A component skipped here loses nothing: its flags stay unset, so a later WakeTree or
    // NotifyEnabledChanged can still wake it.
    if (buildDepth_ > 0 || c.destroyed_ || !c.gameObject_ || !c.gameObject_->activeInHierarchy()) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        Guarded([&] { return Where(c, "Awake"); }, [&] { c.Awake(); });
    }
    // Everything is checked again because Awake may have disabled or destroyed the component or
    // switched its object off. A component that is disabled from the start gets Awake but no
    // OnEnable until it is enabled.
    if (c.enabled_ && !c.enabledCalled_ && !c.destroyed_ && c.gameObject_->activeInHierarchy()) {
        c.enabledCalled_ = true;
        Guarded([&] { return Where(c, "OnEnable"); }, [&] { c.OnEnable(); });
    }
}

void Engine::WakeTree(GameObject& obj) {
    if (!obj.activeInHierarchy()) return;
    // Awake and OnEnable may add components or children, which would invalidate a walk over the
    // live lists.
    auto comps = obj.components_;
    for (auto& c : comps) WakeComponent(*c);
    auto children = obj.children_;
    for (auto& ch : children) WakeTree(*ch);
}

void Engine::NotifyActiveChanged(GameObject& obj, bool nowActive) {
    if (nowActive) {
        WakeTree(obj);
        return;
    }
    auto comps = obj.components_;
    for (auto& c : comps)
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            Guarded([&] { return Where(*c, "OnDisable"); }, [&] { c->OnDisable(); });
        }
    auto children = obj.children_;
    // A child whose own switch is off was already inactive, so its subtree has had its OnDisable
    // and is passed over.
    for (auto& ch : children)
        if (ch->active_) NotifyActiveChanged(*ch, false);
}

void Engine::NotifyEnabledChanged(Component& c) {
    if (c.enabled_) {
        WakeComponent(c);
    } else if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        Guarded([&] { return Where(c, "OnDisable"); }, [&] { c.OnDisable(); });
    }
}

void Engine::CollectBehaviours(std::vector<Component*>& out) {
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        // Stops at an inactive object without looking below it. The order is parent before
        // children, and each frame loop calls components in that order.
        if (!o.active_ || o.destroyed_) return;
        for (auto& c : o.components_)
            if (c->enabled_ && !c->destroyed_) out.push_back(c.get());
        for (auto& ch : o.children_) walk(*ch);
    };
    ForEachRoot(walk);
}

void Engine::RunStarts(std::vector<Component*>& all) {
    for (auto* c : all) {
        // A component woken after the list was gathered is not in it, so its Start and first
        // Update wait for the next frame.
        if (c->started_ || !c->awoken_ || !c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        Guarded([&] { return Where(*c, "Start"); }, [&] { c->Start(); });
    }
}

void Engine::HandleInput(std::vector<InputEvent>& evs) {
    for (auto& ev : evs) {
        switch (ev.type) {
            case InputEvent::Type::KeyDown:
                // A key pressed and released between two frames ends up in down_ and up_ but not
                // in held_: GetKeyDown and GetKeyUp are both true while GetKey is false.
                if (!Contains(input_.held_, ev.key)) input_.held_.push_back(ev.key);
                input_.down_.push_back(ev.key);
                break;
            case InputEvent::Type::KeyUp:
                std::erase(input_.held_, ev.key);
                input_.up_.push_back(ev.key);
                break;
            // `continue` moves on to the next event, so application notices do not reach
            // events_->Handle, while key events do.
            case InputEvent::Type::Pause: BroadcastPause(true); continue;
            case InputEvent::Type::Resume: BroadcastPause(false); continue;
            case InputEvent::Type::Quit: Quit(0); continue;
            case InputEvent::Type::Resized: screenResized.Invoke(backend_->Renderer().OutputSize()); continue;
            default: break;
        }
        events_->Handle(ev);
    }
}

void Engine::BroadcastPause(bool paused) {
    std::vector<Component*> all;
    CollectBehaviours(all);
    for (auto* c : all) Guarded([&] { return Where(*c, "OnApplicationPause"); }, [&] { c->OnApplicationPause(paused); });
    applicationPause.Invoke(paused);
}

void Engine::Step(double realSeconds) {
    // A stall of 2 s counts as 0.333 s, and a clock that ran backwards counts as 0. With timeScale
    // at 0, play time stands still and no new fixed steps fall due, but Update still runs and
    // unscaled time goes on.
    float dt = static_cast<float>(std::clamp(realSeconds, 0.0, static_cast<double>(kMaxFrameTime)));
    ++time_.frameCount;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.unscaledTime += dt;
    time_.time += time_.deltaTime;

    input_.down_.clear();
    input_.up_.clear();
    std::vector<InputEvent> evs;
    backend_->PollEvents(evs);
    HandleInput(evs);

    std::vector<Component*> all;
    CollectBehaviours(all);
    RunStarts(all);

    // The fixed steps owed by play time; a long frame pays at most kMaxFixedSteps and forgets the rest.
    fixedAccumulator_ += time_.deltaTime;
    float frameDelta = time_.deltaTime;
    int steps = 0;
    // At 60 frames a second, the first frame owes 0.0167 s and takes no step; the second owes
    // 0.0333 s, takes one and keeps 0.0133 s. The small tolerance stops rounding from putting off
    // a step that is due.
    while (fixedAccumulator_ >= time_.fixedDeltaTime - 1e-6 && steps < kMaxFixedSteps) {
        time_.deltaTime = time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        for (auto* c : all)
            if (c->started_ && c->IsActiveAndEnabled()) Guarded([&] { return Where(*c, "FixedUpdate"); }, [&] { c->FixedUpdate(); });
        fixedAccumulator_ -= time_.fixedDeltaTime;
        ++steps;
    }
    // After a 0.333 s frame, five steps pay 0.1 s and 0.233 s remain; the remainder by 0.02 keeps
    // about 0.013 s, so the debt does not pile up over later frames.
    if (steps == kMaxFixedSteps && fixedAccumulator_ >= time_.fixedDeltaTime)
        fixedAccumulator_ = std::fmod(fixedAccumulator_, static_cast<double>(time_.fixedDeltaTime));
    // The loop above put the fixed step into deltaTime; Update and LateUpdate need the frame's own
    // value back.
    time_.deltaTime = frameDelta;

    for (auto* c : all)
        if (c->started_ && c->IsActiveAndEnabled()) Guarded([&] { return Where(*c, "Update"); }, [&] { c->Update(); });

    scenes_.Advance(*this);
    scheduler_.RunDue(time_.time, time_.unscaledTime, time_.frameCount);

    for (auto* c : all)
        if (c->started_ && c->IsActiveAndEnabled()) Guarded([&] { return Where(*c, "LateUpdate"); }, [&] { c->LateUpdate(); });

    FlushDestroys();

    // Taken out first, so a completion that calls Post queues its function for the next frame
    // instead of growing the list being walked.
    auto posted = std::move(posted_);
    posted_.clear();
    for (auto& fn : posted) Guarded("completion", fn);

    // SetDrawInterval keeps the interval at 1 or more, so the division is defined. With 3, frames
    // 3, 6 and 9 are drawn.
    if (time_.frameCount % drawInterval_ == 0) Draw();
}

void Engine::FlushDestroys() {
    // OnDestroy and OnDisable may destroy more things, so this repeats until both queues stay
    // empty. Components go first; one whose object is also queued has left the list by the time
    // DestroyNow walks it, and so gets a single OnDestroy.
    while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
        auto comps = std::move(pendingDestroyComponents_);
        pendingDestroyComponents_.clear();
        for (auto& w : comps) {
            auto c = w.lock();
            if (!c || !c->gameObject_) continue;
            if (c->awoken_) Guarded([&] { return Where(*c, "OnDestroy"); }, [&] { c->OnDestroy(); });
            // Destroy cancelled its steps already, but OnDestroy may have scheduled new ones.
            scheduler_.CancelOwner(c.get());
            auto& list = c->gameObject_->components_;
            std::erase_if(list, [&](const auto& p) { return p == c; });
            c->gameObject_->RefreshRoles();
        }
        auto objs = std::move(pendingDestroyObjects_);
        pendingDestroyObjects_.clear();
        for (auto& w : objs)
            if (auto o = w.lock()) DestroyNow(*o);
    }
}

void Engine::DestroyNow(GameObject& obj) {
    std::function<void(GameObject&)> callbacks = [&](GameObject& o) {
        auto comps = o.components_;
        for (auto& c : comps) {
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                Guarded([&] { return Where(*c, "OnDisable"); }, [&] { c->OnDisable(); });
            }
            // A component that never woke gets no OnDestroy. The callbacks run parent first, while
            // the tree is still attached, so paths and parents can still be read.
            if (c->awoken_ && !c->destroyed_) Guarded([&] { return Where(*c, "OnDestroy"); }, [&] { c->OnDestroy(); });
            c->destroyed_ = true;
            scheduler_.CancelOwner(c.get());
        }
        scheduler_.CancelOwner(&o);
        auto children = o.children_;
        for (auto& ch : children) callbacks(*ch);
    };
    callbacks(obj);
    events_->Forget(obj);
    std::shared_ptr<GameObject> keep;
    if (obj.parent_) {
        obj.parent_->DetachChild(&obj, keep);
    } else if (obj.scene_) {
        // Dropping this entry does not free the object yet: FlushDestroys holds a shared pointer
        // to it during the call.
        std::erase_if(obj.scene_->roots_, [&](const auto& p) { return p.get() == &obj; });
    }
}

void Engine::RunFrames(int frames, double frameSeconds) {
    for (int i = 0; i < frames && !quit_; ++i) Step(frameSeconds);
}

void Engine::RunFor(double seconds, double frameSeconds) {
    // Rounds up to whole frames: 0.06 s at 60 frames a second is 3.6, so 4 frames. The small
    // subtraction keeps a quotient just above a whole number from adding a frame.
    int frames = static_cast<int>(std::ceil(seconds / frameSeconds - 1e-9));
    RunFrames(frames, frameSeconds);
}

int Engine::Run() {
    // Starts the clock here, so the first step does not count the time spent before Run.
    lastNow_ = backend_->Now();
    while (!quit_) {
        double now = backend_->Now();
        Step(now - lastNow_);
        lastNow_ = now;
        if (!quit_) backend_->WaitFrame();
    }
    std::vector<Component*> all;
    CollectBehaviours(all);
    for (auto* c : all) Guarded([&] { return Where(*c, "OnApplicationQuit"); }, [&] { c->OnApplicationQuit(); });
    applicationQuit.Invoke();
    return exitCode_;
}

void Engine::Quit(int code) {
    // Only sets the flag: the current Step runs to its end, and Run then sends OnApplicationQuit.
    // The last code given wins.
    quit_ = true;
    exitCode_ = code;
}

void Engine::Post(std::function<void()> fn) { posted_.push_back(std::move(fn)); }

std::vector<Canvas*> Engine::Canvases() {
    std::vector<Canvas*> list;
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (!o.activeSelf() || o.IsDestroyed()) return;
        if (o.HasRole(Role::Canvas))
            if (auto* c = o.GetComponent<Canvas>(); c && c->enabled()) {
                list.push_back(c);
                return;  // a canvas inside it is drawn as part of it
            }
        for (auto& ch : o.children()) walk(ch.operator*());
    };
    ForEachRoot(walk);
    // Canvases with equal sortingOrder keep the order in which the walk met them.
    std::stable_sort(list.begin(), list.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return list;
}

void Engine::LayoutNow() {
    for (auto* c : Canvases()) LayoutCanvas(*c, backend_->Renderer().OutputSize());
}

void Engine::Draw() {
    LayoutNow();
    auto& r = backend_->Renderer();
    r.BeginFrame(Color{0, 0, 0, 1});
    // The scene is drawn first and the canvases over it, the highest sortingOrder last and so on
    // top.
    DrawScene(*this, r, *assets_);
    for (auto* c : Canvases()) DrawCanvas(*c, r, *assets_);
    r.EndFrame();
}

}  // namespace Varnok::Engine
