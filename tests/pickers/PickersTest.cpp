// The shared bars, the countdown label and the pickers over a new game's data, through the screen
// driver: what each shows at its edges and what each hands back.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "client/ClientServices.h"
#include "client/screens/common/ChooseRolePanel.h"
#include "client/screens/common/CounterDownItem.h"
#include "client/screens/common/ItemSelectCountPanel.h"
#include "client/screens/common/ItemSelectPanel.h"
#include "client/screens/common/ResBars.h"
#include "client/screens/common/SelectCountPanel.h"
#include "client/screens/common/SelectMultiRolePanel.h"
#include "client/screens/common/UseItemPanel.h"
#include "config/ItemConfig.h"
#include "core/MsgManager.h"
#include "core/TimeManager.h"
#include "platform/base/Format.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "player/Warehouse.h"
#include "support/ClientFixture.h"
#include "units/Adventurer.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
// What GetMaxCount returns for an item without a maximum.
constexpr int32_t kNoMaximum = std::numeric_limits<int32_t>::max();

// Starts a full new game for each test and offers helpers to set stock and create widgets. The
// destructor clears the canvas first, so that no panel or widget is still there when the player
// data it shows is freed.
class Pickers : public ClientTest {
protected:
    Pickers() {
        Base::MainGame::InitGame();
        Base::RegisterPlayerServices();
        Base::StartNewGame();
        RegisterClientServices();
    }
    ~Pickers() override {
        ui().ClearCanvas();
        Base::MainGame::playerData.reset();
        Base::UnregisterPlayerServices();
    }
    Base::PlayerData& player() { return *Base::MainGame::playerData; }
    // Makes the score store hold exactly n of the item, whatever it held before: the whole stock
    // is taken out, then n added. With n at 0 the item is simply gone.
    void SetGlobal(int32_t itemId, int32_t n) {
        auto& store = *player().scoreWarehouse;
        store.RemoveItem(itemId, store.GetItemCount(itemId));
        if (n > 0) store.AddItem(Base::ItemData(itemId, n));
    }
    // The shipped items have no maximum; one is given one for the test.
    struct Capped {
        // The config row is shared by the whole process, so the change is made through a
        // const_cast and undone by the destructor, even when an ASSERT leaves the test early.
        Config::ItemConfig* row = const_cast<Config::ItemConfig*>(Config::ItemConfigManager::GetConfig(Base::SpecialItem::ExpItem));
        // Must stay declared after row, from which it is initialised. Both are set before the
        // constructor body writes 50, so this keeps the shipped value.
        int32_t saved = row->maxCount;
        Capped() { row->maxCount = 50; }
        ~Capped() { row->maxCount = saved; }
    };
    // Creates the prefab directly under the canvas, outside any panel. The result is null both
    // when the prefab can't be created and when it lacks the component.
    template <class T>
    T* Widget(const std::string& templatePath) {
        auto* obj = driver.engine().Instantiate(templatePath, ui().canvasRoot);
        return obj ? obj->GetComponent<T>() : nullptr;
    }
};

TEST_F(Pickers, ACostShowsRedOnlyWhenShortAndItsFlagsDecideTheRest) {
    Capped cap;
    const auto* capped = cap.row;
    const auto* open = Config::ItemConfigManager::GetConfig(Base::SpecialItem::Gold);
    // The cases without a "/" depend on this item being unlimited, so the test stops here if the
    // data changes.
    ASSERT_EQ(open->GetMaxCount(), kNoMaximum);
    auto* cost = Widget<ResCostItem>("Prefab/UIElements/ResCostItem");
    ASSERT_NE(cost, nullptr);
    const std::string max = Common::ToText(capped->GetMaxCount());
    // Keeps the stock within the maximum: with the cap of 50 this is 9, which differs from both
    // the cost of 1 and the maximum, so the text shows which number was used.
    const int32_t held = std::min(capped->GetMaxCount(), 9);
    struct Case {
        const Config::ItemConfig* row;
        int32_t owned, needed;
        bool showMax, showOwned;
        std::string text;
    } cases[] = {
        {open, 5, 5, false, false, "5"},                         // met exactly: not red
        {open, 4, 5, false, false, "<color=red>5</color>"},
        {open, 4, 5, true, false, "<color=red>5</color>"},       // no maximum: no "/"
        {capped, held, 1, true, false, "1/" + max},
        {capped, held, 1, true, true, "1/" + Common::ToText(held)},  // the store's count wins
        {open, 0, 2, false, true, "<color=red>2</color>/0"},
    };
    // One widget serves all cases, so both flags are set again before every draw; otherwise a case
    // would inherit those of the case before.
    for (const auto& c : cases) {
        SetGlobal(c.row->ID, c.owned);
        cost->needShowMaxCount = c.showMax;
        cost->needShowWarehouseCount = c.showOwned;
        cost->DrawToDo({c.row->ID, c.needed});
        EXPECT_EQ(cost->resText->text(), c.text) << c.row->Name << " " << c.owned << "/" << c.needed;
    }
    // The run store when the cost is the battle's.
    SetGlobal(open->ID, 10);
    // With the flag set, the count comes from the player's warehouse instead of the score store
    // filled with 10 above. What a new game puts there is left open, so the expected colour is
    // worked out from the actual count.
    cost->isBattleRes = true;
    cost->needShowWarehouseCount = false;
    cost->DrawToDo({open->ID, 1});
    EXPECT_EQ(cost->resText->text(), player().warehouse->GetItemCount(open->ID) >= 1 ? "1" : "<color=red>1</color>");

    auto* item = Widget<ResItem>("Prefab/UIElements/ResItem");
    item->needShowMaxCount = true;
    item->DrawToDo(std::make_shared<Base::ItemData>(open->ID, 7));
    EXPECT_EQ(item->resText->text(), "7");
    item->DrawToDo(std::make_shared<Base::ItemData>(capped->ID, 7));
    EXPECT_EQ(item->resText->text(), "7/" + max);
    EXPECT_EQ(item->tip->TooltipText, "【" + capped->Name + "】 " + capped->desc);
}

TEST_F(Pickers, AStoredCostRedrawsOnItemChangeAndABareCostRootKeepsItsList) {
    // Opened with no items, only to give the cost bars a panel to be initialised with.
    auto* host = ui().OpenPanel(UIPanelType::ItemSelectPanel, std::vector<Base::ItemDataPtr>{});
    ASSERT_NE(host, nullptr);
    auto* costs = Widget<ItemCostResBarRoot>("Prefab/UIElements/ItemCostResBarRoot");
    ASSERT_NE(costs, nullptr);
    costs->Init(host);
    SetGlobal(Base::SpecialItem::Gold, 0);
    costs->SetConfig({{Base::SpecialItem::Gold, 10}});
    ASSERT_EQ(costs->list()->cachedList.size(), 1u);
    // This pointer is used again after the message, so the second text also proves that the
    // existing row is redrawn and still in use.
    auto* shown = costs->list()->cachedList[0]->GetComponent<ResCostItem>();
    EXPECT_EQ(shown->resText->text(), "<color=red>10</color>/0");
    SetGlobal(Base::SpecialItem::Gold, 12);
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::ItemChange, {});
    EXPECT_EQ(shown->resText->text(), "10/12");

    auto* bare = Widget<ItemCostResBarRoot>("Prefab/UIElements/ItemCostResBarRoot");
    bare->Init(host);
    // The qualified call runs the base class's version on the derived object, leaving out whatever
    // ItemCostResBarRoot does in its own.
    bare->ResCostRoot::RefreshItemLst({{Base::SpecialItem::Gold, 20}});
    // Gives the derived class a different stored cost. Had the base Refresh read it, the row would
    // show "1/12" instead of keeping the 20.
    bare->itemCostLst = {{Base::SpecialItem::Gold, 1}};
    bare->ResCostRoot::Refresh();  // no source of its own: the list stays
    EXPECT_EQ(bare->list()->cachedList[0]->GetComponent<ResCostItem>()->resText->text(), "<color=red>20</color>/12");
}

TEST_F(Pickers, ShipAndScoreBarsListEveryRowOfTheirKindEvenAtZero) {
    auto* ship = Widget<ShipResBarRoot>("Prefab/UIElements/ShipResBarRoot");
    auto* score = Widget<ScoreResBarRoot>("Prefab/UIElements/ScoreResBarRoot");
    ship->Refresh();
    score->Refresh();
    // Counts active rows only, since cachedList may also hold rows that are switched off. Adding a
    // bool adds 1 or 0.
    const auto visible = [](auto* bar) {
        std::size_t n = 0;
        for (auto* obj : bar->list()->cachedList) n += obj->activeSelf();
        return n;
    };
    // A new game need not hold any of these items, so the expected number comes from the config
    // rows and not from a store.
    EXPECT_EQ(visible(ship), Config::ItemConfigManager::GetConfigLst(Base::ItemType::ShipRes).size());
    EXPECT_EQ(visible(score), Config::ItemConfigManager::GetConfigLst(Base::ItemType::Score).size());
}

TEST_F(Pickers, TheCountdownShowsHoursBeyondADayAndEndsOnce) {
    // Hours are not folded into days: 30 h 5 min 9 s reads 30:05:09, and 100 hours simply take a
    // third digit.
    struct Case {
        int64_t seconds;
        std::string text;
    } cases[] = {{90 * 60, "剩余01:30:00"}, {30 * 3600 + 5 * 60 + 9, "剩余30:05:09"}, {100 * 3600, "剩余100:00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(CounterDownItem::FormatLeft("剩余", Base::Utils::SecondToTick(c.seconds)), c.text);

    auto* counter = Widget<CounterDownItem>("Prefab/UIElements/CounterDownItem");
    ASSERT_NE(counter, nullptr);
    int ended = 0;
    counter->CounterDownEndEvent = [&] { ++ended; };
    // Init takes the tick at which the countdown ends, not a duration, hence the current time plus
    // 3600 seconds.
    counter->Init(GameHelper::GetCurrentTimeTick() + Base::Utils::SecondToTick(3600));
    driver.Frames(1);
    EXPECT_EQ(counter->leftTime->text(), "01:00:00");
    EXPECT_EQ(ended, 0);
    // One tick in the past is enough to end it. The first frame blanks the text and raises the
    // event; the three further frames show that it isn't raised again while the end time stays in
    // the past.
    counter->Init(GameHelper::GetCurrentTimeTick() - 1);  // already past
    driver.Frames(1);
    EXPECT_EQ(counter->leftTime->text(), "");
    EXPECT_EQ(ended, 1);
    driver.Frames(3);
    EXPECT_EQ(counter->leftTime->text(), "");
    EXPECT_EQ(ended, 1);
}

TEST_F(Pickers, ChoosingARoleHandsItBackAndCloses) {
    // Builds the unit from saved role data. The test keeps the pointer so that it can check that
    // the panel returns this very object and not an equal one.
    auto unit = Base::Utils::GetAdventurerFromData(*player().cityRoleLst.at(0));
    std::shared_ptr<Base::Adventurer> got;
    ui().OpenPanel(UIPanelType::ChooseRolePanel, std::vector<std::shared_ptr<Base::Adventurer>>{unit},
                   ChooseRoleAction([&](const std::shared_ptr<Base::Adventurer>& u, TavernRoleBtn*) { got = u; }));
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf("ChooseRolePanel/Box/Info"), "");  // no prompt given
    EXPECT_EQ(driver.TextOf("ChooseRolePanel/Box/View/Content/RoleBtn[0]/Name"),
              "Lv." + Common::ToText(unit->Level) + " " + unit->Name);
    // A single click on the row is the whole answer: there is no confirm step before the callback
    // and the closing.
    ASSERT_TRUE(driver.Click("ChooseRolePanel/Box/View/Content/RoleBtn[0]"));
    driver.Frames(1);
    EXPECT_EQ(got, unit);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::ChooseRolePanel));
}

TEST_F(Pickers, ChoosingAnItemHandsTheStackBack) {
    auto stack = std::make_shared<Base::ItemData>(Base::SpecialItem::ExpItem, 3);
    Base::ItemDataPtr got;
    ui().OpenPanel(UIPanelType::ItemSelectPanel, std::vector<Base::ItemDataPtr>{stack},
                   std::function<void(const Base::ItemDataPtr&)>([&](const Base::ItemDataPtr& s) { got = s; }));
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf("ItemSelectPanel/Box/View/Content/ItemRow[0]/Desc"),
              Config::ItemConfigManager::GetConfig(Base::SpecialItem::ExpItem)->desc);
    ASSERT_TRUE(driver.Click("ItemSelectPanel/Box/View/Content/ItemRow[0]"));
    driver.Frames(1);
    // Compares pointers, so a copy with the same item and count would fail.
    EXPECT_EQ(got, stack);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::ItemSelectPanel));
}

TEST_F(Pickers, TheCountStaysWithinTheStoreAndZeroIsStillAnAnswer) {
    SetGlobal(Base::SpecialItem::ExpItem, 2);
    // The same object is passed to both openings and carries the selected count between them. It
    // starts at 0, the lower edge.
    auto select = std::make_shared<Base::SelectItemData>(std::make_shared<Base::ItemData>(Base::SpecialItem::ExpItem, 0));
    int answers = 0;
    int32_t count = -1;
    const auto open = [&] {
        ui().OpenPanel(UIPanelType::ItemSelectCountPanel, select, SelectCountAction([&](const Base::SelectItemData& s) {
                           ++answers;
                           count = s.selectedCount;
                       }));
        driver.Frames(1);
    };
    open();
    EXPECT_EQ(driver.TextOf("ItemSelectCountPanel/Box/OpenBoxItem/Count"), "0/2");
    // Reducing at 0 must stay at 0. If it went to -1, the three additions would still end at the
    // limit of 2, but a missing upper limit shows as 3 here.
    ASSERT_TRUE(driver.Click("ItemSelectCountPanel/Box/OpenBoxItem/ReduceBtn"));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(driver.Click("ItemSelectCountPanel/Box/OpenBoxItem/AddBtn"));
    EXPECT_EQ(driver.TextOf("ItemSelectCountPanel/Box/OpenBoxItem/Count"), "2/2");
    ASSERT_TRUE(driver.Click("ItemSelectCountPanel/Box/ConfirmBtn"));
    driver.Frames(1);
    EXPECT_EQ(count, 2);
    // The panel left its choice of 2 in the shared object, so it is put back to 0 before the
    // second opening. Confirming without a click must then still call back, which is why answers
    // is counted apart from the value.
    select->selectedCount = 0;
    open();
    ASSERT_TRUE(driver.Click("ItemSelectCountPanel/Box/ConfirmBtn"));
    driver.Frames(1);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(count, 0);
}

TEST_F(Pickers, UsingItemsTakesThemFirstAndNoneHeldGrantsNothing) {
    std::vector<std::pair<int32_t, int32_t>> used;
    // Opens the panel with a callback that looks at the store while it runs: 3 held less 2 used
    // must already read 1. The check suits only the first opening, and the second never gets as
    // far as calling it.
    const auto open = [&] {
        auto* panel = dynamic_cast<UseItemPanel*>(ui().OpenPanel(
            UIPanelType::UseItemPanel, int32_t{Base::SpecialItem::ExpItem},
            UseItemAction([&](int32_t id, int32_t n) {
                used.emplace_back(id, n);
                EXPECT_EQ(player().GetItemCountScoreWarehouse(Base::SpecialItem::ExpItem), 1);  // paid before
            })));
        driver.Frames(1);
        return panel;
    };
    SetGlobal(Base::SpecialItem::ExpItem, 3);
    auto* panel = open();
    ASSERT_NE(panel, nullptr);
    // The panel starts at 1 and not at 0 when something is held.
    EXPECT_EQ(driver.TextOf("UseItemPanel/Box/Count"), "1/3");
    panel->countSlider->SetValue(2);
    EXPECT_EQ(driver.TextOf("UseItemPanel/Box/Count"), "2/3");
    ASSERT_TRUE(driver.Click("UseItemPanel/Box/ConfirmBtn"));
    driver.Frames(1);
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0], std::make_pair(Base::SpecialItem::ExpItem, 2));

    SetGlobal(Base::SpecialItem::ExpItem, 0);
    panel = open();
    // With nothing held the slider has no room to move. Confirming still closes the panel, but no
    // callback runs, so used keeps its single entry from before.
    EXPECT_EQ(panel->countSlider->maxValue, 0.f);
    ASSERT_TRUE(driver.Click("UseItemPanel/Box/ConfirmBtn"));
    driver.Frames(1);
    EXPECT_EQ(used.size(), 1u);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::UseItemPanel));
}

TEST_F(Pickers, TheCountSliderCutsItsValueAndAnswersItsOwner) {
    auto* count = Widget<SelectCountPanel>("Prefab/UIElements/SelectCountPanel");
    ASSERT_NE(count, nullptr);
    int confirmed = 0;
    count->confirmEvent = [&] { ++confirmed; };
    count->Init("出售数量", 5);
    EXPECT_EQ(count->titleText->text(), "出售数量");
    count->slider->wholeNumbers = false;  // the shipped layout moves in whole steps; a free one is cut
    // 3.7 is cut down to 3; rounding would give 4.
    count->slider->SetValue(3.7f);
    EXPECT_EQ(count->GetCurValue(), 3);
    EXPECT_EQ(count->numText->text(), "3/5");
    // The value of 3 left from the first Init lies above the new maximum of 2. Without the limit
    // the owner could read more than is in stock.
    count->Init("出售数量", 2);  // a smaller stock pulls the value back
    EXPECT_EQ(count->GetCurValue(), 2);
    driver.Frames(1);
    ASSERT_TRUE(driver.Click("SelectCountPanel/ConfirmBtn"));
    EXPECT_EQ(confirmed, 1);
}

TEST_F(Pickers, SeveralRolesUpToTheLimitAndNoHintBeyondIt) {
    const auto roles = player().cityRoleLst;
    ASSERT_GE(roles.size(), 2u);
    const int32_t all = static_cast<int32_t>(roles.size());
    // Runs both edges: a limit of 0, where every click is one too many, and a limit equal to the
    // number of roles, where every click counts.
    for (int32_t limit : {0, all}) {
        // Starts with one null entry so that an empty answer can be told from no answer: at limit
        // 0 the callback has to bring the size from 1 down to 0.
        std::vector<std::shared_ptr<Base::Adventurer>> got{nullptr};
        ui().OpenPanel(UIPanelType::SelectMultiRolePanel, roles, limit,
                       SelectRolesAction([&](const std::vector<std::shared_ptr<Base::Adventurer>>& units) { got = units; }));
        driver.Frames(1);
        // Each row is clicked once, since a click may also undo a choice. Clicks beyond the limit
        // are ignored silently, so the count reads 0/0 in the first round.
        for (int32_t i = 0; i < all; ++i)
            ASSERT_TRUE(driver.Click("SelectMultiRolePanel/Box/View/Content/RoleRow[" + std::to_string(i) + "]"));
        const std::string n = Common::ToText(limit);
        EXPECT_EQ(driver.TextOf("SelectMultiRolePanel/Box/Count"), "已选择" + n + "/" + n);
        ASSERT_TRUE(driver.Click("SelectMultiRolePanel/Box/ConfirmBtn"));
        driver.Frames(1);
        EXPECT_EQ(static_cast<int32_t>(got.size()), limit);
        EXPECT_EQ(GameHelper::ShowHintCount(), 0);
    }
}

TEST_F(Pickers, TheTextLimitCountsUtf16UnitsAndAFreshOpeningStartsEmpty) {
    // A character outside the basic plane takes two UTF-16 units. The two Chinese characters thus
    // fit a limit of 2 despite their six UTF-8 bytes, while "a" plus the emoji makes three units
    // and is refused. A limit of -1 accepts any length tried here.
    struct Case {
        int32_t limit;
        std::string text;
        bool accepted;
    } cases[] = {
        {20, std::string(20, 'a'), true},
        {20, std::string(21, 'a'), false},
        {2, "名字", true},
        {2, "\xF0\x9F\x98\x80", true},    // one emoji: two units
        {2, "a\xF0\x9F\x98\x80", false},
        {-1, std::string(500, 'a'), true},
    };
    for (const auto& c : cases) {
        // No case uses this text, so it still stands when the callback was not called.
        std::string got = "-";
        GameHelper::ShowInputText([&](const std::string& t) { got = t; }, c.limit, "输入玩家ID", "");
        driver.Frames(1);
        EXPECT_EQ(driver.TextOf("InputTextPanel/Box/Input"), "");  // nothing of the last caller's
        driver.Type("InputTextPanel/Box/Input", c.text);
        ASSERT_TRUE(driver.Click("InputTextPanel/Box/ConfirmBtn"));
        driver.Frames(1);
        // Accepting hands over the unchanged text and closes the panel. A refusal does neither, so
        // the player can correct the text.
        EXPECT_EQ(got == c.text, c.accepted) << c.limit << " " << c.text.size();
        EXPECT_EQ(ui().IsPanelOpening(UIPanelType::InputTextPanel), !c.accepted);
        // A refused text leaves the panel open, and it has to be closed before the next case opens
        // it afresh.
        ui().ClosePanel("InputTextPanel");
        driver.Seconds(3);
    }
}

}  // namespace
}  // namespace Varnok::Testing
