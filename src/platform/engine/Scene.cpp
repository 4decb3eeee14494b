/*
 * Queues scene loads and unloads and carries them out one step per call of Advance. The Async
 * methods only record a request and return its operation; Advance moves the progress, and on a
 * load's last step BuildScene builds, wakes and announces the scene. An unload first destroys the
 * roots and on the next call marks the scene as not loaded. Unloaded scenes stay in scenes_, and
 * the lookups skip them by their loaded_ flag.
 */
#include "platform/engine/Scene.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Engine.h"

namespace Varnok::Engine {

GameObject* Scene::FindRoot(const std::string& name) const {
    for (auto& r : roots_)
        if (!r->IsDestroyed() && r->name() == name) return r.get();
    return nullptr;
}

void SceneManager::Register(const std::string& name, Builder build) { builders_[name] = std::move(build); }

bool SceneManager::IsRegistered(const std::string& name) const { return builders_.count(name) > 0; }

OperationPtr SceneManager::LoadSceneAsync(const std::string& name, LoadMode mode) {
    if (!IsRegistered(name)) throw std::invalid_argument("scene '" + name + "' is not registered");
    auto op = std::make_shared<AsyncOperation>();
    op->name = "load " + name;
    loads_.push_back({name, mode, op, 0});
    return op;
}

OperationPtr SceneManager::UnloadSceneAsync(Scene* scene) {
    auto op = std::make_shared<AsyncOperation>();
    op->name = "unload " + (scene ? scene->name() : std::string("(none)"));
    if (!scene || !scene->loaded_ || scene->unloading_) {
        // Nothing to unload: it completes at once, so a waiting caller goes on.
        op->Complete();
        return op;
    }
    // Set at once, so a second request for the same scene completes immediately instead of
    // queueing another unload.
    scene->unloading_ = true;
    unloads_.push_back({scene, op, 0});
    return op;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->loaded_ && s->name_ == name) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        if (s->loaded_) out.push_back(s.get());
    return out;
}

void SceneManager::BuildScene(Engine& engine, PendingLoad& load) {
    scenes_.push_back(std::make_unique<Scene>(load.name, nextHandle_++));
    Scene& scene = *scenes_.back();
    // An additive load becomes active only when no loaded scene is active.
    if (load.mode == LoadMode::Single || !active_ || !active_->loaded_) active_ = &scene;
    {
        // The whole scene is built before any of its components wakes.
        Engine::BuildGuard building(&engine);
        Guarded("building scene " + load.name, [&] { builders_[load.name](scene); });
    }
    // Set before waking, so a component that looks up its scene by name while waking finds it.
    scene.loaded_ = true;
    // Iterates over a copy, since waking components may add roots to the scene.
    auto roots = scene.roots_;
    for (auto& r : roots) engine.WakeTree(*r);
    if (load.mode == LoadMode::Single) {
        // The new scene woke first; now every other scene goes.
        for (auto& s : scenes_)
            if (s.get() != &scene && s->loaded_ && !s->unloading_) UnloadSceneAsync(s.get());
    }
    load.op->Complete();
    sceneLoaded.Invoke(&scene, load.mode);
}

void SceneManager::Advance(Engine& engine) {
    // The queue is emptied first: a load requested by a builder or listener lands in loads_ and
    // takes its first step on the next call.
    auto loads = std::move(loads_);
    loads_.clear();
    for (auto& load : loads) {
        ++load.step;
        const int steps = load.mode == LoadMode::Single ? kSingleLoadSteps : kLoadSteps;
        if (load.step < steps) {
            load.op->SetProgress(static_cast<float>(load.step) / steps);
            loads_.push_back(load);
        } else {
            BuildScene(engine, load);
        }
    }
    // Taken after the loads, so the unloads queued by a single load take their first step in this
    // same call.
    auto unloads = std::move(unloads_);
    unloads_.clear();
    for (auto& u : unloads) {
        ++u.step;
        if (u.step == 1) {
            // Its objects go at the end of this frame; the unload completes on the next.
            for (auto& r : u.scene->roots_) engine.Destroy(r.get());
            u.op->SetProgress(0.5f);
            unloads_.push_back(u);
        } else {
            u.scene->loaded_ = false;
            u.scene->unloading_ = false;
            u.scene->roots_.clear();
            // The active role passes to the earliest created scene that is still loaded, or to
            // none.
            if (active_ == u.scene) {
                active_ = nullptr;
                for (auto& s : scenes_)
                    if (s->loaded_) {
                        active_ = s.get();
                        break;
                    }
            }
            u.op->Complete();
        }
    }
}

}  // namespace Varnok::Engine
