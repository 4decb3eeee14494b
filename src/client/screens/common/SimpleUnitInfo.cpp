/*
 * Draws the shared unit card from a datum that may hold a live adventurer, a role record or
 * another creature. DrawToDo asks the datum for one unit through GetUnit and switches the parts of
 * the card on or off by whether there is one. SetUnitPortrait also serves rows and screens outside
 * the card.
 */
#include "client/screens/common/SimpleUnitInfo.h"

#include <exception>

#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "config/CreatureConfig.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "units/Adventurer.h"
#include "units/Creature.h"

namespace Varnok::Client {

// A null image or unit is ignored. A lookup that returns null or throws leaves the old sprite, so
// a reused image can go on showing the previous unit.
void SetUnitPortrait(Engine::Image* image, const Base::Creature* unit, bool head) {
    if (!image || !unit) return;
    try {
        if (const Engine::Sprite* sprite = ResourceManager::Instance().GetUnitImage(*unit, head)) image->SetSprite(sprite);
    } catch (const std::exception&) {
        // The lookup has logged the missing portrait; the image keeps what it showed.
    }
}

SimpleUnitInfoData::SimpleUnitInfoData(std::shared_ptr<Base::Adventurer> unit) : ad(std::move(unit)) {}

SimpleUnitInfoData::SimpleUnitInfoData(std::shared_ptr<Base::Creature> unit) {
    // An adventurer passed as a plain creature is filed under ad, so that GetAdventurer and
    // GetRoleData find it. A null pointer fails the cast and leaves the datum empty.
    if (auto adventurer = std::dynamic_pointer_cast<Base::Adventurer>(unit)) ad = std::move(adventurer);
    else creature = std::move(unit);
}

std::shared_ptr<Base::Adventurer> SimpleUnitInfoData::GetAdventurer() const {
    if (ad) return ad;
    // The rebuilt unit is not stored in the datum, so each call with only a record rebuilds it;
    // keep the result when one and the same unit is needed.
    if (roleData) return Base::Utils::GetAdventurerFromData(*roleData);
    return nullptr;
}

std::shared_ptr<Base::Creature> SimpleUnitInfoData::GetUnit() const {
    if (auto unit = GetAdventurer()) return unit;
    return creature;
}

// The record wins here, while GetAdventurer prefers ad; with both set, the two answer from
// different sources. A datum with only a creature has no record.
Base::RoleDataPtr SimpleUnitInfoData::GetRoleData() const {
    if (roleData) return roleData;
    if (ad) return std::make_shared<Base::SerializableRoleData>(*ad);
    return nullptr;
}

void SimpleUnitInfo::DrawToDo(const SimpleUnitInfoData& datum) {
    // Resolved once for the whole card, since a record would be rebuilt at each call.
    const auto unit = datum.GetUnit();
    if (root) root->SetActive(unit != nullptr);
    if (unit) {
        SetUnitPortrait(image, unit.get(), true);
        if (bossRoot) bossRoot->SetActive(unit->actorType == Base::EActorType::Boss);
    } else if (bossRoot) {
        bossRoot->SetActive(false);
    }
    if (nameText) {
        nameText->gameObject()->SetActive(unit != nullptr);
        if (unit) {
            const auto* row = unit->GetCreatureConfig();
            // The row's name needs both the flag and a config row; otherwise the unit's own name
            // is used.
            nameText->SetText(datum.useProfessionName && row ? row->Name : unit->Name);
        }
    }
    if (levelText) {
        // The parent is switched rather than the text, so whatever else sits in that holder hides
        // with the level.
        Engine::GameObject* holder = levelText->gameObject()->parent();
        if (holder) holder->SetActive(unit != nullptr);
        if (unit) levelText->SetText(Common::ToText(unit->Level));
    }
}

VARNOK_CLASSES(SimpleUnitInfo) {
    Engine::Registry::Register<SimpleUnitInfo>("SimpleUnitInfo", "BaseUIItem")
        .Field("root", &SimpleUnitInfo::root).Required()
        .Field("bossRoot", &SimpleUnitInfo::bossRoot).Required()
        .Field("image", &SimpleUnitInfo::image).Required()
        .Field("nameText", &SimpleUnitInfo::nameText)
        .Field("levelText", &SimpleUnitInfo::levelText);
}

}  // namespace Varnok::Client
