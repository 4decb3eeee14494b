/*
 * Checks how attack results are recorded and combined, from the summary of a card effect up to a
 * whole attack. Summaries go into attack data, attack data are grouped under a receiver, and
 * receiver data are collected in the attack info. The rules for merging differ between these
 * levels, so a value that is summed in one place is replaced in another. The remaining tests cover
 * the damage arithmetic, where fractions are cut toward zero.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/AttackRecords.h"
#include "battle/BattleAttribute.h"
#include "battle/IBuffHolder.h"

using namespace Varnok::Base;

namespace {

using AF = EBattleActionFlag;

// Gives the AttackActionData constructor an attribute store to read owned action flags from.
// RemoveBuff can do nothing because this holder keeps no buffs.
class Attacker : public IBuffHolder {
public:
    BattleAttribute attr;
    BattleAttribute& GetBattleAttr() override { return attr; }
    void RemoveBuff(int32_t) override {}
};

// Returns a new object on each call, so a test can change further fields through the pointer
// without touching another summary.
std::shared_ptr<CardEffectSimpleInfo> Summary(int32_t damage, int32_t bp, std::vector<AF> flags = {}) {
    auto info = std::make_shared<CardEffectSimpleInfo>();
    info->SetBaseDamage(damage, bp);
    info->actionFlags = std::move(flags);
    return info;
}

TEST(AttackActionDataTest, TakesTheSummaryAndAppendsTheAttackersOwnFlags) {
    Attacker attacker;
    attacker.attr.AddActionFlagValue(AF::Arrow, 1);
    // The stored amount 2 does not repeat the flag: Kill is appended once for the attacker, after
    // the summary's own flags.
    attacker.attr.AddActionFlagValue(AF::Kill, 2);
    auto info = Summary(12, 3, {AF::Kill, AF::Impale, AF::Kill});
    info->removeBuffs.emplace_back(5, 2);
    info->mpchange = 1;

    AttackActionData data(&attacker, info, true);
    EXPECT_EQ(data.HPDamage, 12);
    EXPECT_EQ(data.BPDamage, 3);
    EXPECT_TRUE(data.ignoreDefense);
    EXPECT_TRUE(data.affectByWeakness);
    EXPECT_TRUE(data.isAttackAction);
    EXPECT_FALSE(data.canMerge);
    EXPECT_EQ(data.damageType, EDamageType::Normal);
    // The summary's flags once each, then the attacker's owned flags without the repeat check.
    EXPECT_EQ(data.attackWithFlags, (std::vector<AF>{AF::Kill, AF::Impale, AF::Arrow, AF::Kill}));
    // Asserted rather than expected, because the next line indexes the list and must not run when
    // it is empty.
    ASSERT_EQ(data.attackRemoveBuffs.size(), 1u);
    EXPECT_EQ(data.attackRemoveBuffs[0].duration, 2);
    ASSERT_EQ(data.GetEffectLst().size(), 1u);
    EXPECT_EQ(data.GetEffectLst()[0], info);  // shared, not copied
    EXPECT_EQ(data.MPChange(), 1);
    EXPECT_FALSE(data.IsEmpty());

    // Both the attacker and the summary may be null. The data then holds nothing, and the derived
    // values fall back to 0.
    AttackActionData bare(nullptr, nullptr, false);
    EXPECT_TRUE(bare.IsEmpty());
    EXPECT_EQ(bare.WeatherReplace(), 0);
}

TEST(AttackActionDataTest, DerivedValuesOverTheSummaries) {
    auto first = Summary(0, 0);
    first->weatherReplace = 2;
    first->elementChange = 1;
    auto second = Summary(0, 0);
    second->elementChange = -3;
    second->isCritical = true;

    AttackActionData data(nullptr, first, false);
    EXPECT_FALSE(data.IsEmpty());  // a weather change alone is something
    EXPECT_FALSE(data.IsCritical());
    // After this the data holds two summaries, and the getters below derive their values from
    // both. The critical mark and ignoreDefense come from the merged side and are enough to turn
    // the result true.
    data.Merge(AttackActionData(nullptr, second, true));
    EXPECT_EQ(data.WeatherReplace(), 0);  // the last summary's, not the sum
    // Element changes are summed, unlike the weather: 1 + (-3) = -2.
    EXPECT_EQ(data.ElementChange(), -2);
    EXPECT_TRUE(data.IsCritical());
    EXPECT_TRUE(data.ignoreDefense);

    auto element = Summary(0, 0);
    element->elementChange = 1;
    AttackActionData onlyElement(nullptr, element, false);
    // No damage and no flags, yet not empty: an element change alone is enough.
    EXPECT_FALSE(onlyElement.IsEmpty());
}

// Covers the placement rules of AddActionData, which depend on canMerge of the incoming data and
// of the first stored one. Data that is not mergeable goes to the end.
TEST(ReceiverActionDataTest, MergeableDatasJoinTheFirstOrGoToTheFront) {
    ReceiverActionData receiver(nullptr);
    auto a = std::make_shared<AttackActionData>(nullptr, Summary(1, 0), false);
    auto b = std::make_shared<AttackActionData>(nullptr, Summary(2, 0), false);
    b->canMerge = true;
    receiver.AddActionData(b);  // the first data is appended whatever it is
    receiver.AddActionData(a);
    ASSERT_EQ(receiver.datas.size(), 2u);
    EXPECT_EQ(receiver.datas[0], b);

    auto c = std::make_shared<AttackActionData>(nullptr, Summary(4, 1, {AF::Kill}), false);
    c->canMerge = true;
    receiver.AddActionData(c);  // merges into the mergeable first data
    ASSERT_EQ(receiver.datas.size(), 2u);
    // The merge changes b itself, which the receiver shares: 2 + 4 = 6 health damage and 0 + 1 = 1
    // for BPDamage. Data c is not stored.
    EXPECT_EQ(b->HPDamage, 6);
    EXPECT_EQ(b->BPDamage, 1);
    EXPECT_TRUE(b->HasActionFlag(AF::Kill));

    b->canMerge = false;
    auto d = std::make_shared<AttackActionData>(nullptr, Summary(8, 0), false);
    d->canMerge = true;
    receiver.AddActionData(d);  // the first one is no longer mergeable: d goes in front
    ASSERT_EQ(receiver.datas.size(), 3u);
    EXPECT_EQ(receiver.datas[0], d);
    EXPECT_EQ(receiver.datas[1], b);
    EXPECT_EQ(receiver.datas[2], a);
}

// Both constructors start at level 1, but they fill different fields, so the choice of overload
// matters.
TEST(BattleAttackInfoTest, ConstructorsAndMerges) {
    BattleAttackInfo info(nullptr, 106, "Attack1", true, true);
    EXPECT_EQ(info.sourceCardId, 106);
    EXPECT_EQ(info.animationState, "Attack1");
    EXPECT_TRUE(info.isMagic);
    EXPECT_TRUE(info.ignoreCounterAttack);
    EXPECT_TRUE(info.isAttackAction);
    EXPECT_EQ(info.level, 1);

    BattleAttackInfo timed(nullptr, 30, true, false);
    // The 30 passed to this overload does not end up as the card id, which stays 0.
    EXPECT_EQ(timed.sourceCardId, 0);
    EXPECT_TRUE(timed.isAttackAction);
    EXPECT_EQ(timed.level, 1);

    auto r1 = std::make_shared<ReceiverActionData>(nullptr);
    auto r2 = std::make_shared<ReceiverActionData>(nullptr);
    timed.AddReceiverData({r1, r2});
    info.AddReceiverData({r2});
    info.Merge(timed);
    // Merge appends without looking for repeats, so r2, already held by info, is listed twice.
    EXPECT_EQ(info.receiverDatas, (std::vector<std::shared_ptr<ReceiverActionData>>{r2, r1, r2}));
    info.AddSummonData({SummonData(nullptr, {-1, 0})});
    ASSERT_EQ(info.summonDatas.size(), 1u);
    EXPECT_EQ(info.summonDatas[0].coord.x, -1);
}

TEST(DamageArithmeticTest, WorkedValues) {
    EXPECT_EQ(Utils::CalcDamage(10, 1.5f, 7), 20);   // 10 + trunc(10.5)
    EXPECT_EQ(Utils::CalcDamage(0, -1.5f, 7), -10);  // truncated toward zero
    EXPECT_EQ(Utils::CalcDamage(3, 0.1f, 10), 4);    // 10 x 0.1f in single precision is 1

    SkillEffectInfo info;
    info.Damage = 9;
    info.BPDamage = 2;
    DynamicParamResult p;
    p.Damage = 2;
    p.BPDamage = 3;
    p.DamageRate = 1.5f;
    // The parameter's damage is added before the rate is applied: 9 + 2 = 11, times 1.5 is 16.5,
    // cut to 16.
    EXPECT_EQ(Utils::CalcFinalDamage(info, nullptr, p, false), 16);  // trunc(1.5 x 11)
    // With the last argument true, neither the added damage nor the rate is used, and the row's 9
    // comes back unchanged.
    EXPECT_EQ(Utils::CalcFinalDamage(info, nullptr, p, true), 9);
    // The damage rate does not touch this value: 2 + 3 stays 5 instead of growing to 7.
    EXPECT_EQ(Utils::CalcFinalBPDamage(info, nullptr, p, false), 5);
    EXPECT_EQ(Utils::CalcFinalBPDamage(info, nullptr, p, true), 2);
    p.DamageRate = 0.0f;  // a damage-rate parameter whose input was 0
    // A rate of 0 is applied as it stands and wipes out the damage; it is not read as "no rate
    // given".
    EXPECT_EQ(Utils::CalcFinalDamage(info, nullptr, p, false), 0);
    info.Damage = -7;
    p.DamageRate = 1.5f;
    p.Damage = 0;
    EXPECT_EQ(Utils::CalcFinalDamage(info, nullptr, p, false), -10);  // trunc(-10.5)
}

TEST(CardEffectSimpleInfoTest, MergeSumsNumbersAndAppendsLists) {
    auto a = Summary(10, 1, {AF::Kill});
    a->weatherReplace = 2;
    a->isCritical = true;
    a->extraCritical = 0.5f;
    auto b = Summary(5, 2, {AF::Kill});
    b->weatherReplace = 3;
    b->removeBuffs.emplace_back(7, 1);
    a->Merge(*b);
    EXPECT_EQ(a->damage, 15);
    EXPECT_EQ(a->bpDamage, 3);
    // Here the weather values add up, 2 + 3 = 5, while AttackActionData::WeatherReplace takes the
    // value of its last summary.
    EXPECT_EQ(a->weatherReplace, 5);
    // Both lists carry Kill and both entries are kept, since this merge does not filter repeats.
    EXPECT_EQ(a->actionFlags.size(), 2u);
    EXPECT_EQ(a->removeBuffs.size(), 1u);
    EXPECT_TRUE(a->isCritical);
    EXPECT_FLOAT_EQ(a->extraCritical, 0.5f);
}

}  // namespace
