// Cities and villages of the older world map: population, trained soldiers, tavern heroes, news,
// city events, a market and the teams a city sends out.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "defs/OlderModeEnums.h"
#include "platform/base/Reflect.h"
#include "player/LeaderData.h"
#include "player/News.h"
#include "player/SiegeArmy.h"
#include "player/Warehouse.h"
#include "units/EquipData.h"
#include "units/SerializableRoleData.h"
#include "world/older/WorldMapInstance.h"

namespace Varnok::Config {
struct CityEventConfig;
}

namespace Varnok::Base {

// Names alone are enough here, because the class below uses these types through references and
// shared_ptr; code that looks inside one of them needs its own header.
class Adventurer;
class WorldMapTeam;
class Task;

// One event attached to a city: the place where it is met and the id of its event. A default entry
// has id 0 at EnterEvent.
struct CityEvent {
    ECityEventPos posType = ECityEventPos::EnterEvent;
    int32_t eventId = 0;

    VARNOK_REFLECT(CityEvent, Varnok::Reflect::NoBase, posType, eventId)
};

class CityBuilding {
public:
    void HandleOnNewDay(int32_t /*addDay*/) {}
};

// The entry repeats its item id because the saved list is a plain vector and has no key to carry
// it.
struct ItemFlow {
    int32_t id = 0;
    int32_t need = 0;

    VARNOK_REFLECT(ItemFlow, Varnok::Reflect::NoBase, id, need)
};

class Market {
public:
    // A constexpr member is shared by every market and stays out of the reflected list, so
    // changing one of these rates also applies to markets that were saved earlier.
    static constexpr float marketRate = 0.3f;
    static constexpr float storageRate = 0.7f;
    static constexpr float lackRate = 5;
    static constexpr int32_t marketRange = 3;
    static constexpr float aSmall = 0.005f;
    static constexpr float minPriceRate = 0.05f;

    Warehouse warehouse;
    int32_t level = 1;
    std::vector<ItemFlow> itemFlowList;  // the saved form
    // Lookup by item id. It is absent from the reflected fields below, so a change made here
    // reaches saved data only once it is also in itemFlowList.
    std::map<int32_t, ItemFlow> itemFlowDic;

    Market() = default;
    explicit Market(int32_t level_) : level(level_) {}
    int32_t GetItemNeed(int32_t itemId) const;
    void ItemNeedChange(int32_t itemId, int32_t value);
    void SaveDatas();
    void LoadDatas();

    VARNOK_REFLECT(Market, Varnok::Reflect::NoBase, warehouse, level, itemFlowList)
};

// The industry guild keeps nothing of its own yet, so saving and loading it keep nothing either
// (its saved form is the empty object); nothing can be lost until it holds something.
class IndustryGuild {
public:
    void SaveDatas() {}
    void LoadDatas() {}
};

// A place on the world map with its own people, stores and teams. The day counters below belong
// with the RefreshDay constants, which give the interval in days between two runs of a step.
class City : public WorldMapInstance {
public:
    static constexpr int32_t PopulationRefreshDay = 10;
    static constexpr int32_t PatrolRefreshDay = 5;
    static constexpr int32_t MarketRefreshDay = 10;
    static constexpr int32_t TrainingRefreshDay = 30;
    static constexpr int32_t NewsProcessDay = 10;

    int32_t kindType = -1;
    std::vector<int32_t> normalSoldiers;
    std::vector<int32_t> rareSoldiers;
    float adventurerRate = 0;
    std::vector<float> eliteRare;
    std::vector<CityEvent> cityEventLst;
    std::vector<std::string> patrolTeamLst;
    // Starts a whole PatrolRefreshDay before day 0, so the interval has already passed on day 0: 0
    // - (-5) = 5. The market counter below does the same with 10 days.
    int32_t lastPatrolSendDay = -5;
    int32_t lastRefreshMarketDay = -10;
    // Starts at day 0, unlike the two counters above, so a full interval has first passed on day
    // 10 for the population and on day 30 for the training.
    int32_t lastPopulationDay = 0;
    int32_t lastTrainingDay = 0;
    std::vector<RoleDataPtr> tavernHeroLst;
    std::vector<NewsPtr> newsLst;
    std::vector<SiegeArmyConfigPtr> missionTeamConfigs;
    int32_t Population = 10000;
    int32_t TraingSoldier = 0;
    // The city's own store, separate from market.warehouse; goods put in one do not show up in the
    // other.
    Warehouse warehouse;
    Market market{1};
    int32_t forcePower = 10000;
    int32_t adventurerPower = 0;
    int32_t gatherPower = 0;
    int32_t logPower = 0;
    int32_t traderPower = 0;
    std::vector<int32_t> recipeList;
    std::vector<std::shared_ptr<EquipData>> equipList;
    SiegeArmyData siegeArmyData;

    City() = default;
    City(const Config::WorldMapConfig& row, bool isCity);

    void UpdateDay(int32_t addDay);
    void ProcessPopulation();
    void ProcessNews();
    std::shared_ptr<Adventurer> GenerateAdventurer(float rare);
    int32_t GetGenerateSoldierId() const;
    float GetFixedAdventurerRate() const;
    std::shared_ptr<WorldMapTeam> CreateAdventurerTeam(const std::string& teamName, int32_t teamAI);
    void Refresh(const std::vector<SiegeArmyConfigPtr>& armies);
    void AttackByTeam(WorldMapTeam& attacker);
    void TeamBack(WorldMapTeam& team);
    void GetTrophies(Warehouse& other);
    void AddCityEvent(const Config::CityEventConfig& config);
    void TriggerCityEvent(ECityEventPos posType);
    void SetPlayerOccupied() override { WorldMapInstance::SetPlayerOccupied(); }
    // Ignores its argument and goes through the virtual call, so a derived class that overrides
    // SetPlayerOccupied also changes what completion does.
    void Completed(int32_t) override { SetPlayerOccupied(); }
    // Whole thousands plus one: 0 to 999 gives rank 1, 1000 gives 2 and 2500 gives 3. There is no
    // upper limit.
    int32_t CalcGatherRank() const { return gatherPower / 1000 + 1; }
    int32_t CalcTraderRank() const { return traderPower / 1000 + 1; }
    void SaveDatas();
    void LoadDatas();
    void ProductTeams() {}
    void ProcessMarket() {}
    void ProcessProduction() {}
    void OccupiedBy(WorldMapTeam&) {}
    void GenerateTraderTeam(const std::vector<int32_t>&) {}
    void SendMissionTeam(Task&, int32_t) {}

    // Adds soldiers of a batch (split by the training step).
    static std::vector<int32_t> TrainingBatches(int32_t c, int32_t d);

    // Names the base class first and then the city's own fields. A new field has to be added here
    // too, or reflection does not know it.
    VARNOK_REFLECT(City, WorldMapInstance, kindType, normalSoldiers, rareSoldiers, adventurerRate, eliteRare,
                   cityEventLst, patrolTeamLst, lastPatrolSendDay, lastRefreshMarketDay, lastPopulationDay,
                   lastTrainingDay, tavernHeroLst, newsLst, missionTeamConfigs, Population, TraingSoldier, warehouse,
                   market, forcePower, adventurerPower, gatherPower, logPower, traderPower, recipeList, equipList,
                   siegeArmyData)
};
using CityPtr = std::shared_ptr<City>;

}  // namespace Varnok::Base
