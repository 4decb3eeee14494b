// The button row of the building the party stands at, over a stage run of a new game: which buttons
// each kind of building offers and in what order, what each button does and when it refuses, the
// ship's upgrades, the room's repair and demolition, and that no button acts on a building the
// party has left.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "client/ClientCore.h"
#include "client/ClientServices.h"
#include "client/Popups.h"
#include "client/UIManager.h"
#include "client/UIPanel.h"
#include "client/screens/common/ChooseRolePanel.h"
#include "client/screens/common/SelectMultiRolePanel.h"
#include "client/screens/expedition/BuildingInteract.h"
#include "config/AreaConfig.h"
#include "config/Formulas.h"
#include "config/SimpleBuildingConfig.h"
#include "config/StoryTaskConfig.h"
#include "platform/base/Format.h"
#include "config/StageConfig.h"
#include "core/EEvent.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "player/PlayerEnums.h"
#include "player/PlayerServices.h"
#include "player/ShipData.h"
#include "player/Warehouse.h"
#include "support/ClientFixture.h"
#include "support/BuildingRowFixture.h"
#include "support/ExpeditionRunFixture.h"
#include "support/ConfigFixture.h"
#include "units/Adventurer.h"
#include "units/CommonReward.h"
#include "units/UnitGeneration.h"
#include "world/CellBuilding.h"
#include "world/Expedition.h"
#include "world/StageWorld.h"
#include "world/WorldData.h"
#include "world/WorldPlayerServices.h"
#include "world/WorldServices.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
using Base::CellBuildingPtr;
using Base::EBuildingEvent;

// The suite adds nothing to its base; the alias gives the tests their name and the lambdas in the
// case table a fixture type to take. A test makes a building with Blank, changes it, calls Show to
// put it in the row, then compares Shown or calls Press with a full caption. Buttons that a
// building does not offer are reached through row->name2InteractDic instead, by their interact
// type.
class BuildingButtons : public BuildingRowTest {};

// ---------------- which buttons, in which order ----------------

TEST_F(BuildingButtons, EachKindOfBuildingOffersItsButtonsInTheFixedOrder) {
    // One building setup and the full caption list it must give. An empty make leaves the blank
    // building as it is, so the loop tests it before calling. The fixture is passed in as a
    // parameter, which lets the setups use its helpers without capturing anything.
    struct Case {
        const char* what;
        int32_t owner;
        std::function<void(BuildingButtons&, const CellBuildingPtr&)> make;
        Captions expected;
    };
    // Turns one event into a setup that adds just that event. The inner lambda has to copy e,
    // since it runs long after this call has returned.
    auto event = [](EBuildingEvent e) { return [e](BuildingButtons&, const CellBuildingPtr& b) { b->AddBuildingEvent(e); }; };
    // The whole list is compared, so a row also fails on an extra button or on a changed order,
    // not just on an absent one. 离开 appears alone when nothing else is on offer.
    const Case cases[] = {
        {"an allied building with nothing", kAllied, nullptr, {"离开"}},
        {"a smith adds nothing", kAllied, event(EBuildingEvent::Blacksmith), {"离开"}},
        {"an enemy camp", kEnemy, [](BuildingButtons& t, const CellBuildingPtr& b) { t.AddSoldier(b); }, {"讨伐"}},
        {"a neutral camp without goods is not attacked", 0,
         [](BuildingButtons& t, const CellBuildingPtr& b) { t.AddSoldier(b); }, {"离开"}},
        {"a neutral guarded trader", 0,
         [](BuildingButtons& t, const CellBuildingPtr& b) {
             // The same soldiers without goods gave only 离开 in the row before; with a trader and
             // goods to win, the neutral camp can be attacked.
             t.AddSoldier(b);
             b->AddBuildingEvent(EBuildingEvent::Trader);
             t.AddGoods(b, 2);
         },
         {"讨伐", "交易"}},
        {"an allied unguarded trader", kAllied,
         [](BuildingButtons& t, const CellBuildingPtr& b) {
             // With no guards the goods are taken by 掠夺, where the guarded trader above shows 讨伐.
             // Trading is offered in both.
             b->AddBuildingEvent(EBuildingEvent::Trader);
             t.AddGoods(b, 2);
         },
         {"掠夺", "交易"}},
        {"a reward, recruits, medicine and a message", kAllied,
         [](BuildingButtons&, const CellBuildingPtr& b) {
             // Four sources of buttons at once: the reward gives 搜刮, the role with the Hire event
             // 招募, item 2 (the medicine) 治疗, and message 1 its own title in brackets.
             b->normalReward = std::make_shared<Base::CommonReward>();
             b->normalReward->AddItem(1, 5);
             b->AddBuildingEvent(EBuildingEvent::Hire);
             b->AddNonBattleRole(*Base::Utils::GetSpecialRole(2000, 1, 1, false));
             b->warehouse.AddItem(Base::ItemData(2, 1));
             b->AddMessage(1);
         },
         {"搜刮", "招募", "治疗", "[修女的留言]"}},
        {"a neutral reward is looted, an enemy's is not", 0,
         [](BuildingButtons&, const CellBuildingPtr& b) {
             b->normalReward = std::make_shared<Base::CommonReward>();
             b->normalReward->AddItem(1, 5);
         },
         {"搜刮"}},
        {"prisoners to rescue", kAllied,
         [](BuildingButtons&, const CellBuildingPtr& b) {
             // The same waiting role as in the Hire row, but HireEx turns the caption from 招募 into
             // 解救.
             b->AddBuildingEvent(EBuildingEvent::HireEx);
             b->AddNonBattleRole(*Base::Utils::GetSpecialRole(2000, 1, 1, false));
         },
         {"解救"}},
        {"a seer and a refresh event", kAllied,
         [](BuildingButtons&, const CellBuildingPtr& b) {
             b->AddBuildingEvent(EBuildingEvent::Divination);
             b->AddEventTag(2);
         },
         {"占卜", "前进[野战医院]"}},
        {"the ship shows its four and never the advance", kAllied,
         [](BuildingButtons&, const CellBuildingPtr& b) {
             // Tag 1 gives an ordinary allied building the button 前进[旅行商人], as the boss building
             // test shows, so its absence here comes from the ship. The numbers in the captions
             // are the parts held and the parts the next level costs.
             b->AddBuildingEvent(EBuildingEvent::Ship);
             b->AddEventTag(1);
         },
         {"飞艇详情", "影响力Lv.0(0/1)", "征召Lv.0(0/1)", "简易仓库"}},
        {"two world events in order, one button per event item", kAllied,
         [](BuildingButtons&, const CellBuildingPtr& b) {
             // Added as 3 then 1 and shown as 古老遗迹 then 迷路的商人, so the buttons follow the order of
             // adding and not the ids. The three pieces of item 67 share a single button.
             b->AddTriggerEvent(3);
             b->AddTriggerEvent(1);
             b->warehouse.AddItem(Base::ItemData(67, 3));
         },
         {"古老遗迹", "迷路的商人", "神秘的占卜师"}},
        // A trainer whose first goods entry holds no piece has no lesson to give.
        {"dispatch, gather, signal and the god's five, no lesson without a piece", kAllied,
         [](BuildingButtons& t, const CellBuildingPtr& b) {
             b->AddBuildingEvent(EBuildingEvent::Upgrade);
             b->AddBuildingEvent(EBuildingEvent::GM);
             b->AddBuildingEvent(EBuildingEvent::Tavern);
             b->AddBuildingEvent(EBuildingEvent::Gather);
             t.AddGoods(b, 1);
             b->warehouse.AddItem(Base::ItemData(46, 1));
         },
         {"兵营调遣", "搜索", "信号", "随机计策", "随机祝福", "全部角色", "战斗测试", "贪得无厌"}},
        {"a trainer with a piece to teach", 0,
         [](BuildingButtons&, const CellBuildingPtr& b) {
             // Here the goods are built around a generated Bless piece, which is what makes 学习
             // appear. The owner is neutral, so lessons are not kept for allies.
             b->AddBuildingEvent(EBuildingEvent::Upgrade);
             b->AddGoodsData(std::make_shared<Base::GoodsData>(Base::Utils::GenerateRandomModify(Base::EModifyType::Bless, -1)));
         },
         {"学习"}},
        {"the tavern and the gathering site only for allies", 0,
         [](BuildingButtons& t, const CellBuildingPtr& b) {
             // The same two events and goods gave buttons on the allied building above; with owner
             // 0 they leave nothing.
             b->AddBuildingEvent(EBuildingEvent::Tavern);
             b->AddBuildingEvent(EBuildingEvent::Gather);
             t.AddGoods(b, 1);
         },
         {"离开"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from its own blank building, so events and goods from one row can't
        // leak into the next.
        auto b = Blank(c.owner);
        ASSERT_TRUE(b);
        if (c.make) c.make(*this, b);
        Show(b);
        EXPECT_EQ(Shown(), c.expected);
        // The description is filled only when 离开 stands alone; with any other button it must be
        // empty, which also catches a text left over from the case before.
        EXPECT_EQ(row->descText->text(), c.expected == Captions{"离开"} ? "这里什么也没有" : "");
    }
    // An enemy building's reward waits for the battle.
    auto b = Blank(kEnemy);
    // This is the second half of the case name about an enemy's reward: the same five of item 1
    // that gave 搜刮 on a neutral building give no button here.
    b->normalReward = std::make_shared<Base::CommonReward>();
    b->normalReward->AddItem(1, 5);
    Show(b);
    EXPECT_EQ(Shown(), Captions{"离开"});
}

TEST_F(BuildingButtons, HealPointsShowTheAirDropOnEveryAlliedBuildingAndTheGuildTakesTokens) {
    // Item 50 is the heal points, kept in the player's score warehouse and not in the building, so
    // a building with nothing of its own still gets the button.
    player().scoreWarehouse->AddItem(Base::ItemData(50, 30));
    auto b = Blank(kAllied);
    Show(b);
    EXPECT_EQ(Shown(), Captions{"空投治疗"});
    // The points are untouched and only the owner changes, so the lost button is down to the
    // building no longer being allied.
    b->owner = 0;
    Show(b);
    EXPECT_EQ(Shown(), Captions{"离开"});

    // Item 80 is the guild's token. The building is still neutral, so 任务 does not depend on an
    // allied owner.
    b->warehouse.AddItem(Base::ItemData(80, 1));
    Show(b);
    const bool hasGuild = player().GetBuildingByType(Base::EHQBuildingType::Guild) != nullptr;
    ASSERT_TRUE(hasGuild);  // a new game has its guild hall
    EXPECT_EQ(Shown(), Captions{"任务"});
}

TEST_F(BuildingButtons, TheCompletedBossBuildingOffersTheNextStageInPlaceOfTheAdvance) {
    auto b = Blank(kAllied);
    // The blank building takes the id of the stage's boss building. The id alone changes nothing
    // yet: the tag's advance still shows until the Completed event is added.
    b->id = World()->GetStageConfig()->bossBuilding;
    b->AddEventTag(1);
    Show(b);
    EXPECT_EQ(Shown(), Captions{"前进[旅行商人]"});  // not completed yet
    b->AddBuildingEvent(EBuildingEvent::Completed);
    Show(b);
    // Tag 1 is still on the building, so 宣夺 has taken the place of the advance and does not merely
    // stand beside it.
    EXPECT_EQ(Shown(), Captions{"宣夺"});
}


// ---------------- the main road's actions ----------------

// The formation's first role, hurt by that much.
std::shared_ptr<Base::Adventurer> Hurt(Base::PlayerData& p, int32_t damage) {
    // The damage is passed on as a negative change, and the unit is built after it, so it already
    // carries the lowered HP. Callers use it for the role's name and maximum HP.
    p.RoleDataHPChanged(p.embattleConfigs.front()->role, -damage);
    return Base::Utils::GetAdventurerFromData(*p.embattleConfigs.front()->role);
}
// The unit carries its HP as a rate, so points are worked out from the rate and the fixed maximum.
// The unit is built anew on each call, which lets the same helper be read before and after a heal.
int32_t CurHP(const Base::PlayerData& p) {
    auto unit = Base::Utils::GetAdventurerFromData(*p.embattleConfigs.front()->role);
    return Base::Formulas::GetCurHP(unit->GetFixedMaxHP(), unit->HPRate);
}

TEST_F(BuildingButtons, LootRecruitRescueTradeAttackLeaveAndAdvance) {
    // Loot: the reward goes to the player, the building keeps none, and the row has nothing left.
    auto b = Blank(kAllied);
    // Item 1 is gold: seven of it in the reward must raise the player's gold by exactly seven.
    b->normalReward->AddItem(1, 7);
    Show(b);
    const int32_t gold = player().Gold();
    int saves = Saves();
    ASSERT_TRUE(Press("搜刮"));
    EXPECT_EQ(player().Gold(), gold + 7);
    EXPECT_FALSE(b->HasReward());
    // Only a rise in the count is asked for, so the test holds however many saves one press makes.
    EXPECT_GT(Saves(), saves);
    // There is no Show after the press: the row has to rebuild itself once the reward is gone.
    EXPECT_EQ(Shown(), Captions{"离开"});

    // Recruit: the camp with the building's roles.
    b = Blank(kAllied);
    b->AddBuildingEvent(EBuildingEvent::Hire);
    b->AddNonBattleRole(*Base::Utils::GetSpecialRole(2000, 1, 1, false));
    Show(b);
    ASSERT_TRUE(Press("招募"));
    auto* camp = Opened(UIPanelType::CampPanel);
    ASSERT_NE(camp, nullptr);
    // The cast throws unless the parameter was stored as exactly this pointer type, so the test
    // also fixes the type the button hands to the camp screen.
    EXPECT_EQ(std::any_cast<CellBuildingPtr>(camp->GetExtraParamByIndex(0)), b);
    ui().ClosePanel("CampPanel");

    // Rescue: up to two chosen; confirming with nobody empties the building and gives nothing.
    b = Blank(kAllied);
    b->AddBuildingEvent(EBuildingEvent::HireEx);
    b->AddNonBattleRole(*Base::Utils::GetSpecialRole(2000, 1, 1, false));
    b->AddNonBattleRole(*Base::Utils::GetSpecialRole(2000, 1, 1, false));
    Show(b);
    // Counted before either choice, so the empty confirmation must leave this number and the later
    // rescue must give this number plus one.
    const auto members = player().GetAllMember().size();
    ASSERT_TRUE(Press("解救"));
    auto* pick = ui().GetCachedPanel<SelectMultiRolePanel>(UIPanelType::SelectMultiRolePanel);
    ASSERT_TRUE(pick && ui().IsPanelOpening(UIPanelType::SelectMultiRolePanel));
    EXPECT_EQ(pick->args.limit, 2);
    EXPECT_EQ(pick->args.roles.size(), 2u);
    // The panel's callback is called directly, which stands for confirming the choice; the empty
    // list is the case of picking nobody.
    pick->args.action({});
    EXPECT_TRUE(b->nonBattleRoles.empty());
    EXPECT_EQ(player().GetAllMember().size(), members);
    EXPECT_EQ(Shown(), Captions{"离开"});
    ui().ClosePanel("SelectMultiRolePanel");
    // ... and the one chosen joins.
    b->AddNonBattleRole(*Base::Utils::GetSpecialRole(2000, 1, 1, false));
    // The empty confirmation cleared the building, so one new role was added and the row must be
    // shown again to offer 解救.
    Show(b);
    ASSERT_TRUE(Press("解救"));
    pick = ui().GetCachedPanel<SelectMultiRolePanel>(UIPanelType::SelectMultiRolePanel);
    // The chosen adventurer is built from the role that waits in the building, so the callback
    // gets someone this building really holds.
    pick->args.action({Base::Utils::GetAdventurerFromData(*b->nonBattleRoles.front())});
    EXPECT_EQ(player().GetAllMember().size(), members + 1);
    ui().ClosePanel("SelectMultiRolePanel");

    // Trade: a trader's shop, a trainer's smithy, nothing for another building.
    for (auto [e, shop] : {std::pair{EBuildingEvent::Trader, Base::EShopType::Shop}, std::pair{EBuildingEvent::Train, Base::EShopType::Smith}}) {
        b = Blank(0);
        b->AddBuildingEvent(e);
        AddGoods(b, 2);
        Show(b);
        ASSERT_TRUE(Press("交易"));
        auto* shopPanel = Opened(UIPanelType::ShopPanel);
        ASSERT_NE(shopPanel, nullptr);
        // The first parameter tells the shop screen which kind of shop to be, the second carries
        // the goods; both are cast by their exact types.
        EXPECT_EQ(std::any_cast<Base::EShopType>(shopPanel->GetExtraParamByIndex(0)), shop);
        EXPECT_EQ(std::any_cast<std::vector<Base::GoodsPtr>>(shopPanel->GetExtraParamByIndex(1)), b->goodsLst);
        ui().ClosePanel("ShopPanel");
    }
    b = Blank(0);
    Show(b);
    // A bare building offers no trade button, so the handler is taken from the table by type to
    // reach its refusal.
    row->name2InteractDic.at(EBuildingInteractType::Trade)->clickToDoEvent();
    EXPECT_EQ(LastHint(), "未知交易");
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::ShopPanel));

    // Attack raises the pre-battle start with the building.
    b = Blank(kEnemy);
    AddSoldier(b);
    Show(b);
    {
        // The listener has to exist before the press, as the event is raised during it. The inner
        // block ends its life before the next steps.
        Raised started(Base::EEvent::PreBattleStart);
        ASSERT_TRUE(Press("讨伐"));
        ASSERT_EQ(started.values.size(), 1u);
        // The event carries the base pointer type, so the building is converted to it; the
        // comparison then asks for the same object.
        EXPECT_EQ(started.values[0].Get<Base::BattleBuildingPtr>(0), Base::BattleBuildingPtr(b));
    }

    // Leave and advance go through the view.
    b = Blank(kAllied);
    Show(b);
    ASSERT_TRUE(Press("离开"));
    // The host counts the two ways out separately: 离开 is a temporary leave, while the advance
    // below raises the other counter.
    EXPECT_EQ(host.tempLeaves, 1);
    b->AddEventTag(3);
    Show(b);
    ASSERT_TRUE(Press("前进[神秘遗迹]"));
    EXPECT_EQ(host.leaves, 1);
}

TEST_F(BuildingButtons, HealingPaysTheGoldAndTheMedicineTogetherOrNeither) {
    auto b = Blank(kAllied);
    b->warehouse.AddItem(Base::ItemData(2, 1));
    Show(b);
    // Short of gold: a hint and no chooser.
    player().GoldChange(99 - player().Gold());
    // The gold stands at 99, one short of the price. Press still succeeds, because the button is
    // offered from the medicine alone and the refusal comes after the click.
    ASSERT_TRUE(Press("治疗"));
    EXPECT_EQ(LastHint(), "金币不足100！");
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::ChooseRolePanel));
    Settle();

    // GoldChange takes a difference, so subtracting the present gold sets it to exactly 300,
    // whatever the new game started with.
    player().GoldChange(300 - player().Gold());
    auto unit = Hurt(player(), 10);
    // Goes from the button through the chooser to the confirmation box: it picks the first role by
    // its callback, closes the chooser and lets a frame pass. Nothing is paid up to here. A failed
    // ASSERT inside only leaves the lambda, so the test goes on after it.
    auto openChooser = [&] {
        ASSERT_TRUE(Press("治疗"));
        auto* chooser = ui().GetCachedPanel<ChooseRolePanel>(UIPanelType::ChooseRolePanel);
        ASSERT_TRUE(chooser && ui().IsPanelOpening(UIPanelType::ChooseRolePanel));
        EXPECT_EQ(chooser->infoText->text(), "剩余治疗次数:1");
        ASSERT_FALSE(chooser->args.roles.empty());
        chooser->args.onClick(chooser->args.roles.front(), nullptr);
        ui().ClosePanel("ChooseRolePanel");
        driver.Frames(1);
    };
    // Both figures are taken before the first box, as the box text and the later checks are
    // measured against them.
    const int32_t max = unit->GetFixedMaxHP();
    const int32_t hurt = CurHP(player());

    // The medicine goes while the box is up: neither the gold nor anything else is taken.
    openChooser();
    EXPECT_EQ(BoxText(), Common::StrFormat("花费100金币对{0}(HP:{1}/{2})\n", unit->Name, hurt, max));
    // The box is already up when the last medicine goes, so the handler must check again on
    // confirming and may not rely on what it saw when the button was pressed.
    b->warehouse.CostItem(2, 1);
    Confirm();
    EXPECT_EQ(LastHint(), "药品不足!");
    EXPECT_EQ(player().Gold(), 300);
    EXPECT_EQ(CurHP(player()), hurt);
    Settle();

    // The gold goes while the box is up: the medicine stays.
    b->warehouse.AddItem(Base::ItemData(2, 1));
    // The medicine is back in the building, so the row is shown again before its button is
    // pressed.
    Show(b);
    openChooser();
    // 300 less 250 leaves 50, below the price. The medicine must still count 1 afterwards, or half
    // the cost would have been taken.
    player().GoldChange(-250);
    Confirm();
    EXPECT_EQ(LastHint(), "金币不足100！");
    EXPECT_EQ(b->warehouse.GetItemCount(2), 1);
    Settle();

    // Both there: both paid, the role whole again, and saved.
    player().GoldChange(250);
    openChooser();
    // Read after the chooser and before the confirmation, so the rise in saves belongs to the
    // payment and the healing.
    const int saves = Saves();
    Confirm();
    EXPECT_EQ(LastHint(), unit->Name + "的HP完全回复了！");
    // The gold was brought back to 300, and one healing at 100 leaves 200.
    EXPECT_EQ(player().Gold(), 200);
    EXPECT_EQ(b->warehouse.GetItemCount(2), 0);
    EXPECT_EQ(CurHP(player()), max);
    EXPECT_GT(Saves(), saves);
    EXPECT_EQ(Shown(), Captions{"离开"});  // the last medicine is gone
}

TEST_F(BuildingButtons, TheAirDropHealsWithTheHealPointsItHas) {
    auto unit = Hurt(player(), 40);
    const int32_t max = unit->GetFixedMaxHP();
    // The HP is read back and not taken as the maximum less 40, as it is held as a rate and may
    // also start below the maximum.
    const int32_t hurt = CurHP(player());
    player().scoreWarehouse->AddItem(Base::ItemData(50, 15));
    auto b = Blank(kAllied);
    Show(b);
    ASSERT_TRUE(Press("空投治疗"));
    auto* chooser = ui().GetCachedPanel<ChooseRolePanel>(UIPanelType::ChooseRolePanel);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->infoText->text(), "剩余治疗点:15");
    chooser->args.onClick(chooser->args.roles.front(), nullptr);
    ui().ClosePanel("ChooseRolePanel");
    // A role gets no more than it lacks and no more than the points held. With a maximum of 100
    // and 60 HP left it lacks 40, so all 15 points are used, the HP becomes 75 and no point
    // remains.
    const int32_t amount = std::min(max - hurt, 15);
    EXPECT_EQ(BoxText(), Common::StrFormat("对{0}(HP:{1}/{2})治疗{3}点HP\n", unit->Name, hurt, max, amount));
    Confirm();
    EXPECT_EQ(CurHP(player()), hurt + amount);
    EXPECT_EQ(player().GetItemCountScoreWarehouse(50), 15 - amount);
}

TEST_F(BuildingButtons, ForceLootTakesAtMostThreeDistinctGoodsAndLeavesNone) {
    // All ids differ, so an id that turns up twice in the loot can only mean the same goods were
    // taken twice.
    const std::vector<int32_t> kinds = {1, 2, 43, 44, 45, 46, 80};  // seven different items
    // One count below the limit of three and one above it: two goods give two items, seven give
    // three.
    for (std::size_t n : {std::size_t{2}, std::size_t{7}}) {
        SCOPED_TRACE(n);
        auto b = Blank(kAllied);
        b->AddBuildingEvent(EBuildingEvent::Trader);
        for (std::size_t i = 0; i < n; ++i) {
            auto goods = std::make_shared<Base::GoodsData>();
            goods->itemId = kinds[i];
            // A stock of five against the count of one checked below: looting takes a single piece
            // of each chosen kind, and the rest of the stock is lost with the emptied list.
            goods->stock = 5;
            b->AddGoodsData(goods);
        }
        Show(b);
        // Read before the press. The check below accepts an equal level as well as a higher one,
        // so it rules out a loss without demanding a gain.
        const int32_t skill = player().GetTeamAdventureSkillLevel(5);
        Raised rewards(Base::EEvent::GetReward);
        ASSERT_TRUE(Press("掠夺"));
        EXPECT_TRUE(b->goodsLst.empty());
        ASSERT_EQ(rewards.values.size(), 1u);
        // The loot is read from the raised event and not from the player's stores, which shows
        // exactly what this one press gave.
        const auto bundle = rewards.values[0].Get<std::shared_ptr<Base::CommonReward>>(0);
        std::vector<int32_t> taken;
        for (const auto& item : bundle->items) {
            EXPECT_EQ(item.count, 1);
            taken.push_back(item.itemId);
        }
        // Sorting comes first because std::unique only finds equal neighbours. If it returns the
        // end, no id was repeated.
        std::sort(taken.begin(), taken.end());
        EXPECT_EQ(taken.size(), std::min<std::size_t>(n, 3));
        EXPECT_EQ(std::unique(taken.begin(), taken.end()), taken.end());
        EXPECT_GE(player().GetTeamAdventureSkillLevel(5), skill);
        EXPECT_EQ(Shown(), Captions{"离开"});
    }
}

TEST_F(BuildingButtons, MessagesTasksAndTheSeer) {
    // A message opens its screen and leaves its world events at the building.
    auto b = Blank(kAllied);
    b->AddMessage(1);
    Show(b);
    ASSERT_TRUE(Press("[修女的留言]"));
    auto* message = Opened(UIPanelType::MessagePanel);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(std::any_cast<int32_t>(message->GetExtraParamByIndex(0)), 1);
    // Opening the message uses it up, while the events from its config row move to the building,
    // where they can be offered as world events.
    EXPECT_TRUE(b->messageLst.empty());
    // This local hides the fixture's member of the same name, which is why the task steps below
    // have to write this->row.
    const auto* row = Config::GetConfig<Config::MessageConfig>(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(b->triggerEventLst, row->eventLst);
    ui().ClosePanel("MessagePanel");

    b = Blank(kAllied);
    b->AddBuildingEvent(EBuildingEvent::Divination);
    Show(b);
    ASSERT_TRUE(Press("占卜"));
    EXPECT_NE(Opened(UIPanelType::DivinationPanel), nullptr);
    ui().ClosePanel("DivinationPanel");

    // A guild task for a token; with every task under way the token stays.
    b = Blank(kAllied);
    b->warehouse.AddItem(Base::ItemData(80, 2));
    Show(b);
    auto& tasks = player().guildTaskLst;
    // Any tasks of the new game are removed first, so the size of one after the click is exact.
    // The list is held by reference and shows later changes.
    tasks.clear();
    const int saves = Saves();
    this->row->name2InteractDic.at(EBuildingInteractType::Task)->clickToDoEvent();
    ASSERT_GT(player().shipData->MaxGuildTaskCount(), 0);
    EXPECT_EQ(tasks.size(), 1u);
    // Two tokens less the one paid for the new task.
    EXPECT_EQ(b->warehouse.GetItemCount(80), 1);
    EXPECT_EQ(LastHint(), "已接取新任务!");
    EXPECT_GT(Saves(), saves);
    Settle();
    // The list full and every task started: asked first, then refused without paying.
    while (static_cast<int32_t>(tasks.size()) < player().shipData->MaxGuildTaskCount()) player().AddOneGuildTask(-1);
    // A started task can't be exchanged, so with all of them set to Accept the refresh has nothing
    // to work on.
    for (auto& t : tasks) t->State = Base::ETaskState::Accept;
    const int32_t tokens = b->warehouse.GetItemCount(80);
    this->row->name2InteractDic.at(EBuildingInteractType::Task)->clickToDoEvent();
    EXPECT_EQ(BoxText(), "已无法追踪更多的任务!是否刷新任务？");
    Confirm();
    // The player has agreed to the refresh, yet the token count must stay: the check for an
    // exchangeable task has to come before the payment.
    EXPECT_EQ(b->warehouse.GetItemCount(80), tokens);
    EXPECT_EQ(LastHint(), "没有可以刷新的任务!");
}

TEST_F(BuildingButtons, TheNextStageOrTheEndOfTheExpedition) {
    auto b = Blank(kAllied);
    b->id = World()->GetStageConfig()->bossBuilding;
    b->AddBuildingEvent(EBuildingEvent::Completed);
    Show(b);
    Raised over(Base::EEvent::GameOver);
    // Read before anything is pressed, since going on changes the stage and the answer would then
    // be for the one after it.
    const int32_t next = Base::Expedition::GetNextStageId(player());
    ASSERT_NE(next, -1);  // the area's first stage has a next one
    ASSERT_TRUE(Press("宣夺"));
    EXPECT_EQ(BoxText(), "暂时安全了，继续前进或者现在就撤离");
    // The box offers two ways on: the second button ends the expedition as a retreat, the first,
    // pressed further down, goes on.
    ASSERT_TRUE(driver.Click("Confirm2Btn"));
    driver.Frames(2);
    EXPECT_EQ(host.tempLeaves, 1);
    ASSERT_EQ(over.values.size(), 1u);
    EXPECT_EQ(over.values[0].Get<Base::EGameOverType>(0), Base::EGameOverType::Retreat);
    // Emptied so that the check after going on can tell that no further game over was raised.
    over.values.clear();
    // Going on builds the next stage.
    Show(b);
    ASSERT_TRUE(Press("宣夺"));
    ASSERT_TRUE(driver.Click("Confirm1Btn"));
    driver.Frames(2);
    // World is asked again and not kept from before, because going on builds the next stage.
    EXPECT_EQ(World()->configId, next);
    EXPECT_TRUE(over.values.empty());
    b = Blank(kAllied);
    b->AddBuildingEvent(EBuildingEvent::Completed);
    // The area's last stage with its closing story already seen: the win at once.
    const auto* area = player().GetAreaConfig();
    ASSERT_TRUE(area && !area->stageLst.empty());
    // Jumps to the end of the area by changing the stage id. The boss building differs by stage,
    // so the building's id has to be set again after this.
    World()->configId = area->stageLst.back();
    const auto* stage = World()->GetStageConfig();
    ASSERT_NE(stage, nullptr);
    b->id = stage->bossBuilding;
    // Zero means the stage has no closing story. Otherwise the story is marked as seen, so the win
    // is raised by the press itself with no box to confirm.
    if (stage->completeStoryId != 0) player().completedStoryLst.push_back(stage->completeStoryId);
    Show(b);
    ASSERT_TRUE(Press("宣夺"));
    ASSERT_EQ(over.values.size(), 1u);
    EXPECT_EQ(over.values[0].Get<Base::EGameOverType>(0), Base::EGameOverType::Win);
}

TEST_F(BuildingButtons, NoButtonActsOnABuildingThePartyHasLeft) {
    auto b = Blank(kAllied);
    b->normalReward->AddItem(1, 7);
    b->warehouse.AddItem(Base::ItemData(2, 1));
    Show(b);
    // The row goes on showing the building's buttons while the party stands nowhere, so it is the
    // handlers that must notice and refuse.
    World()->ChangeCurBuilding(nullptr);
    const int32_t gold = player().Gold();
    for (const char* caption : {"搜刮", "治疗"}) {
        SCOPED_TRACE(caption);
        ASSERT_TRUE(Press(caption));
        EXPECT_EQ(LastHint(), "已不在这座建筑了!");
        Settle();
    }
    // Neither button may have acted in part: the gold is unchanged, the reward is still in the
    // building and no chooser was opened.
    EXPECT_EQ(player().Gold(), gold);
    EXPECT_TRUE(b->HasReward());
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::ChooseRolePanel));
    // The hint-only buttons of the table that no building offers.
    World()->ChangeCurBuilding(b);
    row->name2InteractDic.at(EBuildingInteractType::Occupy)->clickToDoEvent();
    EXPECT_EQ(LastHint(), "不该出现");

    // A box the row opened and that outlives it does nothing.
    row->name2InteractDic.at(EBuildingInteractType::Bribe)->clickToDoEvent();
    EXPECT_EQ(BoxText(), "是否花费30金币收买？");
    // Enough for the price of 30, so a lack of gold can't be the reason that nothing happens.
    player().GoldChange(100);
    // Only the row is destroyed; the box stays up and still holds its callback, which must cope
    // with the row being gone. The row can't be used after this.
    driver.engine().Destroy(row->gameObject());
    driver.Frames(1);
    Confirm();
    // A bribe that went through would have left gold + 70.
    EXPECT_EQ(player().Gold(), gold + 100);
    EXPECT_EQ(b->owner, kAllied);
}

TEST_F(BuildingButtons, BribingPaysThirtyGoldAndTakesTheBuilding) {
    auto b = Blank(0);
    Show(b);
    // Sets the gold to exactly 29, one below the price.
    player().GoldChange(29 - player().Gold());
    row->name2InteractDic.at(EBuildingInteractType::Bribe)->clickToDoEvent();
    Confirm();
    EXPECT_EQ(b->owner, 0);
    // The refusal is a box of its own here and not a hint, and it is closed before the next try.
    ASSERT_TRUE(driver.Click("OkBtn"));  // "金币不足！"
    // One more makes 30, the exact price, so the bribe must go through and leave nothing.
    player().GoldChange(1);
    row->name2InteractDic.at(EBuildingInteractType::Bribe)->clickToDoEvent();
    Confirm();
    EXPECT_EQ(player().Gold(), 0);
    EXPECT_TRUE(Base::WorldData::IsAlliesOwner(b->owner));
}


// ---------------- the ship, world events and the room ----------------

TEST_F(BuildingButtons, TheShipsUpgradesCostPartsByTheTableAndRefuseWhenShort) {
    auto b = Blank(kAllied);
    b->AddBuildingEvent(EBuildingEvent::Ship);
    Show(b);
    // Short: the part's name and nothing changes.
    ASSERT_TRUE(Press("影响力Lv.0(0/1)"));
    // Item 43 is the part and item 44 counts the levels of the first upgrade, so a refused press
    // must leave item 44 at 0.
    EXPECT_EQ(LastHint(), "零件不足!");
    EXPECT_EQ(b->warehouse.GetItemCount(44), 0);
    Settle();
    // Level 0 costs 1, level 1 costs 5.
    b->warehouse.AddItem(Base::ItemData(43, 6));
    // The captions carry the stock, so they must be rebuilt after adding parts: 0/1 becomes 6/1,
    // and the presses below rely on the new text.
    Show(b);
    const int saves = Saves();
    ASSERT_TRUE(Press("影响力Lv.0(6/1)"));
    EXPECT_EQ(b->warehouse.GetItemCount(44), 1);
    EXPECT_EQ(b->warehouse.GetItemCount(43), 5);
    EXPECT_GT(Saves(), saves);
    // Six parts less the one paid leave five, just what level 1 asks for. The second upgrade draws
    // on the same parts but keeps its own level in item 45, so it still costs one.
    EXPECT_EQ(Shown()[1], "影响力Lv.1(5/5)");
    ASSERT_TRUE(Press("征召Lv.0(5/1)"));
    EXPECT_EQ(b->warehouse.GetItemCount(45), 1);
    EXPECT_EQ(b->warehouse.GetItemCount(43), 4);
    // From level 15 on every level costs 100.
    for (int32_t level : {14, 15, 20}) {
        // Clearing first makes the level exactly the number added and leaves no parts, hence the 0
        // before the slash. The last pass leaves level 20 and no item 45 in the warehouse, and the
        // details box below reads those values.
        b->warehouse.Clear();
        b->warehouse.AddItem(Base::ItemData(44, level));
        Show(b);
        EXPECT_EQ(Shown()[1], Common::StrFormat("影响力Lv.{0}(0/{1})", level, level == 14 ? 55 : 100));
    }
    // The details and the store list are boxes.
    ASSERT_TRUE(Press("飞艇详情"));
    EXPECT_EQ(BoxText(), "【飞艇】\r\n科技核心Lv.20每次行军获得20点影响力。\r\n魔法核心Lv.0每次行军刷新0位(最大10)征召兵");
    Confirm();
    ASSERT_TRUE(Press("简易仓库"));
    // Asks only that the text begins with the heading, as rfind from position 0 can match nowhere
    // else; the items listed are left open.
    EXPECT_EQ(BoxText().rfind("【物品列表】\r\n", 0), 0u);
}

TEST_F(BuildingButtons, WorldEventsAndEventItemsOnlyOpenTheirScreen) {
    auto b = Blank(kAllied);
    b->AddTriggerEvent(3);
    b->warehouse.AddItem(Base::ItemData(67, 3));
    Show(b);
    ASSERT_TRUE(Press("古老遗迹"));
    auto* screen = Opened(UIPanelType::TriggerEventPanel);
    ASSERT_NE(screen, nullptr);
    // The screen gets two parameters: the id of the event, and a function that uses the event up.
    EXPECT_EQ(std::any_cast<int32_t>(screen->GetExtraParamByIndex(0)), 3);
    ui().ClosePanel("TriggerEventPanel");
    EXPECT_EQ(b->triggerEventLst, std::vector<int32_t>{3});  // taken only when an option is taken
    // The screen uses the event up through what the button handed it, when an option is taken.
    ASSERT_TRUE(Press("古老遗迹"));
    screen = Opened(UIPanelType::TriggerEventPanel);
    ASSERT_NE(screen, nullptr);
    // Stands for taking an option. The button itself left the event in the list, so only this call
    // may remove it.
    std::any_cast<std::function<void()>>(screen->GetExtraParamByIndex(1))();
    EXPECT_TRUE(b->triggerEventLst.empty());
    ui().ClosePanel("TriggerEventPanel");

    ASSERT_TRUE(Press("神秘的占卜师"));
    screen = Opened(UIPanelType::TriggerEventPanel);
    ASSERT_NE(screen, nullptr);
    // The button that comes from item 67 opens event 5, although the building's own event list is
    // empty by now.
    EXPECT_EQ(std::any_cast<int32_t>(screen->GetExtraParamByIndex(0)), 5);
    EXPECT_EQ(b->warehouse.GetItemCount(67), 3);
    std::any_cast<std::function<void()>>(screen->GetExtraParamByIndex(1))();
    // For an event item the function costs one piece and leaves the other two for further use.
    EXPECT_EQ(b->warehouse.GetItemCount(67), 2);
}

TEST_F(BuildingButtons, TheRoomsRepairAndDemolitionPayEnginePointsAndParts) {
    // A room of cost 7: repair asks for 3 parts, demolition refunds 3 when whole and 1 when ruined.
    Fixture<Config::SimpleBuildingConfig> rooms(
        {{"SimpleBuildingConfig",
          R"({"data":[{"ID":1,"Name":"仓库","terrainType":0,"cost":7},{"ID":2,"Name":"碑","terrainType":0,"cost":4,"disableRecycle":true}]})"}});
    auto b = Blank(kAllied);
    // A reference into the building, so the changes made to room below are changes to the building
    // the row shows.
    auto& room = b->RoomData;
    room.TerrainType = Base::ETerrainType::Normal;
    room.RoomId = 1;
    room.RoomState = Base::EFuncRoomState::Ruins;
    Show(b);
    // The extra brackets are needed: without them the macro would take the comma between the
    // captions as the end of its argument.
    EXPECT_EQ(Shown(), (Captions{"维修", "拆除"}));

    auto& world = *World();
    auto& partsStore = player().shipData->shipBuilding->warehouse;  // where the party's parts are kept
    // Counts anew on each call, so it can be used before and after a step without being refreshed.
    const auto partsHeld = [&] { return partsStore.GetItemCount(43); };
    struct Refusal {
        int32_t enginePoints, parts;
        const char* hint;
    };
    // Each case has one half of the cost and lacks the other: ten parts without an engine point,
    // then one point with two parts where three are needed.
    for (const Refusal& r : {Refusal{0, 10, "工程点不足！"}, Refusal{1, 2, "零件不足!"}}) {
        SCOPED_TRACE(r.hint);
        world.enginePoint = r.enginePoints;
        // Removes whatever is held first, so the parts of the case are the exact stock and not an
        // addition to the case before.
        partsStore.CostItem(43, partsHeld());
        if (r.parts) player().AddOneItem({43, r.parts});
        ASSERT_TRUE(Press("维修"));
        EXPECT_EQ(BoxText(), "是否花费零件x3进行维修?");
        Confirm();
        EXPECT_EQ(LastHint(), r.hint);
        EXPECT_EQ(world.enginePoint, r.enginePoints);  // neither part of the cost is taken
        EXPECT_EQ(partsHeld(), r.parts);
        EXPECT_EQ(room.RoomState, Base::EFuncRoomState::Ruins);
        Settle();
    }
    // Demolishing the ruin refunds 1.
    world.enginePoint = 1;
    ASSERT_TRUE(Press("拆除"));
    EXPECT_EQ(BoxText(), "是否拆除获得零件x1?");
    Confirm();
    // The second refusal left two parts, and the refund of one makes three, just enough for the
    // repair that follows.
    EXPECT_EQ(partsHeld(), 3);
    EXPECT_EQ(world.enginePoint, 0);
    EXPECT_TRUE(room.IsEmpty());
    EXPECT_EQ(Shown(), Captions{"建造"});

    // Repaired and then demolished whole: 3 parts out, 3 back.
    room.RoomId = 1;
    room.RoomState = Base::EFuncRoomState::Ruins;
    // Repair and demolition each cost one engine point, so two are needed for the pair.
    world.enginePoint = 2;
    Show(b);
    ASSERT_TRUE(Press("维修"));
    Confirm();
    EXPECT_EQ(room.RoomState, Base::EFuncRoomState::Normal);
    EXPECT_EQ(partsHeld(), 0);
    EXPECT_EQ(world.enginePoint, 1);
    Show(b);
    EXPECT_EQ(Shown(), Captions{"拆除"});
    ASSERT_TRUE(Press("拆除"));
    EXPECT_EQ(BoxText(), "是否拆除获得零件x3?");
    Confirm();
    EXPECT_EQ(partsHeld(), 3);

    // A whole room that cannot be demolished, with no function and nothing in it, offers nothing;
    // ruined, only the repair.
    room.RoomId = 2;
    // The second row of the config has disableRecycle set, which removes 拆除 in both states; the
    // ruin can still be repaired.
    room.RoomState = Base::EFuncRoomState::Normal;
    Show(b);
    EXPECT_EQ(Shown(), Captions{"离开"});
    room.RoomState = Base::EFuncRoomState::Ruins;
    Show(b);
    EXPECT_EQ(Shown(), Captions{"维修"});

    // An empty plot builds through the room picker.
    room.RoomId = 0;
    Show(b);
    ASSERT_TRUE(Press("建造"));
    auto* picker = Opened(UIPanelType::SimpleBuildingSelectPanel);
    ASSERT_NE(picker, nullptr);
    // Compares addresses: the picker must be given the room inside this building, not a separate
    // one with equal contents.
    EXPECT_EQ(std::any_cast<std::shared_ptr<Base::FuncRoomData>>(picker->GetExtraParamByIndex(0)).get(), &room);
}

TEST_F(BuildingButtons, TheRoomsRestSearchAndDispatch) {
    auto b = Blank(kAllied);
    auto& room = b->RoomData;
    room.TerrainType = Base::ETerrainType::Normal;
    room.RoomId = 5;  // the field ward: rest, never demolished
    room.RoomState = Base::EFuncRoomState::Normal;
    // Nine of item 1, so searching the room must raise the gold by nine.
    room.rewardLst.push_back(std::make_shared<Base::CommonSingleReward>(Config::ItemKVP(1, 9)));
    Show(b);
    EXPECT_EQ(Shown(), (Captions{"休息", "搜查"}));

    Hurt(player(), 30);
    const int32_t hurt = CurHP(player());
    ASSERT_TRUE(Press("休息"));
    EXPECT_GT(CurHP(player()), hurt);
    // The flag marks the room as used, and 休息 goes away with it; the reward is separate, so 搜查
    // stays.
    EXPECT_TRUE(room.interactFlag);
    EXPECT_EQ(Shown(), Captions{"搜查"});  // rested once only

    const int32_t gold = player().Gold();
    ASSERT_TRUE(Press("搜查"));
    EXPECT_EQ(player().Gold(), gold + 9);
    EXPECT_TRUE(room.rewardLst.empty());
    EXPECT_EQ(Shown(), Captions{"离开"});

    // Dispatch with no hired role in the formation is refused.
    room.RoomId = 1;  // the recruiting post
    // Resting set this flag above and a finished dispatch sets it too, so it is cleared to let the
    // room be used again.
    room.interactFlag = false;
    // With nobody marked as hired there is no one to exchange, yet 调遣 is still offered and the
    // press has to refuse.
    for (const auto& entry : player().embattleConfigs) entry->role->isHire = false;
    Show(b);
    ASSERT_TRUE(Press("调遣"));
    EXPECT_EQ(LastHint(), "没有可调换的角色!");
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::SelectMultiRolePanel));

    // A hired hand swapped for a free city role: the new one picked, then the one leaving.
    auto hand = player().embattleConfigs.back()->role;
    // The role is shared with the formation, so this makes exactly one member exchangeable; the
    // second picker below must therefore list one role.
    hand->isHire = true;
    auto cityRole = std::make_shared<Base::SerializableRoleData>(*Base::Utils::GetSpecialRole(2000, 1, 1, false));
    ASSERT_TRUE(player().AddCityRole(cityRole, true));
    ASSERT_TRUE(Press("调遣"));
    auto* pick = ui().GetCachedPanel<SelectMultiRolePanel>(UIPanelType::SelectMultiRolePanel);
    ASSERT_TRUE(pick && ui().IsPanelOpening(UIPanelType::SelectMultiRolePanel));
    EXPECT_EQ(pick->args.limit, 1);
    // Other free roles may be listed as well, so the check only looks for this one by its guid.
    ASSERT_TRUE(std::any_of(pick->args.roles.begin(), pick->args.roles.end(),
                            [&](const Base::RoleDataPtr& r) { return r->guid == cityRole->guid; }));
    // The first of two choices: the role coming in. A box then asks for the one to be replaced,
    // and the same kind of panel opens again with new arguments, so they are fetched again after
    // it.
    pick->args.action({Base::Utils::GetAdventurerFromData(*cityRole)});
    ui().ClosePanel("SelectMultiRolePanel");
    driver.Frames(1);
    ASSERT_TRUE(driver.Click("OkBtn")) << driver.Dump();  // "选择要替换的角色"
    driver.Frames(2);
    pick = ui().GetCachedPanel<SelectMultiRolePanel>(UIPanelType::SelectMultiRolePanel);
    ASSERT_TRUE(pick && ui().IsPanelOpening(UIPanelType::SelectMultiRolePanel));
    ASSERT_EQ(pick->args.roles.size(), 1u);
    EXPECT_EQ(pick->args.roles.front()->guid, hand->guid);
    // Taken just before the second choice, since the exchange is only complete, and saved, once
    // both roles are known.
    const int saves = Saves();
    pick->args.action({Base::Utils::GetAdventurerFromData(*hand)});
    // The two roles have changed places in the formation, and the room counts as used.
    EXPECT_FALSE(player().IsMemberEmbattle(hand->guid));
    EXPECT_TRUE(player().IsMemberEmbattle(cityRole->guid));
    EXPECT_TRUE(room.interactFlag);
    EXPECT_GT(Saves(), saves);
}

}  // namespace
}  // namespace Varnok::Testing
