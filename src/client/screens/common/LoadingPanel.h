// The loading screen of a scene change (on the top layer).
#pragma once

#include <string>

#include "client/ClientCore.h"
#include "client/UIPanel.h"
#include "platform/engine/Scene.h"

namespace Varnok::Client {

enum class ELoadingPhase { Loading = 0, Unloading = 1 };

// Follows a scene change: the load, then the old scene's unload, then the follow-up.
class LoadingPanel : public UIPanel {
public:
    struct Args {
        Engine::OperationPtr load;
        FollowUp followUp;       // may be none
        std::string sceneName;   // the scene being loaded
    };
    Args args;
    Engine::Slider* loadingSlider = nullptr;
    Engine::OperationPtr loadOperation;
    Engine::OperationPtr unloadOperation;
    FollowUp loadingCompleteEvent;
    ELoadingPhase loadingPhase = ELoadingPhase::Loading;
    std::string loadingScene;

    void OnOpen() override;
    void OnClose() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void AllDone();

private:
    void OnSceneLoaded(Engine::Scene* scene);
    void StopListening();
    int sceneLoadedListener_ = 0;
    int loadDoneListener_ = 0;
};

}  // namespace Varnok::Client
