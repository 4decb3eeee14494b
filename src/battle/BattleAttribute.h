// The additive store of an actor or a buff: attributes, actor flags with their layer counts, the
// action flags its owner adds to its attacks, and special attributes. Buffs add their bundles here
// and take them back; an entry whose sum reaches 0 disappears, so a holder whose buffs have all
// ended carries nothing of them. Each map walks its entries in slot order (SlotDictionary), which
// the rules read as "the first entry".
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "defs/BattleEnums.h"
#include "defs/SlotDictionary.h"

namespace Varnok::Base {

class BattleAttribute {
public:
    using AttrDic = SlotDictionary<EBattleAttribute, int32_t>;
    using FlagDic = SlotDictionary<EBattleActorFlag, int32_t>;
    using ActionFlagDic = SlotDictionary<EBattleActionFlag, int32_t>;
    using SpecialDic = SlotDictionary<ESpecialAttribute, int32_t>;

    // Raised after every attribute change with the attribute and the change (not the new value).
    std::function<void(EBattleAttribute, int32_t)> attributeValueChangeEvent;

    int32_t GetBattleAttribute(EBattleAttribute attr) const { return attributeToValueDic.Get(attr, 0); }
    float GetSpecialAttribute(ESpecialAttribute attr) const {
        return static_cast<float>(specialAttributeToValueDic.Get(attr, 0));
    }
    int32_t GetFlagLayer(EBattleActorFlag flag) const { return flagToValueDic.Get(flag, 0); }
    bool HasFlagLayer(EBattleActorFlag flag) const { return GetFlagLayer(flag) > 0; }

    // A present entry takes the value and leaves when the sum is 0; an absent one is added with the
    // value as it is, 0 or negative included.
    void AddAttrValue(EBattleAttribute attr, int32_t value);
    void AddFlagValue(EBattleActorFlag flag, int32_t value);
    void AddActionFlagValue(EBattleActionFlag flag, int32_t value);
    void AddSpecialAttributeValue(ESpecialAttribute attr, int32_t value);

    // Attributes of `other` count `layer` times their value; its flags, action flags and special
    // attributes add `layer` each, whatever `other` stores for them (buff bundles store 1).
    void AddBattleAttribute(const BattleAttribute& other, int32_t layer);
    // Takes back everything `other` holds, entry by entry.
    void RemoveBattleAttribute(const BattleAttribute& other);

    const AttrDic& GetAttrDic() const { return attributeToValueDic; }
    const FlagDic& GetActorFlagDic() const { return flagToValueDic; }
    const ActionFlagDic& GetOwnedActionFlagDic() const { return actionFlagToValueDic; }
    const SpecialDic& GetSpecialAttributeDic() const { return specialAttributeToValueDic; }
    // The action-flag keys in map order.
    std::vector<EBattleActionFlag> GetOwnedActionFlagLst() const { return actionFlagToValueDic.Keys(); }

    // The value of the first actor flag, else of the first attribute (found = true); -1 with
    // found = false when both maps are empty.
    int32_t GetLayer(bool& found) const;

private:
    AttrDic attributeToValueDic;
    FlagDic flagToValueDic;
    ActionFlagDic actionFlagToValueDic;
    SpecialDic specialAttributeToValueDic;
};

}  // namespace Varnok::Base
