/*
 * Follows a buff through its life: the factory builds it from a config row, a holder stores it,
 * drive moments wear its layers down, and its end takes its contribution back off the holder. The
 * per-layer template sits in configAttrChange, while attrChange stays empty until the buff is
 * added. TestHolder decides between overlay and replacement and passes drive moments on, so the
 * tests see the effect both in the buff's duration and in the holder's attributes. The trigger
 * buff maker is shared by the whole program and has to be put back after use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "battle/BaseBuff.h"
#include "buffs/BuffFixture.h"

using namespace Varnok;
using namespace Varnok::Base;
using Testing::TestHolder;

namespace {

using A = EBattleAttribute;
using F = EBattleActorFlag;
using D = EBuffDriveType;

// The tables come before the holder, so they are ready when buffs are built and are destroyed
// after the holder, whose buffs reach their row through buffConfig.
class BaseBuffTest : public ::testing::Test {
protected:
    Testing::BuffTables tables;
    TestHolder holder;
};

TEST_F(BaseBuffTest, FactoryBuildsTheBundleAndCapsTheLayers) {
    auto attack = Utils::GetBuff(30, 5, nullptr);
    EXPECT_EQ(attack->buffId, 30);
    EXPECT_EQ(attack->duration, 5);
    EXPECT_EQ(attack->level, 1);
    EXPECT_EQ(attack->configAttrChange.GetBattleAttribute(A::AttackPower), 2);
    // Nothing has been applied yet; the bundle for the actual layers is recorded when a holder
    // takes the buff.
    EXPECT_TRUE(attack->attrChange.GetAttrDic().empty());
    EXPECT_EQ(attack->driveTypeLst, (std::vector<D>{D::ActorActionStart}));

    auto stun = Utils::GetBuff(3, 10, nullptr);
    // Row 3 allows three layers, so the 10 asked for are cut to 3 without an error.
    EXPECT_EQ(stun->duration, 3);  // custom maximum
    EXPECT_EQ(stun->configAttrChange.GetFlagLayer(F::Stun), 1);
    EXPECT_EQ(stun->driveTypeLst, (std::vector<D>{D::Turn, D::ActorTurnEnd}));
    EXPECT_EQ(Utils::GetBuff(34, 9, nullptr)->duration, 1);  // maximum One

    auto taunt = Utils::GetBuff(33, 1, nullptr);
    // This row opts out of scaling by layers, so its attributes count once however high the
    // duration is.
    EXPECT_FALSE(taunt->IsAttrDrivenByDuration());
    EXPECT_EQ(taunt->configAttrChange.GetOwnedActionFlagDic().Get(EBattleActionFlag::IgnoreShield), 1);

    // The drive step follows the row's change type.
    EXPECT_EQ(stun->deltaTimeFactor, -1);
    // The factor is multiplied into the step, so -9999 takes a layer count such as 5 far below
    // zero in one go, while 0 leaves it alone.
    EXPECT_EQ(Utils::GetBuff(31, 1, nullptr)->deltaTimeFactor, -9999);
    EXPECT_EQ(Utils::GetBuff(32, 1, nullptr)->deltaTimeFactor, 0);
}

TEST_F(BaseBuffTest, FactoryFailures) {
    {
        Testing::LogCapture log;
        EXPECT_THROW(Utils::GetBuff(999, 1, nullptr), std::runtime_error);
        EXPECT_TRUE(log.Contains("BuffId=999 配置为空！"));
    }
    // Row 37 names two attributes but has one change value, so reading the second value throws.
    EXPECT_THROW(Utils::GetBuff(37, 1, nullptr), std::out_of_range);

    // Trigger rows are made by the registered maker.
    Utils::SetTriggerBuffMaker(nullptr);
    // Without a maker a trigger row cannot be built, and the call throws instead of returning a
    // plain buff.
    EXPECT_THROW(Utils::GetBuff(36, 1, nullptr), std::logic_error);
    struct MadeByMaker : BaseBuff {};
    Utils::SetTriggerBuffMaker([] { return std::make_shared<MadeByMaker>(); });
    auto trigger = Utils::GetBuff(36, 1, nullptr);
    EXPECT_NE(dynamic_cast<MadeByMaker*>(trigger.get()), nullptr);
    // The maker returns a blank object; the factory fills in the row's data afterwards.
    EXPECT_EQ(trigger->buffId, 36);
    // The maker outlives this test, so it is cleared to keep later tests from building MadeByMaker
    // objects.
    Utils::SetTriggerBuffMaker(nullptr);
}

TEST_F(BaseBuffTest, CountsDownAtItsMomentsAndLeavesTheHolderAsItWas) {
    // Gives the holder a value of its own, to show that the buff's end takes off no more than the
    // buff added.
    holder.attr.AddAttrValue(A::AttackPower, 1);
    holder.AddBuff(Utils::GetBuff(30, 3, nullptr));
    holder.AddBuff(Utils::GetBuff(3, 2, nullptr));
    // 1 of its own plus 3 layers of 2 makes 7. One lost layer later gives 5.
    EXPECT_EQ(holder.attr.GetBattleAttribute(A::AttackPower), 7);
    EXPECT_EQ(holder.attr.GetFlagLayer(F::Stun), 2);

    EXPECT_FALSE(holder.Drive(D::ActorAttack));  // nobody listens
    EXPECT_TRUE(holder.Drive(D::ActorActionStart));
    EXPECT_EQ(holder.Layers(30), 2);
    EXPECT_EQ(holder.attr.GetBattleAttribute(A::AttackPower), 5);
    EXPECT_EQ(holder.Layers(3), 2);

    holder.Drive(D::ActorTurnEnd);  // the stun's extra moment
    EXPECT_EQ(holder.attr.GetFlagLayer(F::Stun), 1);
    holder.Drive(D::Turn);
    // Two different moments each took a layer, so the stun reached 0 and was removed, along with
    // its flag entry.
    EXPECT_FALSE(holder.buffDic.Contains(3));
    EXPECT_FALSE(holder.attr.GetActorFlagDic().Contains(F::Stun));

    holder.Drive(D::ActorActionStart);
    holder.Drive(D::ActorActionStart);
    EXPECT_EQ(holder.removed, (std::vector<int32_t>{3, 30}));
    EXPECT_EQ(holder.attr.GetBattleAttribute(A::AttackPower), 1);
    // One entry is left, the holder's own value of 1; the buff's share has been subtracted in
    // full.
    EXPECT_EQ(holder.attr.GetAttrDic().size(), 1u);
    EXPECT_TRUE(holder.attr.GetActorFlagDic().empty());
}

TEST_F(BaseBuffTest, ChangeTypesAllAndNone) {
    holder.AddBuff(Utils::GetBuff(31, 5, nullptr));
    EXPECT_EQ(holder.attr.GetBattleAttribute(A::Shield), 5);
    // Row 31 gives 1 and 2 per layer, so five layers make 5 and 10.
    EXPECT_EQ(holder.attr.GetBattleAttribute(A::StrongShield), 10);
    holder.Drive(D::ActorUnderAttack);  // All: gone at its first moment, whatever its layers
    EXPECT_TRUE(holder.buffDic.empty());
    EXPECT_TRUE(holder.attr.GetAttrDic().empty());

    holder.AddBuff(Utils::GetBuff(32, 4, nullptr));
    // The result tells whether a buff listened to the moment, not whether its layers changed: with
    // factor 0 it is true while the count stays at 4.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(holder.Drive(D::Turn));  // driven, but never changes
    EXPECT_EQ(holder.Layers(32), 4);
    EXPECT_EQ(holder.attr.GetFlagLayer(F::Thunder), 4);
}

TEST_F(BaseBuffTest, OverlayStopsAtTheMaximumAndTheBundleFollows) {
    holder.AddBuff(Utils::GetBuff(30, 98, nullptr));
    EXPECT_EQ(holder.attr.GetBattleAttribute(A::AttackPower), 196);
    holder.AddBuff(Utils::GetBuff(30, 5, nullptr));
    EXPECT_EQ(holder.Layers(30), 100);
    // Overlay adds bundles for the layers that fit: 98 + 5 is capped at 100, so the gain is 2 x 2
    // = 4. Adding all five would give 206 and break the match between layers and attributes.
    EXPECT_EQ(holder.attr.GetBattleAttribute(A::AttackPower), 200);  // two more bundles, not five
    holder.RemoveBuff(30);
    EXPECT_TRUE(holder.attr.GetAttrDic().empty());
}

TEST_F(BaseBuffTest, ABundleNotDrivenByDurationCountsOnce) {
    holder.AddBuff(Utils::GetBuff(33, 4, nullptr));
    holder.AddBuff(Utils::GetBuff(33, 3, nullptr));
    EXPECT_EQ(holder.Layers(33), 7);
    // Seven layers, but the attribute stays at 5 after the overlay and after the countdown.
    // Removal must therefore take the bundle off once, not seven times.
    EXPECT_EQ(holder.attr.GetBattleAttribute(A::AttackPower), 5);
    EXPECT_EQ(holder.attr.GetFlagLayer(F::Taunt), 1);
    holder.Drive(D::ActorTurnEnd);
    EXPECT_EQ(holder.Layers(33), 6);
    EXPECT_EQ(holder.attr.GetBattleAttribute(A::AttackPower), 5);
    holder.RemoveBuff(33);
    EXPECT_TRUE(holder.attr.GetAttrDic().empty());
    EXPECT_TRUE(holder.attr.GetActorFlagDic().empty());
    EXPECT_TRUE(holder.attr.GetOwnedActionFlagDic().empty());
}

TEST_F(BaseBuffTest, ReplaceModeSwapsTheHeldBuff) {
    auto first = Utils::GetBuff(34, 1, nullptr);
    holder.AddBuff(first);
    auto second = Utils::GetBuff(34, 1, nullptr);
    holder.AddBuff(second);
    EXPECT_EQ(*holder.buffDic.Find(34), second);
    // The first buff is ended before the second is added, so the value is 10 and not 20.
    EXPECT_EQ(holder.attr.GetBattleAttribute(A::Lucky), 10);
}

TEST_F(BaseBuffTest, LayerShownIsTheFirstFlagCountElseTheFirstAttributeElseTheDuration) {
    auto stun = Utils::GetBuff(3, 3, nullptr);
    holder.AddBuff(stun);
    EXPECT_EQ(stun->GetLayer(), 3);
    auto attack = Utils::GetBuff(30, 3, nullptr);
    holder.AddBuff(attack);
    // The holder already carries a stun flag at this point, so the 6 (3 layers of 2) shows that
    // the lookup runs over the buff's own bundle. Code that needs the layer count has to read
    // duration.
    EXPECT_EQ(attack->GetLayer(), 6);  // the attribute's value, not the layer count
    auto empty = Utils::GetBuff(35, 4, nullptr);
    holder.AddBuff(empty);
    EXPECT_EQ(empty->GetLayer(), 4);
    EXPECT_EQ(empty->GetLeftTime(), 4);
}

TEST_F(BaseBuffTest, DoBuffStepsOnlyTurnDrivenBuffs) {
    auto stun = Utils::GetBuff(3, 2, nullptr);
    auto attack = Utils::GetBuff(30, 2, nullptr);
    holder.AddBuff(stun);
    holder.AddBuff(attack);
    EXPECT_TRUE(stun->IsDrivenByTurn());
    EXPECT_FALSE(attack->IsDrivenByTurn());
    // Set by hand here, since DoBuff is called directly and TestHolder::Drive does not prepare the
    // step.
    stun->deltaTime = 1;
    attack->deltaTime = 1;
    stun->DoBuff(holder);
    attack->DoBuff(holder);
    EXPECT_EQ(stun->duration, 1);
    EXPECT_EQ(stun->deltaTime, 0);  // spent by the step
    EXPECT_EQ(attack->duration, 2);
}

// Flags without a buff id give -1, whereas GetResistBuffId answers 0 for an id that has no
// opposite.
TEST(BuffIdsTest, SpecialAndResistIds) {
    const std::vector<std::pair<F, int32_t>> special{
        {F::Charge, 1},     {F::Blood, 5},       {F::Flag_Ice, 6},      {F::Thunder, 7}, {F::Flag_Dark, 8},
        {F::Stun, 3},       {F::Dodge, 16},      {F::MoveDamage, 28},   {F::ActionDamage, 29},
        {F::Bomb, 77},      {F::Taunt, -1},      {F::None, -1}};
    // The flag's number is printed on failure, because the loop gives no other hint of which pair
    // was wrong.
    for (const auto& [flag, id] : special) EXPECT_EQ(Utils::GetSpecicalBuffId(flag), id) << static_cast<int>(flag);

    EXPECT_EQ(Utils::GetResistBuffId(5), 6);
    EXPECT_EQ(Utils::GetResistBuffId(6), 5);
    EXPECT_EQ(Utils::GetResistBuffId(7), 8);
    EXPECT_EQ(Utils::GetResistBuffId(8), 7);
    EXPECT_EQ(Utils::GetResistBuffId(22), 0);

    using E = EElementType;
    EXPECT_EQ(Utils::ElementTypeToFlagfType(E::Dark), F::Flag_Dark);
    EXPECT_EQ(Utils::ElementTypeToFlagfType(E::Light), F::Thunder);
    EXPECT_EQ(Utils::ElementTypeToFlagfType(E::Fire), F::Blood);
    EXPECT_EQ(Utils::ElementTypeToFlagfType(E::Ice), F::Flag_Ice);
    EXPECT_EQ(Utils::ElementTypeToFlagfType(E::None), F::None);
    // Agrees with the id pairs above: Dark maps to Flag_Dark, buff 8, whose opposite is buff 7,
    // Thunder.
    EXPECT_EQ(Utils::GetResistBuffType(E::Dark), F::Thunder);
    EXPECT_EQ(Utils::GetResistBuffType(E::Light), F::Flag_Dark);
    EXPECT_EQ(Utils::GetResistBuffType(E::Fire), F::Flag_Ice);
    EXPECT_EQ(Utils::GetResistBuffType(E::Ice), F::Blood);
    EXPECT_EQ(Utils::GetResistBuffType(static_cast<E>(9)), F::None);
}

}  // namespace
