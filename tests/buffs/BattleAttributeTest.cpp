/*
 * Checks the attribute store that actors and buffs share, and the slot dictionary beneath it.
 * Values are changed by adding amounts, an entry disappears when it returns to 0, and whole
 * bundles can be added per layer and taken off again. The order of the slots is part of the
 * behaviour, because GetLayer reads the first entry and freed places are reused.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "battle/BattleAttribute.h"
#include "defs/SlotDictionary.h"

using namespace Varnok::Base;

namespace {

using A = EBattleAttribute;
using F = EBattleActorFlag;
using AF = EBattleActionFlag;

TEST(BattleAttributeTest, EntryVanishesAtZeroAndEveryChangeIsAnnounced) {
    BattleAttribute attr;
    std::vector<std::pair<A, int32_t>> changes;
    // The callback receives the amount added, not the new total: the second call reports -5
    // although the value is then 0.
    attr.attributeValueChangeEvent = [&](A a, int32_t v) { changes.emplace_back(a, v); };

    attr.AddAttrValue(A::Shield, 5);
    EXPECT_EQ(attr.GetBattleAttribute(A::Shield), 5);
    attr.AddAttrValue(A::Shield, -5);
    EXPECT_FALSE(attr.GetAttrDic().Contains(A::Shield));
    EXPECT_EQ(attr.GetBattleAttribute(A::Shield), 0);
    EXPECT_EQ(changes, (std::vector<std::pair<A, int32_t>>{{A::Shield, 5}, {A::Shield, -5}}));

    // An absent entry is added with whatever it is given, 0 and negatives included.
    attr.AddAttrValue(A::Weakness, 0);
    EXPECT_TRUE(attr.GetAttrDic().Contains(A::Weakness));
    attr.AddFlagValue(F::Stun, -2);
    EXPECT_EQ(attr.GetFlagLayer(F::Stun), -2);
    // A stored entry is not enough; the layer must be above 0. From -2, adding 3 gives 1, and the
    // flag counts as present.
    EXPECT_FALSE(attr.HasFlagLayer(F::Stun));
    attr.AddFlagValue(F::Stun, 3);
    EXPECT_TRUE(attr.HasFlagLayer(F::Stun));
    attr.AddSpecialAttributeValue(ESpecialAttribute::ExtraMoveDamageRate, 50);
    EXPECT_FLOAT_EQ(attr.GetSpecialAttribute(ESpecialAttribute::ExtraMoveDamageRate), 50.0f);
}

TEST(BattleAttributeTest, BundleAddsLayerTimesAttributesAndLayerPerFlag) {
    // A buff template stores 1 for each flag; its attribute values are per layer.
    BattleAttribute bundle;
    bundle.AddAttrValue(A::AttackPower, 4);
    bundle.AddFlagValue(F::Stun, 1);
    bundle.AddActionFlagValue(AF::IgnoreShield, 7);  // the stored value is not used
    bundle.AddSpecialAttributeValue(ESpecialAttribute::ExtraActionDamageRate, 9);

    BattleAttribute actor;
    actor.AddAttrValue(A::AttackPower, 1);
    int32_t announced = 0;
    actor.attributeValueChangeEvent = [&](A, int32_t) { ++announced; };

    BattleAttribute record;
    // The same three layers go into an empty bundle, which then holds the exact amounts given to
    // the actor. It has no change callback, and adding to it works without one.
    record.AddBattleAttribute(bundle, 3);
    actor.AddBattleAttribute(bundle, 3);
    // 1 + 3 x 4 = 13.
    EXPECT_EQ(actor.GetBattleAttribute(A::AttackPower), 13);
    EXPECT_EQ(actor.GetFlagLayer(F::Stun), 3);
    // The layer count is what gets added: 3, neither the stored 7 nor 21. The special attribute
    // below gives 3 instead of 27 in the same way.
    EXPECT_EQ(actor.GetOwnedActionFlagDic().Get(AF::IgnoreShield), 3);
    EXPECT_FLOAT_EQ(actor.GetSpecialAttribute(ESpecialAttribute::ExtraActionDamageRate), 3.0f);

    // Removal subtracts the recorded amounts as they are, without a layer argument, so 13 - 12
    // leaves the actor's own 1.
    actor.RemoveBattleAttribute(record);
    EXPECT_EQ(actor.GetBattleAttribute(A::AttackPower), 1);
    EXPECT_TRUE(actor.GetActorFlagDic().empty());
    EXPECT_TRUE(actor.GetOwnedActionFlagDic().empty());
    EXPECT_TRUE(actor.GetSpecialAttributeDic().empty());
    EXPECT_EQ(announced, 2);  // the attribute went through AddAttrValue both ways
}

TEST(BattleAttributeTest, GetLayerReadsTheFirstFlagElseTheFirstAttribute) {
    BattleAttribute attr;
    // Starts as true so that the check below proves GetLayer writes false.
    bool found = true;
    EXPECT_EQ(attr.GetLayer(found), -1);
    EXPECT_FALSE(found);

    attr.AddAttrValue(A::Lucky, 7);
    attr.AddAttrValue(A::Shield, 2);
    EXPECT_EQ(attr.GetLayer(found), 7);
    EXPECT_TRUE(found);

    attr.AddFlagValue(F::Blood, 4);
    attr.AddFlagValue(F::Dodge, 1);
    // Flags win over attributes although the attributes were added earlier.
    EXPECT_EQ(attr.GetLayer(found), 4);
}

TEST(BattleAttributeTest, ANewKeyTakesTheMostRecentlyFreedPlace) {
    BattleAttribute attr;
    attr.AddFlagValue(F::Blood, 1);
    attr.AddFlagValue(F::Dodge, 2);
    attr.AddFlagValue(F::Stun, 3);
    attr.AddFlagValue(F::Blood, -1);  // frees the first place
    attr.AddFlagValue(F::Stun, -3);   // frees the third
    attr.AddFlagValue(F::Taunt, 5);   // takes the third place
    attr.AddFlagValue(F::Charge, 6);  // takes the first place
    bool found = false;
    // Charge was added last but sits in the first place, so GetLayer returns its 6 rather than
    // Dodge's 2.
    EXPECT_EQ(attr.GetLayer(found), 6);
    std::vector<F> keys = attr.GetActorFlagDic().Keys();
    EXPECT_EQ(keys, (std::vector<F>{F::Charge, F::Dodge, F::Taunt}));

    attr.AddActionFlagValue(AF::Kill, 1);
    attr.AddActionFlagValue(AF::Arrow, 1);
    attr.AddActionFlagValue(AF::Kill, -1);
    attr.AddActionFlagValue(AF::Impale, 1);
    EXPECT_EQ(attr.GetOwnedActionFlagLst(), (std::vector<AF>{AF::Impale, AF::Arrow}));
}

TEST(SlotDictionaryTest, CopiesArePackedInOrderAndAddRefusesPresentKeys) {
    SlotDictionary<int, int> d;
    d.Add(1, 10);
    d.Add(2, 20);
    d.Add(3, 30);
    // Leaves a gap in the first place. The copy closes it and the source keeps it, so the same Add
    // gives two different orders below.
    d.Remove(1);
    SlotDictionary<int, int> copy = d;
    copy.Add(4, 40);  // a packed copy has no free place: appended
    EXPECT_EQ(copy.Keys(), (std::vector<int>{2, 3, 4}));
    d.Add(4, 40);  // the original reuses the freed first place
    EXPECT_EQ(d.Keys(), (std::vector<int>{4, 2, 3}));
    EXPECT_THROW(d.Add(2, 0), std::invalid_argument);
    EXPECT_FALSE(d.Remove(9));
}

}  // namespace
