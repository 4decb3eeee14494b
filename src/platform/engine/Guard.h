// Every callback, handler and scheduled step of the engine runs inside a guard: an exception is
// logged with its kind and where it happened, and the main loop goes on.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Varnok::Engine {

// A readable C++ type name.
std::string Demangle(const char* mangled);

// The readable name of an exception's type ("std::out_of_range").
std::string ExceptionKind(const std::exception& e);

// Logs an exception that escaped a callback: "<kind>: <message>" with "<where>" as its trace.
void LogException(std::string_view where, const std::exception& e);
void LogUnknownException(std::string_view where);

template <class F>
bool Guarded(std::string_view where, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        LogException(where, e);
    } catch (...) {
        LogUnknownException(where);
    }
    return false;
}

}  // namespace Varnok::Engine
