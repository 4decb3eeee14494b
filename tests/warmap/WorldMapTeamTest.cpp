// World-map teams: the hourly step and the x-first walk, strategy changes, enemies, experience,
// the six AI kinds' choices, and teams of the shipped world map walking under the world's loop.
#include <gtest/gtest.h>

#include <deque>

#include "config/TaskConfig.h"
#include "core/MsgManager.h"
#include "platform/base/Json.h"
#include "player/ItemData.h"
#include "player/PlayerData.h"
#include "player/Task.h"
#include "support/ConfigFixture.h"
#include "support/TestSupport.h"
#include "units/UnitGeneration.h"
#include "world/older/WarDraws.h"
#include "world/older/WorldMap.h"
#include "world/older/WorldMapServices.h"
#include "world/older/WorldMapTeam.h"
#include "world/older/WorldMapTeamAI.h"

using namespace Varnok;
using namespace Varnok::Base;

namespace {

// Replaces the random source while it lives. Float draws give 0.5; range draws take the front of
// the queue without checking it against the bounds, and give min once the queue is empty. With
// {7}, the first range draw is 7 and the next its own min. The injected callback holds this, so
// the object must stay in place until its destructor resets the source.
struct ScriptedDraws {
    std::deque<int32_t> ranges;
    ScriptedDraws() {
        WarDraws::Inject([] { return 0.5f; },
                         [this](int32_t min, int32_t) {
                             if (ranges.empty()) return min;
                             int32_t r = ranges.front();
                             ranges.pop_front();
                             return r;
                         });
    }
    ~ScriptedDraws() { WarDraws::Reset(); }
};

// Starts each team test with new world services and scripted draws. The services and the task
// finder are shared state, so TearDown clears them and nothing set by one test, such as sizeX,
// battleInfos or a finder over local tasks, reaches the next.
class TeamTest : public ::testing::Test {
protected:
    Testing::TempDataDir data;
    ScriptedDraws draws;
    void SetUp() override { WorldMapServices::DestroyInstanceForTests(); }
    void TearDown() override {
        WorldMapServices::DestroyInstanceForTests();
        WorldMapTeam::SetTaskFinder(nullptr);
    }
    // Builds a team without an AI first, then sets its position, target and patrol centre, and
    // only then the real AI kind. InitAi has to come last, because a patrol picks its first target
    // there from the position it has.
    static WorldMapTeamPtr Team(EWorldTeamAI ai, EWorldTeamType type = EWorldTeamType::Kindom, Coordinate at = {5, 5}) {
        auto team = std::make_shared<WorldMapTeam>("队伍", type, EWorldTeamAI::None, CoordFloat{0, 0}, 0.0f);
        team->pos = team->targetPos = team->patrolAroundPos = at;
        team->aiType = ai;
        team->InitAi(true);
        return team;
    }
};

TEST_F(TeamTest, HourlyStepWalksXFirstAndStopsOnArrival) {
    auto team = Team(EWorldTeamAI::Siege);  // its reset leaves the strategy alone
    team->ChangeStrategy(EWorldTeamStrategy::Move);
    team->targetPos = {6, 6};
    int arrivals = 0;
    team->moveDoneEvent = [&] { ++arrivals; };
    team->isMoving = true;
    // The flag stands for an action still to be finished. Until ActionDone clears it, the hourly
    // step returns without touching the team.
    team->SetActionFlag(true);
    team->UpdateBattleTeam(3);  // a pending action: nothing, not even isMoving
    EXPECT_TRUE(team->isMoving);
    team->ActionDone();
    // Zero hours run no step, so isMoving is left as it was.
    team->UpdateBattleTeam(0);
    EXPECT_TRUE(team->isMoving);

    // From (5,5) the way is (6,5) and then (6,6), x before y. Three hours cover both cells and the
    // arrival, and moveDoneEvent fires once.
    team->UpdateBattleTeam(3);
    EXPECT_EQ(team->pos, (Coordinate{6, 6}));
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(team->curStrategyHour, 2);  // the hour of arrival does not count
    EXPECT_FALSE(team->isMoving);

    team->ChangeStrategy(EWorldTeamStrategy::Move);
    EXPECT_EQ(team->curStrategyHour, 2);  // the same strategy keeps its hours

    // A target off the map is never reached: the walk stops where the team stands.
    WorldMapServices::Instance().sizeX = 10;
    // The team does not walk up to the edge: x 7 to 9 lie within the size of 10, yet it stays at
    // (6,6). Its target is pulled back to its own cell, and this counts as an arrival, so
    // moveDoneEvent fires once more and not once for each of the two hours.
    team->targetPos = {40, 6};
    team->UpdateBattleTeam(2);
    EXPECT_EQ(team->pos, (Coordinate{6, 6}));
    EXPECT_EQ(team->targetPos, team->pos);
    EXPECT_EQ(arrivals, 2);
}

TEST_F(TeamTest, EnemiesGuildsAndSharedExperience) {
    auto player = Team(EWorldTeamAI::None, EWorldTeamType::Player);
    auto monster = Team(EWorldTeamAI::None, EWorldTeamType::Monster);
    auto kingdom = Team(EWorldTeamAI::None, EWorldTeamType::Kindom);
    auto guild = Team(EWorldTeamAI::None, EWorldTeamType::PlayerGuild);
    auto task = Team(EWorldTeamAI::None, EWorldTeamType::Task);
    // IsEnemy is asked from both sides, since each team decides by itself and the two answers have
    // to agree. Task teams are the exception to the monsters' hostility, again in both directions.
    EXPECT_TRUE(player->IsEnemy(*monster));
    EXPECT_TRUE(monster->IsEnemy(*player));
    EXPECT_FALSE(player->IsEnemy(*kingdom));
    EXPECT_FALSE(guild->IsEnemy(*player));
    EXPECT_FALSE(task->IsEnemy(*monster));
    EXPECT_FALSE(monster->IsEnemy(*task));
    EXPECT_EQ(guild->GetGuild(), 10);
    EXPECT_EQ(monster->GetGuild(), 11);
    EXPECT_EQ(task->GetGuild(), 0);

    auto army = std::make_shared<SiegeArmyConfig>();
    army->armyType = EArmyType::Adventurer;
    for (int i = 0; i < 3; ++i)
        army->memberDatas.push_back(std::make_shared<SerializableRoleData>(*Utils::GetSpecialRole(2000, 1, 1, true)));
    // One starting value serves all three members because they are generated by the same call with
    // the same arguments.
    const int32_t before = army->memberDatas[0]->curExp;
    player->SetTeamForce({army});
    // 10 shared among three is 3 each; the remaining point is dropped.
    player->ShareExp(10);
    for (const auto& m : player->armies[0]->memberDatas) EXPECT_EQ(m->curExp, before + 3);
}

TEST_F(TeamTest, PatrolSearchesOnArrivalAndChasesWithinItsRange) {
    auto team = Team(EWorldTeamAI::Patrol);
    EXPECT_EQ(team->strategy, EWorldTeamStrategy::Move);
    EXPECT_NE(team->targetPos, team->pos);  // a cell around its own
    // Putting the target on the team's own cell makes the next hour an arrival.
    team->targetPos = team->pos;
    // The 7 is queued only after the team is built, so no draw made during its setup can take it.
    // It becomes the length of the search, and the change of strategy sets the hours back to 0.
    draws.ranges = {7};
    team->UpdateBattleTeam(1);
    EXPECT_EQ(team->strategy, EWorldTeamStrategy::Search);
    EXPECT_EQ(team->curStrategyMaxHour, 7);
    EXPECT_EQ(team->curStrategyHour, 0);

    auto* ai = team->GetTeamAI();
    // The enemy is known only by its guid, and no such team exists here; the chase is limited by
    // the patrol's own distance from its centre.
    ai->MeetEnemy(*team, "enemy");
    EXPECT_EQ(team->strategy, EWorldTeamStrategy::Catch);
    // The centre is (5,5). Nine cells away the chase goes on, ten cells away it is given up, so
    // the range excludes 10.
    team->pos = {5 + 9, 5};
    EXPECT_TRUE(ai->CatchTargetTeam(*team));
    team->pos = {5 + 10, 5};
    EXPECT_FALSE(ai->CatchTargetTeam(*team));  // lost: back to patrolling its centre
    EXPECT_EQ(team->strategy, EWorldTeamStrategy::Move);
    // Losing the target also leaves two idle hours for catching.
    EXPECT_EQ(team->curCatchIdleHour, 2);

    // A city action on the open map ends: the team starts its patrol again.
    team->ChangeStrategy(EWorldTeamStrategy::CityAction);
    team->UpdateBattleTeam(5);
    EXPECT_NE(team->strategy, EWorldTeamStrategy::CityAction);
}

TEST_F(TeamTest, SiegeGatherTradeAndExploreChoices) {
    auto siege = Team(EWorldTeamAI::Siege);
    auto target = Team(EWorldTeamAI::None, EWorldTeamType::Monster);
    EXPECT_FALSE(siege->GetTeamAI()->CanCatchTargetTeam(*siege));  // no target team
    siege->SetTargets(target, nullptr, nullptr);
    // The distance is measured on coord, not on the cells in pos, and the siege team stands at
    // (0,0). The limit is exclusive: 250 is too far, 249 is not.
    target->coord = {250, 0};  // exactly view + 50 away
    EXPECT_FALSE(siege->GetTeamAI()->CanCatchTargetTeam(*siege));
    target->coord = {249, 0};
    EXPECT_TRUE(siege->GetTeamAI()->CanCatchTargetTeam(*siege));
    // Reaching the target only files a battle naming the defender and raises the action flag. The
    // flag then holds the team's hourly steps until ActionDone.
    siege->GetTeamAI()->MoveTeamDone(*siege);
    ASSERT_EQ(WorldMapServices::Instance().battleInfos.size(), 1u);
    EXPECT_EQ(WorldMapServices::Instance().battleInfos[0].defenderGuid, target->guid);
    EXPECT_TRUE(siege->GetActionFlag());

    for (EWorldTeamAI kind : {EWorldTeamAI::Gather, EWorldTeamAI::Trade}) {
        auto team = Team(kind);
        // Starting from Back makes sure that the Gather seen below comes from MoveEventPlaceDone
        // and was not there before.
        team->ChangeStrategy(EWorldTeamStrategy::Back);
        team->GetTeamAI()->MoveEventPlaceDone(*team);
        EXPECT_EQ(team->strategy, EWorldTeamStrategy::Gather);
        EXPECT_EQ(team->curStrategyMaxHour, 4);
        EXPECT_THROW(team->GetTeamAI()->DoSearch(*team), NotSupported);
    }
    auto explore = Team(EWorldTeamAI::Explore);
    explore->targetPos = explore->pos;
    explore->UpdateBattleTeam(1);  // arrival starts a new walk
    EXPECT_EQ(explore->strategy, EWorldTeamStrategy::Move);
    EXPECT_NE(explore->targetPos, explore->pos);
    // Search is not a choice for this kind. The hourly step does not swallow the exception but
    // passes it to the caller.
    explore->ChangeStrategy(EWorldTeamStrategy::Search);
    EXPECT_THROW(explore->UpdateBattleTeam(1), NotSupported);
}

TEST_F(TeamTest, MissionTeamsFollowTheirTask) {
    Testing::FixtureTables<Config::TaskConfigManager> tasks(Testing::Docs{
        {"TaskConfig", R"({"data":[{"ID":1}]})"},
        {"TaskDetailConfig", R"({"data":[{"ID":1,"TargetType":1},{"ID":2,"TargetType":0}]})"}});
    // The two tasks differ by their detail row: TargetType 1 sends a team after targetGuid,
    // TargetType 0 sends it to a map, here 4, the last argument of the search task.
    auto kill = std::make_shared<Task>(1, 1, -1, 0);
    kill->targetGuid = "prey";
    auto search = std::make_shared<Task>(1, 2, -1, 4);
    // Teams hold only a task's guid and ask this finder for the task; an unknown guid gives null.
    WorldMapTeam::SetTaskFinder([&](const std::string& guid) {
        return guid == kill->guid ? kill : guid == search->guid ? search : nullptr;
    });
    // Built by hand and not through Team, because targetTaskGuid must be set before InitAi: the
    // mission AI picks its first strategy from the task.
    auto hunter = std::make_shared<WorldMapTeam>("猎人", EWorldTeamType::Kindom, EWorldTeamAI::None, CoordFloat{}, 0.0f);
    hunter->targetTaskGuid = kill->guid;
    hunter->aiType = EWorldTeamAI::Mission;
    hunter->InitAi(true);
    EXPECT_EQ(hunter->strategy, EWorldTeamStrategy::Catch);
    EXPECT_EQ(hunter->targetTeamGuid, "prey");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(hunter->GetTeamAI()->CatchTargetTeam(*hunter));  // never by distance
    // Entering a map is what ends this chase, and the team turns back home.
    hunter->enterMapId = 3;
    EXPECT_FALSE(hunter->GetTeamAI()->CatchTargetTeam(*hunter));
    EXPECT_EQ(hunter->strategy, EWorldTeamStrategy::Back);

    auto scout = std::make_shared<WorldMapTeam>("斥候", EWorldTeamType::Kindom, EWorldTeamAI::None, CoordFloat{}, 0.0f);
    scout->targetTaskGuid = search->guid;
    scout->aiType = EWorldTeamAI::Mission;
    scout->InitAi(true);
    EXPECT_EQ(scout->strategy, EWorldTeamStrategy::MoveMap);
    EXPECT_EQ(scout->targetMapId, 4);
    scout->GetTeamAI()->MoveMapDone(*scout);  // the search is done: home
    EXPECT_EQ(scout->strategy, EWorldTeamStrategy::Back);
}

TEST_F(TeamTest, AWorldTaskCompletesAndPlayerSiegeSoldiersJoin) {
    Testing::FixtureTables<Config::TaskConfigManager> tasks(Testing::Docs{
        {"TaskConfig", R"({"data":[{"ID":1,"StoryEvent":55}]})"},
        {"TaskDetailConfig", R"({"data":[{"ID":1,"RewardPoolIds":[3,4],"RewardPoolRates":[1,1]}]})"}});
    // Both tasks have the same task and detail ids, so one being left shows that removal goes by
    // the task itself and not by its ids.
    TaskList list{std::make_shared<Task>(1, 1, -1, 0), std::make_shared<Task>(1, 1, 2, 0)};
    Task::SetListSource([&] { return &list; });
    std::vector<EEvent> seen;
    for (EEvent id : {EEvent::TriggerEvent, EEvent::TaskRemove})
        MsgManager::Instance().AddListener(&seen, id, [&seen, id](const MsgParam&) { seen.push_back(id); }, -1, false);
    list[0]->TaskComplete(false);
    EXPECT_EQ(list.size(), 1u);
    // The order matters here: the story event is triggered before the removal is announced.
    EXPECT_EQ(seen, (std::vector<EEvent>{EEvent::TriggerEvent, EEvent::TaskRemove}));

    PlayerData player;
    int joined = 0;
    MsgManager::Instance().AddListener(&joined, EEvent::SoldierJoin, [&](const MsgParam&) { ++joined; }, -1, false);
    player.AddSiegeUnit(2000, 3);
    player.AddSiegeUnit(2000, 3);
    // 3 + 3 - 2 leaves 4. Each addition sends SoldierJoin, even for a kind already owned, while
    // spending sends none, so the count stays at 2.
    player.CostSiegeUnit(2000, 2);
    EXPECT_EQ(player.siegeArmy->OwnedSiegeUnit(2000), 4);
    EXPECT_EQ(joined, 2);
    // The listeners and the list source refer to locals of this test, so they are taken out before
    // those locals end.
    for (EEvent id : {EEvent::TriggerEvent, EEvent::TaskRemove}) MsgManager::Instance().RemoveListener(&seen, id);
    MsgManager::Instance().RemoveListener(&joined, EEvent::SoldierJoin);
    Task::SetListSource(nullptr);
}

// Runs the world's own loop on the shipped tables with unscripted draws, so it checks bounds and
// balances where exact hours or losses would depend on chance.
TEST(WorldMapLoopTest, ShippedMapCityTeamsWalkAndComeHome) {
    Testing::TempDataDir data;
    WorldMapServices::DestroyInstanceForTests();
    WorldMap world;
    world.Setup();
    ASSERT_EQ(world.townLst.size(), 3u);
    ASSERT_EQ(world.bossLst.size(), 1u);
    EXPECT_EQ(world.GetCity(3)->owner, OwnerEnemy);  // held by the enemy from the start
    EXPECT_EQ(world.GetCity(1)->cityEventLst.size(), 1u);

    // A siege team of the player's city marches on the enemy's city and comes back.
    auto home = world.GetCity(1);
    auto village = world.GetCity(3);
    // Counted before the team is sent, because sending takes its soldiers out of the city. The
    // same sum after the return shows that every one of them came back.
    const int32_t soldiersBefore = home->siegeArmyData.OwnedSiegeUnit(2000) + home->siegeArmyData.OwnedSiegeUnit(2004);
    auto team = world.SendCityTeam(home, "银盾远征军", EWorldTeamAI::Siege);
    ASSERT_FALSE(team->armies.empty());
    team->targetMapId = village->id;
    // A siege AI does not choose a strategy when it is set up, so the march has to be ordered here
    // after the target map is set.
    team->ChangeStrategy(EWorldTeamStrategy::MoveMap);
    const Coordinate start = team->pos;
    const Coordinate goal = WorldMap::CellOf(village->coord);
    // Teams walk one cell an hour, first along x and then along y, so the way is the sum of both
    // differences and not the straight line.
    const int32_t distance = std::abs(goal.x - start.x) + std::abs(goal.y - start.y);
    const int32_t populationBefore = village->Population;
    // Hours are run one at a time to stop as soon as the team disbands; the limit of 200 keeps a
    // team that never gets home from looping forever.
    for (int32_t h = 0; h < 200 && !team->isDisband; ++h) world.UpdateHours(1);
    EXPECT_TRUE(team->isDisband);  // home again and back among the city's soldiers
    EXPECT_LT(village->Population, populationBefore);
    EXPECT_EQ(home->siegeArmyData.OwnedSiegeUnit(2000) + home->siegeArmyData.OwnedSiegeUnit(2004), soldiersBefore);
    // There and back takes at least twice the distance; the hours spent at the village come on
    // top, so this is a lower bound.
    EXPECT_GE(world.hour, 2 * distance);

    // Patrols of the shipped map keep to their hours without end.
    auto patrol = world.SendCityTeam(village, "溪谷巡逻队", EWorldTeamAI::Patrol);
    world.UpdateHours(48);
    EXPECT_FALSE(patrol->isDisband);
    EXPECT_TRUE(WorldMapServices::Instance().InBounds(patrol->pos));

    // The world's saved form reads back to the same text, its teams with their AI again.
    patrol->warehouse.AddItem(ItemData(1, 7));
    world.SaveDatas();
    const std::string text = Json::ToJson(world);
    WorldMap loaded;
    Json::FromJson(text, loaded);
    loaded.LoadDatas();
    // The loaded world is written again without another SaveDatas, so LoadDatas must leave the
    // saved form as it was read.
    EXPECT_EQ(Json::ToJson(loaded), text);
    // The disbanded siege team is gone from the list and only the patrol is saved.
    ASSERT_EQ(loaded.allTeamLst.size(), 1u);
    EXPECT_NE(loaded.allTeamLst[0]->GetTeamAI(), nullptr);
    EXPECT_EQ(loaded.allTeamLst[0]->strategy, patrol->strategy);
    EXPECT_EQ(loaded.allTeamLst[0]->warehouse.GetItemCount(1), 7);
    EXPECT_EQ(loaded.GetCity(3)->Population, village->Population);
    WorldMapServices::DestroyInstanceForTests();
}

}  // namespace
