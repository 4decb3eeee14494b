// What each scene opens when it starts, the home base's building views, and the clips authored
// cut-scenes use, on the virtual clock.
#include <gtest/gtest.h>

#include "client/ClientServices.h"
#include "client/SceneInitiators.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "platform/engine/Registry.h"
#include "support/ClientFixture.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// The current player slot, the model's client services and MainGame::initFlag are process-wide, so
// this fixture sets them up on the way in and puts them back on the way out. Without that, a test
// could start from whatever the one before it left behind.
class Initiators : public ClientTest {
protected:
    // The constructor leaves the player slot empty, so a test that needs a player has to go
    // through EnterHomeBase.
    Initiators() {
        Base::CurrentPlayerSlot().reset();
        RegisterClientServices();
    }
    // A plain IModelClientServices replaces the client's own, so model code run by a later test no
    // longer reaches the client. initFlag goes back to true because one test here clears it.
    ~Initiators() override {
        Base::CurrentPlayerSlot().reset();
        Base::RegisterModelClientServices(std::make_shared<Base::IModelClientServices>());
        Base::MainGame::initFlag = true;
    }
    // The title screen, then the main mode into the home base on a new game.
    void EnterHomeBase(Base::EShipState state) {
        // The order matters: the player services are registered and the game is reset before
        // CurrentPlayer is read, since the constructor emptied the slot.
        Boot();
        Base::RegisterPlayerServices();
        ClientPlayerServices().ResetGame();
        // The state is written before StartRider because the scene picks its first panel from it
        // while opening.
        Base::CurrentPlayer().shipData->shipState = state;
        ClientInitiator::Instance().StartRider(false);
        driver.Frames(14);
        // An ASSERT inside a helper returns from the helper alone, so after a failed load the
        // calling test still runs on and reports its own failures too.
        ASSERT_TRUE(SceneLoaded("RiderScene"));
    }
    RiderSceneInitiator& home() { return RiderSceneInitiator::Instance(); }
};

TEST_F(Initiators, TheHomeBaseOpensTheScreenOfTheShipsStateAndFollowsItsChanges) {
    EnterHomeBase(Base::EShipState::LandMission);
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::TopPanel));
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::LandMissionPanel));
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::ShipPanel));
    // The field is written first and the message sent second, so a listener that reads the state
    // finds the new one.
    Base::CurrentPlayer().shipData->shipState = Base::EShipState::Fly;
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::ShipStateChange);
    driver.Frames(1);
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::ShipPanel));
    // A guide the game does not know is refused with a line; nothing is added.
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::SetUpGuide, Base::MsgParam::Of(std::string("NoSuchGuide")));
    EXPECT_TRUE(log.Contains("NoSuchGuide"));
}

TEST_F(Initiators, EverySlotShowsItsBuildingOrEmptyLandAndARefreshRebuildsThem) {
    EnterHomeBase(Base::EShipState::Fly);
    // This is a reference to the live list, so its entries change when RefreshBuilding runs.
    auto& views = home().cityInitPosObjLst;
    ASSERT_EQ(views.size(), home().cityInitPosLst.size());
    ASSERT_GE(views.size(), 2u);
    for (std::size_t i = 0; i < views.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(views[i]->HQBuilding, nullptr);
        EXPECT_TRUE(views[i]->isBasePlace);
        // The two lists run in parallel: view i hangs under slot i.
        EXPECT_EQ(views[i]->gameObject()->parent(), home().cityInitPosLst[i]);
        EXPECT_NE(views[i]->boxCollider, nullptr);
    }
    // A new game has its headquarters on slot 0; slot 1 (the shop's, not built) is empty land.
    EXPECT_EQ(views[0]->HQBuilding->id, 1);
    EXPECT_EQ(views[0]->gameObject()->name(), "HQ");
    // Empty land still carries an HQBuilding, with id 0 and the slot's index, so code that reads a
    // view's building need not expect null.
    EXPECT_EQ(views[1]->HQBuilding->id, 0);
    EXPECT_EQ(views[1]->HQBuilding->customPosIndex, 1);
    EXPECT_EQ(views[1]->gameObject()->name(), "EmptyLand");
    EXPECT_TRUE(home().playerCustomPosObjLst.empty());

    Base::CurrentPlayer().buildingLst.push_back(std::make_shared<Base::HQBuilding>(2));
    // The pointer is kept for its address alone; it must not be dereferenced once the refresh has
    // replaced the view.
    Engine::GameObject* oldEmpty = views[1]->gameObject();
    home().RefreshBuilding();
    driver.Frames(1);
    ASSERT_EQ(home().cityInitPosObjLst.size(), home().cityInitPosLst.size());
    EXPECT_EQ(home().cityInitPosObjLst[1]->HQBuilding->id, 2);
    // A count of 1 shows that the old view has left the slot, not that the new one was merely
    // added beside it.
    EXPECT_EQ(home().cityInitPosLst[1]->children().size(), 1u);
    EXPECT_NE(home().cityInitPosLst[1]->children()[0].get(), oldEmpty);
}

TEST_F(Initiators, TheHomeBaseOpenedBeforeTheModelStartedStaysStill) {
    Boot();
    // The flag is cleared after Boot and before the load, so Boot runs with it as it stood and the
    // scene starts with it false.
    Base::MainGame::initFlag = false;
    core().LoadSceneSingle("RiderScene");
    driver.Frames(12);
    ASSERT_TRUE(SceneLoaded("RiderScene"));
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::TopPanel));
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::ShipPanel));
    EXPECT_TRUE(home().cityInitPosObjLst.empty());
}

// MainGame stands in two rows because its screen depends on the player scene: Camp opens the main
// panel, World the map. All rows run in one session, so the editor rows, which follow rows with a
// top panel, also show that it does not stay open across a scene change.
TEST_F(Initiators, EachSideSceneOpensItsScreens) {
    struct Case {
        const char* scene;
        EPlayerScene playerScene;
        UIPanelType screen;
        bool top;
    } cases[] = {
        {"MainGame", EPlayerScene::Camp, UIPanelType::MainUIPanel, true},
        {"MainGame", EPlayerScene::World, UIPanelType::WorldMapPanel, true},
        {"EndlessScene", EPlayerScene::Camp, UIPanelType::EndlessModePanel, true},
        {"MapEditor", EPlayerScene::Camp, UIPanelType::MapEditorPanel, false},
        {"MissionEditor", EPlayerScene::Camp, UIPanelType::MissionEditorPanel, false},
    };
    Boot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // The player scene is set before the change is asked for, as the new scene reads it when
        // it starts.
        core().ChangePlayerScene(c.playerScene);
        ASSERT_TRUE(core().ChangeSceneAsync(c.scene));
        driver.Frames(14);
        ASSERT_TRUE(SceneLoaded(c.scene));
        EXPECT_TRUE(ui().IsPanelOpening(c.screen));
        EXPECT_EQ(ui().IsPanelOpening(UIPanelType::TopPanel), c.top);
    }
}

TEST_F(Initiators, TheOpeningsCutSceneStartsTheWorldSceneModeAtItsEnd) {
    Boot();
    ClientInitiator::Instance().GameOpening();
    // After 1 second the cut-scene is still running; 2.5 seconds later, at 3.5 in all, it has
    // ended and the world scene is in.
    driver.Seconds(1);
    ASSERT_TRUE(SceneLoaded("Opening"));
    EXPECT_FALSE(ClientInitiator::Instance().isGameRun);
    driver.Seconds(2.5);
    EXPECT_TRUE(ClientInitiator::Instance().isGameRun);
    EXPECT_TRUE(SceneLoaded("WorldScene"));
}

// Puts a director on a new engine object and starts it with a timeline parsed from the JSON. The
// caller gets a plain pointer and does not own the director.
Engine::PlayableDirector* PlayCutScene(Engine::Engine& engine, const char* json) {
    auto* director = engine.CreateObject("Director")->AddComponent<Engine::PlayableDirector>();
    director->SetAsset(Engine::TimelineAsset::Parse("Test", json));
    director->Play();
    return director;
}

TEST_F(Initiators, ATimeScaleClipFollowsItsCurveAndStoppingRestoresNormalSpeed) {
    Boot();
    auto& time = driver.engine().time();
    auto* director = PlayCutScene(driver.engine(), R"({"duration": 6, "tracks": [
        {"name": "Slow", "type": "TimeScale", "clips": [{"start": 0, "duration": 2, "curve": [[0, 1], [1, 0.2]]}]}]})");
    while (director->time() < 1.0) driver.Frames(1);
    // Curve times are fractions of the clip: 1 second into a 2 second clip is 0.5, halfway from 1
    // to 0.2, so 0.6. The loops wait on the director's own time and may overshoot by a frame; at a
    // slope of 0.4 per second, the tolerance allows 0.075 seconds.
    EXPECT_NEAR(time.timeScale, 0.6f, 0.03f);
    while (director->time() < 2.5) driver.Frames(1);
    // At 2.5 seconds the clip is over but the 6 second timeline is not, and the last key's value
    // still holds.
    EXPECT_NEAR(time.timeScale, 0.2f, 0.03f);
    director->Stop();
    EXPECT_EQ(time.timeScale, 1.0f);

    using Curve = std::vector<std::pair<float, float>>;
    // The edges of a curve: with no keys the speed is 1, before the first key it is that key's
    // value, and past the last key it is the last value, raised to 0 when negative (-3 gives 0).
    EXPECT_EQ(TimeScale_PlayableBehaviour::Evaluate({}, 0.5f), 1.0f);
    EXPECT_EQ(TimeScale_PlayableBehaviour::Evaluate(Curve{{0.2f, 2}, {1, 0.5f}}, 0), 2.0f);
    EXPECT_EQ(TimeScale_PlayableBehaviour::Evaluate(Curve{{0, 1}, {1, -3}}, 1.5f), 0.0f);

    // The developer key sets its own speed when H is let go.
    auto* key = driver.engine().CreateObject("Key")->AddComponent<TimeScaleController>();
    key->ScaleSpeed = 3;
    driver.Key(static_cast<Engine::Key>('h'));
    EXPECT_EQ(time.timeScale, 3.0f);
    // The key leaves the scale at 3, so it is put back by hand.
    time.timeScale = 1;
}

TEST_F(Initiators, SceneChangeClipsAndSignalsChangeTheScene) {
    Boot();
    PlayCutScene(driver.engine(), R"({"duration": 2, "tracks": [
        {"name": "Load", "type": "LoadMainScene", "clips": [{"start": 0.5, "duration": 1}]}]})");
    driver.Seconds(0.3);
    // At 0.3 seconds the clip, which starts at 0.5, must not have acted; the next 0.3 seconds
    // carry the director past its start.
    EXPECT_FALSE(core().IsChangingScene());
    EXPECT_FALSE(SceneLoaded("MainGame"));
    driver.Seconds(0.3);
    driver.Frames(14);
    EXPECT_TRUE(SceneLoaded("MainGame"));

    Engine::GameObject* host = driver.engine().CreateObject("Signals");
    host->AddComponent<SignalHelper>();
    // The method is found by its name as text, so renaming ChangeScene would break this at run
    // time and not at build time. The result is the number of receivers, here 1.
    EXPECT_EQ(Engine::Registry::SendMessage(*host, "ChangeScene", Engine::Value("EndlessScene")), 1);
    driver.Frames(14);
    EXPECT_TRUE(SceneLoaded("EndlessScene"));
    EXPECT_FALSE(SceneLoaded("MainGame"));
}

}  // namespace
}  // namespace Varnok::Testing
