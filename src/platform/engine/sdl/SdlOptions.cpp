// The SDL backend's options and its font search, in the programs and in the backend's module alike.
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/engine/sdl/SdlBackend.h"

namespace Varnok::Engine {

SdlOptions SdlOptions::Offscreen() {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    SdlOptions o;
    o.videoDriver = "offscreen";
    o.vsync = false;
    return o;
}

std::string FindCjkFont(const std::string& preferred) {
    std::error_code ec;
    if (!preferred.empty() && std::filesystem::exists(preferred, ec)) return preferred;
    static const char* places[] = {
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
        "/usr/share/fonts/wenquanyi/wqy-microhei/wqy-microhei.ttc",
    };
    for (const char* p : places)
        if (std::filesystem::exists(p, ec)) return p;
    return {};
}

}  // namespace Varnok::Engine
