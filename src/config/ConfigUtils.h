// Small helpers of the table tools.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

namespace Varnok::Config {

class ConfigUtils {
public:
    // The value of a key in a text of key|value pieces joined by commas; the empty text when no
    // piece has the key. A piece without "|" before the match fails (logged, then thrown).
    static std::string GetConfigParam(const std::string& targetKey, const std::string& paramStr);

    static int32_t ConvertToInt(const std::any& value);
    static std::vector<int32_t> Convert2IntArray(const std::any& value);
    static std::string ConvertToStr(const std::any& value);
};

}  // namespace Varnok::Config
