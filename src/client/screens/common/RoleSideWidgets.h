// The small widgets that role screens place beside a unit's sheet: the portrait, the career line,
// the equipment slot and the two toolsman slots.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Object.h"
#include "units/UnitRecords.h"

namespace Varnok::Engine {
class Image;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Base {
class Adventurer;
}

namespace Varnok::Client {

class EquipListItem;

// The unit's whole picture over its shadow; a profession with a skeletal model shows the role
// screens' shared figure in the render root instead.
class ShadowPortrait : public Engine::Component {
public:
    Engine::GameObject* renderRoot = nullptr;
    Engine::Image* renderImage = nullptr;  // optional: shows the shared figure
    Engine::Image* shadow = nullptr;
    Engine::Image* portrait = nullptr;
    void Init(const std::shared_ptr<Base::Adventurer>& ad);
};

class RoleCareerItem : public Engine::Component {
public:
    Engine::Text* text = nullptr;
    void Init(const std::shared_ptr<Base::RoleCareer>& career);
};

// One equipment slot of a unit (or, with isEquipment false, one toolsman slot): a click shows the
// piece, offers the spare pieces for an empty slot that may change, or tells why it is locked.
class RoleEquipmentItem : public Engine::Component {
public:
    Engine::GameObject* lockedObj = nullptr;
    EquipListItem* equipmentItem = nullptr;
    int32_t index = 0;
    bool isEquipment = true;
    bool bIsLocked = false;
    bool bCanChange = false;
    Base::EquipPtr equip;
    std::shared_ptr<Base::Adventurer> ad;

    void Init(const std::shared_ptr<Base::Adventurer>& unit, const Base::EquipPtr& entry, bool isLocked, bool canChange);
    void ClickEquipment();
};

class ToolsmanRoot : public Engine::Component {
public:
    RoleEquipmentItem* slot0 = nullptr;
    RoleEquipmentItem* slot1 = nullptr;
    void Init(const std::shared_ptr<Base::Adventurer>& ad);
};

}  // namespace Varnok::Client
