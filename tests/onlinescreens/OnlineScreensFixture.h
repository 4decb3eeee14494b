// A new game's player behind the online screens, with the saves counted; and the waits and the
// login the service's calls need.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "client/ClientPlayerServices.h"
#include "client/NetClientHelper.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "support/ClientFixture.h"
#include "world/MainGame.h"

namespace Varnok::Testing {

// Runs frames, with a short pause for a server's replies, until done (ten seconds at most).
template <class F>
bool RunUntil(ScreenDriver& driver, F done) {
    for (int i = 0; i < 2000 && !done(); ++i) {
        driver.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    return done();
}

// Logs the device in (a new account of that name on its first login) and makes the account the
// current player's; 0 when no account came back.
inline int32_t LogInAs(ScreenDriver& driver, const std::string& device, const std::string& name) {
    std::optional<std::optional<Base::AccountInfo>> account;
    Client::NetClientHelper::GetAccountInfo(device, [&](std::optional<Base::AccountInfo> a) { account = a; });
    if (!RunUntil(driver, [&] { return account.has_value(); })) return 0;
    if (!*account) {
        account.reset();
        Client::NetClientHelper::LoginOrCreateAccount(0, "77", name, 0, device, [&](auto a) { account = a; });
        if (!RunUntil(driver, [&] { return account.has_value(); }) || !*account) return 0;
    }
    auto& player = *Base::MainGame::playerData;
    player.accountId = (*account)->id;
    player.userName = name;
    return (*account)->id;
}

class OnlineScreensTest : public ClientTest {
protected:
    OnlineScreensTest() {
        Boot();
        Base::MainGame::InitGame();
        Base::RegisterPlayerServices();
        Base::StartNewGame();
        saver = std::make_shared<SaveCountingPlayer>();
        Client::RegisterClientPlayerServices(saver);
    }
    ~OnlineScreensTest() override {
        ui().ClearCanvas();
        Base::MainGame::playerData.reset();
        Base::UnregisterPlayerServices();
    }
    Base::PlayerData& player() { return *Base::MainGame::playerData; }
    template <class F>
    bool Until(F done) { return RunUntil(driver, done); }
    int32_t LogIn(const std::string& device, const std::string& name) { return LogInAs(driver, device, name); }
    std::shared_ptr<SaveCountingPlayer> saver;
};

}  // namespace Varnok::Testing
