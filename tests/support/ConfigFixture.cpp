/*
 * Puts a table's text where the config manager's override path points and takes it away again.
 */
#include "support/ConfigFixture.h"

#include <fstream>

namespace Varnok::Testing {

void WriteOverrideFile(const std::string& typeName, const std::string& json) {
    std::filesystem::path p = Config::GameConfigManager::OverrideFilePath(typeName);
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << json;
}

void DeleteOverrideFile(const std::string& typeName) {
    // With an error code a missing file does not throw, so FixtureTables' catch block can still
    // rethrow the first exception.
    std::error_code ec;
    std::filesystem::remove(Config::GameConfigManager::OverrideFilePath(typeName), ec);
}

}  // namespace Varnok::Testing
