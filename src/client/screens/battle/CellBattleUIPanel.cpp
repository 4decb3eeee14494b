#include "client/screens/battle/CellBattleUIPanel.h"

#include "battle/BattleFieldManager.h"
#include "client/ClientCore.h"
#include "client/ScreenRegistry.h"
#include "platform/base/Format.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {

void CellBattleUIPanel::OnOpen() {
    auto& manager = Base::BattleFieldManager::Instance();
    const auto& building = manager.settings ? manager.settings->building : nullptr;
    if (info)
        info->SetText(building ? Common::StrFormat("在建筑 {0} 开战（战斗画面尚未制作完成）", building->id)
                               : std::string("战斗画面尚未制作完成"));
}

void CellBattleUIPanel::FocusActor(const ActorPtr&) {}
void CellBattleUIPanel::ClickSelectedDetail(const std::shared_ptr<Base::Adventurer>&) {}
void CellBattleUIPanel::ShowShipChangeCardRoot() {}
void CellBattleUIPanel::HandleOnCardClick(const std::shared_ptr<Base::Card>&, CardItem*) {}
void CellBattleUIPanel::ForceHideBuffDetail() {}
void CellBattleUIPanel::HandleOnClickResult() { ClickBack(); }
ActorInfoHud* CellBattleUIPanel::GetActorHud(const ActorPtr& actor) const {
    auto it = actor2hpbar.find(actor);
    return it == actor2hpbar.end() ? nullptr : it->second;
}

void CellBattleUIPanel::ClickBack() { ClientCore::Instance().BattleBackToWorld(); }

VARNOK_SCREEN(CellBattleUIPanel) {
    screen.Field("info", &CellBattleUIPanel::info).Required().Bind("ClickBack", &CellBattleUIPanel::ClickBack);
}

}  // namespace Varnok::Client
