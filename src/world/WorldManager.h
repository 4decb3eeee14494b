// The campaign world's manager: generates a stage run's buildings, prepares every building when it
// enters the stage (enemy formation within the score budget, stage equipment, owners by service,
// shops, recruits, items, a world event, hidden rewards), stocks training posts, picks a random
// stage of the area and keeps the heroes of other players that hire buildings offer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Coordinate.h"
#include "core/Singleton.h"
#include "platform/base/Reflect.h"

namespace Varnok::Config {
struct BuildingCustomData;
struct MissionConfig;
}  // namespace Varnok::Config

namespace Varnok::Base {

class Adventurer;
class CellBuilding;
class StageWorld;
using CellBuildingPtr = std::shared_ptr<CellBuilding>;

// Another player's hero, from the activity-reward download or the ranking list.
struct KnightReward {
    std::string accountId;
    int32_t portrait = 0;
    std::string name;
    int32_t professionId = 0;
    float rateOverride = 0.0f;

    VARNOK_REFLECT(KnightReward, Varnok::Reflect::NoBase, accountId, portrait, name, professionId, rateOverride)
};

class WorldManager : public Singleton<WorldManager> {
public:
    // Empty lists and two calendar listeners that outlive scene changes.
    void Init() override;

    // Kept for the older world map's team AI, which fills them.
    std::vector<int32_t> placeEntryEvents;
    std::vector<int32_t> battleRecords;
    std::vector<KnightReward> knightRewardLst;
    std::vector<KnightReward> rankKnightLst;

    // The score budget of the last enemy formation drawn, and how much of it the drawn units took.
    struct SiegeBudget {
        int32_t budget = 0;
        int32_t spent = 0;
    };
    SiegeBudget lastSiegeBudget;
    // Told about every building once ApplyBuilding has prepared it (the stage command prints them).
    std::function<void(const CellBuilding&)> buildingPrepared;

    // Generates the stage's queue of buildings and fills its slots. Throws std::invalid_argument
    // for stage data that cannot make a stage (see the stage run's notes).
    void InitStageWorld(StageWorld& stageWorld);
    // Prepares a building entering the stage (stageWorld may be none: a cart or an event building).
    void ApplyBuilding(StageWorld* stageWorld, CellBuilding& building);
    // Bosses, one affordable template, then soldierCount units paid from the world score - 1.
    void GenerateSiegeConfig(CellBuilding& building);
    // One enemy unit from an affordable pool, its cost taken from leftScore; none when no pool is
    // affordable.
    std::shared_ptr<Adventurer> GenerateRole(const CellBuilding& building, int32_t& leftScore, int32_t level);
    void GenerateSpecialSiegeConfig(CellBuilding& building, int32_t poolId, StageWorld* stageWorld);
    // Six recruits of the trainable professions and three blessing goods.
    void RefreshTrain(CellBuilding& building);
    CellBuildingPtr GetStageWorldBossBuilding(const StageWorld& stageWorld, int32_t buildingId, int32_t level,
                                              int32_t levelOffset);
    // A new, not generated stage of the player's area, drawn from the area's stage list.
    std::shared_ptr<StageWorld> GetRandomWorld();
    // Up to three known heroes of other players (all of them, in order, when three or fewer).
    std::vector<KnightReward> GetRandomKnight() const;
    // Replaces a building's roles, services and stories by authored ones.
    void OverwriteBuilding(CellBuilding& building, const Config::BuildingCustomData& customData);

    // Services of the older world map that only its dormant teams and places would use.
    std::vector<Coordinate> GetAroundCoords(Coordinate /*coord*/, int32_t /*maxDistance*/) const { return {}; }
    std::vector<Coordinate> GetAttackableCoord() const { return {}; }
    void BuildingsUpdateDay() {}
    bool ResourcePlaceFind(const std::string& /*guid*/) const { return false; }
    void AddMissionPlace(const Config::MissionConfig& /*mission*/) {}
    // One step toward the target, x first.
    static Coordinate FastMove(Coordinate teamPos, Coordinate target);
    // A position on the 8192 x 6144 plane away from its edges, drawn from the shared source.
    static CoordFloat GetWorldRandomPos();
    // A position near the given one (up to 5 each way), kept on the plane.
    static CoordFloat GetCoordAround(CoordFloat pos);

    // Hooks of the endless mode; they change nothing.
    void ProcessEndlessRule() {}
    void ProcessNextEndlessEnmey() {}
    void ProcessSelfMember() {}
    // The endless mode's enemy building, none until the mode draws its enemies: without one there
    // is nothing to fight and nothing for a reset to redraw.
    CellBuildingPtr endlessTarget;
};

namespace Utils {
// A battle at a building of that row made on the spot in the current stage: prepared, then
// PreBattleStart raised with it.
void StartBuildingBattle(int32_t buildingId);
// The world's half of starting a stage: makes the stage of that row the current one, generates it
// and gives it its 3 engineering points. When the generation fails the previous current stage is
// put back and the error goes to the caller.
std::shared_ptr<StageWorld> StartStageWorld(int32_t objId, int32_t configId, int32_t areaId);
}  // namespace Utils

}  // namespace Varnok::Base
