// Damage, healing, points, death and the write-back of a battle actor.
#include "ActorFixture.h"

namespace Varnok::Testing {
namespace {

using Base::AttackActionData;
using Base::EBattleActionFlag;
using Base::EBattleActorFlag;
using Base::EBattleAttribute;

// Puts fighters through hits, healing, point changes and death, and reads back their health,
// shields and points together with what the field and the event bus recorded. A hit is a record
// built by this helper and handed to BeDamage, which works through dodge, guards and shields
// before health changes; tests that call HPChange or BPChange directly skip those layers. The
// record names no attacker, and a negative health amount heals. Fighter 2000 has 20 health and 8
// balance points, fighter 2001 has 10 health, and most sums below start from these.
AttackActionData Hit(int32_t hp, int32_t bp = 0, std::initializer_list<EBattleActionFlag> flags = {}) {
    AttackActionData data(nullptr, nullptr, false);
    data.HPDamage = hp;
    data.BPDamage = bp;
    for (EBattleActionFlag flag : flags) data.AddFlag(flag);
    return data;
}

class ActorDamageTest : public ActorTest {};

TEST_F(ActorDamageTest, MadeFromItsUnit) {
    // The last argument is the health rate in percent: 50 of 100 on 20 health starts the actor at
    // 10, while its balance points start full.
    auto actor = field.Place(2000, {1, 0}, 50);
    EXPECT_EQ(actor->MaxHp, 20);
    EXPECT_EQ(actor->CurrentHp, 10);
    EXPECT_EQ(actor->MaxBalancePoint, 8);
    EXPECT_EQ(actor->BalancePoint, 8);
    EXPECT_EQ(actor->Attack(), 10);
    EXPECT_EQ(actor->Technique(), 3);
    EXPECT_FLOAT_EQ(actor->Lucky(), 0.05f);
    EXPECT_FLOAT_EQ(actor->CriticalEffect(), 1.5f);
    EXPECT_EQ(actor->guid.size(), 32u);
    EXPECT_NE(actor->guid, actor->creature->guid);
    // The profession row lists 100, 101, 102. Here they stand with their rarity rising: 0, 1, 2.
    EXPECT_EQ(actor->AttackSkills, (std::vector<int32_t>{101, 100, 102}));
    ASSERT_TRUE(actor->waitCard);
    EXPECT_EQ(actor->waitCard->id, 32);
    ASSERT_TRUE(actor->deathCard);
    EXPECT_TRUE(actor->deathCard->ignorePerform);
    EXPECT_EQ(actor->counterCard->id, 110);
    EXPECT_EQ(actor->chargeCard->id, 113);
    EXPECT_EQ(actor->counterCard->bindingActorGuid, actor->guid);
    EXPECT_EQ(actor->ActorType(), Base::EProfessionType::Battle);

    // Row 2001 names no special cards, so these pointers are empty and callers have to test them
    // before use.
    auto archer = field.Place(2001, {1, 1});
    EXPECT_FALSE(archer->counterCard);
    EXPECT_FALSE(archer->deathCard);
    EXPECT_FALSE(archer->chargeCard);
}

TEST_F(ActorDamageTest, BalancePointsStartAtTheUnitsRate) {
    auto unit = std::make_shared<Base::Adventurer>("", 2000, 1, 0, "");
    // Half of the 8 balance points gives 4.
    unit->SetBPRate(50);
    BattleActor actor({1, 0}, unit, TestField::Defender);
    EXPECT_EQ(actor.BalancePoint, 4);

    // The balance rate is still 50, so the different result below comes from the health rate of 0
    // alone.
    unit->SetHPRate(0);
    BattleActor fallen({1, 0}, unit, TestField::Defender);
    EXPECT_EQ(fallen.CurrentHp, 0);
    EXPECT_EQ(fallen.BalancePoint, 8);  // a dead actor takes no change
}

// 10 -> weakness 13 -> strong shield 8 -> temporary shield 4 -> shield 2 -> defence 1.
TEST_F(ActorDamageTest, WorkedExampleThroughEveryLayer) {
    auto actor = field.Place(2000, {1, 0});
    actor->battleAttr.AddAttrValue(EBattleAttribute::Weakness, 3);
    actor->battleAttr.AddAttrValue(EBattleAttribute::StrongShield, 5);
    actor->battleAttr.AddFlagValue(EBattleActorFlag::Defense, 1);
    // Both shields are held as buffs whose layers are the shield points, so using them up must
    // also take the buffs away.
    actor->AddBuff(Buff(78, 4));
    actor->AddBuff(Buff(22, 2));
    ASSERT_EQ(actor->GetCurTempShield(), 4);
    ASSERT_EQ(actor->GetCurShield(), 2);
    BusCounter beHit(Base::EEvent::ActorBeHit);
    auto attacker = field.Place(2001, {-1, 0});

    AttackActionData data = Hit(10);
    const Base::DamageResult result = actor->BeDamage(attacker, data);

    EXPECT_TRUE(result.hitFlag);
    EXPECT_EQ(result.hpChanged, -1);
    // Counts the temporary shield's 4 and the shield's 2. What the strong shield and the defence
    // stopped is not part of it.
    EXPECT_EQ(result.shieldChanged, -6);
    EXPECT_EQ(actor->CurrentHp, 19);
    EXPECT_EQ(actor->GetCurTempShield(), 0);
    EXPECT_EQ(actor->GetCurShield(), 0);
    EXPECT_FALSE(actor->GetBuff(78));
    EXPECT_FALSE(actor->GetBuff(22));
    ASSERT_EQ(field.beHit.size(), 1u);
    // The field is told health and shield loss together, -1 and -6. The bus carries the same 7
    // without the sign.
    EXPECT_EQ(field.beHit[0].second, -7);
    ASSERT_EQ(beHit.count, 1);
    EXPECT_EQ(beHit.last.Get<int32_t>(1), 7);
    EXPECT_EQ(actor->attackSource.lock(), attacker);
}

TEST_F(ActorDamageTest, ShieldsPartlyUsedKeepTheirRest) {
    auto actor = field.Place(2000, {1, 0});
    actor->AddBuff(Buff(22, 6));
    AttackActionData data = Hit(4);
    const auto result = actor->BeDamage(nullptr, data);
    EXPECT_EQ(result.shieldChanged, -4);
    EXPECT_EQ(actor->CurrentHp, 20);
    // The layers and the shield value must fall together: 6 - 4 leaves 2 in both.
    EXPECT_EQ(actor->GetBuffLeftTime(22), 2);
    EXPECT_EQ(actor->GetCurShield(), 2);

    // The flag sends the whole 4 to health and leaves the remaining shield untouched.
    AttackActionData piercing = Hit(4, 0, {EBattleActionFlag::IgnoreShield});
    actor->BeDamage(nullptr, piercing);
    EXPECT_EQ(actor->CurrentHp, 16);
    EXPECT_EQ(actor->GetCurShield(), 2);
}

TEST_F(ActorDamageTest, NoHealthDamageReportsTheChangeButNoHit) {
    auto actor = field.Place(2000, {1, 0});
    std::vector<int32_t> hpChanges;
    actor->HpChangeEvent.Add([&](ActorPtr, int32_t change, bool) { hpChanges.push_back(change); });
    BusCounter beHit(Base::EEvent::ActorBeHit);

    // A record of zero still counts as landed and reports a health change of 0, but neither the
    // field nor the bus hears of a hit.
    AttackActionData nothing = Hit(0);
    EXPECT_TRUE(actor->BeDamage(nullptr, nothing).hitFlag);
    EXPECT_EQ(hpChanges, std::vector<int32_t>{0});
    EXPECT_TRUE(field.beHit.empty());
    EXPECT_EQ(beHit.count, 0);

    // Balance damage alone is announced on the bus but not to the field, which records health and
    // shield loss.
    AttackActionData balance = Hit(0, 3);
    actor->BeDamage(nullptr, balance);
    EXPECT_TRUE(field.beHit.empty());
    EXPECT_EQ(beHit.count, 1);
    EXPECT_EQ(actor->BalancePoint, 5);
}

TEST_F(ActorDamageTest, ArrowsAgainstAProtectedActorAreHalvedButNeverZero) {
    auto back = field.Place(2000, {2, 0});
    // The actor standing in front, at a smaller first coordinate in the same column, is what gives
    // the protection.
    field.Place(2001, {1, 0});
    ASSERT_TRUE(back->IsUnderProtected());
    // Halves round down, with 1 as the least: 1 takes 1, 5 takes 2 and 8 takes 4. That is 7 of 20
    // health, so the target lives through all three.
    for (auto [damage, taken] : {std::pair{1, 1}, {5, 2}, {8, 4}}) {
        AttackActionData arrow = Hit(damage, 0, {EBattleActionFlag::Arrow});
        const int32_t before = back->CurrentHp;
        back->BeDamage(nullptr, arrow);
        EXPECT_EQ(before - back->CurrentHp, taken) << damage;
    }
    auto front = field.Place(2000, {1, 1});
    EXPECT_FALSE(front->IsUnderProtected());
    AttackActionData arrow = Hit(5, 0, {EBattleActionFlag::Arrow});
    front->BeDamage(nullptr, arrow);
    EXPECT_EQ(front->CurrentHp, 15);
}

TEST_F(ActorDamageTest, DodgeAndInvincibility) {
    auto actor = field.Place(2000, {1, 0});
    actor->battleAttr.AddFlagValue(EBattleActorFlag::Dodge, 1);

    // A dodged attack is the case here that reports no hit, and the field records the dodge.
    AttackActionData plain = Hit(6);
    EXPECT_FALSE(actor->BeDamage(nullptr, plain).hitFlag);
    EXPECT_EQ(field.dodged.size(), 1u);
    EXPECT_EQ(actor->CurrentHp, 20);

    // The flag stops the dodge from being reported, not from protecting: health stays at 20 and
    // the field's count stays at 1.
    AttackActionData kill = Hit(6, 0, {EBattleActionFlag::Kill});
    EXPECT_TRUE(actor->BeDamage(nullptr, kill).hitFlag);  // a hit, yet nothing is taken
    EXPECT_EQ(actor->CurrentHp, 20);
    EXPECT_EQ(field.dodged.size(), 1u);

    AttackActionData sure = Hit(6, 0, {EBattleActionFlag::IgnoreDodge});
    EXPECT_TRUE(actor->BeDamage(nullptr, sure).hitFlag);
    EXPECT_EQ(actor->CurrentHp, 14);

    AttackActionData support = Hit(2);
    support.isAttackAction = false;  // not an attack: no dodge
    actor->BeDamage(nullptr, support);
    EXPECT_EQ(actor->CurrentHp, 12);

    auto guard = field.Place(2000, {1, 1});
    guard->battleAttr.AddFlagValue(EBattleActorFlag::Invincible, 1);
    AttackActionData blow = Hit(6);
    // Unlike a dodge, a blow stopped by invincibility still reports a hit.
    EXPECT_TRUE(guard->BeDamage(nullptr, blow).hitFlag);
    EXPECT_EQ(guard->CurrentHp, 20);
    AttackActionData through = Hit(6, 0, {EBattleActionFlag::IgnoreGuard});
    guard->BeDamage(nullptr, through);
    EXPECT_EQ(guard->CurrentHp, 14);
}

TEST_F(ActorDamageTest, PeriodicDamageAgainstBuffDamageInvincibility) {
    auto actor = field.Place(2000, {1, 0});
    actor->battleAttr.AddFlagValue(EBattleActorFlag::BuffDamageInvincible, 1);
    AttackActionData poison = Hit(5);
    // The damage type decides: turn poison is blocked by this flag, while the plain blow after it
    // takes its 5.
    poison.damageType = Base::EDamageType::PoisonTurn;
    EXPECT_TRUE(actor->BeDamage(nullptr, poison).hitFlag);
    EXPECT_EQ(actor->CurrentHp, 20);
    AttackActionData blow = Hit(5);
    actor->BeDamage(nullptr, blow);
    EXPECT_EQ(actor->CurrentHp, 15);
}

TEST_F(ActorDamageTest, Healing) {
    auto actor = field.Place(2000, {1, 0}, 50);
    AttackActionData heal = Hit(-4);
    actor->BeDamage(nullptr, heal);
    EXPECT_EQ(actor->CurrentHp, 14);
    EXPECT_TRUE(field.beHit.empty());

    // Healing stops at the maximum, here 20.
    actor->HPChange(100, false);
    EXPECT_EQ(actor->CurrentHp, 20);

    // Makes room for healing first; at full health the next check would pass even without the
    // flag.
    actor->HPChange(-10, false);
    actor->battleAttr.AddFlagValue(EBattleActorFlag::HealForbidden, 1);
    actor->HPChange(5, false);
    EXPECT_EQ(actor->CurrentHp, 10);

    auto fallen = field.Place(2001, {1, 1}, 0);
    // Healing does not bring back an actor at 0 health.
    fallen->HPChange(5, false);
    EXPECT_EQ(fallen->CurrentHp, 0);
}

TEST_F(ActorDamageTest, DiesOnceAndPlaysItsDeathCards) {
    auto actor = field.Place(2000, {1, 0});
    actor->battleAttr.AddFlagValue(EBattleActorFlag::DeathBomb, 1);
    int left = 0, afterLeft = 0, hpEvents = 0;
    actor->LeaveBattleEvent.Add([&](ActorPtr) { ++left; });
    actor->AfterLeaveBattleEvent.Add([&](ActorPtr) { ++afterLeft; });
    actor->HpChangeEvent.Add([&](ActorPtr, int32_t, bool) { ++hpEvents; });

    // 25 damage on 20 health stops at 0. The three calls after it must change nothing and raise
    // nothing, or the counts below would pass 1.
    actor->HPChange(-25, false);
    actor->HPChange(-5, false);
    actor->BPChange(-3, false);
    AttackActionData more = Hit(5);
    actor->BeDamage(nullptr, more);

    EXPECT_EQ(actor->CurrentHp, 0);
    EXPECT_FALSE(actor->AliveFlag());
    EXPECT_FALSE(actor->CanAction());
    EXPECT_EQ(hpEvents, 1);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(afterLeft, 1);
    EXPECT_EQ(actor->BalancePoint, 8);
    // The bomb flag queues card 720 as a quick operation, named by card id and not by a place in
    // the hand.
    ASSERT_EQ(field.quickOperations.size(), 1u);
    EXPECT_EQ(field.quickOperations[0]->type, Base::EOperationType::PrintCard);
    EXPECT_EQ(field.quickOperations[0]->cardIndex, 720);
    EXPECT_TRUE(field.quickOperations[0]->indexIsId);
    // The actor's own death card goes through the ordinary queue under its special index -2.
    ASSERT_EQ(field.operations.size(), 1u);
    EXPECT_EQ(field.operations[0].first->cardIndex, -2);
    EXPECT_TRUE(field.operations[0].second);
}

// A handler of a health change that deals the killing blow itself must not make the actor die twice.
TEST_F(ActorDamageTest, AKillingBlowFromAHealthHandlerStillKillsOnce) {
    auto actor = field.Place(2001, {1, 0});
    int deaths = 0;
    actor->AfterLeaveBattleEvent.Add([&](ActorPtr) { ++deaths; });
    // The handler's own blow raises the same event again; without this switch it would keep
    // calling itself.
    bool struck = false;
    actor->HpChangeEvent.Add([&](ActorPtr self, int32_t, bool) {
        if (!struck) {
            struck = true;
            self->HPChange(-100, false);
        }
    });
    // The inner blow kills while this outer change is still running. When control returns here,
    // health is already 0 and the death must not be played again.
    actor->HPChange(-1, false);
    EXPECT_EQ(actor->CurrentHp, 0);
    EXPECT_EQ(deaths, 1);
}

TEST_F(ActorDamageTest, BalanceActionAndLuckPoints) {
    auto actor = field.Place(2000, {1, 0});
    int zeros = 0;
    std::vector<int32_t> bpChanges;
    actor->BPZeroEvent.Add([&](ActorPtr) { ++zeros; });
    actor->BpChangeEvent.Add([&](ActorPtr, int32_t change, bool) { bpChanges.push_back(change); });
    // Events carry the change asked for, not the one that fitted: -10 is reported though 8 points
    // were there. The -2 at zero is reported too but does not raise the zero event again, and a
    // change of 0 stays silent.
    actor->BPChange(-10, false);
    actor->BPChange(-2, false);
    actor->BPChange(0, false);
    actor->BPChange(20, false);
    EXPECT_EQ(zeros, 1);
    EXPECT_EQ(bpChanges, (std::vector<int32_t>{-10, -2, 20}));
    EXPECT_EQ(actor->BalancePoint, 8);
    EXPECT_EQ(actor->GetLoseBP(), 0);

    BusCounter mp(Base::EEvent::Client_ActorMPChanged);
    // Points are capped at 5: the second gain goes from 3 to 5, and the third changes nothing and
    // sends no event.
    actor->MPChange(3);
    actor->MPChange(4);
    actor->MPChange(1);
    EXPECT_EQ(actor->Mp, 5);
    EXPECT_EQ(mp.count, 2);
    // The value sent is 3, the points held before the gain, not the 4 asked for or the new total
    // of 5.
    EXPECT_EQ(mp.last.Get<int32_t>(1), 3);
    actor->MPChange(-9);
    EXPECT_EQ(actor->Mp, 0);

    // Luck points stay between 0 and 50.
    actor->LPChange(70);
    EXPECT_EQ(actor->luckyPoint, 50);
    actor->LPChange(-80);
    EXPECT_EQ(actor->luckyPoint, 0);
}

TEST_F(ActorDamageTest, GivesItsHealthRateBackToItsUnit) {
    auto actor = field.Place(2000, {1, 0});
    actor->HPChange(-13, false);
    actor->BPChange(-5, false);
    actor->GiveBackHealthRate();
    // 7 of 20 health left is 35 percent. The balance loss is not carried over, so that rate stays
    // at 100.
    EXPECT_EQ(actor->creature->HPRate, 35);
    EXPECT_EQ(actor->creature->BPRate, 100);

    auto summon = field.Place(2001, {1, 1});
    // A summoned actor gives nothing back, so its unit keeps the full rate despite the loss.
    summon->summonFlag = true;
    summon->HPChange(-5, false);
    summon->GiveBackHealthRate();
    EXPECT_EQ(summon->creature->HPRate, 100);
}

TEST_F(ActorDamageTest, QueriesOfTheActor) {
    auto actor = field.Place(2000, {1, 0});
    actor->battleAttr.AddAttrValue(EBattleAttribute::MPReduce, 1);
    // The reduction of 1 lowers the cost of card 102 to 1, while card 101 stays at 0 and does not
    // go negative.
    EXPECT_EQ(actor->GetCardMPCost(*Config::GetConfig<Config::CardConfig>(102)), 1);
    EXPECT_EQ(actor->GetCardMPCost(*Config::GetConfig<Config::CardConfig>(101)), 0);
    EXPECT_FLOAT_EQ(actor->GetCriticalChance(0.1f), 0.15f);
    EXPECT_EQ(actor->GetAbility(Base::AbilityType::Physique), 20);
    EXPECT_EQ(actor->GetAbility(Base::AbilityType::Magic), 0);
    EXPECT_EQ(actor->FixedDamagePoint(10, false), 10);
    actor->battleAttr.AddAttrValue(EBattleAttribute::DefenseReduce, 30);
    // 30 percent off 10 leaves 7.
    EXPECT_EQ(actor->FixedDamagePoint(10, false), 7);
    EXPECT_EQ(actor->Defense(), 30);
    actor->HPChange(-4, false);
    EXPECT_EQ(actor->GetLosePoint(Base::ELosePointType::Lose_HP), 4);
    EXPECT_EQ(actor->GetBattlePoint(Base::EBattlePoint::HP), 16);
    EXPECT_TRUE(actor->HasCard(102));
    EXPECT_FALSE(actor->HasCard(103));

    // Stun stops both acting and taunting. Super armour, added below, lifts both effects while the
    // stun flag is still set.
    actor->battleAttr.AddFlagValue(EBattleActorFlag::Stun, 1);
    actor->battleAttr.AddFlagValue(EBattleActorFlag::Taunt, 1);
    EXPECT_FALSE(actor->CanAction());
    EXPECT_FALSE(actor->IsTaunt());
    actor->battleAttr.AddFlagValue(EBattleActorFlag::SuperArmor, 1);
    EXPECT_TRUE(actor->CanAction());
    EXPECT_TRUE(actor->IsTaunt());

    BusCounter attr(Base::EEvent::Client_ActorAttrChange);
    // The hook is tied to the actor's handler by hand and after the earlier changes, so the
    // counter sees just the luck change that follows.
    actor->battleAttr.attributeValueChangeEvent = [&](EBattleAttribute a, int32_t v) {
        actor->HandleOnBattleBattleAttrChangeEvent(a, v);
    };
    actor->battleAttr.AddAttrValue(EBattleAttribute::Lucky, 2);
    EXPECT_EQ(attr.count, 1);
    EXPECT_EQ(attr.last.Get<EBattleAttribute>(1), EBattleAttribute::Lucky);
}

}  // namespace
}  // namespace Varnok::Testing
