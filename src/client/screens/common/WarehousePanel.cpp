/*
 * Keeps a list of stacks and the details of the picked stack in step. Opening picks the first
 * stack, and Refresh rebuilds the list and then looks for the picked item's id in it. A match goes
 * through the same handler as a click, which redraws the details; no match hides them.
 */
#include "client/screens/common/WarehousePanel.h"

#include <algorithm>

#include "client/screens/common/ResBars.h"
#include "config/ItemConfig.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {

void WarehousePanel::OnOpen() {
    if (!itemLst_) itemLst_ = UIList<Base::ItemDataPtr, ResItem>::Create(lstRoot, true);
    const auto source = GetSourceLst();
    selectedItem = source.empty() ? nullptr : source.front();
    Refresh();
}

void WarehousePanel::Refresh() {
    const auto source = GetSourceLst();
    if (itemLst_) itemLst_->Init(source, nullptr, [this](const Base::ItemDataPtr& item, ResItem*) { HandleOnClickItem(item); });
    // The pick follows its item to the stack listed now: the one picked earlier may have emptied
    // and come back as a new stack.
    const auto same = std::find_if(source.begin(), source.end(), [this](const Base::ItemDataPtr& item) {
        return item && selectedItem && item->ID() == selectedItem->ID();
    });
    if (same != source.end()) {
        HandleOnClickItem(*same);
        return;
    }
    // Reached with an empty store too. selectedItem is left as it was, so a later Refresh finds
    // the item again if a stack of it is back.
    curItem->gameObject()->SetActive(false);
    useBtnObj->SetActive(false);
    if (itemLst_) itemLst_->SetSingleSelected(nullptr);
}

void WarehousePanel::HandleOnClickItem(const Base::ItemDataPtr& item) {
    // A null entry leaves the present pick and its details untouched.
    if (!item) return;
    selectedItem = item;
    curItem->gameObject()->SetActive(true);
    curItem->data = item;
    curItem->DrawToDo(item);
    const auto* row = Config::ItemConfigManager::GetConfig(item->ID());
    curDesc->SetText(row ? row->desc : std::string());
    useBtnObj->SetActive(CanUse(item));
    if (itemLst_) itemLst_->SetSingleSelected(item);
}

}  // namespace Varnok::Client
