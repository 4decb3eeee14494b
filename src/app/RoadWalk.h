// The main road's walk: every choice the automatic player makes on the road and every line it
// prints, from the home base through the stage runs and back home. The walk decides; the hands
// carry each step out. The headless road's hands call the model directly (app/AutoplayCommand),
// the window's press the screens' buttons, so both print the same lines for the same seed and data.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/AutoplayCommand.h"
#include "player/PlayerEnums.h"

namespace Varnok::Base {
class PlayerData;
class CellBuilding;
class GoodsData;
class CommonReward;
class CommonSingleReward;
struct ProductionData;
class Adventurer;
}  // namespace Varnok::Base

namespace Varnok::Config {
struct HQBuildingConfig;
struct WorldEventConfig;
struct WorldEventOption;
}  // namespace Varnok::Config

namespace Varnok::App {

// How one battle of the road went.
struct RoadBattle {
    bool ended = false;
    bool won = false;
    int32_t turns = 0;
};

// The steps of the road as a player makes them. Each returns what the model answered; a step the
// hands cannot make (a screen that did not open) throws, and the road is reported as not walked.
class RoadHands {
public:
    virtual ~RoadHands() = default;

    // The saved game, or a new one; `message` says which (the save store's own words).
    struct Opened {
        std::shared_ptr<Base::PlayerData> player;
        std::string message;
        bool isNew = false;
    };
    virtual Opened OpenGame() = 0;
    // A new game's leader: its name and portrait given on the creation screen.
    virtual void CreateLeader(Base::PlayerData& player, const std::string& name, int32_t portrait) = 0;
    // An expedition still out in the save is called back before anything else.
    virtual void CallBackExpedition(Base::PlayerData& player) = 0;

    // The home base: collect a production entry, build a room for a building, sleep.
    virtual void Collect(Base::PlayerData& player, Base::ProductionData& entry) = 0;
    virtual bool Build(Base::PlayerData& player, const Config::HQBuildingConfig& row) = 0;
    virtual void Sleep(Base::PlayerData& player) = 0;

    // The expedition: start it with these city roles; empty when it started, else why not.
    virtual std::string StartArea(Base::PlayerData& player, int32_t areaId, const std::vector<std::string>& soldiers) = 0;
    // Walks to a building of the stage run and stands there.
    virtual void Enter(Base::PlayerData& player, const std::shared_ptr<Base::CellBuilding>& building) = 0;
    // Takes the option of a world event waiting at the building and closes its result; the result's
    // closing text, or empty when the event gave nothing.
    virtual std::string TakeWorldEvent(Base::PlayerData& player, Base::CellBuilding& building,
                                       const Config::WorldEventConfig& event, const Config::WorldEventOption& option) = 0;
    virtual bool Heal(Base::PlayerData& player, Base::CellBuilding& healer, const Base::Adventurer& unit) = 0;
    virtual bool Buy(Base::PlayerData& player, Base::CellBuilding& shop, Base::GoodsData& goods) = 0;
    // Hires a recruit of the building into the party for its price.
    virtual bool Hire(Base::PlayerData& player, Base::CellBuilding& camp, const std::shared_ptr<Base::Adventurer>& recruit) = 0;
    // Before the battle at the building: buys an offered supply with influence.
    virtual bool BuySupply(Base::PlayerData& player, Base::CellBuilding& building,
                           const std::shared_ptr<Base::CommonSingleReward>& supply) = 0;
    // The battle at the building with the player's formation, the automatic player playing it.
    virtual RoadBattle Fight(Base::PlayerData& player, const std::shared_ptr<Base::CellBuilding>& building, int32_t seed) = 0;
    // After a won battle: gathers the building's reward and takes the offered reward (none: skip).
    virtual void Gather(Base::PlayerData& player, Base::CellBuilding& building,
                        const std::shared_ptr<Base::CommonReward>& chosen) = 0;
    // What joined with no room for it waits aside at the ship's camp to be exchanged; the road
    // leaves it behind.
    virtual void LeaveSpare(Base::PlayerData& player) = 0;
    // Marches on; what the march collected.
    virtual std::shared_ptr<Base::CommonReward> March(Base::PlayerData& player) = 0;
    virtual void NextStage(Base::PlayerData& player, int32_t stageId) = 0;
    // Ends the expedition the way it went and comes home.
    virtual void EndExpedition(Base::PlayerData& player, Base::EGameOverType type) = 0;
    virtual void Save(Base::PlayerData& player) = 0;
};

// Walks the road once with these hands, printing each step to `out`. The battle seeds are counted
// on from `battleSeed`. Throws when the road cannot be walked.
RoadResult WalkRoad(RoadHands& hands, int32_t battleSeed, std::FILE* out);

}  // namespace Varnok::App
