// The varnok program: the command line, then start-up. Until the client exists it starts the model
// root, loads every table that ships with the game and prints what it found.
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <string>

#include "app/StageCommand.h"
#include "config/ConfigRegistry.h"
#include "core/MainGame.h"
#include "platform/base/Paths.h"

#ifndef VARNOK_VERSION
#define VARNOK_VERSION "0.0.0"
#endif

namespace {

struct Options {
    std::string dataDir;
    bool headless = false;
    bool autoplay = false;
    std::optional<int32_t> stage;
    std::optional<int32_t> seed;
};

// A whole decimal int32, or nothing.
std::optional<int32_t> ParseInt(const char* text) {
    try {
        std::size_t used = 0;
        const long long v = std::stoll(text, &used);
        if (used != std::strlen(text) || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        return static_cast<int32_t>(v);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void PrintUsage() {
    std::puts(
        "usage: varnok [--data-dir DIR] [--headless] [--autoplay] [--stage ID [--seed N]] [--version]\n"
        "  --data-dir DIR  keep saves and settings in DIR (also VARNOK_DATA_DIR)\n"
        "  --headless      run without a window\n"
        "  --autoplay      play by itself and print what happens\n"
        "  --stage ID      build the stage run of that stage row and walk it (with --headless)\n"
        "  --seed N        seed the shared random source first");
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
        } else if ((std::strcmp(a, "--stage") == 0 || std::strcmp(a, "--seed") == 0) && i + 1 < argc) {
            auto value = ParseInt(argv[++i]);
            if (!value) {
                std::fprintf(stderr, "varnok: %s needs a whole number, not %s\n", a, argv[i]);
                return 2;
            }
            (std::strcmp(a, "--stage") == 0 ? options.stage : options.seed) = value;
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
    try {
        if (options.stage) return Varnok::App::RunStageCommand(*options.stage, options.seed, stdout, stderr);
        return Status();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "varnok: %s\n", e.what());
        return 1;
    }
}
