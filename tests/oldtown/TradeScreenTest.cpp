// The town's barter screen: entries moved whole or in part between the party's side and the
// trader's, moved chunks joining their origin, the balance and the trader's words, the undo on
// cancel and on closing, and the screen opened without a trader (the town's only opener).
#include <gtest/gtest.h>

#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/screens/common/SelectCountPanel.h"
#include "client/screens/older/TradePanel.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "player/Warehouse.h"
#include "units/BaseItem.h"
#include "warzonescreens/NewGameScreens.h"
#include "world/CellBuilding.h"
#include "world/older/TradeManager.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// Two kinds of the item table with a value, for the party's side and the trader's.
constexpr int32_t kMedicine = 2;
constexpr int32_t kFood = 56;

class TownTrade : public NewGameScreens {
protected:
    TownTrade() {
        player().warehouse->Clear();
        player().warehouse->AddItem(Base::ItemData(kMedicine, 5));
        trader = Base::CellBuilding::Create(1, 0, 0);
        trader->warehouse.AddItem(Base::ItemData(kFood, 4));
    }
    TradePanel* Trade() { return dynamic_cast<TradePanel*>(ui().GetCachedPanel(UIPanelType::TradePanel)); }
    void Open(bool withTrader = true) {
        if (withTrader) ui().Open<TradePanel>({.trader = trader});
        else ui().OpenPanel(UIPanelType::TradePanel);
        driver.Frames(1);
    }
    static std::string Row(int i) { return "TradePanel/Box/View/Content/Entry[" + std::to_string(i) + "]"; }
    void Tab(int index) {
        ASSERT_TRUE(driver.Click(index == TradePanel::kSellTab ? "TradePanel/Box/Tabs/SellTab" : "TradePanel/Box/Tabs/BuyTab"));
    }
    // Clicks a row and, for a stack of two or more, confirms the count asked for.
    void Move(int row, int32_t count) {
        ASSERT_TRUE(driver.Click(Row(row)));
        if (!driver.IsVisible("TradePanel/Box/SelectedPanel")) return;
        Trade()->selectCntRoot->slider->SetValue(static_cast<float>(count));
        ASSERT_TRUE(driver.Click("TradePanel/Box/SelectedPanel/ConfirmBtn"));
    }
    static int32_t Sell(int32_t id) { return Base::TradeManager::Instance().CalcItemGhostSellMoney(*Base::ItemData(id, 1).item); }
    static int32_t Buy(int32_t id) { return Base::TradeManager::Instance().CalcItemGhostBuyMoney(*Base::ItemData(id, 1).item); }
    struct Entry {
        int32_t id, count, state;
        bool operator==(const Entry&) const = default;
    };
    static std::vector<Entry> Side(const std::vector<TradeDataPtr>& side) {
        std::vector<Entry> out;
        for (const auto& e : side) out.push_back({e->data.ID(), e->data.count, e->state});
        return out;
    }
    Base::CellBuildingPtr trader;
};

TEST_F(TownTrade, SellingInTwoChunksJoinsThemAndTakingThemBackRestoresTheBalance) {
    Open();
    Tab(TradePanel::kSellTab);
    Move(0, 3);
    EXPECT_EQ(Side(Trade()->ghostItems), (std::vector<Entry>{{kMedicine, 2, 0}}));
    EXPECT_EQ(driver.TextOf(Row(0) + "/Num"), "x2");
    Move(0, 2);
    EXPECT_TRUE(Trade()->ghostItems.empty());
    EXPECT_EQ(Side(Trade()->traderItems), (std::vector<Entry>{{kFood, 4, 0}, {kMedicine, 5, 1}}));
    EXPECT_EQ(Trade()->moneyChanged, 5 * Sell(kMedicine));
    EXPECT_EQ(driver.TextOf("TradePanel/Box/Trader/Words"), "这交易不错，我会给你15枚金币。");
    EXPECT_EQ(driver.TextOf("TradePanel/Box/GhostInfo"), "你的队伍持有：" + std::to_string(player().Gold()) + "(+15)");

    // On the buy tab the sold stack shows its gain and takes the party's name marker.
    Tab(TradePanel::kBuyTab);
    EXPECT_EQ(driver.TextOf(Row(1) + "/Name"), "[+]" + Base::ItemData(kMedicine, 1).item->GetName());
    EXPECT_EQ(driver.TextOf(Row(1) + "/Value"), "+" + std::to_string(5 * Sell(kMedicine)));
    Move(1, 5);
    EXPECT_EQ(Side(Trade()->ghostItems), (std::vector<Entry>{{kMedicine, 5, 0}}));
    EXPECT_EQ(Trade()->moneyChanged, 0);
    EXPECT_EQ(driver.TextOf("TradePanel/Box/Trader/Words"), "挑点什么吧。");
}

TEST_F(TownTrade, CancelAndClosingPutEveryMovedEntryBackAndNoStoreEverChanges) {
    Open();
    Move(0, 4);  // buy all the food (value 2 each)
    Tab(TradePanel::kSellTab);
    Move(0, 2);  // sell two medicine (value 15: 3 each)
    EXPECT_EQ(Trade()->moneyChanged, 2 * Sell(kMedicine) - 4 * Buy(kFood));
    ASSERT_EQ(Trade()->moneyChanged, -2);
    EXPECT_EQ(driver.TextOf("TradePanel/Box/Trader/Words"), "你得付我2枚金币,一个都不能少。");
    EXPECT_EQ(driver.TextOf(Row(1) + "/Value"), "-8");  // the food bought, on the party's side
    ASSERT_TRUE(driver.Click("TradePanel/Box/ConfirmBtn"));  // a preview: nothing carried out
    EXPECT_EQ(player().warehouse->GetItemCount(kMedicine), 5);
    EXPECT_EQ(trader->warehouse.GetItemCount(kFood), 4);
    ASSERT_TRUE(driver.Click("TradePanel/Box/CancelBtn"));
    EXPECT_EQ(Side(Trade()->ghostItems), (std::vector<Entry>{{kMedicine, 5, 0}}));
    EXPECT_EQ(Side(Trade()->traderItems), (std::vector<Entry>{{kFood, 4, 0}}));
    EXPECT_EQ(Trade()->moneyChanged, 0);

    Move(0, 4);
    ui().ClosePanel("TradePanel");
    EXPECT_EQ(Side(Trade()->ghostItems), (std::vector<Entry>{{kMedicine, 5, 0}}));
    EXPECT_EQ(player().warehouse->GetItemCount(kMedicine), 5);
    EXPECT_EQ(trader->warehouse.GetItemCount(kFood), 4);
}

TEST_F(TownTrade, PricesShowTheirShareOfTheValue) {
    EXPECT_EQ(TradePanel::PriceText(1, 7), "1 (14.3%)");  // a value of 7 sells for 7 / 5 cut
    EXPECT_EQ(TradePanel::PriceText(7, 7), "7 (100.0%)");
    EXPECT_EQ(TradePanel::PriceText(0, 0), "0 (0.0%)");    // an item of no value divides by nothing
    Open();
    const int32_t value = Base::ItemData(kFood, 1).item->GetItemValue();
    EXPECT_EQ(driver.TextOf(Row(0) + "/Value"), TradePanel::PriceText(Buy(kFood), value));
}

TEST_F(TownTrade, WithoutATraderTheTraderSideIsEmptyAndTheConfirmSaysItIsAPreview) {
    Open(false);
    EXPECT_TRUE(Trade()->traderItems.empty());
    EXPECT_FALSE(driver.IsVisible(Row(0)));
    EXPECT_EQ(driver.TextOf("TradePanel/Box/Trader/Place"), "附近没有商人");
    EXPECT_NE(driver.TextOf("TradePanel/Box/ConfirmBtn/Label").find("预览"), std::string::npos);
    Tab(TradePanel::kSellTab);
    Move(0, 5);
    EXPECT_EQ(Side(Trade()->traderItems), (std::vector<Entry>{{kMedicine, 5, 1}}));
    // A count of nothing moves nothing.
    Tab(TradePanel::kBuyTab);
    Move(0, 0);
    EXPECT_EQ(Side(Trade()->traderItems), (std::vector<Entry>{{kMedicine, 5, 1}}));
}

}  // namespace
}  // namespace Varnok::Testing
