// The equipment list: pieces as icons; a click hands the piece back to whoever asked for it, or
// opens its details (to choose it for the owner's slot, or just to look).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "units/UnitRecords.h"

namespace Varnok::Base {
class Creature;
}

namespace Varnok::Client {

class EquipListItem;

using EquipSelectAction = std::function<void(const Base::EquipPtr&)>;

class EquipListPanel : public UIPanel {
public:
    struct Args {
        Base::EquipList equipList;
        std::shared_ptr<Base::Creature> owner;  // may be none
        int32_t equipIdx = 0;                   // the owner's slot
        EquipSelectAction selectToDo;           // may be none: the click opens the details
    };
    Args args;
    UIListRoot* lstRoot = nullptr;
    Engine::Text* helperDescText = nullptr;

    void OnOpen() override;
    void AddListeners() override;
    void SetSelectHelperText(const std::string& descStr);
    void ClickClose() { ClosePanel(); }

private:
    void ClickEquip(const Base::EquipPtr& equip);
    std::unique_ptr<UIList<Base::EquipPtr, EquipListItem>> itemLst_;
};

}  // namespace Varnok::Client
