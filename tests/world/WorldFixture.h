// Small stages for the campaign world's tests: fixture buildings, enemy pools, stages and refresh
// events loaded through the real loader as overrides (professions, rewards and items are the
// shipped ones), the shared random source reseeded, and the world's player seam held by a
// recording default that the test can read and set.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/BuildingConfig.h"
#include "config/ConfigManager.h"
#include "config/EnemyPoolConfig.h"
#include "config/GameConsts.h"
#include "config/RefreshEventConfig.h"
#include "config/StageConfig.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "support/ConfigFixture.h"
#include "support/TestSupport.h"
#include "world/CellBuilding.h"
#include "world/StageWorld.h"
#include "world/WorldManager.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Testing {

// Shipped professions: 3101 wolf and 3014 raider (melee), 3020 goblin archer (ranged), 3201 chief.
// Buildings: 18 dead end; 90 camp (pool 900 at cost 0, reward 1000); 91 camp whose only pool costs 5; 92 boss
// base (chief boss, pool 900); 93 camp with a three-wolf template pool and pool 900; 94 camp of
// cost-1 archers; 95 hard-template camp (index 1, level + 3); 96 filler camp tagged with refresh
// events 1 and 2; 97 override target; services 100 GM, 101 Trader, 102 Blacksmith, 103 Hire,
// 104 Healer, 105 Divination, 106 Train, 107 friendly, 108 GM + Train.
inline const char* kWorldBuildings = R"({"data":[
  {"ID":18,"Name":"死路","buildingType":5},
  {"ID":90,"Name":"营地","buildingType":2,"rewardPoolId":1000,"enemyPoolLst":[{"poolId":900,"costPerScore":0}]},
  {"ID":91,"Name":"贵营","buildingType":2,"enemyPoolLst":[{"poolId":900,"costPerScore":5}]},
  {"ID":92,"Name":"王座","buildingType":3,"bossDataLst":[{"id":3201,"overrideLevel":-1}],
   "enemyPoolLst":[{"poolId":900,"costPerScore":0}]},
  {"ID":93,"Name":"狼窝","buildingType":2,
   "enemyPoolLst":[{"poolId":901,"costPerScore":0},{"poolId":900,"costPerScore":0}]},
  {"ID":94,"Name":"箭塔","buildingType":1,"enemyPoolLst":[{"poolId":902,"costPerScore":1}]},
  {"ID":95,"Name":"难营","buildingType":2,"enemyHardLevelTemplate":1,
   "enemyPoolLst":[{"poolId":900,"costPerScore":0}]},
  {"ID":96,"Name":"标记营","buildingType":2,"refresEventLst":[1,2],
   "enemyPoolLst":[{"poolId":900,"costPerScore":0}]},
  {"ID":97,"Name":"替换营","buildingType":2,"enemyPoolLst":[{"poolId":900,"costPerScore":0}]},
  {"ID":100,"Name":"管理员","buildingType":5,"buildingEvent":10},
  {"ID":101,"Name":"商人","buildingType":0,"buildingEvent":2},
  {"ID":102,"Name":"铁匠","buildingType":0,"buildingEvent":3},
  {"ID":103,"Name":"招募","buildingType":0,"buildingEvent":5},
  {"ID":104,"Name":"医院","buildingType":0,"buildingEvent":1},
  {"ID":105,"Name":"占卜","buildingType":0,"buildingEvent":4},
  {"ID":106,"Name":"训练","buildingType":0,"buildingEvent":12},
  {"ID":107,"Name":"友营","buildingType":2,"forceFriendly":true},
  {"ID":108,"Name":"管理训练","buildingType":0,"buildingEvent":10,"worldEventLst":[3]}
]})";

inline const char* kWorldPools = R"({"data":[
  {"ID":900,"enemyLst":[{"configId":3101,"rate":1},{"configId":3014,"rate":1}]},
  {"ID":901,"enemyLst":[{"configId":3101,"rate":1}],"templateLst":[{"templateEnemyLst":[3101,3101,3101]}]},
  {"ID":902,"enemyLst":[{"configId":3020,"rate":1}]}
]})";

inline const char* kWorldRefreshEvents = R"({"data":[
  {"ID":1,"priority":3,"overrideBuildingId":94},
  {"ID":2,"priority":1,"overrideBuildingId":97,"guideName":"tagGuide"}
]})";

// A stage row with its pools written in JSON.
inline std::string StageRow(int32_t id, int32_t size, const std::string& pools, int32_t boss = 0,
                            const std::string& extra = "") {
    return "{\"ID\":" + std::to_string(id) + ",\"Name\":\"s" + std::to_string(id) + "\",\"size\":" +
           std::to_string(size) + ",\"bossBuilding\":" + std::to_string(boss) + ",\"buildingPools\":[" + pools +
           "]" + (extra.empty() ? "" : "," + extra) + "}";
}

class WorldTest : public ::testing::Test {
protected:
    explicit WorldTest(const std::vector<std::string>& stages = {})
        : tables({{"BuildingConfig", kWorldBuildings}}),
          pools({{"EnemyPoolConfig", kWorldPools}}),
          refresh({{"RefreshEventConfig", kWorldRefreshEvents}}),
          stageTable({{"StageConfig", StagesDoc(stages)}}) {
        Base::Utils::RandomTool::Reseed(7);
        Base::RegisterWorldPlayerServices(player);
    }
    ~WorldTest() override {
        Base::RegisterWorldPlayerServices(nullptr);
        Base::WorldManager::Instance().buildingPrepared = nullptr;
    }

    static std::string StagesDoc(const std::vector<std::string>& stages) {
        std::string doc = "{\"data\":[";
        for (std::size_t i = 0; i < stages.size(); ++i) doc += (i ? "," : "") + stages[i];
        return doc + "]}";
    }

    // A building prepared outside any stage (world score 1 unless a stage is current).
    Base::CellBuildingPtr Prepared(int32_t id, int32_t soldiers, int32_t level = 5) {
        auto building = Base::CellBuilding::Create(id, soldiers, level, 0);
        Base::WorldManager::Instance().ApplyBuilding(player->curWorld.get(), *building);
        return building;
    }

    TempDataDir data;
    FixtureTables<Config::ConfigManager<Config::BuildingConfig>> tables;
    Fixture<Config::EnemyPoolConfig> pools;
    Fixture<Config::RefreshEventConfig> refresh;
    Fixture<Config::StageConfig> stageTable;
    std::shared_ptr<Base::DefaultWorldPlayerServices> player = std::make_shared<Base::DefaultWorldPlayerServices>();
};

// Every building a generated stage holds: the visible slots, then the queue still to come.
inline std::vector<Base::CellBuildingPtr> AllBuildings(const Base::StageWorld& world) {
    std::vector<Base::CellBuildingPtr> all;
    for (const auto& b : world.buildingData.buildings)
        if (b && b->id != 18) all.push_back(b);
    all.insert(all.end(), world.cacheBuildingPool.begin(), world.cacheBuildingPool.end());
    return all;
}

}  // namespace Varnok::Testing
