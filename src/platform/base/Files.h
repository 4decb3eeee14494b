// Whole-file reads and writes. A write goes to a temporary file beside the target that is then
// renamed over it, so a crash never leaves a half-written file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Varnok::Common {

// The whole file, or nothing when it cannot be opened or read.
std::optional<std::string> ReadFileText(const std::filesystem::path& path);
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path);

// Creates the folder when missing and replaces the file whole. Throws std::system_error on failure.
void WriteFileAtomic(const std::filesystem::path& path, std::string_view data);

}  // namespace Varnok::Common
