/*
 * Keeps running totals in four dictionaries, for attributes, flags, action flags and special
 * attributes, and adds one such set to another or takes it out. The changes made here go through
 * one helper, and only those to attributes raise an event.
 */
#include "battle/BattleAttribute.h"

namespace Varnok::Base {

namespace {

template <class K>
void AddValue(SlotDictionary<K, int32_t>& dic, K key, int32_t value) {
    if (int32_t* v = dic.Find(key)) {
        *v += value;
        // A total that returns to zero loses its entry: 3 followed by -3 leaves no key.
        if (*v == 0) dic.Remove(key);
    } else {
        dic.Add(key, value);
    }
}

}  // namespace

void BattleAttribute::AddAttrValue(EBattleAttribute attr, int32_t value) {
    AddValue(attributeToValueDic, attr, value);
    // Listeners get the change, not the new total, after the dictionary is updated.
    if (attributeValueChangeEvent) attributeValueChangeEvent(attr, value);
}

void BattleAttribute::AddFlagValue(EBattleActorFlag flag, int32_t value) { AddValue(flagToValueDic, flag, value); }

void BattleAttribute::AddActionFlagValue(EBattleActionFlag flag, int32_t value) {
    AddValue(actionFlagToValueDic, flag, value);
}

void BattleAttribute::AddSpecialAttributeValue(ESpecialAttribute attr, int32_t value) {
    AddValue(specialAttributeToValueDic, attr, value);
}

// Only attributes scale with their stored value. With layer 3, an attribute of 5 adds 15, while a
// flag adds 3 whatever its own value.
void BattleAttribute::AddBattleAttribute(const BattleAttribute& other, int32_t layer) {
    for (const auto& [attr, value] : other.attributeToValueDic) AddAttrValue(attr, layer * value);
    for (const auto& [flag, value] : other.flagToValueDic) AddFlagValue(flag, layer);
    for (const auto& [flag, value] : other.actionFlagToValueDic) AddActionFlagValue(flag, layer);
    for (const auto& [attr, value] : other.specialAttributeToValueDic) AddSpecialAttributeValue(attr, layer);
}

// Subtracts the stored values as they are, with no layer factor, so flags drop by their stored
// count.
void BattleAttribute::RemoveBattleAttribute(const BattleAttribute& other) {
    for (const auto& [attr, value] : other.attributeToValueDic) AddAttrValue(attr, -value);
    for (const auto& [flag, value] : other.flagToValueDic) AddFlagValue(flag, -value);
    for (const auto& [flag, value] : other.actionFlagToValueDic) AddActionFlagValue(flag, -value);
    for (const auto& [attr, value] : other.specialAttributeToValueDic) AddSpecialAttributeValue(attr, -value);
}

int32_t BattleAttribute::GetLayer(bool& found) const {
    if (const auto* e = flagToValueDic.First()) {
        found = true;
        return e->second;
    }
    if (const auto* e = attributeToValueDic.First()) {
        found = true;
        return e->second;
    }
    // An attribute total can itself be -1, so callers tell the empty case by found.
    found = false;
    return -1;
}

}  // namespace Varnok::Base
