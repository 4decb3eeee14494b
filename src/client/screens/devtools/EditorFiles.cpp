/*
 * Turns the names the editors use into files of the persistent data folder and reads, lists and
 * writes those files. FilePath is the common gate: List, Create, Save and ReadMission pass names
 * through it, so a name that List gives is one the others accept. None of them calls Allowed, so
 * that check is the caller's to make.
 */
#include "client/screens/devtools/EditorFiles.h"

#include <algorithm>
#include <charconv>

#include "battle/MissionData.h"
#include "core/DebugInfo.h"
#include "core/FileUtils.h"
#include "platform/base/Json.h"
#include "platform/base/Paths.h"
#include "platform/base/Settings.h"
#include "world/older/MapScene.h"

namespace Varnok::Client::EditorFiles {

namespace fs = std::filesystem;

bool Allowed() {
    if (Common::Settings::Get("dev.testControls") == "1") return true;
    Base::DebugInfo::Warning("The editors are off in this game");
    return false;
}

bool IsFileName(std::string_view name) {
    // all_of is true for an empty range, so the empty name needs its own test. Dots and slashes
    // are refused, so neither "../a" nor "a.txt" passes.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

std::optional<fs::path> FilePath(std::string_view folder, std::string_view name) {
    if (!IsFileName(name)) return std::nullopt;
    // The folder itself may be a link a developer set up; only the file must stay inside it.
    return Common::PathInside(Common::PersistentDataPath() / std::string(folder), std::string(name) + ".txt");
}

std::vector<std::string> List(std::string_view folder) {
    auto names = Common::FileUtils::GetAllFileNames(Common::PersistentDataPath() / std::string(folder), "txt");
    // A file put there by hand may be called "my map.txt"; the space makes FilePath refuse it, so
    // it is not offered.
    std::erase_if(names, [folder](const std::string& name) { return !FilePath(folder, name); });
    return names;
}

CreateResult Create(std::string_view folder, std::string_view name, std::string_view text) {
    auto path = FilePath(folder, name);
    if (!path) return CreateResult::BadName;
    return Common::FileUtils::CreateConfigText(*path, text) ? CreateResult::Created : CreateResult::Exists;
}

bool Save(std::string_view folder, std::string_view name, std::string_view text) {
    auto path = FilePath(folder, name);
    if (!path) return false;
    Common::FileUtils::SaveConfigText(*path, text);
    return true;
}

MissionRead ReadMission(std::string_view name) {
    MissionRead read;
    if (!FilePath(kMissionFolder, name)) return read;
    const auto text = Common::FileUtils::LoadPersistenDataText(std::string(kMissionFolder) + "/" + std::string(name) + ".txt");
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    // Blank text counts as empty, not as broken: a file created with an empty text holds just a
    // line break.
    if (!text || std::all_of(text->begin(), text->end(), isSpace)) return read;
    read.mission = Base::MissionData::LoadMissionFile(name);
    // The file is known to hold text by now, so getting no mission means that text could not be
    // used.
    read.broken = !read.mission;
    return read;
}

std::optional<int32_t> ParseInt(std::string_view text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const char* begin = text.data();
    if (begin != end && *begin == '+') ++begin;  // from_chars takes only a minus
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // "+42" gives 42 and "-7" gives -7. "12a" stops at the a, so ptr is not end, and "99999999999"
    // does not fit into 32 bits, which sets ec.
    if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
    return value;
}

std::string NewMapText(int32_t size, const std::string& sceneName) {
    // Written from the same SceneData type that the map editor reads back, so both sides share one
    // format.
    Base::SceneData data;
    data.Init(size, size, sceneName);
    return Json::ToJson(data);
}

}  // namespace Varnok::Client::EditorFiles
