/*
 * Loads the shipped config tables one after another and reports on each. A load that throws is
 * counted and the loop goes on, so one bad table does not hide the state of the rest.
 */
#include "app/DataCheck.h"

#include <cstdio>
#include <exception>

#include "config/ConfigRegistry.h"
#include "platform/base/Paths.h"
#include "world/MainGame.h"

namespace Varnok::App {

int RunDataCheck(const char* version) {
    std::printf("Varnok %s\n", version);
    std::printf("data folder: %s\n", Common::PersistentDataPath().c_str());
    std::printf("assets:      %s\n", Common::AssetsPath().c_str());
    Base::MainGame::InitGame();

    int loaded = 0;
    int failed = 0;
    for (const auto& table : Config::RegisteredTables()) {
        // A registered table without a document is passed over in silence and enters neither
        // total, so the two may add up to less than the number registered.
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

}  // namespace Varnok::App
