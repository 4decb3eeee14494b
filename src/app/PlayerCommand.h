// `varnok --headless`: makes or loads the game in the data folder and prints a short summary.
#pragma once

namespace Varnok::App {

// 0 when a game was made or loaded and saved; 1 when it could not be.
int RunPlayerCommand();

}  // namespace Varnok::App
