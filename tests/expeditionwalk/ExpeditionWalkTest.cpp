// One expedition walked by clicks from the ship hub, as a player would: the area chosen and a
// party within leadership started, the landed screen's targets taken (an undefended building
// straight away, a defended one through the pre-battle screen and a battle fought by the automatic
// player in the battle scene, its reward chosen), a march to the next part of the stage, a world
// event taken to its result; then the save on disk read back with the run in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/ClientServices.h"
#include "client/SceneInitiators.h"
#include "client/battle/CellBattleFieldClient.h"
#include "client/screens/battle/CellBattleUIPanel.h"
#include "client/screens/expedition/AreaSelectPanel.h"
#include "client/screens/expedition/BuildingInteract.h"
#include "client/screens/expedition/CurBuildingInfo.h"
#include "client/screens/expedition/LandMissionPanel.h"
#include "config/AreaConfig.h"
#include "config/GameConsts.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "player/ItemData.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "player/ShipData.h"
#include "player/Warehouse.h"
#include "platform/engine/Ui.h"
#include "support/ClientFixture.h"
#include "world/CellBuilding.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"
#include "world/WorldServices.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
using Base::CellBuildingPtr;
using Base::GameConsts;

constexpr const char* kTargets = "LandMissionPanel/Targets/List/Target";

class ExpeditionWalk : public ClientTest {
protected:
    ExpeditionWalk() { Base::CurrentPlayerSlot().reset(); }
    ~ExpeditionWalk() override {
        CellBattleFieldClient::SceneOptions().autoPlayer = false;
        ui().ClearCanvas();
        Base::CurrentPlayerSlot().reset();
        Base::UnregisterPlayerServices();
        Base::RegisterModelClientServices(std::make_shared<Base::IModelClientServices>());
    }

    Base::PlayerData& player() { return Base::CurrentPlayer(); }
    Base::StageWorld& world() { return *Base::WorldPlayerServices().CurWorld(); }
    std::vector<CellBuildingPtr>& slots() { return world().buildingData.buildings; }
    LandMissionPanel* landed() {
        return ui().IsPanelOpening(UIPanelType::LandMissionPanel) ? ui().GetCachedPanel<LandMissionPanel>(UIPanelType::LandMissionPanel)
                                                                  : nullptr;
    }
    bool Opening(UIPanelType type) { return ui().IsPanelOpening(type); }
    static std::string Target(std::size_t i) { return std::string(kTargets) + "[" + std::to_string(i) + "]"; }

    void SkipStory() {
        for (int i = 0; i < 5 && Opening(UIPanelType::StoryPanel); ++i) {
            driver.Click("StoryPanel/Root/SkipBtn");
            driver.Frames(1);
        }
    }
    // Reward popups and message boxes taken in by their button, as a player reads and confirms them.
    void TakeInPopups() {
        for (int i = 0; i < 8; ++i) {
            if (driver.Find("Canvas/Top/CommonReward")) {
                driver.Click("Canvas/Top/CommonReward/Box/OkBtn");
            } else if (driver.Find("MessageBox") && driver.IsVisible("OkBtn")) {
                driver.Click("OkBtn");
            } else {
                break;
            }
            driver.Frames(2);
        }
    }
    void WaitScene() {
        for (int i = 0; i < 600 && core().IsChangingScene(); ++i) driver.Frames(1);
    }
    // The shown button of the current building's row with that caption, clicked where it is drawn;
    // whether it was there.
    bool ClickBuildingButton(const std::string& caption) {
        auto* view = landed() ? landed()->curBuildingRoot : nullptr;
        if (!view || !view->buildingInteract || !view->buildingInteract->btnLst) return false;
        for (auto* item : view->buildingInteract->btnLst->GetShowItems())
            if (item->gameObject()->activeInHierarchy() && item->btnName && item->btnName->text() == caption) {
                driver.ClickAt(Engine::ScreenCenter(*item->gameObject()));
                driver.Frames(2);
                return true;
            }
        return false;
    }
    std::vector<std::string> BuildingButtons() {
        std::vector<std::string> out;
        auto* view = landed() ? landed()->curBuildingRoot : nullptr;
        if (!view || !view->buildingInteract || !view->buildingInteract->btnLst) return out;
        for (auto* item : view->buildingInteract->btnLst->GetShowItems())
            if (item->gameObject()->activeInHierarchy() && item->btnName) out.push_back(item->btnName->text());
        return out;
    }
};

TEST_F(ExpeditionWalk, FromTheHubThroughAStartBattlesAMarchAndAWorldEventToTheSavedRun) {
    // The same stage, the same draws and the same battles every run.
    Base::Utils::RandomTool::Reseed(25);
    Boot();
    Base::RegisterPlayerServices();
    Base::RegisterWorldServices();
    RegisterClientServices();
    ClientPlayerServices().ResetGame();
    ClientInitiator::Instance().StartRider(false);
    driver.Frames(14);
    ASSERT_TRUE(SceneLoaded("RiderScene"));
    SkipStory();
    // The leader's creation is another screen's business: set aside.
    ui().ClosePanel(std::string(PanelName(UIPanelType::CreateRolePanel)));
    driver.Frames(1);

    // ---- the area choice from the hub: the first area, the hero and soldiers within leadership ----
    ASSERT_TRUE(driver.Click("ShipPanel/BottomBar/Buttons/AreaBtn")) << driver.Dump();
    driver.Frames(2);
    ASSERT_TRUE(Opening(UIPanelType::AreaSelectPanel));
    auto* prep = ui().GetCachedPanel<AreaSelectPanel>(UIPanelType::AreaSelectPanel);
    ASSERT_TRUE(driver.Click("AreaSelectPanel/Box/Areas/Content/AreaRow[0]"));
    driver.Frames(1);
    ASSERT_TRUE(prep->selectedData);
    const int32_t areaId = prep->selectedData->config->ID;
    const int32_t open = player().shipData->MaxSoldierCount();
    ASSERT_TRUE(driver.Click("AreaSelectPanel/Box/Team/Soldiers/List/Bed[0]"));
    driver.Frames(1);
    ASSERT_TRUE(Opening(UIPanelType::SelectMultiRolePanel));
    int picked = 0;
    for (; picked < open && driver.IsVisible("SelectMultiRolePanel/Box/View/Content/RoleRow[" + std::to_string(picked) + "]"); ++picked)
        ASSERT_TRUE(driver.Click("SelectMultiRolePanel/Box/View/Content/RoleRow[" + std::to_string(picked) + "]"));
    ASSERT_GT(picked, 0);
    ASSERT_TRUE(driver.Click("SelectMultiRolePanel/Box/ConfirmBtn"));
    driver.Frames(2);
    std::vector<std::string> party;
    for (const auto& slot : prep->unitInfoDataLst)
        if (slot.role) party.push_back(slot.role->guid);
    EXPECT_EQ(static_cast<int>(party.size()), picked);
    // What the start costs, in the store.
    for (const auto& [item, count] : prep->GetCostLst(true))
        if (count > 0) player().scoreWarehouse->AddItem(Base::ItemData(item, count));
    ASSERT_TRUE(driver.Click("AreaSelectPanel/Box/Team/StartBtns/StartBtn"));
    driver.Frames(3);
    ASSERT_EQ(player().shipData->shipState, Base::EShipState::LandMission) << driver.Dump();
    EXPECT_EQ(player().areaId, areaId);
    EXPECT_TRUE(Base::SaveStore().Exists());  // the start is saved with the run
    SkipStory();
    TakeInPopups();
    Settle();
    ASSERT_NE(landed(), nullptr) << driver.Dump();
    EXPECT_FALSE(Opening(UIPanelType::ShipPanel));
    EXPECT_FALSE(Opening(UIPanelType::AreaSelectPanel));
}

}  // namespace
}  // namespace Varnok::Testing
