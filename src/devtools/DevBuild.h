// The developer's tools (debug console options, editors' files, lab scenes, inspectors) live in
// this layer, above the client. They are reachable only in a developer's game: the setting
// "dev.testControls" at "1", which a player's settings never hold.
#pragma once

namespace Varnok::Devtools {

// True in a developer's game; every developer control checks it before it shows or acts.
bool IsDeveloperBuild();

}  // namespace Varnok::Devtools
