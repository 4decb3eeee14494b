// A battle at a tutorial building in the battle scene, on whatever backend the screen driver runs:
// a new game's data, our hero and two fighters (and one more member on the ship to switch in)
// against three fighters, the stories the guides raise counted, and the stories played by taps with
// every guide step clicked where the guide screen points.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleActor.h"
#include "battle/BattleBuilding.h"
#include "battle/BattleDriver.h"
#include "battle/BattleFieldManager.h"
#include "battle/BattleHero.h"
#include "battle/CellBattleField.h"
#include "client/ClientClasses.h"
#include "client/ClientCore.h"
#include "client/ClientServices.h"
#include "client/GameHelper.h"
#include "client/NetClient.h"
#include "client/UIManager.h"
#include "client/battle/CellBattleFieldClient.h"
#include "client/battle/CellMapActor.h"
#include "client/screens/battle/CellBattleUIPanel.h"
#include "client/screens/common/BattleGuidePanel.h"
#include "config/ProfessionConfig.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "platform/base/Preferences.h"
#include "platform/engine/Scene3D.h"
#include "platform/engine/UiExtras.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "support/BattleTurns.h"
#include "support/GuidedStories.h"
#include "support/ScreenDriver.h"
#include "units/Adventurer.h"
#include "units/SerializableRoleData.h"
#include "units/UnitGeneration.h"
#include "world/CellBuilding.h"
#include "world/MainGame.h"

namespace Varnok::Testing {

// Boots the client into a new game, runs battles at tutorial buildings and records the story ids
// the guides raise on the way. The constructor must finish before Start, which builds both sides,
// starts the battle and returns once its screen is up. PlayStories, UntilPlayerTurn and NextTurn
// then move it on through the shared screen driver. Screen, Client and Driver are looked up afresh
// on each call, so after a second Start they give the new battle's objects. Nearly all the state
// lives in process-wide singletons, which the destructor puts back for the next test.
class GuideBattle {
public:
    using ActorPtr = std::shared_ptr<Base::BattleActor>;
    static constexpr int32_t kHero = 1003;
    static constexpr int32_t kFighter = 2000;
    static constexpr int32_t kSeed = 11;

    explicit GuideBattle(ScreenDriver& d) : driver(d) {
        Common::Preferences::Reload();
        Common::Preferences::SetInt("Privacy", 1);
        driver.engine().scenes().LoadSceneAsync(Client::kBootScene, Engine::LoadMode::Single);
        driver.Frames(12);
        // Both waits are bounded, so a request or hint that stays cannot hang the test: at most
        // 1000 frames for the network, then 100 half seconds for the hints.
        for (int i = 0; i < 1000 && Client::NetTransport().Pending() > 0; ++i) driver.Frames(1);
        for (int i = 0; i < 100 && Client::GameHelper::ShowHintCount() > 0; ++i) driver.Seconds(0.5);
        Base::MainGame::InitGame();
        Base::RegisterPlayerServices();
        Base::StartNewGame();
        Client::RegisterClientServices();
        Common::Preferences::SetInt(Client::CellBattleUIPanel::kSaveModeKey, 0);
        // An empty handler stands in for whatever follows a battle's end, so a finished battle
        // stays where the test can look at it.
        Client::ClientCore::Instance().battleEndBackEvent = [](Client::FollowUp) {};
        // The listener is keyed by this and captures it, so the destructor has to remove it with
        // the same key; a later event would otherwise write into a destroyed rig.
        Base::MsgManager::Instance().AddListener(
            this, Base::EEvent::TriggerEvent,
            [this](const Base::MsgParam& p) {
                // The pointer form of any_cast gives null for another payload type instead of
                // throwing, so such an event is skipped.
                if (const auto* id = std::any_cast<int32_t>(&p.p1())) stories.push_back(*id);
            },
            -1, false);
    }
    ~GuideBattle() {
        Base::MsgManager::Instance().RemoveListener(this, Base::EEvent::TriggerEvent);
        Client::ClientCore::Instance().battleEndBackEvent = nullptr;
        Client::CellBattleFieldClient::SceneOptions() = {};
        Base::MainGame::playerData.reset();
        Base::UnregisterPlayerServices();
        auto& manager = Base::BattleFieldManager::Instance();
        manager.isReplaying = false;
        manager.replayInfo.reset();
    }

    // The profession must have a row in the config, since the row is dereferenced unchecked. The
    // number n makes the guid: Start uses 1 to 4 for our side and 10 to 12 for the enemy, so no
    // two units of one battle share a guid.
    static Base::RoleDataPtr NewRole(int32_t profession, bool hired, int n) {
        const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(profession);
        auto unit = Base::Utils::GetAdventurer(*row, 1, 1, hired);
        unit->guid = "role" + std::to_string(n);
        return std::make_shared<Base::SerializableRoleData>(*unit);
    }

    // The battle at that building, up to its screen (the first round's stories raised).
    void Start(int32_t buildingId, bool autoPlayer = false) {
        auto building = std::make_shared<Base::CellBuilding>();
        building->id = buildingId;
        building->level = 1;
        for (int i = 0; i < 3; ++i)
            building->embattleConfigs.push_back(std::make_shared<Base::EmbattleData>(i, NewRole(kFighter, false, 10 + i)));
        const std::vector<Base::EmbattlePtr> ours = {std::make_shared<Base::EmbattleData>(0, NewRole(kHero, true, 1)),
                                                     std::make_shared<Base::EmbattleData>(1, NewRole(kFighter, true, 2)),
                                                     std::make_shared<Base::EmbattleData>(2, NewRole(kFighter, true, 3))};
        // A member left on the ship: the one the switch brings in.
        Base::MainGame::playerData->shipMembers.push_back(Base::Utils::GetAdventurerFromData(*NewRole(kFighter, true, 4)));
        // Set before the battle starts, on each call, so an autoplayed battle does not pass its
        // setting on to the next one.
        Client::CellBattleFieldClient::SceneOptions().autoPlayer = autoPlayer;
        Base::BattleFieldManager::Instance().isHQBattle = false;
        Client::ClientCore::Instance().StartBuildingBattle(building, ours);
        // One battle every run: the seed is the clock's otherwise.
        Base::BattleFieldManager::Instance().settings->battleInitInfo->seed = kSeed;
        // The shared random generator gets the same seed as the battle. Both are set before the
        // first frame of the scene change runs.
        Base::Utils::RandomTool::Reseed(kSeed);
        // Running out of frames is not reported here; WaitForScreen checks what came up.
        for (int i = 0; i < 600 && Client::ClientCore::Instance().IsChangingScene(); ++i) driver.Frames(1);
        WaitForScreen();
    }
    // The ASSERT macros return from this function alone, so after a failure Start comes back to
    // the test as usual.
    void WaitForScreen() {
        for (int i = 0; i < 600 && !(Screen() && Screen()->IsOpen() && Client() && Client()->Driver()); ++i) driver.Frames(1);
        ASSERT_NE(Screen(), nullptr);
        ASSERT_NE(Client()->Driver(), nullptr);
        driver.Frames(2);
    }

    Client::CellBattleUIPanel* Screen() {
        return Client::UIManager::Instance().GetCachedPanel<Client::CellBattleUIPanel>(Client::UIPanelType::CellBattleUIPanel);
    }
    Client::BattleGuidePanel* Guide() { return OpenGuideScreen(); }
    bool StoryOpen() { return StoryShowing(); }
    Client::CellBattleFieldClient* Client() { return Client::CellBattleFieldClient::TryInstance(); }
    // Needs a battle scene that is up, as Field does: neither checks Client() for null.
    Base::BattleDriver* Driver() { return Client()->Driver(); }
    Base::CellBattleField& Field() { return *Client()->renderBattleField; }

    // Plays the stories on top to their end; the names of the elements pointed at, in order.
    std::vector<std::string> PlayStories() { return PlayGuidedStories(driver); }
    // The Testing:: prefix is needed because the member of the same name hides the free function
    // inside the class.
    void UntilPlayerTurn() { Testing::UntilPlayerTurn(driver, *Driver()); }
    void NextTurn() {
        ASSERT_NO_FATAL_FAILURE(Testing::NextTurn(driver, *Driver(), Field()));
        driver.Frames(2);
    }
    // The dead are passed over, so killing the result and asking again gives the next unit of that
    // profession. Null when none is left.
    ActorPtr FirstOf(const std::shared_ptr<Base::BattleHero>& side, int32_t profession) {
        for (const auto& a : side->battleGroups)
            if (a->AliveFlag() && a->creature && a->creature->GetCreatureConfig() &&
                a->creature->GetCreatureConfig()->ID == profession)
                return a;
        return nullptr;
    }
    // Where the battle camera shows a unit's cell.
    Engine::Vec2 CellOnScreen(const ActorPtr& actor) {
        const Engine::Vec3 p = Screen()->cameraLeft->WorldToScreenPoint(Client()->CalcCoordToPos(actor->Coord));
        return {p.x, p.y};
    }

    ScreenDriver& driver;
    // In the order raised, across battles: Start does not clear it, so a test that compares one
    // battle's stories clears it first.
    std::vector<int32_t> stories;
};

}  // namespace Varnok::Testing
