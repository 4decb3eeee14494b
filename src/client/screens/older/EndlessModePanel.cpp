/*
 * Shows the endless mode's resources and current enemy, and turns the panel's clicks into calls on
 * the world manager. Opening draws gold, level and target once; after that the resource events
 * redraw just the gold line, and the other parts follow their own refresh calls. The enemy is read
 * afresh from the world manager at each call, so the panel holds no copy that could go stale.
 */
#include "client/screens/older/EndlessModePanel.h"

#include "client/GameHelper.h"
#include "client/UIManager.h"
#include "client/screens/expedition/CurBuildingInfo.h"
#include "platform/base/Format.h"
#include "platform/engine/Ui.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "world/CellBuilding.h"
#include "world/WorldManager.h"

namespace Varnok::Client {

std::shared_ptr<Base::CellBuilding> EndlessModePanel::GetTargetBuilding() const {
    return Base::WorldManager::Instance().endlessTarget;
}

void EndlessModePanel::OnOpen() {
    RefreshRes();
    RefreshLevel();
    RefreshTargetBuilding();
}

void EndlessModePanel::AddListeners() {
    // The three events share one handler that rewrites the whole line, so their parameters are
    // ignored.
    for (auto event : {Base::EEvent::GoldChange, Base::EEvent::LeadershipChange, Base::EEvent::GearCountChange})
        AddListener(event, [this](const Base::MsgParam&) { RefreshRes(); });
    ListenToBuildings();
}

void EndlessModePanel::RefreshRes() {
    const auto* player = Base::CurrentPlayerSlot().get();
    if (goldText) goldText->SetText(Common::StrFormat("金币:{0} 战术:{1}", player ? player->Gold() : 0, player ? player->Food() : 0));
}

void EndlessModePanel::ClickRole() { UIManager::Instance().OpenPanel(UIPanelType::RoleListPanel); }

void EndlessModePanel::ClickReset() {
    auto* player = Base::CurrentPlayerSlot().get();
    if (!player) return;
    // The reset redraws the party against the current enemy: with none it would buy nothing.
    if (!GetTargetBuilding()) {
        GameHelper::ShowHint("暂无可挑战的目标，无需重置!");
        return;
    }
    // Payment is the last check, so a refusal above costs nothing and a failed payment leaves the
    // party as it was.
    if (!player->UseMoney(kResetGold)) {
        GameHelper::ShowHint("金币不足！");
        return;
    }
    Base::WorldManager::Instance().ProcessSelfMember();
    RefreshRes();
}

void EndlessModePanel::ClickRefresh() {
    // The new target must be in place before the redraw reads it.
    Base::WorldManager::Instance().ProcessNextEndlessEnmey();
    RefreshTargetBuilding();
}

VARNOK_SCREEN(EndlessModePanel) {
    ModeTargetPanel::Describe(screen)
        .Bind("ClickRole", &EndlessModePanel::ClickRole)
        .Bind("ClickReset", &EndlessModePanel::ClickReset)
        .Bind("ClickRefresh", &EndlessModePanel::ClickRefresh)
        .Preview([] { return PanelArgs{}; });
}

}  // namespace Varnok::Client
