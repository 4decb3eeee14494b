/*
 * Fills a list with the item stacks given in the arguments and reports the one the player clicks.
 * Awake builds the list object once and each OnOpen fills it again from args.items; each row draws
 * its stack through a nested ResItem and adds the description from the item table. A click closes
 * the panel first and calls selectEvent afterwards.
 */
#include "client/screens/common/ItemSelectPanel.h"

#include "client/ScreenRegistry.h"
#include "client/screens/common/ResBars.h"
#include "config/ItemConfig.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

void ItemSelectItem::DrawToDo(const Base::ItemDataPtr& stack) {
    // A null stack leaves the row as it was drawn last.
    if (!stack) return;
    resItem->data = stack;
    resItem->DrawToDo(stack);
    const auto* row = Config::ItemConfigManager::GetConfig(stack->ID());
    // An item id without a config row gets an empty description, so a reused row does not keep the
    // text of an earlier item.
    text->SetText(row ? row->desc : std::string());
}

void ItemSelectPanel::Awake() {
    UIPanel::Awake();
    selectLst_ = UIList<Base::ItemDataPtr, ItemSelectItem>::Create(lstRoot, false);
}

void ItemSelectPanel::OnOpen() {
    if (!selectLst_) return;
    selectLst_->Init(args.items, nullptr, [this](const Base::ItemDataPtr& stack, ItemSelectItem*) {
        // The callback is copied before ClosePanel and called after it, so it may open another
        // screen without this one still being up. With no selectEvent a click just closes the
        // panel.
        auto action = args.selectEvent;
        ClosePanel();
        if (action) action(stack);
    });
}

VARNOK_CLASSES(ItemSelectPanel) {
    Engine::Registry::Register<ItemSelectItem>("ItemSelectItem", "BaseUIItem")
        .Field("resItem", &ItemSelectItem::resItem).Required()
        .Field("text", &ItemSelectItem::text).Required();
}

VARNOK_SCREEN(ItemSelectPanel) {
    screen.Arg("items", &ItemSelectPanel::Args::items).Required()
        .Arg("selectEvent", &ItemSelectPanel::Args::selectEvent)
        .Field("lstRoot", &ItemSelectPanel::lstRoot).Required()
        .Bind("ClickClose", &ItemSelectPanel::ClickClose)
        .Preview([] {
            std::vector<Base::ItemDataPtr> items;
            if (Base::MainGame::playerData) items = Base::MainGame::playerData->GetResItemDataLst();
            return PanelArgs{items};
        });
}

}  // namespace Varnok::Client
