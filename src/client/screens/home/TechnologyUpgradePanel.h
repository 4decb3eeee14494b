// The ship's technologies: every attribute and adventure-skill room, or the one asked for.
#pragma once

#include <memory>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"

namespace Varnok::Config {
struct RoomConfig;
}

namespace Varnok::Base {
struct SearchProcessData;
}

namespace Varnok::Client {

class RoomConfigItem;

// A run's search progress as a list row; the current run's is marked when the layout asks for it.
class StudyProcessItem : public UIListItem<std::shared_ptr<Base::SearchProcessData>> {
public:
    Engine::Text* nameText = nullptr;
    UIProcess* process = nullptr;
    Engine::GameObject* isCurSelected = nullptr;
    bool showSelect = false;
    void DrawToDo(const std::shared_ptr<Base::SearchProcessData>& search) override;
};

class TechnologyUpgradePanel : public UIPanel {
public:
    struct Args {
        int32_t techId = 0;  // 0: every listed technology
    };
    Args args;
    UIListRoot* roomLstRoot = nullptr;
    Engine::Text* resText = nullptr;
    std::vector<int32_t> specialIdLst;

    void OnOpen() override;
    void AddListeners() override;
    void Refresh();
    void ClickClose() { ClosePanel(); }

private:
    std::unique_ptr<UIList<const Config::RoomConfig*, RoomConfigItem>> uiLst_;
};

// One technology and its upgrade button; it goes away once that technology stops upgrading.
class TechLevelUpDetailPanel : public UIPanel {
public:
    struct Args {
        int32_t techId = 0;
    };
    Args args;
    RoomConfigItem* techItem = nullptr;

    void OnOpen() override;
    void AddListeners() override;
    void ClickUpgrade();
    void OnClickSpeedUp();
    void ClickClose() { ClosePanel(); }
};

}  // namespace Varnok::Client
