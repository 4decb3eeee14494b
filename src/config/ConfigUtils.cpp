/*
 * Picks values out of parameter texts and unwraps std::any values. The unwrapping needs the exact
 * type held and throws std::bad_any_cast for another.
 */
#include "config/ConfigUtils.h"

#include <stdexcept>

#include "core/DebugInfo.h"

namespace Varnok::Config {

namespace {
// Keeps empty pieces: "a,,b" gives three, and an empty text gives one empty piece, which
// GetConfigParam then refuses.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}
}  // namespace

// The first match wins and later pieces go unchecked. Text after a second bar is ignored: "a|b|c"
// yields "b" for "a".
std::string ConfigUtils::GetConfigParam(const std::string& targetKey, const std::string& paramStr) {
    for (const std::string& piece : Split(paramStr, ',')) {
        auto kv = Split(piece, '|');
        if (kv.size() < 2) {
            Base::DebugInfo::Error("param=" + paramStr + " targetKey=" + targetKey + " stack=GetConfigParam");
            throw std::invalid_argument("a parameter piece without '|': " + piece);
        }
        if (kv[0] == targetKey) return kv[1];
    }
    return {};
}

int32_t ConfigUtils::ConvertToInt(const std::any& value) { return std::any_cast<int32_t>(value); }

// An empty value counts as an empty list here, while the other two conversions throw on it.
std::vector<int32_t> ConfigUtils::Convert2IntArray(const std::any& value) {
    if (!value.has_value()) return {};
    return std::any_cast<std::vector<int32_t>>(value);
}

std::string ConfigUtils::ConvertToStr(const std::any& value) { return std::any_cast<std::string>(value); }

}  // namespace Varnok::Config
