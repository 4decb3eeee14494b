// The ship battle on the fixed step: the client gathers play time and lets the battle take one step
// per tenth of a second, never more than one a tick, so a long tick leaves its rest for later ticks
// and the battle never races ahead of what the screen can show.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/SceneSingleton.h"
#include "world/older/ShipBattleField.h"

namespace Varnok::Client {

class ShipBattleFieldClient : public SceneSingleton<ShipBattleFieldClient> {
public:
    // Seconds of play time per battle step.
    static constexpr float deltaTimePerUpdate = 0.1f;
    static constexpr float kTimeTolerance = 1e-5f;

    std::shared_ptr<Base::ShipBattleField> battleField;
    bool isStartFlag = false;
    float curTime = 0;

    void Init() override;
    // A new battle of the two fleets; the previous one, if any, is left where it stood.
    void SetUp(std::vector<Base::ShipBattleActorPtr> attackers, std::vector<Base::ShipBattleActorPtr> defenders);
    void FixedUpdate() override;
    // One tick of `seconds`: at most one battle step.
    void Tick(float seconds);
    bool IsBattleOver() const { return battleField && battleField->battleEndFlag; }

    // Ships of one side, each with the ship unit row's figures and its own name.
    static std::vector<Base::ShipBattleActorPtr> MakeShips(int32_t unitRow, Base::EBattleTeamType side,
                                                          const std::vector<std::string>& names);
};

// Stands for a ship's model on the map; it has nothing to show yet.
class ShipMapActor : public Engine::Component {};

}  // namespace Varnok::Client
