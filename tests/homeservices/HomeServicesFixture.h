// A new game in the client with the real player answering and its saves counted, the clock
// synchronised, and the shared generator seeded.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/UIManager.h"
#include "core/Random.h"
#include "core/TimeManager.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "player/Warehouse.h"
#include "support/ClientFixture.h"
#include "world/MainGame.h"

namespace Varnok::Testing {

class HomeServicesTest : public ClientTest {
protected:
    HomeServicesTest() {
        Boot();
        Base::MainGame::InitGame();
        Base::RegisterPlayerServices();
        Base::StartNewGame();
        saver = std::make_shared<SaveCountingPlayer>();
        Client::RegisterClientPlayerServices(saver);
        Base::TimeManager::Instance().syncServerTimer = true;
        Base::Utils::RandomTool::Reseed(28);
    }
    ~HomeServicesTest() override {
        ui().ClearCanvas();
        Base::TimeManager::Instance().syncServerTimer = false;
        Base::MainGame::playerData.reset();
        Base::UnregisterPlayerServices();
    }
    bool Opening(Client::UIPanelType type) { return ui().IsPanelOpening(type); }
    bool Shows(const std::string& text) { return driver.Dump().find(text) != std::string::npos; }
    // The simulated video watched to its end and closed; its reward comes on the next step.
    void WatchAdvertToTheEnd() {
        driver.Seconds(7);
        ASSERT_NE(driver.Find("AdvertOverlay/CloseBtn"), nullptr);
        ASSERT_TRUE(driver.Click("AdvertOverlay/CloseBtn"));
        driver.Frames(4);
    }

    std::shared_ptr<SaveCountingPlayer> saver;
};

}  // namespace Varnok::Testing
