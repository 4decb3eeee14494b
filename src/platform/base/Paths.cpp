/*
 * Works out where the game's files live as chains of places in which the first match wins: a path
 * set by the program, then an environment variable, then a default built from the user's folders
 * or the executable's. The overrides are plain statics without a lock, so set them before other
 * threads ask for paths. Asset lookups start from the folder chosen here, and PathInside confines
 * file names that come from outside data.
 */
#include "platform/base/Paths.h"

#include <cstdlib>
#include <system_error>
#include <unistd.h>

#include "platform/base/Files.h"

namespace Varnok::Common {

namespace fs = std::filesystem;

namespace {
std::optional<fs::path>& DataOverride() {
    static std::optional<fs::path> p;
    return p;
}
std::optional<fs::path>& AssetsOverride() {
    static std::optional<fs::path> p;
    return p;
}
std::optional<fs::path>& IconSetOverride() {
    static std::optional<fs::path> p;
    return p;
}
// A variable set to the empty text counts as unset, so the search moves on to the next place.
const char* NonEmptyEnv(const char* name) {
    const char* v = std::getenv(name);
    return (v && *v) ? v : nullptr;
}
fs::path ExecutableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}
}  // namespace

fs::path PersistentDataPath() {
    if (DataOverride()) return *DataOverride();
    if (const char* v = NonEmptyEnv("VARNOK_DATA_DIR")) return v;
    if (const char* v = NonEmptyEnv("XDG_DATA_HOME")) return fs::path(v) / "varnok";
    if (const char* v = NonEmptyEnv("HOME")) return fs::path(v) / ".local/share/varnok";
    return fs::current_path() / "varnok-data";
}

void SetPersistentDataPath(const fs::path& dir) { DataOverride() = dir; }

fs::path AssetsPath() {
    if (AssetsOverride()) return *AssetsOverride();
    if (const char* v = NonEmptyEnv("VARNOK_ASSETS")) return v;
    // Looked for once: every asset read asks, and the program does not move while it runs.
    static const fs::path shipped = [] {
        fs::path exeDir = ExecutableDir();
        std::error_code ec;
        // For /opt/game/bin/varnok this tries /opt/game/bin/assets, then /opt/game/assets. The
        // Config folder must exist inside, so an unrelated folder called assets is passed over.
        for (const fs::path& candidate : {exeDir / "assets", exeDir.parent_path() / "assets"})
            if (!exeDir.empty() && fs::is_directory(candidate / "Config", ec)) return candidate;
#ifdef VARNOK_SOURCE_ASSETS
        return fs::path(VARNOK_SOURCE_ASSETS);
#else
        return exeDir / "assets";
#endif
    }();
    return shipped;
}

void SetAssetsPath(const fs::path& dir) { AssetsOverride() = dir; }

fs::path IconSetFile() {
    if (IconSetOverride()) return *IconSetOverride();
    if (const char* v = NonEmptyEnv("VARNOK_ICON_SET")) return v;
    fs::path cache;
    if (const char* v = NonEmptyEnv("XDG_CACHE_HOME")) cache = v;
    else if (const char* h = NonEmptyEnv("HOME")) cache = fs::path(h) / ".cache";
    // With neither variable set this stays empty, instead of becoming a path relative to the
    // current folder.
    const fs::path user = cache.empty() ? fs::path() : cache / "varnok/game-icons/icons.json";
    std::error_code ec;
    if (!user.empty() && fs::is_regular_file(user, ec)) return user;
#ifdef VARNOK_ICON_SET
    // Where the build's set-up put it, for a game started under another user or cache folder.
    if (fs::is_regular_file(VARNOK_ICON_SET, ec)) return VARNOK_ICON_SET;
    if (user.empty()) return VARNOK_ICON_SET;
#endif
    return user;
}

void SetIconSetFile(const fs::path& file) {
    if (file.empty()) IconSetOverride().reset();
    else IconSetOverride() = file;
}

std::optional<fs::path> PathInside(const fs::path& folder, std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
    const fs::path relative(name);
    // Joining an absolute path with / would discard the folder altogether.
    if (relative.has_root_path()) return std::nullopt;
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    const fs::path candidate = folder / relative;
    // Links: where the existing part of the path really leads must still be under the folder.
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(folder, ec);
    if (ec) return std::nullopt;
    const fs::path resolved = fs::weakly_canonical(candidate, ec);
    if (ec) return std::nullopt;
    // Compared part by part, not as text: /data/mods2/a begins with the characters of /data/mods,
    // yet differs at its second named part. A trailing slash on the folder can leave an empty last
    // part, which ends the loop.
    auto b = base.begin(), r = resolved.begin();
    for (; b != base.end() && !b->empty(); ++b, ++r)
        if (r == resolved.end() || *r != *b) return std::nullopt;
    // The path is returned as it was joined; the resolved form serves the check alone.
    return candidate;
}

std::optional<fs::path> FindAsset(std::string_view assetPath) {
    fs::path base = AssetsPath() / fs::path(assetPath);
    std::error_code ec;
    if (fs::is_regular_file(base, ec)) return base;
    for (const char* ext : {".json", ".txt", ".lua"}) {
        fs::path p = base;
        // Appends the extension and replaces nothing: "a.b" becomes "a.b.json".
        p += ext;
        if (fs::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

std::optional<std::string> ReadAssetText(std::string_view assetPath) {
    auto p = FindAsset(assetPath);
    if (!p) return std::nullopt;
    return ReadFileText(*p);
}

}  // namespace Varnok::Common
