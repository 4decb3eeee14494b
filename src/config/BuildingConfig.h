// Buildings of a stage run: their kind, their services, their enemies, rewards and stories.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"
#include "config/EnemyPoolConfig.h"
#include "defs/WorldEnums.h"

namespace Varnok::Config {

// A boss of a building.
struct RoleGenerateData {
    int32_t id = 0;              // profession
    int32_t overrideLevel = -1;  // -1 = the building's level
    std::vector<int32_t> modifyLst;
    VARNOK_REFLECT(RoleGenerateData, Varnok::Reflect::NoBase, id, overrideLevel, modifyLst)
};

struct BuildingConfig : BaseConfig {
    static constexpr const char* DefaultDesc = "没什么特别。";

    Base::ECellBuildingType buildingType = Base::ECellBuildingType::SupplyPoint;
    int32_t overrideSoldierCount = 0;
    bool overrideElementFlag = false;
    int32_t overrideElementBalance = 0;
    std::string path;
    Base::EBuildingEvent buildingEvent = Base::EBuildingEvent::None;
    int32_t rewardPoolId = 0;  // 0 = the stage's base reward
    int32_t hiddenRewardPoolId = 0;
    std::vector<RoleGenerateData> bossDataLst;
    int32_t enemyHardLevelTemplate = -1;  // index into the stage's hard templates; -1 = own pools
    std::vector<EnemyPoolKVP> enemyPoolLst;
    std::vector<EnemyPoolKVP> reinforcePoolLst;
    int32_t initGod = 0;
    std::string guideName;
    std::string appearGuideName;
    std::vector<int32_t> worldEventLst;
    std::vector<int32_t> refresEventLst;
    std::vector<int32_t> msgLst;
    bool canRefresh = false;
    bool forceFriendly = false;
    int32_t openingStoryId = 0;
    int32_t storyTask = 0;
    std::string desc;
    std::string battleDesc;
    int32_t goodRewardId = 0;
    int32_t goodCount = 0;
    Base::EPriceType goodPriceType = Base::EPriceType::Gold;
    std::vector<ItemKVP> extraGoodItemLst;
    float eventRateOverride = -1.0f;  // -1 = the normal chance
    int32_t extraWorldEventPoolId = 0;  // 0 = the stage's pool
    int32_t memberRewardId = 0;
    int32_t memberCount = 0;
    bool isBattleField = false;
    int32_t completeWarzoneId = 0;
    bool forceEvent = false;
    float terrainRate = 0.0f;
    float easyBuildingRate = 0.0f;

    std::string GetDesc() const { return desc.empty() ? DefaultDesc : desc; }
    std::string GetBattleDesc() const { return battleDesc.empty() ? GetDesc() : battleDesc; }

    VARNOK_REFLECT(BuildingConfig, BaseConfig, buildingType, overrideSoldierCount, overrideElementFlag,
                   overrideElementBalance, path, buildingEvent, rewardPoolId, hiddenRewardPoolId, bossDataLst,
                   enemyHardLevelTemplate, enemyPoolLst, reinforcePoolLst, initGod, guideName, appearGuideName,
                   worldEventLst, refresEventLst, msgLst, canRefresh, forceFriendly, openingStoryId, storyTask, desc,
                   battleDesc, goodRewardId, goodCount, goodPriceType, extraGoodItemLst, eventRateOverride,
                   extraWorldEventPoolId, memberRewardId, memberCount, isBattleField, completeWarzoneId, forceEvent,
                   terrainRate, easyBuildingRate)
};

class BuildingConfigManager : public ConfigManager<BuildingConfig> {
public:
    // The one building of that type. The index is built at the first call that succeeds; a table
    // with two buildings of one type fails, and so does a type without a building.
    static const BuildingConfig* GetType2ConfigTable(Base::ECellBuildingType type);
};

}  // namespace Varnok::Config
