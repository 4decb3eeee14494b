// The diviner at a stage building and the ship's store, over a run of a new game's first area.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/UIManager.h"
#include "client/screens/expedition/DivinationPanel.h"
#include "client/screens/expedition/ShipWarehousePanel.h"
#include "client/screens/expedition/TriggerEventPanel.h"
#include "config/ConfigManager.h"
#include "config/EventConfig.h"
#include "config/ItemConfig.h"
#include "core/EEvent.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "platform/base/Format.h"
#include "platform/base/Json.h"
#include "player/ItemData.h"
#include "player/PlayerBuilding.h"
#include "player/PlayerData.h"
#include "player/ShipData.h"
#include "player/Warehouse.h"
#include "support/ConfigFixture.h"
#include "support/ExpeditionRunFixture.h"
#include "world/CellBuilding.h"
#include "world/StageWorld.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
namespace Item = Base::SpecialItem;

// Drives the diviner's panel and the ship's store through clicks, then compares what the screen
// shows with the data behind it. For the diviner, a test first calls Diviner to stock a building
// and move the party there, then opens the panel, draws and picks. For the store, a test fills the
// ship's and the party's warehouses before OpenStore, so the panel lists known stacks. Helpers
// that open, close or press run a frame afterwards, so that text and visibility are read once the
// panel has caught up. The saver set up for each test shows whether an action wrote a save.
class StoreScreens : public ExpeditionRunTest {
public:
    // The seed comes before the area starts, so its random choices repeat too. The counting saver
    // is registered last, so saves->saves starts at zero after the start of the run and covers
    // just the test's own actions.
    void SetUp() override {
        Base::Utils::RandomTool::Reseed(7);
        ASSERT_NO_FATAL_FAILURE(StartFirstArea());
        saver = std::make_shared<SaveCountingPlayer>();
        RegisterClientPlayerServices(saver);
    }

    UIPanel* Opened(UIPanelType type) { return ui().IsPanelOpening(type) ? ui().GetCachedPanel<UIPanel>(type) : nullptr; }

    // ---- the diviner ----

    // A stage building with that many stones and nothing else in its store; the party stands there.
    Base::CellBuildingPtr Diviner(int32_t stones) {
        // With no break, the loop keeps the last building that is neither null nor the current
        // one. Skipping the current one makes the change below a real move; null means there was
        // no other building, and callers assert against it.
        Base::CellBuildingPtr b;
        for (const auto& candidate : World()->buildingData.buildings)
            if (candidate && candidate != World()->curBuilding) b = candidate;
        if (!b) return nullptr;
        // Cards or omens left from the area's start would upset the tests, which count three cards
        // after a draw and look for the taken omen at the back of the list.
        b->warehouse.Clear();
        b->refreshEventLst.clear();
        b->divinationCardLst.clear();
        // Zero stones means no stack at all, not a stack of size zero.
        if (stones > 0) b->warehouse.AddItem(Base::ItemData(Item::DivinationItem, stones));
        World()->ChangeCurBuilding(b);
        return b;
    }
    void OpenDiviner() {
        ui().OpenPanel(UIPanelType::DivinationPanel);
        driver.Frames(1);
    }
    void CloseDiviner() {
        ui().ClosePanel("DivinationPanel");
        driver.Frames(1);
    }
    std::string Left() { return driver.TextOf("DivinationPanel/Box/Left"); }
    // Builds the whole label, so a test checks wording and number together: LeftFor(2) gives
    // "占卜需要宝石，还可以进行2次占卜".
    static std::string LeftFor(int32_t stones) { return Common::StrFormat("占卜需要宝石，还可以进行{0}次占卜", stones); }
    // The result says whether the click reached the button, not whether cards were drawn. Tests
    // that expect a refusal ignore it and look at the building instead.
    bool Divine() {
        const bool reached = driver.Click("DivineBtn");
        driver.Frames(1);
        return reached;
    }
    // The names on the cards shown.
    std::vector<std::string> Cards() {
        std::vector<std::string> names;
        // A hidden box counts as no cards, so an empty result is how the tests see that the draw
        // is over.
        if (!driver.IsVisible("DivinationPanel/Box/Cards")) return names;
        // Card indices run without gaps, so the first one not found ends the list: with three
        // cards, 0 to 2 are read and 3 stops the loop.
        for (int i = 0; driver.Find(Common::StrFormat("Cards/List/Card[{0}]", i)); ++i)
            names.push_back(driver.TextOf(Common::StrFormat("Cards/List/Card[{0}]/Name", i)));
        return names;
    }
    // Expects each id to have a row in the event tag table in force at the time of the call.
    static std::vector<std::string> Names(const std::vector<int32_t>& ids) {
        std::vector<std::string> names;
        for (int32_t id : ids) names.push_back(Config::ConfigManager<Config::EventTagConfig>::Instance().GetConfig(id)->Name);
        return names;
    }

    // ---- the ship's store ----

    Base::Warehouse& shipStore() { return player().shipData->shipBuilding->warehouse; }
    // The party's own store, apart from the ship's. Both helpers return references to the live
    // warehouses, so a change made through them reaches the data the panel works on.
    Base::Warehouse& runStore() { return *player().warehouse; }
    // Takes the first row of type Item that starts a world event; 0 means there is none. It is
    // static so that the landed test can use it without this fixture.
    static int32_t EventItem() {
        for (const auto* row : Config::ItemConfigManager::GetConfigLst(Base::ItemType::Item))
            if (row->worldEventId != 0) return row->ID;
        return 0;
    }
    ShipWarehousePanel* OpenStore() {
        auto* panel = dynamic_cast<ShipWarehousePanel*>(ui().OpenPanel(UIPanelType::ShipWarehousePanel));
        driver.Frames(1);
        return panel;
    }
    // Returns 0 when no event panel is open, so comparing with 0 proves that nothing opened, and
    // comparing with a row's event proves both that the panel opened and that it holds the right
    // event.
    int32_t OpenedEvent() {
        auto* panel = ui().IsPanelOpening(UIPanelType::TriggerEventPanel)
                          ? ui().GetCachedPanel<TriggerEventPanel>(UIPanelType::TriggerEventPanel)
                          : nullptr;
        return panel ? panel->args.worldEventId : 0;
    }
};

// ---------------- the diviner ----------------

TEST_F(StoreScreens, EachStoneBuysOneDrawOfThreeOmensAndTheOmenTakenGoesToTheBuilding) {
    auto b = Diviner(2);
    ASSERT_NE(b, nullptr);
    OpenDiviner();
    EXPECT_EQ(Left(), LeftFor(2));
    EXPECT_TRUE(Cards().empty());

    const auto omens = Config::EventTagConfigManager::GetGoodsLst();
    // The values are the stones left after each draw: two at the start, 1 after the first pass and
    // 0 after the second.
    for (int32_t stonesLeft : {1, 0}) {
        SCOPED_TRACE(stonesLeft);
        ASSERT_TRUE(Divine());
        EXPECT_EQ(Left(), LeftFor(stonesLeft));
        EXPECT_EQ(b->warehouse.GetItemCount(Item::DivinationItem), stonesLeft);
        ASSERT_EQ(b->divinationCardLst.size(), 3u);
        for (int32_t id : b->divinationCardLst)
            EXPECT_TRUE(std::any_of(omens.begin(), omens.end(), [id](const auto* row) { return row->ID == id; }));
        EXPECT_EQ(Cards(), Names(b->divinationCardLst));

        // Copied before the click, because taking a card empties the list it is read from.
        const int32_t taken = b->divinationCardLst[1];
        const auto tagsBefore = b->refreshEventLst;
        // Made anew in each pass, so the count covers one pick and must be exactly 1.
        EventCounter changed(Base::EEvent::EventTagLstChanged);
        ASSERT_TRUE(driver.Click("Cards/List/Card[1]"));
        driver.Frames(1);
        ASSERT_EQ(b->refreshEventLst.size(), tagsBefore.size() + 1);
        EXPECT_EQ(b->refreshEventLst.back(), taken);
        EXPECT_EQ(changed.count, 1);
        EXPECT_TRUE(b->divinationCardLst.empty());
        EXPECT_TRUE(Cards().empty());
    }
    // No stone left: the button does nothing, silently.
    const auto hint = LastHint();
    Divine();
    EXPECT_TRUE(b->divinationCardLst.empty());
    EXPECT_EQ(LastHint(), hint);
    // Neither drawing nor taking an omen saves the game by itself.
    EXPECT_EQ(saver->saves, 0);
}

// The draw is kept in the building's divinationCardLst, not in the panel. That is why it outlives
// closing the screen and a trip through JSON, and why a new draw has to wait until the list is
// emptied by a pick.
TEST_F(StoreScreens, TheCardsDrawnWaitUntilOneIsTaken) {
    auto b = Diviner(2);
    ASSERT_NE(b, nullptr);
    OpenDiviner();
    ASSERT_TRUE(Divine());
    const auto drawn = b->divinationCardLst;
    ASSERT_EQ(drawn.size(), 3u);

    // A second press while they wait spends nothing and keeps them.
    Divine();
    EXPECT_EQ(b->warehouse.GetItemCount(Item::DivinationItem), 1);
    EXPECT_EQ(b->divinationCardLst, drawn);

    // Closed without a choice, and written out and read back as a save does: the same cards.
    CloseDiviner();
    Base::CellBuilding loaded;
    Json::FromJson(Json::ToJson(*b), loaded);
    EXPECT_EQ(loaded.divinationCardLst, drawn);
    OpenDiviner();
    // One of the two stones went on the draw. Reopening shows 1 left, and the pick below costs
    // nothing more.
    EXPECT_EQ(Left(), LeftFor(1));
    EXPECT_EQ(Cards(), Names(drawn));
    ASSERT_TRUE(driver.Click("Cards/List/Card[2]"));
    driver.Frames(1);
    EXPECT_EQ(b->refreshEventLst.back(), drawn[2]);
    EXPECT_EQ(b->warehouse.GetItemCount(Item::DivinationItem), 1);
}

// Covers two refusals: no omen to draw, and a panel whose building is no longer the party's
// current one. In both the stone must stay and the card list must remain empty, so the checks come
// before any payment.
TEST_F(StoreScreens, TheDivinerRefusesWithNoOmensOrOnceThePartyHasMoved) {
    auto b = Diviner(1);
    ASSERT_NE(b, nullptr);
    {
        // The one row here has tagType 1, which the diviner does not offer, so the table is not
        // empty but the choice of omens is. The panel is opened and closed inside the block, while
        // this table is in force.
        Fixture<Config::EventTagConfig> specialOnly({{"EventTagConfig", R"({"data":[{"ID":9,"Name":"特殊","tagType":1}]})"}});
        OpenDiviner();
        Divine();
        EXPECT_EQ(b->warehouse.GetItemCount(Item::DivinationItem), 1);
        EXPECT_TRUE(b->divinationCardLst.empty());
        EXPECT_EQ(LastHint(), "暂无可占卜的事件!");
        CloseDiviner();
    }
    OpenDiviner();
    // The party marched on under the screen: the stone of the building left behind stays.
    Base::CellBuildingPtr elsewhere;
    for (const auto& candidate : World()->buildingData.buildings)
        if (candidate && candidate != b) elsewhere = candidate;
    ASSERT_NE(elsewhere, nullptr);
    World()->ChangeCurBuilding(elsewhere);
    Divine();
    EXPECT_EQ(b->warehouse.GetItemCount(Item::DivinationItem), 1);
    EXPECT_TRUE(b->divinationCardLst.empty());
}

// ---------------- the ship's store ----------------

TEST_F(StoreScreens, AnItemThatStartsAnEventIsTakenFromTheShipAndItsEventOpens) {
    const int32_t map = EventItem();
    ASSERT_NE(map, 0) << "the shipped items hold one for the ship's store";
    shipStore().Clear();
    // Two, so that the first use leaves a stack of 1 still listed and the second use removes it.
    shipStore().AddItem(Base::ItemData(map, 2));
    shipStore().AddItem(Base::ItemData(Item::ShipRes_Gear, 5));  // listed only when it starts an event
    // Emptied first, so the party holds exactly 4 whatever the run started with; the same 4 are
    // expected after the map is used.
    runStore().CostItem(Item::Food, runStore().GetItemCount(Item::Food));
    runStore().AddItem(Base::ItemData(Item::Food, 4));

    auto* panel = OpenStore();
    ASSERT_NE(panel, nullptr);
    const auto listed = panel->GetSourceLst();
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.front()->ID(), map);
    EXPECT_TRUE(std::none_of(listed.begin(), listed.end(), [](const auto& s) { return s->ID() == Item::ShipRes_Gear; }));
    const auto* row = Config::ItemConfigManager::GetConfig(map);
    // Nothing has been clicked yet: the store opens with its first entry picked, and the detail
    // describes it.
    EXPECT_EQ(driver.TextOf("Detail/Desc"), row->desc);
    EXPECT_TRUE(driver.IsVisible("Detail/UseBtn"));

    // Food is the party's, and starts nothing.
    const auto food = std::find_if(listed.begin(), listed.end(), [](const auto& s) { return s->ID() == Item::Food; });
    ASSERT_NE(food, listed.end());
    // The position in the source list is also the entry's index on screen, so a stack third in the
    // list is Entry[2].
    ASSERT_TRUE(driver.Click(Common::StrFormat("Items/View/Content/Entry[{0}]", food - listed.begin())));
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf("Detail/Name"), Config::ItemConfigManager::GetConfig(Item::Food)->Name);
    EXPECT_FALSE(driver.IsVisible("Detail/UseBtn"));

    // The pick survives a redraw while its item is listed.
    panel->Refresh();
    driver.Frames(1);
    EXPECT_EQ(panel->selectedItem->ID(), Item::Food);

    // Back to the map, since the food picked above has no use button.
    ASSERT_TRUE(driver.Click("Items/View/Content/Entry[0]"));
    driver.Frames(1);
    // Created after the stores were filled, so it counts only the change made by the use.
    EventCounter shipChanged(Base::EEvent::ShipItemChanged);
    ASSERT_TRUE(driver.Click("Detail/UseBtn"));
    driver.Frames(2);
    EXPECT_EQ(shipStore().GetItemCount(map), 1);
    EXPECT_EQ(runStore().GetItemCount(Item::Food), 4);
    EXPECT_EQ(shipChanged.count, 1);
    EXPECT_EQ(OpenedEvent(), row->worldEventId);
    EXPECT_EQ(saver->saves, 0);
    // One map is left, so its entry stays picked and the button can be pressed again without a new
    // pick.
    ui().ClosePanel("TriggerEventPanel");
    driver.Frames(1);

    // The last one: the stack leaves the list and the detail goes with it.
    ASSERT_TRUE(driver.Click("Detail/UseBtn"));
    driver.Frames(2);
    EXPECT_EQ(shipStore().GetItemCount(map), 0);
    // Food is still listed, yet the detail does not move on to it: a pick whose stack has gone
    // leaves nothing picked.
    EXPECT_FALSE(driver.IsVisible("Detail"));
    const auto after = panel->GetSourceLst();
    EXPECT_TRUE(std::none_of(after.begin(), after.end(), [map](const auto& s) { return s->ID() == map; }));
}

// The run's stacks hold their item rows, so the item table cannot be swapped under a run: the
// row of the party's wish stone is given an event for this test only.
struct EventOnRow {
    // Must stay declared before was: members are initialized in this order, and was is read
    // through row.
    Config::ItemConfig* row;
    int32_t was;
    EventOnRow(int32_t itemId, int32_t worldEventId)
        : row(const_cast<Config::ItemConfig*>(Config::ItemConfigManager::GetConfig(itemId))), was(row->worldEventId) {
        row->worldEventId = worldEventId;
    }
    // Puts the event back even when a failed ASSERT leaves the test early, so the shared row does
    // not carry it into later tests.
    ~EventOnRow() { row->worldEventId = was; }
};

TEST_F(StoreScreens, AStackIsTakenFromTheStoreItWasListedFromAndAGoneStackOpensNothing) {
    const int32_t map = EventItem();
    const int32_t worldEvent = Config::ItemConfigManager::GetConfig(map)->worldEventId;
    // Set before the store opens, so the stone can be used when it is picked, and kept until the
    // test ends.
    EventOnRow stoneStartsEvent(Item::DivinationItem, worldEvent);
    shipStore().Clear();
    shipStore().AddItem(Base::ItemData(map, 1));
    runStore().CostItem(Item::DivinationItem, runStore().GetItemCount(Item::DivinationItem));
    runStore().AddItem(Base::ItemData(Item::DivinationItem, 2));

    auto* panel = OpenStore();
    ASSERT_NE(panel, nullptr);
    const auto listed = panel->GetSourceLst();
    const auto stone = std::find_if(listed.begin(), listed.end(), [](const auto& s) { return s->ID() == Item::DivinationItem; });
    ASSERT_NE(stone, listed.end());
    ASSERT_TRUE(driver.Click(Common::StrFormat("Items/View/Content/Entry[{0}]", stone - listed.begin())));
    driver.Frames(1);
    EventCounter runChanged(Base::EEvent::ItemChange);
    ASSERT_TRUE(driver.Click("Detail/UseBtn"));
    driver.Frames(2);
    EXPECT_EQ(runStore().GetItemCount(Item::DivinationItem), 1);
    // The map in the ship is untouched, which shows that the stone came out of the party's store,
    // where it was listed from.
    EXPECT_EQ(shipStore().GetItemCount(map), 1);
    EXPECT_GE(runChanged.count, 1);
    EXPECT_EQ(OpenedEvent(), worldEvent);
    ui().ClosePanel("TriggerEventPanel");
    driver.Frames(1);

    // The map picked, then gone from the ship behind the screen's back: nothing opens.
    ASSERT_TRUE(driver.Click("Items/View/Content/Entry[0]"));
    driver.Frames(1);
    ASSERT_EQ(panel->selectedItem->ID(), map);
    // Taken straight from the warehouse with no refresh of the panel, so the pick and its button
    // are still there. The click has to find out for itself that the stack is gone.
    shipStore().RemoveItem(map, 1);
    ASSERT_TRUE(driver.Click("Detail/UseBtn"));
    driver.Frames(2);
    EXPECT_EQ(OpenedEvent(), 0);
    // The use does not fall back on another stack that could start the same event.
    EXPECT_EQ(runStore().GetItemCount(Item::DivinationItem), 1);
    EXPECT_FALSE(driver.IsVisible("Detail"));
}

// ---------------- from the landed screen ----------------

class ShipStoreWhileLanded : public ExpeditionRunTest {};

TEST_F(ShipStoreWhileLanded, TheFirstAreasRubbingWaitsInTheShipAndStartsTheRuinsFromBothButtons) {
    ASSERT_NO_FATAL_FAILURE(LandFromTheHomeBase());
    Settle();
    ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::LandMissionPanel));
    const int32_t rubbing = StoreScreens::EventItem();
    auto& store = player().shipData->shipBuilding->warehouse;
    ASSERT_EQ(store.GetItemCount(rubbing), 1);
    // A second one, so that the single use below leaves 1 (1 + 1 - 1) and the stack is still there
    // to count.
    store.AddItem(Base::ItemData(rubbing, 1));

    // The ship core screen's store, then the landed screen's own: the same list, the rubbing first.
    ASSERT_TRUE(driver.Click("LandMissionPanel/Side/Buttons/ShipBtn"));
    driver.Frames(2);
    ASSERT_TRUE(driver.Click("ConnectShipPanel/Box/WarehouseBtn"));
    driver.Frames(2);
    ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::ShipWarehousePanel));
    EXPECT_EQ(driver.TextOf("ShipWarehousePanel/Box/Detail/Name"), Config::ItemConfigManager::GetConfig(rubbing)->Name);
    // Both panels are closed, so the store opened next can only come from the landed screen's own
    // button.
    ui().ClosePanel("ShipWarehousePanel");
    ui().ClosePanel("ConnectShipPanel");
    driver.Frames(2);

    ASSERT_TRUE(driver.Click("LandMissionPanel/Side/Buttons/WarehouseBtn"));
    driver.Frames(2);
    ASSERT_TRUE(driver.Click("ShipWarehousePanel/Box/Detail/UseBtn"));
    driver.Frames(2);
    EXPECT_EQ(store.GetItemCount(rubbing), 1);
    ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::TriggerEventPanel));
    EXPECT_EQ(ui().GetCachedPanel<TriggerEventPanel>(UIPanelType::TriggerEventPanel)->args.worldEventId,
              Config::ItemConfigManager::GetConfig(rubbing)->worldEventId);
}

}  // namespace
}  // namespace Varnok::Testing
