// The game's loadable modules. The window backend (SDL2 with its font, picture and sound
// libraries) and the live network transport (libcurl) are built as modules of their own and loaded
// at their first use, so that headless commands and tests never load libraries they do not use.
#pragma once

#include <string>

namespace Varnok::Common {

// How a module hands its log lines back to the program's own sink (levels as Common::LogLevel).
using ModuleLog = void (*)(int level, const char* message);

// The entry `symbol` of the module file `file` ("varnok-sdl.so"), loaded once from the program's
// folder, else from the build's; nullptr with the reason in `error` when the module or its entry
// is missing.
void* ModuleEntry(const std::string& file, const char* symbol, std::string* error = nullptr);

// The program's log sink, for a module's lines.
void ForwardModuleLog(int level, const char* message);

}  // namespace Varnok::Common
