// How a battle in the window starts: its opening story, which never holds the battle back when it
// cannot be played, and runs the start once when it can; a building's guide the game has no class
// for; a replay checked before it is watched, then watched line for line as headless.
#include "battlescene/BattleSceneFixture.h"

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
    void Load(const Base::BattleInitInfoPtr& info) {
        Base::BattleFieldManager::Instance().SetSettings(std::make_shared<Base::CellBattleFieldSetting>(info), false);
        LoadScene(false);
        driver.Frames(2);
    }
    // A story player: hears the opening story and, when it takes it, keeps its continuation.
    struct StoryPlayer {
        bool takes = false;
        std::vector<int32_t> heard;
        std::function<void()> continuation;
        StoryPlayer() {
            Base::MsgManager::Instance().AddListener(
                this, Base::EEvent::TriggerEvent,
                [this](const Base::MsgParam& p) {
                    heard.push_back(p.Get<int32_t>(0));
                    if (!takes) return;
                    continuation = p.Get<std::function<void()>>(1);
                    *p.Get<std::shared_ptr<bool>>(2) = true;
                },
                -1, false);
        }
        ~StoryPlayer() { Base::MsgManager::Instance().RemoveListener(this, Base::EEvent::TriggerEvent); }
    };
    int32_t Round() { return client()->renderBattleField->round; }
    bool ScreenOpen() { return ui().IsPanelOpening(Client::UIPanelType::CellBattleUIPanel); }
};

TEST_F(BattleStart, AStoryWithoutARowOrWithoutAPlayerDoesNotHoldTheBattleBack) {
    Boot();
    StoryPlayer player;
    Load(AtCampaignBuilding(2, 201, 999999));  // no such story ships
    EXPECT_TRUE(player.heard.empty());
    EXPECT_EQ(Round(), 1);
    EXPECT_TRUE(ScreenOpen());
    EXPECT_TRUE(driver.Dump().find("战斗开始") != std::string::npos);

    FixtureTables<Config::ConfigManager<Config::EventConfig>> stories({{"EventConfig", R"({"data":[{"ID":302}]})"}});
    Load(AtCampaignBuilding(2, 201, 302));  // nobody takes it
    EXPECT_EQ(player.heard, std::vector<int32_t>{302});
    EXPECT_EQ(Round(), 1);
}

TEST_F(BattleStart, AStoryThatIsPlayedStartsTheBattleOnceWhenItEnds) {
    Boot();
    FixtureTables<Config::ConfigManager<Config::EventConfig>> stories({{"EventConfig", R"({"data":[{"ID":302}]})"}});
    StoryPlayer player;
    player.takes = true;
    Load(AtCampaignBuilding(2, 201, 302));
    ASSERT_TRUE(player.continuation);
    EXPECT_EQ(Round(), 0);
    EXPECT_FALSE(ScreenOpen());
    int turnChanges = 0;
    client()->onTurnChange = [&](bool) { ++turnChanges; };
    player.continuation();
    player.continuation();
    driver.Frames(2);
    EXPECT_EQ(turnChanges, 1);
    EXPECT_EQ(Round(), 1);
    EXPECT_TRUE(ScreenOpen());
}

TEST_F(BattleStart, AGuideTheGameHasNoClassForIsLoggedOnceAndTheBattleGoesOn) {
    Boot();
    Load(AtCampaignBuilding(2, 251, 0));  // its guide is "Guide_1001"
    int lines = 0;
    for (const auto& line : log.Lines()) lines += line.message.find("Guide_1001") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(Round(), 1);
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
