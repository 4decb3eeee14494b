// The time-driven effects: fixed answers of each kind, the gathering of the leader effect, the
// attack run's record, damages from the actor's attack, target picks and the effect maker.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/Random.h"
#include "traps/TrapFixture.h"

namespace Varnok::Testing {
namespace {

using namespace Base;
using Utils::RandomTool;

// Three walkers side by side in one row: the first performs the effects, the other two serve as
// targets. They are built anew for each test, so no state passes between tests.
class TimeEffectTest : public TrapTest {
protected:
    ActorPtr actor = Walker({0, 0});
    ActorPtr a = Walker({1, 0});
    ActorPtr b = Walker({2, 0});
};

TEST_F(TimeEffectTest, KindsWithFixedAnswersGiveThemOnEveryCall) {
    // One effect with the answer expected from each run; the kind's name goes into the failure
    // messages.
    struct Case {
        const char* kind;
        std::shared_ptr<BaseEffect2> effect;
        bool answer;
    };
    std::vector<Case> cases = {
        {"PhantomFire", std::make_shared<PhantomFireEffect>(actor), true},
        {"Roots", std::make_shared<RootsEffect>(actor), true},
        {"Stun", std::make_shared<StunEffect>(actor), true},
        {"Prepare", std::make_shared<PrepareEffect>(actor), false},
        {"Shield", std::make_shared<ShieldEffect>(actor), false},
    };
    for (const auto& c : cases) {
        c.effect->SetTargets({a, b});
        // Run three times on the same object, so an effect that answers differently after its
        // first run would be caught.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(c.effect->DoEffect(0.5f), c.answer) << c.kind;
        EXPECT_FALSE(c.effect->attackInfo) << c.kind;
        EXPECT_EQ(c.effect->GetSelf(), actor) << c.kind;
        // These kinds gather no time: after three runs of 0.5 the past time is still 0 and not
        // 1.5.
        EXPECT_EQ(c.effect->pastTime, 0.0f) << c.kind;
    }
}

TEST_F(TimeEffectTest, ForeverBuffIsDoneOnItsFirstRunOnly) {
    ForeverBuffEffect effect(actor);
    EXPECT_TRUE(effect.DoEffect(0.1f));
    // The flag remembers the first run, and from then on the answer is false however much time is
    // passed in.
    EXPECT_TRUE(effect.effectFlag);
    EXPECT_FALSE(effect.DoEffect(0.1f));
    EXPECT_FALSE(effect.DoEffect(5.0f));
}

TEST_F(TimeEffectTest, LeaderFiresWhenItsTimeHasGatheredThenGathersAgainFromZero) {
    LeaderEffect2 effect(actor);
    // Sums for a trigger time of 2: 0.9, then 1.8, then 2.7, which reaches it and fires.
    effect.triggerTime = 2.0f;
    EXPECT_FALSE(effect.DoEffect(0.9f));
    EXPECT_FALSE(effect.DoEffect(0.9f));
    EXPECT_TRUE(effect.DoEffect(0.9f));
    // The surplus 0.7 is dropped, not carried over. Carried, it would fire on the second call
    // below (0.7 + 0.9 + 0.9 = 2.5), where false is expected.
    EXPECT_EQ(effect.pastTime, 0.0f);
    EXPECT_FALSE(effect.DoEffect(0.9f));
    EXPECT_FALSE(effect.DoEffect(0.9f));
    EXPECT_TRUE(effect.DoEffect(0.2f));  // exactly the trigger time fires
}

TEST_F(TimeEffectTest, AttackRunsBuildAnEmptyRecordOfTheActorUnlessTheyActAtOnce) {
    // Makers instead of finished effects, so each kind is built inside the loop and set up there.
    std::vector<std::pair<const char*, std::function<std::shared_ptr<BaseEffect2>()>>> kinds = {
        {"Damage", [&] { return std::make_shared<DamageAttackEffect2>(actor); }},
        {"Heal", [&] { return std::make_shared<HealEffect>(actor); }},
        {"Loot", [&] { return std::make_shared<LootEffect>(actor); }},
    };
    for (const auto& [name, make] : kinds) {
        auto effect = make();
        effect->SetTargets({a, b});
        effect->ignoreBlock = true;
        // Damage and targets are set, yet the record must stay without receivers: the run names
        // the attacker and passes the flag on, and filling in who is hit is not its work.
        effect->damage = 4;
        EXPECT_TRUE(effect->DoEffect(0.1f)) << name;
        ASSERT_TRUE(effect->attackInfo) << name;
        EXPECT_EQ(effect->attackInfo->attacker, actor) << name;
        EXPECT_TRUE(effect->attackInfo->ignoreCounterAttack) << name;  // the block flag lands there
        EXPECT_TRUE(effect->attackInfo->receiverDatas.empty()) << name;
        EXPECT_TRUE(effect->attackInfo->summonDatas.empty()) << name;

        // The record from the first run has to be removed, or the check after the second run would
        // find the old one.
        effect->CleanAttackInfo();
        EXPECT_FALSE(effect->attackInfo) << name;
        // An effect acting at once still answers true but builds no record.
        effect->immediatelyAffect = true;
        EXPECT_TRUE(effect->DoEffect(0.1f)) << name;
        EXPECT_FALSE(effect->attackInfo) << name;
    }
}

TEST_F(TimeEffectTest, DamagesComeFromTheFlatPartAndTheActorsAttack) {
    DamageAttackEffect2 effect(actor);
    // With flat parts and shares at their defaults both damages are 0, although the actor's attack
    // is not.
    EXPECT_EQ(effect.FixedAttackDamage(), 0);
    EXPECT_EQ(effect.FixedSkillDamage(), 0);

    // The sums below rest on this attack: 3 + 10 * 0.55 gives 8 and 1 + 10 * 0.29 gives 3, with
    // the fraction cut off and not rounded.
    ASSERT_EQ(actor->Attack(), 10);
    effect.damage = 3;
    effect.attack2AttackDamage = 0.55f;  // 5.5 truncated
    effect.skillDamage = 1;
    effect.attack2SkillDamage = 0.29f;  // 2.9 truncated
    EXPECT_EQ(effect.FixedAttackDamage(), 8);
    EXPECT_EQ(effect.FixedSkillDamage(), 3);
}

TEST_F(TimeEffectTest, RateWillSkillComparesOneSharedDrawWithTheRate) {
    DamageAttackEffect2 effect(actor);
    for (int32_t seed : {1, 7, 42}) {
        // Seeds, looks at the draw to come, then seeds again, so the effect gets that same draw
        // and the expected answer can be computed beside it.
        RandomTool::Reseed(seed);
        float draw = RandomTool::GetRandomNoSync(0.0f, 1.0f);
        RandomTool::Reseed(seed);
        EXPECT_EQ(effect.RateWillSkill(), draw <= 0.0f);  // the default rate: only a draw of 0
        effect.willSkillRate = 0.5f;
        RandomTool::Reseed(seed);
        EXPECT_EQ(effect.RateWillSkill(), draw <= 0.5f);
        // Back to the default, so the first check is again about a rate of 0 when the next seed
        // comes round.
        effect.willSkillRate = 0.0f;
    }
    // Draws lie between 0 and 1 and the comparison includes equality, so a rate of 1 succeeds
    // without any seed being set.
    effect.willSkillRate = 1.0f;
    EXPECT_TRUE(effect.RateWillSkill());
}

TEST_F(TimeEffectTest, TargetIsPickedWithTheSharedSourceAndNoneWithoutDrawingWhenThereAreNone) {
    DamageAttackEffect2 effect(actor);
    RandomTool::Reseed(5);
    EXPECT_EQ(effect.GetTarget(), nullptr);
    EXPECT_EQ(effect.actionTar(), nullptr);
    // Read after the two empty picks. If it equals the first number after a fresh seeding, the
    // picks used up no draw and later random results are not shifted.
    int32_t next = RandomTool::GetRandom(0, 1000);
    RandomTool::Reseed(5);
    EXPECT_EQ(RandomTool::GetRandom(0, 1000), next);  // nothing was drawn

    effect.SetTargets({a, b, actor});
    for (int32_t seed : {3, 9}) {
        RandomTool::Reseed(seed);
        // The upper bound is the number of targets, so the same call predicts the index that the
        // effect will pick.
        int32_t index = RandomTool::GetRandom(0, 3);
        RandomTool::Reseed(seed);
        EXPECT_EQ(effect.GetTarget(), effect.GetTargets()[static_cast<std::size_t>(index)]);
    }
    // Replaces the three targets with one, so the pick is certain whatever the draw.
    effect.SetTarget(b);
    ASSERT_EQ(effect.actionTars().size(), 1u);
    EXPECT_EQ(effect.GetTarget(), b);
}

TEST_F(TimeEffectTest, MakerChoosesTheKindByTheEffectRowAndSetsItUp) {
    struct Case {
        // One effect row id with the answer and the class expected for it.
        int32_t effectId;
        bool answer;          // of one run acting at once
        const char* kindName;
        bool (*isKind)(const BaseEffect2*);
    };
    // The casts look at the real class behind the base pointer, also accepting classes derived
    // from it. Without captures these lambdas convert to the plain function pointer that Case
    // stores.
    auto attack = [](const BaseEffect2* e) { return dynamic_cast<const DamageAttackEffect2*>(e) != nullptr; };
    auto stun = [](const BaseEffect2* e) { return dynamic_cast<const StunEffect*>(e) != nullptr; };
    auto prepare = [](const BaseEffect2* e) { return dynamic_cast<const PrepareEffect*>(e) != nullptr; };
    auto roots = [](const BaseEffect2* e) { return dynamic_cast<const RootsEffect*>(e) != nullptr; };
    // Several ids share a class: 100, 102, 105, 106 and 107 are attacks, 103 and 104 are
    // preparations. The name tells the rows apart in a failure.
    std::vector<Case> cases = {
        {100, true, "Damage", attack}, {101, true, "Stun", stun},     {102, true, "ReAction", attack},
        {103, false, "Prepare", prepare}, {104, false, "Aim", prepare}, {105, true, "Sweep", attack},
        {106, true, "Impale", attack},  {107, true, "ComboEnd", attack}, {108, true, "Catch", roots},
    };
    Config::TrapSkillConfig row;
    row.ID = 9;
    row.IgnoreBlock = true;
    for (const auto& c : cases) {
        row.EffectID = c.effectId;
        // The last argument arrives as immediatelyAffect, while the block flag comes from the row.
        auto effect = Utils::CreateEffect(actor, row, true);
        ASSERT_TRUE(effect) << c.kindName;
        EXPECT_TRUE(c.isKind(effect.get())) << c.kindName;
        EXPECT_TRUE(effect->immediatelyAffect) << c.kindName;
        EXPECT_TRUE(effect->ignoreBlock) << c.kindName;
        EXPECT_EQ(effect->GetSelf(), actor) << c.kindName;
        EXPECT_EQ(effect->DoEffect(0.1f), c.answer) << c.kindName;
        // Acting at once leaves no record, for attacks as well.
        EXPECT_FALSE(effect->attackInfo) << c.kindName;
    }

    row.EffectID = 100;
    // The same attack row without acting at once: now a run does build the record.
    auto building = Utils::CreateEffect(actor, row, false);
    EXPECT_FALSE(building->immediatelyAffect);
    building->DoEffect(0.1f);
    EXPECT_TRUE(building->attackInfo);

    // Id 0 stands for no effect and gives null, so callers have to expect it. An id that is not
    // known throws instead of passing quietly as no effect.
    row.EffectID = 0;
    EXPECT_EQ(Utils::CreateEffect(actor, row, true), nullptr);
    row.EffectID = 999;
    EXPECT_THROW(Utils::CreateEffect(actor, row, true), std::invalid_argument);
}

}  // namespace
}  // namespace Varnok::Testing
