// What a warehouse screen shares: one store's stacks as a list, the stack picked with its
// description, and a use button for the stacks that can be used. A screen of its own gives the
// stacks, says which can be used and uses one; the pick stays on the same item across redraws
// while a stack of it is still listed.
#pragma once

#include <memory>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "player/ItemData.h"

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Client {

class ResItem;

class WarehousePanel : public UIPanel {
public:
    UIListRoot* lstRoot = nullptr;
    ResItem* curItem = nullptr;
    Engine::Text* curDesc = nullptr;
    Engine::GameObject* useBtnObj = nullptr;
    Base::ItemDataPtr selectedItem;

    void OnOpen() override;
    void Refresh();
    void HandleOnClickItem(const Base::ItemDataPtr& item);
    // The stacks shown, in order.
    virtual std::vector<Base::ItemDataPtr> GetSourceLst() const = 0;
    virtual bool CanUse(const Base::ItemDataPtr& item) const = 0;
    virtual void ClickUse() = 0;

    // Handlers and fields of every warehouse screen, for its own description.
    template <class Builder>
    static Builder& Describe(Builder& screen);

protected:
    std::unique_ptr<UIList<Base::ItemDataPtr, ResItem>> itemLst_;
};

template <class Builder>
Builder& WarehousePanel::Describe(Builder& screen) {
    screen.Field("lstRoot", &WarehousePanel::lstRoot).Required()
        .Field("curItem", &WarehousePanel::curItem).Required()
        .Field("curDesc", &WarehousePanel::curDesc).Required()
        .Field("useBtnObj", &WarehousePanel::useBtnObj).Required();
    return screen;
}

}  // namespace Varnok::Client
