// Story tasks, world-event options and the older world map's story line, on a new game.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "config/StoryTaskConfig.h"
#include "config/WorldEventConfig.h"
#include "core/ModelClientServices.h"
#include "player/PlayerWorldServices.h"
#include "support/ConfigFixture.h"
#include "support/PlayerFixture.h"
#include "world/CellBuilding.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"
#include "world/WorldServices.h"

namespace Varnok::Testing {
namespace {

using Base::EEvent;
// Checks what story tasks, world-event options, event results and city events change in the player
// data, which game events they raise and what they ask of the client. EventsTest puts a recording
// client beside the new game, and EventResultTest adds a world whose current building takes the
// results. An EventLog counts from the moment it is made, so where it stands in a test decides
// which calls it covers. Amounts are compared with values read beforehand, which keeps the tests
// independent of what a new game starts with.
constexpr int32_t Gold = 1;

// Records what the model asks of the client.
struct RecordingClient : Base::IModelClientServices {
    // Filled together with parameters, so the same index in both belongs to one call.
    std::vector<std::string> analytics;
    std::vector<std::map<std::string, std::string>> parameters;
    std::vector<int32_t> openedWorldEvents;
    void CustomEvent(const std::string& name, int32_t, const std::map<std::string, std::string>& p) override {
        analytics.push_back(name);
        parameters.push_back(p);
    }
    void OpenWorldEventPanel(int32_t id) override { openedWorldEvents.push_back(id); }
};

class EventsTest : public PlayerTest {
protected:
    // gtest builds a new fixture for each test, so the records start empty.
    ClientDouble<RecordingClient> client;
};

TEST_F(EventsTest, StoryTaskGivesItsEffectsOnce) {
    // The table holds row 7 alone, which gives one hero, one building, one city role and 300 gold.
    // Id 8 is therefore unknown further down.
    Fixture<Config::StoryTaskConfig> tasks({{"StoryTaskConfig",
                                             R"({"data":[{"ID":7,"Name":"新的伙伴","heroId":1005,"buildingId":2,
                                                 "cityAddRoleLst":[2105],"rewardLst":[{"itemId":1,"count":300}]}]})"}});
    P().accountId = 42;
    EventLog log({EEvent::StoryCompleted, EEvent::BuildingUnlock});
    const auto heroes = P().heroLst.size();
    const auto buildings = P().buildingLst.size();
    const auto cityRoles = P().cityRoleLst.size();
    const int32_t gold = P().GetItemCountScoreWarehouse(Gold);

    EXPECT_FALSE(P().IsStoryComplete(7));
    EXPECT_TRUE(P().CompleteEvent(7));
    // The second completion is refused, and the checks come after both calls, so +1 and +300 also
    // show that it paid nothing more.
    EXPECT_FALSE(P().CompleteEvent(7));

    EXPECT_TRUE(P().IsStoryComplete(7));
    EXPECT_EQ(P().completedStoryLst, std::vector<int32_t>{7});
    EXPECT_EQ(P().heroLst.size(), heroes + 1);
    EXPECT_EQ(P().buildingLst.size(), buildings + 1);
    EXPECT_EQ(P().cityRoleLst.size(), cityRoles + 1);
    EXPECT_EQ(P().GetItemCountScoreWarehouse(Gold), gold + 300);
    EXPECT_EQ(log.Count(EEvent::StoryCompleted), 1u);
    EXPECT_EQ(log.Count(EEvent::BuildingUnlock), 1u);
    // An ASSERT, because the next lines index parameters[0].
    ASSERT_EQ(client->analytics, std::vector<std::string>{"completeStory_7"});
    EXPECT_EQ(client->parameters[0].at("主线名称"), "新的伙伴");
    EXPECT_EQ(client->parameters[0].at("玩家id"), "42");
    // An unknown id throws; false is the answer for a story already completed.
    EXPECT_THROW(P().CompleteEvent(8), std::invalid_argument);
}

// All other effects keep their defaults, so a drawn result can be told by its tag alone.
Config::EventEffectResult Result(float rate, int32_t tag) {
    Config::EventEffectResult r;
    r.rate = rate;
    r.addEventTag = tag;
    return r;
}

TEST_F(EventsTest, WorldEventOptionPaysAndDrawsByWeight) {
    struct Case {
        const char* name;
        std::vector<Config::EventEffectResult> results;
        int32_t cost;       // gold the option asks of the run store
        int32_t expectTag;  // tag of the drawn result; 0 for none
        bool paid;
    };
    // Where two results compete, at least one weight is 0, which makes the outcome certain without
    // a seed: with weights 0 and 2 the draw has to land on tag 12.
    const std::vector<Case> cases = {
        {"no result", {}, 5, 0, true},
        {"one result never draws, its rate is ignored", {Result(0.0f, 11)}, 5, 11, true},
        {"only the weighted second can come", {Result(0.0f, 11), Result(2.0f, 12)}, 0, 12, true},
        {"only the weighted first can come", {Result(1.0f, 11), Result(0.0f, 12)}, 0, 11, true},
        {"every weight 0 gives nothing", {Result(0.0f, 11), Result(0.0f, 12)}, 5, 0, true},
        {"an option the store cannot pay is refused", {Result(1.0f, 11)}, 1000000, 0, false},
    };
    Config::WorldEventConfig worldEvent;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ten payments of 5 take 50 gold, so 100 more per case covers them whatever the earlier
        // cases left. The count is read after this top-up.
        P().warehouse->ItemChange(Gold, 100);
        const int32_t before = P().warehouse->GetItemCount(Gold);
        Config::WorldEventOption option;
        option.effectResultList = c.results;
        // A cost of 0 leaves the requirement list empty: a free option.
        if (c.cost) option.requireItemLst = {Config::ItemKVP(Gold, c.cost)};
        for (int i = 0; i < 10; ++i) {
            // A fresh log for each choice, so the expected count is one per choice and not a
            // running total.
            EventLog log({EEvent::WorldEventEnd});
            const auto* drawn = P().TriggerWorldEventOption(worldEvent, option);
            // A null result counts as tag 0. That covers an empty list, weights that are all 0 and
            // a refused option; the event count below tells the refusal from the other two.
            EXPECT_EQ(drawn ? drawn->addEventTag : 0, c.expectTag);
            EXPECT_EQ(log.Count(EEvent::WorldEventEnd), c.paid ? 1u : 0u);
        }
        // At cost 5 the ten choices take 50 gold, even where every weight is 0 and nothing is
        // drawn. The refused option takes nothing.
        EXPECT_EQ(P().warehouse->GetItemCount(Gold), before - (c.paid ? 10 * c.cost : 0));
    }
}

class EventResultTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        Base::RegisterWorldServices();
        auto world = std::make_shared<Base::StageWorld>();
        building = Base::CellBuilding::Create(18, 4, 5, 0);
        world->curBuilding = building;
        // The building is already in the world when the world becomes the current one, so the two
        // are never seen apart.
        Base::WorldPlayerServices().SetCurWorld(world);
    }
    // The world and its services are process-wide, so they are cleared before the player fixture
    // goes; the next test would otherwise still find this world.
    void TearDown() override {
        Base::WorldPlayerServices().SetCurWorld(nullptr);
        Base::RegisterWorldPlayerServices(nullptr);
        Base::RegisterPlayerWorldServices(nullptr);
        EventsTest::TearDown();
    }
    // The same object as the world's curBuilding, so the tests see here what TriggerEnd does to
    // it.
    Base::CellBuildingPtr building;
};

TEST_F(EventResultTest, ChainedWorldEventsOpenTheFirstOrWaitAtTheBuilding) {
    Config::EventEffectResult opens;
    opens.triggerWorldEvent = true;
    opens.addWorldEventIdLst = {301, 302};
    // A copy of the list, not a reference, so it can show that opening an event leaves the
    // building alone.
    const auto waiting = building->triggerEventLst;
    P().TriggerEnd(&opens);
    // Of the chain 301, 302 just the first is opened.
    EXPECT_EQ(client->openedWorldEvents, std::vector<int32_t>{301});
    EXPECT_EQ(building->triggerEventLst, waiting);

    // Differs from the first result in the flag alone: both ids now go to the building and the
    // client is not asked again.
    Config::EventEffectResult waits = opens;
    waits.triggerWorldEvent = false;
    P().TriggerEnd(&waits);
    EXPECT_EQ(client->openedWorldEvents.size(), 1u);
    EXPECT_NE(std::find(building->triggerEventLst.begin(), building->triggerEventLst.end(), 301),
              building->triggerEventLst.end());
    EXPECT_NE(std::find(building->triggerEventLst.begin(), building->triggerEventLst.end(), 302),
              building->triggerEventLst.end());

    EventLog log({EEvent::EventTagLstChanged, EEvent::PreBattleStart});
    // Null is a valid argument: it is what an option that draws nothing returns. This call and the
    // next together raise one tag change.
    P().TriggerEnd(nullptr);
    Config::EventEffectResult battle;
    battle.addEventTag = 5;
    battle.battleBuilidngId = 27;
    battle.addBuildingEvent = Base::EBuildingEvent::Healer;
    P().TriggerEnd(&battle);
    EXPECT_EQ(log.Count(EEvent::EventTagLstChanged), 1u);
    ASSERT_EQ(log.Count(EEvent::PreBattleStart), 1u);
    // The payload is stored as a pointer to the base type and has to be read as exactly that
    // before it is cast down.
    auto fought = std::dynamic_pointer_cast<Base::CellBuilding>(
        log.raised[EEvent::PreBattleStart][0].Get<std::shared_ptr<Base::BattleBuilding>>(0));
    ASSERT_TRUE(fought);
    EXPECT_EQ(fought->id, 27);
    EXPECT_TRUE(fought->preBattleNotQuit);
    // The healer event goes to the building the player stands at, not to the one being fought.
    EXPECT_NE(std::find(building->events.begin(), building->events.end(), Base::EBuildingEvent::Healer),
              building->events.end());
}

TEST_F(EventResultTest, TheRewardIsInTheStoreBeforeTheBattleItStartsOpens) {
    // Adds up all stacks, so the test need not know which items the reward consists of.
    auto carried = [this] {
        int64_t sum = 0;
        for (const auto& stack : P().warehouse->GetAllItemLst()) sum += stack->count;
        return sum;
    };
    const int64_t before = carried();
    // Stays -1 if the battle is not raised, which then fails the comparison with the earlier sum.
    int64_t atBattle = -1;
    // Serves by its address as the listener's key.
    int tag = 0;
    Base::MsgManager::Instance().AddListener(
        &tag, EEvent::PreBattleStart, [&](const Base::MsgParam&) { atBattle = carried(); }, -1, false);
    Config::EventEffectResult robbed;
    robbed.rewardId = 1007;
    robbed.battleBuilidngId = 27;
    P().TriggerEnd(&robbed);
    // The listener captures locals by reference, so it has to go before they do.
    Base::MsgManager::Instance().RemoveListener(&tag, EEvent::PreBattleStart);
    EXPECT_GT(atBattle, before);
    // Nothing more arrives after the battle has opened.
    EXPECT_EQ(atBattle, carried());
}

TEST_F(EventsTest, CityEventOfTheStoryLineRaisesIt) {
    // Both chapters end at id 40 and differ in endType, so the id alone cannot carry the story
    // past chapter 2.
    Fixture<Config::StoryConfig> stories(
        {{"StoryConfig", R"({"data":[{"ID":1,"Name":"序章","endType":1,"endId":40},{"ID":2,"Name":"下一章","endType":0,"endId":40}]})"}});
    EventLog log({EEvent::StoryLevelUp});
    ASSERT_EQ(P().storyId, 1);
    P().CompleteCityEvent(39);
    EXPECT_EQ(P().storyId, 1);
    P().CompleteCityEvent(40);
    EXPECT_EQ(P().storyId, 2);
    P().CompleteCityEvent(40);  // chapter 2 ends with a mission, not a city event
    EXPECT_EQ(P().storyId, 2);
    // Three calls, one step forward: 39 is not the chapter's end, and the second 40 meets chapter
    // 2.
    EXPECT_EQ(log.Count(EEvent::StoryLevelUp), 1u);
}

}  // namespace
}  // namespace Varnok::Testing
