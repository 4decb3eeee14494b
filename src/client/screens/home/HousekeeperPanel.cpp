/*
 * Lists what the production buildings hold and collects it all on one press. The rows come from
 * the player's production records through GetLst, so the panel keeps no amounts of its own and a
 * redraw brings it up to date. Opening, a ProductionChange event and a finished collection all
 * lead to Refresh; the other buttons open other panels or close this one.
 */
#include "client/screens/home/HousekeeperPanel.h"

#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "core/EEvent.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

// Shows the amount held against the limit, for example 30/100. A null entry leaves the row as it
// was.
void GatherResItem::DrawToDo(const std::shared_ptr<Base::ProductionData>& production) {
    if (!production) return;
    GameHelper::SetItemIcon(resImg->gameObject(), production->itemReward.itemId);
    productionText->SetText(Common::StrFormat("{0}/{1}", production->itemReward.count, production->GetMaxValue()));
}

void HousekeeperPanel::OnOpen() {
    // The list is built once and kept for later openings. Refresh uses it without a null check, so
    // it must exist before the first redraw.
    if (!gatherResLst_)
        gatherResLst_ = UIList<std::shared_ptr<Base::ProductionData>, GatherResItem>::Create(gatherResLstRoot, false);
    Refresh();
}

void HousekeeperPanel::AddListeners() {
    // Production runs on while the screen is open.
    AddListener(Base::EEvent::ProductionChange, [this](const Base::MsgParam&) { Refresh(); });
}

std::vector<std::shared_ptr<Base::ProductionData>> HousekeeperPanel::GetLst() const {
    const auto& player = Base::MainGame::playerData;
    return player ? player->GetGatherProductionLst() : std::vector<std::shared_ptr<Base::ProductionData>>{};
}

void HousekeeperPanel::Refresh() { gatherResLst_->Init(GetLst()); }

void HousekeeperPanel::GatherAllRes() {
    const auto& player = Base::MainGame::playerData;
    // GetLst returns by value, so the loop below walks its own copy even if taking a reward
    // changes the player's records.
    const auto entries = GetLst();
    if (!player || entries.empty()) {
        GameHelper::ShowHint("暂无生产建筑！");
        return;
    }
    // Each collection saves what it moved into the store.
    for (const auto& entry : entries)
        if (entry) player->GetProductionReward(*entry);
    // The reminder mark is reset after the loop; the early return above leaves it alone.
    player->SetRedpointHouseKeeper(0);
    Refresh();
}

void HousekeeperPanel::ClickWarehouse() { UIManager::Instance().OpenPanel(UIPanelType::HQWarehousePanel); }
void HousekeeperPanel::ClickOpenBox() { UIManager::Instance().OpenPanel(UIPanelType::OpenBoxPanel); }
void HousekeeperPanel::ClickEquipLst() { GameHelper::ShowEquipmentLstPanel(nullptr, 0); }
void HousekeeperPanel::ClickToolsmanEquipLst() { GameHelper::ShowToolsmanEquipmentLstPanel(nullptr, -1); }

VARNOK_CLASSES(HousekeeperPanel) {
    Engine::Registry::Register<GatherResItem>("GatherResItem", "BaseUIItem")
        .Field("resImg", &GatherResItem::resImg).Required()
        .Field("productionText", &GatherResItem::productionText).Required();
}

VARNOK_SCREEN(HousekeeperPanel) {
    screen.Field("gatherResLstRoot", &HousekeeperPanel::gatherResLstRoot).Required()
        .Bind("GatherAllRes", &HousekeeperPanel::GatherAllRes)
        .Bind("ClickWarehouse", &HousekeeperPanel::ClickWarehouse)
        .Bind("ClickOpenBox", &HousekeeperPanel::ClickOpenBox)
        .Bind("ClickEquipLst", &HousekeeperPanel::ClickEquipLst)
        .Bind("ClickToolsmanEquipLst", &HousekeeperPanel::ClickToolsmanEquipLst)
        .Bind("ClickClose", &HousekeeperPanel::ClickClose)
        .Preview([] { return PanelArgs{}; });
}

}  // namespace Varnok::Client
