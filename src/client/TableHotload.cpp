/*
 * Downloads override tables from the configured static host and stores them in the persistent
 * "Config" folder. Start fetches a list of table names, ReadConfigList keeps those the registry
 * knows, and each of these is fetched and written only after it has been read successfully as its
 * table. All requests pass through Get, whose pending count shows when the whole run is over. The
 * rest lists or deletes the stored files.
 */
#include "client/TableHotload.h"

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "client/GameHelper.h"
#include "config/ConfigRegistry.h"
#include "core/DebugInfo.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/Settings.h"

namespace Varnok::Client {
namespace {

namespace fs = std::filesystem;

fs::path ConfigFolder() { return Common::PersistentDataPath() / "Config"; }

// The static host of the override tables: HTTPS, or plain HTTP to this machine only.
bool SafeStaticHost(const std::string& url) {
    static const std::regex pattern(R"(^(https://[^/\s]+|http://(127\.0\.0\.1|localhost|\[::1\])(:\d+)?)(/.*)?$)",
                                    std::regex::icase);
    return std::regex_match(url, pattern);
}

// A missing folder gives an empty result, as the error code keeps the iterator from throwing. The
// paths are complete before anyone deletes, so removal never disturbs the iteration.
std::vector<fs::path> OverrideFiles() {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(ConfigFolder(), ec))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    return files;
}

// Throws when the text would not load as the table.
}  // namespace

std::string TableHotload::ConfigListUrl() {
    return Common::Settings::Get("net.staticUrl") + "/Config/ConfigHeader/configLst.ini";
}
std::string TableHotload::ConfigUrl(const std::string& table) {
    return Common::Settings::Get("net.staticUrl") + "/Config/" + table + ".txt";
}

void TableHotload::Start() {
    if (Downloading()) {
        GameHelper::ShowHint("已经在下载中!");
        return;
    }
    const std::string url = ConfigListUrl();
    if (!SafeStaticHost(url)) {
        GameHelper::ShowHint("配置服务器地址不安全，只接受 HTTPS");
        return;
    }
    GameHelper::ShowHint("开始下载配置!");
    Get(url, [this](const NetResponse& r) {
        if (r.ok) ReadConfigList(r.body);
    });
}

// Passes failures on as well, so each callback has to test r.ok itself.
void TableHotload::Get(const std::string& url, NetCompletion done) {
    // Counted before the fetch starts, so a fetch that answers at once still finds its own request
    // in the count.
    ++pending_;
    fetch_(url, [this, url, done = std::move(done)](const NetResponse& r) {
        done(r);
        // Lowered only after done has run. The list's callback starts the table downloads inside
        // done, so with two tables still in flight the count goes 1, 3, 2, 1, 0 and never touches
        // zero between list and tables.
        if (--pending_ == 0) Base::DebugInfo::Log("下载结束,last=" + url);
    });
}

void TableHotload::ReadConfigList(const std::string& bytes) {
    std::string text = bytes;
    if (text.size() > 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    std::set<std::string> known;
    for (const auto& table : Config::RegisteredTables()) known.insert(table.name);
    std::vector<std::string> names;
    std::string piece;
    // The extra step at i == text.size() stores a last name that has no line break after it.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
            if (!piece.empty()) names.push_back(piece);
            piece.clear();
        } else {
            piece += text[i];
        }
    }
    std::vector<std::string> wanted;
    for (const std::string& name : names) {
        // A name from the list never becomes a path of its own: only the known tables are fetched.
        if (known.count(name)) wanted.push_back(name);
        else Base::DebugInfo::Warning("未知的配置表: " + name);
    }
    for (const std::string& name : wanted)
        Get(ConfigUrl(name), [this, name](const NetResponse& r) {
            // The listener is told once per table written, not once per run; a failed or
            // unreadable table does not trigger it.
            if (r.ok && AcceptConfigFile(name, r.body) && onTableWritten_) onTableWritten_();
        });
}

bool TableHotload::AcceptConfigFile(const std::string& name, const std::string& text) {
    for (const auto& table : Config::RegisteredTables()) {
        if (table.name != name) continue;
        try {
            Config::ReadTableText(table, text);  // parsed and read as the table, not only as a document
        } catch (const std::exception& e) {
            Base::DebugInfo::Warning("配置表 " + name + " 无法读取，未写入: " + e.what());
            return false;
        }
        // Reached only when the read above did not throw, so a bad download leaves the earlier
        // override in place.
        Common::WriteFileAtomic(ConfigFolder() / (name + ".txt"), text);
        return true;
    }
    return false;
}

std::vector<std::string> TableHotload::OverrideTables() {
    std::vector<std::string> names;
    for (const auto& file : OverrideFiles()) names.push_back(file.stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

void TableHotload::DeleteOverrides() {
    std::error_code ec;
    for (const auto& file : OverrideFiles()) fs::remove(file, ec);
}

}  // namespace Varnok::Client
