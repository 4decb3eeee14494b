// More small items that show one unit or one profession: a tavern's unit line, the portraits of a
// profession pool, a profession button, the scouted-unit slot and the level-up widget the reward
// popup keeps hidden.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "client/UIList.h"
#include "units/SerializableRoleData.h"
#include "units/UnitRecords.h"

namespace Varnok::Engine {
class Image;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Config {
struct ProfessionConfig;
}

namespace Varnok::Client {

class UISelect;

// What the player knows of a unit seen in a building: everything at scouted level 3.
struct ScoutInfoData {
    Base::RoleDataPtr roleData;
    bool isAllies = false;
    int32_t scoutedLevel = 0;
    bool operator==(const ScoutInfoData&) const = default;
};

// The scouted-unit slot: the head portrait with its boss and prisoner marks once fully scouted, a
// mark of the unit's side seen from afar (level 2) or only that someone is there (level 1); an
// empty record hides the slot.
class BuildingUnitInfo : public UIListItem<ScoutInfoData> {
public:
    static constexpr int32_t FullyScouted = 3;
    Engine::GameObject* root = nullptr;
    Engine::Image* image = nullptr;
    Engine::GameObject* bossObj = nullptr;
    Engine::GameObject* prisonerObj = nullptr;
    UISelect* scountRoot = nullptr;  // optional: 1 fully scouted, else 0
    UISelect* typeRoot = nullptr;    // optional: 0 someone, 1 a friend or a prisoner, 2 an enemy
    void DrawToDo(const ScoutInfoData& datum) override;
};

class UnitInfoExItem : public UIListItem<Base::RoleDataPtr> {
public:
    BuildingUnitInfo* unitInfo = nullptr;
    Engine::Text* nameText = nullptr;
    Engine::GameObject* isCityObj = nullptr;
    void DrawToDo(const Base::RoleDataPtr& role) override;
};

class RolePoolUpItem : public UIListItem<const Config::ProfessionConfig*> {
public:
    static constexpr float CentreX = 250;
    Engine::Image* roleImg = nullptr;
    void DrawToDo(const Config::ProfessionConfig* const& row) override;
    void ResetPos();
    void MoveCenter();
};

// The pool portrait scaled to the item's height (1000 units stand for its native size), with its
// shadow sized to match.
class RolePoolUpItem1 : public RolePoolUpItem {
public:
    Engine::GameObject* shadowTrans = nullptr;
    void DrawToDo(const Config::ProfessionConfig* const& row) override;
};

class ProfessionButton : public UIListItem<int32_t> {
public:
    Engine::Image* professionImg = nullptr;
    Engine::Text* professionName = nullptr;
    void DrawToDo(const int32_t& professionId) override;
};

// A unit's level-up shown after a battle; the rewards are shown without it, so it does nothing.
class RoleLevelUpComponent : public Engine::Component {
public:
    Engine::Text* heroName = nullptr;
    Engine::Image* process = nullptr;
    Engine::Text* level = nullptr;
    void ApplyLevelUpLog(const Base::CreatureLevelUpLog&, const std::function<void()>&) {}
};

}  // namespace Varnok::Client
