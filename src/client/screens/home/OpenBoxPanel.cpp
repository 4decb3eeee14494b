/*
 * Lists the boxes the player can open and opens the chosen number of one kind. A refresh wraps the
 * player's box stacks in new selection data and hands them to the list; a row's button passes its
 * item id and count to the player data, then saves. The click handler redraws nothing itself: the
 * panel redraws on the ItemChange event. OnOpen has to come before the first Refresh, which uses
 * the list without checking that it exists.
 */
#include "client/screens/home/OpenBoxPanel.h"

#include "client/ClientCore.h"
#include "client/ScreenRegistry.h"
#include "client/screens/common/ItemSelectCountPanel.h"
#include "config/ItemConfig.h"
#include "core/EEvent.h"
#include "player/PlayerData.h"
#include "player/Warehouse.h"
#include "world/MainGame.h"

namespace Varnok::Client {

void OpenBoxItem::ClickOpenBtn() {
    const auto& player = Base::MainGame::playerData;
    // A count of 0, where a freshly drawn row starts, ends here, so nothing is opened or saved.
    if (!player || !data || !data->itemData || data->selectedCount <= 0) return;
    // The count was chosen against the store as it was drawn; the store decides.
    if (!player->OpenBox(data->itemData->ID(), data->selectedCount)) return;
    ClientCore::Instance().SavePlayerData();
}

void OpenBoxPanel::OnOpen() {
    if (!boxLst_) boxLst_ = UIList<std::shared_ptr<Base::SelectItemData>, OpenBoxItem>::Create(boxLstRoot, false);
    Refresh();
}

void OpenBoxPanel::AddListeners() {
    AddListener(Base::EEvent::ItemChange, [this](const Base::MsgParam&) { Refresh(); });
}

void OpenBoxPanel::Refresh() {
    std::vector<std::shared_ptr<Base::SelectItemData>> boxes;
    if (const auto& player = Base::MainGame::playerData)
        for (const auto& stack : player->GetOpenBoxLst()) boxes.push_back(std::make_shared<Base::SelectItemData>(stack));
    boxLst_->Init(boxes);
}

// A new game's store with a few boxes of the first kind the tables have.
static PanelArgs OpenBoxPreview() {
    const auto& player = Base::MainGame::playerData;
    // A store that already holds boxes gets no samples.
    if (!player || !player->GetOpenBoxLst().empty()) return PanelArgs{};
    for (const auto* row : Config::ItemConfigManager::GetConfigLst(Base::ItemType::CityItem))
        if (row->commonRewardId != 0) {
            player->scoreWarehouse->AddItem(Base::ItemData(row->ID, 3));
            break;
        }
    return PanelArgs{};
}

VARNOK_SCREEN(OpenBoxPanel) {
    screen.Field("boxLstRoot", &OpenBoxPanel::boxLstRoot).Required()
        .Bind("ClickClose", &OpenBoxPanel::ClickClose)
        .Preview(OpenBoxPreview);
}

}  // namespace Varnok::Client
