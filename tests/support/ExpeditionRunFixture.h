// A client test on a run of a new game's first area, every free city role taken along: the
// client answers the model and the world's seams are on. Derived tests start the run from SetUp
// with ASSERT_NO_FATAL_FAILURE(StartFirstArea()).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/ClientPlayerServices.h"
#include "client/ClientServices.h"
#include "client/UIManager.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "support/ClientFixture.h"
#include "world/Expedition.h"
#include "world/StageWorld.h"
#include "world/WorldServices.h"

namespace Varnok::Testing {

class ExpeditionRunTest : public ClientTest {
protected:
    ExpeditionRunTest() {
        Base::CurrentPlayerSlot().reset();
        Client::RegisterClientServices();
    }
    ~ExpeditionRunTest() override {
        ui().ClearCanvas();
        Base::CurrentPlayerSlot().reset();
        Base::UnregisterPlayerServices();
        Base::RegisterWorldPlayerServices(nullptr);
        Base::RegisterModelClientServices(std::make_shared<Base::IModelClientServices>());
    }

    void StartFirstArea() {
        Boot();
        Base::RegisterPlayerServices();
        Base::RegisterWorldServices();
        Client::ClientPlayerServices().ResetGame();
        std::vector<std::string> soldiers;
        for (const auto& role : player().GetFreeCityRoleLst(false)) soldiers.push_back(role->guid);
        ASSERT_EQ(Base::Expedition::StartArea(1, -1, soldiers), "");
        ASSERT_TRUE(World());
    }

    Base::PlayerData& player() { return Base::CurrentPlayer(); }
    std::shared_ptr<Base::StageWorld> World() { return Base::WorldPlayerServices().CurWorld(); }
};

}  // namespace Varnok::Testing
