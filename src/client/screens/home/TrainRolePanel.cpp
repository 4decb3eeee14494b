/*
 * Adds training shortcuts and practice expeditions to the base building screen. The clicks check
 * the player's state first and answer with a hint when they can't go on; the two practice buttons
 * share StartPracticeArea and differ just in the area id they pass.
 */
#include "client/screens/home/TrainRolePanel.h"

#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/screens/common/CounterDownItem.h"
#include "client/screens/common/ResBars.h"
#include "client/screens/home/SoldierTrainPanel.h"
#include "player/PlayerData.h"
#include "player/ShipData.h"
#include "world/Expedition.h"
#include "world/MainGame.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Client {

namespace {
Base::PlayerData* Player() { return Base::MainGame::playerData.get(); }
}  // namespace

void TrainRolePanel::OnOpenEvent() {
    BaseBuildingPanel::OnOpenEvent();
    // The base open step may leave the panel closed, and trainObj isn't a required field, so both
    // are checked before touching it.
    if (!IsOpen() || !trainObj) return;
    auto* player = Player();
    // Without a player the pointer is hidden as well.
    trainObj->SetActive(player && !player->IsStoryComplete(kTrainStoryTask));
}

void TrainRolePanel::ClickTrainRole() {
    auto* player = Player();
    if (!player) return;
    // Checked before opening, so the training panel isn't opened with nobody to train.
    if (GetTrainableRoles().empty()) {
        GameHelper::ShowHint("没有士兵可训练!");
        return;
    }
    UIManager::Instance().OpenPanel(UIPanelType::SoldierTrainPanel);
}

void TrainRolePanel::ClickLearnAdSkill() { UIManager::Instance().OpenPanel(UIPanelType::RoleAdskillTrainPanel); }

void TrainRolePanel::StartPracticeArea(int32_t areaId) {
    auto* player = Player();
    if (!player || !player->shipData) return;
    // A second run over one already landed would overwrite the crew and the stage it stands on.
    if (player->shipData->shipState != Base::EShipState::Fly || Base::WorldPlayerServices().CurWorld() != nullptr) {
        GameHelper::ShowHint("远征进行中，无法出发!");
        return;
    }
    // StartArea reports by its returned value: empty means it started, anything else is shown as a
    // data error.
    if (!Base::Expedition::StartArea(areaId, -1).empty()) GameHelper::ShowHint("关卡数据错误！");
}

VARNOK_SCREEN(TrainRolePanel) {
    BaseBuildingPanel::Describe(screen)
        .Field("trainObj", &TrainRolePanel::trainObj)
        .Bind("ClickTrainRole", &TrainRolePanel::ClickTrainRole)
        .Bind("ClickLearnAdSkill", &TrainRolePanel::ClickLearnAdSkill)
        .Bind("ClickVRBattle", &TrainRolePanel::ClickVRBattle)
        .Bind("ClickNewbieArea2", &TrainRolePanel::ClickNewbieArea2)
        .Preview([] { return PanelArgs{Base::EHQBuildingType::Arena}; });
}

}  // namespace Varnok::Client
