// The device's key-value store of integers ("Privacy", "BGM", ...), kept in prefs.json in the
// persistent data folder and written whole on every change. A member that is no 32-bit integer
// reads as 0 while the others keep their values; a file that did not read whole is copied aside
// (prefs.json.broken-<time>) before the first change rewrites it.
#pragma once

#include <cstdint>
#include <string>

namespace Varnok::Common {

class Preferences {
public:
    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static void SetInt(const std::string& key, int32_t value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Forgets what was read, so the next call reads the file again (after the data folder moved).
    static void Reload();
};

}  // namespace Varnok::Common
