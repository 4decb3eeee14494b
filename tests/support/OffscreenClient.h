// The client on the real renderer over a new game, for the tests that take pictures: the SDL
// backend under its offscreen driver behind the screen driver, a scratch data folder, the log
// captured, the client's classes, scenes and player seam, then a new game. Where SDL cannot draw
// here, the test skips itself:
//     OffscreenClient client;
//     std::string why;
//     if (!client.Start(why)) GTEST_SKIP() << why;
// Leaving clears the canvas and the player.
#pragma once

#include <memory>
#include <string>

#include "client/ClientClasses.h"
#include "client/ClientPlayerServices.h"
#include "client/ClientServices.h"
#include "client/UIManager.h"
#include "core/MsgManager.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "support/OffscreenTest.h"
#include "support/ScreenDriver.h"
#include "support/TestSupport.h"
#include "world/MainGame.h"
#include "world/WorldServices.h"

namespace Varnok::Testing {

class OffscreenClient {
public:
    struct Options {
        bool clientServices = false;  // the client answers the model (hints, scenes, the web)
        bool worldServices = false;   // the world's seams (stage runs)
    };

    bool Start(std::string& whyNot) { return Start(whyNot, Options{}); }
    bool Start(std::string& whyNot, Options options) {
        auto sdl = OffscreenBackend(whyNot);
        if (!sdl) return false;
        pixels = sdl.get();
        driver = std::make_unique<ScreenDriver>(std::move(sdl), false);
        Base::MsgManager::DestroyInstanceForTests();
        Client::RegisterClientClasses();
        Client::RegisterClientScenes(driver->engine().scenes());
        Client::RegisterClientPlayerServices(nullptr);
        if (options.clientServices) Client::RegisterClientServices();
        Base::MainGame::InitGame();
        Base::RegisterPlayerServices();
        if (options.worldServices) Base::RegisterWorldServices();
        Base::StartNewGame();
        return true;
    }

    ~OffscreenClient() {
        if (!driver) return;
        Client::UIManager::Instance().ClearCanvas();
        Base::MainGame::playerData.reset();
        Base::UnregisterPlayerServices();
    }

    TempDataDir data;
    LogCapture log;
    Engine::SdlBackend* pixels = nullptr;
    std::unique_ptr<ScreenDriver> driver;
};

}  // namespace Varnok::Testing
