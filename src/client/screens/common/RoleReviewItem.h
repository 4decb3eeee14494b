// Cards built on the unit card: a unit's review line (the game-over screen and the team templates
// list units with it) and a role slot that may stay empty.
#pragma once

#include <memory>
#include <string>

#include "client/UIList.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "units/SerializableRoleData.h"

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Base {
class Adventurer;
}

namespace Varnok::Client {

class RoleEquipmentItem;

// A role slot: empty, or holding a role's record.
struct ChooseRoleData {
    bool hasRole = false;
    Base::RoleDataPtr roleData;

    ChooseRoleData() = default;
    explicit ChooseRoleData(Base::RoleDataPtr record) { SetRole(std::move(record)); }
    void SetRole(Base::RoleDataPtr record) {
        roleData = std::move(record);
        hasRole = true;
    }
    const Base::RoleDataPtr& GetRoleData() const { return roleData; }
    bool operator==(const ChooseRoleData& o) const { return hasRole == o.hasRole && roleData == o.roleData; }
};

class ChooseRoleRoot : public UIListItem<ChooseRoleData> {
public:
    SimpleUnitInfo* UnitInfo = nullptr;
    void DrawToDo(const ChooseRoleData& slot) override;
};

// The name of the first passive skill of the unit's current third talent, or "新兵" while that pool
// is missing, locked or gives no passive skill.
std::string GetReviewSkillName(const Base::Adventurer& unit);
// "突破:{0} 职业等级:{1}" and, on the next line, the unit's career.
std::string GetReviewStatusText(const Base::Adventurer& unit);

class RoleReviewItem : public UIListItem<std::shared_ptr<Base::Adventurer>> {
public:
    SimpleUnitInfo* roleInfo = nullptr;
    Engine::Text* statusText = nullptr;
    Engine::Text* skillText = nullptr;
    RoleEquipmentItem* equipmentItem = nullptr;  // shows the worn piece; a click only looks at it
    void DrawToDo(const std::shared_ptr<Base::Adventurer>& unit) override;
};

}  // namespace Varnok::Client
