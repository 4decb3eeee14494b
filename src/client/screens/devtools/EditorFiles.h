// The editors' files in the persistent data folder: missions in "Mission", maps in "Map", one
// "<name>.txt" each. A name is what a developer typed or what a folder listing gave, so it is held
// to letters, digits, "_" and "-" and must stay a file of its folder; files are written whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Varnok::Base {
class MissionData;
}

namespace Varnok::Client::EditorFiles {

inline constexpr std::string_view kMissionFolder = "Mission";
inline constexpr std::string_view kMapFolder = "Map";

// Whether the editors act in this game: only a developer's ("dev.testControls" at "1"); logs a
// warning when not.
bool Allowed();

// Letters, digits, "_" and "-", not empty.
bool IsFileName(std::string_view name);
// "<data>/<folder>/<name>.txt"; nothing for a name that is not a file name or would leave the folder.
std::optional<std::filesystem::path> FilePath(std::string_view folder, std::string_view name);

// The names (without ".txt") of the folder's files, in name order; a file whose name the editors
// could not open again is left out.
std::vector<std::string> List(std::string_view folder);

enum class CreateResult { Created, Exists, BadName };
// Writes the text (and a line break) into a new file; an existing file is left as it was.
CreateResult Create(std::string_view folder, std::string_view name, std::string_view text);
// Replaces the file whole; false for a bad name.
bool Save(std::string_view folder, std::string_view name, std::string_view text);

// A mission file read back: nothing with broken false when the file is missing or empty; nothing
// with broken true when it is there but holds no mission (logged), so nothing of it is used.
struct MissionRead {
    std::shared_ptr<Base::MissionData> mission;
    bool broken = false;
};
MissionRead ReadMission(std::string_view name);

// The whole text as an integer (an optional sign, then digits); nothing for anything else.
std::optional<int32_t> ParseInt(std::string_view text);

// The text of a new square map of side `size` (plain land) named `sceneName`.
std::string NewMapText(int32_t size, const std::string& sceneName);

}  // namespace Varnok::Client::EditorFiles
