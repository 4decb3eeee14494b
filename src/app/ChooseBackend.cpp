/*
 * Picks the engine's drawing backend from the request and the environment. Both functions treat
 * DISPLAY or WAYLAND_DISPLAY as the sign of a display and let a named video driver stand in for a
 * missing one. They differ on failure: ChooseBackend falls back to the headless backend and so
 * never returns null, while PictureBackend passes on what Create returned, which its caller must
 * test.
 */
#include "app/ChooseBackend.h"

#include <cstdlib>

#include "platform/base/Settings.h"
#include "platform/engine/headless/HeadlessBackend.h"
#include "platform/engine/sdl/SdlBackend.h"

namespace Varnok::App {

std::unique_ptr<Engine::IBackend> ChooseBackend(const BackendChoice& choice, std::string* note) {
    auto headless = [] { return std::make_unique<Engine::HeadlessBackend>(Engine::Vec2{1280, 720}, 1.0 / 60, false); };
    if (choice.headless) return headless();
    // Only the pointer is tested, so a variable that is set but empty still counts as a display.
    bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!display && choice.videoDriver.empty()) {
        if (note) *note = "no display: running headless";
        return headless();
    }
    Engine::SdlOptions options;
    options.videoDriver = choice.videoDriver;
    options.fontPath = Common::Settings::Get("font");
    std::string why;
    if (auto sdl = Engine::SdlBackend::Create(options, &why)) return sdl;
    if (note) *note = "no window (" + why + "): running headless";
    return headless();
}

std::unique_ptr<Engine::IBackend> PictureBackend(const std::string& videoDriver, std::string* error) {
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    const bool offscreen = videoDriver == "offscreen" || (!display && videoDriver.empty());
    Engine::SdlOptions options = offscreen ? Engine::SdlOptions::Offscreen() : Engine::SdlOptions();
    // Set after the options are chosen, so a named driver wins over whatever Offscreen() put
    // there.
    if (!videoDriver.empty()) options.videoDriver = videoDriver;
    options.fontPath = Common::Settings::Get("font");
    options.vsync = false;
    return Engine::SdlBackend::Create(options, error);
}

}  // namespace Varnok::App
