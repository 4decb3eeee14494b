// The rider mode's screen of an older expedition: the world level, the building it would fight at
// (the mode names none, so the screen says there is none and starts no battle), the buildings
// around (none are gathered) and the formation.
#pragma once

#include <memory>

#include "client/UIList.h"
#include "client/screens/older/ModeTargetPanel.h"

namespace Varnok::Engine {
class Image;
}

namespace Varnok::Client {

// A building near the party, as the mode would gather it; the list draws the buildings themselves.
struct AroundData {
    std::shared_ptr<Base::CellBuilding> building;
};

// A nearby building: "搜索" where it can hire, "远征" elsewhere.
class AroundDataItem : public UIListItem<std::shared_ptr<Base::CellBuilding>> {
public:
    Engine::Text* typeText = nullptr;
    Engine::Image* resType = nullptr;
    Engine::Text* costTurnText = nullptr;
    void DrawToDo(const std::shared_ptr<Base::CellBuilding>& building) override;
};

class RiderModePanel : public ModeTargetPanel {
public:
    UIListRoot* aroundLstRoot = nullptr;
    Engine::GameObject* noAroundObj = nullptr;  // shown while no building is around

    std::shared_ptr<Base::CellBuilding> GetTargetBuilding() const override { return nullptr; }
    void Awake() override;
    void OnOpen() override;
    void AddListeners() override;
    void RefreshAroundData();

private:
    std::unique_ptr<UIList<std::shared_ptr<Base::CellBuilding>, AroundDataItem>> aroundDataItemLst_;
};

}  // namespace Varnok::Client
