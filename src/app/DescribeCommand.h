// `varnok --describe KIND ID [--unit PROFESSION] [--level N]`: prints the player-facing text of one
// row, tags kept, for checking the game data by eye.
#pragma once

#include <string>
#include <vector>

namespace Varnok::App {

// The arguments after "--describe". Returns the program's exit status: 0 printed, 1 an unknown
// row, 2 a malformed command line.
int DescribeCommand(const std::vector<std::string>& args);

}  // namespace Varnok::App
