/*
 * Checks the campaign world's saved records and a set of its rules: a stage written to JSON and
 * read back, map files loaded into a Scene, scores, steps, rates and supply costs, and a room's
 * cycle of building and recycling. A stage goes through SaveDatas before it is written and
 * LoadDatas after it is read, which ties its building pointers together again. Scene reads its
 * maps by name from the Map folder under the data path.
 */
#include <filesystem>

#include "config/SimpleBuildingConfig.h"
#include "config/WorldEventConfig.h"
#include "platform/base/Json.h"
#include "platform/base/Paths.h"
#include "player/ItemData.h"
#include "units/EquipData.h"
#include "world/FuncRoomData.h"
#include "world/older/MapScene.h"
#include "world/WorldFixture.h"
#include "world/WorldUtils.h"

using namespace Varnok;
using namespace Varnok::Base;
using Varnok::Testing::StageRow;

namespace {

class WorldRecordsTest : public Testing::WorldTest {
protected:
    WorldRecordsTest()
        : WorldTest({StageRow(40, 12, R"({"cost":0,"baseBuildings":[90,104,105,103]})", 92)}) {}
};

TEST_F(WorldRecordsTest, AStageAndItsBuildingsSaveAndLoadBackEqual) {
    auto world = Utils::StartStageWorld(-1, 40, 0);
    // The party, the battle and a warehouse are all given values first, so the round trip has more
    // to carry than a fresh stage.
    world->battleBuilding = world->buildingData.buildings[1];
    world->curBuilding = world->buildingData.buildings[2];
    world->buildingData.buildings[0]->warehouse.AddItem(ItemData(2, 3));
    world->SaveDatas();
    const std::string saved = Json::ToJson(*world);

    StageWorld loaded;
    Json::FromJson(saved, loaded);
    // This compares pointers, not contents: a separate copy would let changes made at the party's
    // building miss the one in the slot.
    loaded.LoadDatas();
    // The building the party stands at comes back as the one in its slot.
    EXPECT_EQ(loaded.curBuilding, loaded.buildingData.buildings[2]);
    EXPECT_EQ(loaded.buildingData.buildings[0]->warehouse.GetItemCount(2),
              world->buildingData.buildings[0]->warehouse.GetItemCount(2));
    ASSERT_EQ(loaded.cacheBuildingPool.size(), world->cacheBuildingPool.size());
    EXPECT_EQ(loaded.cacheBuildingPool.back()->id, 92);
    loaded.SaveDatas();
    // Comparing the whole text catches a saved value that loading drops, without naming each
    // field.
    EXPECT_EQ(Json::ToJson(loaded), saved);
}

TEST_F(WorldRecordsTest, TheMapFileLivesInTheDataFolder) {
    SceneData data;
    data.Init(3, 2, "a");
    std::vector<Coordinate> order;
    for (const auto& c : data.map) order.emplace_back(c.x, c.y);
    // Cells run column by column, so a cell's index is x * 2 + y here: map[3] is (1, 1) and map[4]
    // is (2, 0). The checks below rely on this order.
    EXPECT_EQ(order, (std::vector<Coordinate>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}));

    Scene scene;
    // No file has this name yet, so Init writes one with a default map of 100 cells.
    scene.Init("fresh");
    const auto file = Common::PersistentDataPath() / "Map" / "fresh.txt";
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(scene.map.size(), 100u);
    for (const char* bad : {"../x", "a/b", "a\\b", "..", ""})
        EXPECT_THROW(scene.Init(bad), std::invalid_argument) << bad;
    // The explicit length of 3 keeps the null character inside the name; a plain literal would end
    // at "a".
    EXPECT_THROW(scene.Init(std::string("a\0b", 3)), std::invalid_argument);

    data.map[0].battleLayer = BattleLayer::LordPlace;
    data.map[1].battleLayer = BattleLayer::DefendTowerPlace;
    data.map[2].battleLayer = BattleLayer::End;
    data.map[3].battleLayer = BattleLayer::Way;
    data.map[4].battleLayer = BattleLayer::Resource;
    data.map[5].mapNPC = 7;
    // The local SceneData hides the fixture's data folder of the same name, hence this->.
    this->data.Write("Map/layers.txt", Json::ToJson(data));
    scene.Init("layers");
    EXPECT_EQ(scene.lordPosLst, std::vector<Coordinate>{Coordinate(0, 0)});
    // Ways takes the lord's place as well as the way cell, and leaves out the tower at (0, 1) and
    // the end at (1, 0).
    EXPECT_EQ(scene.Ways(), (std::vector<Coordinate>{{0, 0}, {1, 1}}));
    EXPECT_EQ(scene.gatherCoords, std::vector<Coordinate>{Coordinate(2, 0)});
    EXPECT_EQ(scene.mapNpcs.size(), 1u);
    EXPECT_EQ(scene.Data.sceneName, "a");

    // Moves the last cell onto (0, 0), which map[0] already holds; two cells at one place make the
    // file invalid.
    data.map[5].x = 0;
    data.map[5].y = 0;
    this->data.Write("Map/twice.txt", Json::ToJson(data));
    EXPECT_THROW(scene.Init("twice"), std::invalid_argument);
    this->data.Write("Map/broken.txt", "{\"map\":[");
    EXPECT_THROW(scene.Init("broken"), std::invalid_argument);

    scene.NewCellBattleField(5, 3);
    // Whole-number halves: 5 / 2 = 2 and 3 / 2 = 1.
    EXPECT_EQ(scene.GetSceneCenter(), Coordinate(2, 1));
}

TEST_F(WorldRecordsTest, CampaignRules) {
    EXPECT_EQ(Utils::CalcDefaultScore(10, EGameOverType::Defeat), 3);
    EXPECT_EQ(Utils::CalcDefaultScore(-10, EGameOverType::Surrender), -3);
    EXPECT_EQ(Utils::CalcDefaultScore(10, EGameOverType::Retreat), 10);
    // One call moves one step, along x until it matches and then along y; at the target it stays
    // put.
    EXPECT_EQ(WorldManager::FastMove({2, 5}, {0, 0}), Coordinate(1, 5));
    EXPECT_EQ(WorldManager::FastMove({0, 5}, {0, 7}), Coordinate(0, 6));
    EXPECT_EQ(WorldManager::FastMove({0, 7}, {0, 7}), Coordinate(0, 7));

    struct Skills : DefaultWorldPlayerServices {
        std::vector<int32_t> completed;
        int32_t TeamAdventureSkillLevel(int32_t) const override { return 2; }
        bool IsStoryComplete(int32_t id) const override { return id == 1; }
        void CompleteEvent(int32_t id) override { completed.push_back(id); }
    };
    auto skills = std::make_shared<Skills>();
    RegisterWorldPlayerServices(skills);
    Config::EventEffectResult result;
    result.rate = 0.5f;
    // The modifier counts once per skill level: 0.5 + 2 * -0.3 = -0.1, which is raised to 0.
    result.rateModifies.push_back({EResultRateType::TeamAdventurerSkill, 1, -0.3f});
    EXPECT_EQ(Utils::CalcFixedResultRate(result), 0.0f);

    auto modify = std::make_shared<RoleModify>();
    modify->modifyData = Utils::GenerateEquip(92, 1, -1);
    modify->cost = 7;
    EXPECT_EQ(Utils::GetSupplyCost(CommonSingleReward(modify)), 7);
    EXPECT_EQ(Utils::GetSupplyCost(CommonSingleReward(Config::ItemKVP{1, 3})), 0);
    modify->modifyData = std::make_shared<EquipData>();  // the empty piece has no row
    EXPECT_THROW(Utils::GetSupplyCost(CommonSingleReward(modify)), std::invalid_argument);

    int followUps = 0;
    int storyEvents = 0;
    MsgManager::Instance().AddListener(this, EEvent::TriggerEvent, [&](const MsgParam&) { ++storyEvents; }, -1, false);
    // Skills reports story 1 as complete, so the follow-up runs at once and no story event is
    // raised. The next call shows that the follow-up may be null.
    Utils::TriggerStory(1, [&] { ++followUps; });
    Utils::TriggerStory(1, nullptr);
    EXPECT_EQ(followUps, 1);
    EXPECT_EQ(storyEvents, 0);
    MsgManager::Instance().RemoveListener(this, EEvent::TriggerEvent);
}

TEST_F(WorldRecordsTest, RoomsRecycleAndKeepTheirRewards) {
    Testing::Fixture<Config::SimpleBuildingConfig> rooms({{"SimpleBuildingConfig", R"({"data":[
        {"ID":1,"terrainType":0,"cost":7},{"ID":2,"terrainType":0,"cost":1}]})"}});
    FuncRoomData room;
    EXPECT_EQ(room.GetDesc(), "这里可以建造些什么");
    EXPECT_EQ(room.GetRecyclePoint(), 0);
    struct Case {
        int32_t row;
        EFuncRoomState state;
        // Points are cut to whole numbers: a cost of 7 brings 3 from a normal room and 1 from
        // ruins, and a cost of 1 in ruins brings nothing.
        int32_t points;
    } cases[] = {{1, EFuncRoomState::Normal, 3}, {1, EFuncRoomState::Ruins, 1}, {2, EFuncRoomState::Ruins, 0}};
    for (const auto& c : cases) {
        room.Build(*Config::GetConfig<Config::SimpleBuildingConfig>(c.row), c.state);
        EXPECT_EQ(room.GetRecyclePoint(), c.points) << c.row;
    }
    room.rewardLst.push_back(std::make_shared<CommonSingleReward>(5));
    room.Build(*Config::GetConfig<Config::SimpleBuildingConfig>(1), EFuncRoomState::Normal);
    EXPECT_EQ(room.rewardLst.size(), 1u);  // a second build keeps what waits
    // Put into ruins first, so that the check for Normal shows Recycle resetting the state.
    room.RoomState = EFuncRoomState::Ruins;
    room.Recycle();
    EXPECT_TRUE(room.IsEmpty());
    EXPECT_EQ(room.RoomState, EFuncRoomState::Normal);
    EXPECT_TRUE(room.rewardLst.empty());
}

}  // namespace
