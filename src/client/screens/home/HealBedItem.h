// A role slot in the hospital's beds style: open or locked, with the role it holds drawn as a
// unit card. The expedition's soldier slots and the teacher's pupils use it.
#pragma once

#include "client/UIList.h"
#include "units/SerializableRoleData.h"

namespace Varnok::Client {

class UISelect;
class SimpleUnitInfo;
struct HospitalSelectData;

struct HealBedData {
    Base::RoleDataPtr role;  // none: an empty slot
    bool isLocked = false;
    bool operator==(const HealBedData&) const = default;
};

class HealBedItem : public UIListItem<HealBedData> {
public:
    UISelect* stateSelect = nullptr;  // 0 locked, 1 open
    SimpleUnitInfo* unitInfo = nullptr;
    void DrawToDo(const HealBedData& bed) override;
    // A hospital bed: while no bed heals it shows the bed's chosen role, otherwise the healing
    // list's entry of that index (home/HospitalPanel.cpp).
    void InitBed(const HospitalSelectData& selectData, int32_t index, bool isUnlocked);
};

}  // namespace Varnok::Client
