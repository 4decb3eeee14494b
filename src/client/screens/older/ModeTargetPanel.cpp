/*
 * Redraws the level and target of a mode's screen and starts its battle. Derived screens name the
 * target through GetTargetBuilding, which is asked afresh at each target redraw and each battle
 * click, so no target is stored here.
 */
#include "client/screens/older/ModeTargetPanel.h"

#include "client/ClientCore.h"
#include "client/ClientPlayerServices.h"
#include "client/GameHelper.h"
#include "client/UIManager.h"
#include "client/screens/expedition/CurBuildingInfo.h"
#include "platform/base/Format.h"
#include "platform/engine/Ui.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "world/CellBuilding.h"

namespace Varnok::Client {

void ModeTargetPanel::RefreshLevel() {
    const auto* player = Base::CurrentPlayerSlot().get();
    // With no current player the level reads 0.
    levelText->SetText(Common::StrFormat("等级:{0} ", player ? player->worldLevel : 0));
}

void ModeTargetPanel::RefreshTargetBuilding() {
    const auto target = GetTargetBuilding();
    // The cell info is handed a null target too, before it is hidden; of it and noTargetObj,
    // exactly one is left active.
    cellInfo->SetCellInfo(target);
    cellInfo->gameObject()->SetActive(target != nullptr);
    noTargetObj->SetActive(target == nullptr);
}

void ModeTargetPanel::ClickBattle() {
    const auto target = GetTargetBuilding();
    if (!target) {
        GameHelper::ShowHint("暂无可挑战的目标!");
        return;
    }
    // The target is checked first, so a player lacking both sees only the target hint.
    if (ClientPlayerServices().EmbattleConfigs().empty()) {
        GameHelper::ShowHint("请先编队");
        return;
    }
    ClientCore::Instance().StartPlayerBattle(target);
}

void ModeTargetPanel::ClickTeam() { UIManager::Instance().OpenPanel(UIPanelType::EmbattlePanel); }

void ModeTargetPanel::ListenToBuildings() {
    AddListener(Base::EEvent::BuildingAttrChange, [this](const Base::MsgParam&) {
        RefreshTargetBuilding();
        RefreshLevel();
    });
    AddListener(Base::EEvent::BuildingActorChange, [this](const Base::MsgParam&) { RefreshTargetBuilding(); });
}

}  // namespace Varnok::Client
