// `varnok --headless --gen-config-code ID`: prints the table editor's code for the table described
// by row ID of ConfigTableConfig, for pasting into the development editor.
#pragma once

#include <string>
#include <vector>

namespace Varnok::App {

// The arguments after "--gen-config-code". Returns the program's exit status: 0 printed, 1 no such
// row or a description the generator refuses, 2 a malformed command line.
int GenConfigCodeCommand(const std::vector<std::string>& args);

}  // namespace Varnok::App
