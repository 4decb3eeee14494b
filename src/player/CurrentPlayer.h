// Where the current player data lives (MainGame::playerData names the same slot). The player's
// rules reach the current player through it; a new game or a load puts a new object in place.
#pragma once

#include <memory>

namespace Varnok::Base {

class PlayerData;

std::shared_ptr<PlayerData>& CurrentPlayerSlot();
// The current player data; throws std::logic_error when there is none.
PlayerData& CurrentPlayer();

}  // namespace Varnok::Base
