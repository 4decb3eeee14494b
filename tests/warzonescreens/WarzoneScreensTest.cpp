// The warzone list and the warzone screen over a new game: each row's state, the two ways the list
// is opened, the description, and the attack fought as a headquarters battle whose win marks the
// warzone won (once, however often it is fought again).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "battle/BattleFieldManager.h"
#include "battle/CellBattleField.h"
#include "client/ClientServices.h"
#include "client/UIPanelType.h"
#include "client/Widgets.h"
#include "client/battle/CellBattleFieldClient.h"
#include "client/screens/home/WarzonePanel.h"
#include "client/screens/home/WarzoneSelectPanel.h"
#include "config/AreaConfig.h"
#include "config/BuildingConfig.h"
#include "config/WarzoneConfig.h"
#include "core/EEvent.h"
#include "core/Random.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "warzonescreens/NewGameScreens.h"
#include "support/OffscreenClient.h"
#include "units/Adventurer.h"
#include "units/SerializableRoleData.h"
#include "world/MainGame.h"
#include "world/WorldPlayerServices.h"
#include "world/WorldServices.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// The shipped warzones: the border (-1, never locked, no farm areas) and the fortress (1, locked
// until area 1 is won, opens area 2).
constexpr int32_t kBorder = -1, kFortress = 1;

class WarzoneScreens : public NewGameScreens {
protected:
    // Rows are numbered by their place in the list, not by warzone ID: row 0 is the border with ID
    // -1 and row 1 the fortress with ID 1.
    static std::string Row(int i) { return "WarzoneSelectPanel/Box/WarzoneLst/Content/WarzoneRow[" + std::to_string(i) + "]"; }
    WarzoneSelectItem* Item(int i) { return driver.Get(Row(i))->GetComponent<WarzoneSelectItem>(); }
    // With an action the list is a chooser whose rows offer a select button; without one it is the
    // headquarters' list, whose rows lead to the warzone's own screen. An empty function counts as
    // no action.
    void OpenList(std::function<void(int32_t)> action = nullptr) {
        if (action) ui().OpenPanel(UIPanelType::WarzoneSelectPanel, std::move(action));
        else ui().OpenPanel(UIPanelType::WarzoneSelectPanel);
        driver.Frames(1);
    }
    // Null when the warzone screen is not there, so a test that is unsure of it asserts first.
    WarzonePanel* Zone() { return dynamic_cast<WarzonePanel*>(ui().GetCachedPanel(UIPanelType::WarzonePanel)); }
};

TEST_F(WarzoneScreens, RowsShowWonOpenOrLockedByTheirAreaAndTestMissionModeShowsAllWon) {
    // Both lists are emptied so that the first case starts from nothing won, whatever the new game
    // holds.
    player().completedAreaLst.clear();
    player().completedWarzoneLst.clear();
    OpenList();
    ASSERT_EQ(Item(0)->data->ID, kBorder);  // table order
    ASSERT_EQ(Item(1)->data->ID, kFortress);
    const std::string area = Config::GetConfig<Config::AreaConfig>(1)->Name;
    struct Case {
        const char* what;
        std::function<void()> set;
        int32_t border, fortress;
        std::string fortressInfo;
    } cases[] = {
        {"nothing won", [] {}, WarzoneSelectItem::kOpen, WarzoneSelectItem::kLocked, "通关" + area},
        {"its area won", [] { player().completedAreaLst = {1}; }, WarzoneSelectItem::kOpen, WarzoneSelectItem::kOpen, ""},
        {"the fortress won", [] { player().completedWarzoneLst = {kFortress}; }, WarzoneSelectItem::kOpen,
         WarzoneSelectItem::kCompleted, ""},
        {"test missions", [] { player().testMissionMode = true; }, WarzoneSelectItem::kCompleted,
         WarzoneSelectItem::kCompleted, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        // The state of a row is looked at again only after the list has been reopened, since the
        // cases change the player's data behind it.
        OpenList();
        EXPECT_EQ(Item(0)->stateSelect->SelectIdx(), c.border);
        EXPECT_EQ(Item(1)->stateSelect->SelectIdx(), c.fortress);
        EXPECT_EQ(Item(1)->infoText->text(), c.fortressInfo);
        EXPECT_FALSE(driver.IsVisible(Row(1) + "/SelectBtn"));  // the headquarters' list only attacks
    }
    // A won warzone may still be fought: its row leads on to its screen.
    ASSERT_TRUE(driver.Click(Row(1) + "/State/Completed/StartBtn"));
    driver.Frames(1);
    ASSERT_NE(Zone(), nullptr);
    EXPECT_EQ(Zone()->warzoneConfig->ID, kFortress);
}

TEST_F(WarzoneScreens, ChoosingARowHandsItsWarzoneBackOnceAndCloses) {
    int calls = 0, chosen = 0;
    // The call-back writes to locals of this test, which outlive it because the list closes before
    // the test ends.
    OpenList([&](int32_t id) {
        ++calls;
        chosen = id;
    });
    EXPECT_TRUE(driver.IsVisible(Row(1) + "/SelectBtn"));
    // Fetched before the click, because afterwards the list is closing and the row might no longer
    // be found by its path. No frame may run between the two presses, or the row could already be
    // gone.
    auto* row = Item(1);
    ASSERT_TRUE(driver.Click(Row(1) + "/SelectBtn"));
    row->OnClickSelectWarzone();  // a second press in the same frame, before the list is gone
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(chosen, kFortress);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::WarzoneSelectPanel));
}

TEST_F(WarzoneScreens, TheDescriptionNamesTheOpenedAreasOnlyWhenThereAreAny) {
    const auto* fortress = Config::GetConfig<Config::WarzoneConfig>(kFortress);
    const auto* border = Config::GetConfig<Config::WarzoneConfig>(kBorder);
    // The fortress opens area 2, so a line with that area's name comes before its text. The border
    // opens none and must show its text alone, without an empty pair of brackets.
    EXPECT_EQ(WarzonePanel::Description(*fortress),
              "解锁区域:[" + Config::GetConfig<Config::AreaConfig>(2)->Name + "]\n" + fortress->desc);
    EXPECT_EQ(WarzonePanel::Description(*border), border->desc);
    ui().OpenPanel(UIPanelType::WarzonePanel, kFortress, static_cast<int32_t>(EWarzoneInfoType::Attack));
    driver.Frames(1);
    EXPECT_EQ(Zone()->warzoneText->text(), fortress->Name);
    EXPECT_EQ(Zone()->descText->text(), WarzonePanel::Description(*fortress));
    EXPECT_TRUE(driver.IsVisible("WarzonePanel/Box/AttackBtn"));
}

TEST_F(WarzoneScreens, AWarzoneNoStrongholdWinsHidesTheAttackWithAHint) {
    auto& rows = Config::ConfigManager<Config::WarzoneConfig>::Instance();
    // Two copies are made before anything is replaced: one gets the extra row, the other puts the
    // shipped rows back at the end, since replacing the table gives the old one up.
    Config::ConfigTable<Config::WarzoneConfig> withLone, shipped;
    for (const auto& row : rows.id2Table) {
        withLone.Add(std::make_unique<Config::WarzoneConfig>(row));
        shipped.Add(std::make_unique<Config::WarzoneConfig>(row));
    }
    auto lone = std::make_unique<Config::WarzoneConfig>();
    // A row with only an ID and a name, so no stronghold leads to it and there is nothing to
    // attack.
    lone->ID = 77;
    lone->Name = "无主之地";
    withLone.Add(std::move(lone));
    rows.ReplaceTable(std::move(withLone));
    ui().OpenPanel(UIPanelType::WarzonePanel, int32_t{77}, static_cast<int32_t>(EWarzoneInfoType::Attack));
    driver.Frames(1);
    EXPECT_FALSE(driver.IsVisible("WarzonePanel/Box/AttackBtn"));
    EXPECT_EQ(LastHint(), "这个战区没有可以攻打的据点");
    // The handler is called directly because the button is hidden; even then no battle may be
    // started.
    Zone()->OnConfirmAttack();
    EXPECT_FALSE(core().IsChangingScene());
    // The table is shared by the whole process, so later tests need the shipped rows back. The
    // checks above are EXPECTs, which do not return, so a failed one still gets here.
    rows.ReplaceTable(std::move(shipped));
}

TEST_F(WarzoneScreens, AnAttackNeedsAFormationThenFightsTheStrongholdAndAWinCompletesTheWarzoneOnce) {
    player().completedWarzoneLst.clear();
    // Without a formation the attack has to stop at the hint, before any change of scene.
    player().embattleConfigs.clear();
    ui().OpenPanel(UIPanelType::WarzonePanel, kFortress, static_cast<int32_t>(EWarzoneInfoType::Attack));
    driver.Frames(1);
    ASSERT_TRUE(driver.Click("WarzonePanel/Box/AttackBtn"));
    EXPECT_EQ(LastHint(), "请配置出战角色!");
    EXPECT_FALSE(core().IsChangingScene());
    Settle();  // the hint gone from over the button

    ASSERT_FALSE(player().cityRoleLst.empty());
    player().AddEmbattleConfig(4, *Base::Utils::GetAdventurerFromData(*player().cityRoleLst.front()));
    ASSERT_FALSE(player().embattleConfigs.empty());
    // Made once, outside the loop, so that it counts over both fights.
    EventCounter completed(Base::EEvent::WarzoneCompleted);
    // The same warzone is fought twice: the first win adds it, and the second must neither add it
    // again nor announce it again.
    for (int fight = 0; fight < 2; ++fight) {
        SCOPED_TRACE(fight);
        // The first fight uses the screen that is still open from the refused attack; after a
        // battle and the way back it has to be opened anew.
        if (fight == 1) {
            ui().OpenPanel(UIPanelType::WarzonePanel, kFortress, static_cast<int32_t>(EWarzoneInfoType::Attack));
            driver.Frames(1);
        }
        Zone()->OnConfirmAttack();
        auto& manager = Base::BattleFieldManager::Instance();
        // Fatal, because the building is read through both pointers on the next lines.
        ASSERT_TRUE(manager.settings && manager.settings->building);
        EXPECT_TRUE(manager.isHQBattle);
        const auto& building = manager.settings->building;
        EXPECT_EQ(building->id, Config::GetConfig<Config::WarzoneConfig>(kFortress)->GetBattleBuilding()->ID);
        EXPECT_FALSE(building->embattleConfigs.empty());
        // Waits until the scene change is over and the battle's client exists, but for 120 frames
        // at most, so a change that never ends fails at the assertion below and does not hang.
        for (int i = 0; i < 120 && (core().IsChangingScene() || !CellBattleFieldClient::TryInstance()); ++i) driver.Frames(1);
        auto* client = CellBattleFieldClient::TryInstance();
        ASSERT_TRUE(client && client->Driver());
        // Ends the fight at once without playing it out. Ended with this value it counts as the
        // player's win, as the completed list on the next line shows.
        client->Driver()->Field()->BattleEnd(Base::EBattleTeamType::Defender);
        // Compares the whole list, so a second entry for the fortress after the second fight would
        // fail here.
        EXPECT_EQ(player().completedWarzoneLst, std::vector<int32_t>{kFortress});
        core().BattleBackToWorld();
        // The way back has to finish before the next turn opens a panel, which would otherwise
        // land in a scene that is being left.
        for (int i = 0; i < 120 && core().IsChangingScene(); ++i) driver.Frames(1);
    }
    EXPECT_EQ(completed.count, 1);
    OpenList();
    EXPECT_EQ(Item(1)->stateSelect->SelectIdx(), WarzoneSelectItem::kCompleted);
}

TEST_F(WarzoneScreens, OnlyAWonWarCompletesItsWarzone) {
    player().completedWarzoneLst.clear();
    // The result codes are 0 for a draw, 1 for the attackers and 2 for the defenders. The two that
    // must change nothing go first, so the empty list proves both at once, and only then does 1
    // add the fortress.
    player().WarzoneBattleEnd(0, kFortress);  // a draw
    player().WarzoneBattleEnd(2, kFortress);  // the defenders won
    EXPECT_TRUE(player().completedWarzoneLst.empty());
    player().WarzoneBattleEnd(1, kFortress);
    EXPECT_EQ(player().completedWarzoneLst, std::vector<int32_t>{kFortress});
}

TEST(WarzonePicture, TheWarzoneListOverANewGame) {
    OffscreenClient client;
    std::string why;
    if (!client.Start(why, {.clientServices = true, .worldServices = true})) GTEST_SKIP() << why;
    ScreenDriver& driver = *client.driver;
    ClientCore::Instance();
    driver.Frames(10);
    // Takes the title's panels away so that the picture holds the list alone.
    UIManager::Instance().ClearCanvas();
    UIManager::Instance().OpenPanel(UIPanelType::WarzoneSelectPanel);
    driver.Frames(3);
    ASSERT_TRUE(driver.Screenshot(std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots" / "warzone-select.png"));
    UIManager::Instance().ClearCanvas();
}

}  // namespace
}  // namespace Varnok::Testing
