// Every callback, handler and scheduled step of the engine runs inside a guard: an exception is
// logged with its kind and where it happened, and the main loop goes on.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Varnok::Engine {

// A readable C++ type name.
std::string Demangle(const char* mangled);

// The readable name of an exception's type ("std::out_of_range").
std::string ExceptionKind(const std::exception& e);

// Logs an exception that escaped a callback: "<kind>: <message>" with "<where>" as its trace.
void LogException(std::string_view where, const std::exception& e);
void LogUnknownException(std::string_view where);

// `where` is a text, or a function giving it (built only when something went wrong).
template <class W, class F>
bool Guarded(W&& where, F&& f) {
    auto text = [&]() -> std::string {
        if constexpr (std::is_invocable_v<W>) return where();
        else return std::string(where);
    };
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        LogException(text(), e);
    } catch (...) {
        LogUnknownException(text());
    }
    return false;
}

}  // namespace Varnok::Engine
