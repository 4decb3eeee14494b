// The home base's real-time duties, one fixed step of the client core at a time: guild-task
// deadlines, the gem shop, technology countdowns, production, the tavern's travellers and carts,
// the chess targets and stamina, and the crew's stamina. They live in the world because the
// tavern's carts are world buildings; the client core and the headless road both call this.
#pragma once

namespace Varnok::Base {

class PlayerData;

// One step of every duty, in that order; true when a step changed what must be saved (the gem
// shop, a tavern refresh, a chess step, stamina), which the caller then saves. Nothing runs before
// the game clock was synchronised once: a due time set on the unsynchronised clock (its origin)
// would count centuries the moment the clock jumps to the real date, and fill at once.
bool UpdateHomeTimers(PlayerData& player);

}  // namespace Varnok::Base
