// The barter screen of the old town: the trader's stock and the party's run store side by side,
// entries moved between them with the running gold balance of the deal. It is a preview: the
// confirm carries out nothing, and closing puts every entry back on its own side.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "platform/engine/Math.h"
#include "player/ItemData.h"

namespace Varnok::Base {
class CellBuilding;
class Warehouse;
}  // namespace Varnok::Base

namespace Varnok::Engine {
class Image;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Client {

class SelectCountPanel;
class UITabRoot;

// One entry of a side: its own copy of a stack, and whether it was moved across in this deal.
struct TradeData {
    static constexpr int32_t kOwnSide = 0;
    static constexpr int32_t kMoved = 1;
    Base::ItemData data;
    int32_t state = kOwnSide;
    TradeData(int32_t itemId, int32_t count, int32_t s) : data(itemId, count), state(s) {}
};
using TradeDataPtr = std::shared_ptr<TradeData>;

class TradeItemBtn : public UIListItem<TradeDataPtr> {
public:
    Engine::Text* numText = nullptr;
    Engine::Text* nameText = nullptr;
    Engine::Text* valueText = nullptr;
    Engine::Image* iconImg = nullptr;
    bool isSellTab = false;
    void Awake() override;
    void DrawToDo(const TradeDataPtr& entry) override;

private:
    Engine::Color valueColor_;
};

class TradePanel : public UIPanel {
public:
    static constexpr int32_t kBuyTab = 0;
    static constexpr int32_t kSellTab = 1;

    struct Args {
        std::shared_ptr<Base::CellBuilding> trader;  // may be none: nobody to trade with
    };
    Args args;

    Engine::Text* traderText = nullptr;
    Engine::Text* ghostInfo = nullptr;
    Engine::Text* marketText = nullptr;
    Engine::Text* tradePlaceName = nullptr;
    UITabRoot* tabRoot = nullptr;
    UIListRoot* lstRoot = nullptr;
    Engine::GameObject* marketInfoRoot = nullptr;
    SelectCountPanel* selectCntRoot = nullptr;

    int32_t selectedIdx = kBuyTab;  // kept between openings
    TradeDataPtr selectedTrade;
    std::shared_ptr<Base::CellBuilding> cellBuilding;
    int32_t moneyChanged = 0;  // positive: the trader pays the player
    std::vector<TradeDataPtr> ghostItems;
    std::vector<TradeDataPtr> traderItems;

    void Awake() override;
    void OnOpen() override;
    void OnClose() override;

    void ClickEntry(const TradeDataPtr& entry);
    void OnCountConfirm();
    void preTrade(bool isSell, const TradeDataPtr& entry, int32_t count);
    void CancelTrade();
    void ConformTrade() {}
    void ClickEquipInfo() {}
    void ClickMarketInfo() {}
    void ClickClose() { ClosePanel(); }
    void redrawMoneyInfo();
    void Redraw();

    // The trader's words for a balance.
    static std::string TraderWords(int32_t balance);
    // "{price} ({percent}%)" for an entry on its own side: the unit price against the item's value.
    static std::string PriceText(int32_t price, int32_t value);

private:
    std::unique_ptr<UIList<TradeDataPtr, TradeItemBtn>> itemLst_;
};

}  // namespace Varnok::Client
