/*
 * Reads and writes whole text files for assets, persistent data and editor files. Relative names
 * pass through PathInside, which keeps them within their folder, while functions taking a full
 * path use it unchecked. Writes end in SaveConfigText, which replaces the file atomically.
 */
#include "core/FileUtils.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"

namespace Varnok::Common {

namespace fs = std::filesystem;

std::vector<std::string> SplitCrLfLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    // pos may equal the size after a final break; the piece is then empty and dropped.
    // "a\r\n\r\nb\r\n" gives "a" and "b". A lone "\n" does not split and stays in its line.
    while (pos <= text.size()) {
        std::size_t next = text.find("\r\n", pos);
        std::string_view piece = text.substr(pos, next == std::string_view::npos ? std::string_view::npos : next - pos);
        if (!piece.empty()) lines.emplace_back(piece);
        if (next == std::string_view::npos) break;
        pos = next + 2;
    }
    return lines;
}

std::optional<std::vector<std::string>> FileUtils::LoadTextLines(std::string_view assetPath) {
    auto text = ReadAssetText(assetPath);
    if (!text) return std::nullopt;
    return SplitCrLfLines(*text);
}

namespace {
fs::path Inside(const fs::path& folder, std::string_view relativePath) {
    if (auto path = PathInside(folder, relativePath)) return *path;
    // The name is cut at the first NUL so that the message stays readable.
    throw std::invalid_argument("the file name \"" + std::string(relativePath.substr(0, relativePath.find('\0'))) +
                                "\" leads outside " + folder.string());
}
}  // namespace

fs::path FileUtils::PersistentPath(std::string_view relativePath) { return Inside(PersistentDataPath(), relativePath); }

std::optional<std::string> FileUtils::LoadPersistenDataText(std::string_view relativePath) {
    try {
        // PersistentPath throws for a name outside the folder; the catch logs that and returns
        // nothing.
        return ReadFileText(PersistentPath(relativePath));
    } catch (const std::exception& e) {
        LogWrite(LogLevel::Error, e.what());
        return std::nullopt;
    }
}

// An empty result can therefore mean a missing file or an empty one.
std::string FileUtils::LoadConfigText(const fs::path& fullPath) { return ReadFileText(fullPath).value_or(std::string()); }

void FileUtils::SaveConfigText(const fs::path& fullPath, std::string_view text) {
    std::string whole(text);
    whole += '\n';
    WriteFileAtomic(fullPath, whole);
}

bool FileUtils::CreateConfigText(const fs::path& fullPath, std::string_view text) {
    std::error_code ec;
    if (fs::exists(fullPath, ec)) return false;
    SaveConfigText(fullPath, text);
    return true;
}

// The error code is dropped, so a failed deletion goes unreported.
void FileUtils::DeleteFile(const fs::path& fullPath) {
    std::error_code ec;
    fs::remove(fullPath, ec);
}

std::vector<std::string> FileUtils::GetAllFileNames(const fs::path& folder, std::string_view extension) {
    std::vector<std::string> names;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return names;
    std::string suffix = "." + std::string(extension);
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        std::string name = entry.path().filename().string();
        // The size test comes first because the subtraction would wrap around for names shorter
        // than the suffix.
        if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        names.push_back(name.substr(0, name.rfind('.')));
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

// A name leading outside the folder gives false here, whereas SaveEditorPath throws for it.
bool FileUtils::IsEditorExist(std::string_view relativePath) {
    auto path = PathInside(AssetsPath(), relativePath);
    std::error_code ec;
    return path && fs::exists(*path, ec);
}

void FileUtils::SaveEditorPath(std::string_view relativePath, std::string_view text) {
    SaveConfigText(Inside(AssetsPath(), relativePath), text);
}

}  // namespace Varnok::Common
