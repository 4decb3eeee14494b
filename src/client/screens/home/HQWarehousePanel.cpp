#include "client/screens/home/HQWarehousePanel.h"

#include "client/ScreenRegistry.h"
#include "client/screens/common/ResBars.h"
#include "core/EEvent.h"
#include "player/PlayerData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

void HQWarehousePanel::AddListeners() {
    // Collecting production or opening boxes beneath this screen changes the store.
    AddListener(Base::EEvent::ItemChange, [this](const Base::MsgParam&) { Refresh(); });
}

std::vector<Base::ItemDataPtr> HQWarehousePanel::GetSourceLst() const {
    const auto& player = Base::MainGame::playerData;
    return player ? player->GetAllGlobalItemLst() : std::vector<Base::ItemDataPtr>{};
}

VARNOK_SCREEN(HQWarehousePanel) {
    WarehousePanel::Describe(screen)
        .Bind("ClickUse", &HQWarehousePanel::ClickUse)
        .Bind("ClickClose", &HQWarehousePanel::ClickClose)
        .Preview([] { return PanelArgs{}; });
}

}  // namespace Varnok::Client
