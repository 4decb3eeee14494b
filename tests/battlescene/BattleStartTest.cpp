// How a battle in the window starts: its opening story, which never holds the battle back when it
// cannot be played, and runs the start once when it can; a building's guide the game has no class
// for; a tutorial battle under its lesson's weather as headless; a replay checked before it is
// watched, then watched line for line as headless.
#include "battlescene/BattleSceneFixture.h"

#include "config/BuildingConfig.h"
#include "config/EventConfig.h"
#include "support/ConfigFixture.h"
#include "world/CellBuilding.h"

namespace Varnok::Testing {
namespace {

// The first battle of the seed, fought at a campaign building of the given id and opening story.
Base::BattleInitInfoPtr AtCampaignBuilding(int32_t seed, int32_t buildingId, int32_t storyId) {
    auto info = App::MakeFirstBattle(seed);
    auto building = std::make_shared<Base::CellBuilding>();
    building->id = buildingId;
    building->embattleConfigs = info->battleBuilding->embattleConfigs;
    if (storyId != 0) building->storyIdLst = {storyId};
    info->battleBuilding = building;
    return info;
}

class BattleStart : public BattleSceneTest {
protected:
    void Load(const Base::BattleInitInfoPtr& info, bool autoPlayer = false) {
        Base::BattleFieldManager::Instance().SetSettings(std::make_shared<Base::CellBattleFieldSetting>(info), false);
        LoadScene(autoPlayer);
        driver.Frames(2);
    }
    // The opening story as the event table holds it: one line to tap through, or none.
    static std::string StoryRow(bool withLine) {
        return R"({"data":[{"ID":302,"eventNodes":[)" +
               std::string(withLine ? R"({"nodeType":0,"speaker":1,"strParam":"出发!"})" : "") + "]}]}";
    }
    bool StoryOpen() { return ui().IsPanelOpening(Client::UIPanelType::StoryPanel); }
    int32_t Round() { return client()->renderBattleField->round; }
    bool ScreenOpen() { return ui().IsPanelOpening(Client::UIPanelType::CellBattleUIPanel); }
};

TEST_F(BattleStart, AStoryWithoutARowOrWithoutLinesDoesNotHoldTheBattleBack) {
    Boot();
    Load(AtCampaignBuilding(2, 201, 999999));  // no such story ships
    EXPECT_EQ(Round(), 1);
    EXPECT_TRUE(ScreenOpen());
    EXPECT_TRUE(driver.Dump().find("战斗开始") != std::string::npos);

    FixtureTables<Config::ConfigManager<Config::EventConfig>> stories({{"EventConfig", StoryRow(false)}});
    Load(AtCampaignBuilding(2, 201, 302));
    EXPECT_FALSE(StoryOpen());
    EXPECT_EQ(Round(), 1);
}

TEST_F(BattleStart, AStoryThatIsPlayedStartsTheBattleOnceWhenItEnds) {
    Boot();
    FixtureTables<Config::ConfigManager<Config::EventConfig>> stories({{"EventConfig", StoryRow(true)}});
    Load(AtCampaignBuilding(2, 201, 302));
    ASSERT_TRUE(StoryOpen());
    EXPECT_EQ(Round(), 0);
    EXPECT_FALSE(ScreenOpen());
    int turnChanges = 0;
    client()->onTurnChange = [&](bool) { ++turnChanges; };
    ASSERT_TRUE(driver.Click("StoryPanel/Root/TapArea"));
    driver.Frames(3);
    EXPECT_FALSE(StoryOpen());
    EXPECT_EQ(turnChanges, 1);
    EXPECT_EQ(Round(), 1);
    EXPECT_TRUE(ScreenOpen());
}

TEST_F(BattleStart, AGuideTheGameHasNoClassForIsLoggedOnceAndTheBattleGoesOn) {
    Boot();
    const auto info = AtCampaignBuilding(2, 251, 0);
    Fixture<Config::BuildingConfig> buildings({{"BuildingConfig", R"({"data":[{"ID":251,"guideName":"NoSuchGuide"}]})"}});
    Load(info);
    int lines = 0;
    for (const auto& line : log.Lines()) lines += line.message.find("NoSuchGuide") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(Round(), 1);
}

// A tutorial building's lesson weather is the battle's own: the window with its guide plays the
// headless battle line for line.
TEST_F(BattleStart, ATutorialBattleIsTaughtUnderItsLessonsWeatherInTheWindowAsHeadless) {
    Boot();
    Base::MainGame::InitGame();
    const auto headless = App::PlayBattle(AtCampaignBuilding(11, 251, 0)).log;
    Load(AtCampaignBuilding(11, 251, 0), true);
    ASSERT_TRUE(client()->renderBattleField->Weather());
    EXPECT_EQ(client()->renderBattleField->Weather()->weatherId, 11);
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(client()->EventLog()->Lines(), headless);
}

TEST_F(BattleStart, AReplayIsCheckedThenWatchedLineForLineAsHeadless) {
    Boot();
    Base::MainGame::InitGame();
    const auto live = App::PlayBattle(App::MakeFirstBattle(13));
    const auto headless = App::ReplayBattle(*live.replay).log;

    // A replay that names a building with no row is refused with a hint; nothing changes.
    auto& manager = Base::BattleFieldManager::Instance();
    manager.replayInfo.reset();
    auto bad = std::make_shared<Base::BattleReplayInfo>(*live.replay);
    bad->initInfo = std::make_shared<Base::BattleInitInfo>(*live.replay->initInfo);
    bad->initInfo->battleBuilding = std::make_shared<Base::BattleBuilding>(999999);
    core().StartReplay(bad);
    driver.Frames(12);
    EXPECT_FALSE(SceneLoaded(Client::ClientCore::kBattleScene));
    EXPECT_EQ(manager.replayInfo, nullptr);
    EXPECT_TRUE(driver.Dump().find("回放数据已损坏") != std::string::npos);
    Settle();

    core().StartReplay(live.replay);
    for (int i = 0; i < 60 && !(client() && client()->Live()); ++i) driver.Frames(1);
    ASSERT_TRUE(client() && client()->Live());
    EXPECT_TRUE(battle().Replaying());
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(client()->EventLog()->Lines(), headless);
}

TEST_F(BattleStart, AReplayQuitBeforeItsEndEndsOnceWithNobodyDying) {
    Boot();
    Base::MainGame::InitGame();
    const auto live = App::PlayBattle(App::MakeFirstBattle(13));
    core().StartReplay(live.replay);
    for (int i = 0; i < 60 && !(client() && client()->Live()); ++i) driver.Frames(1);
    ASSERT_TRUE(client() && client()->Live());
    Run(1);
    EndCounter ends;
    EXPECT_TRUE(client()->StopReplay());
    EXPECT_FALSE(client()->StopReplay());
    Run(2);
    EXPECT_EQ(ends.count, 1);
    EXPECT_TRUE(battle().Ended());
}

}  // namespace
}  // namespace Varnok::Testing
