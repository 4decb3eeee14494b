/*
 * Keeps the integer preferences in memory and mirrors them to prefs.json. The first call of a
 * getter or setter loads the file through Values; later calls share that one cached State until
 * Reload drops it. A change goes into the map first and Store then writes the whole map, after
 * copying aside a file that did not read whole. Nothing here takes a lock.
 */
#include "platform/base/Preferences.h"

#include <ctime>
#include <map>
#include <optional>

#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"

namespace Varnok::Common {

namespace {
struct State {
    std::map<std::string, int32_t> values;
    // The file on disk did not read whole: it is kept aside before the first write replaces it.
    bool keepAside = false;
};

// An empty optional means "not read yet", as distinct from a file that was read and held nothing.
std::optional<State>& Cache() {
    static std::optional<State> cache;
    return cache;
}

std::filesystem::path PrefsFile() { return PersistentDataPath() / "prefs.json"; }

// Reads member by member: a member that is no 32-bit integer becomes 0 and the others keep
// their values.
void ReadInto(State& state, const std::string& text) {
    Json::Node node;
    try {
        node = Json::ParseText(text);
    } catch (const std::exception& e) {
        LogWrite(LogLevel::Error, std::string("prefs.json cannot be read (") + e.what() + "); starting from the defaults");
        state.keepAside = true;
        return;
    }
    if (!node.is_object()) {
        LogWrite(LogLevel::Error, "prefs.json is not an object; starting from the defaults");
        state.keepAside = true;
        return;
    }
    for (auto it = node.begin(); it != node.end(); ++it) {
        int32_t value = 0;
        try {
            Json::Read(it.value(), value);
        } catch (const Json::ReadError& e) {
            LogWrite(LogLevel::Error, "prefs.json: \"" + it.key() + "\" " + e.Problem() + "; it is 0 now");
            // With {"BGM": 1, "Privacy": "yes"}, BGM stays 1 and Privacy is stored as 0. The key
            // then exists, so GetInt returns 0 for it and not the caller's default.
            state.keepAside = true;
            value = 0;
        }
        state.values[it.key()] = value;
    }
}

State& Values() {
    auto& cache = Cache();
    if (!cache) {
        // Filled before the read, so a missing file leaves an empty store and is not looked for
        // again until Reload.
        cache.emplace();
        if (auto text = ReadFileText(PrefsFile())) ReadInto(*cache, *text);
    }
    return *cache;
}

// Copies the file that did not read to prefs.json.broken-<unix time>, so that what it held is not lost.
void KeepAside() {
    const auto file = PrefsFile();
    std::filesystem::path aside;
    std::error_code ec;
    const std::string stamp = ".broken-" + std::to_string(std::time(nullptr));
    // Two copies within one second get different names: the plain stamp, then the stamp with -1,
    // -2 and so on. If all 100 are taken, copy_file fails on the existing file and overwrites
    // nothing.
    for (int n = 0; n < 100; ++n) {
        aside = file;
        aside += n == 0 ? stamp : stamp + "-" + std::to_string(n);
        if (!std::filesystem::exists(aside, ec)) break;
    }
    std::filesystem::copy_file(file, aside, ec);
    if (ec && std::filesystem::exists(file))
        LogWrite(LogLevel::Error, "prefs.json cannot be kept aside: " + ec.message());
    else if (!ec)
        LogWrite(LogLevel::Warning, "prefs.json did not read whole; it is kept as " + aside.filename().string());
}

void Store() {
    State& state = Values();
    // The copy has to come before the write below, which replaces the file. Clearing the flag
    // keeps later changes from copying the rewritten file.
    if (state.keepAside) {
        KeepAside();
        state.keepAside = false;
    }
    WriteFileAtomic(PrefsFile(), Json::ToJson(state.values));
}
}  // namespace

int32_t Preferences::GetInt(const std::string& key, int32_t defaultValue) {
    auto& v = Values().values;
    auto it = v.find(key);
    return it == v.end() ? defaultValue : it->second;
}

void Preferences::SetInt(const std::string& key, int32_t value) {
    Values().values[key] = value;
    Store();
}

bool Preferences::HasKey(const std::string& key) { return Values().values.count(key) != 0; }

void Preferences::DeleteKey(const std::string& key) {
    // Deleting a key that is not there leaves the file untouched.
    if (Values().values.erase(key)) Store();
}

void Preferences::Reload() { Cache().reset(); }

}  // namespace Varnok::Common
