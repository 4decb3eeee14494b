// The fold of a skill's effect lists into its summaries: every effect kind, healing, the user's
// attributes, the dynamic parameter's layer scaling, level steps and the card preview.

#include "battle/TriggerBuff.h"
#include "skills/SkillFixture.h"

namespace Varnok::Testing {
namespace {

using Base::EBattleActionFlag;
using Base::EBattleAttribute;
using Base::ESkillInfoGroupType;

inline const char* kSummarySkills = R"({"data":[
  {"ID":1,"Name":"治疗","skillFriendly":true,"EffectList":[{"type":13,"value":30}]},
  {"ID":2,"Name":"大治疗","skillFriendly":true,"EffectList":[{"type":13,"value":30},{"type":13,"value":30}]},
  {"ID":3,"Name":"蓄势","EffectList":[{"type":5,"value":1}]},
  {"ID":4,"Name":"祝福","skillFriendly":true,"EffectList":[{"type":5,"value":1}]},
  {"ID":5,"Name":"全效","EffectList":[
     {"type":1,"value":2,"valueFloat":0.5},
     {"type":2,"value":3},
     {"type":3,"key":30,"buffDuration":2},
     {"type":4,"key":31,"buffDuration":3},
     {"type":5,"value":2},
     {"type":6,"key":9,"value":100,"paramId":5,"buffDuration":4},
     {"type":7,"value":99},
     {"type":8,"key":13},
     {"type":9,"key":5,"buffDuration":1},
     {"type":10,"key":5,"buffDuration":2},
     {"type":11,"value":3},
     {"type":11,"value":11},
     {"type":12,"value":2},
     {"type":12,"value":-1},
     {"type":13,"value":4},
     {"type":0,"value":50}]},
  {"ID":6,"Name":"层数","ParamType":1,"ParamSkillEffect":{"key":1,"valueFloat":1},
   "EffectList":[{"type":3,"key":30,"buffDuration":2},{"type":4,"key":31,"buffDuration":3}]},
  {"ID":7,"Name":"追加","ParamType":1,"ParamSkillEffect":{"key":4,"valueFloat":1},
   "EffectList":[{"type":3,"key":30,"buffDuration":1}]},
  {"ID":8,"Name":"比例治疗","skillFriendly":true,"EffectList":[{"type":13,"valueFloat":0.5},{"type":1,"valueFloat":0.25,"relativeAttr":3}]},
  {"ID":14,"Name":"成长","EffectList":[{"type":1,"value":5},{"type":2,"value":1}]},
  {"ID":15,"Name":"进化","EffectList":[{"type":1,"value":20}]}
]})";

// Level 2 of skill 14 deals 8 with its first entry; from level 3 on skill 15 replaces it.
inline const char* kSummaryLevelUps = R"({"data":[
  {"ID":1,"skillId":14,"levelUpLst":[
     {"overrideLst":[{"index":0,"overrideEffect":{"type":2,"key":77,"value":8}}]},
     {"overrideSkillId":15}]}
]})";

class SkillSummaryTest : public SkillTest {
protected:
    SkillSummaryTest() : SkillTest(kSummarySkills, kSummaryLevelUps) {}
};

TEST_F(SkillSummaryTest, HealingSumsItsEntriesWithOneHealFlagAndTakesNoDamageBonus) {
    user->battleAttr.AddAttrValue(EBattleAttribute::Damage, 3);
    const auto once = Summary(1, first);
    EXPECT_EQ(once.damage, -30);
    EXPECT_EQ(once.actionFlags, std::vector<EBattleActionFlag>{EBattleActionFlag::HealFlag});
    const auto twice = Summary(2, first);
    EXPECT_EQ(twice.damage, -60);
    EXPECT_EQ(twice.actionFlags, std::vector<EBattleActionFlag>{EBattleActionFlag::HealFlag});
    // Scaled healing: half the user's attack of 10 healed, a quarter of its 20 maximum health dealt.
    EXPECT_EQ(Summary(8, first).damage, -5 + 5);
}

TEST_F(SkillSummaryTest, OnlyUnfriendlySkillsTakeTheBalanceBonusEvenWithoutDamage) {
    user->battleAttr.AddAttrValue(EBattleAttribute::BPAttackOnce, 2);
    user->battleAttr.AddAttrValue(EBattleAttribute::Damage, 3);
    const auto unfriendly = Summary(3, first);
    EXPECT_EQ(unfriendly.damage, 0);
    EXPECT_EQ(unfriendly.bpDamage, 2);
    EXPECT_EQ(unfriendly.mpchange, 1);
    EXPECT_EQ(Summary(4, first).bpDamage, 0);
}

TEST_F(SkillSummaryTest, EveryEffectKindFoldsIntoItsPlaceOfTheSummary) {
    user->battleAttr.AddAttrValue(EBattleAttribute::Damage, 3);
    const auto s = Summary(5, first);
    // 2 + 10 x 0.5 dealt, 4 healed, then the user's Damage 3 on the positive rest.
    EXPECT_EQ(s.damage, 6);
    EXPECT_EQ(s.bpDamage, 3);
    EXPECT_EQ(s.mpchange, 2);
    EXPECT_EQ(s.weatherReplace, 11);  // the last replacement wins
    EXPECT_EQ(s.elementChange, 1);
    EXPECT_EQ(s.actionFlags, (std::vector<EBattleActionFlag>{EBattleActionFlag::Arrow, EBattleActionFlag::HealFlag}));
    EXPECT_FALSE(s.isMagic);
    EXPECT_FALSE(s.isCritical);
    EXPECT_FLOAT_EQ(s.extraCritical, 0.0f);

    // The floor removal takes layers off the target's own buff, like a removal; the floor addition
    // has no place in the summary.
    ASSERT_EQ(s.removeBuffs.size(), 2u);
    EXPECT_EQ(s.removeBuffs[0].buffId, 31);
    EXPECT_EQ(s.removeBuffs[0].duration, 3);
    EXPECT_EQ(s.removeBuffs[1].buffId, 5);
    EXPECT_EQ(s.removeBuffs[1].duration, 2);

    ASSERT_EQ(s.addBuffs.size(), 2u);
    EXPECT_EQ(s.addBuffs[0]->buffId, 30);
    EXPECT_EQ(s.addBuffs[0]->duration, 2);
    auto trigger = std::dynamic_pointer_cast<Base::TriggerBuff>(s.addBuffs[1]);
    ASSERT_TRUE(trigger);
    EXPECT_EQ(trigger->buffId, -1);
    EXPECT_EQ(trigger->triggerId, Base::ETriggerType::SelfHit);
    EXPECT_EQ(trigger->cardId, 100);
    EXPECT_EQ(trigger->paramId, 5);
    EXPECT_EQ(trigger->duration, 4);
    EXPECT_EQ(trigger->Owner(), user);
    EXPECT_EQ(trigger->addbuffStruct.value, 100);
    // Buffs name the effect that made them.
    auto skill = std::dynamic_pointer_cast<Base::BaseSkill>(user->GetSkill(5, 1));
    EXPECT_EQ(s.addBuffs[0]->sourceEffect, skill->effect);
}

TEST_F(SkillSummaryTest, TheDynamicParameterScalesLayersAndSkipsBuffsThatComeToNone) {
    // Factor 0: removals stay as folded, additions come to 0 layers and are skipped.
    auto skill = std::dynamic_pointer_cast<Base::BaseSkill>(user->GetSkill(6, 1));
    skill->effect->SetDynamicParam(std::make_shared<Base::UseCardParam>(0));
    auto s = skill->effect->GetSimpleInfo(first, ESkillInfoGroupType::Target);
    EXPECT_TRUE(s.addBuffs.empty());
    ASSERT_EQ(s.removeBuffs.size(), 1u);
    EXPECT_EQ(s.removeBuffs[0].duration, 3);

    skill->effect->SetDynamicParam(std::make_shared<Base::UseCardParam>(2));
    s = skill->effect->GetSimpleInfo(first, ESkillInfoGroupType::Target);
    ASSERT_EQ(s.addBuffs.size(), 1u);
    EXPECT_EQ(s.addBuffs[0]->duration, 4);
    EXPECT_EQ(s.removeBuffs[0].duration, 6);

    // Extra layers come on top of the folded ones; none at all skips the buff.
    auto extra = std::dynamic_pointer_cast<Base::BaseSkill>(user->GetSkill(7, 1));
    extra->effect->SetDynamicParam(std::make_shared<Base::UseCardParam>(3));
    s = extra->effect->GetSimpleInfo(first, ESkillInfoGroupType::Target);
    ASSERT_EQ(s.addBuffs.size(), 1u);
    EXPECT_EQ(s.addBuffs[0]->duration, 4);
    extra->effect->SetDynamicParam(std::make_shared<Base::UseCardParam>(-1));
    EXPECT_TRUE(extra->effect->GetSimpleInfo(first, ESkillInfoGroupType::Target).addBuffs.empty());
}

TEST_F(SkillSummaryTest, LevelStepsReplaceValuesOrTheWholeSkill) {
    struct Case {
        int32_t level;
        int32_t damage;
        int32_t bpDamage;
    };
    for (const Case c : {Case{1, 5, 1}, Case{2, 8, 1}, Case{3, 20, 0}, Case{4, 20, 0}}) {
        SCOPED_TRACE(c.level);
        auto actor = field.Place(2000, {-2, 0});
        auto skill = std::dynamic_pointer_cast<Base::BaseSkill>(actor->GetSkill(14, c.level));
        const auto s = skill->effect->GetSimpleInfo(first, ESkillInfoGroupType::Target);
        EXPECT_EQ(s.damage, c.damage);
        EXPECT_EQ(s.bpDamage, c.bpDamage);
        // The override keeps the entry's kind: a damage entry stays one.
        EXPECT_EQ(skill->effect->GetEffectLst()[0].type, Base::EBaseSkillEffectType::Damage);
    }
    // A skill keeps the level of its first set-up.
    auto actor = field.Place(2000, {-2, 1});
    actor->GetSkill(14, 2);
    EXPECT_EQ(actor->GetSkill(14, 3)->GetEffectLevel(), 2);
}

TEST_F(SkillSummaryTest, ThePreviewIsTheTargetSummaryWithoutADraw) {
    auto skill = std::dynamic_pointer_cast<Base::BaseSkill>(user->GetSkill(5, 1));
    Base::Utils::SyncRandom reference(11);
    const auto preview = skill->GetCardEffectSimpleInfo(first);
    EXPECT_EQ(preview.damage, 3);
    EXPECT_EQ(preview.weatherReplace, 11);
    EXPECT_FALSE(preview.isCritical);
    EXPECT_EQ(field.random.GetRandom(0, 1000000), reference.GetRandom(0, 1000000));
}

TEST(SkillGeometry, CalcDistanceIsTheGridDistance) {
    EXPECT_EQ(Base::Utils::CalcDistance({-1, 0}, {2, -1}), 4);
    EXPECT_EQ(Base::Utils::CalcDistance({1, 1}, {1, 1}), 0);
}

}  // namespace
}  // namespace Varnok::Testing
