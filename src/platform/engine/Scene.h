// Scenes: named sets of root objects. The game registers what each scene builds; scenes load
// alone (replacing the others) or beside the loaded ones, asynchronously over a few frames with
// progress, and unload in the background. One holder scene keeps objects across every load.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Scheduler.h"

namespace Varnok::Engine {

class Scene {
public:
    explicit Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
    GameObject* FindRoot(const std::string& name) const;

private:
    friend class Engine;
    friend class GameObject;
    friend class SceneManager;
    std::string name_;
    int handle_;
    bool loaded_ = false;
    bool unloading_ = false;
    std::vector<std::shared_ptr<GameObject>> roots_;
};

enum class LoadMode { Single, Additive };

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    // Additive loads take this many frames; progress moves in equal steps and the scene is built on
    // the last. A single load has nothing on screen to show progress over (it replaces every scene):
    // it is built on the next frame, so a start does not sit on black frames.
    static constexpr int kLoadSteps = 4;
    static constexpr int kSingleLoadSteps = 1;

    void Register(const std::string& name, Builder build);
    bool IsRegistered(const std::string& name) const;

    // Throws when the name is not registered.
    OperationPtr LoadSceneAsync(const std::string& name, LoadMode mode = LoadMode::Additive);
    OperationPtr UnloadSceneAsync(Scene* scene);
    Scene* GetSceneByName(const std::string& name) const;
    Scene* GetActiveScene() const { return active_; }
    void SetActiveScene(Scene* s) { active_ = s; }
    std::vector<Scene*> LoadedScenes() const;  // the holder scene excluded
    Scene* Holder() const { return holder_.get(); }

    // Raised when any scene has finished loading (after its objects woke).
    Event<Scene*, LoadMode> sceneLoaded;

private:
    friend class Engine;
    struct PendingLoad {
        std::string name;
        LoadMode mode;
        OperationPtr op;
        int step = 0;
    };
    struct PendingUnload {
        Scene* scene;
        OperationPtr op;
        int step = 0;
    };
    void Advance(Engine& engine);  // one frame of every pending load and unload
    void BuildScene(Engine& engine, PendingLoad& load);

    std::map<std::string, Builder> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> holder_;
    std::vector<PendingLoad> loads_;
    std::vector<PendingUnload> unloads_;
    Scene* active_ = nullptr;
    int nextHandle_ = 1;
};

}  // namespace Varnok::Engine
