// The player's card in the old town: the portrait and, on demand, what the party carries.
#pragma once

#include <string>

#include "client/UIPanel.h"

namespace Varnok::Base {
class Warehouse;
}

namespace Varnok::Engine {
class Image;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Client {

class PlayerInfoPanel : public UIPanel {
public:
    Engine::Image* playerImg = nullptr;
    Engine::GameObject* itemListRoot = nullptr;
    Engine::Text* itemListText = nullptr;

    void OnOpen() override;
    void redraw();
    void ClickBankItemList();
    void ClickItemList() {}
    void ClickClose() { ClosePanel(); }
    // "【物品列表】\n" and a line "name*count" per stack, in the store's order.
    static std::string GetItemListStr(const Base::Warehouse& store);
};

}  // namespace Varnok::Client
