// Teams of the older world map: bands of armies on a grid cell and a plane position, with carried
// items, captives and news, a strategy and an AI of their kind. The world advances them by whole
// in-game hours; they walk one cell an hour, x first.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Coordinate.h"
#include "platform/base/Reflect.h"
#include "player/News.h"
#include "player/SiegeArmy.h"
#include "player/Warehouse.h"
#include "units/SerializableRoleData.h"
#include "world/older/WorldMapServices.h"

namespace Varnok::Base {

class Task;
class WorldMapInstance;
class WorldEventPlace;
class WorldMapTeamAI;

enum class EWorldTeamAI : int32_t {
    None = 0,
    Patrol = 1,
    Mission = 2,
    Gather = 3,
    Trade = 4,
    Explore = 5,
    Siege = 6,
    Reinforcements = 7,
};
enum class EWorldTeamStrategy : int32_t {
    Stationed = 0,
    Move = 1,
    Catch = 2,
    Back = 3,
    Enter = 4,
    Search = 5,
    MoveMap = 6,
    MoveEventPlace = 7,
    Gather = 8,
    CityAction = 9,
};
const char* StrategyName(EWorldTeamStrategy strategy);

class WorldMapTeam : public std::enable_shared_from_this<WorldMapTeam> {
public:
    static constexpr int32_t catchIdleTime = 2;

    std::string guid;
    Coordinate pos;
    Coordinate targetPos;
    Coordinate patrolAroundPos;
    bool willEnterBattleField = false;
    CoordFloat coord;
    Warehouse warehouse;
    std::vector<SiegeArmyConfigPtr> armies;
    std::vector<NewsPtr> newsList;
    std::string name;
    std::string targetTeamGuid;
    int32_t targetMapId = 0;
    std::string targetEventPlaceGuid;
    CoordFloat targetCoord;
    bool inBattleFlag = false;
    int32_t carryPopulation = 0;
    float speed = 0;
    float interactRange = 20;
    float view = 200;
    EWorldTeamType teamType = EWorldTeamType::Monster;
    EWorldTeamAI aiType = EWorldTeamAI::None;
    EWorldTeamStrategy strategy = EWorldTeamStrategy::Stationed;
    bool isMoving = false;
    std::function<void()> moveDoneEvent;  // not saved
    CoordFloat patrolAroundCoord;
    CoordFloat prevCoord;
    std::string bindingTaskGuid;
    std::string targetTaskGuid;
    int32_t curStrategyMaxHour = 0;
    int32_t curStrategyHour = 0;
    int32_t curCatchIdleHour = 0;
    int32_t teamLevel = 0;
    int32_t enterMapId = 0;
    bool isDisband = false;
    float recovery = 0.1f;
    std::vector<RoleDataPtr> captiveLst;
    int32_t belongededMapId = 0;
    std::string belongedEventPlace;
    EEnterPlaceType belongType = EEnterPlaceType::City;

    // The reader's form: no AI until LoadDatas.
    WorldMapTeam();
    WorldMapTeam(std::string name, EWorldTeamType type, EWorldTeamAI ai, CoordFloat coord, float speed);
    ~WorldMapTeam();

    void InitAi(bool resetFlag);
    void SetTeamForce(std::vector<SiegeArmyConfigPtr> armies);
    void SaveDatas();
    void LoadDatas();
    // Raises TeamDisappear when entering a map (id not 0), TeamAppear when leaving (p1 = the team).
    void SetEnterMapId(int32_t mapId);
    void Update(int32_t hour);
    void UpdateNoneAI(int32_t) {}
    void UpdateBattleTeam(int32_t hour);
    // One cell toward targetPos, x first; then the AI's AfterMove.
    void MoveToTargetPos();
    void MoveDoneEvent();
    void ChangeStrategy(EWorldTeamStrategy next);
    void SetPatrolAround(Coordinate centre, bool catchCD);
    void SetBackToCity();
    void SetPlayerMoveTargetPos(CoordFloat target, const std::string& guid);
    void SetActionFlag(bool flag) { actionFlag = flag; }
    void ActionDone() { actionFlag = false; }
    bool GetActionFlag() const { return actionFlag; }
    bool IsEnemy(const WorldMapTeam& other) const;
    int32_t GetGuild() const;
    int32_t GetSearchRange() const { return 400; }
    bool CheckOutCatchRange() const;

    std::shared_ptr<WorldMapTeam> GetTargetTeam() const { return targetTeam.lock(); }
    const std::shared_ptr<WorldMapInstance>& GetTargetMap() const { return targetMap; }
    const std::shared_ptr<WorldEventPlace>& GetTargetEventPlace() const { return targetEventPlace; }
    WorldMapTeamAI* GetTeamAI() const { return teamAI.get(); }
    std::shared_ptr<Task> GetTargetTask();
    // The world resolves the targets from their guid and id.
    void SetTargets(std::shared_ptr<WorldMapTeam> team, std::shared_ptr<WorldMapInstance> map,
                    std::shared_ptr<WorldEventPlace> place);
    // The task lookup of GetTargetTask (the world's task manager); until set there are no tasks.
    using TaskFinder = std::function<std::shared_ptr<Task>(const std::string& guid)>;
    static void SetTaskFinder(TaskFinder finder);

    bool MoveToTargetTeam() { return false; }
    bool MoveToTargetMap() { return false; }
    bool MoveToTargetEventPlace() { return false; }
    void NonPlayerEnterMapItem(const std::shared_ptr<WorldMapInstance>& map);
    void NonPlayerEnterMapItem(const std::shared_ptr<WorldEventPlace>& place);
    void AddNews(NewsPtr news) { newsList.push_back(std::move(news)); }
    int32_t GetTotalPower() const;
    int32_t GetMaxAdventureSkillLevel(int32_t skillType) const;
    std::vector<int32_t> GetAdventureSkillLevelList(int32_t skillType) const;
    void ShareExp(int32_t totalExp);

    VARNOK_REFLECT(WorldMapTeam, Varnok::Reflect::NoBase, guid, pos, targetPos, patrolAroundPos, willEnterBattleField,
                   coord, warehouse, armies, newsList, name, targetTeamGuid, targetMapId, targetEventPlaceGuid,
                   targetCoord, inBattleFlag, carryPopulation, speed, interactRange, view, teamType, aiType, strategy,
                   isMoving, patrolAroundCoord, prevCoord, bindingTaskGuid, targetTaskGuid, curStrategyMaxHour,
                   curStrategyHour, curCatchIdleHour, teamLevel, enterMapId, isDisband, recovery, captiveLst,
                   belongededMapId, belongedEventPlace, belongType)

private:
    std::unique_ptr<WorldMapTeamAI> teamAI;
    std::weak_ptr<WorldMapTeam> targetTeam;  // teams chase each other: never an owning cycle
    std::shared_ptr<WorldMapInstance> targetMap;
    std::shared_ptr<WorldEventPlace> targetEventPlace;
    std::shared_ptr<Task> targetTask;
    bool actionFlag = false;
};
using WorldMapTeamPtr = std::shared_ptr<WorldMapTeam>;

namespace Utils {
// A team of the armies, leaders rebuilt, at that level.
WorldMapTeamPtr CreateAdventurerTeam(int32_t level, std::vector<SiegeArmyConfigPtr> armyConfigs, CoordFloat coord,
                                     const std::string& name, EWorldTeamType teamType, EWorldTeamAI teamAI);
// A team of generated monster armies; a Task team is named "[任务]" + name and has no AI, any
// other gets the patrol AI.
WorldMapTeamPtr CreateMonsterTeam(int32_t level, int32_t rank, CoordFloat coord, const std::string& name,
                                  EWorldTeamType teamType);
std::vector<SiegeArmyConfigPtr> SplitTeam(WorldMapTeam& team, float splitRate);
}  // namespace Utils

}  // namespace Varnok::Base
