/*
 * Shows one item with a "chosen/held" count, lets buttons move the chosen count, and hands the
 * result to a callback on confirm. The panel and its OpenBoxItem share one SelectItemData record
 * through args.select, so each button click changes the very record that ConfirmItemCount passes
 * on. The upper limit is read from the player's store at the time of use and not kept. The two
 * registration blocks at the end tie the fields and button handlers to the names used by the
 * screen data.
 */
#include "client/screens/common/ItemSelectCountPanel.h"

#include <algorithm>

#include "client/ScreenRegistry.h"
#include "client/screens/common/ResBars.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

// A null datum, or one without an item, leaves the inner icon as it was, but the count text is
// redrawn all the same, from data and not from datum.
void OpenBoxItem::DrawToDo(const std::shared_ptr<Base::SelectItemData>& datum) {
    if (datum && datum->itemData && item) {
        item->data = datum->itemData;
        item->DrawToDo(datum->itemData);
    }
    RefreshCountText();
}

int32_t OpenBoxItem::GetMaxCount() const {
    const auto& player = Base::MainGame::playerData;
    // No player or no item counts as nothing held, which also pins AddCount at 0.
    if (!player || !data || !data->itemData) return 0;
    return player->GetItemCountScoreWarehouse(data->itemData->ID());
}

void OpenBoxItem::RefreshCountText() {
    if (countText) countText->SetText(Common::StrFormat("{0}/{1}", data ? data->selectedCount : 0, GetMaxCount()));
}

void OpenBoxItem::AddCount() {
    if (!data) return;
    // The cap is read afresh: with 3 held, a click at 3 stays at 3, and if only 2 are held by then
    // it drops to 2.
    data->selectedCount = std::min(data->selectedCount + 1, GetMaxCount());
    RefreshCountText();
}

void OpenBoxItem::ReduceCount() {
    if (!data) return;
    data->selectedCount = std::max(data->selectedCount - 1, 0);
    RefreshCountText();
}

void ItemSelectCountPanel::OnOpen() {
    // data has to be set before DrawToDo, because RefreshCountText reads the chosen count and the
    // item from it.
    openBoxItem->data = args.select;
    openBoxItem->DrawToDo(args.select);
}

void ItemSelectCountPanel::ConfirmItemCount() {
    // Both arguments are copied out before the panel closes, so the callback runs with the screen
    // already closed and does not lean on args. A chosen count of 0 is passed on like any other.
    auto action = args.confirmEvent;
    auto select = args.select;
    ClosePanel();
    if (action && select) action(*select);
}

VARNOK_CLASSES(ItemSelectCountPanel) {
    Engine::Registry::Register<OpenBoxItem>("OpenBoxItem", "BaseUIItem")
        .Field("item", &OpenBoxItem::item).Required()
        .Field("countText", &OpenBoxItem::countText).Required()
        .Bind("AddCount", &OpenBoxItem::AddCount)
        .Bind("ReduceCount", &OpenBoxItem::ReduceCount)
        .Bind("ClickOpenBtn", &OpenBoxItem::ClickOpenBtn);
}

VARNOK_SCREEN(ItemSelectCountPanel) {
    screen.Arg("select", &ItemSelectCountPanel::Args::select).Required()
        .Arg("confirmEvent", &ItemSelectCountPanel::Args::confirmEvent)
        .Field("openBoxItem", &ItemSelectCountPanel::openBoxItem).Required()
        .Bind("ConfirmItemCount", &ItemSelectCountPanel::ConfirmItemCount)
        .Bind("ClickClose", &ItemSelectCountPanel::ClickClose)
        .Preview([] {
            return PanelArgs{std::make_shared<Base::SelectItemData>(std::make_shared<Base::ItemData>(Base::SpecialItem::ExpItem, 0))};
        });
}

}  // namespace Varnok::Client
