// The log hook of the client: every logged exception (a log line at error level that carries where
// it happened) is shown in the error box at the next frame, and still goes on to the previous sink.
#pragma once

#include <string>

namespace Varnok::Client {

// The error box's text: the message, a line of thirty "#", the trace; past 800 characters the
// first 800 and "....."; every space a no-break space.
std::string ErrorBoxText(const std::string& message, const std::string& stackTrace);

// Installs the hook (once); Uninstall puts the previous sink back.
void InstallErrorLogHook();
void UninstallErrorLogHook();

}  // namespace Varnok::Client
