// The varnok program: the command line, then start-up. Until the client exists it starts the model
// root, loads every table that ships with the game and prints what it found.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "config/ConfigRegistry.h"
#include "core/MainGame.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"

#ifndef VARNOK_VERSION
#define VARNOK_VERSION "0.0.0"
#endif

namespace {

struct Options {
    std::string dataDir;
    bool headless = false;
    bool autoplay = false;
};

void PrintUsage() {
    std::puts(
        "usage: varnok [--data-dir DIR] [--headless] [--autoplay] [--version]\n"
        "  --data-dir DIR  keep saves and settings in DIR (also VARNOK_DATA_DIR)\n"
        "  --headless      run without a window\n"
        "  --autoplay      play by itself and print what happens");
}

int Status() {
    using namespace Varnok;
    std::printf("Varnok %s\n", VARNOK_VERSION);
    std::printf("data folder: %s\n", Common::PersistentDataPath().c_str());
    std::printf("assets:      %s\n", Common::AssetsPath().c_str());
    Base::MainGame::InitGame();

    int loaded = 0;
    int failed = 0;
    for (const auto& table : Config::RegisteredTables()) {
        if (!Common::FindAsset("Config/" + table.name)) continue;
        try {
            std::size_t rows = table.load();
            std::printf("  %-26s %6zu rows\n", table.name.c_str(), rows);
            ++loaded;
        } catch (const std::exception& e) {
            std::printf("  %-26s failed: %s\n", table.name.c_str(), e.what());
            ++failed;
        }
    }
    std::printf("tables loaded: %d, failed: %d\n", loaded, failed);
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--data-dir") == 0 && i + 1 < argc) {
            options.dataDir = argv[++i];
        } else if (std::strcmp(a, "--headless") == 0) {
            options.headless = true;
        } else if (std::strcmp(a, "--autoplay") == 0) {
            options.autoplay = true;
        } else if (std::strcmp(a, "--version") == 0) {
            std::printf("Varnok %s\n", VARNOK_VERSION);
            return 0;
        } else if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
            PrintUsage();
            return 0;
        } else {
            std::fprintf(stderr, "varnok: unknown argument %s\n", a);
            PrintUsage();
            return 2;
        }
    }
    if (!options.dataDir.empty()) Varnok::Common::SetPersistentDataPath(options.dataDir);
    // Writes cut short by a crash leave their temporary files; the files themselves are whole.
    Varnok::Common::RemoveStaleTempFiles(Varnok::Common::PersistentDataPath());
    try {
        return Status();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "varnok: %s\n", e.what());
        return 1;
    }
}
