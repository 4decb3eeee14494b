#include "client/screens/home/HQWarehousePanel.h"

#include "client/ScreenRegistry.h"
#include "client/screens/common/ResBars.h"
#include "config/ItemConfig.h"
#include "core/EEvent.h"
#include "player/PlayerData.h"
#include "player/Warehouse.h"
#include "world/MainGame.h"

namespace Varnok::Client {

namespace {
constexpr int32_t kPreviewSupplies = 27;
}  // namespace

void HQWarehousePanel::AddListeners() {
    // Collecting production or opening boxes beneath this screen changes the store.
    AddListener(Base::EEvent::ItemChange, [this](const Base::MsgParam&) { Refresh(); });
}

std::vector<Base::ItemDataPtr> HQWarehousePanel::GetSourceLst() const {
    const auto& player = Base::MainGame::playerData;
    return player ? player->GetAllGlobalItemLst() : std::vector<Base::ItemDataPtr>{};
}

// A new game's store keeps nothing yet: some supplies and a box, so the picture shows stacks.
static PanelArgs HQWarehousePreview() {
    const auto& player = Base::MainGame::playerData;
    if (!player || !player->GetAllGlobalItemLst().empty()) return PanelArgs{};
    player->scoreWarehouse->AddItem(Base::ItemData(kPreviewSupplies, 100));
    for (const auto* row : Config::ItemConfigManager::GetConfigLst(Base::ItemType::CityItem))
        if (row->commonRewardId != 0) {
            player->scoreWarehouse->AddItem(Base::ItemData(row->ID, 2));
            break;
        }
    return PanelArgs{};
}

VARNOK_SCREEN(HQWarehousePanel) {
    WarehousePanel::Describe(screen)
        .Bind("ClickUse", &HQWarehousePanel::ClickUse)
        .Bind("ClickClose", &HQWarehousePanel::ClickClose)
        .Preview(HQWarehousePreview);
}

}  // namespace Varnok::Client
