// Picks how many of one item to use: the count runs from 0 to what the global store holds.
#pragma once

#include <functional>
#include <memory>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "player/ItemData.h"

namespace Varnok::Client {

class ResItem;

// The item with "chosen/held" and the buttons that change the chosen count. The box screen's
// items are the same widget.
class OpenBoxItem : public UIListItem<std::shared_ptr<Base::SelectItemData>> {
public:
    ResItem* item = nullptr;
    Engine::Text* countText = nullptr;
    void DrawToDo(const std::shared_ptr<Base::SelectItemData>& datum) override;
    void RefreshCountText();
    int32_t GetMaxCount() const;
    void AddCount();
    void ReduceCount();
    // The box screen's open button: opens the chosen count and saves (home/OpenBoxPanel.cpp).
    void ClickOpenBtn();
};

using SelectCountAction = std::function<void(const Base::SelectItemData&)>;

class ItemSelectCountPanel : public UIPanel {
public:
    struct Args {
        std::shared_ptr<Base::SelectItemData> select;
        SelectCountAction confirmEvent;  // may be none
    };
    Args args;
    OpenBoxItem* openBoxItem = nullptr;
    void OnOpen() override;
    void ConfirmItemCount();
    void ClickClose() { ClosePanel(); }
};

}  // namespace Varnok::Client
