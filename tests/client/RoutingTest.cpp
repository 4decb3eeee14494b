// The home base's building clicks: the screen each building type leads to, and the click box of a
// building model.
#include <gtest/gtest.h>

#include "client/BuildingRoute.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "player/ShipData.h"
#include "support/ClientFixture.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
using Base::EHQBuildingType;

class Routing : public ClientTest {};

TEST_F(Routing, EachBuildingTypeOpensItsScreenWithItsArgument) {
    Boot();
    // The base building screen shows only a building the player has.
    Base::MainGame::InitGame();
    Base::RegisterPlayerServices();
    Base::StartNewGame();
    // Types already in the new game are skipped, so that the player does not get the same building
    // twice.
    for (int32_t id : {4, 6, 14})
        if (!Base::MainGame::playerData->GetBuildingByType(static_cast<EHQBuildingType>(id)))
            Base::MainGame::playerData->buildingLst.push_back(std::make_shared<Base::HQBuilding>(id));
    // Types 6, 9 and 14 share one screen, so the argument is what tells that screen which building
    // to show.
    struct Case {
        int32_t id;
        UIPanelType screen;
        bool typeArgument;  // the screen gets the building type as its argument
    } cases[] = {
        {1, UIPanelType::HQPanel, false},          {2, UIPanelType::HQShopPanel, false},
        {3, UIPanelType::HospitalPanel, false},    {4, UIPanelType::TrainRolePanel, true},
        {5, UIPanelType::InnPanel, false},         {7, UIPanelType::GuildPanel, false},
        {8, UIPanelType::SmithyPanel, false},      {6, UIPanelType::BaseBuildingPanel, true},
        {9, UIPanelType::BaseBuildingPanel, true}, {14, UIPanelType::BaseBuildingPanel, true},
    };
    for (const auto& c : cases) {
        // Adds the building type to failure messages, which would otherwise point at the same line
        // for all rows.
        SCOPED_TRACE(c.id);
        BuildingRouteManager::Instance().DoSystem(c.id);
        driver.Frames(1);
        ASSERT_TRUE(ui().IsPanelOpening(c.screen));
        UIPanel* panel = ui().GetCachedPanel(c.screen);
        ASSERT_NE(panel, nullptr);
        // Every one on the normal layer.
        EXPECT_EQ(panel->gameObject()->parent()->name(), "Root");
        if (c.typeArgument) {
            // The argument is stored as the enum and not as a number; an any_cast to int32_t would
            // throw. As BaseBuildingPanel is cached between rows, this also shows that each open
            // replaces the previous type.
            EXPECT_EQ(std::any_cast<EHQBuildingType>(panel->GetExtraParamByIndex(0)), static_cast<EHQBuildingType>(c.id));
        } else {
            EXPECT_FALSE(panel->GetExtraParamByIndex(0).has_value());
        }
        // Without this close, the second and third BaseBuildingPanel rows would find the screen
        // already open and pass even if the click did nothing.
        ui().ClosePanel(std::string(PanelName(c.screen)));
        driver.Frames(1);
    }
    // The player data and services are global, so they are taken down for the tests that follow.
    Base::MainGame::playerData.reset();
    Base::UnregisterPlayerServices();
}

TEST_F(Routing, AModelKeepsTheClickBoxItsTemplateGaveAndOneWithoutFindsItsOwn) {
    auto& engine = driver.engine();
    Engine::GameObject* plain = engine.CreateObject("Plain");
    auto* own = plain->AddComponent<Engine::BoxCollider>();
    // The object is active, so the component looks for its click box as it is added. The collider
    // has to be there first.
    auto* found = plain->AddComponent<WorldBuildingObject>();
    EXPECT_EQ(found->boxCollider, own);

    Engine::GameObject* other = engine.CreateObject("Other");
    auto* given = other->AddComponent<Engine::BoxCollider>();
    Engine::GameObject* model = engine.CreateObject("Model");
    model->AddComponent<Engine::BoxCollider>();
    // With the object off, the component does not wake while it is being added. That leaves time
    // to set the reference first, as a template would.
    model->SetActive(false);
    auto* kept = model->AddComponent<WorldBuildingObject>();
    // The given box sits on another object while the model has one of its own, so a lookup that
    // overwrote the reference would show up below.
    kept->boxCollider = given;
    model->SetActive(true);
    EXPECT_EQ(kept->boxCollider, given);
}

}  // namespace
}  // namespace Varnok::Testing
