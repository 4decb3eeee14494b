// A new game with the model's and the world's seams served and the title behind, for the warzone
// and leader screens.
#pragma once

#include <memory>

#include "battle/BattleFieldManager.h"
#include "client/battle/CellBattleFieldClient.h"
#include "core/Random.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "support/ClientFixture.h"
#include "world/MainGame.h"
#include "world/WorldPlayerServices.h"
#include "world/WorldServices.h"

namespace Varnok::Testing {

class NewGameScreens : public ClientTest {
protected:
    NewGameScreens() {
        Boot();
        Base::Utils::RandomTool::Reseed(31);
        Base::MainGame::InitGame();
        Base::RegisterPlayerServices();
        Base::RegisterWorldServices();
        Base::StartNewGame();
        Client::RegisterClientPlayerServices(std::make_shared<SaveCountingPlayer>());
    }
    ~NewGameScreens() override {
        ui().ClearCanvas();
        Client::CellBattleFieldClient::SceneOptions() = {};
        Base::BattleFieldManager::Instance().settings.reset();
        Base::MainGame::playerData.reset();
        Base::RegisterWorldPlayerServices(nullptr);
        Base::UnregisterPlayerServices();
    }
};

}  // namespace Varnok::Testing
