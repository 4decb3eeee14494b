#include "platform/base/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace Varnok::Common {

std::string ToText(bool v) { return v ? "True" : "False"; }
std::string ToText(int v) { return std::to_string(v); }
std::string ToText(long v) { return std::to_string(v); }
std::string ToText(long long v) { return std::to_string(v); }
std::string ToText(unsigned v) { return std::to_string(v); }
std::string ToText(unsigned long v) { return std::to_string(v); }
std::string ToText(unsigned long long v) { return std::to_string(v); }

std::string ToText(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string ToText(double v) {
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string FixedText(double v, int decimals) {
    if (decimals < 0) decimals = 0;
    double scale = std::pow(10.0, decimals);
    double rounded = std::round(v * scale) / scale;
    if (rounded == 0) rounded = 0;  // no "-0.00"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, rounded);
    return buf;
}

std::string FormatArgs(std::string_view fmt, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(fmt.size() + 16);
    for (std::size_t i = 0; i < fmt.size(); ++i) {
        char c = fmt[i];
        if (c == '{' && i + 1 < fmt.size() && fmt[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < fmt.size() && fmt[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c == '{') {
            std::size_t close = fmt.find('}', i);
            if (close != std::string_view::npos) {
                std::string_view inner = fmt.substr(i + 1, close - i - 1);
                std::string_view style;
                if (auto colon = inner.find(':'); colon != std::string_view::npos) {
                    style = inner.substr(colon + 1);
                    inner = inner.substr(0, colon);
                }
                std::size_t index = 0;
                auto [p, ec] = std::from_chars(inner.data(), inner.data() + inner.size(), index);
                if (ec == std::errc() && p == inner.data() + inner.size() && !inner.empty() && index < args.size()) {
                    const FormatArg& a = args[index];
                    if (!style.empty() && (style[0] == 'F' || style[0] == 'f') && a.isNumber) {
                        int decimals = 2;
                        if (style.size() > 1) std::from_chars(style.data() + 1, style.data() + style.size(), decimals);
                        out += FixedText(a.number, decimals);
                    } else {
                        out += a.text;
                    }
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

}  // namespace Varnok::Common
