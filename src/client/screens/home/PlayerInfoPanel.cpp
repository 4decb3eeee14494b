/*
 * Shows the player's portrait and, on request, the party warehouse as text. Opening hides the list
 * and draws the portrait; the bank button shows the list and fills it from the warehouse as it
 * stands at that click. The text is a snapshot, built again only by another click.
 */
#include "client/screens/home/PlayerInfoPanel.h"

#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "platform/base/Format.h"
#include "platform/engine/Ui.h"
#include "units/BaseItem.h"
#include "player/PlayerData.h"
#include "player/Warehouse.h"
#include "world/MainGame.h"

namespace Varnok::Client {

void PlayerInfoPanel::OnOpen() {
    itemListRoot->SetActive(false);
    redraw();
}

void PlayerInfoPanel::redraw() {
    const auto* portrait = GameHelper::GetPlayerPortrait(false);
    playerImg->SetSprite(portrait);
    // A player who has not chosen a face yet shows the empty frame, not a blank tile.
    playerImg->gameObject()->SetActive(portrait != nullptr);
}

std::string PlayerInfoPanel::GetItemListStr(const Base::Warehouse& store) {
    std::string out = "【物品列表】\n";
    // Null stacks and stacks without an item are skipped. Three of an item named Rope give the
    // line "Rope*3".
    for (const auto& stack : store.GetAllItemLst())
        if (stack && stack->item) out += Common::StrFormat("{0}*{1}\n", stack->item->GetName(), stack->count);
    return out;
}

void PlayerInfoPanel::ClickBankItemList() {
    const auto& player = Base::MainGame::playerData;
    itemListRoot->SetActive(true);
    // Without a player or a warehouse the text is the bare heading, the same as for an empty
    // warehouse.
    itemListText->SetText(player && player->warehouse ? GetItemListStr(*player->warehouse) : std::string("【物品列表】\n"));
}

VARNOK_SCREEN(PlayerInfoPanel) {
    screen.Field("playerImg", &PlayerInfoPanel::playerImg).Required()
        .Field("itemListRoot", &PlayerInfoPanel::itemListRoot).Required()
        .Field("itemListText", &PlayerInfoPanel::itemListText).Required()
        .Bind("ClickBankItemList", &PlayerInfoPanel::ClickBankItemList)
        .Bind("ClickItemList", &PlayerInfoPanel::ClickItemList)
        .Bind("ClickClose", &PlayerInfoPanel::ClickClose);
}

}  // namespace Varnok::Client
