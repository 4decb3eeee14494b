/*
 * Lists the ship's store for the landed party and turns an item into the world event its config
 * row names. The shared warehouse panel supplies the list, the selection and the redraw; the code
 * here supplies the source, the test for use and the use itself. Using an item looks up the event,
 * takes the item, redraws and then opens the event's screen, in that order.
 */
#include "client/screens/expedition/ShipWarehousePanel.h"

#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/screens/common/ResBars.h"
#include "client/screens/expedition/PreBattleInfoPanel.h"
#include "client/screens/expedition/TriggerEventPanel.h"
#include "config/ConfigManager.h"
#include "config/ItemConfig.h"
#include "config/WorldEventConfig.h"
#include "core/DebugInfo.h"
#include "core/EEvent.h"
#include "platform/base/Format.h"
#include "player/PlayerBuilding.h"
#include "player/PlayerData.h"
#include "player/ShipData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

namespace {

Base::PlayerData* Player() { return Base::MainGame::playerData.get(); }

// Zero means no event and covers a null item, an id without a config row and a row that starts
// nothing, so CanUse and ClickUse need just one comparison.
int32_t WorldEventOf(const Base::ItemDataPtr& item) {
    const auto* row = item ? Config::ItemConfigManager::GetConfig(item->ID()) : nullptr;
    return row ? row->worldEventId : 0;
}

}  // namespace

void ShipWarehousePanel::AddListeners() {
    // An event used from here pays into both stores; the list under its screen keeps up.
    AddListener(Base::EEvent::ShipItemChanged, [this](const Base::MsgParam&) { Refresh(); });
    AddListener(Base::EEvent::ItemChange, [this](const Base::MsgParam&) { Refresh(); });
}

std::vector<Base::ItemDataPtr> ShipWarehousePanel::GetSourceLst() const {
    auto* player = Player();
    return player ? player->GetShipWarehouseItemLst() : std::vector<Base::ItemDataPtr>{};
}

bool ShipWarehousePanel::CanUse(const Base::ItemDataPtr& item) const { return WorldEventOf(item) != 0; }

void ShipWarehousePanel::ClickUse() {
    auto* player = Player();
    // Held in a local so that the item taken and the event id read from it stay a pair, even if a
    // refresh changes the selection in between.
    const Base::ItemDataPtr item = selectedItem;
    const int32_t worldEventId = WorldEventOf(item);
    if (!player || worldEventId == 0) return;
    if (!Config::ConfigManager<Config::WorldEventConfig>::Instance().GetConfig(worldEventId)) {
        // A table changed under an old save: the item stays, there is nothing to open.
        Base::DebugInfo::Log(Common::StrFormat("没有这个世界事件({0})", worldEventId));
        return;
    }
    // The stack is no longer there, so the list on screen is out of date: it is redrawn and no
    // event opens.
    if (!player->TakeShipWarehouseItem(item)) {
        Refresh();
        return;
    }
    // Redrawn before the event's screen opens over it, so the list underneath already lacks the
    // used item.
    Refresh();
    UIManager::Instance().Open<TriggerEventPanel>({worldEventId, {}});
}

// The first area's run, with an item that starts an event waiting in the ship.
static PanelArgs ShipWarehousePreview() {
    PreBattlePreviewBuilding();
    auto* player = Player();
    if (!player || !player->shipData->shipBuilding) return PanelArgs{};
    auto& store = player->shipData->shipBuilding->warehouse;
    // Adds an item only when the store has none that starts an event, so repeated previews do not
    // pile them up. The first matching config row is enough, hence the break.
    if (store.GetWorldEventItemLst().empty())
        for (const auto* row : Config::ItemConfigManager::GetConfigLst(Base::ItemType::Item))
            if (row->worldEventId != 0) {
                store.AddItem(Base::ItemData(row->ID, 1));
                break;
            }
    return PanelArgs{};
}

VARNOK_SCREEN(ShipWarehousePanel) {
    // The base class describes the shared fields first, and this panel adds its own binding and
    // preview to the same description.
    WarehousePanel::Describe(screen)
        .Bind("ClickUse", &ShipWarehousePanel::ClickUse)
        .Preview(ShipWarehousePreview);
}

}  // namespace Varnok::Client
