/*
 * Answers what the description texts ask about a unit by passing each question to the battle
 * actor, or to the unit outside battle if there is no actor. With neither set, it gives a fixed
 * default. The actor is tested first, so it would win if both were set.
 */
#include "client/texts/CreatureDataProxy.h"

#include <algorithm>

#include "battle/BattleActor.h"
#include "battle/Card.h"
#include "units/Creature.h"
#include "config/CreatureConfig.h"
#include "config/ProfessionConfig.h"

namespace Varnok::Client {

int32_t CreatureDataProxy::GetAttack() const {
    if (actor) return actor->Attack();
    if (creature) return creature->FixedAttack();
    return 1;
}

int32_t CreatureDataProxy::GetAbility(Base::AbilityType abilityType) const {
    if (actor) return actor->GetAbility(abilityType);
    if (creature) return creature->GetAbility(abilityType);
    return 0;
}

std::vector<Base::SkillStruct> CreatureDataProxy::GetExtraAttackSkill() const {
    if (actor) return actor->GetExtraAttackEffectLst();
    if (creature) return creature->extraAttackSkill();
    return {};
}

int32_t CreatureDataProxy::GetAdventureSkillLevel(int32_t id) const {
    // An actor can be without a creature, and its level is then 0.
    if (actor) return actor->creature ? actor->creature->GetAdventureSkillLevel(id) : 0;
    if (creature) return creature->GetAdventureSkillLevel(id);
    return 0;
}

bool CreatureDataProxy::HasCard(int32_t cardId) const {
    if (actor) return actor->HasCard(cardId);
    if (creature) {
        // Held in a local so that begin and end belong to the same list.
        const std::vector<int32_t> cards = creature->AttackSkills();
        return std::find(cards.begin(), cards.end(), cardId) != cards.end();
    }
    return false;
}

bool CreatureDataProxy::IsStrikeCard(int32_t cardConfigId) const {
    if (cardConfigId == 0) return false;  // 0 is a unit's "no strike card"
    if (actor) return actor->strikeCard && actor->strikeCard->id == cardConfigId;
    if (creature) return creature->StrikeCard() == cardConfigId;
    return false;
}

bool CreatureDataProxy::IsDummy() const {
    // Each step may give null, for an actor without a creature or a unit without a row, and the
    // answer is then false.
    const Base::Creature* unit = actor ? actor->creature.get() : creature.get();
    const Config::CreatureConfig* row = unit ? unit->GetCreatureConfig() : nullptr;
    return row && row->ID == Config::ProfessionConfigManager::DummyID;
}

}  // namespace Varnok::Client
