// Real pixels with no display: an engine on the SDL backend under its offscreen driver, and
// screenshots written to the build folder's "screenshots". A test skips itself where SDL cannot
// start or no Chinese font is installed.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/sdl/SdlBackend.h"

namespace Varnok::Testing {

// The SDL backend under its offscreen driver, or none with why not (SDL cannot start here, or no
// Chinese font is installed): the test then skips itself with that reason.
inline std::unique_ptr<Engine::SdlBackend> OffscreenBackend(std::string& whyNot) {
    std::string why;
    auto backend = Engine::SdlBackend::Create(Engine::SdlOptions::Offscreen(), &why);
    if (!backend) {
        whyNot = "SDL cannot start here: " + why;
        return nullptr;
    }
    if (backend->fontFile().empty()) {
        whyNot = "no Chinese font on this machine";
        return nullptr;
    }
    return backend;
}

class OffscreenTest : public ::testing::Test {
protected:
    // Starts the engine; the test is skipped (and the engine left empty) where SDL cannot draw.
    void StartOffscreen() {
        std::string why;
        auto backend = OffscreenBackend(why);
        if (!backend) GTEST_SKIP() << why;
        sdl = backend.get();
        engine = std::make_unique<Engine::Engine>(std::move(backend));
    }

    // Draws two frames with a screenshot asked for between them; true when it was written.
    bool Shoot(const std::string& name) {
        const auto file = std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots" / (name + ".png");
        std::filesystem::remove(file);
        engine->Step(1.0 / 60);
        sdl->RequestScreenshot(file);
        engine->Step(1.0 / 60);
        return sdl->lastScreenshotOk() && std::filesystem::exists(file);
    }

    Engine::SdlBackend* sdl = nullptr;
    std::unique_ptr<Engine::Engine> engine;
};

}  // namespace Varnok::Testing
