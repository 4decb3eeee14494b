// The landed-expedition screen's side widgets: the strategy card bar (StrategyCardRoot with its
// StrategyCardItem), the engine-point bar of the abyss areas (AbyssInfo) and one quest item of the
// run (EventTaskResItem).
#pragma once

#include <cstdint>
#include <memory>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "client/screens/common/ResBars.h"

namespace Varnok::Config {
struct StrategyConfig;
}

namespace Varnok::Client {

class TooltipElement;
class StrategyCardRoot;
class UIDrag;

class StrategyCardItem : public UIListItem<int32_t> {
public:
    Engine::Text* nameText = nullptr;
    Engine::Image* iconImg = nullptr;
    TooltipElement* _tip = nullptr;
    StrategyCardRoot* _panel = nullptr;
    UIDrag* _drag = nullptr;
    void Awake() override;
    void RegisterUIDrag(StrategyCardRoot* root) { _panel = root; }
    void DrawToDo(const int32_t& cardId) override;
};

class StrategyCardRoot : public Engine::Component {
public:
    UIListRoot* strategyLstRoot = nullptr;
    Engine::Text* cardCountText = nullptr;
    bool isInitFlag = false;
    const Config::StrategyConfig* draggingConfig = nullptr;
    StrategyCardItem* draggingItem = nullptr;

    void OnEnable() override;
    void RefreshLst();
    void SelectTargetStart(const Engine::PointerEventData& data, StrategyCardItem* item);
    void SelectTargetDrag(const Engine::PointerEventData& data);
    // The cards the bar lists: the ordinary ones, then the special ones.
    static std::vector<int32_t> Cards();

private:
    void PlaceDragged(Engine::Vec2 screenPoint);
    std::unique_ptr<UIList<int32_t, StrategyCardItem>> strategyItemLst_;
};

class AbyssInfo : public UIPanelItem {
public:
    UIProcess* process = nullptr;
    void RegisterEvent() override;
    void Refresh() override;
    void Setup() { Refresh(); }
};

// A quest item draws as a resource item does: its icon, count, name and tooltip.
class EventTaskResItem : public ResItem {};

}  // namespace Varnok::Client
