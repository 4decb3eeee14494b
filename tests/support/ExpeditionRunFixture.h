// A client test on a run of a new game's first area, every free city role taken along: the
// client answers the model and the world's seams are on. Derived tests start the run with
// ASSERT_NO_FATAL_FAILURE(StartFirstArea()) (the model alone), or land through the home base as
// a player does with LandFromTheHomeBase (the landed screen then stands in the hub's place).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/ClientPlayerServices.h"
#include "client/ClientServices.h"
#include "client/SceneInitiators.h"
#include "core/Random.h"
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

    // A new game in the home base (seeded, its first town story skipped), saves counted by
    // `saver` from then on, then the run; what the start put in the party's store is taken in.
    void LandFromTheHomeBase() {
        ASSERT_NO_FATAL_FAILURE(EnterTheHomeBase());
        saver = std::make_shared<SaveCountingPlayer>();
        Client::RegisterClientPlayerServices(saver);
        std::vector<std::string> soldiers;
        for (const auto& role : player().GetFreeCityRoleLst(false)) soldiers.push_back(role->guid);
        ASSERT_EQ(Base::Expedition::StartArea(1, -1, soldiers), "");
        driver.Frames(3);
        SkipStory();
        for (int i = 0; i < 3 && driver.Find("Canvas/Top/CommonReward"); ++i) {
            driver.Click("Canvas/Top/CommonReward/Box/OkBtn");
            driver.Frames(2);
        }
    }
    // A new game in the home base (seeded), its first town story skipped.
    void EnterTheHomeBase() {
        Base::Utils::RandomTool::Reseed(23);
        Boot();
        Base::RegisterPlayerServices();
        Base::RegisterWorldServices();
        Client::ClientPlayerServices().ResetGame();
        player().portraitIndex = 0;
        Client::ClientInitiator::Instance().StartRider(false);
        driver.Frames(14);
        ASSERT_TRUE(SceneLoaded("RiderScene"));
        SkipStory();
    }
    void SkipStory() {
        for (int i = 0; i < 3 && ui().IsPanelOpening(Client::UIPanelType::StoryPanel); ++i) {
            driver.Click("StoryPanel/Root/SkipBtn");
            driver.Frames(1);
        }
    }

    Base::PlayerData& player() { return Base::CurrentPlayer(); }
    std::shared_ptr<Base::StageWorld> World() { return Base::WorldPlayerServices().CurWorld(); }

    std::shared_ptr<SaveCountingPlayer> saver;
};

}  // namespace Varnok::Testing
