// What the description texts read of the player state: the headquarters unit whose numbers the
// strategy cards show, the hero, the ship's rooms, the team's adventure skills and the player's
// name. The player data registers its implementation when it exists; until then (and in tests
// that register nothing) the plain one answers: no headquarters unit, no hero, no built rooms,
// the battle's view of the team's adventure skills and no name.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Varnok::Base {
class Creature;
}

namespace Varnok::Client {

class ITextPlayerServices {
public:
    virtual ~ITextPlayerServices() = default;
    // The unit of the player's headquarters actor; none: strategy texts use no unit's numbers.
    virtual std::shared_ptr<Base::Creature> HeadquartersCreature() const { return nullptr; }
    // The profession of the player's hero; 0 when there is no player data or no hero.
    virtual int32_t HeroProfessionId() const { return 0; }
    // The level of the ship's room of that id; nothing when the ship has not built it.
    virtual std::optional<int32_t> TechnologyLevel(int32_t /*roomId*/) const { return std::nullopt; }
    // The highest level of that adventure skill among the formation and the crew.
    virtual int32_t TeamAdventureSkillLevel(int32_t adventureSkillId) const;
    // The player's chosen name; empty when there is none.
    virtual std::string UserName() const { return {}; }
};

// The registered services, or the plain ones.
ITextPlayerServices& TextPlayerServices();
// Registers the player state's services; null restores the plain ones.
void RegisterTextPlayerServices(std::shared_ptr<ITextPlayerServices> services);

}  // namespace Varnok::Client
