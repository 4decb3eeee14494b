/*
 * The first call makes a new temporary directory the persistent data path and registers its
 * removal at normal exit; later calls change nothing.
 */
#include <filesystem>
#include <string>
#include <unistd.h>

#include "fuzz/Harnesses.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"

namespace Varnok::Fuzz {

void UseScratchDataFolder() {
    static const bool done = [] {
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string tmpl = (base / "varnok-fuzz-XXXXXX").string();
        // mkdtemp fills in the X's in place, so tmpl names the real folder only after this call.
        if (!::mkdtemp(tmpl.data())) Broken("cannot make a scratch folder");
        Common::SetPersistentDataPath(tmpl);
        Common::SetLogHook([](Common::LogLevel, const std::string&, const std::string&) {});
        // atexit takes a plain function pointer, so the handler captures nothing and looks the
        // path up again.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(Common::PersistentDataPath(), ignored);
        });
        return true;
    }();
    (void)done;
}

}  // namespace Varnok::Fuzz
