// Positional text formatting: "{0}年{1}月" with the arguments in order. "{n:Fk}" writes a number with
// k decimals; "{{" and "}}" stand for braces. A placeholder without an argument stays as written.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Varnok::Common {

std::string ToText(bool v);
std::string ToText(int v);
std::string ToText(long v);
std::string ToText(long long v);
std::string ToText(unsigned v);
std::string ToText(unsigned long v);
std::string ToText(unsigned long long v);
std::string ToText(float v);   // shortest single-precision form
std::string ToText(double v);  // shortest double-precision form
inline std::string ToText(const std::string& v) { return v; }
inline std::string ToText(std::string_view v) { return std::string(v); }
inline std::string ToText(const char* v) { return v ? std::string(v) : std::string(); }

template <class T>
    requires requires(const T& t) { t.ToString(); }
std::string ToText(const T& v) {
    return v.ToString();
}

template <class T>
    requires std::is_enum_v<T>
std::string ToText(T v) {
    return ToText(static_cast<long long>(v));
}

// A formattable argument: its text, and its numeric value for "{n:Fk}".
struct FormatArg {
    std::string text;
    bool isNumber = false;
    double number = 0;
};

template <class T>
FormatArg MakeFormatArg(const T& v) {
    FormatArg a{ToText(v)};
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        a.isNumber = true;
        a.number = static_cast<double>(v);
    }
    return a;
}

std::string FormatArgs(std::string_view fmt, const std::vector<FormatArg>& args);

template <class... Args>
std::string StrFormat(std::string_view fmt, const Args&... args) {
    return FormatArgs(fmt, {MakeFormatArg(args)...});
}

// A number with a fixed count of decimals, rounded half away from zero on the decimal value.
std::string FixedText(double v, int decimals);

// The parts one after another with the separator between them.
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

}  // namespace Varnok::Common
