// Picks one item stack from a list: a click hands the stack back and closes the screen.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "player/ItemData.h"

namespace Varnok::Client {

class ResItem;

// The stack's icon and count, beside the item's description.
class ItemSelectItem : public UIListItem<Base::ItemDataPtr> {
public:
    ResItem* resItem = nullptr;
    Engine::Text* text = nullptr;
    void DrawToDo(const Base::ItemDataPtr& stack) override;
};

class ItemSelectPanel : public UIPanel {
public:
    struct Args {
        std::vector<Base::ItemDataPtr> items;
        std::function<void(const Base::ItemDataPtr&)> selectEvent;  // may be none
    };
    Args args;
    UIListRoot* lstRoot = nullptr;
    void Awake() override;
    void OnOpen() override;
    void ClickClose() { ClosePanel(); }

private:
    std::unique_ptr<UIList<Base::ItemDataPtr, ItemSelectItem>> selectLst_;
};

}  // namespace Varnok::Client
