// The log sink: every diagnostic line of the game ends here. By default lines go to standard error;
// the client installs a hook of its own (the error box), tests install one to read what was logged.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Varnok::Common {

enum class LogLevel { Info, Warning, Error };

using LogHook = std::function<void(LogLevel level, const std::string& message, const std::string& stackTrace)>;

void LogWrite(LogLevel level, std::string_view message, std::string_view stackTrace = {});

// Replaces the hook; an empty hook restores the standard-error sink. Returns the previous hook.
LogHook SetLogHook(LogHook hook);

}  // namespace Varnok::Common
