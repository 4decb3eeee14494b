/*
 * Loads small hand-written documents for the story event, event tag, world event, event pool and
 * story task tables, and checks what their rows and manager queries answer. Each table test builds
 * a Fixture from table names and JSON text, keeps it in scope while it uses the rows, and reaches
 * them through GetConfig or the managers' static methods. Weighted pool draws use the process-wide
 * RandomTool, so that test reseeds it to get repeatable results.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "units/Adventurer.h"
#include "config/EventConfig.h"
#include "config/ProfessionConfig.h"
#include "config/StoryTaskConfig.h"
#include "config/WorldEventConfig.h"
#include "core/Random.h"
#include "support/ConfigFixture.h"

using namespace Varnok;
using namespace Varnok::Config;
using Base::Utils::RandomTool;

namespace {

using Testing::Fixture;
using Testing::Docs;
using Testing::Ids;

TEST(EventTables, StoryNodesReadAsNumbersAndSpeakersBySide) {
    Fixture<EventConfig> events(Docs{{"EventConfig", R"({"data":[{"ID":82,"rewardId":1008,"eventNodes":[
        {"nodeType":9,"actorSceneInfoLst":[{"position":0,"npcLst":[1,2]},{"position":0,"npcLst":[3]}]},
        {"nodeType":0,"speaker":2000,"isProfession":true,"strParam":"#PlayerName，出发吧。"}]},
        {"ID":83}]})"}});
    const EventConfig* story = GetConfig<EventConfig>(82);
    ASSERT_NE(story, nullptr);
    ASSERT_EQ(story->eventNodes.size(), 2u);
    const EventNode& scene = story->eventNodes[0];
    EXPECT_EQ(scene.nodeType, Base::EStoryNodeType::ActorScene);
    EXPECT_EQ(&scene.GetSpeakerPosLst(0), &scene.actorSceneInfoLst[0].npcLst);  // the first entry, not a copy
    // A position without an entry, or a node with no actorSceneInfoLst, gives an empty list, so a
    // caller can loop over the result without a check.
    EXPECT_TRUE(scene.GetSpeakerPosLst(1).empty());
    EXPECT_TRUE(story->eventNodes[1].GetSpeakerPosLst(0).empty());
    EXPECT_TRUE(story->eventNodes[1].isProfession);
    EXPECT_TRUE(GetConfig<EventConfig>(83)->eventNodes.empty());
}

TEST(EventTables, GoodsTagsInTableOrder) {
    {
        // ID 3 omits tagType and ID 2 writes 0; both count as goods, while type 1 does not. The
        // inner block ends this fixture before the next one is made for the same table.
        Fixture<EventTagConfig> tags(Docs{{"EventTagConfig", R"({"data":[{"ID":3},{"ID":1,"tagType":1},{"ID":2,"tagType":0}]})"}});
        EXPECT_EQ(Ids(EventTagConfigManager::GetGoodsLst()), (std::vector<int32_t>{3, 2}));
    }
    Fixture<EventTagConfig> special(Docs{{"EventTagConfig", R"({"data":[{"ID":1,"tagType":1}]})"}});
    EXPECT_TRUE(EventTagConfigManager::GetGoodsLst().empty());
}

TEST(EventTables, WorldEventResultsWeighOneUnlessWritten) {
    Fixture<WorldEventConfig> worldEvents(Docs{{"WorldEventConfig", R"({"data":[
        {"ID":1,"worldEventOptionList":[{"optionDialog":"打开","effectResultList":[{"rewardId":1007},{"rate":0,"lifeType":2,"travellerType":4}]}]},
        {"ID":2,"isSpecial":true},
        {"ID":3}]})"}});
    const WorldEventConfig* chest = GetConfig<WorldEventConfig>(1);
    ASSERT_EQ(chest->worldEventOptionList.size(), 1u);
    const auto& results = chest->worldEventOptionList[0].effectResultList;
    ASSERT_EQ(results.size(), 2u);
    // An omitted rate has to become 1, since 0 is a meaningful value that a row can write, as the
    // second result does.
    EXPECT_FLOAT_EQ(results[0].rate, 1.0f);
    EXPECT_FLOAT_EQ(results[1].rate, 0.0f);
    EXPECT_EQ(results[1].lifeType, Base::EModifyLifeType::OneBattle);
    EXPECT_EQ(results[1].travellerType, Base::ETravellerType::Member);

    // The world-event screen puts a member on the loaded row; the option then names its profession.
    const WorldEventOption& option = chest->worldEventOptionList[0];
    EXPECT_FALSE(option.HasMissionActor());
    // Asking for the name without an actor throws, so callers check HasMissionActor() first.
    EXPECT_THROW(option.GetMissionActorName(), std::logic_error);
    ProfessionConfig priest;
    priest.Name = "牧师";
    auto actor = std::make_shared<Base::Adventurer>(nullptr);
    // The adventurer holds a plain pointer to this local, so priest has to outlive its use through
    // the option.
    actor->professionConfig = &priest;
    // The setter works on a const option, so the actor is state kept on the shared loaded row. It
    // stays visible to other readers of that row until it is replaced or cleared with nullptr.
    option.SetMissionActor(actor);
    EXPECT_TRUE(option.HasMissionActor());
    EXPECT_EQ(option.GetMissionActorName(), "牧师");
    option.SetMissionActor(nullptr);
    EXPECT_FALSE(option.HasMissionActor());

    EXPECT_EQ(Ids(WorldEventConfigManager::GetNormalWorldEventLst()), (std::vector<int32_t>{1, 3}));
}

TEST(EventTables, WorldEventPoolDrawsByWeight) {
    Fixture<WorldEventConfig> worldEvents(Docs{{"WorldEventConfig", R"({"data":[{"ID":1},{"ID":2},{"ID":3}]})"}});
    // Pool 4 names world event 9, which the table above lacks. Pool 5 sets a weight of 0 beside an
    // omitted one, and pool 6 has three equal weights.
    Fixture<WorldEventPoolConfig> pools(Docs{{"WorldEventPoolConfig", R"({"data":[
        {"ID":1,"worldEventLst":[{"worldEventId":2}]},
        {"ID":2,"worldEventLst":[{"worldEventId":1,"rate":0},{"worldEventId":3,"rate":0}]},
        {"ID":3},
        {"ID":4,"worldEventLst":[{"worldEventId":9,"rate":1}]},
        {"ID":5,"worldEventLst":[{"worldEventId":1,"rate":0},{"worldEventId":3}]},
        {"ID":6,"worldEventLst":[{"worldEventId":1},{"worldEventId":2},{"worldEventId":3}]}]})"}});
    const auto pool = [](int32_t id) { return GetConfig<WorldEventPoolConfig>(id); };

    EXPECT_FLOAT_EQ(pool(1)->worldEventLst[0].rate, 1.0f);
    // The three null results have different causes, but a caller sees the same answer and has to
    // test for it.
    EXPECT_EQ(pool(2)->GetRandomEventConfig(), nullptr);  // all weights 0
    EXPECT_EQ(pool(3)->GetRandomEventConfig(), nullptr);  // empty
    EXPECT_EQ(pool(4)->GetRandomEventConfig(), nullptr);  // no such world event

    // A single entry is taken without a draw: the generator is where it was.
    RandomTool::Reseed(7);
    const int32_t expectedNext = RandomTool::GetRandom(0, 1000000);
    // Seeding again with 7 rewinds the generator, so the next number must equal the one just
    // recorded. If a single entry used up a draw, every later result for a given seed would shift.
    RandomTool::Reseed(7);
    EXPECT_EQ(pool(1)->GetRandomEventConfig()->ID, 2);
    EXPECT_EQ(RandomTool::GetRandom(0, 1000000), expectedNext);

    RandomTool::Reseed(11);
    std::map<int32_t, int> seen;
    // Pool 5 may never give event 1, whose weight is 0. In pool 6 each event has one chance in
    // three, so 300 draws all but surely show all of them, and the fixed seed makes the outcome
    // the same on each run.
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(pool(5)->GetRandomEventConfig()->ID, 3);
        ++seen[pool(6)->GetRandomEventConfig()->ID];
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST(EventTables, StoryTaskAndMissionRows) {
    Fixture<StoryTaskConfig> tasks(Docs{{"StoryTaskConfig", R"({"data":[{"ID":1,"taskType":1,"buildingId":2,
        "rewardLst":[{"itemId":1,"count":100}]}]})"}});
    const StoryTaskConfig* first = GetConfig<StoryTaskConfig>(1);
    EXPECT_EQ(first->taskType, Base::EStoryTaskType::CityEvent);
    EXPECT_EQ(first->rewardLst, (std::vector<ItemKVP>{{1, 100}}));

    // A mission can be built straight from an id and a name, with no table loaded; its team
    // defaults to Defender.
    MissionConfig mission(5, "旧地图");
    EXPECT_EQ(mission.ID, 5);
    EXPECT_EQ(mission.Name, "旧地图");
    EXPECT_EQ(mission.playerTeam, Base::EBattleTeamType::Defender);
}

}  // namespace
