// The boxes in the home store, each with a count to open; opening pays that many boxes and adds
// their rewards to the store.
#pragma once

#include <memory>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "player/ItemData.h"

namespace Varnok::Client {

class OpenBoxItem;

class OpenBoxPanel : public UIPanel {
public:
    UIListRoot* boxLstRoot = nullptr;

    void OnOpen() override;
    void AddListeners() override;
    // Every refresh starts each box's count at 0 again.
    void Refresh();
    void ClickClose() { ClosePanel(); }

private:
    std::unique_ptr<UIList<std::shared_ptr<Base::SelectItemData>, OpenBoxItem>> boxLst_;
};

}  // namespace Varnok::Client
