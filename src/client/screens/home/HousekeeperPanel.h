// The housekeeper: what every production building holds, one button that collects it all, and
// the ways to the home store, the boxes and the two equipment lists.
#pragma once

#include <memory>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "player/PlayerRecords.h"

namespace Varnok::Engine {
class Image;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Client {

class GatherResItem : public UIListItem<std::shared_ptr<Base::ProductionData>> {
public:
    Engine::Image* resImg = nullptr;
    Engine::Text* productionText = nullptr;
    void DrawToDo(const std::shared_ptr<Base::ProductionData>& production) override;
};

class HousekeeperPanel : public UIPanel {
public:
    UIListRoot* gatherResLstRoot = nullptr;

    void OnOpen() override;
    void AddListeners() override;
    void Refresh();
    std::vector<std::shared_ptr<Base::ProductionData>> GetLst() const;
    void GatherAllRes();
    void ClickWarehouse();
    void ClickOpenBox();
    void ClickEquipLst();
    void ClickToolsmanEquipLst();
    void ClickClose() { ClosePanel(); }

private:
    std::unique_ptr<UIList<std::shared_ptr<Base::ProductionData>, GatherResItem>> gatherResLst_;
};

}  // namespace Varnok::Client
