// The tutorials of the expedition through the screens: on the first night the wreck's buttons start
// the expedition lesson, whose march step shows the march through the guide screen; the tactics
// school's welcome at once and its pre-battle lesson once; the first night by clicks through its
// first battle's lesson and back; a scripted party replaces the team; the shipped tables name those
// only where no city soldier goes along.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "battle/BattleDriver.h"
#include "client/ClientCore.h"
#include "client/SceneInitiators.h"
#include "client/battle/CellBattleFieldClient.h"
#include "client/screens/battle/CellBattleUIPanel.h"
#include "client/screens/common/BattleGuidePanel.h"
#include "client/screens/common/GuideBase.h"
#include "client/screens/expedition/CurBuildingInfo.h"
#include "client/screens/expedition/LandMissionPanel.h"
#include "client/screens/home/HomeGuides.h"
#include "config/AreaConfig.h"
#include "config/BuildingConfig.h"
#include "config/GameConsts.h"
#include "config/RefreshEventConfig.h"
#include "config/StageConfig.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "platform/engine/UiExtras.h"
#include "world/CellBuilding.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"
#include "units/Adventurer.h"
#include "support/ExpeditionRunFixture.h"
#include "support/GuidedStories.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
using Ids = std::vector<int32_t>;
using Strings = std::vector<std::string>;

constexpr int32_t kFirstNightArea = -2;     // stage -1
constexpr int32_t kTacticsSchoolArea = -6;  // stage -4
constexpr int32_t kFirstArea = 1;
constexpr int32_t kFirstBattleBuilding = 251;  // its lesson's first-turn story:
constexpr int32_t kFirstTurnStory = 5;

class HomeGuides : public ExpeditionRunTest {
protected:
    HomeGuides() {
        Base::MsgManager::Instance().AddListener(
            this, Base::EEvent::TriggerEvent,
            [this](const Base::MsgParam& p) {
                if (const auto* id = std::any_cast<int32_t>(&p.p1())) stories.push_back(*id);
            },
            -1, false);
    }
    ~HomeGuides() override { Base::MsgManager::Instance().RemoveListener(this, Base::EEvent::TriggerEvent); }

    void LandOn(int32_t areaId) {
        ASSERT_NO_FATAL_FAILURE(EnterTheHomeBase());
        stories.clear();
        ASSERT_EQ(Base::Expedition::StartArea(areaId, -1, {}), "");
        driver.Frames(3);
        CloseRewards();
    }
    void CloseRewards() {
        for (int i = 0; i < 3 && driver.Find("Canvas/Top/CommonReward"); ++i) {
            driver.Click("Canvas/Top/CommonReward/Box/OkBtn");
            driver.Frames(2);
        }
    }
    Engine::GameObject& Host() { return *RiderSceneInitiator::Instance().gameObject(); }
    Strings GuidesHere() {
        Strings names;
        for (const GuideBase* g : Host().GetComponents<GuideBase>()) names.push_back(g->GuideClassName());
        return names;
    }
    bool Raised(int32_t story) { return std::find(stories.begin(), stories.end(), story) != stories.end(); }
    bool CurShown() { return screen()->curBuildingRoot->gameObject()->activeInHierarchy(); }
    void ClickWreck() {
        ASSERT_EQ(World()->buildingData.buildings.front()->id, Guide_Stage_Newbie::kWreckBuilding);
        ASSERT_TRUE(driver.Click("LandMissionPanel/Targets/List/Target[0]"));
        driver.Frames(3);
        CloseRewards();
    }
    LandMissionPanel* screen() { return ui().GetCachedPanel<LandMissionPanel>(UIPanelType::LandMissionPanel); }
    BattleGuidePanel* Guide() { return OpenGuideScreen(); }
    bool StoryOpen() { return StoryShowing(); }
    std::vector<std::string> PlayStories() { return PlayGuidedStories(driver); }
    std::vector<int32_t> stories;
};

TEST_F(HomeGuides, OnTheFirstNightTheWrecksButtonsStartTheLessonAndItsMarchStepShowsWhereToMarch) {
    ASSERT_NO_FATAL_FAILURE(LandOn(kFirstNightArea));
    EXPECT_EQ(GuidesHere(), Strings{"Guide_Stage_Newbie"});
    EXPECT_TRUE(PlayStories().empty());
    CloseRewards();
    EXPECT_FALSE(Raised(Guide_Stage_Newbie::kExpeditionStory));
    stories.clear();

    // Before the wreck's supplies there is no march yet: its block is shown, the buttons stay.
    ASSERT_NO_FATAL_FAILURE(ClickWreck());
    EXPECT_EQ(stories, Ids{Guide_Stage_Newbie::kExpeditionStory});
    EXPECT_EQ(PlayStories(), Strings{"March"});
    EXPECT_TRUE(CurShown());

    // Heard once.
    ASSERT_NO_FATAL_FAILURE(ClickWreck());
    EXPECT_EQ(stories, Ids{Guide_Stage_Newbie::kExpeditionStory});
}

TEST_F(HomeGuides, WithTheExplorePointTheMarchStepPointsAtTheMarchButtonAndItsClickMarches) {
    ASSERT_NO_FATAL_FAILURE(LandOn(kFirstNightArea));
    PlayStories();
    CloseRewards();
    World()->explorePoint = 1;
    screen()->RefreshMarch();
    const int32_t moves = World()->moveTime;
    ASSERT_NO_FATAL_FAILURE(ClickWreck());
    for (int i = 0; i < 20 && !Guide(); ++i) {
        driver.Click("StoryPanel/Root/TapArea");
        driver.Frames(1);
    }
    ASSERT_NE(Guide(), nullptr);
    EXPECT_EQ(Guide()->mask->target(), screen()->marchBtnObj);
    EXPECT_FALSE(CurShown()) << "the building's block gives way to the march";
    EXPECT_EQ(PlayStories(), Strings{"MarchBtn"});
    EXPECT_FALSE(StoryOpen());
    driver.Seconds(3);
    ASSERT_TRUE(World());
    EXPECT_EQ(World()->moveTime, moves + 1);
}

TEST_F(HomeGuides, TheLessonWaitsForTheWreckAlone) {
    // The first area's first building is no wreck: the lesson never comes.
    ASSERT_NO_FATAL_FAILURE(LandOn(kFirstArea));
    ASSERT_NE(World()->buildingData.buildings.front()->id, Guide_Stage_Newbie::kWreckBuilding);
    ASSERT_TRUE(GuideBase::Attach(Host(), "Guide_Stage_Newbie"));
    PlayStories();
    CloseRewards();
    stories.clear();
    driver.Click("LandMissionPanel/Targets/List/Target[0]");
    driver.Frames(3);
    EXPECT_FALSE(Raised(Guide_Stage_Newbie::kExpeditionStory));

    // No stage world at all: nothing is listened for either.
    Base::WorldPlayerServices().CurWorld()->buildingData.buildings.clear();
    auto* host = driver.engine().CreateObject("Another host");
    ASSERT_TRUE(GuideBase::Attach(*host, "Guide_Stage_Newbie"));
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::ShowBuildingOperation, Base::MsgParam());
    EXPECT_FALSE(Raised(Guide_Stage_Newbie::kExpeditionStory));
}

TEST_F(HomeGuides, TheTacticsSchoolWelcomesAtOnceAndTeachesThePreBattleScreenOnce) {
    ASSERT_NO_FATAL_FAILURE(LandOn(kTacticsSchoolArea));
    EXPECT_EQ(GuidesHere(), Strings{"Guide_2001"});
    ASSERT_FALSE(stories.empty());
    EXPECT_EQ(stories.front(), Guide_2001::kWelcomeStory);
    EXPECT_FALSE(Raised(Guide_2001::kPreBattleStory));
    EXPECT_TRUE(PlayStories().empty());
    CloseRewards();

    stories.clear();
    auto enemy = std::find_if(World()->buildingData.buildings.begin(), World()->buildingData.buildings.end(),
                              [](const Base::CellBuildingPtr& b) { return b && b->owner == Base::GameConsts::EvilGuild && b->HasSoldier(); });
    ASSERT_NE(enemy, World()->buildingData.buildings.end());
    const auto index = std::to_string(enemy - World()->buildingData.buildings.begin());
    ASSERT_TRUE(driver.Click("LandMissionPanel/Targets/List/Target[" + index + "]"));
    driver.Frames(3);
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::PreBattleInfoPanel));
    EXPECT_EQ(stories, Ids{Guide_2001::kPreBattleStory});
    EXPECT_TRUE(StoryOpen());
    EXPECT_TRUE(PlayStories().empty());

    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::PreBattleStart, Base::MsgParam::Of(*enemy));
    driver.Frames(3);
    EXPECT_EQ(stories, Ids{Guide_2001::kPreBattleStory});
}

// The first night played by clicks from the landing: the wreck's lesson, the goblin scouts' battle
// with its lesson's stories tapped and its steps clicked, and back on the landed screen.
TEST_F(HomeGuides, TheFirstNightFromTheWreckThroughItsFirstBattleAndBack) {
    ASSERT_NO_FATAL_FAILURE(LandOn(kFirstNightArea));
    PlayStories();
    CloseRewards();
    ASSERT_NO_FATAL_FAILURE(ClickWreck());
    EXPECT_EQ(PlayStories(), Strings{"March"});
    CloseRewards();
    const auto& slots = World()->buildingData.buildings;
    ASSERT_GE(slots.size(), 2u);
    const Base::CellBuildingPtr scouts = slots[1];
    ASSERT_EQ(scouts->id, kFirstBattleBuilding);
    ASSERT_TRUE(driver.Click("LandMissionPanel/Targets/List/Target[1]"));
    driver.Frames(2);
    ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::PreBattleInfoPanel)) << driver.Dump();
    CellBattleFieldClient::SceneOptions().autoPlayer = true;
    ASSERT_TRUE(driver.Click("PreBattleInfoPanel/Box/MarchBtn"));
    for (int i = 0; i < 600 && core().IsChangingScene(); ++i) driver.Frames(1);
    ASSERT_TRUE(SceneLoaded(ClientCore::kBattleScene));
    auto battle = [&] { return ui().GetCachedPanel<CellBattleUIPanel>(UIPanelType::CellBattleUIPanel); };
    stories.clear();
    // The building's opening story and the lesson's first may come before the screen is up.
    std::vector<std::string> pointed;
    for (int i = 0; i < 600 && !(battle() && CellBattleFieldClient::TryInstance() && CellBattleFieldClient::TryInstance()->Driver()); ++i) {
        if (StoryOpen() || Guide()) {
            const auto more = PlayStories();
            pointed.insert(pointed.end(), more.begin(), more.end());
        }
        driver.Frames(1);
    }
    ASSERT_NE(battle(), nullptr) << driver.Dump();
    for (int i = 0; i < 40000 && !battle()->ResultShown(); ++i) {
        if (StoryOpen() || Guide()) {
            const auto more = PlayStories();
            pointed.insert(pointed.end(), more.begin(), more.end());
        }
        driver.Frames(1);
    }
    CellBattleFieldClient::SceneOptions().autoPlayer = false;
    ASSERT_TRUE(battle()->ResultShown());
    // The lesson's first-turn story; its third-turn one only when the battle lasts that long.
    EXPECT_TRUE(Raised(kFirstTurnStory)) << ::testing::PrintToString(stories);
    EXPECT_FALSE(pointed.empty());
    EXPECT_EQ(std::count(pointed.begin(), pointed.end(), "(none)"), 0) << ::testing::PrintToString(pointed);
    ASSERT_EQ(CellBattleFieldClient::TryInstance()->Driver()->Winner(), Base::EBattleTeamType::Attacker);
    if (!scouts->chooseRewardLst.empty()) {
        ASSERT_TRUE(driver.Click("Result/Box/Choose/List/Choice[0]"));
        driver.Frames(2);
    }
    CloseRewards();
    for (int i = 0; i < 600 && (core().IsChangingScene() || SceneLoaded(ClientCore::kBattleScene)); ++i) driver.Frames(1);
    ASSERT_TRUE(SceneLoaded("RiderScene"));
    driver.Frames(3);
    CloseRewards();
    ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::LandMissionPanel)) << driver.Dump();
    EXPECT_EQ(scouts->owner, Base::GameConsts::PlayerGuild);
}

// The scripted parties: the team and the members are replaced by fresh hired level-1 units of the
// guide's list, placed as joining units are; the steps they are sent end at once.
TEST_F(HomeGuides, ARosterGuideReplacesThePartyWithItsUnits) {
    ASSERT_NO_FATAL_FAILURE(LandOn(kFirstNightArea));
    PlayStories();
    CloseRewards();
    stories.clear();
    std::vector<std::string> before;
    for (const auto& m : player().GetAllMember()) before.push_back(m->guid);
    ASSERT_FALSE(before.empty());
    int memberChanges = 0;
    Base::MsgManager::Instance().AddListener(this, Base::EEvent::MemberChange, [&](const Base::MsgParam&) { ++memberChanges; }, -1, false);

    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::SetUpGuide, Base::MsgParam::Of(std::string("Guide_2105")));
    Base::MsgManager::Instance().RemoveListener(this, Base::EEvent::MemberChange);
    const auto party = player().GetAllMember();
    ASSERT_EQ(party.size(), 4u);
    for (const auto& m : party) {
        EXPECT_EQ(m->GetCreatureConfig()->ID, 2105);
        EXPECT_EQ(m->Level, 1);
        EXPECT_TRUE(m->IsHire);
        EXPECT_EQ(std::find(before.begin(), before.end(), m->guid), before.end());
    }
    for (const auto& e : player().embattleConfigs)
        EXPECT_TRUE(std::any_of(party.begin(), party.end(),
                                [&](const auto& m) { return e->role && e->role->guid == m->guid; }));
    EXPECT_FALSE(player().embattleConfigs.empty());
    EXPECT_TRUE(stories.empty());

    // The skeleton's battle: its one unit and its story.
    ASSERT_TRUE(GuideBase::Attach(Host(), "Guide_2102"));
    ASSERT_EQ(player().GetAllMember().size(), 1u);
    EXPECT_EQ(player().GetAllMember().front()->GetCreatureConfig()->ID, 3151);
    EXPECT_EQ(stories, Ids{70});
    EXPECT_TRUE(PlayStories().empty());
}

// A party of city soldiers would lose them to a scripted party: the shipped tables name these
// guides only where the expedition takes none along.
TEST_F(HomeGuides, RosterGuidesAreNamedOnlyWhereNoCitySoldierGoes) {
    Boot();
    const auto& roster = RosterGuideNames();
    auto isRoster = [&](const std::string& name) { return std::find(roster.begin(), roster.end(), name) != roster.end(); };
    std::set<int32_t> buildings;
    std::vector<std::string> faults;
    Config::ConfigManager<Config::AreaConfig>::Instance().Foreach([&](const Config::AreaConfig& area) {
        // Only a story area kept off the area choice is started without the player's soldiers.
        if (area.areaType == Base::AreaType::Story && !area.isEnable) return;
        for (int32_t stageId : area.stageLst) {
            const auto* stage = Config::GetConfig<Config::StageConfig>(stageId);
            if (!stage) continue;
            if (isRoster(stage->stageGuideName)) faults.push_back("stage " + std::to_string(stageId));
            buildings.insert(stage->bossBuilding);
            for (const auto& pool : stage->buildingPools) {
                buildings.insert(pool.baseBuildings.begin(), pool.baseBuildings.end());
                buildings.insert(pool.specialBuildings.begin(), pool.specialBuildings.end());
                for (const auto& info : pool.buildingInfos) buildings.insert(info.buildingId);
            }
        }
    });
    // What those buildings turn into stands there too.
    for (std::vector<int32_t> open(buildings.begin(), buildings.end()); !open.empty();) {
        const int32_t id = open.back();
        open.pop_back();
        const auto* row = Config::GetConfig<Config::BuildingConfig>(id);
        if (!row) continue;
        if (isRoster(row->appearGuideName)) faults.push_back("building " + std::to_string(id));
        for (int32_t eventId : row->refresEventLst) {
            const auto* event = Config::GetConfig<Config::RefreshEventConfig>(eventId);
            if (!event) continue;
            if (isRoster(event->guideName)) faults.push_back("refresh event " + std::to_string(eventId));
            if (buildings.insert(event->overrideBuildingId).second) open.push_back(event->overrideBuildingId);
        }
    }
    EXPECT_TRUE(faults.empty()) << faults.front();
}

}  // namespace
}  // namespace Varnok::Testing
