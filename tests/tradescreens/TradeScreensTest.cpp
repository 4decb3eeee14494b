// The shops and the home base's trade screens over a new game: buying in every currency through
// the confirm box, the wish list's redraws, the building's advert restock, the god building's
// shops, the recruit draws on a fake clock, the strong-soldier offer, the headquarters, the shop
// building, the item exchange, the player's card and the wish stones.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/ClientCore.h"
#include "client/UIManager.h"
#include "client/texts/GameHelperTexts.h"
#include "client/screens/home/DrawCardPanel.h"
#include "client/screens/home/HQPanel.h"
#include "client/screens/home/ItemExchangePanel.h"
#include "client/screens/home/PlayerInfoPanel.h"
#include "client/screens/management/GodCheatPanel.h"
#include "client/screens/management/ShopPanel.h"
#include "config/BuildingConfig.h"
#include "config/CardConfig.h"
#include "config/CommonRewardConfig.h"
#include "config/ConfigManager.h"
#include "config/ProfessionConfig.h"
#include "config/GuildTaskConfig.h"
#include "config/ItemConfig.h"
#include "config/RewardPoolConfig.h"
#include "config/WarzoneConfig.h"
#include "core/DebugInfo.h"
#include "core/EEvent.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "core/TimeManager.h"
#include "platform/base/DateTime.h"
#include "platform/base/Format.h"
#include "player/GoodsData.h"
#include "player/ItemData.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "player/ShipData.h"
#include "player/Warehouse.h"
#include "support/BuildingRowFixture.h"
#include "support/ExpeditionRunFixture.h"
#include "support/FakeClock.h"
#include "units/CommonReward.h"
#include "units/SerializableRoleData.h"
#include "world/CellBuilding.h"
#include "world/StageWorld.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
namespace Item = Base::SpecialItem;
using Base::EPriceType;
using Base::EShopType;
using Base::GoodsPtr;

// A potion: an item the party carries on its run (not one of the ship's own).
constexpr int32_t kPotion = 25;

// Adds the steps the trade tests share to the expedition fixture. Two stores run through all of
// them: Held and SetHeld work on scoreWarehouse, the global store, while Carried and SetCarried
// work on warehouse, the store of the current run. A purchase may be paid from one and delivered
// to the other, so the tests check both.
class TradeScreens : public ExpeditionRunTest {
public:
    // The cache is asked only once the panel is known to be open, so a null result here means
    // closed.
    UIPanel* Opened(UIPanelType type) { return ui().IsPanelOpening(type) ? ui().GetCachedPanel<UIPanel>(type) : nullptr; }
    // Gives null both for a closed panel and for an open one of another class, since dynamic_cast
    // passes a null pointer through.
    template <class T>
    T* OpenedAs(UIPanelType type) {
        return dynamic_cast<T*>(Opened(type));
    }
    int32_t Held(int32_t id) { return player().scoreWarehouse->GetItemCount(id); }
    int32_t Carried(int32_t id) { return player().warehouse->GetItemCount(id); }
    // Makes the count exact whatever was there before: with 12 in the store and a count of 5, it
    // removes 12 and adds 5. A count of zero stops after the removal and adds no empty item.
    static void Set(Base::Warehouse& store, int32_t id, int32_t count) {
        store.RemoveItem(id, store.GetItemCount(id));
        if (count > 0) store.AddItem(Base::ItemData(id, count));
    }
    void SetHeld(int32_t id, int32_t count) { Set(*player().scoreWarehouse, id, count); }
    void SetCarried(int32_t id, int32_t count) { Set(*player().warehouse, id, count); }
    // The newest hints, newest last.
    std::vector<std::string> Hints() {
        std::vector<std::string> all;
        for (auto* hint : driver.engine().FindObjectsOfType<UIHint>())
            if (hint->showText) all.push_back(hint->showText->text());
        return all;
    }
    // Hints leave as time passes, so this runs the driver until none is counted. The limit of 100
    // half-second steps, 50 seconds in all, keeps a lingering hint from hanging the test.
    void ClearHints() {
        for (int i = 0; i < 100 && GameHelper::ShowHintCount() > 0; ++i) driver.Seconds(0.5);
    }
    // The close button is looked for after seven seconds of advert. A fatal assertion in here
    // returns from this helper alone, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void WatchAdvertToTheEnd() {
        driver.Seconds(7);
        ASSERT_NE(driver.Find("AdvertOverlay/CloseBtn"), nullptr);
        ASSERT_TRUE(driver.Click("AdvertOverlay/CloseBtn"));
        driver.Frames(3);
    }
    // The reward popups over everything (a new game's first reward, a purchase sent home).
    void CloseRewards() {
        // Several popups can follow one another, and each round presses OK once, so the loop looks
        // again after every click and gives up after five.
        for (int i = 0; i < 5 && driver.Find("Canvas/Top/CommonReward"); ++i) {
            driver.Click("Canvas/Top/CommonReward/Box/OkBtn");
            driver.Frames(2);
        }
    }
    // Confirms by calling the box's handler directly instead of clicking through the driver. The
    // two frames let whatever the answer sets off reach the screen before the caller checks it.
    void ConfirmBox() {
        ASSERT_NE(Box(), nullptr);
        Box()->ClickConfirm();
        driver.Frames(2);
    }

    // ---- the shop ----
    ShopPanel* OpenShop(EShopType type, std::vector<GoodsPtr> goods, Base::CellBuildingPtr building = nullptr) {
        // The goods list and the building travel as the panel's arguments and can be read back
        // from shop->args. Without a building the shop has nothing to restock by advert.
        auto* panel = dynamic_cast<ShopPanel*>(ui().OpenPanel(UIPanelType::ShopPanel, type, std::move(goods), std::move(building)));
        driver.Frames(1);
        return panel;
    }
    // Price and Buy both build their paths on this one, so the index is the entry's place in the
    // shown list, counted from zero.
    static std::string Entry(int i) { return Common::StrFormat("ShopPanel/Box/Goods/Content/GoodsItem[{0}]", i); }
    std::string Price(int i) { return driver.TextOf(Entry(i) + "/Price/Text"); }
    bool ConfirmShown() { return driver.IsVisible("ShopPanel/Box/Confirm"); }
    // True means the clicks got through to the confirm button, not that the goods were bought: a
    // purchase refused for lack of money also returns true. It is false when the entry cannot be
    // clicked or opens no confirm box.
    bool Buy(int i) {
        if (!driver.Click(Entry(i))) return false;
        driver.Frames(1);
        if (!ConfirmShown()) return false;
        const bool reached = driver.Click("ShopPanel/Box/Confirm/Panel/ConfirmBtn");
        driver.Frames(1);
        return reached;
    }
    // The price is for one unit, while the shop sells the whole stock at once: a stock of 5 at 10
    // is shown and paid as 50.
    static GoodsPtr ItemGoods(int32_t id, int32_t stock, int32_t price, EPriceType type) {
        auto goods = std::make_shared<Base::GoodsData>(Base::ItemData(id, stock), type);
        goods->price = price;
        return goods;
    }
};

// ---------------- the shop ----------------

TEST_F(TradeScreens, EachEntryIsBoughtWholeInItsCurrencyAndTheBoxShowsExactlyThat) {
    ASSERT_NO_FATAL_FAILURE(LandFromTheHomeBase());
    auto wish = ItemGoods(kPotion, 3, 1, EPriceType::Gold);
    // This flag moves the payment from gold to wish stones, although the goods were made with a
    // gold price. The whole entry then costs one stone: three potions for x1, not x3.
    wish->isGodCheat = true;
    // The paid column is stock times price, 5 × 10 = 50, 3 × 20 = 60 and 2 × 15 = 30, except for
    // the wish entry. Gold and wish stones leave the run's store, gems and score the global one.
    struct Case {
        const char* what;
        GoodsPtr goods;
        int32_t payItem;
        bool payFromRun;
        int32_t paid;
        std::string price;
        bool deliveredHome;  // into the global store (with the reward popup), else the run store
    } cases[] = {
        {"gold", ItemGoods(kPotion, 5, 10, EPriceType::Gold), Item::Gold, true, 50, "x50", false},
        {"wish stones", wish, Item::DivinationItem, true, 1, "x1", false},
        {"gems", ItemGoods(kPotion, 3, 20, EPriceType::Gem), Item::ADCard, false, 60, "x60", true},
        {"score", ItemGoods(kPotion, 2, 15, EPriceType::Score), Item::Score, false, 30, "x30", true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearHints();
        auto& payer = c.payFromRun ? *player().warehouse : *player().scoreWarehouse;
        // Seven more than the cost is put in, so the remainder proves the exact sum taken. For
        // gold, 57 goes in, 50 is paid and 7 must be left.
        Set(payer, c.payItem, c.paid + 7);
        // The potion counts are taken before the purchase and compared as differences afterwards,
        // because earlier rounds of the loop have already delivered potions to the same stores.
        const int32_t run = Carried(kPotion), home = Held(kPotion);
        const int saves = saver->saves;
        ASSERT_NE(OpenShop(EShopType::Shop, {c.goods}), nullptr);
        EXPECT_EQ(Price(0), c.price);
        ASSERT_TRUE(driver.Click(Entry(0)));
        driver.Frames(1);
        ASSERT_TRUE(ConfirmShown());
        // The box names the stock and its price; the count cannot be moved off the whole stock.
        EXPECT_EQ(driver.TextOf("Confirm/Panel/Count/Text"), Common::StrFormat("x{0}", c.goods->stock));
        EXPECT_EQ(driver.TextOf("Confirm/Panel/Cost/Text"), c.price);
        // Dragging the handle far to the left would lower the count if the slider could move. The
        // text must stay at the full stock.
        driver.Drag("Confirm/Panel/Count/Slider/Handle", {-200, 0});
        EXPECT_EQ(driver.TextOf("Confirm/Panel/Count/Text"), Common::StrFormat("x{0}", c.goods->stock));
        // The stock is copied before confirming because the purchase sets it to zero, and the
        // delivery checks below still need the number sold.
        const int32_t stock = c.goods->stock;
        ASSERT_TRUE(driver.Click("ShopPanel/Box/Confirm/Panel/ConfirmBtn"));
        driver.Frames(1);
        EXPECT_FALSE(ConfirmShown());
        EXPECT_EQ(payer.GetItemCount(c.payItem), 7);
        EXPECT_EQ(c.goods->stock, 0);
        EXPECT_EQ(Price(0), "售罄");
        EXPECT_EQ(Carried(kPotion), run + (c.deliveredHome ? 0 : stock));
        EXPECT_EQ(Held(kPotion), home + (c.deliveredHome ? stock : 0));
        EXPECT_EQ(saver->saves, saves + 1);
        // Gem and score purchases raise the reward popup over everything. It has to go before the
        // next click can reach the entry underneath.
        CloseRewards();
        // A sold-out entry opens no box.
        ASSERT_TRUE(driver.Click(Entry(0)));
        driver.Frames(1);
        EXPECT_FALSE(ConfirmShown());
        ui().ClosePanel("ShopPanel");
        driver.Frames(1);
        CloseRewards();
    }
}

TEST_F(TradeScreens, AnEntryThePlayerCannotPayForStaysAsItWas) {
    ASSERT_NO_FATAL_FAILURE(LandFromTheHomeBase());
    struct Case {
        EPriceType type;
        int32_t payItem;
        std::vector<std::string> hints;  // the payer's own, then the shop's
    } cases[] = {
        {EPriceType::Score, Item::Score, {"物资不足！"}},
        {EPriceType::Gem, Item::ADCard, {"绚辉石不足！", "物资不足！"}},
        {EPriceType::Gold, Item::Gold, {"金币不足！", "物资不足！"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ClearHints();
        // Both stores get 5 of the currency against a cost of 2 × 10 = 20. Whichever store the
        // payment looks at falls short, and both can then be checked for being untouched.
        SetHeld(c.payItem, 5);
        SetCarried(c.payItem, 5);
        auto goods = ItemGoods(kPotion, 2, 10, c.type);
        const int saves = saver->saves;
        const int32_t run = Carried(kPotion), home = Held(kPotion);
        OpenShop(EShopType::Shop, {goods});
        // Buy succeeds here since the confirm button is reached. The refusal shows in the hints,
        // the unchanged stock and stores, and the save count that stays put.
        ASSERT_TRUE(Buy(0));
        EXPECT_EQ(Hints(), c.hints);
        EXPECT_EQ(goods->stock, 2);
        EXPECT_EQ(Held(c.payItem), 5);
        EXPECT_EQ(Carried(c.payItem), 5);
        EXPECT_EQ(Carried(kPotion), run);
        EXPECT_EQ(Held(kPotion), home);
        EXPECT_EQ(saver->saves, saves);
        ui().ClosePanel("ShopPanel");
        driver.Frames(1);
    }
}

TEST_F(TradeScreens, EveryShopKindHasItsTitleAndOnlyTheWishListOfARunRedrawsForGold) {
    ASSERT_NO_FATAL_FAILURE(LandFromTheHomeBase());
    const std::pair<EShopType, std::string> titles[] = {
        {EShopType::Shop, "商店"},       {EShopType::Smith, "铁匠铺"},          {EShopType::Tavern, "酒馆"},
        {EShopType::HQGem, "邪暗兽王的宝藏"}, {EShopType::Score, "军团补给"}, {EShopType::GodCheat, "愿望列表"}};
    for (const auto& [type, title] : titles) {
        SCOPED_TRACE(title);
        // An empty list is enough for the title and the buttons, and it brings up the empty notice
        // as well. No building is passed, so the advert button stays hidden for each of these
        // kinds.
        OpenShop(type, {});
        EXPECT_EQ(driver.TextOf("ShopPanel/Box/Title"), title);
        EXPECT_EQ(driver.IsVisible("ShopPanel/Box/Dialog"), type == EShopType::GodCheat);
        EXPECT_EQ(driver.IsVisible("GoldRefreshBtn"), type == EShopType::GodCheat);
        EXPECT_FALSE(driver.IsVisible("AdsRefreshBtn"));
        EXPECT_TRUE(driver.IsVisible("ShopPanel/Box/Empty"));
    }
    EXPECT_EQ(driver.TextOf("ShopPanel/Box/Dialog"), "万物皆有价码");

    // The redraw: 500 gold, six fresh entries of one wish stone each, saved, shown at once.
    auto world = World();
    ASSERT_TRUE(world);
    Base::Utils::RandomTool::Reseed(5);
    // The shop is opened on the run's own wish list, which is what the redraw replaces. The
    // earlier loop left it open on an empty one.
    OpenShop(EShopType::GodCheat, world->godCheatGoodLst);
    // One gold below the price of 500 tests the edge: the click must give the hint and take
    // nothing. With 600 afterwards, 100 must be left.
    SetCarried(Item::Gold, 499);
    ClearHints();
    ASSERT_TRUE(driver.Click("GoldRefreshBtn"));
    driver.Frames(1);
    EXPECT_EQ(Hints(), std::vector<std::string>{"金币不足！"});
    EXPECT_EQ(Carried(Item::Gold), 499);
    SetCarried(Item::Gold, 600);
    const int saves = saver->saves;
    // A copy of the list, so its shared pointers keep the old entries alive. The later comparison
    // is by pointer, which makes redrawn entries count as different even if they happen to hold
    // the same goods.
    const auto before = world->godCheatGoodLst;
    ASSERT_TRUE(driver.Click("GoldRefreshBtn"));
    driver.Frames(1);
    EXPECT_EQ(Carried(Item::Gold), 100);
    EXPECT_EQ(saver->saves, saves + 1);
    EXPECT_NE(world->godCheatGoodLst, before);
    ASSERT_FALSE(world->godCheatGoodLst.empty());
    // The world's list has changed, and the open panel must now carry that new list too. Otherwise
    // a click would sell an entry from the list that was replaced.
    auto* shop = OpenedAs<ShopPanel>(UIPanelType::ShopPanel);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->args.goods, world->godCheatGoodLst);
    for (const auto& goods : world->godCheatGoodLst) EXPECT_EQ(goods->GetFixedPrice(), 1);
    EXPECT_TRUE(driver.Find(Entry(0)));
    EXPECT_EQ(Price(0), "x1");
}

TEST_F(TradeScreens, TheAdvertRestocksOnlyTheBuildingShownAndALateRewardOpensNothing) {
    ASSERT_NO_FATAL_FAILURE(LandFromTheHomeBase());
    Base::CellBuildingPtr b;
    // A null building or one without a config row is passed over. The loop does not stop at a
    // match, so the last building with a goods reward is the one used.
    for (const auto& candidate : World()->buildingData.buildings)
        if (const auto* row = candidate ? Config::GetConfig<Config::BuildingConfig>(candidate->id) : nullptr;
            row && row->goodRewardId != 0)
            b = candidate;
    ASSERT_TRUE(b) << "a stage building that stocks goods";
    // Clearing first leaves the list with nothing but what the refill from the config puts in, so
    // the comparison with the restocked list starts from a known state.
    b->ClearGoodsLst();
    b->RefreshConfigGoodsLst();
    ASSERT_FALSE(b->goodsLst.empty());

    // Another list with the building: no advert button.
    OpenShop(EShopType::Shop, {ItemGoods(kPotion, 1, 1, EPriceType::Gold)}, b);
    EXPECT_FALSE(driver.IsVisible("AdsRefreshBtn"));

    // The first round keeps the shop open through the advert, the second closes it midway. The
    // restock belongs to the building, so both rounds expect new goods and one save. Only the
    // redrawn panel and the success hint depend on the shop still being open.
    for (bool closeFirst : {false, true}) {
        SCOPED_TRACE(closeFirst);
        ClearHints();
        // The advert button needs the building's own list together with the building. The call
        // before the loop passed a different list with the same building and got no button.
        OpenShop(EShopType::Shop, b->goodsLst, b);
        ASSERT_TRUE(driver.IsVisible("AdsRefreshBtn"));
        const auto old = b->goodsLst;
        const int saves = saver->saves;
        ASSERT_TRUE(driver.Click("AdsRefreshBtn"));
        driver.Frames(2);
        if (closeFirst) ui().ClosePanel("ShopPanel");
        ASSERT_NO_FATAL_FAILURE(WatchAdvertToTheEnd());
        EXPECT_FALSE(b->goodsLst.empty());
        EXPECT_NE(b->goodsLst, old);
        EXPECT_EQ(saver->saves, saves + 1);
        auto* shop = OpenedAs<ShopPanel>(UIPanelType::ShopPanel);
        if (closeFirst) {
            EXPECT_EQ(shop, nullptr);
            // An empty last hint means that nothing was said after the shop closed. This works
            // because the hints were cleared at the start of the round.
            EXPECT_EQ(LastHint(), "");
        } else {
            ASSERT_NE(shop, nullptr);
            EXPECT_EQ(shop->args.goods, b->goodsLst);
            EXPECT_EQ(LastHint(), "刷新成功");
        }
        core().canWatchTime = 0;  // past the advert's cool-down
    }
}

// Adds nothing to BuildingRowTest. It gives these tests a suite of their own while they use that
// fixture's steps to show a building and press the buttons of its row.
class GodBuildingShops : public BuildingRowTest {};

TEST_F(GodBuildingShops, TheRandomCardsShopSellsItsCardsForGold) {
    auto b = Blank(kAllied);
    b->AddBuildingEvent(Base::EBuildingEvent::GM);
    Show(b);
    ASSERT_TRUE(Press("随机计策"));
    driver.Frames(1);
    auto* shop = ui().IsPanelOpening(UIPanelType::ShopPanel) ? ui().GetCachedPanel<ShopPanel>(UIPanelType::ShopPanel) : nullptr;
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(driver.TextOf("ShopPanel/Box/Title"), "商店");
    ASSERT_FALSE(shop->args.goods.empty());
    const auto goods = shop->args.goods.front();
    // The purchase is measured below by the growth of the player's card lists, so the first entry
    // has to be a card and not some other kind of goods.
    ASSERT_EQ(goods->goodsType, Base::EGoodsType::Strategy);
    EXPECT_TRUE(driver.IsVisible("ShopPanel/Box/Goods/Content/GoodsItem[0]"));
    const auto price = static_cast<int32_t>(goods->GetFixedPrice());
    auto& run = *player().warehouse;
    run.RemoveItem(Item::Gold, run.GetItemCount(Item::Gold));
    // The run's gold is set to exactly the price, so a full payment must leave zero and any other
    // sum would show.
    run.AddItem(Base::ItemData(Item::Gold, price));
    // A bought card may land in either list, so the two sizes are added up. The check afterwards
    // asks for growth without fixing how many cards one entry brings.
    const auto cards = player().spStrategyCardLst.size() + player().strategyCardLst.size();
    ASSERT_TRUE(driver.Click("ShopPanel/Box/Goods/Content/GoodsItem[0]"));
    driver.Frames(1);
    ASSERT_TRUE(driver.Click("ShopPanel/Box/Confirm/Panel/ConfirmBtn"));
    driver.Frames(1);
    EXPECT_EQ(run.GetItemCount(Item::Gold), 0);
    EXPECT_EQ(goods->stock, 0);
    EXPECT_GT(player().spStrategyCardLst.size() + player().strategyCardLst.size(), cards);
}

// The shipped buildings that sell in gems or score price only their items so: equipment, cards
// and members they stock are always priced in gold, and no item is free in the shop's currency.
TEST_F(TradeScreens, OnlyItemsArePricedInGemsOrScore) {
    ASSERT_NO_FATAL_FAILURE(StartFirstArea());
    // Counts the goods looked at. Without the final check that it is above zero, the test would
    // also pass if no building matched or none had any stock.
    int checked = 0;
    Config::ConfigManager<Config::BuildingConfig>::Instance().Foreach([&](const Config::BuildingConfig& row) {
        // Gold buildings are outside the rule under test, and a row with neither a goods reward
        // nor extra items has nothing configured to sell.
        if (row.goodPriceType == EPriceType::Gold || (row.goodRewardId == 0 && row.extraGoodItemLst.empty())) return;
        SCOPED_TRACE(row.ID);
        // The stock is drawn at random, so each building is filled five times. Fixed seeds give a
        // wider sample that is still the same on every run, and a failure can be repeated.
        for (int32_t seed = 1; seed <= 5; ++seed) {
            Base::Utils::RandomTool::Reseed(seed);
            auto b = Base::CellBuilding::Create(row.ID, 0, 0);
            ASSERT_TRUE(b);
            b->ClearGoodsLst();
            b->RefreshConfigGoodsLst();
            for (const auto& goods : b->goodsLst) {
                ++checked;
                if (goods->goodsType == Base::EGoodsType::Item) {
                    EXPECT_EQ(goods->GetPriceType(), row.goodPriceType);
                    EXPECT_GT(goods->price, 0) << goods->itemId;
                } else {
                    EXPECT_EQ(goods->GetPriceType(), EPriceType::Gold);
                }
            }
        }
    });
    EXPECT_GT(checked, 0);
}

// ---------------- the recruit draws ----------------

class DrawCards : public TradeScreens {
public:
    // Goes to the home base and not on a run, as these screens belong there. The first reward
    // popups are closed before a test starts, because they lie over everything and would catch its
    // clicks.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EnterTheHomeBase());
        CloseRewards();
        // The title screen set the clock from the service: the test's own clock starts unsynchronised.
        Base::TimeManager::Instance().syncServerTimer = false;
        // The counting saver goes in after the base has been entered, so saves made on the way
        // there do not show up in its count.
        saver = std::make_shared<SaveCountingPlayer>();
        RegisterClientPlayerServices(saver);
    }
    // Returns null when the screen did not open, which is what the story gate test looks for. The
    // other tests assert that it is not null before going on.
    DrawCardPanel* OpenDraws() {
        ui().OpenPanel(UIPanelType::DrawCardPanel);
        driver.Frames(1);
        return OpenedAs<DrawCardPanel>(UIPanelType::DrawCardPanel);
    }
    // Returns a reference, so a test can both read the due time and set it. The value is in ticks,
    // the same unit as clock.Now().
    int64_t& GemTenDue() { return player().GetCounterDownData().NextGemDrawCardTime; }
    int Logged(int action) {
        // Counts the player's log entries with this action id. The count covers the whole log, so
        // tests that expect 0 or 1 rely on no earlier draw of the same kind.
        return static_cast<int>(std::count_if(player().logLst.begin(), player().logLst.end(),
                                              [action](const auto& e) { return e.eventId == action; }));
    }
    // For the shared steps of the strong-soldier offer.
    Base::PlayerData& Player() { return player(); }
    // These forwards are public because TakeTheStrongSoldierOffer is a free function. It holds the
    // fixture by reference and cannot use names a fixture keeps protected.
    ScreenDriver& Driver() { return driver; }
    UIManager& Ui() { return ui(); }
    UIConfirmMessageBox* TopBox() { return Box(); }
    void Skip() { SkipStory(); }
    int Saves() const { return saver->saves; }
    FakeClock clock;
};

TEST_F(DrawCards, TheScreenWaitsForTheSupplyStoryOnceAHundredAdvertsWereWatched) {
    ASSERT_FALSE(player().IsStoryComplete(DrawCardPanel::kGateStoryTask));
    // A hundred is the first count at which the gate holds while its story is not complete. The
    // story opens in place of the draw screen, so OpenDraws gives null.
    player().watchAdsCount = 100;
    EXPECT_EQ(OpenDraws(), nullptr);
    driver.Frames(2);
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::StoryPanel));
    SkipStory();
    // One advert below the threshold the gate does not apply, so the screen opens whatever
    // skipping the story has recorded.
    player().watchAdsCount = 99;
    EXPECT_NE(OpenDraws(), nullptr);
}

TEST_F(DrawCards, TheShopkeeperGreetsByTheAdvertsWatchedAndTheStripShowsTodaysProfessions) {
    // The counts sit on both sides of each change: 9 is still a stranger, 10 to 100 share one
    // greeting, and 101 is the first to be thanked.
    const std::pair<int32_t, std::string> greetings[] = {{9, "陌生人"}, {10, "军团长"}, {100, "军团长"}, {101, "谢谢你的贡献"}};
    // The gate story has to be complete first. At 100 and 101 adverts the story would otherwise
    // open and there would be no dialog to read.
    player().CompleteEvent(DrawCardPanel::kGateStoryTask);
    for (const auto& [watched, name] : greetings) {
        SCOPED_TRACE(watched);
        player().watchAdsCount = watched;
        ASSERT_NE(OpenDraws(), nullptr);
        EXPECT_EQ(driver.TextOf("DrawCardPanel/Box/Dialog"), name + ",这次要运点什么？");
    }
    const auto raised = DrawCardPanel::RaisedProfessions();
    ASSERT_FALSE(raised.empty());
    for (std::size_t i = 0; i < raised.size(); ++i)
        EXPECT_TRUE(driver.IsVisible(Common::StrFormat("Raised/List/PoolUpItem[{0}]", i)));
    // The place after the last profession may hold no item at all or a hidden one left in the
    // list. Both are accepted, so visibility is asked only when the item is found.
    EXPECT_FALSE(driver.Find(Common::StrFormat("Raised/List/PoolUpItem[{0}]", raised.size())) &&
                 driver.IsVisible(Common::StrFormat("Raised/List/PoolUpItem[{0}]", raised.size())));
}

TEST_F(DrawCards, TheGemTenIsFreeEveryTwoDaysOrAtOnceForAThousandGems) {
    // Without room for at least one recruit per draw the results below could not be expected, so
    // this is checked before anything else.
    ASSERT_GT(player().shipData->MaxDrawCardCount(), 0);
    ASSERT_NE(OpenDraws(), nullptr);
    // Before the clock is synchronised nothing moves.
    GemTenDue() = 0;
    // With a due time of zero the ten would be free, so the refusal here comes from the
    // unsynchronised clock alone. The zero must survive the click.
    ASSERT_TRUE(driver.Click("DrawButtons/GemBtn/Btn"));
    driver.Frames(1);
    EXPECT_EQ(LastHint(), "未同步时间，无法使用该功能!");
    EXPECT_EQ(GemTenDue(), 0);
    EXPECT_FALSE(driver.IsVisible("DrawCardPanel/Box/Result"));

    clock.Sync();
    constexpr int64_t kTwoDays = 2 * Common::DateTime::TicksPerDay;
    // Two days after the press (the clock runs on while the frames do).
    auto expectNextFreeAfter = [&](int64_t pressedAt) {
        EXPECT_GE(GemTenDue(), pressedAt + kTwoDays);
        EXPECT_LE(GemTenDue(), clock.Now() + kTwoDays);
    };
    // Due now: free (a timer counts as due at its very tick).
    GemTenDue() = clock.Now();
    EXPECT_TRUE(Base::Utils::IsTimerExpired(clock.Now()));
    // With no gems held, a draw that succeeds can only have been the free one.
    SetHeld(Item::ADCard, 0);
    int saves = saver->saves;
    int64_t pressedAt = clock.Now();
    ASSERT_TRUE(driver.Click("DrawButtons/GemBtn/Btn"));
    driver.Frames(1);
    EXPECT_TRUE(driver.IsVisible("DrawCardPanel/Box/Result"));
    EXPECT_FALSE(driver.IsVisible("DrawCardPanel/Box/DrawButtons"));
    expectNextFreeAfter(pressedAt);
    EXPECT_EQ(saver->saves, saves + 1);
    // The free ten saves but writes no log entry. The paid ten further down brings this same count
    // to 1.
    EXPECT_EQ(Logged(Base::ELogActionType::DrawTenGem), 0);
    EXPECT_EQ(driver.TextOf("DrawCardPanel/Box/Dialog"), "小菜一碟，立马就到!");
    ASSERT_TRUE(driver.Click("CloseResultBtn"));
    driver.Frames(1);
    EXPECT_TRUE(driver.IsVisible("DrawCardPanel/Box/DrawButtons/GemBtn/Price/Cost"));

    // Not due: the speed-up is asked for; short of gems it is silent and changes nothing.
    clock.Advance(3600);
    // The due time is kept so that the refused speed-up can be shown to leave it alone.
    const int64_t due = GemTenDue();
    // One gem short of the thousand. The question still appears, and it is the confirmation that
    // does nothing.
    SetHeld(Item::ADCard, 999);
    ASSERT_TRUE(driver.Click("DrawButtons/GemBtn/Btn"));
    driver.Frames(1);
    ASSERT_NE(Box(), nullptr);
    ConfirmBox();
    EXPECT_EQ(Held(Item::ADCard), 999);
    EXPECT_EQ(GemTenDue(), due);
    EXPECT_FALSE(driver.IsVisible("DrawCardPanel/Box/Result"));

    SetHeld(Item::ADCard, 1000);
    saves = saver->saves;
    ASSERT_TRUE(driver.Click("DrawButtons/GemBtn/Btn"));
    driver.Frames(1);
    // The time is taken again just before confirming, because the paid draw happens on the answer
    // and not on the button press.
    pressedAt = clock.Now();
    ConfirmBox();
    // Paid whole: what is held now is what the draw itself gave.
    int32_t drawnGems = 0;
    // A draw can itself contain gems, so the balance after paying 1000 of 1000 need not be zero.
    // If the ten included 20 gems, 20 must be held. Empty places in the reward list are skipped.
    for (const auto& single : OpenedAs<DrawCardPanel>(UIPanelType::DrawCardPanel)->curRewardLst)
        if (single && single->item.itemId == Item::ADCard) drawnGems += single->item.count;
    EXPECT_EQ(Held(Item::ADCard), drawnGems);
    EXPECT_EQ(Logged(Base::ELogActionType::DrawTenGem), 1);
    EXPECT_TRUE(driver.IsVisible("DrawCardPanel/Box/Result"));
    expectNextFreeAfter(pressedAt);
    EXPECT_EQ(saver->saves, saves + 1);
}

TEST_F(DrawCards, PaidDrawsLogOnceAndRecruitsSentToTheTavernAreNamedOnClosing) {
    ASSERT_NE(OpenDraws(), nullptr);
    // Each row pairs a button with the log action it writes and the batteries it costs. The cost
    // is used twice: less one for the refusal, then exact for the draw.
    const struct {
        const char* button;
        int logged;
        int32_t batteries;
    } draws[] = {{"DrawButtons/One/Btn", Base::ELogActionType::DrawOne, 1},
                 {"DrawButtons/Ten/Btn", Base::ELogActionType::DrawTenBattery, 10}};
    for (const auto& d : draws) {
        SCOPED_TRACE(d.button);
        // One battery short: refused, nothing logged or saved.
        SetHeld(Item::BatteryRes, d.batteries - 1);
        int saves = saver->saves;
        ASSERT_TRUE(driver.Click(d.button));
        driver.Frames(1);
        EXPECT_EQ(LastHint(), "物资不足!");
        EXPECT_FALSE(driver.IsVisible("DrawCardPanel/Box/Result"));
        // The two buttons log under different actions, so the count starts from zero in the second
        // round as well, even though the first round has already logged a draw.
        EXPECT_EQ(Logged(d.logged), 0);
        EXPECT_EQ(saver->saves, saves);
        EXPECT_EQ(Held(Item::BatteryRes), d.batteries - 1);

        SetHeld(Item::BatteryRes, d.batteries);
        ASSERT_TRUE(driver.Click(d.button));
        driver.Frames(1);
        EXPECT_TRUE(driver.IsVisible("DrawCardPanel/Box/Result"));
        EXPECT_EQ(Held(Item::BatteryRes), 0);
        EXPECT_EQ(Logged(d.logged), 1);
        EXPECT_EQ(saver->saves, saves + 1);
        ASSERT_TRUE(driver.Click("CloseResultBtn"));
        driver.Frames(1);
        CloseRewards();
    }
    // Two recruits found the barracks full while a result showed.
    auto first = std::make_shared<Base::SerializableRoleData>(*player().cityRoleLst.front());
    auto second = std::make_shared<Base::SerializableRoleData>(*player().cityRoleLst.back());
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::AddTavernRole,
                                             Base::MsgParam::Of(std::vector<Base::RoleDataPtr>{first, second}));
    auto* panel = OpenedAs<DrawCardPanel>(UIPanelType::DrawCardPanel);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->nameStrLst.size(), 2u);
    // Closing the result turns the collected names into one hint, joined by commas, and empties
    // the list. Left in place, the same recruits would be named again at the next closing.
    panel->OnClickCloseDrawResult();
    driver.Frames(1);
    const auto* p1 = Config::ProfessionConfigManager::Instance().GetConfig(first->profession);
    const auto* p2 = Config::ProfessionConfigManager::Instance().GetConfig(second->profession);
    EXPECT_EQ(LastHint(), p1->Name + "," + p2->Name + "因兵营已满而入住酒馆!");
    EXPECT_TRUE(panel->nameStrLst.empty());
}

// The offer from its button to the advert's end; the screen closes before the reward when asked.
void TakeTheStrongSoldierOffer(DrawCards& t, bool closeFirst) {
    auto& player = t.Player();
    // The offer's button is shown while this story task is open, so a player who has already
    // completed it could not take the steps below.
    ASSERT_FALSE(player.IsStoryComplete(DrawCardPanel::kOfferStoryTask));
    auto* panel = t.OpenDraws();
    ASSERT_NE(panel, nullptr);
    auto& driver = t.Driver();
    ASSERT_TRUE(driver.IsVisible("NewbieRoleBtn"));
    // The new soldier goes to the tavern if the barracks are full, so the two lists are counted
    // together.
    const auto roles = player.cityRoleLst.size() + player.tavernRoleLst.size();
    ASSERT_TRUE(driver.Click("NewbieRoleBtn"));
    driver.Frames(2);
    ASSERT_TRUE(t.Ui().IsPanelOpening(UIPanelType::StoryPanel));
    // One request at a time.
    EXPECT_TRUE(panel->OfferPending());
    // A second request while the first is pending must be ignored. The proof comes after the
    // confirmation, when no second box may be left on top.
    panel->ClickNewbieRole();
    t.Skip();
    ASSERT_NE(t.TopBox(), nullptr);
    EXPECT_EQ(t.TopBox()->content->text(), "是否观看广告获得强力士兵?");
    ASSERT_NO_FATAL_FAILURE(t.ConfirmBox());
    EXPECT_EQ(t.TopBox(), nullptr);
    // The screen closes after the advert was agreed to and before its reward arrives, so the
    // reward finds no panel to show itself on.
    if (closeFirst) {
        t.Ui().ClosePanel("DrawCardPanel");
        driver.Frames(1);
    }
    // Read after the box is confirmed, so the growth checked at the end comes from the advert's
    // reward and what follows it.
    const int saves = t.Saves();
    ASSERT_NO_FATAL_FAILURE(t.WatchAdvertToTheEnd());
    if (closeFirst) {
        // With the screen gone the closing story is not played, yet the task is completed, the
        // soldier arrives and the player is saved just as in the other case.
        EXPECT_FALSE(t.Ui().IsPanelOpening(UIPanelType::StoryPanel));
    } else {
        ASSERT_TRUE(t.Ui().IsPanelOpening(UIPanelType::StoryPanel));
        t.Skip();
        EXPECT_FALSE(driver.IsVisible("NewbieRoleBtn"));
    }
    EXPECT_TRUE(player.IsStoryComplete(DrawCardPanel::kOfferStoryTask));
    EXPECT_EQ(player.cityRoleLst.size() + player.tavernRoleLst.size(), roles + 1);
    EXPECT_GT(t.Saves(), saves);
}

TEST_F(DrawCards, TheStrongSoldierComesAfterItsStoryAndAdvert) { TakeTheStrongSoldierOffer(*this, false); }

// Shares each step with the test above up to the confirmed box, then closes the screen while the
// advert is still to come.
TEST_F(DrawCards, AStrongSoldierWhoseAdvertEndsAfterTheScreenWentStillComesQuietly) {
    TakeTheStrongSoldierOffer(*this, true);
}

// ---------------- the headquarters and the shop building ----------------

class HomeScreens : public TradeScreens {
public:
    // The same start as for the draws, except that the clock is left as the home base set it. A
    // test that depends on time brings its own FakeClock.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EnterTheHomeBase());
        CloseRewards();
        saver = std::make_shared<SaveCountingPlayer>();
        RegisterClientPlayerServices(saver);
    }
};

TEST_F(HomeScreens, TheHeadquartersShowsEveryBarracksRoleAndFollowsTheLeadershipTechnology) {
    auto& barracks = player().cityRoleLst;
    ASSERT_FALSE(barracks.empty());
    // Copied by value, because clearing the list may destroy the role it points to. The three
    // entries made from it are separate objects, so the screen must show each of them although
    // they look alike.
    const auto copy = *barracks.front();
    barracks.clear();
    for (int i = 0; i < 3; ++i) barracks.push_back(std::make_shared<Base::SerializableRoleData>(copy));
    ui().OpenPanel(UIPanelType::HQPanel);
    driver.Frames(1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(driver.IsVisible(Common::StrFormat("Soldiers/List/PoolUpItem[{0}]", i)));
    EXPECT_FALSE(driver.Find("Soldiers/List/PoolUpItem[3]") && driver.IsVisible("Soldiers/List/PoolUpItem[3]"));
    EXPECT_EQ(driver.TextOf("Tech/Leadership/Text"), GameHelper::GetTechnologyDesc(HQPanel::kLeadershipTech));

    ASSERT_TRUE(driver.IsVisible("Tech/Leadership/UpBtn"));
    // Upgrades one level at a time until the technology is at its maximum. The limit of 50 ends
    // the loop if that is never reached, and the assertion after it then fails.
    for (int i = 0; i < 50 && !player().IsTechnologyMax(HQPanel::kLeadershipTech); ++i)
        player().ApplyTechnologyUpgrade(HQPanel::kLeadershipTech);
    ASSERT_TRUE(player().IsTechnologyMax(HQPanel::kLeadershipTech));
    // The upgrades were applied straight to the player's data, so the open screen is told by
    // message. It must then hide the leadership button and leave the barracks button to its own
    // technology.
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::TechnologyChange);
    driver.Frames(1);
    EXPECT_FALSE(driver.IsVisible("Tech/Leadership/UpBtn"));
    EXPECT_EQ(driver.IsVisible("Tech/Barracks/UpBtn"), !player().IsTechnologyMax(HQPanel::kBarracksTech));

    ASSERT_TRUE(driver.Click("BarracksBtn"));
    driver.Frames(1);
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::RoleListPanel));
    ui().ClosePanel("RoleListPanel");
    // Both lists are emptied and the screen is opened again. Each button must then answer with its
    // hint and open no panel.
    barracks.clear();
    player().heroLst.clear();
    ui().OpenPanel(UIPanelType::HQPanel);
    driver.Frames(1);
    ASSERT_TRUE(driver.Click("BarracksBtn"));
    driver.Frames(1);
    EXPECT_EQ(LastHint(), "兵营空无一人!");
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::RoleListPanel));
    ASSERT_TRUE(driver.Click("HeroBtn"));
    driver.Frames(1);
    EXPECT_EQ(LastHint(), "没有英雄！");
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::HeroLevelUpPanel));
}

TEST_F(HomeScreens, TheShopBuildingCountsDownToTheRestockAndLeadsToTheGemShop) {
    FakeClock clock;
    clock.Sync();
    // Puts the restock 90 seconds ahead, given in ticks. The time has to lie in the future for the
    // counter to have something to count down.
    player().GetCounterDownData().SetGemRefreshTime(clock.Now() + 90 * Common::DateTime::TicksPerSecond);
    if (player().catGemShopLst.empty()) player().RefreshCatGoodsLst();
    ui().OpenPanel(UIPanelType::HQShopPanel);
    driver.Frames(2);
    // rfind with position 0 tests whether the text begins with the label. The time after it
    // changes as frames run, so it is not compared.
    EXPECT_EQ(driver.TextOf("HQShopPanel/Box/Counter").rfind("【进货倒计时】", 0), 0u);
    EXPECT_NE(driver.TextOf("HQShopPanel/Box/Counter"), "");
    ASSERT_TRUE(driver.Click("GemTradeBtn"));
    driver.Frames(1);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::HQShopPanel));
    auto* shop = OpenedAs<ShopPanel>(UIPanelType::ShopPanel);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->args.shopType, EShopType::HQGem);
    EXPECT_EQ(shop->args.goods, player().catGemShopLst);
    EXPECT_EQ(driver.TextOf("ShopPanel/Box/Title"), "邪暗兽王的宝藏");
}

TEST_F(HomeScreens, TheItemExchangeTradesAsLongAsTheItemsLast) {
    auto& won = player().completedWarzoneLst;
    // The trades on offer come from the warzones won. With none won, the screen must show its
    // empty notice and no entry.
    won.clear();
    ui().OpenPanel(UIPanelType::ItemExchangePanel);
    driver.Frames(1);
    EXPECT_TRUE(driver.IsVisible("ItemExchangePanel/Box/Empty"));
    EXPECT_FALSE(driver.Find("List/Content/ExchangeItem[0]") && driver.IsVisible("List/Content/ExchangeItem[0]"));

    int32_t warzone = 0;
    // Any warzone with shop tasks will do. The callback overwrites its result, so the last such
    // row is taken, and zero afterwards means that none was found.
    Config::ConfigManager<Config::WarzoneConfig>::Instance().Foreach([&](const Config::WarzoneConfig& row) {
        if (!row.shopTaskLst.empty()) warzone = row.ID;
    });
    ASSERT_NE(warzone, 0);
    won.push_back(warzone);
    ui().OpenPanel(UIPanelType::ItemExchangePanel);
    driver.Frames(1);
    const auto trades = ItemExchangePanel::Trades();
    ASSERT_FALSE(trades.empty());
    const auto* trade = trades.front();
    ASSERT_TRUE(driver.IsVisible("List/Content/ExchangeItem[0]"));
    for (const auto& cost : trade->CostItemLst) SetHeld(cost.itemId, 0);
    ASSERT_TRUE(driver.Click("List/Content/ExchangeItem[0]/ConfirmBtn"));
    driver.Frames(1);
    EXPECT_EQ(LastHint(), "所需物品不足！");
    // Enough for exactly two trades, so the second one must use up the last of each item.
    for (const auto& cost : trade->CostItemLst) SetHeld(cost.itemId, cost.count * 2);
    // The loop lowers round before the body runs, so the body sees 1 and then 0. That is the
    // number of trades still affordable: an item costing 3 starts at 6 and must stand at 3, then
    // at 0.
    for (int round = 2; round-- > 0;) {
        const int saves = saver->saves;
        // Created anew in each round, so its count covers one trade and must be exactly 1.
        EventCounter exchanged(Base::EEvent::ItemExchange);
        ASSERT_TRUE(driver.Click("List/Content/ExchangeItem[0]/ConfirmBtn"));
        driver.Frames(1);
        for (const auto& cost : trade->CostItemLst) EXPECT_EQ(Held(cost.itemId), cost.count * round);
        EXPECT_EQ(saver->saves, saves + 1);
        EXPECT_EQ(exchanged.count, 1);
        // The reward popup of the first trade would lie over the button pressed in the second.
        CloseRewards();
    }
}

TEST_F(HomeScreens, ThePlayersCardListsTheRunStoreOnDemand) {
    // The whole text is compared below, so anything left in the run's store would add lines to it.
    player().warehouse->Clear();
    ui().OpenPanel(UIPanelType::PlayerInfoPanel);
    driver.Frames(1);
    EXPECT_FALSE(driver.IsVisible("PlayerInfoPanel/Box/Items"));
    ASSERT_TRUE(driver.Click("ItemListBtn"));
    driver.Frames(1);
    EXPECT_TRUE(driver.IsVisible("PlayerInfoPanel/Box/Items"));
    EXPECT_EQ(driver.TextOf("PlayerInfoPanel/Box/Items/Text"), "【物品列表】\n");
    player().warehouse->AddItem(Base::ItemData(Item::Gold, 12));
    player().warehouse->AddItem(Base::ItemData(kPotion, 3));
    // The text is rebuilt at the click, not when the store changes. The second press is what
    // brings in the 12 gold and 3 potions, one line each as name*count under the heading.
    ASSERT_TRUE(driver.Click("ItemListBtn"));
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf("PlayerInfoPanel/Box/Items/Text"), "【物品列表】\n金币*12\n治疗药剂*3\n");
}

// ---------------- the wish stones ----------------

TEST_F(TradeScreens, WishStonesAreSoldWhilePurchasesLastAndTheWishShopFollows) {
    ASSERT_NO_FATAL_FAILURE(LandFromTheHomeBase());
    player().shipData->missionHelpCount = 1;
    // One purchase is left and the gems match its price exactly, so a single click must bring both
    // down to zero.
    SetHeld(Item::ADCard, GodCheatPanel::kGemPrice);
    const int32_t stones = Carried(Item::DivinationItem);
    ui().OpenPanel(UIPanelType::GodCheatPanel);
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf("GodCheatPanel/Box/Count"), "许愿石购买剩余次数:1");
    ASSERT_TRUE(driver.Click("GemBuyBtn"));
    driver.Frames(1);
    EXPECT_EQ(Held(Item::ADCard), 0);
    EXPECT_EQ(Carried(Item::DivinationItem), stones + 1);
    EXPECT_EQ(player().shipData->missionHelpCount, 0);
    EXPECT_EQ(driver.TextOf("GodCheatPanel/Box/Count"), "许愿石购买剩余次数:0");
    EXPECT_EQ(LastHint(), "获得许愿石!");
    // With no purchases left, the gem button and the advert button must refuse alike, before any
    // gems are taken or an advert is started.
    for (const char* button : {"GemBuyBtn", "AdBuyBtn"}) {
        ClearHints();
        ASSERT_TRUE(driver.Click(button));
        driver.Frames(1);
        EXPECT_EQ(LastHint(), "许愿石已无货!");
    }
    // Short of gems: the gem's own name in the hint, nothing paid.
    player().shipData->missionHelpCount = 1;
    // The purchase count is back at 1 and the gems are one short, so the refusal can come from the
    // price alone.
    SetHeld(Item::ADCard, GodCheatPanel::kGemPrice - 1);
    ClearHints();
    ASSERT_TRUE(driver.Click("GemBuyBtn"));
    driver.Frames(1);
    EXPECT_EQ(LastHint(), "绚辉石不足!");
    EXPECT_EQ(Held(Item::ADCard), GodCheatPanel::kGemPrice - 1);

    // An advert bought under a purchase that is gone by its end gives nothing.
    ASSERT_TRUE(driver.Click("AdBuyBtn"));
    driver.Frames(2);
    player().shipData->missionHelpCount = 0;
    ASSERT_NO_FATAL_FAILURE(WatchAdvertToTheEnd());
    EXPECT_EQ(Carried(Item::DivinationItem), stones + 1);

    ASSERT_TRUE(driver.Click("WishShopBtn"));
    driver.Frames(1);
    // The wish shop takes the place of this screen, and it opens on the world's current wish list.
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::GodCheatPanel));
    auto* shop = OpenedAs<ShopPanel>(UIPanelType::ShopPanel);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->args.shopType, EShopType::GodCheat);
    EXPECT_EQ(shop->args.goods, World()->godCheatGoodLst);
}

}  // namespace
}  // namespace Varnok::Testing
