// The unit a description text is computed for: a unit outside battle or a battle actor (never
// both), and the skill level the skill texts read. With neither, every question has a plain
// default, so a text can be drawn for no unit at all.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "defs/UnitEnums.h"
#include "units/UnitRecords.h"

namespace Varnok::Base {
class BattleActor;
class Creature;
}  // namespace Varnok::Base

namespace Varnok::Client {

class CreatureDataProxy {
public:
    CreatureDataProxy() = default;
    explicit CreatureDataProxy(std::shared_ptr<Base::Creature> unit) : creature(std::move(unit)) {}
    explicit CreatureDataProxy(std::shared_ptr<Base::BattleActor> battleActor) : actor(std::move(battleActor)) {}

    std::shared_ptr<Base::Creature> creature;
    std::shared_ptr<Base::BattleActor> actor;
    int32_t skillLevel = 1;

    // The actor's current attack, or the unit's fixed attack (1 for no unit).
    int32_t GetAttack() const;
    int32_t GetAbility(Base::AbilityType abilityType) const;
    std::vector<Base::SkillStruct> GetExtraAttackSkill() const;
    int32_t GetAdventureSkillLevel(int32_t id) const;
    // The actor holds the card, or the card is among the unit's attack cards.
    bool HasCard(int32_t cardId) const;
    bool IsStrikeCard(int32_t cardConfigId) const;
    // Whether the unit is the placeholder that only fills a cell.
    bool IsDummy() const;
    bool IsMagic() const { return false; }
};

}  // namespace Varnok::Client
