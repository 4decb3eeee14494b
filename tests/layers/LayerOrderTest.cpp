/*
 * Holds the sources to the layer order in three ways: CheckTree runs over the real src/ tree, the
 * rule functions are asked directly about pairs of paths, and CheckTree runs over a small tree
 * written to a temporary folder. The first shows whether the sources obey the rules, the other two
 * whether the rules and the reader themselves work. The last test compares whole messages, so
 * rewording one in LayerRules.cpp means changing the expected text here as well.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "layers/LayerRules.h"

namespace fs = std::filesystem;
using namespace Varnok::Testing::Layers;

// Every include of the game's sources follows the layer order; each edge against it is named with
// its file and line.
TEST(LayerOrderTest, NoIncludeOfTheSourcesGoesAgainstTheOrder) {
    const fs::path src = fs::path(VARNOK_SOURCE_DIR) / "src";
    // A wrong root must stop the test here: a folder that exists but holds no sources would give
    // an empty problem list and pass.
    ASSERT_TRUE(fs::is_directory(src / "core")) << src;
    for (const auto& problem : CheckTree(src)) ADD_FAILURE() << problem;
}

// The rule functions look only at the text of the paths, so the files named here need not exist.
// Folders do matter: ForbiddenInclude also returns nothing when either path lies in no known
// layer, so a misspelt folder in an allowed row would pass without testing anything.
TEST(LayerOrderTest, TheRulesOfTheOrder) {
    struct Case {
        std::string from, to;
        bool allowed;
    };
    // For example, defs has rank 1 in the chain, so it may include only platform/base and itself,
    // and its edge to core is refused. World/MainGame.cpp and world/older/WarManager.h share the
    // layer world, yet that edge is refused because the rule on older modes is asked before the
    // same-layer shortcut.
    const std::vector<Case> cases{
        // the chain, up and down
        {"defs/BattleEnums.h", "platform/base/Reflect.h", true},
        {"defs/BuffData.h", "core/Coordinate.h", false},
        {"core/MsgManager.cpp", "defs/WorldEnums.h", true},
        {"core/MsgManager.cpp", "config/BaseConfig.h", false},
        {"config/CardConfig.h", "core/Singleton.h", true},
        {"config/CardConfig.h", "units/Creature.h", false},
        {"units/Creature.h", "config/CardConfig.h", true},
        {"units/Creature.h", "battle/BattleActor.h", false},
        {"battle/BattleActor.h", "units/Creature.h", true},
        {"battle/BattleInitInfo.h", "player/ItemData.h", false},
        {"battle/BattleInitInfo.h", "world/CellBuilding.h", false},
        {"player/Warehouse.h", "battle/BattleActor.h", true},
        {"player/Warehouse.h", "world/TaskManager.h", false},
        {"world/MainGame.cpp", "player/Task.h", true},
        {"world/MainGame.cpp", "battle/BattleFieldManager.h", true},
        {"world/MainGame.cpp", "client/ClientCore.h", false},
        {"core/Random.h", "platform/engine/Scene.h", false},
        // the older modes: the running model never reaches them
        {"world/older/WarManager.cpp", "world/TaskManager.h", true},
        {"world/older/City.cpp", "world/older/WorldMapUtils.h", true},
        {"world/MainGame.cpp", "world/older/WarManager.h", false},
        {"player/PlayerData.cpp", "world/older/City.h", false},
        {"client/screens/older/WarPanel.cpp", "world/older/WarManager.h", true},
        {"app/Services.cpp", "world/older/OlderModeServices.h", true},
        // the client, new folders of it included, and the programs
        {"client/texts/Texts.cpp", "world/MainGame.h", true},
        {"client/texts/Texts.cpp", "client/ClientCore.h", true},
        {"client/battle/BattlePanel.cpp", "platform/engine/Widget.h", true},
        {"client/ClientCore.cpp", "server/WebCore.h", true},
        {"client/ClientCore.cpp", "app/Options.h", false},
        {"client/ClientCore.cpp", "platform/engine/sdl/SdlWindow.h", false},
        {"devtools/Console.cpp", "client/ClientCore.h", true},
        {"app/main.cpp", "platform/engine/sdl/SdlWindow.h", true},
        {"app/main.cpp", "devtools/Console.h", true},
        // the engine knows no game code; its backends see the engine, not each other
        {"platform/engine/Scene.cpp", "platform/base/Log.h", true},
        {"platform/engine/Scene.cpp", "defs/BattleEnums.h", false},
        {"platform/engine/Scene.cpp", "core/MsgManager.h", false},
        {"platform/engine/Scene.cpp", "client/ClientCore.h", false},
        {"platform/engine/Scene.cpp", "platform/engine/sdl/SdlWindow.h", false},
        {"platform/engine/sdl/SdlWindow.cpp", "platform/engine/Scene.h", true},
        {"platform/engine/sdl/SdlWindow.cpp", "platform/engine/headless/Headless.h", false},
        {"platform/engine/headless/Headless.cpp", "platform/engine/headless/Clock.h", true},
        {"platform/base/Log.cpp", "platform/engine/Scene.h", false},
        // the web service's core
        {"server/WebCore.cpp", "config/ConstConfig.h", true},
        {"server/WebCore.cpp", "units/Creature.h", false},
        {"server/WebCore.cpp", "client/ClientCore.h", false},
        {"battle/BattleFieldManager.cpp", "server/WebCore.h", false},
    };
    // ForbiddenInclude returns the reason for a refusal, so an empty result means allowed.
    for (const auto& c : cases)
        EXPECT_EQ(!ForbiddenInclude(c.from, c.to).has_value(), c.allowed) << c.from << " -> " << c.to;

    // A header counts as SDL when its name begins with "SDL", which covers SDL2/SDL.h and
    // SDL_ttf.h alike. Subfolders of the sdl backend may include it too; lua.hpp does not match
    // and passes from any folder.
    EXPECT_FALSE(ForbiddenSystemInclude("platform/engine/sdl/SdlWindow.cpp", "SDL2/SDL.h"));
    EXPECT_FALSE(ForbiddenSystemInclude("platform/engine/sdl/text/Font.cpp", "SDL_ttf.h"));
    EXPECT_TRUE(ForbiddenSystemInclude("platform/engine/Scene.cpp", "SDL.h"));
    EXPECT_TRUE(ForbiddenSystemInclude("client/ClientCore.cpp", "SDL2/SDL_mixer.h"));
    EXPECT_FALSE(ForbiddenSystemInclude("battle/LuaCore.cpp", "lua.hpp"));

    EXPECT_FALSE(UnplacedFile("client/texts/Texts.h"));
    EXPECT_FALSE(UnplacedFile("platform/engine/headless/Headless.cpp"));
    EXPECT_TRUE(UnplacedFile("gadgets/Gadget.cpp"));
    // Being under platform/ is not enough: only platform/base and platform/engine are layers.
    EXPECT_TRUE(UnplacedFile("platform/other/Thing.cpp"));
}

// The reader names the file and the line of each bad edge, reads names next to the including file
// as that file, and reports files in folders the order does not know.
TEST(LayerOrderTest, TheReaderNamesFileAndLine) {
    Varnok::Testing::TempDataDir tree;
    // An ofstream creates no folders, so they are made first. The temporary stream closes at the
    // end of its statement, which puts the text on disk before CheckTree reads it.
    const auto write = [&](const std::string& path, const std::string& text) {
        fs::create_directories((tree.Path() / path).parent_path());
        std::ofstream(tree.Path() / path) << text;
    };
    write("core/Good.h", "#pragma once\n#include <vector>\n#include \"defs/Enums.h\"\n");
    write("defs/Enums.h", "#pragma once\n");
    write("core/Bad.cpp", "#include \"core/Good.h\"\n\n  #  include \"battle/Field.h\"\n// #include \"world/X.h\" is text\n");
    write("battle/Field.h", "#include \"Local.h\"\n");
    write("battle/Local.h", "#include \"../world/Stage.h\"\n");
    // The file may be empty but must exist: "../world/Stage.h" is resolved to world/Stage.h only
    // when it is found next to Local.h. Unresolved, the name would belong to no layer and go
    // unreported.
    write("world/Stage.h", "");
    write("platform/engine/Scene.cpp", "#include <SDL.h>\n");
    write("gadgets/Gadget.cpp", "");

    // Files are sorted by path, hence battle, core, gadgets, platform. An include is quoted as
    // written, not as resolved, and an unplaced file gets one entry without a line number because
    // its includes are not read.
    EXPECT_EQ(CheckTree(tree.Path()),
              (std::vector<std::string>{
                  "src/battle/Local.h:1: #include \"../world/Stage.h\": battle may include only platform/base, defs, "
                  "core, config, units and itself, not world",
                  "src/core/Bad.cpp:3: #include \"battle/Field.h\": core may include only platform/base, defs and "
                  "itself, not battle",
                  "src/gadgets/Gadget.cpp: src/gadgets/ has no place in the layer order (give it one in "
                  "tests/layers/LayerRules)",
                  "src/platform/engine/Scene.cpp:1: #include <SDL.h>: <SDL.h> is an SDL header: only "
                  "platform/engine/sdl/ includes SDL",
              }));
}
