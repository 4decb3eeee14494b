// An adventurer whose name, profession and guild come from an NPC row: story characters, map NPCs
// and named characters that join the player or stand in buildings.
#pragma once

#include <cstdint>
#include <string>

#include "units/Adventurer.h"

namespace Varnok::Config {
struct NPCConfig;
}

namespace Varnok::Base {

class NPCCreature : public Adventurer {
public:
    // Throws std::invalid_argument when the NPC's profession has no row.
    NPCCreature(const Config::NPCConfig* npc, int32_t rare, int32_t curExp, const std::string& guid);

    const Config::NPCConfig* npcConfig = nullptr;

    std::map<int32_t, int32_t> DropItems() override { return {}; }
    // The NPC's first map sprite, else the profession's.
    std::string getModelName() const override;
};

}  // namespace Varnok::Base
