// The read-only sheet of one unit, opened by every screen that lists units: its card, its sheet in
// two pages (skills; talents, buffs and adventure skills) and its equipment slot, which only shows
// the piece.
#pragma once

#include <memory>

#include "client/UIPanel.h"

namespace Varnok::Base {
class Adventurer;
}

namespace Varnok::Client {

class RoleData;
class RoleEquipmentItem;
class SimpleUnitInfo;
class UISelect;
class UITabRoot;

// The equipment slot of a unit: locked and empty without slots, else its first ordinary piece.
void DrawRoleEquipmentSlot(RoleEquipmentItem& slot, const std::shared_ptr<Base::Adventurer>& unit, bool canChange);

class RoleSimpleInfoPanel : public UIPanel {
public:
    struct Args {
        std::shared_ptr<Base::Adventurer> unit;
    };
    Args args;
    RoleData* roleDetail = nullptr;
    RoleEquipmentItem* roleEquipmentItem = nullptr;
    SimpleUnitInfo* unitInfo = nullptr;
    UITabRoot* toggleGroup = nullptr;
    UISelect* uiSelectRoot = nullptr;
    Engine::GameObject* closeBtn = nullptr;  // optional
    Engine::Text* roleText = nullptr;        // optional: the unit's own name and progress

    void OnOpen() override;
    void ClickClose() { ClosePanel(); }
};

}  // namespace Varnok::Client
