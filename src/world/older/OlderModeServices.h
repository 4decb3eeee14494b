// The player data answering what the older modes ask of it: the war's leaders, the news date, the
// world-map tasks' list and lookup, the world map's day and completed stories. Registered at
// start-up; each reads the current player data at every call and answers as the defaults do when
// there is none.
#pragma once

namespace Varnok::Base {

void RegisterOlderModeServices();

}  // namespace Varnok::Base
