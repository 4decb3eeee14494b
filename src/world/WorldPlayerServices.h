// What the campaign world reads of the player state and changes in it. The player data registers
// its implementation at start-up; until then (and in tests and the stage command) the default one
// answers: it keeps the alert level, the area and the current stage run itself, completes no story,
// owns no extra profession, skill, item or technology, and drops the rewards it is given.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Varnok::Base {

class CommonReward;
class StageWorld;

class IWorldPlayerServices {
public:
    virtual ~IWorldPlayerServices() = default;

    // --- the expedition ---
    // False before any player data exists: new buildings then start at level 0.
    virtual bool HasPlayerData() const { return true; }
    // PlayerData.alertLevel: every move and march raises it by 1.
    virtual int32_t AlertLevel() const = 0;
    virtual void SetAlertLevel(int32_t level) = 0;
    // PlayerData.areaId.
    virtual int32_t AreaId() const = 0;
    // ShipData.curWorld; none when the ship is at home.
    virtual std::shared_ptr<StageWorld> CurWorld() const = 0;
    // Stores the ship's current stage (none: at home).
    virtual void SetCurWorld(std::shared_ptr<StageWorld> world) = 0;
    // PlayerData::UpdateShipBuildingData(true) at every move and march: tools-men cleared, borrowed
    // heroes gone, supplies rebuilt.
    virtual void UpdateShipBuildingData() {}
    // PlayerData::ChangePlayerPhase(Discovery), when the player takes a Base building.
    virtual void EnterDiscoveryPhase() {}

    // --- the roster and stores ---
    // PlayerData::GetUnlockedExProfessionLst.
    virtual std::vector<int32_t> UnlockedExProfessionLst() const { return {}; }
    // PlayerData::AddReward: the bundle goes to the player.
    virtual void AddReward(const std::shared_ptr<CommonReward>& /*reward*/) {}
    // PlayerData::GetItemCountTeamAndWarehouse.
    virtual int32_t ItemCountTeamAndWarehouse(int32_t /*itemId*/) const { return 0; }
    // PlayerData::GetTeamAdventureSkillLevel (capped) and the highest level of
    // GetAdventureSkillLevelList (uncapped; 0 for an empty list).
    virtual int32_t TeamAdventureSkillLevel(int32_t /*skillId*/) const { return 0; }
    virtual int32_t MaxAdventureSkillLevel(int32_t /*skillId*/) const { return 0; }
    // ShipData::GetTechnology(techId).level; 0 when the ship has not built it.
    virtual int32_t TechnologyLevel(int32_t /*techId*/) const { return 0; }

    // --- story ---
    virtual bool IsStoryComplete(int32_t /*storyTaskId*/) const { return false; }
    virtual void CompleteEvent(int32_t /*storyTaskId*/) {}
};

// The state the world keeps for itself while no player data is registered.
class DefaultWorldPlayerServices : public IWorldPlayerServices {
public:
    int32_t alertLevel = 0;
    int32_t areaId = 0;
    std::shared_ptr<StageWorld> curWorld;

    int32_t AlertLevel() const override { return alertLevel; }
    void SetAlertLevel(int32_t level) override { alertLevel = level; }
    int32_t AreaId() const override { return areaId; }
    std::shared_ptr<StageWorld> CurWorld() const override { return curWorld; }
    void SetCurWorld(std::shared_ptr<StageWorld> world) override { curWorld = std::move(world); }
};

// The registered services, or the world's own default.
IWorldPlayerServices& WorldPlayerServices();
// Registers the player data's services; null restores a fresh default.
void RegisterWorldPlayerServices(std::shared_ptr<IWorldPlayerServices> services);

// ShipData::GetCurWorldScore: the alert level plus the current stage's level, or 1 when the ship
// has no current stage or it is an empty one (configId 0).
int32_t GetCurWorldScore();

}  // namespace Varnok::Base
