// The choice of a simple building for an empty room of a stage building, paid with one engineering
// point of the stage run and the building's parts.
#pragma once

#include <memory>

#include "client/UIList.h"
#include "client/UIPanel.h"

namespace Varnok::Config {
struct SimpleBuildingConfig;
}
namespace Varnok::Base {
class FuncRoomData;
}

namespace Varnok::Client {

class SimpleBuildingBuildItem : public UIListItem<const Config::SimpleBuildingConfig*> {
public:
    Engine::Text* nameText = nullptr;
    Engine::Text* descText = nullptr;
    Engine::Text* costText = nullptr;
    void DrawToDo(const Config::SimpleBuildingConfig* const& row) override;
};

class SimpleBuildingSelectPanel : public UIPanel {
public:
    struct Args {
        std::shared_ptr<Base::FuncRoomData> room;
    };
    Args args;
    UIListRoot* buildLstRoot = nullptr;
    Engine::Text* infoText = nullptr;
    std::shared_ptr<Base::FuncRoomData> RoomData;

    void Awake() override;
    void OnOpen() override;
    void ConfirmBuild();
    const Config::SimpleBuildingConfig* Selected() const;
    UIList<const Config::SimpleBuildingConfig*, SimpleBuildingBuildItem>* list() { return buildLst_.get(); }

private:
    std::unique_ptr<UIList<const Config::SimpleBuildingConfig*, SimpleBuildingBuildItem>> buildLst_;
};

}  // namespace Varnok::Client
