// The tavern's screens over a new game: the inn, the cart list and every kind of cart (the slot
// opener and the diviner served from the card), recruiting, the travellers at the ship, and the
// hero unlock cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/NetClient.h"
#include "client/NetClientHelper.h"
#include "client/UIPanelType.h"
#include "client/Widgets.h"
#include "client/screens/common/CounterDownItem.h"
#include "client/screens/common/EquipListPanel.h"
#include "client/screens/common/SelectMultiRolePanel.h"
#include "client/screens/home/CartLstPanel.h"
#include "client/screens/home/HeroUnlockPanel.h"
#include "client/screens/home/InnPanel.h"
#include "client/screens/online/BattleReplayLstPanel.h"
#include "client/screens/home/TavernPanel.h"
#include "client/screens/home/TravellerInfoPanel.h"
#include "config/EquipConfig.h"
#include "config/GuildTaskConfig.h"
#include "config/ItemConfig.h"
#include "config/ProfessionConfig.h"
#include "config/RewardPoolConfig.h"
#include "config/ConfigManager.h"
#include "config/RoomConfig.h"
#include "core/Random.h"
#include "platform/base/Format.h"
#include "player/ItemData.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "player/ShipData.h"
#include "player/Warehouse.h"
#include "battle/BattleInitInfo.h"
#include "support/CannedReplies.h"
#include "support/ClientFixture.h"
#include "support/FakeClock.h"
#include "units/Adventurer.h"
#include "units/CommonReward.h"
#include "units/EquipData.h"
#include "units/SerializableRoleData.h"
#include "world/CellBuilding.h"
#include "world/MainGame.h"
#include "world/Tavern.h"
#include "world/WorldPlayerServices.h"
#include "world/WorldServices.h"
#include "world/WorldUtils.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
using Base::ETavernEventType;
namespace Item = Base::SpecialItem;

// Gives every test a new game with a fixed random seed, a clock the test controls, no carts in the
// tavern and a player service that counts saves. Tests change the player data directly, open a
// screen, act through the driver or the panel's own methods, and then compare hints, stock and
// save counts.
class TavernScreens : public ClientTest {
protected:
    TavernScreens() {
        Boot();
        // Seeded before the game is made, so that its random draws repeat from run to run.
        Base::Utils::RandomTool::Reseed(28);
        clock.Sync();
        Base::MainGame::InitGame();
        Base::RegisterPlayerServices();
        Base::RegisterWorldServices();
        Base::StartNewGame();
        // Made after the new game, so `saves` starts at 0 and counts what the test's own steps
        // write.
        saver = std::make_shared<SaveCountingPlayer>();
        RegisterClientPlayerServices(saver);
        // With both lists empty, the first cart a test adds is the card CartPath(0) names.
        player().tavernData->counterdownLst.clear();
        player().tavernData->spCounterDownLst.clear();
    }
    ~TavernScreens() override {
        // The screens go first, while the player data they show still exists.
        ui().ClearCanvas();
        Base::MainGame::playerData.reset();
        Base::RegisterWorldPlayerServices(nullptr);
        Base::UnregisterPlayerServices();
    }
    // A role record of its own, copied from the new game's first barracks role.
    Base::RoleDataPtr Record(const std::string& guid, bool citySoldier) {
        // Needs at least one role in the barracks, which is why tests that shrink the list keep
        // one with resize(1). The guid doubles as the name, so a failed check tells which record
        // it was.
        auto record = std::make_shared<Base::SerializableRoleData>(*player().cityRoleLst.front());
        record->guid = guid;
        record->name = guid;
        record->isCitySoldier = citySoldier;
        return record;
    }
    // Adds a cart that leaves in an hour and has `stamia` uses, with recruits in one list and the
    // other kinds in the second. The returned pointer is the object in the player's data, so a
    // test can later change its time or uses in place.
    std::shared_ptr<Base::TavernEventData> Cart(ETavernEventType type, int32_t stamia = 1) {
        auto cart = std::make_shared<Base::TavernEventData>();
        cart->eventType = type;
        cart->cart = Base::CellBuilding::Create(Base::PlayerData::Cart_Normal, 0, 1);
        cart->stamia = cart->maxStamia = stamia;
        cart->expiredTime = clock.Now() + Common::DateTime::TicksPerSecond * 3600;
        (type == ETavernEventType::Soldier ? player().tavernData->counterdownLst : player().tavernData->spCounterDownLst)
            .push_back(cart);
        return cart;
    }
    // Asks first whether the panel is open, because a closed one can stay in the cache and would
    // otherwise be returned as if it were showing.
    UIPanel* Opened(UIPanelType type) { return ui().IsPanelOpening(type) ? ui().GetCachedPanel<UIPanel>(type) : nullptr; }
    void Open(UIPanelType type) {
        // The frame lets the new screen settle before the driver looks for its elements.
        ui().OpenPanel(type);
        driver.Frames(1);
    }
    // The index counts visible rows, so when a cart leaves, the next one takes over its path.
    std::string CartPath(int i) { return Common::StrFormat("CartLstPanel/Box/Carts/View/Content/Cart[{0}]", i); }
    // ASSERT macros return from the function they stand in, which must be void; a failure here
    // ends Serve and not the test that called it.
    void Serve(int i) {
        ASSERT_TRUE(driver.Click(CartPath(i) + "/InteractBtn"));
        driver.Frames(1);
    }
    void Confirm() {
        ASSERT_NE(Box(), nullptr);
        Box()->ClickConfirm();
        driver.Frames(1);
    }
    // Picks the list's piece in the equipment list on top.
    void PickEquip(const Base::EquipPtr& piece) {
        // Finds the piece by pointer, so it must be the very object in the list and not an equal
        // copy.
        auto* list = dynamic_cast<EquipListPanel*>(Opened(UIPanelType::EquipListPanel));
        ASSERT_NE(list, nullptr);
        const auto& pieces = list->args.equipList;
        const auto it = std::find(pieces.begin(), pieces.end(), piece);
        ASSERT_NE(it, pieces.end());
        // The callback is copied out before the panel closes and called after, which leaves it
        // free to open the next panel, even one of the same type as the diviner does.
        auto pick = list->args.selectToDo;
        list->ClosePanel();
        pick(piece);
        driver.Frames(1);
    }
    static Base::EquipPtr Piece(std::size_t i) {
        // Pieces come from the real equipment templates. The index wraps, so with three rows
        // Piece(3) would be made from the same template as Piece(0); the table must not be empty.
        const auto rows = Config::EquipConfigManager::GetModifyByType(Base::EModifyType::EquipTemp, -1);
        return std::make_shared<Base::EquipData>(rows.at(i % rows.size())->ID, 1, -1);
    }

    FakeClock clock;
    std::shared_ptr<SaveCountingPlayer> saver;
};

TEST_F(TavernScreens, TheGlobalStoreCostCheckSumsRepeatedStacks) {
    SetHeld(Item::CraftItem, 3);
    SetHeld(Item::TeacherItem, 0);
    EXPECT_TRUE(Base::Utils::ScoreWarehouseSatisfyCost({}));
    EXPECT_TRUE(Base::Utils::ScoreWarehouseSatisfyCost({{Item::CraftItem, 3}}));
    // Either stack of 2 fits the 3 held, but together they need 4, so a check made stack by stack
    // would wrongly pass.
    EXPECT_FALSE(Base::Utils::ScoreWarehouseSatisfyCost({{Item::CraftItem, 2}, {Item::CraftItem, 2}}));
    // One missing kind fails the whole cost, though the first stack is covered.
    EXPECT_FALSE(Base::Utils::ScoreWarehouseSatisfyCost({{Item::CraftItem, 1}, {Item::TeacherItem, 1}}));
    EXPECT_EQ(Held(Item::CraftItem), 3) << "a check pays nothing";
}

// ---------------------------------------------------------------- the inn

TEST_F(TavernScreens, TheInnCountsOnlyTravellersAndFollowsNewArrivals) {
    // Five in the list but three travellers: the two city soldiers must not be counted.
    for (int i = 0; i < 3; ++i) player().tavernRoleLst.push_back(Record(Common::StrFormat("t{0}", i), false));
    for (int i = 0; i < 2; ++i) player().tavernRoleLst.push_back(Record(Common::StrFormat("c{0}", i), true));
    // Ninety seconds read as 00:01:30 at the start; the check below stops at "00:01:" so that time
    // passing over the frames can't break it.
    player().counterDownData->SetTavernUpdateTime(clock.Now() + Common::DateTime::TicksPerSecond * 90);
    Open(UIPanelType::InnPanel);
    const std::string text = driver.TextOf("InnPanel/Box/Content");
    EXPECT_NE(text.find("\r\n旅行者:3"), std::string::npos) << text;
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf("InnPanel/Box/Arrival").rfind("旅行者到来:00:01:", 0), 0u);
    EXPECT_EQ(driver.Get("InnPanel/Box/Arrival")->GetComponent<CounterDownItem>()->expiredTime,
              player().counterDownData->NextTavernUpdateTime);

    // The event is raised directly, without a real arrival, to show that the open inn answers it
    // with a hint and one save.
    Base::Raise(Base::EEvent::FoodAddTavern, int32_t{2});
    EXPECT_EQ(LastHint(), "酒馆到来了2位旅人!");
    EXPECT_EQ(saver->saves, 1);

    // The feast button gives a hint and leaves the inn open, so the cart button can be clicked
    // next.
    ASSERT_TRUE(driver.Click("InnPanel/Box/Buttons/FeastBtn"));
    EXPECT_EQ(LastHint(), "暂未开放");
    ASSERT_TRUE(driver.Click("InnPanel/Box/Buttons/CartBtn"));
    driver.Frames(1);
    EXPECT_FALSE(Opened(UIPanelType::InnPanel));
    EXPECT_TRUE(Opened(UIPanelType::CartLstPanel));
}

TEST_F(TavernScreens, TheMemoriesAddTheUnsharedOwnReplayAndALateReplyOpensNothing) {
    auto transport = std::make_unique<CannedReplies>(data.Path() / "service");
    // Ownership moves to the client on the next line; the bare pointer stays usable as long as
    // that transport is in place.
    auto* replies = transport.get();
    SetNetTransport(std::move(transport));
    // The service reports no battles, so whatever the list shows later must come from the player's
    // own replay.
    replies->bodies["get7DayReport"] = R"({"result":true,"data":[]})";

    Open(UIPanelType::InnPanel);
    // Neither source has anything now, so the click ends in a hint instead of an empty list.
    player().replayData.reset();
    ASSERT_TRUE(driver.Click("InnPanel/Box/Buttons/ReplayBtn"));
    driver.Frames(3);
    EXPECT_EQ(LastHint(), "暂无作战经历!");
    EXPECT_FALSE(Opened(UIPanelType::BattleReplayLstPanel));

    player().replayData = std::make_shared<Base::BattleReplayInfo>();
    // The inn closes before a frame has run, so the reply finds its screen gone. The same replay
    // opens the list further down, which shows that the closing alone made the difference.
    dynamic_cast<InnPanel*>(Opened(UIPanelType::InnPanel))->ClickReplay();
    ui().ClosePanel("InnPanel");
    driver.Frames(3);
    EXPECT_FALSE(Opened(UIPanelType::BattleReplayLstPanel)) << "the inn closed before the reply";

    Open(UIPanelType::InnPanel);
    ASSERT_TRUE(driver.Click("InnPanel/Box/Buttons/ReplayBtn"));
    driver.Frames(3);
    auto* list = Opened(UIPanelType::BattleReplayLstPanel);
    ASSERT_NE(list, nullptr);
    // Kept in a local because `entries` points into it. The pointer form of any_cast gives null
    // for another type, which the next check catches.
    const std::any first = list->GetExtraParamByIndex(0);
    const auto* entries = std::any_cast<std::vector<BattleReplayDataPtr>>(&first);
    ASSERT_NE(entries, nullptr);
    ASSERT_EQ(entries->size(), 1u);
    EXPECT_EQ(entries->front()->title, "【我的回忆】");
}

// ---------------------------------------------------------------- the cart list

TEST_F(TavernScreens, EachKindOfCartShowsItsLabelPortraitsAndTime) {
    struct Case {
        ETavernEventType type;
        std::string label;
        std::vector<int32_t> portraits;
    };
    const std::vector<Case> cases = {
        {ETavernEventType::Smith, "铁匠", {1012}},       {ETavernEventType::Gem, "附魔师", {1013}},
        {ETavernEventType::Task, "旅行者", {3041}},      {ETavernEventType::ScoreTrade, "军团商人", {3041}},
        {ETavernEventType::OpenSlot, "开孔师", {1012}},  {ETavernEventType::Talent, "占卜师", {1009}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Label and Portraits read the event alone, so neither a cart cell nor an open screen is
        // needed.
        Base::TavernEventData cart;
        cart.eventType = c.type;
        EXPECT_EQ(CartLstPanel::Label(cart), c.label);
        EXPECT_EQ(CartLstPanel::Portraits(cart), c.portraits);
    }
    Base::TavernEventData unknown;
    // A value that none of the cases uses must give an empty label and no portraits.
    unknown.eventType = static_cast<ETavernEventType>(9);
    EXPECT_STREQ(CartLstPanel::Label(unknown), "");
    EXPECT_TRUE(CartLstPanel::Portraits(unknown).empty());

    // Six recruits show in the four portrait slots; the card counts down to the tavern's refresh.
    auto recruits = Cart(ETavernEventType::Soldier);
    for (int i = 0; i < 6; ++i) recruits->cart->nonBattleRoles.push_back(Record(Common::StrFormat("r{0}", i), false));
    // Two hours, while Cart gives the cart itself one: the check on refreshCD can thus tell the
    // tavern's refresh from the cart's own leaving time.
    const int64_t refresh = clock.Now() + Common::DateTime::TicksPerSecond * 7200;
    player().counterDownData->SetTavernUpdateTime(refresh);
    // It sits in the other list of the tavern and still shows as the second card, after the
    // recruits.
    Cart(ETavernEventType::Smith);
    Open(UIPanelType::CartLstPanel);
    EXPECT_EQ(driver.TextOf(CartPath(0) + "/Label"), "旅行者");
    int shown = 0;
    for (int i = 0; i < 4; ++i) shown += driver.IsVisible(Common::StrFormat("{0}/Portraits/Role{1}", CartPath(0), i)) ? 1 : 0;
    EXPECT_EQ(shown, 4);
    auto* card = driver.Get(CartPath(0))->GetComponent<CartItem>();
    // The card keeps all six roles although four are drawn.
    EXPECT_EQ(card->roleLst.size(), 6u);
    EXPECT_EQ(card->refreshCD->expiredTime, refresh);
    EXPECT_EQ(driver.TextOf(CartPath(1) + "/Label"), "铁匠");
    // A smith has one portrait, so the second slot stays hidden.
    EXPECT_FALSE(driver.IsVisible(CartPath(1) + "/Portraits/Role1"));
}

TEST_F(TavernScreens, ACartThatLeftRefusesAndTheListFollowsTheTavern) {
    auto slots = Cart(ETavernEventType::OpenSlot);
    auto diviner = Cart(ETavernEventType::Talent);
    // Twelve hours away, so that the tavern's own refresh isn't due when UpdateTavern runs below.
    player().counterDownData->SetTavernUpdateTime(clock.Now() + Common::DateTime::TicksPerSecond * 12 * 3600);
    Open(UIPanelType::CartLstPanel);
    ASSERT_TRUE(driver.IsVisible(CartPath(1)));

    // The opener's time runs out while the list is open: its card refuses and goes.
    slots->expiredTime = clock.Now();
    // More essence than one opening costs, so a lack of goods can't be what refuses.
    SetHeld(Item::OpenSlotItem, 10);
    Serve(0);
    EXPECT_EQ(LastHint(), "马车已经离开了!");
    EXPECT_FALSE(Opened(UIPanelType::EquipListPanel));
    // The diviner moved up from the second place to the first.
    EXPECT_EQ(driver.TextOf(CartPath(0) + "/Label"), "占卜师");
    EXPECT_FALSE(driver.IsVisible(CartPath(1)));

    // The tavern sends the diviner away: the list follows at once.
    diviner->expiredTime = clock.Now();
    // Nobody clicks this time: the update drops the cart whose time is up, and the open list has
    // to follow by itself.
    Base::Tavern::UpdateTavern(player());
    driver.Frames(1);
    EXPECT_FALSE(driver.IsVisible(CartPath(0)));
}

// ---------------------------------------------------------------- the slot opener

TEST_F(TavernScreens, TheSlotOpenerPaysFirstThenOpensAndTiresAfterItsUses) {
    // Three pieces, of which one qualifies: `once` has a single slot, `full` already has two, and
    // the third is a legacy piece.
    auto once = Piece(0);
    once->isLegacy = false;
    once->craftCount = 1;
    auto full = Piece(1);
    full->isLegacy = false;
    full->craftCount = 2;
    auto legacy = Piece(2);
    legacy->isLegacy = true;
    player().cityEquipLst = {once, full, legacy};
    // The lists compare by pointer, so this asks for that very piece.
    EXPECT_EQ(CartLstPanel::SlotEquipment(), Base::EquipList{once});
    EXPECT_EQ(CartLstPanel::OpenSlotPrice(*once), 5);

    auto cart = Cart(ETavernEventType::OpenSlot, 1);
    Open(UIPanelType::CartLstPanel);
    // One short of the price of 5. The box opens all the same, and the refusal comes on
    // confirming, with slots, uses and saves left as they were.
    SetHeld(Item::OpenSlotItem, 4);
    Serve(0);
    PickEquip(once);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->content->text(),
              Common::StrFormat("消耗灌注精华x5(当前持有4)使【{0}】孔位1->2?", once->GetNameStr()));
    Confirm();
    EXPECT_EQ(LastHint(), "物资不足！");
    EXPECT_EQ(once->craftCount, 1);
    EXPECT_EQ(cart->stamia, 1);
    EXPECT_EQ(saver->saves, 0);

    // Exactly the price: 5 - 5 leaves 0, the slots go from 1 to 2, the cart's single use is spent
    // and the game saves once.
    SetHeld(Item::OpenSlotItem, 5);
    Serve(0);
    PickEquip(once);
    Confirm();
    EXPECT_EQ(LastHint(), "开孔成功！");
    EXPECT_EQ(once->craftCount, 2);
    EXPECT_EQ(Held(Item::OpenSlotItem), 0);
    EXPECT_EQ(cart->stamia, 0);
    EXPECT_EQ(saver->saves, 1);

    // No piece is left to open either, so the hint shows that tiredness is checked before the
    // equipment.
    Serve(0);
    EXPECT_EQ(LastHint(), "开孔师已经很疲惫了。");

    // With a use given back, the empty choice shows: `once` now has two slots, like `full`.
    cart->stamia = 1;
    Serve(0);
    EXPECT_EQ(LastHint(), "没有可以开孔的装备！");
}

// ---------------------------------------------------------------- the diviner

TEST_F(TavernScreens, TheDivinerSwitchesATalentForItsPriceAndWritesTheRecordBack) {
    // A role with two pools of two unlocked talents. 2 * p + t runs from 0 to 3, which gives each
    // talent a piece of its own.
    auto record = Record("占卜者", true);
    record->talentPoolLst = std::make_shared<Base::TalentPoolList>();
    for (int p = 0; p < 2; ++p) {
        auto pool = std::make_shared<Base::RoleTalentPool>();
        pool->id = p + 1;
        for (int t = 0; t < 2; ++t) {
            auto talent = std::make_shared<Base::RoleTalentModifyData>();
            talent->modify = Piece(static_cast<std::size_t>(2 * p + t));
            talent->unlocked = true;
            pool->talentLst.push_back(talent);
        }
        record->talentPoolLst->push_back(pool);
    }
    player().cityRoleLst = {record};
    // With a single use, the visits after the paid switch could meet the tired hint instead of the
    // refusals they are meant to check.
    Cart(ETavernEventType::Talent, 2);
    Open(UIPanelType::CartLstPanel);

    // Walks from the cart to the confirmation box: pick the role, then the talent to change, then
    // its replacement. It stops with the box open, so the caller decides the points beforehand and
    // confirms afterwards.
    const auto walkToConfirm = [&] {
        Serve(0);
        auto* picker = dynamic_cast<SelectMultiRolePanel*>(Opened(UIPanelType::SelectMultiRolePanel));
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->args.desc, "请选择你要切换专精的角色");
        // Callback and roles are copied before the picker closes, as in PickEquip, because the
        // callback opens the next panel.
        auto action = picker->args.action;
        auto units = picker->roleLst;
        picker->ClosePanel();
        action(units);
        driver.Frames(1);
        auto* first = dynamic_cast<EquipListPanel*>(Opened(UIPanelType::EquipListPanel));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->helperDescText->text(), "请选择想要修改的专精");
        // One entry for each of the two pools; [1] therefore chooses the second pool.
        ASSERT_EQ(first->args.equipList.size(), 2u);
        PickEquip(first->args.equipList[1]);
        auto* second = dynamic_cast<EquipListPanel*>(Opened(UIPanelType::EquipListPanel));
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->helperDescText->text(), "请选择想要替换成的新专精");
        // The chosen pool has two talents and one is in use, so one replacement is left.
        ASSERT_EQ(second->args.equipList.size(), 1u);
        PickEquip(second->args.equipList[0]);
        ASSERT_NE(Box(), nullptr);
        // rfind with position 0 matches only at the start, which leaves the rest of the box's text
        // open.
        EXPECT_EQ(Box()->content->text().rfind(Common::StrFormat("使用角色{0}点职业专精点来切换新专精？",
                                                                  Base::PlayerData::TalentSwitchProfessionPoints), 0),
                  0u);
    };

    // One point too few: the confirmation is refused, and selectedIndex keeps its initial -1.
    record->professionMasterPoint = Base::PlayerData::TalentSwitchProfessionPoints - 1;
    // A failed ASSERT in the lambda returns from the lambda alone; this macro makes it end the
    // test too.
    ASSERT_NO_FATAL_FAILURE(walkToConfirm());
    Confirm();
    EXPECT_EQ(LastHint(), "职业专精点不足!");
    EXPECT_EQ((*record->talentPoolLst)[1]->selectedIndex, -1);
    EXPECT_EQ(saver->saves, 0);

    record->professionMasterPoint = Base::PlayerData::TalentSwitchProfessionPoints;
    ASSERT_NO_FATAL_FAILURE(walkToConfirm());
    Confirm();
    // Read through the player's list and not through `record`, because the switch may put another
    // object in its place. Index 1 is the replacement, talent 0 having been the one in use.
    EXPECT_EQ((*player().cityRoleLst.front()->talentPoolLst)[1]->selectedIndex, 1);
    // The role had exactly the price, so nothing is left.
    EXPECT_EQ(player().cityRoleLst.front()->professionMasterPoint, 0);
    EXPECT_EQ(saver->saves, 1);

    // A role of one pool cannot switch; empty barracks have nobody to ask.
    player().cityRoleLst.front()->talentPoolLst->resize(1);
    Serve(0);
    auto* picker = dynamic_cast<SelectMultiRolePanel*>(Opened(UIPanelType::SelectMultiRolePanel));
    ASSERT_NE(picker, nullptr);
    // The role can still be picked; it is the callback that refuses it, before any talent list
    // opens.
    auto action = picker->args.action;
    auto units = picker->roleLst;
    picker->ClosePanel();
    action(units);
    EXPECT_EQ(LastHint(), "该角色只有一个专精，无法切换!");
    player().cityRoleLst.clear();
    // With nobody in the barracks the hint comes straight from the cart.
    Serve(0);
    EXPECT_EQ(LastHint(), "兵营空无一人!");
}

// ---------------------------------------------------------------- the other carts

TEST_F(TavernScreens, TheTaskCartRefusesAFinishedTradeAndTheRecruitCartOpensItsOwnList) {
    // The cart starts with no task at all, which counts as a finished trade just like the task in
    // state Success set below.
    auto task = Cart(ETavernEventType::Task);
    Open(UIPanelType::CartLstPanel);
    Serve(0);
    EXPECT_EQ(LastHint(), "已完成交易!");
    task->task = std::make_shared<Base::GuildTask>();
    task->task->State = Base::ETaskState::Success;
    Serve(0);
    EXPECT_EQ(LastHint(), "已完成交易!");
    EXPECT_FALSE(Opened(UIPanelType::GuildTaskDetailPanel));
    ui().ClosePanel("CartLstPanel");

    // Recruiting from a cart takes the record out of the cart, not out of the tavern's list.
    player().tavernData->spCounterDownLst.clear();
    // The task cart has been removed, so this one is the first card when the list opens again.
    auto recruits = Cart(ETavernEventType::Soldier);
    auto recruit = Record("新兵", false);
    recruits->cart->nonBattleRoles.push_back(recruit);
    // A guest in the tavern's own list, who must still be there after the purchase.
    player().tavernRoleLst.push_back(Record("酒客", false));
    // Cut to one role so that full barracks can't refuse the recruit.
    player().cityRoleLst.resize(1);
    // Plenty of both, so that the price can't refuse either.
    SetHeld(Item::Score, 100000);
    SetHeld(Item::Gold, 100000);
    Open(UIPanelType::CartLstPanel);
    Serve(0);
    auto* tavern = dynamic_cast<TavernPanel*>(Opened(UIPanelType::TavernPanel));
    ASSERT_NE(tavern, nullptr);
    ASSERT_TRUE(driver.Click("TavernPanel/Box/Roles/View/Content/Role[0]"));
    driver.Frames(1);
    // Compared by pointer: the panel works on the cart's own record, and the same object must end
    // up in the barracks.
    EXPECT_EQ(tavern->selectedRole, recruit);
    ASSERT_TRUE(driver.Click("TavernPanel/Box/Selected/BuyBtn"));
    driver.Frames(1);
    EXPECT_EQ(LastHint(), "招募成功!");
    EXPECT_TRUE(recruits->cart->nonBattleRoles.empty());
    EXPECT_EQ(player().tavernRoleLst.size(), 1u);
    EXPECT_EQ(player().cityRoleLst.back(), recruit);
    EXPECT_EQ(saver->saves, 1);
}

// ---------------------------------------------------------------- recruiting

TEST_F(TavernScreens, RecruitingClearsAnOldChoiceChargesRecruitsAndRespectsTheBarracks) {
    auto stranger = Record("旅人", false);
    auto overflow = Record("老兵", true);
    player().tavernRoleLst = {stranger, overflow};
    player().cityRoleLst.resize(1);
    // The pointer is used again after the panel has been closed and reopened, so the test relies
    // on the cache handing back the same panel.
    auto* tavern = dynamic_cast<TavernPanel*>(
        ui().OpenPanel(UIPanelType::TavernPanel, TavernPanel::PlayerTavernList()));
    driver.Frames(1);
    ASSERT_NE(tavern, nullptr);
    tavern->SelectRole(stranger);
    ui().ClosePanel("TavernPanel");
    // Opened again on another list, the earlier choice is gone and recruits nothing.
    auto other = std::make_shared<std::vector<Base::RoleDataPtr>>();
    // An empty list of its own: a choice carried over from the first opening would be of a role
    // that isn't in it.
    ui().OpenPanel(UIPanelType::TavernPanel, RoleListRef(other));
    driver.Frames(1);
    EXPECT_EQ(tavern->selectedRole, nullptr);
    EXPECT_FALSE(driver.IsVisible("TavernPanel/Box/Selected"));
    // Called without a choice, it must leave both records in the tavern's list.
    tavern->BuyRole();
    EXPECT_EQ(player().tavernRoleLst.size(), 2u);
    ui().ClosePanel("TavernPanel");

    ui().OpenPanel(UIPanelType::TavernPanel, TavernPanel::PlayerTavernList());
    driver.Frames(1);
    // A stranger pays its reward pool; without the goods nothing moves.
    const auto* price = Config::GetConfig<Config::RewardPoolConfig>(TavernPanel::PriceOf(*stranger));
    ASSERT_NE(price, nullptr);
    for (const auto& stack : price->GetItemKvpLst()) SetHeld(stack.itemId, 0);
    tavern->SelectRole(stranger);
    driver.Frames(1);
    EXPECT_TRUE(driver.IsVisible("TavernPanel/Box/Selected/Cost"));
    tavern->BuyRole();
    EXPECT_EQ(LastHint(), "物资不足!");
    EXPECT_EQ(player().tavernRoleLst.size(), 2u);

    // A barracks role that overflowed comes back free, with no price shown.
    tavern->SelectRole(overflow);
    driver.Frames(1);
    EXPECT_FALSE(driver.IsVisible("TavernPanel/Box/Selected/Cost"));
    // The goods are still at zero, so success here shows that nothing was charged.
    tavern->BuyRole();
    EXPECT_EQ(LastHint(), "招募成功!");
    EXPECT_EQ(player().cityRoleLst.back(), overflow);
    EXPECT_EQ(player().tavernRoleLst, std::vector<Base::RoleDataPtr>{stranger});

    // Full barracks refuse both kinds.
    while (!player().IsCityRoleFull()) player().cityRoleLst.push_back(Record("满", true));
    tavern->SelectRole(stranger);
    tavern->BuyRole();
    // The stranger still couldn't be paid for, yet the hint speaks of the barracks: room is
    // checked before the price.
    EXPECT_EQ(LastHint(), "兵营已满!");
    EXPECT_EQ(player().tavernRoleLst.size(), 1u);
}

TEST_F(TavernScreens, ARecruitsPriceFollowsItsProfessionsRank) {
    // Ranks 0, 1 and 2 map to the pools 13, 14 and 15.
    for (const auto& [rank, pool] : std::vector<std::pair<int32_t, int32_t>>{{0, 13}, {1, 14}, {2, 15}}) {
        SCOPED_TRACE(rank);
        const auto rows = Config::ProfessionConfigManager::Instance().GetConfigsByGuild(-1, rank);
        // A rank without any profession in the table has nothing to check and is passed over.
        if (rows.empty()) continue;
        auto record = Record("价", false);
        // The profession is all that changes on the copied role, so the price can follow nothing
        // else.
        record->profession = rows.front()->ID;
        EXPECT_EQ(TavernPanel::PriceOf(*record), pool);
    }
}

// ---------------------------------------------------------------- travellers

TEST_F(TavernScreens, ATravellerIsTakenUpThroughTheTavernAndEntertainedOnce) {
    Base::Tavern::AddTraveller(player(), Base::ETravellerType::Reward);
    ASSERT_FALSE(player().travellerLst.empty());
    auto traveller = player().travellerLst.back();
    // A rate of zero rules out a hire, so the entertainment below must end in the hint that the
    // messenger has unfinished business.
    traveller->hireRate = 0.0f;
    ui().OpenPanel(UIPanelType::TravellerInfoPanel, traveller);
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf("TravellerInfoPanel/Box/Content"), TravellerInfoPanel::GetContentText(*traveller));
    // The goods themselves vary with the traveller, so only the opening of the text is fixed.
    EXPECT_EQ(TravellerInfoPanel::GetContentText(*traveller).rfind("信使带来了远方的物资。\r\n【物资列表】\r\n", 0), 0u);
    EXPECT_FALSE(driver.IsVisible("TravellerInfoPanel/Box/Buttons/RefuseBtn"));

    // Without food the entertainment does nothing at all.
    SetHeld(Item::Food, 0);
    ASSERT_TRUE(driver.Click("TravellerInfoPanel/Box/Buttons/HireBtn"));
    EXPECT_FALSE(traveller->hireFlag);
    // Two portions where one entertainment costs one: a second one charged by mistake would show
    // as 0 instead of 1.
    SetHeld(Item::Food, 2);
    ASSERT_TRUE(driver.Click("TravellerInfoPanel/Box/Buttons/HireBtn"));
    driver.Frames(1);
    EXPECT_TRUE(traveller->hireFlag);
    EXPECT_EQ(LastHint(), "信使仍有未竟之事。");
    EXPECT_FALSE(driver.IsVisible("TravellerInfoPanel/Box/Buttons/HireBtn"));
    // The button is hidden by now, so the method is called directly to show that it refuses by
    // itself too.
    dynamic_cast<TravellerInfoPanel*>(Opened(UIPanelType::TravellerInfoPanel))->OnHire();
    EXPECT_EQ(Held(Item::Food), 1) << "a second entertainment is refused";

    const auto& goods = traveller->reward->items;
    // A reward without items falls back to gold to have an id to read, and the check for a gain is
    // then left out.
    const int32_t firstGood = goods.empty() ? Item::Gold : goods.front().itemId;
    // Read after the entertainment, so food spent there can't hide a gain if food is the first
    // good.
    const int32_t before = Held(firstGood);
    ASSERT_TRUE(driver.Click("TravellerInfoPanel/Box/Buttons/AcceptBtn"));
    driver.Frames(1);
    EXPECT_FALSE(Opened(UIPanelType::TravellerInfoPanel));
    EXPECT_TRUE(std::find(player().travellerLst.begin(), player().travellerLst.end(), traveller) == player().travellerLst.end());
    if (!goods.empty()) {
        // More than before, without an exact amount, as the reward varies.
        EXPECT_GT(Held(firstGood), before);
    }
    EXPECT_GE(saver->saves, 1);

    // A freed adventurer offers no entertainment; a messenger's task can be refused.
    Base::TravellerData member;
    member.type = Base::ETravellerType::Member;
    // GetContentText needs just the type here; the panel below is given its own copy in a shared
    // pointer.
    EXPECT_EQ(TravellerInfoPanel::GetContentText(member), "感谢你的解救，冒险者希望在酒馆歇息。");
    ui().OpenPanel(UIPanelType::TravellerInfoPanel, std::make_shared<Base::TravellerData>(member));
    driver.Frames(1);
    EXPECT_FALSE(driver.IsVisible("TravellerInfoPanel/Box/Buttons/HireBtn"));
}

TEST_F(TavernScreens, AMessengersTaskJoinsTheGuildOrWaitsWhileTheListIsFull) {
    const auto* row = player().GetRandomGuildTask();
    // The task is drawn at random from those on offer, and there may be none.
    if (!row) GTEST_SKIP() << "no guild task to bring";
    auto messenger = std::make_shared<Base::TravellerData>();
    messenger->type = Base::ETravellerType::Task;
    messenger->taskId = row->ID;
    player().travellerLst = {messenger};
    EXPECT_EQ(TravellerInfoPanel::GetContentText(*messenger),
              "信使带来了远方的消息，是否接受任务" + row->Name + "?\r\n【任务简报】\r\n" + row->Desc);

    // Every place of the guild's list holds a task under way: the messenger waits.
    player().guildTaskLst.clear();
    // One accepted task for each place the ship allows, so the list is exactly full.
    for (int32_t i = 0; i < player().shipData->MaxGuildTaskCount(); ++i) {
        auto busy = std::make_shared<Base::GuildTask>(row->ID);
        busy->State = Base::ETaskState::Accept;
        player().guildTaskLst.push_back(busy);
    }
    // Kept for the check at the end: had the ship allowed no tasks, the list would have been empty
    // and the refusal would prove nothing about a full one.
    const auto held = player().guildTaskLst.size();
    ui().OpenPanel(UIPanelType::TravellerInfoPanel, messenger);
    driver.Frames(1);
    EXPECT_TRUE(driver.IsVisible("TravellerInfoPanel/Box/Buttons/RefuseBtn"));
    ASSERT_TRUE(driver.Click("TravellerInfoPanel/Box/Buttons/AcceptBtn"));
    driver.Frames(1);
    EXPECT_EQ(LastHint(), "任务列表已满!");
    // The refusal keeps both the panel and the messenger, so the same button can be tried again
    // once there is room.
    EXPECT_TRUE(Opened(UIPanelType::TravellerInfoPanel));
    EXPECT_EQ(player().travellerLst.size(), 1u);

    // Emptied while the panel stays open; accepting must look at the list at the moment of the
    // click.
    player().guildTaskLst.clear();
    ASSERT_TRUE(driver.Click("TravellerInfoPanel/Box/Buttons/AcceptBtn"));
    driver.Frames(1);
    EXPECT_FALSE(Opened(UIPanelType::TravellerInfoPanel));
    EXPECT_TRUE(player().travellerLst.empty());
    ASSERT_FALSE(player().guildTaskLst.empty());
    // The guild gets a task with the id the messenger carried.
    EXPECT_EQ(player().guildTaskLst.back()->Id, row->ID);
    EXPECT_GT(held, 0u);
}

// ---------------------------------------------------------------- hero unlock

TEST_F(TavernScreens, HeroCardsShowTheNextHeroAndItsPriceAndNoBuyOnceAllIsBought) {
    const auto rows = Config::RoomConfigManager::GetHeroUnlockLst();
    ASSERT_FALSE(rows.empty());
    const auto* row = rows.front();
    ASSERT_GE(row->GetMaxLevel(), 1);
    Open(UIPanelType::HeroUnlockPanel);
    // The first card belongs to the first row, which the rest of the test works on.
    auto* card = driver.Get("HeroUnlockPanel/Box/Heroes/View/Content/Hero[0]")->GetComponent<HeroUnlockItem>();
    ASSERT_NE(card, nullptr);
    // The new game may already have the first level, so the steps below count from here instead of
    // from 0.
    const int32_t level = player().shipData->GetTechnologyCurLevel(row->ID);
    if (level == 0) {
        // At level 0 the card shows the hero that level 1 unlocks: the next one to buy.
        EXPECT_EQ(card->heroId, row->GetCurLevel(1).heroUnlock);
    }
    // Built from the next level's cost as name, " x " and count, with nothing between two goods.
    std::string price;
    for (const auto& stack : Base::Utils::GetTechnologyNextLevelConfig(row->ID).levelUpData.items)
        price += Config::ItemConfigManager::GetConfig(stack.itemId)->Name + " x " + Common::ToText(stack.count);
    EXPECT_EQ(HeroUnlockItem::PriceText(*row), price);

    // Buying: the box names the price; paid, the level rises, the cards redraw and the game saves.
    for (const auto& stack : Base::Utils::GetTechnologyNextLevelConfig(row->ID).levelUpData.items)
        SetHeld(stack.itemId, stack.count);
    // The stock was just set to the counts the next level asks for.
    ASSERT_TRUE(driver.Click("HeroUnlockPanel/Box/Heroes/View/Content/Hero[0]/State/Buy/BuyBtn"));
    driver.Frames(1);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->content->text(), "是否花费" + price + "解锁英雄？");
    Confirm();
    // One level for one purchase, with a single save.
    EXPECT_EQ(player().shipData->GetTechnologyCurLevel(row->ID), level + 1);
    EXPECT_EQ(saver->saves, 1);

    // Every level bought: the last hero shows, with no buy button.
    while (player().shipData->GetTechnologyCurLevel(row->ID) < row->GetMaxLevel()) {
        // The cost is fetched anew on each turn, because it belongs to the next level and changes
        // with every upgrade.
        for (const auto& stack : Base::Utils::GetTechnologyNextLevelConfig(row->ID).levelUpData.items)
            SetHeld(stack.itemId, stack.count);
        ASSERT_TRUE(player().UpgradeTechnology(row->ID));
    }
    // Upgraded without the screen's help, the card has this frame to catch up.
    driver.Frames(1);
    // Index 1 is the state without the buy button, as the visibility check below confirms.
    EXPECT_EQ(card->stateSelect->SelectIdx(), 1);
    // With no next level left, the card stays on the hero of the last one.
    EXPECT_EQ(card->heroId, row->GetCurLevel(row->GetMaxLevel()).heroUnlock);
    EXPECT_FALSE(driver.IsVisible("HeroUnlockPanel/Box/Heroes/View/Content/Hero[0]/State/Buy/BuyBtn"));
    // Called directly since the button is gone; at the top level it must not open a box.
    card->OnClickUpgrade();
    EXPECT_EQ(Box(), nullptr);
}

}  // namespace
}  // namespace Varnok::Testing
