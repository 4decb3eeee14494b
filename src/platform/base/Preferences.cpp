#include "platform/base/Preferences.h"

#include <map>
#include <optional>

#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"

namespace Varnok::Common {

namespace {
std::optional<std::map<std::string, int32_t>>& Cache() {
    static std::optional<std::map<std::string, int32_t>> cache;
    return cache;
}

std::filesystem::path PrefsFile() { return PersistentDataPath() / "prefs.json"; }

std::map<std::string, int32_t>& Values() {
    auto& cache = Cache();
    if (!cache) {
        cache.emplace();
        if (auto text = ReadFileText(PrefsFile())) {
            try {
                Json::FromJson(*text, *cache);
            } catch (const std::exception&) {
                LogWrite(LogLevel::Error, "prefs.json cannot be read; starting from the defaults");
                cache->clear();
            }
        }
    }
    return *cache;
}

void Store() { WriteFileAtomic(PrefsFile(), Json::ToJson(Values())); }
}  // namespace

int32_t Preferences::GetInt(const std::string& key, int32_t defaultValue) {
    auto& v = Values();
    auto it = v.find(key);
    return it == v.end() ? defaultValue : it->second;
}

void Preferences::SetInt(const std::string& key, int32_t value) {
    Values()[key] = value;
    Store();
}

bool Preferences::HasKey(const std::string& key) { return Values().count(key) != 0; }

void Preferences::DeleteKey(const std::string& key) {
    if (Values().erase(key)) Store();
}

void Preferences::Reload() { Cache().reset(); }

}  // namespace Varnok::Common
