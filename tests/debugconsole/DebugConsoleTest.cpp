// The developer's console shortcuts over a new game in the home base: the options under their
// categories and display names with their defaults, none in a player's game, every action run once
// without an error line, and the refusals (no stage run, no battle, no war, no pick, a run already
// on, a missing row) that change nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/BattleFieldManager.h"
#include "battle/CellBattleField.h"
#include "client/ClientServices.h"
#include "client/battle/CellBattleFieldClient.h"
#include "client/screens/expedition/AreaSelectPanel.h"
#include "client/screens/home/RoleListPanel.h"
#include "client/screens/title/StartUpPanel.h"
#include "config/AreaConfig.h"
#include "config/ProfessionConfig.h"
#include "config/WeatherConfig.h"
#include "core/Random.h"
#include "devtools/DebugConsoleOptions.h"
#include "platform/base/Preferences.h"
#include "platform/base/Settings.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerServices.h"
#include "player/ShipData.h"
#include "support/ClientFixture.h"
#include "support/ConfigFixture.h"
#include "units/Adventurer.h"
#include "units/SerializableRoleData.h"
#include "units/UnitGeneration.h"
#include "player/PlayerWorldServices.h"
#include "world/CellBuilding.h"
#include "world/StageWorld.h"
#include "world/WorldServices.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
using Devtools::DebugConsoleOptions;
using Engine::DebugConsole;

// Much of what these tests touch is process-wide: the console, the current player and the
// registered services. The constructor therefore sets a known start and the destructor takes it
// down again. EnterHomeBase gives a test a player in the home base, Run invokes an action by its
// name, and LastHint and FirstError then tell a polite refusal from a failure.
class Console : public ClientTest {
protected:
    // The seed is fixed so that random draws start from the same point in each test. The developer
    // setting has to be on before the options are made, since OnStartup makes none in a player's
    // game.
    Console() {
        Base::Utils::RandomTool::Reseed(33);
        Base::CurrentPlayerSlot().reset();
        RegisterClientServices();
        DeveloperGame(true);
    }
    // The base fixture is still alive while this body runs, so ui() can be used here. The
    // registrations are global and would be met by the next test: the two world services go back
    // to null, while the model's client services get a fresh plain object instead of null.
    ~Console() override {
        DebugConsoleOptions::Reset();
        ui().ClearCanvas();
        Base::CurrentPlayerSlot().reset();
        Base::UnregisterPlayerServices();
        Base::RegisterWorldPlayerServices(nullptr);
        Base::RegisterPlayerWorldServices(nullptr);
        Base::RegisterModelClientServices(std::make_shared<Base::IModelClientServices>());
        Common::Settings::Reload();
    }
    // The file is written first and reloaded after, as the reload is what brings the new value
    // into the running settings. A test may call this halfway through to turn a developer's game
    // into a player's.
    void DeveloperGame(bool on) {
        data.Write("settings.json", on ? R"({"dev.testControls": "1"})" : R"({"dev.testControls": "0"})");
        Common::Settings::Reload();
    }
    // The title screen, then a new game in the home base; saves counted from then on.
    void EnterHomeBase() {
        Boot();
        Base::RegisterPlayerServices();
        Base::RegisterWorldServices();
        ClientPlayerServices().ResetGame();
        player().portraitIndex = 0;
        ClientInitiator::Instance().StartRider(false);
        driver.Frames(14);
        // A failed ASSERT returns from this method only, not from the test that called it, and it
        // compiles here only because the method returns void.
        ASSERT_TRUE(SceneLoaded("RiderScene"));
        // The story may open over a new game. It is skipped when it does, so that it does not
        // cover the screens the tests open.
        if (ui().IsPanelOpening(UIPanelType::StoryPanel)) {
            ASSERT_TRUE(driver.Click("StoryPanel/Root/SkipBtn"));
        }
        driver.Frames(1);
        // The counter goes in after the start, so saves made while the game was starting are not
        // in it and a count of one or more belongs to what the test did.
        saver = std::make_shared<SaveCounter>();
        RegisterClientPlayerServices(saver);
    }
    Base::PlayerData& player() { return Base::CurrentPlayer(); }
    // Makes the container on first use and registers it with the console. Call it in a developer's
    // game only: in a player's, OnStartup leaves Current null and there is nothing to return a
    // reference to.
    DebugConsoleOptions& options() {
        if (!DebugConsoleOptions::Current()) DebugConsoleOptions::OnStartup();
        return *DebugConsoleOptions::Current();
    }
    // True means the action was found and ran to its end, and that includes a refusal by hint.
    // False is what an action gives that stopped with an error. options() is called for its
    // effect, so that a container is registered before the invoke, and the frame after it lets
    // opened panels appear.
    bool Run(const std::string& action) {
        options();
        const bool ran = DebugConsole::Get().Invoke(action);
        driver.Frames(1);
        return ran;
    }
    // The first error line logged, empty when none was.
    std::string FirstError() const {
        for (const auto& l : log.Lines())
            if (l.level == Common::LogLevel::Error) return l.message;
        return {};
    }
    // Looks through all the lines the log holds, so one check at the end of a test covers the
    // steps before it too.
    bool ErrorLogged() const { return !FirstError().empty(); }
    // The barracks open on its first unit, which is then the console's pick.
    Base::AdventurerPtr PickFirstCityRole() {
        // The barracks must hold at least one unit, as front() on an empty list is undefined. The
        // guid tells the panel which unit to select. The result is null if no panel is cached, so
        // callers assert on it before use.
        const auto guid = player().cityRoleLst.front()->guid;
        ui().OpenPanel(UIPanelType::RoleListPanel, int32_t{1}, guid, player().GetCityAdventurers());
        driver.Frames(1);
        auto* list = ui().GetCachedPanel<RoleListPanel>(UIPanelType::RoleListPanel);
        return list ? list->selectedActor : nullptr;
    }

    // Shared with the registered services, which count into it. It stays null in a test that does
    // not call EnterHomeBase.
    std::shared_ptr<SaveCounter> saver;
};

TEST_F(Console, EveryOptionStandsUnderItsCategoryAndDisplayNameWithItsDefault) {
    EnterHomeBase();
    auto& console = DebugConsole::Get();
    // The container the tests write to must be the very object the console acts on, otherwise an
    // input set through options() would not reach the action.
    ASSERT_EQ(console.options(), &options());
    const auto groups = console.Groups();
    // An unknown category and an unknown label both answer false, so a renamed group fails its
    // expectation instead of reading past the end of the map.
    const auto holds = [&](const std::string& group, const std::string& label) {
        auto it = groups.find(group);
        return it != groups.end() && std::find(it->second.begin(), it->second.end(), label) != it->second.end();
    };
    EXPECT_TRUE(holds("队伍", "加钱"));
    EXPECT_TRUE(holds("局内", "增加工程点"));
    EXPECT_TRUE(holds("基地", "增加战功"));
    EXPECT_TRUE(holds("角色", "回复角色体力"));
    EXPECT_TRUE(holds("全局标志", "可重复播放剧情"));
    EXPECT_TRUE(holds("Input", "InputProfession"));
    EXPECT_TRUE(holds("装备", "bIsMission"));
    EXPECT_TRUE(holds("战报", "查看战报"));
    EXPECT_TRUE(holds(DebugConsole::kDefaultGroup, "增加物品"));
    EXPECT_TRUE(holds(DebugConsole::kDefaultGroup, "ShowConfigTest"));

    const std::vector<std::pair<std::string, Engine::Value>> defaults{
        {"TestSoldierCount", 4}, {"TestMaxSoldierRank", 1}, {"InputTalentId", 0}, {"InputProfession", 2001},
        {"InputGodEventId", 1},  {"InputItemId", 27},       {"InputEquipId", 86}, {"InputStoryId", 4},
        {"EquipId", 1},          {"bIsMission", true},      {"bIsEquipment", true}, {"InputTaskId", 35},
        {"storyJumpCheck", false}};
    // The name is printed on failure because the values alone, such as the several 1s, would not
    // tell which property is wrong.
    for (const auto& [name, value] : defaults) EXPECT_EQ(console.GetProperty(name), value) << name;

    // An edited input is what the next action reads; the story flag lives in the preferences.
    console.SetProperty("InputItemId", 30);
    EXPECT_EQ(options().InputItemId, 30);
    console.SetProperty("storyJumpCheck", true);
    // The flag is kept as the integer 1 under the property's own name, so renaming the property
    // would lose what is stored.
    EXPECT_EQ(Common::Preferences::GetInt("storyJumpCheck"), 1);
    // A new container (the console opened again) shows the stored flag.
    DebugConsoleOptions::Reset();
    DebugConsoleOptions::OnStartup();
    EXPECT_EQ(DebugConsole::Get().GetProperty("storyJumpCheck"), true);
}

TEST_F(Console, StartUpRegistersTheOptionsAfterTheFirstSceneOnlyInADevelopersGame) {
    // Asked for before Boot, because it is the load of the first scene that it waits for. The
    // container must exist once Boot is through.
    DebugConsoleOptions::OnStartupAfterFirstScene(driver.engine().scenes());
    Boot();
    ASSERT_NE(DebugConsoleOptions::Current(), nullptr);
    EXPECT_EQ(DebugConsole::Get().options(), DebugConsoleOptions::Current());

    // A player's game has no options, and a container left over from before acts no more.
    DeveloperGame(false);
    Base::RegisterPlayerServices();
    ClientPlayerServices().ResetGame();
    const int32_t gold = player().Gold();
    // The console still finds the action and reports that it ran; it is the action that declines
    // to act, which only the unchanged gold can show. Invoke is called directly because this is
    // about the container left over, not a newly made one.
    EXPECT_TRUE(DebugConsole::Get().Invoke("AddMoney"));
    EXPECT_EQ(player().Gold(), gold);
    DebugConsoleOptions::Reset();
    // With the old container gone, a start in a player's game puts nothing in its place, so the
    // pointer is null and the groups are empty.
    DebugConsoleOptions::OnStartup();
    EXPECT_EQ(DebugConsoleOptions::Current(), nullptr);
    EXPECT_EQ(DebugConsole::Get().options(), nullptr);
    EXPECT_TRUE(DebugConsole::Get().Groups().empty());
}

TEST_F(Console, EveryActionRunsOnceInADevelopersGameWithoutAnErrorLine) {
    EnterHomeBase();
    // Inputs that name shipped rows (the defaults are the developer's own test rows).
    options().InputProfession = 2000;
    options().InputEquipId = 1;
    options().InputStoryId = 1;
    options().InputTaskId = 1;
    // Picked before the loop, as some actions work on the unit selected in the role list. The
    // talent input is then taken from that unit's own cards, which have to be non-empty for
    // front().
    auto picked = PickFirstCityRole();
    ASSERT_NE(picked, nullptr);
    ASSERT_FALSE(picked->AcquiredCards.empty());
    options().InputTalentId = picked->AcquiredCards.front();
    // The actions run in the console's order, each on the state the earlier ones left behind. One
    // that can only refuse here still counts as run, since a hint is no error.
    for (const auto& name : DebugConsole::Get().ActionNames()) {
        EXPECT_TRUE(Run(name)) << name;
        // Stops at the first error. The log keeps its lines, so going on would blame the same
        // message on each action that follows.
        ASSERT_EQ(FirstError(), "") << name;
    }
    // A few more frames give work that the last actions put off a chance to log its error before
    // the final check.
    driver.Frames(5);
    EXPECT_FALSE(ErrorLogged());
}

TEST_F(Console, ActionsThatNeedARunABattleOrAWarSayItAndChangeNothing) {
    EnterHomeBase();
    const std::vector<std::pair<std::string, std::string>> refused{
        {"AddExplorePoint", "没有进行中的远征"},         {"AddEnginePoint", "没有进行中的远征"},
        {"AddOneMissionEquip", "没有进行中的远征"}, {"AddWorldEvent", "没有进行中的远征"},
        {"KillAll", "没有进行中的战斗"},          {"ChangeGod", "没有进行中的战斗"},
        {"SaveReplay", "没有进行中的战斗"},       {"ForceWarzoneWin", "没有进行中的战争"},
        {"AddSelectedExp", "请先在角色列表中选中一个角色"}, {"StartReplay", "没有回放数据"}};
    // Equipment gained in a run lands in modifyList, as the +1 further down shows, so an unchanged
    // size means the refused actions gave nothing.
    const auto blessings = player().modifyList.size();
    for (const auto& [action, hint] : refused) {
        // A refusal still returns true; the hint is what tells it from an action that did its
        // work.
        EXPECT_TRUE(Run(action)) << action;
        EXPECT_EQ(LastHint(), hint) << action;
    }
    EXPECT_EQ(player().modifyList.size(), blessings);
    EXPECT_FALSE(ErrorLogged());

    // A jump to a test area saves first and starts the run; a second jump leaves the run alone.
    ASSERT_TRUE(Run("NewbieGuideMission"));
    EXPECT_GE(saver->saves, 1);
    ASSERT_NE(Base::WorldPlayerServices().CurWorld(), nullptr);
    // Kept to compare by identity: a second jump that built a new run, even an equal one, would
    // put another object here.
    const auto world = Base::WorldPlayerServices().CurWorld();
    ASSERT_TRUE(Run("TestMission"));
    EXPECT_EQ(LastHint(), "远征进行中，无法出发!");
    EXPECT_EQ(Base::WorldPlayerServices().CurWorld(), world);

    // In the run the run's shortcuts act: five engineering points more, whatever the run had.
    const int32_t points = Base::PlayerWorldServices().EnginePoint();
    ASSERT_TRUE(Run("AddEnginePoint"));
    EXPECT_EQ(Base::PlayerWorldServices().EnginePoint(), points + 5);
    options().InputEquipId = 1;
    // Counted anew inside the run, so that the one more is this action's alone and nothing the
    // start of the run may have added.
    const auto runBlessings = player().modifyList.size();
    ASSERT_TRUE(Run("AddOneMissionEquip"));
    EXPECT_EQ(player().modifyList.size(), runBlessings + 1);
    EXPECT_FALSE(ErrorLogged());
}

TEST_F(Console, AnInputNamingNoRowOrAPickWithoutARecordStopsWithAnErrorBeforeChangingAnything) {
    EnterHomeBase();
    const auto barracks = player().cityRoleLst.size();
    EXPECT_FALSE(Run("AddCityRole"));  // profession 2001 is no shipped row
    EXPECT_TRUE(ErrorLogged());
    EXPECT_EQ(player().cityRoleLst.size(), barracks);

    // A unit the barracks do not hold keeps its experience.
    const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(2000);
    ASSERT_NE(row, nullptr);
    // Built straight from the profession row and given to the panel only. It can be selected like
    // any other unit, but the player has no barracks record under its guid.
    auto stranger = Base::Utils::GetAdventurer(*row, 1, 1, true);
    ui().OpenPanel(UIPanelType::RoleListPanel, int32_t{1}, stranger->guid, std::vector<Base::AdventurerPtr>{stranger});
    driver.Frames(1);
    // Makes sure the stranger really is the pick; otherwise the two failures below might have
    // another cause than the missing record.
    ASSERT_EQ(ui().GetCachedPanel<RoleListPanel>(UIPanelType::RoleListPanel)->selectedActor, stranger);
    const int32_t exp = stranger->CurExp;
    const int32_t level = stranger->professionLevel;
    // Both actions must look up the record before they touch the unit. If they changed the unit
    // first, the experience or level compared below would have moved although the action failed.
    EXPECT_FALSE(Run("AddSelectedRoleExp"));
    EXPECT_FALSE(Run("AddSelectedProfessionLevel"));
    EXPECT_EQ(stranger->CurExp, exp);
    EXPECT_EQ(stranger->professionLevel, level);

    // A barracks unit takes the experience into its record.
    auto unit = PickFirstCityRole();
    ASSERT_NE(unit, nullptr);
    ASSERT_TRUE(Run("AddSelectedRoleExp"));
    // The unit on the screen and its record in the barracks are two objects, found by the same
    // guid. An action that raised only the unit would look right until the record was read again.
    EXPECT_EQ(player().GetCityRole(unit->guid)->curExp, unit->CurExp);
    EXPECT_EQ(player().GetCityRole(unit->guid)->level, unit->Level);
}

TEST_F(Console, InABattleTheBattleEndsOnceAsTheWinItsWeatherChangesAndItsReplayIsKept) {
    EnterHomeBase();
    const auto* fighter = Config::ProfessionConfigManager::Instance().GetConfig(2000);
    ASSERT_NE(fighter, nullptr);
    auto building = std::make_shared<Base::CellBuilding>();
    building->id = 201;
    building->level = 1;
    // One defender is enough for a battle. It is turned into the serialized form, which is what a
    // building's line-up holds.
    building->embattleConfigs = {std::make_shared<Base::EmbattleData>(
        0, std::make_shared<Base::SerializableRoleData>(*Base::Utils::GetAdventurer(*fighter, 1, 1, false)))};
    // Set by hand because the manager is a singleton and could still carry the value of an earlier
    // battle.
    Base::BattleFieldManager::Instance().isHQBattle = false;
    core().StartBuildingBattle(building, player().EmbattleConfigs());
    // The battle scene loads over several frames, so this polls until the client, its driver and
    // its field are all there. After 600 frames it gives up with null, and the assertion below
    // fails instead of the test hanging.
    auto* client = [&]() -> CellBattleFieldClient* {
        for (int i = 0; i < 600; ++i) {
            auto* c = CellBattleFieldClient::TryInstance();
            if (c && c->Driver() && c->renderBattleField) return c;
            driver.Frames(1);
        }
        return nullptr;
    }();
    ASSERT_NE(client, nullptr);
    auto field = client->renderBattleField;

    options().InputGodEventId = 3;
    ASSERT_TRUE(Run("ChangeGod"));
    ASSERT_NE(field->Weather(), nullptr);
    ASSERT_NE(field->Weather()->GetConfig(), nullptr);
    // InputGodEventId names a row of the weather table: the input 3 gives the weather whose ID is
    // 3.
    EXPECT_EQ(field->Weather()->GetConfig()->ID, 3);
    // Created before the action, since it can count only the events raised while it exists.
    EventCounter ends(Base::EEvent::BattleEnd);
    ASSERT_TRUE(Run("KillAll"));
    EXPECT_TRUE(field->IsBattleEnd);
    // The player attacks the building here, so the defender as the losing side is the player's
    // win.
    EXPECT_EQ(field->LoseTeam(), Base::EBattleTeamType::Defender);
    EXPECT_EQ(ends.count, 1);
    // Over is over: no second end and no second write-back.
    ASSERT_TRUE(Run("KillAll"));
    EXPECT_EQ(LastHint(), "战斗已经结束");
    EXPECT_EQ(ends.count, 1);
    // The battle is over but its field is still there, so keeping the replay works where the same
    // action without a battle is refused.
    ASSERT_TRUE(Run("SaveReplay"));
    EXPECT_NE(player().replayData, nullptr);
    EXPECT_FALSE(ErrorLogged()) << FirstError();
    // The manager outlives the test, so the flag is put back to false for whatever runs next.
    Base::BattleFieldManager::Instance().isReplaying = false;
}

TEST_F(Console, TestModeOnRedrawsTheCachedAreaChoiceAndOffRedrawsNothing) {
    EnterHomeBase();
    ui().OpenPanel(UIPanelType::AreaSelectPanel);
    driver.Frames(1);
    // The farm area of the first warzone, locked until the warzone is won.
    const auto farmShownLocked = [&] {
        // Takes the lock as the item on the screen holds it, not as the player's data would give
        // it. It is also false when no such item is shown, so the first ASSERT_TRUE is what proves
        // that the farm is on the panel at all.
        for (auto* item : driver.engine().FindObjectsOfType<AreaItem>())
            if (item->gameObject()->activeInHierarchy() && item->data.config && item->data.config->ID == 2) return item->data.isLock;
        return false;
    };
    ASSERT_TRUE(farmShownLocked());
    ASSERT_TRUE(Run("EnableTestMode"));
    EXPECT_TRUE(player().testMissionMode);
    EXPECT_FALSE(farmShownLocked());
    // The action is a toggle. Switching off puts the mode back but leaves the panel as drawn: a
    // redraw would show the farm locked again, so false here means there was none.
    ASSERT_TRUE(Run("EnableTestMode"));
    EXPECT_FALSE(player().testMissionMode);
    EXPECT_FALSE(farmShownLocked());  // not redrawn
}

TEST_F(Console, TheListScreensShowTheirProfessions) {
    EnterHomeBase();
    const auto& professions = Config::ProfessionConfigManager::Instance();
    // Returns a copy, so an earlier list stays as it was when the next action refills the panel. A
    // closed or missing panel gives an empty list, which shows up as a wrong size.
    const auto listed = [&] {
        auto* list = ui().GetCachedPanel<RoleListPanel>(UIPanelType::RoleListPanel);
        return list && ui().IsPanelOpening(UIPanelType::RoleListPanel) ? list->args.units : std::vector<Base::AdventurerPtr>{};
    };
    ASSERT_TRUE(Run("OpenBook"));
    const auto book = listed();
    ASSERT_EQ(book.size(), professions.GetBookProfessionConfigLst().size());
    EXPECT_EQ(book.front()->Name, professions.GetBookProfessionConfigLst().front()->Name);
    ASSERT_TRUE(Run("OpenMonsterLst"));
    const auto enemies = professions.GetEnemyProfessionConfigLst().size();
    EXPECT_EQ(listed().size(), enemies);
    ASSERT_TRUE(Run("OpenUnUsedMonsterLst"));
    EXPECT_LT(listed().size(), enemies);  // the shipped story areas field some of them
    {
        // The only area left is disabled, so no enemy counts as used and the unused list must be
        // the whole enemy list. The block keeps the replaced table to this one check.
        Fixture<Config::AreaConfig> noArea({{"AreaConfig", R"({"data":[{"ID": 1, "isEnable": false, "stageLst": [1]}]})"}});
        ASSERT_TRUE(Run("OpenUnUsedMonsterLst"));
        EXPECT_EQ(listed().size(), enemies);
    }

    EXPECT_FALSE(ErrorLogged());
}

TEST_F(Console, TheTitleShowsItsTestControlsAReplayVersionIsAskedAndTheGodReportGroupsByWarzone) {
    Boot();
    auto* title = ui().GetCachedPanel<StartUpPanel>(UIPanelType::StartUpPanel);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(title->configTestRoot, nullptr);
    EXPECT_FALSE(title->configTestRoot->activeSelf());
    ASSERT_TRUE(Run("ShowConfigTest"));
    EXPECT_TRUE(title->configTestRoot->activeSelf());

    // A version the service holds no replays of shows so and opens nothing.
    ASSERT_TRUE(Run("BattleReplayWeb"));
    EXPECT_EQ(driver.TextOf("InputTextPanel/Box/Title"), "输入版本");
    driver.Type("InputTextPanel/Box/Input", "0.0.0-none");
    ASSERT_TRUE(driver.Click("InputTextPanel/Box/ConfirmBtn"));
    // Waits until the transport has no request pending, for 50 frames at most, and the extra frame
    // after it lets the answer reach the screen.
    for (int i = 0; i < 50 && NetTransport().Pending() > 0; ++i) driver.Frames(1);
    driver.Frames(1);
    EXPECT_EQ(LastHint(), "暂无作战经历!");
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::BattleReplayLstPanel));

    Fixture<Config::WeatherConfig> weather({{"WeatherConfig", R"({"data":[
        {"ID": 1, "Name": "晴", "rare": 2},
        {"ID": 2, "Name": "雨", "rare": 0, "requireWarzoneId": 3},
        {"ID": 3, "Name": "雾", "rare": 1}]})"}});
    // A row without requireWarzoneId falls under warzone 0. Within a warzone the rows go by rising
    // rare, and the bracket holds rare, not ID: 雾 (ID 3, rare 1) comes before 晴 (ID 1, rare 2),
    // giving [1]雾[2]晴 with Count=2, while 雨 stands alone under warzone 3 as [0]雨.
    EXPECT_EQ(Devtools::WeatherGodReport(), "战区：0 Count=2\r\n[1]雾[2]晴\r\n战区：3 Count=1\r\n[0]雨\r\n");
    ASSERT_TRUE(Run("GodConfigLst"));
    EXPECT_TRUE(log.Contains("战区：3 Count=1"));
}

}  // namespace
}  // namespace Varnok::Testing
