/*
 * Hands each log line to the installed hook or, when there is none, writes it to standard error
 * with its level as a prefix.
 */
#include "platform/base/Log.h"

#include <cstdio>

namespace Varnok::Common {

namespace {
LogHook& Hook() {
    static LogHook hook;
    return hook;
}
}  // namespace

void LogWrite(LogLevel level, std::string_view message, std::string_view stackTrace) {
    if (auto& hook = Hook()) {
        hook(level, std::string(message), std::string(stackTrace));
        return;
    }
    const char* tag = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // A string_view need not end in a NUL, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(message.size()), message.data());
}

LogHook SetLogHook(LogHook hook) {
    LogHook old = std::move(Hook());
    Hook() = std::move(hook);
    return old;
}

}  // namespace Varnok::Common
