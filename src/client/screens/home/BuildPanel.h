// The build popup of an empty plot: the building's description and the price of its first level,
// paid from the global store.
#pragma once

#include <vector>

#include "client/UIPanel.h"

namespace Varnok::Config {
struct HQBuildingConfig;
}

namespace Varnok::Client {

class CostResBarRoot;

class BuildPanel : public UIPanel {
public:
    struct Args {
        std::vector<const Config::HQBuildingConfig*> rows;  // the first is built
    };
    Args args;
    Engine::Text* title = nullptr;
    Engine::Text* contentText = nullptr;
    CostResBarRoot* costRes = nullptr;
    const Config::HQBuildingConfig* hqBuilding = nullptr;

    void OnOpen() override;
    void ClickBuild();
    void ClickClose() { ClosePanel(); }
};

}  // namespace Varnok::Client
