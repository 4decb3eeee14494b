// The campaign world's side of the seams between the player data and the world, served over the
// current player data: what the world reads of the player (IWorldPlayerServices), what the player
// data asks of the stage run (IPlayerWorldServices), and the battle's write-back into the stage
// and its building (WorldForBattle, the player data's battle services with the stage's part).
//
// The current stage run is the ship's curWorld. The player data keeps it in its saved form; the
// world reads it from there when a player data becomes current and writes it back whenever the
// stage changes hands and when StoreCurWorld is called (the ship's SaveDatas calls it, so every
// save holds the stage as it is).
#pragma once

#include <memory>

#include "player/PlayerServices.h"
#include "player/PlayerWorldServices.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Base {

class PlayerData;

class PlayerForWorld : public IWorldPlayerServices {
public:
    bool HasPlayerData() const override;
    int32_t AlertLevel() const override;
    void SetAlertLevel(int32_t level) override;
    int32_t AreaId() const override;
    std::shared_ptr<StageWorld> CurWorld() const override;
    void SetCurWorld(std::shared_ptr<StageWorld> world) override;
    void UpdateShipBuildingData() override;
    void EnterDiscoveryPhase() override;
    std::vector<int32_t> UnlockedExProfessionLst() const override;
    void AddReward(const std::shared_ptr<CommonReward>& reward) override;
    int32_t ItemCountTeamAndWarehouse(int32_t itemId) const override;
    int32_t TeamAdventureSkillLevel(int32_t skillId) const override;
    int32_t MaxAdventureSkillLevel(int32_t skillId) const override;
    int32_t TechnologyLevel(int32_t techId) const override;
    bool IsStoryComplete(int32_t storyTaskId) const override;
    void CompleteEvent(int32_t storyTaskId) override;

    // Writes the live stage run into the current player's saved ship.
    void StoreCurWorld() const;

private:
    // The live stage run of the player data it was read for.
    mutable std::weak_ptr<PlayerData> owner;
    mutable std::shared_ptr<StageWorld> world;
};

class WorldForPlayer : public IPlayerWorldServices {
public:
    void AddExplorePoint(int32_t count) override;
    int32_t EnginePoint() const override;
    void SetEnginePoint(int32_t points) override;
    float ResultRate(const Config::EventEffectResult& result) const override;
    void AddEventTag(int32_t tagId) override;
    void AddTriggerEvent(int32_t worldEventId) override;
    void AddBuildingEvent(EBuildingEvent event) override;
    std::shared_ptr<BattleBuilding> PrepareEventBuilding(int32_t buildingId, bool preBattleNotQuit) override;
    void AddTraveller(ETravellerType type) override;
    void AddMissionPlace(const Config::MissionConfig& mission) override;
    void ProcessStudyDone(SearchProcessData& searchData) override;
    int32_t CurWorldConfigId() const override;
    void ClearServerHelpData() override;
    void StoreCurWorld(ShipData& ship) override;
};

class WorldForBattle : public PlayerForBattle {
public:
    // The current stage's battle building or one of its visible buildings; a home-base or warzone
    // building is no part of the stage.
    bool BuildingInStage(const BattleBuilding& building) const override;
    void SetStageLightCount(int32_t lightCount) override;
    int32_t CurrentStageBossBuilding() const override;
    float CurrentStageRewardRate() const override;
    int32_t CurWorldScore() const override;
    void RefreshBuildingReward(BattleBuilding& building, int32_t enemyCount) override;
    void OccupyBuilding(BattleBuilding& building, int32_t owner) override;
    void ClearStageBattleBuilding() override;
};

// Registers the three over the current player data (after the player data's own services).
void RegisterWorldServices();
// The live stage run written into the current player's saved ship (nothing without a player).
void StoreCurWorld();

}  // namespace Varnok::Base
