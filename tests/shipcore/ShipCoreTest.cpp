// The ship core screen over a stage run of a new game (cores raised with gears, medicine for the
// party), the choice of a simple building for an empty room, the talk popup, the black screen and
// the news texts.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "client/ClientCore.h"
#include "client/ClientServices.h"
#include "client/Popups.h"
#include "client/UIManager.h"
#include "client/UIPanel.h"
#include "client/screens/common/BlackScreenPanel.h"
#include "client/screens/common/ChooseRolePanel.h"
#include "client/screens/common/CommonTalkPanel.h"
#include "client/screens/common/ResBars.h"
#include "client/screens/expedition/ConnectShipPanel.h"
#include "client/screens/expedition/SimpleBuildingSelectPanel.h"
#include "client/texts/NewsParser.h"
#include "config/Formulas.h"
#include "config/ItemConfig.h"
#include "config/SimpleBuildingConfig.h"
#include "core/EEvent.h"
#include "core/MsgManager.h"
#include "platform/base/Format.h"
#include "player/CurrentPlayer.h"
#include "player/ItemData.h"
#include "player/News.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/ShipData.h"
#include "player/Warehouse.h"
#include "support/ClientFixture.h"
#include "support/ExpeditionRunFixture.h"
#include "support/ConfigFixture.h"
#include "units/Adventurer.h"
#include "units/UnitGeneration.h"
#include "battle/UnitFormulas.h"
#include "world/CellBuilding.h"
#include "world/Expedition.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"
#include "world/WorldServices.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
namespace Item = Base::SpecialItem;

// Plays the screens as a player would: a test sets the stock, opens a panel, clicks, and then
// compares the hint, the store and the number of events raised. This listener counts one event
// from its construction to its destruction; it registers its own address, so it must stay where it
// was built. ShipCore starts a stage run and empties the ship's store, and SimpleBuildings adds an
// emptied room on top of that. Tests write straight into the live player data, so amounts are set
// anew for each case. The news tests need none of this and only turn data into text.
struct Raised {
    Base::EEvent id;
    int count = 0;
    explicit Raised(Base::EEvent e) : id(e) {
        Base::MsgManager::Instance().AddListener(this, id, [this](const Base::MsgParam&) { ++count; }, -1, false);
    }
    ~Raised() { Base::MsgManager::Instance().RemoveListener(this, id); }
};

// The store is emptied after the run has started, so that what a new game put there cannot blur
// the exact counts the tests compare.
class ShipCore : public ExpeditionRunTest {
public:
    void SetUp() override {
        // A fatal failure inside a helper only leaves that helper; the wrapper makes SetUp stop as
        // well instead of going on without a run.
        ASSERT_NO_FATAL_FAILURE(StartFirstArea());
        store().Clear();
    }

    Base::Warehouse& store() { return player().shipData->shipBuilding->warehouse; }
    // Makes the stock exactly the given count by taking out what is there first: with 5 held,
    // Hold(id, 2) takes 5 and adds 2. A count of 0 adds nothing, so the store is left without the
    // item instead of with an empty entry.
    void Hold(int32_t id, int32_t count) {
        store().CostItem(id, store().GetItemCount(id));
        if (count > 0) store().AddItem(Base::ItemData(id, count));
    }
    // Gives null if the panel that opened is of another type. One frame runs so that its texts are
    // drawn before a test reads them.
    ConnectShipPanel* OpenShip() {
        auto* panel = dynamic_cast<ConnectShipPanel*>(ui().OpenPanel(UIPanelType::ConnectShipPanel));
        driver.Frames(1);
        return panel;
    }
    // Answers the open question box with its confirm button. The two frames let the action run and
    // the screens beneath it follow.
    void Confirm() {
        ASSERT_NE(Box(), nullptr);
        ASSERT_TRUE(driver.Click("Confirm1Btn")) << driver.Dump();
        driver.Frames(2);
    }
    // Asks first whether the panel is open, so that one merely kept in the cache is not mistaken
    // for one on the screen.
    ChooseRolePanel* Chooser() {
        return ui().IsPanelOpening(UIPanelType::ChooseRolePanel) ? ui().GetCachedPanel<ChooseRolePanel>(UIPanelType::ChooseRolePanel)
                                                                 : nullptr;
    }
};

// ---------------- the ship core screen ----------------

TEST_F(ShipCore, ACoreIsRaisedForTheGearsOfItsLevelAndRefusedWhenShort) {
    struct Case {
        // The level whose price applies. It differs from the level itself only past the end of the
        // price table.
        int32_t level, tableIndex;
    };
    const std::string gearName = Config::ItemConfigManager::GetConfig(Item::ShipRes_Gear)->Name;
    // Level 22 costs the same as level 15: the price stops growing there.
    for (const Case c : {Case{0, 0}, Case{15, 15}, Case{22, 15}}) {
        SCOPED_TRACE(c.level);
        const int32_t cost = Base::Formulas::CalcShipResItemCost(c.level);
        EXPECT_EQ(cost, Base::Formulas::CalcShipResItemCost(c.tableIndex));
        // A core's level is simply the number of that item in the store, so holding 15 of them
        // means level 15.
        Hold(Item::ScienceCore, c.level);
        // One gear short, the nearest amount that has to be refused.
        Hold(Item::ShipRes_Gear, cost - 1);
        OpenShip();
        EXPECT_EQ(driver.TextOf("ScienceCore/GearBar/Value"), Common::StrFormat("{0}/{1}", cost - 1, cost));
        ASSERT_TRUE(driver.Click("ScienceCore/UpgradeBtn"));
        driver.Frames(1);
        EXPECT_EQ(LastHint(), gearName + "不足!");
        EXPECT_EQ(store().GetItemCount(Item::ScienceCore), c.level);
        // The refusal must come before anything is taken; a price partly paid would show here.
        EXPECT_EQ(store().GetItemCount(Item::ShipRes_Gear), cost - 1);

        // Added behind the open panel's back: the click has to go by the store as it is now, not
        // by the numbers drawn earlier.
        store().AddItem(Base::ItemData(Item::ShipRes_Gear, 1));
        // Created after the refused click, so that it counts the successful upgrade alone.
        Raised changed(Base::EEvent::ShipItemChanged);
        ASSERT_TRUE(driver.Click("ScienceCore/UpgradeBtn"));
        driver.Frames(1);
        EXPECT_EQ(store().GetItemCount(Item::ScienceCore), c.level + 1);
        EXPECT_EQ(store().GetItemCount(Item::ShipRes_Gear), 0);
        EXPECT_EQ(changed.count, 1);
        EXPECT_EQ(driver.TextOf("ScienceCore/Level"), Common::StrFormat("Lv.{0}", c.level + 1));
        // Closed so that the next case opens a panel drawn with its own level and price.
        ui().ClosePanel("ConnectShipPanel");
        driver.Frames(1);
    }
}

// The core's count is already the largest 32-bit value, so one more would overflow. The limit has
// to be checked before the gears are spent.
TEST_F(ShipCore, ACoreAtItsMaximumKeepsTheGears) {
    Hold(Item::MagicCore, std::numeric_limits<int32_t>::max());
    Hold(Item::ShipRes_Gear, 500);
    OpenShip();
    ASSERT_TRUE(driver.Click("MagicCore/UpgradeBtn"));
    driver.Frames(1);
    EXPECT_EQ(store().GetItemCount(Item::ShipRes_Gear), 500);
    EXPECT_EQ(store().GetItemCount(Item::MagicCore), std::numeric_limits<int32_t>::max());
    // The hint must speak of the highest level, which shows that the upgrade was not refused for
    // want of gears.
    EXPECT_NE(LastHint().find("最高等级"), std::string::npos);
}

TEST_F(ShipCore, AStoreWithoutTheMagicCoreShowsItAtLevelZero) {
    Hold(Item::ScienceCore, 3);
    Hold(Item::ShipRes_Gear, 5);
    auto* panel = OpenShip();
    ASSERT_NE(panel, nullptr);
    // Three science cores give 3 influence per march; the missing magic core counts as 0 recruits
    // instead of failing the lookup.
    EXPECT_EQ(panel->simpleInfoText->text(),
              "【飞艇信息】\r\n[科技核心]每次行军获得3点影响力。\r\n[魔法核心]每次行军刷新0位(最大10)征召兵");
    EXPECT_EQ(driver.TextOf("MagicCore/Level"), "Lv.0");
    std::vector<int32_t> shown;
    for (auto* item : panel->resBarRoot->list()->GetShowItems()) shown.push_back(item->data->ID());
    // The resource bars list only what the store holds, so the missing magic core has no bar even
    // though its row shows level 0.
    EXPECT_EQ(shown, (std::vector<int32_t>{Item::ScienceCore, Item::ShipRes_Gear}));
    // A change of the store from elsewhere redraws the screen.
    store().AddItem(Base::ItemData(Item::MagicCore, 2));
    // The text is read right after this with no frame in between: listeners run inside the
    // dispatch.
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::ShipItemChanged);
    EXPECT_EQ(driver.TextOf("MagicCore/Level"), "Lv.2");
}

// Follows medicine through the chooser and the question box, changing the stock or the health
// while the box waits, since the answer has to be judged by the state at the moment of confirming.
TEST_F(ShipCore, MedicineHealsOnlyUnitsBelowFullHealth) {
    auto& formation = player().embattleConfigs;
    ASSERT_GE(formation.size(), 2u);
    auto hurt = formation[0]->role, tired = formation[1]->role;
    // Party and ship members are all brought to full first, so that only the unit hurt below can
    // qualify for the chooser.
    for (const auto& e : formation) e->role->hpRate = 100, e->role->bpRate = 100;
    for (const auto& m : player().shipMembers) m->HPRate = 100;
    player().RoleDataHPChanged(hurt, -30);
    tired->bpRate = 50;  // full health, short of BP only: medicine does nothing for it

    OpenShip();
    ASSERT_TRUE(driver.Click("HealBtn"));
    driver.Frames(1);
    EXPECT_EQ(LastHint(), "没有药品");
    EXPECT_EQ(Chooser(), nullptr);

    Hold(Item::Medicine, 2);
    ASSERT_TRUE(driver.Click("HealBtn"));
    driver.Frames(1);
    auto* chooser = Chooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->infoText->text(), "剩余治疗次数:2");
    // Two units are short of something, but only the one short of health is offered.
    ASSERT_EQ(chooser->args.roles.size(), 1u);
    auto unit = chooser->args.roles.front();
    // The chooser holds units built from the role data, so the two are matched by guid and not by
    // pointer.
    EXPECT_EQ(unit->guid, hurt->guid);
    const int32_t before = Base::UnitFormulas::GetCurHP(*unit), max = unit->GetFixedMaxHP();

    // The medicine goes while the box is up: nothing changes.
    chooser->args.onClick(unit, nullptr);
    driver.Frames(1);
    EXPECT_EQ(Box()->content->text(), Common::StrFormat("使用药品对{0}(HP:{1}/{2})\n", unit->Name, before, max));
    Hold(Item::Medicine, 0);
    Confirm();
    EXPECT_EQ(LastHint(), "药品不足!");
    // Health is read by building the unit again from the role's data, where a real change would
    // have to be stored.
    EXPECT_EQ(Base::UnitFormulas::GetCurHP(*Base::Utils::GetAdventurerFromData(*hurt)), before);

    // Confirmed with medicine: one is used and 10 health comes back.
    Hold(Item::Medicine, 2);
    ASSERT_TRUE(driver.Click("HealBtn"));
    driver.Frames(1);
    Chooser()->args.onClick(Chooser()->args.roles.front(), nullptr);
    driver.Frames(1);
    Confirm();
    EXPECT_EQ(LastHint(), "回复HPx10");
    EXPECT_EQ(store().GetItemCount(Item::Medicine), 1);
    // Healing stops at the maximum: a unit at 65 of 70 would end at 70, not 75.
    EXPECT_EQ(Base::UnitFormulas::GetCurHP(*Base::Utils::GetAdventurerFromData(*hurt)), std::min(max, before + 10));

    // Healed to full while the box is up: the medicine stays.
    ASSERT_TRUE(driver.Click("HealBtn"));
    driver.Frames(1);
    Chooser()->args.onClick(Chooser()->args.roles.front(), nullptr);
    driver.Frames(1);
    // Health is filled behind the box. Confirming now has nothing to heal, so the last medicine
    // must not be used up.
    hurt->hpRate = 100;
    Confirm();
    EXPECT_EQ(store().GetItemCount(Item::Medicine), 1);
}

// ---------------- a simple building for a room ----------------

class SimpleBuildings : public ShipCore {
public:
    std::shared_ptr<Base::CellBuilding> building;
    // Takes the stage's first building and gives it a fresh room of normal terrain, whatever the
    // map had placed there.
    void SetUp() override {
        ShipCore::SetUp();
        building = World()->buildingData.buildings.front();
        building->RoomData = Base::FuncRoomData();
        building->RoomData.TerrainType = Base::ETerrainType::Normal;
    }
    SimpleBuildingSelectPanel* OpenRoom() {
        // The pointer shares ownership of the building but points at the room inside it. The panel
        // thus writes into the real room, and the building cannot go away while the panel holds
        // it.
        auto* panel = dynamic_cast<SimpleBuildingSelectPanel*>(ui().OpenPanel(
            UIPanelType::SimpleBuildingSelectPanel, std::shared_ptr<Base::FuncRoomData>(building, &building->RoomData)));
        driver.Frames(1);
        return panel;
    }
    // Parts found on the road land in the ship's store.
    int32_t Parts() { return store().GetItemCount(Item::ShipRes_Gear); }
    // Clears the stock, then adds the parts the way the player receives finds, so the test also
    // covers that route into the ship's store. Zero stops after the clearing.
    void SetParts(int32_t n) {
        Hold(Item::ShipRes_Gear, 0);
        if (n > 0) player().AddOneItem({Item::ShipRes_Gear, n});
    }
};

// Terrain 0 is the normal room and 1 the forest. A row that leaves canBuild out can be built, so a
// normal room is offered rows 1 and 3, and the forest room nothing, as its only row forbids
// building.
const char* kRooms = R"({"data":[
    {"ID":1,"Name":"仓库","terrainType":0,"cost":4,"desc":"存放物资"},
    {"ID":2,"Name":"废墟","terrainType":0,"cost":1,"canBuild":false},
    {"ID":3,"Name":"石碑","terrainType":0,"cost":0},
    {"ID":4,"Name":"哨塔","terrainType":1,"cost":2,"canBuild":false}]})";

TEST_F(SimpleBuildings, OnlyBuildableRowsOfTheRoomsTerrainAreOffered) {
    // Has to be in place before the panel opens, since the panel lists its rows from this table.
    Fixture<Config::SimpleBuildingConfig> rooms({{"SimpleBuildingConfig", kRooms}});
    World()->enginePoint = 2;
    SetParts(6);
    auto* panel = OpenRoom();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->infoText->text(), "工程点x2 零件x6");
    std::vector<std::string> names;
    for (auto* item : panel->list()->GetShowItems()) names.push_back(item->nameText->text() + ":" + item->costText->text());
    // Row 2 has the right terrain but cannot be built, so it is left out; a row that costs nothing
    // still belongs in the list.
    EXPECT_EQ(names, (std::vector<std::string>{"仓库:4", "石碑:0"}));
    // No selection: confirming does nothing.
    ASSERT_TRUE(driver.Click("ConfirmBtn"));
    driver.Frames(1);
    EXPECT_TRUE(building->RoomData.IsEmpty());
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::SimpleBuildingSelectPanel));
    // Closed before the terrain changes, so that the next opening makes its list for the forest.
    ui().ClosePanel("SimpleBuildingSelectPanel");
    driver.Frames(1);

    // A forest room offers only a row that cannot be built.
    building->RoomData.TerrainType = Base::ETerrainType::Forest;
    panel = OpenRoom();
    EXPECT_TRUE(panel->list()->GetShowItems().empty());
    ASSERT_TRUE(driver.Click("ConfirmBtn"));
    EXPECT_TRUE(building->RoomData.IsEmpty());
}

TEST_F(SimpleBuildings, TheBuildPaysPartsAndOnePointWholeOrNotAtAll) {
    Fixture<Config::SimpleBuildingConfig> rooms({{"SimpleBuildingConfig", kRooms}});
    struct Case {
        // The row is a position in the offered list, not an ID: position 1 is the row with ID 3.
        int32_t row, points, parts;
        std::string hint;
        bool built;
        int32_t roomId;
    };
    // The hut of cost 4 is refused at 0 points despite 9 parts, refused at 3 parts, and built with
    // exactly 4. The last case costs no parts but still needs its point.
    for (const Case& c : {Case{0, 0, 9, "工程点不足!", false, 0}, Case{0, 1, 3, "零件不足!", false, 0},
                          Case{0, 1, 4, "", true, 1}, Case{1, 1, 0, "", true, 3}}) {
        // Packs the case into one number for failure messages: row 0, 1 point and 4 parts give 14.
        SCOPED_TRACE(c.row * 100 + c.points * 10 + c.parts);
        // An earlier case may have built here, so the room is emptied again before each one.
        building->RoomData = Base::FuncRoomData();
        building->RoomData.TerrainType = Base::ETerrainType::Normal;
        World()->enginePoint = c.points;
        SetParts(c.parts);
        auto* panel = OpenRoom();
        ASSERT_TRUE(driver.Click(Common::StrFormat("View/Content/BuildItem[{0}]", c.row))) << driver.Dump();
        driver.Frames(1);
        ASSERT_TRUE(panel->Selected());
        // Starts counting after the selection, so that only the confirm click is measured.
        Raised points(Base::EEvent::EnginePointChange);
        ASSERT_TRUE(driver.Click("ConfirmBtn"));
        driver.Frames(1);
        if (c.built) {
            EXPECT_EQ(building->RoomData.RoomId, c.roomId);
            EXPECT_EQ(building->RoomData.RoomState, Base::EFuncRoomState::Normal);
            // A build takes one point whatever its price in parts, so the single point is gone in
            // both successful cases.
            EXPECT_EQ(World()->enginePoint, 0);
            EXPECT_EQ(Parts(), 0);
            EXPECT_EQ(points.count, 1);
            EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::SimpleBuildingSelectPanel));
        } else {
            EXPECT_EQ(LastHint(), c.hint);
            EXPECT_TRUE(building->RoomData.IsEmpty());
            EXPECT_EQ(World()->enginePoint, c.points);
            EXPECT_EQ(Parts(), c.parts);
            // A refusal leaves the panel open for another choice, so the test closes it itself.
            ui().ClosePanel("SimpleBuildingSelectPanel");
            driver.Frames(1);
        }
    }
}

// ---------------- the talk popup and the black screen ----------------

TEST_F(ShipCore, TheTalkPopupRunsItsActionOnceOnConfirm) {
    int runs = 0;
    for (bool withAction : {false, true}) {
        SCOPED_TRACE(withAction);
        // Left empty in the first round: confirming must then close the popup without calling
        // anything.
        std::function<void()> action;
        if (withAction) action = [&] { ++runs; };
        ui().OpenPanel(UIPanelType::CommonTalkPanel, int32_t{1104}, std::string("补给官"), std::string("路上小心"), action);
        driver.Frames(1);
        EXPECT_EQ(driver.TextOf("Box/TalkTitle"), "补给官");
        EXPECT_EQ(driver.TextOf("Box/Content"), "路上小心");
        ASSERT_TRUE(driver.Click("Box/ConfirmBtn"));
        driver.Frames(1);
        EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::CommonTalkPanel));
    }
    // The round without an action adds nothing and the other adds one; a second call on closing
    // would show here as 2.
    EXPECT_EQ(runs, 1);
}

TEST_F(ShipCore, TheBlackScreenRunsItsActionOnceWhileDark) {
    std::vector<float> alphaAtRun;
    BlackScreenPanel* panel = nullptr;
    // Captures the panel pointer by reference because it is filled in only after Open returns. An
    // action run too early, inside Open, would find it null and record -1, which fails the check
    // for full black.
    auto record = [&] { alphaAtRun.push_back(panel && panel->bg ? panel->bg->color.a : -1); };
    panel = ui().Open<BlackScreenPanel>({3.0f, record}, true);
    ASSERT_NE(panel, nullptr);
    // Just short of the first second of three the action has not run; 0.2 s later it has, with the
    // background fully opaque.
    driver.Seconds(0.9);
    EXPECT_TRUE(alphaAtRun.empty());
    driver.Seconds(0.2);
    ASSERT_EQ(alphaAtRun.size(), 1u);
    EXPECT_EQ(alphaAtRun[0], 1.0f);
    // This brings the total to 3.6 s, past the 3 s asked for, so the screen must be gone without a
    // second run.
    driver.Seconds(2.5);
    EXPECT_EQ(alphaAtRun.size(), 1u);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::BlackScreenPanel));

    // Asked again before it went dark: both changes still happen, once each.
    int first = 0, second = 0;
    ui().Open<BlackScreenPanel>({1.0f, [&] { ++first; }}, true);
    driver.Seconds(0.1);
    // Opened again after 0.1 s, while the first action is still waiting. The second request must
    // not replace the first.
    ui().Open<BlackScreenPanel>({1.0f, [&] { ++second; }}, true);
    driver.Seconds(2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// ---------------- the news texts ----------------

TEST(NewsTexts, ABattleNamesTheSideDestroyed) {
    Base::News won(Base::ENewsType::WorldBattle), lost(Base::ENewsType::WorldBattle);
    // The last argument tells whether the first-named side, the attacker, won. The loser's name is
    // the one in red.
    won.BattleHappened("红队", "蓝队", true);
    lost.BattleHappened("红队", "蓝队", false);
    EXPECT_EQ(NewsParser::ParseNews(won, false), "红队攻击蓝队,<color=red>蓝队</color>战败被消灭");
    EXPECT_EQ(NewsParser::ParseNews(lost, true), "红队攻击蓝队,<color=red>红队</color>战败被消灭");
    // A discovery without any content gives an empty text, unlike a battle without names, which
    // gives the text for news that cannot be read.
    EXPECT_EQ(NewsParser::ParseNews(Base::News(Base::ENewsType::DiscoveryRes), false), "");
    // A battle item that lost its names, and a kind no rule knows.
    EXPECT_EQ(NewsParser::ParseNews(Base::News(Base::ENewsType::WorldBattle), false), "无法解析");
    // A value cast past the known kinds has to end in the same fallback text instead of failing.
    EXPECT_EQ(NewsParser::ParseNews(Base::News(static_cast<Base::ENewsType>(7)), false), "无法解析");
    EXPECT_EQ(NewsParser::GetNewsContent(NewsParser::DISCOVERY_RES(), false, {"北山", "铁矿"}),
              "发现了<color=red>北山</color>的资源点<color=green>铁矿</color>");
    // Repeated so that a wording that changes between calls is seen more than once; the second
    // argument has to appear in each.
    for (int i = 0; i < 20; ++i) {
        const auto text = NewsParser::GetNewsContent(NewsParser::DISCOVERY_RES(), true, {"北山", "铁矿"});
        EXPECT_NE(text.find("铁矿"), std::string::npos);
    }
}

}  // namespace
}  // namespace Varnok::Testing
