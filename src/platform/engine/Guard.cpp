/*
 * Turns exceptions caught by Guarded into error log entries with a readable type name and the
 * place they came from.
 */
#include "platform/engine/Guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/base/Log.h"

namespace Varnok::Engine {

std::string ExceptionKind(const std::exception& e) { return Demangle(typeid(e).name()); }

std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter; when it
    // fails, the mangled name is returned as it is.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

void LogException(std::string_view where, const std::exception& e) {
    Common::LogWrite(Common::LogLevel::Error, ExceptionKind(e) + ": " + e.what(), "in " + std::string(where));
}

void LogUnknownException(std::string_view where) {
    Common::LogWrite(Common::LogLevel::Error, "unknown exception", "in " + std::string(where));
}

}  // namespace Varnok::Engine
