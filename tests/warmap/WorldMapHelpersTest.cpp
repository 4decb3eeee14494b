// The older world map's helpers, places and cities: level scales, power, armies, missions, boss
// lands, the enemy's occupation from a map file, and a city's days.
#include <gtest/gtest.h>

#include <deque>

#include "battle/MissionData.h"
#include "config/CityEventConfig.h"
#include "config/MonsterConfig.h"
#include "config/StoryTaskConfig.h"
#include "config/WarUnitConfig.h"
#include "platform/base/Json.h"
#include "player/ItemData.h"
#include "config/WorldMapConfig.h"
#include "core/MsgManager.h"
#include "player/LeaderData.h"
#include "player/News.h"
#include "support/ConfigFixture.h"
#include "support/TestSupport.h"
#include "units/Adventurer.h"
#include "units/UnitGeneration.h"
#include "world/older/City.h"
#include "world/QueueManager.h"
#include "warmap/ScriptedDraws.h"
#include "world/older/WarDraws.h"
#include "world/older/WorldMapInstance.h"
#include "world/older/WorldMapServices.h"
#include "world/older/WorldMapTeam.h"
#include "world/older/WorldMapUtils.h"

using namespace Varnok;
using namespace Varnok::Base;

namespace {

// Monsters: 1 and 2 of rarity 0 (cost 5 + 1 a level, cost 20 + 0), 3 of rarity 1.
const Testing::Docs kMonsters = {{"MonsterConfig", R"({"data":[
  {"ID":1,"Rare":0,"Cost":5,"CostAdd":1},{"ID":2,"Rare":0,"Cost":20},{"ID":3,"Rare":1,"Cost":50,"CostAdd":5}]})"}};

using Testing::ScriptedDraws;

// Checks the scales at their edges, where an off-by-one would show. 1000 is the first count of
// level 1, while 3000 still belongs to it and 3001 opens level 2; 1000000 and 1000001 part levels
// 8 and 9 the same way.
TEST(WorldMapHelpersTest, LevelScales) {
    struct Case {
        int32_t count, level;
    };
    for (Case c : {Case{999, 0}, {1000, 1}, {3000, 1}, {3001, 2}, {10000, 2}, {1000000, 8}, {1000001, 9}})
        EXPECT_EQ(Utils::CalcPopulationLevel(c.count), c.level) << c.count;
    EXPECT_DOUBLE_EQ(Utils::CalcStorageLevelRate(50), 0.5);
    EXPECT_DOUBLE_EQ(Utils::CalcStorageLevelRate(300), 1.5);
    EXPECT_DOUBLE_EQ(Utils::CalcStorageLevelRate(5000), 9.0);
    // One unit past 5000 lifts the rate from 9.0 straight to 10.0, so the last step is a jump and
    // not a slope.
    EXPECT_DOUBLE_EQ(Utils::CalcStorageLevelRate(5001), 10.0);
    // At 300 the price rate is a tenth of the level rate: 0.15 against 1.5.
    EXPECT_DOUBLE_EQ(Utils::CalcStoragePriceRate(300), 0.15);
    EXPECT_DOUBLE_EQ(Utils::CalcLackLevelRate(75), 2.5);
    // The rich level can be negative, so it cannot serve as an index as it stands.
    EXPECT_EQ(Utils::GetStorageRichLevel(50), -1);
}

TEST(WorldMapHelpersTest, MonsterArmiesByLevelAndRank) {
    Testing::TempDataDir data;
    Testing::FixtureTables<Config::MonsterConfigManager> monsters(kMonsters);
    ScriptedDraws draws;
    // The queue has to be filled before the army is made and is used up in order. A change in the
    // order of draws inside CreateMonsterArmy would pick other rows and fail the soldierID check
    // below.
    draws.ranges = {1, 0, 0, 0, 0};  // two kinds; the kinds drawn are rows 1 and 2; groups all of row 1
    auto armies = Utils::CreateMonsterArmy(5, 1);
    ASSERT_EQ(armies.size(), 1u);
    EXPECT_EQ(armies[0]->armyType, EArmyType::Monster);
    // Budget 5 x 21 + 100 = 205; row 1 at level 5 costs 10: 21 soldiers a group, in fives.
    int32_t soldiers = 0;
    for (const auto& siege : armies[0]->siegeArmies) {
        EXPECT_EQ(siege->soldierID, 1);
        EXPECT_LE(siege->soldierNum, 5);
        soldiers += siege->soldierNum;
    }
    // Three groups of 21 make 63. 205 / 10 is 20.5, so the expected 21 also fixes that the half is
    // rounded up.
    EXPECT_EQ(soldiers, 3 * 21);
    // The sizes checked here fit one army more than level / 10 in truncating division: -10 gives
    // -1 and no army, -9 gives 0 and one army, 25 gives 2 and three armies.
    EXPECT_TRUE(Utils::CreateMonsterArmy(-10, 1).empty());
    EXPECT_EQ(Utils::CreateMonsterArmy(-9, 1).size(), 1u);
    EXPECT_EQ(Utils::CreateMonsterArmy(25, 1).size(), 3u);  // p = 2
    // Power: a leaderless siege army counts once at the team level.
    EXPECT_EQ(Utils::CalcPower(EArmyType::Monster, 3, 2), 60);
    // The expected total grows with the number of siege armies alone; their soldierNum does not
    // enter it.
    EXPECT_EQ(Utils::CalcTotalPower(armies, 1), static_cast<int32_t>(armies[0]->siegeArmies.size()) * 6);
}

TEST(WorldMapHelpersTest, SplittingAndSettingUpArmies) {
    Testing::TempDataDir data;
    // Builds an army of n siege armies with five soldiers each, all without a leader, so that only
    // the number of entries matters to the split.
    auto army = [](int32_t n) {
        auto a = std::make_shared<SiegeArmyConfig>();
        for (int32_t i = 0; i < n; ++i) a->siegeArmies.push_back(std::make_shared<SiegeArmy>("", 2000, 5));
        return a;
    };
    std::vector<SiegeArmyConfigPtr> armies{army(3), army(1), army(4)};
    // SplitTeam changes its input: the siege armies it returns are taken out of the armies passed
    // in. Half of 3 is rounded down, so 1 leaves and 2 stay.
    auto half = Utils::SplitTeam(armies, 0.5f);
    ASSERT_EQ(half.size(), 2u);  // the army of one stays whole
    EXPECT_EQ(half[0]->siegeArmies.size(), 1u);
    EXPECT_EQ(armies[0]->siegeArmies.size(), 2u);
    std::vector<SiegeArmyConfigPtr> four{army(4)};
    // Even a ratio of 1 does not empty an army: of 4 siege armies 3 leave and one stays behind.
    EXPECT_EQ(Utils::SplitTeam(four, 1.0f)[0]->siegeArmies.size(), 3u);

    auto a = std::make_shared<SerializableRoleData>(*Utils::GetSpecialRole(2000, 1, 1, true));
    auto b = std::make_shared<SerializableRoleData>(*Utils::GetSpecialRole(2004, 1, 1, true));
    // The six soldiers of 2017 are shared out in the order of the leaders: the first gets 4, the
    // second the 2 that are left, and each leader heads a siege army of his own.
    auto set = Utils::AutoConfigArmy({a, b}, {{2017, 6}});
    ASSERT_EQ(set.size(), 1u);
    ASSERT_EQ(set[0]->siegeArmies.size(), 2u);
    EXPECT_EQ(set[0]->siegeArmies[0]->leaderUID, a->guid);
    EXPECT_EQ(set[0]->siegeArmies[0]->soldierNum, 4);
    EXPECT_EQ(set[0]->siegeArmies[1]->soldierNum, 2);
    // leaderUID holds only a guid. SetLeaders looks it up among memberDatas, and GetLeader gives
    // the role found there.
    set[0]->SetLeaders();
    EXPECT_EQ(set[0]->siegeArmies[1]->GetLeader()->guid, b->guid);
    set[0]->memberDatas.push_back(a);
    EXPECT_THROW(set[0]->SetLeaders(), std::invalid_argument);  // two members of one guid
}

TEST(WorldMapHelpersTest, RandomMissionGold) {
    Testing::TempDataDir data;
    Testing::FixtureTables<Config::MonsterConfigManager> monsters(kMonsters);
    ScriptedDraws draws;
    // Asks for five waves at level 3. Monster 3 is the one row of rarity 1 in the table, so it is
    // the only boss that can be drawn.
    auto mission = Utils::CreateRandomMission("荒野", 5, 2, 1, 1, 100, 400, 0, 3);
    ASSERT_EQ(mission->waves->size(), 5u);
    int32_t bossWaves = 0;
    // Which wave gets the boss is not assumed: the loop accepts it anywhere, and the count after
    // the loop makes sure that there is exactly one.
    for (std::size_t i = 0; i < 5; ++i) {
        const auto& wave = (*mission->waves)[i];
        // Plain waves pay 100, 200, 300, 400 and 500 in turn. A boss adds 100 to its own wave
        // only, so a boss in the third wave would make that one 400 and leave the fourth at 400.
        const int32_t gold = 100 + static_cast<int32_t>(i) * 100;
        if (!wave.bossIds.empty()) {
            ++bossWaves;
            EXPECT_EQ(wave.productionGold, gold + 100);
            EXPECT_EQ(wave.bossIds, (std::vector<int32_t>{3}));
        } else {
            EXPECT_EQ(wave.productionGold, gold);
        }
        EXPECT_EQ(wave.level, 3);
    }
    EXPECT_EQ(bossWaves, 1);
    Testing::LogCapture log;
    // When the boss waves are not fewer than the waves, the mission is still made: the message is
    // logged and the single wave has no boss.
    auto noBoss = Utils::CreateRandomMission("荒野", 1, 1, 2, 1, 100, 400, 0, 1);
    EXPECT_TRUE(log.Contains("boss波次必须小于总波次"));
    EXPECT_TRUE((*noBoss->waves)[0].bossIds.empty());

    // A mission row's file is read from the mission folder only.
    data.Write("Mission/wave.txt", R"({"missionName":"试炼","waves":[{"level":2}]})");
    Config::MissionConfig row;
    // The row gives the bare name; the loader adds the folder and the .txt ending, so this finds
    // Mission/wave.txt.
    row.DataFileName = "wave";
    ASSERT_NE(Utils::LoadConfigMissionData(row), nullptr);
    EXPECT_EQ(Utils::LoadConfigMissionData(row)->missionName, "试炼");
    // Names that climb out of the folder, name a subfolder or are empty give a null result, not an
    // exception, so callers have to check for null.
    for (const char* bad : {"../wave", "..", "a/b", ""}) {
        row.DataFileName = bad;
        EXPECT_EQ(Utils::LoadConfigMissionData(row), nullptr) << bad;
    }
}

TEST(WorldMapHelpersTest, LeadersAndSiegeSoldiers) {
    Testing::TempDataDir data;
    auto leader = Utils::GetLeaderData(1, 109, 0);
    EXPECT_EQ(leader->soldierData->morale, leader->maxMorale);
    leader->leaderShip = 25;
    // The one-row unit table comes in after the leader is made, so GetLeaderData does not read it
    // but GetSoldierCount does. A leaderShip of 25 at 10 a unit gives 2 soldiers; the remainder is
    // dropped.
    Testing::FixtureTables<Config::WarUnitConfigManager> units(
        Testing::Docs{{"WarUnitConfig", R"({"data":[{"ID":109,"leaderShipPerUnit":10,"attrLst":[{"hp":1}]}]})"}});
    EXPECT_EQ(leader->GetSoldierCount(), 2);
    // Morale is already full here, so this shows the cap: recovering 500 more must not lift it
    // above maxMorale.
    leader->RecoveryHP(500);
    EXPECT_EQ(leader->soldierData->morale, leader->maxMorale);

    SiegeArmyData pool;
    pool.AddSiegeUnit(5, 3);
    pool.AddSiegeUnit(5, 3);
    // Taking from a kind that is not owned neither goes negative nor leaves an entry behind, and
    // the two additions of kind 5 merge, so the pool ends with a single entry.
    pool.CostSiegeUnit(7, 1);
    ASSERT_EQ(pool.ownedSiegeUnits.size(), 1u);
    EXPECT_EQ(pool.OwnedSiegeUnit(5), 6);
    EXPECT_EQ(pool.OwnedSiegeUnit(7), 0);

    int processed = 0;
    // The address of the counter is the key under which the listener is registered and later
    // removed.
    MsgManager::Instance().AddListener(&processed, EEvent::NewsProcessed, [&](const MsgParam&) { ++processed; }, -1, false);
    auto found = std::make_shared<News>(ENewsType::DiscoveryRes);
    found->DiscoveryRes("abc");
    found->Process();
    EXPECT_TRUE(found->processed);
    // Process marks a discovery as processed but sends no NewsProcessed message; the battle news
    // further down does send one.
    EXPECT_EQ(processed, 0);
    auto battle = std::make_shared<News>(ENewsType::WorldBattle);
    battle->BattleHappened("甲", "乙", true);
    battle->Process();
    EXPECT_EQ(processed, 1);
    EXPECT_EQ(battle->ParseBattleHappened(), std::make_tuple(std::string("甲"), std::string("乙"), true));
    // The manager outlives this test and the listener refers to a local counter, so it has to be
    // removed before the counter goes out of scope.
    MsgManager::Instance().RemoveListener(&processed, EEvent::NewsProcessed);
}

TEST(WorldMapHelpersTest, BossLandsAndEnemyOccupationFromTheMapFile) {
    Testing::TempDataDir data;
    Testing::Fixture<Config::WorldMapConfig> rows(Testing::Docs{{"WorldMapConfig", R"({"data":[
      {"ID":1,"MapType":3,"InitLevel":10,"MaxLevel":12},
      {"ID":2,"MapType":1,"InitLevel":9,"MapFileName":"fort","SystemDefenseTower":[7],"SysmteDefenseLord":[8,9]},
      {"ID":3,"MapType":1,"InitLevel":4,"MapFileName":"../fort","SystemDefenseTower":[7]},
      {"ID":4,"MapType":1,"InitLevel":4,"MapFileName":"missing","SystemDefenseTower":[7]}]})"}});
    BossLand boss(*Config::GetConfig<Config::WorldMapConfig>(1));
    boss.playerDefeatLevel = 3;
    // The current level is InitLevel plus playerDefeatLevel, 10 + 3, and is not held down to the
    // MaxLevel of 12.
    EXPECT_EQ(boss.GetCurLevel(), 13);
    EXPECT_EQ(boss.GetCurMaxLevel(), 12);
    // Only a win at the current level moves the boss on. A win at 11 is below 13 and changes
    // nothing; a win at 13 raises playerDefeatLevel from 3 to 4.
    boss.Completed(11);
    EXPECT_EQ(boss.playerDefeatLevel, 3);
    boss.Completed(13);
    EXPECT_EQ(boss.playerDefeatLevel, 4);

    data.Write("Map/fort.txt", R"({"sceneID":1,"sceneName":"fort","map":[
      {"x":0,"y":0,"type":1,"building":0,"mapNPC":0,"battleLayer":4},
      {"x":1,"y":0,"type":1,"building":0,"mapNPC":0,"battleLayer":3},
      {"x":2,"y":1,"type":1,"building":0,"mapNPC":0,"battleLayer":6},
      {"x":3,"y":1,"type":1,"building":0,"mapNPC":0,"battleLayer":4}],"sizeX":4,"sizeY":2})");
    WorldMapInstance place(*Config::GetConfig<Config::WorldMapConfig>(2));
    place.initEvilArmyOccupied();
    EXPECT_EQ(place.owner, OwnerEnemy);
    // Of the four cells, the two with battleLayer 4 become towers and the one with 6 the lord,
    // while 3 adds nothing. The lord comes last although his cell stands before the second tower's
    // in the file.
    ASSERT_EQ(place.defenseArmies.size(), 3u);
    EXPECT_EQ(place.defenseArmies[0].id, 7);  // a tower list of one gives every tower that entry
    EXPECT_EQ(place.defenseArmies[0].level, 1);
    EXPECT_EQ(place.defenseArmies[1].x, 3);
    EXPECT_EQ(place.defenseArmies[2].level, 6);  // the lord
    EXPECT_EQ(place.defenseArmies[2].x, 2);

    Testing::LogCapture log;
    // Row 3 has a refused file name and row 4 a file that is not there. Both places still pass to
    // the enemy, only without defenders, so owner alone does not tell that a map was read.
    for (int32_t id : {3, 4}) {
        WorldMapInstance refused(*Config::GetConfig<Config::WorldMapConfig>(id));
        refused.initEvilArmyOccupied();
        EXPECT_EQ(refused.owner, OwnerEnemy);
        EXPECT_TRUE(refused.defenseArmies.empty());
    }
    EXPECT_TRUE(log.Contains("地图文件名不合法"));
    EXPECT_FALSE(WorldMapInstance::IsSafeMapFileName("a/b"));
    EXPECT_FALSE(WorldMapInstance::IsSafeMapFileName("a..b"));
    // The length is passed because a string built from the bare literal would end at the null
    // character and test only "a".
    EXPECT_FALSE(WorldMapInstance::IsSafeMapFileName(std::string("a\0b", 3)));
    EXPECT_TRUE(WorldMapInstance::IsSafeMapFileName("fort_2"));

    // Both corners belong to the area, so the borders are inclusive on either side.
    Area area({0, 0}, {10, 5});
    EXPECT_TRUE(area.InArea({10, 5}));
    EXPECT_TRUE(area.InArea({0, 0}));
    EXPECT_FALSE(area.InArea({10.5f, 5}));
}

// Gives the city tests one map row and a calendar they can set: the code under test asks curDay,
// which reads the day field, so assigning day moves time.
class CityTest : public ::testing::Test {
protected:
    Testing::TempDataDir data;
    Testing::Fixture<Config::WorldMapConfig> rows{Testing::Docs{{"WorldMapConfig", R"({"data":[
      {"ID":1,"MapType":1,"Owner":11,"NormalSoldiers":[2000],"RareSoldiers":[2015],"RareRate":[5000],
       "AdventurerRate":0,"InitLevel":2,"OccuptEvent":77,"coordX":0.5,"coordY":0.25}]})"}}};
    int32_t day = 0;
    void SetUp() override {
        WorldMapServices::Instance().curDay = [this] { return day; };
    }
    // The services object is shared beyond this fixture and the callback holds this, so it must be
    // cleared before the fixture is destroyed.
    void TearDown() override { WorldMapServices::Instance().curDay = nullptr; }
    City Make() { return City(*Config::GetConfig<Config::WorldMapConfig>(1), true); }
};

TEST_F(CityTest, ANewCityAndItsPopulationAndTraining) {
    City city = Make();
    EXPECT_EQ(city.owner, OwnerNeutral);  // a row owner of 11 starts neutral
    EXPECT_EQ(city.Population, 10000);
    EXPECT_FLOAT_EQ(city.coord.x, 4096);
    EXPECT_FLOAT_EQ(city.coord.y, 1536);
    EXPECT_EQ(city.siegeArmyData.OwnedSiegeUnit(2000), 50);
    EXPECT_EQ(city.siegeArmyData.OwnedSiegeUnit(2015), 20);
    // RareRate counts in ten-thousandths: 5000 becomes 0.5.
    EXPECT_FLOAT_EQ(city.eliteRare[0], 0.5f);

    // Nothing grows on day 9. On day 10 the population gains one percent, 10000 to 10100.
    day = 9;
    city.UpdateDay(1);
    EXPECT_EQ(city.Population, 10000);
    day = 10;
    city.ProcessPopulation();
    EXPECT_EQ(city.Population, 10100);

    City trainer = Make();
    day = 30;
    // Setting the last population day to today keeps growth out of the sums, so only training
    // shows: 10000 - 210 = 9790.
    trainer.lastPopulationDay = 30;
    trainer.ProcessPopulation();
    EXPECT_EQ(trainer.TraingSoldier, 210);
    EXPECT_EQ(trainer.Population, 9790);
    day = 60;
    trainer.lastPopulationDay = 60;
    // Both kinds are added up because the test does not fix how new soldiers are split between
    // them.
    const int32_t before = trainer.siegeArmyData.OwnedSiegeUnit(2000) + trainer.siegeArmyData.OwnedSiegeUnit(2015);
    trainer.ProcessPopulation();
    // All 210 trainees are accounted for: 199 go back to the population and 11 become soldiers.
    EXPECT_EQ(trainer.Population, 9790 + 199);
    EXPECT_EQ(trainer.TraingSoldier, 0);
    EXPECT_EQ(trainer.siegeArmyData.OwnedSiegeUnit(2000) + trainer.siegeArmyData.OwnedSiegeUnit(2015), before + 11);

    // 7 / 3 gives batches of 2 and the last one takes the remainder. A total of 4 is not cut into
    // 1, 1 and 2 but stays a single batch.
    EXPECT_EQ(City::TrainingBatches(7, 3), (std::vector<int32_t>{2, 2, 3}));
    EXPECT_EQ(City::TrainingBatches(4, 3), (std::vector<int32_t>{4}));
}

TEST_F(CityTest, MarketEventsOccupationAndTeams) {
    City city = Make();
    // Lowering the need of an unknown item adds no entry. With an entry present, 2 - 3 stops at 0
    // and does not become -1.
    city.market.ItemNeedChange(5, -3);
    EXPECT_TRUE(city.market.itemFlowDic.empty());
    city.market.ItemNeedChange(5, 2);
    city.market.ItemNeedChange(5, -3);
    EXPECT_EQ(city.market.GetItemNeed(5), 0);

    Config::CityEventConfig enter;
    // Only the id is set. By its default place the event answers to EnterEvent and not to Tavern,
    // and it leaves the city's list once triggered.
    enter.eventId = 12;
    city.AddCityEvent(enter);
    std::vector<int32_t> completed;
    WorldMapServices::Instance().completeCityEvent = [&](int32_t id) { completed.push_back(id); };
    city.TriggerCityEvent(ECityEventPos::Tavern);
    EXPECT_TRUE(completed.empty());
    city.TriggerCityEvent(ECityEventPos::EnterEvent);
    EXPECT_EQ(completed, (std::vector<int32_t>{12}));
    EXPECT_TRUE(city.cityEventLst.empty());
    WorldMapServices::Instance().completeCityEvent = nullptr;

    // The queue is shared by the whole process, so it is emptied first; afterwards it must hold
    // just the row's OccuptEvent, 77.
    QueueManager::Instance().queuedMainPanelEvent.clear();
    city.Completed(2);
    EXPECT_EQ(city.owner, OwnerPlayer);
    EXPECT_EQ(QueueManager::Instance().queuedMainPanelEvent, (std::vector<int32_t>{77}));

    // An entry of 21 gives 2 and keeps 19; one of 20 gives none.
    city.siegeArmyData.ownedSiegeUnits = {{2000, 21}, {2015, 20}};
    // A tenth rounded down would be 2 for 20 as well as for 21, so the entry must exceed 20 before
    // it gives anything.
    auto team = city.CreateAdventurerTeam("巡逻队", static_cast<int32_t>(EWorldTeamAI::None));
    EXPECT_EQ(city.siegeArmyData.OwnedSiegeUnit(2000), 19);
    EXPECT_EQ(city.siegeArmyData.OwnedSiegeUnit(2015), 20);
    ASSERT_EQ(team->armies.size(), 1u);
    ASSERT_EQ(team->armies[0]->siegeArmies.size(), 1u);
    EXPECT_EQ(team->armies[0]->siegeArmies[0]->soldierNum, 2);
    EXPECT_EQ(team->teamType, EWorldTeamType::Kindom);
    EXPECT_EQ(team->teamLevel, 2);

    // Back home, the soldiers return; an attack carries population off.
    city.TeamBack(*team);
    EXPECT_EQ(city.siegeArmyData.OwnedSiegeUnit(2000), 21);

    // The saved form reads back.
    city.warehouse.AddItem(ItemData(1, 30));
    // SaveDatas runs before the text is written and LoadDatas after it is read; the warehouse
    // check below covers that pair.
    city.SaveDatas();
    auto text = Json::ToJson(city);
    City loaded;
    Json::FromJson(text, loaded);
    loaded.LoadDatas();
    EXPECT_EQ(loaded.warehouse.GetItemCount(1), 30);
    EXPECT_EQ(loaded.Population, city.Population);
    EXPECT_EQ(loaded.siegeArmyData.OwnedSiegeUnit(2000), 21);
}

}  // namespace
