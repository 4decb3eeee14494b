/*
 * Follows a scene change from load to follow-up while showing a progress slider. OnOpen takes over
 * the load operation and listens for the loaded scene; OnSceneLoaded then makes that scene active
 * and waits for the returned operation, and AllDone closes the panel and runs the follow-up.
 * loadingPhase makes the hand-over happen once per opening, and StopListening is called on every
 * way out.
 */
#include "client/screens/common/LoadingPanel.h"

#include "client/ScreenRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {
namespace {

Engine::Engine& E() { return Engine::Engine::Get(); }

}  // namespace

void LoadingPanel::OnOpen() {
    // Drops a listener left from an earlier opening before a new one is added below.
    StopListening();
    loadingPhase = ELoadingPhase::Loading;
    loadOperation = args.load;
    loadingCompleteEvent = args.followUp;
    loadingScene = args.sceneName;
    unloadOperation.reset();
    if (loadingSlider) loadingSlider->SetValue(0, false);
    sceneLoadedListener_ = E().scenes().sceneLoaded.AddListener([this](Engine::Scene* scene, Engine::LoadMode) {
        OnSceneLoaded(scene);
    });
    if (loadOperation) {
        // The operation holds this listener, so a strong pointer in the lambda would make the
        // operation keep itself alive.
        std::weak_ptr<Engine::AsyncOperation> weak = loadOperation;
        loadDoneListener_ = loadOperation->completed.AddListener([this, weak](Engine::AsyncOperation*) {
            if (auto op = weak.lock()) op->completed.RemoveListener(loadDoneListener_);
        });
    }
}

void LoadingPanel::OnSceneLoaded(Engine::Scene* scene) {
    if (loadingPhase != ELoadingPhase::Loading || !scene) return;
    // Only the scene this screen loads ends the loading phase.
    if (!loadingScene.empty() && scene->name() != loadingScene) return;
    StopListening();
    loadingPhase = ELoadingPhase::Unloading;
    if (loadingSlider) loadingSlider->SetValue(1, false);
    unloadOperation = ClientCore::Instance().ChangeActiveScene(scene);
    // The follow-up waits for the operation returned by ChangeActiveScene, not merely for the new
    // scene to be loaded.
    E().scheduler().WhenDone(this, unloadOperation, [this] { AllDone(); });
}

void LoadingPanel::AllDone() {
    // The follow-up is moved out and the member cleared before anything else runs. It is called
    // last, so if it starts another scene change that reopens this panel, nothing here overwrites
    // the new state.
    FollowUp followUp = std::move(loadingCompleteEvent);
    loadingCompleteEvent = nullptr;
    ClosePanel();
    ClientCore::Instance().SceneChangeDone();
    if (followUp) followUp();
}

void LoadingPanel::FixedUpdate() {
    // Progress is copied only in the Loading phase; after that the slider stays at the 1 set by
    // OnSceneLoaded.
    if (loadingPhase == ELoadingPhase::Loading && loadingSlider && loadOperation)
        loadingSlider->SetValue(loadOperation->progress(), false);
}

void LoadingPanel::StopListening() {
    // TryGet is used because this also runs from OnDestroy, when the engine itself may be gone. An
    // id of 0 means not listening, which makes repeated calls harmless.
    if (auto* e = Engine::Engine::TryGet(); e && sceneLoadedListener_) e->scenes().sceneLoaded.RemoveListener(sceneLoadedListener_);
    sceneLoadedListener_ = 0;
}

void LoadingPanel::OnClose() { StopListening(); }

void LoadingPanel::OnDestroy() {
    StopListening();
    UIPanel::OnDestroy();
}

VARNOK_SCREEN(LoadingPanel) {
    screen.Arg("load", &LoadingPanel::Args::load)
        .Arg("followUp", &LoadingPanel::Args::followUp)
        .Arg("sceneName", &LoadingPanel::Args::sceneName)
        .Field("loadingSlider", &LoadingPanel::loadingSlider).Required();
}

}  // namespace Varnok::Client
