// One stage of an expedition: the queue of generated buildings (the boss last) and the row of
// visible slots it is shown through, a march at a time. Every move or march raises the player's
// alert level; a march refills every slot from the queue. The player state holds the current one
// (ShipData.curWorld) and starts it with InitWorld.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Coordinate.h"
#include "defs/HomeEnums.h"
#include "player/PlayerRecords.h"
#include "platform/base/Reflect.h"
#include "world/CellBuilding.h"

namespace Varnok::Config {
struct StageConfig;
}

namespace Varnok::Base {

struct BuildingCoordLess {
    bool operator()(Coordinate a, Coordinate b) const { return a.x != b.x ? a.x < b.x : a.y < b.y; }
};
using BuildingDic = std::map<Coordinate, CellBuildingPtr, BuildingCoordLess>;

// The visible buildings of a stage run, in slot order.
class BuildingData {
public:
    std::vector<CellBuildingPtr> buildings;

    // Coordinate to building, in list order, every building's store rebuilt on the way. Two
    // buildings on one coordinate throw std::invalid_argument.
    BuildingDic LoadBuildingDic();
    std::vector<CellBuildingPtr> GetBuildings(ECellBuildingType type) const;
    void SaveDatas();

    VARNOK_REFLECT(BuildingData, Varnok::Reflect::NoBase, buildings)
};

enum class EStageWorldState : int32_t {
    Normal = 0,
    Encounter = 1,
    ShipEncounter = 2,
};

// Another player's hero offered for borrowing (the player data's web-service record).
struct ServerHelpUserData;

class StageWorld : public std::enable_shared_from_this<StageWorld> {
public:
    int32_t objId = -1;
    int32_t configId = 0;
    int32_t lightCount = 0;
    int32_t soldierBaseCount = 0;
    BuildingData buildingData;
    bool isInit = false;
    Coordinate missionTeamCoord;
    CellBuildingPtr battleBuilding;
    CellBuildingPtr curBuilding;
    // The visible slot of curBuilding (-1: none, or one that stands in no slot), so the building
    // the party stands at is still current after a load.
    int32_t curBuildingSlot = -1;
    // The stage's own tutorial guide was set up on this run (the landed screen opens again after
    // every battle, and the lesson must not start over). Not saved: a loaded run sets it up anew,
    // as its guide went with the scene.
    bool stageGuideSetUp = false;
    EStageWorldState state = EStageWorldState::Normal;
    EShipWorkState shipWorkState = EShipWorkState::None;
    int32_t moveTime = 0;
    int32_t level = 0;
    std::vector<CellBuildingPtr> cacheBuildingPool;  // still to come, the boss last
    std::vector<GoodsPtr> godCheatGoodLst;
    int32_t maxMoveTime = 0;
    int32_t explorePoint = 0;
    int32_t enginePoint = 0;
    // Borrowable heroes of other players, emptied at every move. Saved with the run, so a load
    // offers the same heroes and the service is not asked again for this stage.
    std::vector<std::shared_ptr<ServerHelpUserData>> serverHelpDataLst;
    int32_t requestCount = 1;

    // The reader's form.
    StageWorld() = default;
    // Stage row configId with that element balance; the area's level and soldier count when
    // areaId is not 0, the stage's soldier count when it overrides one; a fresh goods offer.
    StageWorld(int32_t objId, int32_t configId, int32_t lightCount, int32_t areaId);

    // Generates the buildings once.
    void InitWorld();
    // The stage row, looked up at every call (a table replaced at run time never leaves a stale
    // row behind); nullptr when the table has none.
    const Config::StageConfig* GetStageConfig() const;
    // Buildings shown per march.
    int32_t GetSelectCountPerMarch() const;
    // Six drops of pool 70 (71 for gems) as goods paid in wishing stones, price 1.
    void RefreshGoodsLst(bool isGem);

    void MoveCoord(Coordinate coord);
    // One move or march: the ship's building data updated, moveTime and the alert level up by 1.
    void CostTime();
    // The march: CostTime, every slot refilled, no current building.
    void RefreshAllBuilding();
    // Refills the slot whose building has that building's coordinate; no other slot is touched.
    void RefreshBuilding(const CellBuildingPtr& building);
    void GenerateNextBuilding(int32_t slot);
    // The queue's first building, or a new dead end when the queue is empty.
    CellBuildingPtr GetNextBuilding();
    void ChangeCurBuilding(const CellBuildingPtr& building);
    void ChangeWorldStage(EStageWorldState newState);
    void DefenseWin() { ChangeWorldStage(EStageWorldState::Normal); }
    void RefreshNextWave() { ChangeWorldStage(EStageWorldState::Normal); }

    void SaveDatas();
    void LoadDatas();
    std::string ToString() const;

    VARNOK_REFLECT(StageWorld, Varnok::Reflect::NoBase, objId, configId, lightCount, soldierBaseCount, buildingData,
                   isInit, missionTeamCoord, battleBuilding, state, shipWorkState, moveTime, level,
                   cacheBuildingPool, godCheatGoodLst, maxMoveTime, explorePoint, enginePoint, requestCount,
                   curBuildingSlot, serverHelpDataLst)
};
using StageWorldPtr = std::shared_ptr<StageWorld>;

}  // namespace Varnok::Base
