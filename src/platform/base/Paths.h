// Where the game's files live: the persistent data folder (saves, settings, override files) and the
// built-in assets folder (configuration documents, name pools, layouts).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Varnok::Common {

// --data-dir, else $VARNOK_DATA_DIR, else $XDG_DATA_HOME/varnok, else ~/.local/share/varnok.
std::filesystem::path PersistentDataPath();
void SetPersistentDataPath(const std::filesystem::path& dir);

// $VARNOK_ASSETS, else "assets" next to the executable (or one folder up), else the source tree's.
std::filesystem::path AssetsPath();
void SetAssetsPath(const std::filesystem::path& dir);

// The Game Icons set (its package's icons.json), which scripts/install-deps unpacks into the user's
// cache: $VARNOK_ICON_SET, else $XDG_CACHE_HOME/varnok/game-icons/icons.json (~/.cache when unset)
// when it exists, else the one the build was configured to find, else the first (to say where it
// was looked for). The file may be missing: the game then draws labelled tiles.
std::filesystem::path IconSetFile();
// An empty path goes back to the places above.
void SetIconSetFile(const std::filesystem::path& file);

// The path of a file named by outside data (a table row, a download, a script's require) inside
// `folder`; nothing when the name could lead anywhere else: an empty or absolute name, a ".." part,
// a NUL, or a link on the way that resolves outside the folder.
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder, std::string_view name);

// A built-in asset named without its extension ("Config/CardConfig"): the file itself, or the
// first of <name>.json, <name>.txt, <name>.lua that exists. Nothing when there is none.
std::optional<std::filesystem::path> FindAsset(std::string_view assetPath);
std::optional<std::string> ReadAssetText(std::string_view assetPath);

}  // namespace Varnok::Common
