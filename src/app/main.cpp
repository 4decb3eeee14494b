// The varnok program: the command line, then start-up: the client (app/ClientCommand.h); headless
// a whole card battle (--battle, --replay), the main road (--headless --autoplay), plain
// --headless the player summary (app/PlayerCommand.h).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "app/AutoplayCommand.h"
#include "app/BattleCommand.h"
#include "app/ClientCommand.h"
#include "app/DataCheck.h"
#include "app/DescribeCommand.h"
#include "app/GenConfigCodeCommand.h"
#include "app/IconSheetCommand.h"
#include "app/PlayerCommand.h"
#include "app/ScreensCommand.h"
#include "app/Services.h"
#include "app/StageCommand.h"
#include "app/WindowBattle.h"
#include "app/WindowRoad.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"

#ifndef VARNOK_VERSION
// Used when the build passes no VARNOK_VERSION of its own; --version prints it.
#define VARNOK_VERSION "0.0.0"
#endif

namespace {

// Filled by one pass over the arguments in main and acted on only afterwards, so flags may come in
// nearly any order. Nothing here rules out odd combinations; the order of the tests in main
// decides which command wins.
struct Options {
    std::string dataDir;
    bool headless = false;
    bool autoplay = false;
    bool battle = false;
    Varnok::App::BattleCommandOptions battleOptions;
    bool autoBattle = false;  // --auto: the automatic player plays the window's battle
    bool quitAtEnd = false;
    // Empty means not given, so stage 0 is still a request for a stage.
    std::optional<int32_t> stage;
    // For the road and the stage run; battles read the copy in battleOptions. Empty when no seed
    // was given, and handed on that way.
    std::optional<int32_t> seed;
    bool describe = false;
    std::vector<std::string> describeArgs;  // after --describe
    bool genConfigCode = false;
    std::vector<std::string> genConfigCodeArgs;  // after --gen-config-code
    bool listScreens = false;
    // Set along with shotsOptions.dir. With --autoplay in a window only the directory is used, for
    // the road's own pictures.
    bool shots = false;
    Varnok::App::ShotsOptions shotsOptions;
    bool icons = false;  // --shots DIR --icons: the contact sheet of the sprites
};

// A whole decimal int32, or nothing.
std::optional<int32_t> ParseInt(const char* text) {
    // stoll throws on text with no number, the empty string included, and on values beyond long
    // long; both end as nothing.
    try {
        std::size_t used = 0;
        const long long v = std::stoll(text, &used);
        // stoll stops quietly at the first character that is not a digit, so the count it read
        // must cover the whole text: "12x" gives used 2 against length 3 and is refused. The range
        // test comes before the cast because 2147483648 fits a long long but not an int32.
        if (used != std::strlen(text) || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        return static_cast<int32_t>(v);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Goes to stdout for --help and also after the unknown argument message on stderr. The text is
// written by hand, so a new option needs a line here as well as a branch in main.
void PrintUsage() {
    std::puts(
        "usage: varnok [--data-dir DIR] [--headless] [--autoplay] [--version]\n"
        "       varnok [--data-dir DIR] --autoplay [--seed N] [--quit-at-end] [--shots DIR]\n"
        "       varnok [--headless] --battle [--seed N] [--record FILE] [--auto] [--quit-at-end]\n"
        "       varnok [--headless] --replay FILE [--quit-at-end]\n"
        "       varnok [--data-dir DIR] --headless --describe card|skill|buff|equip|weather ID [--unit P --level N]\n"
        "       varnok [--data-dir DIR] --headless --gen-config-code ID\n"
        "       varnok [--data-dir DIR] --headless --stage ID [--seed N]\n"
        "       varnok --headless --list-screens\n"
        "       varnok --shots DIR [--screen NAME]... [--video-driver NAME]\n"
        "       varnok --shots DIR --icons [--video-driver NAME]\n"
        "  --data-dir DIR  keep saves and settings in DIR (also VARNOK_DATA_DIR)\n"
        "  --headless      run without a window\n"
        "  --autoplay      play the main road by itself, home to home, and print what happens (with a window:\n"
        "                  through the screens, with the lines of the headless road)\n"
        "  --battle        play a card battle of the first stage, printed turn by turn\n"
        "  --stage ID      build the stage run of that stage row and walk it\n"
        "  --seed N        the battle's seed, or the stage's shared random source\n"
        "  --record FILE   write the battle's replay to FILE\n"
        "  --replay FILE   play a recorded battle again\n"
        "  --auto          with a window: the automatic player plays the battle (a replay plays itself) and confirms its result\n"
        "  --quit-at-end   with a window: quit once the battle's result is confirmed, or the road is home and saved\n"
        "  --list-screens  print each screen and whether it is built or a stand-in\n"
        "  --shots DIR     write DIR/<screen>.png of each built screen (or each --screen NAME) over a new game;\n"
        "                  with --autoplay, of each screen as the road first opens it\n"
        "  --icons         with --shots: write DIR/icons.png, every sprite the data names as the game draws it\n"
        "  --video-driver NAME  SDL's video driver for the pictures (offscreen without a display)");
}

}  // namespace

// Exit status: 2 for a command line that can't be read, 1 for an exception caught below, otherwise
// whatever the chosen command returns.
int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        // An option with a value asks for i + 1 < argc. Given last, without its value, it fails
        // this test and falls through to the unknown argument branch. The value is taken as it
        // stands, even if it starts with dashes, and ++i keeps the loop from reading it again.
        if (std::strcmp(a, "--data-dir") == 0 && i + 1 < argc) {
            options.dataDir = argv[++i];
        } else if (std::strcmp(a, "--headless") == 0) {
            options.headless = true;
        } else if (std::strcmp(a, "--autoplay") == 0) {
            options.autoplay = true;
        } else if (std::strcmp(a, "--stage") == 0 && i + 1 < argc) {
            options.stage = ParseInt(argv[++i]);
            if (!options.stage) {
                // i already stands on the value here, so argv[i] is the text that failed to parse.
                std::fprintf(stderr, "varnok: --stage needs a whole number, not %s\n", argv[i]);
                return 2;
            }
        } else if (std::strcmp(a, "--auto") == 0) {
            options.autoBattle = true;
        } else if (std::strcmp(a, "--quit-at-end") == 0) {
            options.quitAtEnd = true;
        } else if (std::strcmp(a, "--battle") == 0) {
            options.battle = true;
        } else if (std::strcmp(a, "--seed") == 0 && i + 1 < argc) {
            auto seed = ParseInt(argv[++i]);
            if (!seed) {
                std::fprintf(stderr, "varnok: --seed needs a whole number\n");
                return 2;
            }
            // Kept twice because battles get only battleOptions, while the road and the stage run
            // get options.seed. Both must be set together.
            options.battleOptions.seed = seed;
            options.seed = seed;
        } else if (std::strcmp(a, "--record") == 0 && i + 1 < argc) {
            options.battleOptions.recordFile = argv[++i];
        } else if (std::strcmp(a, "--replay") == 0 && i + 1 < argc) {
            options.battleOptions.replayFile = argv[++i];
        } else if (std::strcmp(a, "--describe") == 0) {
            options.describe = true;
            // Takes everything left, possibly nothing, and ends the loop. --headless or --data-dir
            // must therefore come before --describe; after it they are passed to the command as
            // its own arguments.
            options.describeArgs.assign(argv + i + 1, argv + argc);
            break;
        } else if (std::strcmp(a, "--gen-config-code") == 0) {
            options.genConfigCode = true;
            options.genConfigCodeArgs.assign(argv + i + 1, argv + argc);
            break;
        } else if (std::strcmp(a, "--list-screens") == 0) {
            options.listScreens = true;
        } else if (std::strcmp(a, "--shots") == 0 && i + 1 < argc) {
            options.shots = true;
            options.shotsOptions.dir = argv[++i];
        } else if (std::strcmp(a, "--screen") == 0 && i + 1 < argc) {
            // Adds to a list, so --screen may be repeated; for the other options with a value the
            // last one wins.
            options.shotsOptions.screens.push_back(argv[++i]);
        } else if (std::strcmp(a, "--video-driver") == 0 && i + 1 < argc) {
            options.shotsOptions.videoDriver = argv[++i];
        } else if (std::strcmp(a, "--icons") == 0) {
            options.icons = true;
        } else if (std::strcmp(a, "--version") == 0) {
            // Answers at once, before the data directory is touched; arguments after it are never
            // looked at.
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
    // Must come before the cleanup below, which asks for the persistent path and would otherwise
    // clear the default directory instead of DIR.
    if (!options.dataDir.empty()) Varnok::Common::SetPersistentDataPath(options.dataDir);
    // Writes cut short by a crash leave their temporary files; the files themselves are whole.
    Varnok::Common::RemoveStaleTempFiles(Varnok::Common::PersistentDataPath());
    try {
        Varnok::App::RegisterServices();
        // From here the first test that matches returns, so the order of these lines settles mixed
        // flags.
        if (options.listScreens) return Varnok::App::RunListScreensCommand(stdout);
        // Tested before the picture commands because --shots here only names the road's picture
        // directory; below them, --autoplay --shots DIR would never walk the road. The braces fill
        // WindowRoadOptions by position: seed, quitAtEnd, shotsDir.
        if (options.autoplay && !options.headless && !options.battle)
            return Varnok::App::RunWindowRoad({options.seed, options.quitAtEnd, options.shots ? options.shotsOptions.dir : ""},
                                              stdout, stderr);
        // Must precede the plain --shots test, which would match the same command line. --icons
        // without --shots selects nothing.
        if (options.shots && options.icons)
            return Varnok::App::RunIconSheetCommand(options.shotsOptions.dir, options.shotsOptions.videoDriver, stdout, stderr);
        if (options.shots) return Varnok::App::RunShotsCommand(options.shotsOptions, stdout, stderr);
        if (options.describe) return Varnok::App::DescribeCommand(options.describeArgs);
        if (options.genConfigCode) return Varnok::App::GenConfigCodeCommand(options.genConfigCodeArgs);
        if (options.stage) return Varnok::App::RunStageCommand(*options.stage, options.seed, stdout, stderr);
        // The most complete headless slice there is: a whole card battle.
        if (options.headless && options.autoplay && !options.battle)
            return Varnok::App::RunAutoplayCommand(options.seed, stdout, stderr);
        // A replay file alone counts as a battle, so --replay needs no --battle beside it.
        const bool battle = options.battle || !options.battleOptions.replayFile.empty();
        if (battle && !options.headless)
            return Varnok::App::RunWindowBattle({options.battleOptions, options.autoBattle, options.quitAtEnd}, stdout,
                                                stderr);
        // Only headless battles get here. autoBattle and quitAtEnd are not passed on, as they
        // matter only to the window.
        if (battle) return Varnok::App::RunBattleCommand(options.battleOptions, stdout, stderr);
        if (!options.headless && !options.autoplay) return Varnok::App::RunClient();
        // Plain --headless makes or loads the game and prints its summary.
        if (options.headless) return Varnok::App::RunPlayerCommand();
        return Varnok::App::RunDataCheck(VARNOK_VERSION);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "varnok: %s\n", e.what());
        return 1;
    }
}
