// The home base's building overlays: an invisible button laid over each building model with the
// building's name and level, the countdown of a running upgrade, its production with the collect
// button and a notice; RedPointManager decides the notices. ProductionDataItem is the production
// view an overlay shows.
#pragma once

#include <memory>
#include <string>

#include "client/SceneSingleton.h"
#include "platform/engine/Object.h"

namespace Varnok::Engine {
class Image;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Base {
struct ProductionData;
}

namespace Varnok::Client {

class CounterDownItem;
class UIProcess;
class WorldBuildingObject;

// A production's item and its stock against what can wait.
class ProductionDataItem : public Engine::Component {
public:
    Engine::Image* itemImg = nullptr;
    UIProcess* countProcess = nullptr;
    void Init(const Base::ProductionData& p);
};

class BuildingBtn : public Engine::Component {
public:
    WorldBuildingObject* TargetBuilding = nullptr;
    Engine::Text* btnName = nullptr;
    Engine::Image* img = nullptr;
    CounterDownItem* leftTimeCounter = nullptr;
    ProductionDataItem* productionDataItem = nullptr;
    Engine::GameObject* redPointRoot = nullptr;
    Engine::Text* redPointText = nullptr;

    void Awake() override;
    // Kept over its model while the layout or the camera changes.
    void LateUpdate() override { Init(); }
    // Fits the overlay over its model's click box as "Main Camera_bak" shows it.
    void Init();
    void UpdateState();
    void ClickBtn();
    void ClickGetReward();
    void SetRedPointStr(const std::string& text);
    int32_t BuildingId() const;

private:
    // The model's object as last seen, so an overlay outliving its scene stops following it.
    const WorldBuildingObject* seen_ = nullptr;
    std::weak_ptr<Engine::GameObject> model_;
    bool ModelAlive();
};

// Decides the notice of a building overlay: the headquarters, which leads to the warzones, says
// "待攻打" while a warzone waits whose area is done; every other building says nothing.
class RedPointManager : public SceneSingleton<RedPointManager> {
public:
    void RefreshBuildingBtn(BuildingBtn& btn);
    static std::string HQNotice();
};

}  // namespace Varnok::Client
