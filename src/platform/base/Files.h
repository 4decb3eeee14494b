// Whole-file reads and writes. A write goes to a temporary file beside the target that is synced
// and then renamed over it (and the folder synced), so a crash never leaves a half-written file;
// a crash before the rename leaves only a temporary file, which RemoveStaleTempFiles clears at the
// next start.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Varnok::Common {

// The whole file, or nothing when it cannot be opened or read.
std::optional<std::string> ReadFileText(const std::filesystem::path& path);
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path);

struct WriteOptions {
    // Keep the file being replaced as BackupPath(path) (the save keeps its previous state).
    bool keepBackup = false;
};

// Creates the folder when missing and replaces the file whole. Throws std::system_error on failure,
// leaving the old file (and no temporary) in place.
void WriteFileAtomic(const std::filesystem::path& path, std::string_view data, WriteOptions options = {});

// Where WriteFileAtomic keeps the previous file: path + ".bak".
std::filesystem::path BackupPath(const std::filesystem::path& path);

// The file's text when `usable` accepts it; else its backup's, when that exists and is accepted;
// else nothing. `fromBackup` tells which one served.
std::optional<std::string> ReadFileOrBackup(const std::filesystem::path& path,
                                            const std::function<bool(const std::string&)>& usable,
                                            bool* fromBackup = nullptr);

// Removes the temporary files that writes interrupted by a crash left under the folder (its
// sub-folders included, links not followed). Temporary files of a process still running stay.
// Returns how many were removed.
std::size_t RemoveStaleTempFiles(const std::filesystem::path& folder);

}  // namespace Varnok::Common
