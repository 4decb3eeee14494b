// Every test program starts here: each program gets a fresh, empty data folder of its own, so no
// test reads or writes the player's real saves and settings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/base/Paths.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::string tmpl = (std::filesystem::temp_directory_path() / "varnok-test-XXXXXX").string();
    char* dir = ::mkdtemp(tmpl.data());
    if (!dir) return 2;
    Varnok::Common::SetPersistentDataPath(dir);
    int rc = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return rc;
}
