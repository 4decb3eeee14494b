// The small bars of item icons and counts that show what the player owns and what an action costs.
// ResItem draws an item and a count; ResCostItem a needed count, red while the player has less.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "config/BaseConfig.h"
#include "player/ItemData.h"

namespace Varnok::Config {
struct RewardPoolConfig;
}

namespace Varnok::Client {

class TooltipElement;

class ResItem : public UIListItem<Base::ItemDataPtr> {
public:
    Engine::Image* resImg = nullptr;
    Engine::Text* resText = nullptr;
    Engine::Text* nameText = nullptr;  // optional
    bool needShowMaxCount = false;
    TooltipElement* tip = nullptr;
    void Awake() override;
    void DrawToDo(const Base::ItemDataPtr& item) override;
};

class ResCostItem : public UIListItem<Config::ItemKVP> {
public:
    Engine::Image* resImg = nullptr;
    Engine::Text* resText = nullptr;
    bool isBattleRes = false;  // counted against the run store, not the global store
    bool needShowMaxCount = false;
    bool needShowWarehouseCount = false;
    TooltipElement* tip = nullptr;
    void Awake() override;
    void DrawToDo(const Config::ItemKVP& cost) override;
};

// The player's gold and score items, or what customRefreshEvent gives.
class ResBarRoot : public UIPanelItem {
public:
    UIListRoot* resLstRoot = nullptr;
    std::function<std::vector<Base::ItemDataPtr>()> customRefreshEvent;
    void Awake() override;
    void RegisterEvent() override;
    void Refresh() override;
    void RefreshItemLst(const std::vector<Config::ItemKVP>& items);
    void Show(const std::vector<Base::ItemDataPtr>& items);
    UIList<Base::ItemDataPtr, ResItem>* list() { return resLst_.get(); }

private:
    std::unique_ptr<UIList<Base::ItemDataPtr, ResItem>> resLst_;
};

class ScoreResBarRoot : public ResBarRoot {
public:
    void Refresh() override;
};

class ShipResBarRoot : public ResBarRoot {
public:
    void Refresh() override;
};

class RewardCostResBarRoot : public ResBarRoot {
public:
    const Config::RewardPoolConfig* rewardConfig = nullptr;
    void RegisterEvent() override {}
    void Refresh() override;
    void SetConfig(int32_t rewardPoolId);
    void SetConfig(const Config::RewardPoolConfig* row);
};

// A bar its owner fills; it never refreshes by itself.
class CostResBarRoot : public Engine::Component {
public:
    UIListRoot* resLstRoot = nullptr;
    void Awake() override;
    void Init(const std::vector<Config::ItemKVP>& items);
    void Init(const std::vector<Base::ItemDataPtr>& items);

private:
    std::unique_ptr<UIList<Base::ItemDataPtr, ResItem>> resLst_;
};

class ResCostRoot : public UIPanelItem {
public:
    UIListRoot* resLstRoot = nullptr;
    std::function<std::vector<Config::ItemKVP>()> customRefreshEvent;
    void Awake() override;
    void RegisterEvent() override;
    void Refresh() override;
    void RefreshItemLst(const std::vector<Config::ItemKVP>& items);
    UIList<Config::ItemKVP, ResCostItem>* list() { return resLst_.get(); }

private:
    std::unique_ptr<UIList<Config::ItemKVP, ResCostItem>> resLst_;
};

// A fixed cost, redrawn against the new counts whenever the items change.
class ItemCostResBarRoot : public ResCostRoot {
public:
    std::vector<Config::ItemKVP> itemCostLst;
    void SetConfig(const std::vector<Config::ItemKVP>& costs);
    void Refresh() override;
};

}  // namespace Varnok::Client
