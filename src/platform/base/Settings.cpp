#include "platform/base/Settings.h"

#include <map>
#include <optional>

#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"

namespace Varnok::Common {

namespace {
std::optional<std::map<std::string, std::string>>& Cache() {
    static std::optional<std::map<std::string, std::string>> cache;
    return cache;
}

void Merge(std::map<std::string, std::string>& into, const std::optional<std::string>& text, const char* what) {
    if (!text) return;
    try {
        Json::Node node = Json::ParseText(*text);
        if (!node.is_object()) throw std::runtime_error("not an object");
        for (auto it = node.begin(); it != node.end(); ++it)
            into[it.key()] = it.value().is_string() ? it.value().get<std::string>() : it.value().dump();
    } catch (const std::exception&) {
        // The message names the file only: its values may be secrets.
        LogWrite(LogLevel::Error, std::string(what) + " cannot be read; its values are ignored");
    }
}

const std::map<std::string, std::string>& Values() {
    auto& cache = Cache();
    if (!cache) {
        cache.emplace();
        Merge(*cache, ReadAssetText("settings"), "assets/settings.json");
        Merge(*cache, ReadFileText(PersistentDataPath() / "settings.json"), "settings.json");
    }
    return *cache;
}
}  // namespace

std::string Settings::Get(const std::string& key) {
    const auto& v = Values();
    auto it = v.find(key);
    return it == v.end() ? std::string() : it->second;
}

void Settings::Reload() { Cache().reset(); }

}  // namespace Varnok::Common
