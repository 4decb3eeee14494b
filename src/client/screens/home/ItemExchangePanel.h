// Fixed trades of carried-home items for rewards, opened up by the warzones won.
#pragma once

#include <memory>

#include "client/UIList.h"
#include "client/UIPanel.h"

namespace Varnok::Config {
struct GuildTaskConfig;
}

namespace Varnok::Client {

class ItemCostResBarRoot;
class RewardCostResBarRoot;

class ItemExchangeItem : public UIListItem<const Config::GuildTaskConfig*> {
public:
    RewardCostResBarRoot* resBar = nullptr;
    ItemCostResBarRoot* costItemRoot = nullptr;
    Engine::Text* nameText = nullptr;  // optional
    void DrawToDo(const Config::GuildTaskConfig* const& row) override;
    // Pays the whole cost from the global store, then grants the trade's reward and saves.
    bool Confirm();
    void ClickConfirm() { Confirm(); }
};

class ItemExchangePanel : public UIPanel {
public:
    UIListRoot* lstRoot = nullptr;
    Engine::GameObject* emptyText = nullptr;
    void OnOpen() override;
    void AddListeners() override;
    void Refresh();
    void ClickClose() { ClosePanel(); }
    // The trades of every completed warzone, in the order they were completed.
    static std::vector<const Config::GuildTaskConfig*> Trades();

private:
    std::unique_ptr<UIList<const Config::GuildTaskConfig*, ItemExchangeItem>> exchangeLst_;
};

}  // namespace Varnok::Client
