// Files of the game: built-in text assets read as lines, and whole text files of the persistent
// data folder (save, device settings, configuration overrides, editor files).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Varnok::Common {

class FileUtils {
public:
    // The built-in text asset split at every "\r\n", empty entries removed; nothing when missing.
    static std::optional<std::vector<std::string>> LoadTextLines(std::string_view assetPath);
    // The whole text of persistent folder + "/" + path; nothing when it cannot be read or the path
    // leads outside the folder.
    static std::optional<std::string> LoadPersistenDataText(std::string_view relativePath);
    // The whole text of the file, or the empty text when it does not exist.
    static std::string LoadConfigText(const std::filesystem::path& fullPath);
    // Replaces the file whole with the text and one line break; creates the folder when missing.
    static void SaveConfigText(const std::filesystem::path& fullPath, std::string_view text);
    // False when the file exists; otherwise writes it as SaveConfigText does and returns true.
    static bool CreateConfigText(const std::filesystem::path& fullPath, std::string_view text);
    static void DeleteFile(const std::filesystem::path& fullPath);
    // Names (without the part from the last ".") of the folder's files ending in "." + extension.
    static std::vector<std::string> GetAllFileNames(const std::filesystem::path& folder, std::string_view extension);
    static bool IsEditorExist(std::string_view relativePath);
    static void SaveEditorPath(std::string_view relativePath, std::string_view text);

    // The file of the persistent folder a relative name gives; throws std::invalid_argument for a
    // name that leads outside the folder (see Common::PathInside).
    static std::filesystem::path PersistentPath(std::string_view relativePath);
};

// The same reading of built-in text assets, under the name the loaders use.
class FileLoader {
public:
    static std::optional<std::vector<std::string>> LoadTextLines(std::string_view assetPath) {
        return FileUtils::LoadTextLines(assetPath);
    }
};

// Splits a text at every "\r\n" and drops the empty entries.
std::vector<std::string> SplitCrLfLines(std::string_view text);

}  // namespace Varnok::Common
