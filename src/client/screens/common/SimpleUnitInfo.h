// The unit card that many lists share: a unit's head portrait with its boss mark, its name (or its
// profession's) and level.
#pragma once

#include <memory>

#include "client/UIList.h"
#include "units/SerializableRoleData.h"

namespace Varnok::Engine {
class Image;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Base {
class Adventurer;
class Creature;
}  // namespace Varnok::Base

namespace Varnok::Client {

// The unit a card draws: a live unit, or a role record it is rebuilt from.
struct SimpleUnitInfoData {
    Base::RoleDataPtr roleData;
    std::shared_ptr<Base::Adventurer> ad;
    bool useProfessionName = false;
    // A unit that is no adventurer (a monster of the enemy's line-up); drawn when there is no ad.
    std::shared_ptr<Base::Creature> creature;

    SimpleUnitInfoData() = default;
    explicit SimpleUnitInfoData(std::shared_ptr<Base::Adventurer> unit);
    explicit SimpleUnitInfoData(Base::RoleDataPtr record) : roleData(std::move(record)) {}
    explicit SimpleUnitInfoData(std::shared_ptr<Base::Creature> unit);

    void SetRoleData(Base::RoleDataPtr record) { roleData = std::move(record); }
    // ad, else the unit rebuilt from the record (none without either).
    std::shared_ptr<Base::Adventurer> GetAdventurer() const;
    // The unit drawn: ad, the record's unit, else the creature.
    std::shared_ptr<Base::Creature> GetUnit() const;
    // roleData, else a new record of ad.
    Base::RoleDataPtr GetRoleData() const;

    bool operator==(const SimpleUnitInfoData& o) const {
        return roleData == o.roleData && ad == o.ad && creature == o.creature &&
               useProfessionName == o.useProfessionName;
    }
};

// The unit's portrait (head or whole) in the image; a unit without a portrait leaves the image's
// sprite as it was.
void SetUnitPortrait(Engine::Image* image, const Base::Creature* unit, bool head);

class SimpleUnitInfo : public UIListItem<SimpleUnitInfoData> {
public:
    Engine::GameObject* root = nullptr;
    Engine::GameObject* bossRoot = nullptr;
    Engine::Image* image = nullptr;
    Engine::Text* nameText = nullptr;   // optional
    Engine::Text* levelText = nullptr;  // optional; its parent shows and hides with it
    void DrawToDo(const SimpleUnitInfoData& datum) override;
};

}  // namespace Varnok::Client
