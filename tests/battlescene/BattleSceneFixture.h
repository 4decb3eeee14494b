// The battle scene on the headless engine, over the headless command's first battle.
#pragma once

#include <gtest/gtest.h>

#include "app/BattleCommand.h"
#include "battle/BattleDriver.h"
#include "battle/BattleEventLog.h"
#include "battle/BattleFieldManager.h"
#include "battle/CellBattleField.h"
#include "client/battle/CellBattleFieldClient.h"
#include "client/battle/CellMapActor.h"
#include "core/EEvent.h"
#include "support/ClientFixture.h"

namespace Varnok::Testing {

// Counts BattleEnd on the bus while it lives.
struct EndCounter {
    int count = 0;
    EndCounter() {
        Base::MsgManager::Instance().AddListener(this, Base::EEvent::BattleEnd, [this](const Base::MsgParam&) { ++count; }, -1,
                                                 false);
    }
    ~EndCounter() { Base::MsgManager::Instance().RemoveListener(this, Base::EEvent::BattleEnd); }
};

class BattleSceneTest : public ClientTest {
protected:
    ~BattleSceneTest() override {
        Client::CellBattleFieldClient::SceneOptions() = {};
        Base::BattleFieldManager::Instance().settings.reset();
    }

    // The first battle of the seed set up as the client core sets up a battle, then the scene.
    void LoadBattle(int32_t seed, bool autoPlayer) {
        auto& manager = Base::BattleFieldManager::Instance();
        manager.isPlayerTeam = true;
        manager.isHQBattle = false;
        manager.SetSettings(std::make_shared<Base::CellBattleFieldSetting>(App::MakeFirstBattle(seed)), false);
        LoadScene(autoPlayer);
    }
    void LoadScene(bool autoPlayer) {
        Client::CellBattleFieldClient::SceneOptions().autoPlayer = autoPlayer;
        ASSERT_TRUE(core().ChangeSceneAsync(Client::ClientCore::kBattleScene));
        for (int i = 0; i < 120 && (core().IsChangingScene() || !(client() && client()->Live())); ++i) driver.Frames(1);
        ASSERT_TRUE(client() && client()->Live());
    }
    Client::CellBattleFieldClient* client() { return Client::CellBattleFieldClient::TryInstance(); }
    Base::BattleDriver& battle() { return *client()->Driver(); }
    // Fast frames: five fixed steps each.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) driver.engine().Step(0.1);
    }
    // Until the driver raised the battle's end, at most the given play time.
    bool RunToEnd(double seconds = 3000) {
        for (double t = 0; t < seconds && !battle().Ended(); t += 0.1) driver.engine().Step(0.1);
        return battle().Ended();
    }
    // Every listener of the bus.
    static std::size_t BusListeners() {
        std::size_t n = 0;
        for (int32_t id = 0; id < 4096; ++id) n += Base::MsgManager::Instance().ListenerCount(static_cast<Base::EEvent>(id));
        return n;
    }
};

}  // namespace Varnok::Testing
