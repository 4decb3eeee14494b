// What the player data asks of the campaign world (the current stage run lives there). The world
// registers its implementation when it exists; until then (and in tests that register nothing)
// the do-nothing one answers: there is no stage run, so its points go nowhere.
#pragma once

#include <cstdint>
#include <memory>

#include "defs/WorldEnums.h"

namespace Varnok::Config {
struct EventEffectResult;
struct MissionConfig;
}  // namespace Varnok::Config

namespace Varnok::Base {

struct SearchProcessData;
class BattleBuilding;
class ShipData;

class IPlayerWorldServices {
public:
    virtual ~IPlayerWorldServices() = default;
    // Explore points of the current stage run's march.
    virtual void AddExplorePoint(int32_t /*count*/) {}
    // The run's search has filled up: its study is done.
    virtual void ProcessStudyDone(SearchProcessData& /*searchData*/) {}
    // Engineering points of the current stage run's march (none without a run).
    virtual int32_t EnginePoint() const { return 0; }
    virtual void SetEnginePoint(int32_t /*points*/) {}

    // --- a world event's result, applied at the stage run's current building ---
    // The result's weight in the draw (its rate with the crew's skills); without a world, its rate.
    virtual float ResultRate(const Config::EventEffectResult& result) const;
    virtual void AddEventTag(int32_t /*tagId*/) {}
    virtual void AddTriggerEvent(int32_t /*worldEventId*/) {}
    virtual void AddBuildingEvent(EBuildingEvent /*event*/) {}
    // A new building of that row, prepared for the current stage run (none without one); a battle a
    // world event started offers no way back.
    virtual std::shared_ptr<BattleBuilding> PrepareEventBuilding(int32_t /*buildingId*/, bool /*preBattleNotQuit*/) {
        return nullptr;
    }
    virtual void AddTraveller(ETravellerType /*type*/) {}
    // The older world map's place of a mission whose story has come.
    virtual void AddMissionPlace(const Config::MissionConfig& /*mission*/) {}

    // --- the stage run's part of the ship's building data ---
    // The current stage run's stage row id; -1 without one.
    virtual int32_t CurWorldConfigId() const { return -1; }
    // The current stage run's borrowable heroes of other players go.
    virtual void ClearServerHelpData() {}
    // The live stage run written into the ship's saved form, when the ship is the current
    // player's (ShipData::SaveDatas: every save, local or uploaded, holds the stage as it is now).
    virtual void StoreCurWorld(ShipData& /*ship*/) {}
};

IPlayerWorldServices& PlayerWorldServices();
// Null restores the do-nothing services.
void RegisterPlayerWorldServices(std::shared_ptr<IPlayerWorldServices> services);

}  // namespace Varnok::Base
