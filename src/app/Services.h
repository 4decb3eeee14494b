// Start-up of the model's seams: every service the player data serves, plugged in once before a
// command runs.
#pragma once

namespace Varnok::App {

void RegisterServices();

}  // namespace Varnok::App
