// The varnok program: the command line, then start-up. Until the client exists it runs the data
// check (app/DataCheck.h).
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "app/DataCheck.h"
#include "app/DescribeCommand.h"
#include "app/GenConfigCodeCommand.h"
#include "app/PlayerCommand.h"
#include "app/Services.h"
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
    bool describe = false;
    std::vector<std::string> describeArgs;  // after --describe
    bool genConfigCode = false;
    std::vector<std::string> genConfigCodeArgs;  // after --gen-config-code
};

void PrintUsage() {
    std::puts(
        "usage: varnok [--data-dir DIR] [--headless] [--autoplay] [--version]\n"
        "       varnok [--data-dir DIR] --headless --describe card|skill|buff|equip|weather ID [--unit P --level N]\n"
        "       varnok [--data-dir DIR] --headless --gen-config-code ID\n"
        "  --data-dir DIR  keep saves and settings in DIR (also VARNOK_DATA_DIR)\n"
        "  --headless      run without a window\n"
        "  --autoplay      play by itself and print what happens");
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
        } else if (std::strcmp(a, "--describe") == 0) {
            options.describe = true;
            options.describeArgs.assign(argv + i + 1, argv + argc);
            break;
        } else if (std::strcmp(a, "--gen-config-code") == 0) {
            options.genConfigCode = true;
            options.genConfigCodeArgs.assign(argv + i + 1, argv + argc);
            break;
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
        Varnok::App::RegisterServices();
        if (options.describe) return Varnok::App::DescribeCommand(options.describeArgs);
        if (options.genConfigCode) return Varnok::App::GenConfigCodeCommand(options.genConfigCodeArgs);
        // Plain --headless makes or loads the game and prints its summary.
        if (options.headless && !options.autoplay) return Varnok::App::RunPlayerCommand();
        if (options.autoplay)
            std::puts("varnok --autoplay: nothing is playable headless yet, so this runs the data check "
                      "(starts the model root, loads every shipped table and prints what it found).");
        return Varnok::App::RunDataCheck(VARNOK_VERSION);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "varnok: %s\n", e.what());
        return 1;
    }
}
