// Owner codes shared by stage buildings, map places and teams: 10 the player's side, 11 the enemy,
// anything else neutral (0 for neutral buildings). Every building screen tests owners through these.
#pragma once

#include <cstdint>

#include "config/GameConsts.h"

namespace Varnok::Base {

class WorldData {
public:
    static bool IsAlliesOwner(int32_t owner) { return owner == GameConsts::PlayerGuild; }
    static bool IsEnmeyOwner(int32_t owner) { return owner == GameConsts::EvilGuild; }
};

}  // namespace Varnok::Base
