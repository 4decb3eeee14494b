// Landing an action: the order of its effects on its receivers, a miss that spares the rest of
// an action but not the next one, and the reactions of the action flags.
#include "resolution/ResolutionFixture.h"

#include "battle/Card.h"
#include "battle/PlayerOperation.h"
#include "battle/TriggerBuff.h"
#include "config/GameConsts.h"

namespace Varnok::Testing {
namespace {

using Base::EBattleActionFlag;
using Flag = EBattleActionFlag;
using OpPtr = std::shared_ptr<Base::PlayerOperation>;

// Notes warnings, health changes and joins in one log, so that their order across the different
// events can be compared.
TEST_F(ResolutionTest, ReceiversTakeTheirActionsInOrderThenTheAttackerItsShareThenSummonsJoin) {
    auto field = Start(50, {{1, 2000}}, {{0, 2002}, {1, 2002}});
    ActorPtr hero = field->Attackers()[0], first = field->Defenders()[0], second = field->Defenders()[1];
    std::vector<std::string> log;
    // Any actor that is not one of the three is "new", which in this test is the summon.
    auto name = [&](const ActorPtr& a) { return a == hero ? "hero" : a == first ? "first" : a == second ? "second" : "new"; };
    field->events.BattleActorWillUnderAttackEvent.Add(
        [&](ActorPtr target, ActorPtr by) { log.push_back(std::string("aimed ") + name(target) + " by " + name(by)); });
    field->events.BattleActorHPChangeEvent.Add(
        [&](ActorPtr a, int32_t change, bool) { log.push_back(std::string(name(a)) + " " + std::to_string(change)); });
    field->events.AddBattleActorEvent.Add([&](ActorPtr a) { log.push_back(std::string("joined ") + name(a)); });

    auto info = Attack(hero, {{first, {Action(2), Action(3)}}, {second, {Action(4)}}});
    // The share of the attacker hangs on the first receiver. It lands after that receiver's own
    // two actions and before the second receiver is touched, as "hero -1" in the log shows.
    info->receiverDatas[0]->AddAffectSourceActionData(Action(1));
    // Making the summon does not put it on the field; it joins when the attack lands, last in the
    // log.
    auto summon = field->MakeSummonActor(2001, Coordinate(-2, 0), EBattleTeamType::Attacker);
    info->summonDatas.emplace_back(summon, summon->Coord);
    field->DoAttackInfo(info, false);

    // A warning comes before each single action and not once for each receiver: the first one is
    // warned twice, for 2 and for 3. The hero's own share brings no warning.
    EXPECT_EQ(log, (std::vector<std::string>{"aimed first by hero", "first -2", "aimed first by hero", "first -3",
                                             "hero -1", "aimed second by hero", "second -4", "joined new"}));
    EXPECT_TRUE(summon->summonFlag);
    EXPECT_EQ(field->GetActorByCoord(Coordinate(-2, 0)), summon);
    // The receiver holds the attack by a weak pointer, so it has to be locked for the comparison.
    EXPECT_EQ(first->prevAttackInfo.lock(), info);

    // A friendly action raises no warning of an attack.
    log.clear();
    // A negative amount heals: -1 is reported as a change of +1. There is room for it, as the
    // receiver has just lost 5.
    auto heal = Attack(hero, {{first, {Action(-1)}}});
    heal->isAttackAction = false;
    field->DoAttackInfo(heal, false);
    EXPECT_EQ(log, (std::vector<std::string>{"first 1"}));
}

TEST_F(ResolutionTest, AMissAppliesNothingMoreButTheNextActionLands) {
    auto field = Start(50, {{1, 2000}}, {{1, 2002}});
    ActorPtr hero = field->Attackers()[0], target = field->Defenders()[0];
    // One layer of buff 16 makes the target dodge one action.
    target->AddBuff(Base::Utils::GetBuff(16, 1, nullptr));
    const int32_t hp = target->CurrentHp;
    // Not zero, because turning a balance of 0 round could not be seen; had the missed Translate
    // worked, it would be -2.
    field->elementBalance = 2;

    // Everything this action carries must fail with the miss: the 4 damage, both flags and the
    // buff. Only the 3 of the second action gets through.
    auto dodged = Action(4, {Flag::Beatback, Flag::Translate});
    dodged->attackWithBuffs.push_back(Base::Utils::GetBuff(30, 1, nullptr));
    field->DoAttackInfo(Attack(hero, {{target, {dodged, Action(3)}}}), false);

    EXPECT_EQ(target->CurrentHp, hp - 3);
    EXPECT_EQ(target->GetBuff(30), nullptr);
    EXPECT_EQ(target->Coord, Coordinate(1, 0));
    EXPECT_EQ(field->elementBalance, 2);

    // An empty action is not applied at all, and ignoring dodge lets a hit through a fresh dodge.
    target->AddBuff(Base::Utils::GetBuff(16, 1, nullptr));
    auto info = Attack(hero, {{target, {Action(0), Action(2)}}});
    info->isIgnoreDodge = true;
    field->DoAttackInfo(info, false);
    // The 3 from before and the 2 of this attack make 5.
    EXPECT_EQ(target->CurrentHp, hp - 5);
}

TEST_F(ResolutionTest, AGivenBuffIsAFreshCopyAndRemovalsTakeLayers) {
    auto field = Start(50, {{1, 2000}}, {{0, 2002}, {1, 2002}});
    ActorPtr hero = field->Attackers()[0];
    // One buff in one action goes to two receivers. If both held this object, taking a layer from
    // one would take it from the other as well, hence the three comparisons of pointers.
    auto given = Base::Utils::GetBuff(30, 2, nullptr);
    auto action = Action(1);
    action->attackWithBuffs.push_back(given);
    field->DoAttackInfo(Attack(hero, {{field->Defenders()[0], {action}}, {field->Defenders()[1], {action}}}), false);
    ASSERT_NE(field->Defenders()[0]->GetBuff(30), nullptr);
    EXPECT_NE(field->Defenders()[0]->GetBuff(30), given);
    EXPECT_NE(field->Defenders()[0]->GetBuff(30), field->Defenders()[1]->GetBuff(30));
    EXPECT_EQ(Layers(field->Defenders()[1], 30), 2);

    auto removal = Action(0);
    // Names the buff by its id and the layers to take: 2 less 1 leaves 1, so the buff stays.
    removal->attackRemoveBuffs.push_back(Base::BuffStruct{30, 1});
    field->DoAttackInfo(Attack(hero, {{field->Defenders()[1], {removal}}}), false);
    EXPECT_EQ(Layers(field->Defenders()[1], 30), 1);
}

// Checks how a buff from a skill becomes a trigger: the kind and the card come from the buff's own
// struct, the level from the attack that gives it.
TEST_F(ResolutionTest, AGivenTriggerListensForTheKindItsSkillNamedAtTheSkillsLevel) {
    auto field = Start(50, {{1, 2000}}, {{1, 2002}});
    auto given = Base::Utils::GetBuff(60, 1, nullptr);
    // The key holds the kind of trigger and the value the card it plays; they turn up as triggerId
    // and cardId on the receiver's trigger.
    given->addbuffStruct.key = static_cast<int32_t>(Base::ETriggerType::WillUnderAttack);
    given->addbuffStruct.value = 101;
    auto action = Action(0);
    action->attackWithBuffs.push_back(given);
    auto info = Attack(field->Attackers()[0], {{field->Defenders()[0], {action}}});
    // The level is set on the attack, not on the buff, and must reach the trigger from there.
    info->level = 3;
    field->DoAttackInfo(info, false);
    ASSERT_EQ(field->Defenders()[0]->triggerBuffs.size(), 1u);
    auto trigger = std::dynamic_pointer_cast<Base::TriggerBuff>(field->Defenders()[0]->triggerBuffs[0]);
    ASSERT_TRUE(trigger);
    EXPECT_NE(trigger, given);
    EXPECT_EQ(trigger->triggerId, Base::ETriggerType::WillUnderAttack);
    EXPECT_EQ(trigger->cardId, 101);
    EXPECT_EQ(trigger->level, 3);
    // The manager lists triggers by kind. Exactly one means that the receiver's trigger is listed
    // and the given pattern is not.
    EXPECT_EQ(Base::TriggerBuffManager::Instance().FilterBuffLst(Base::ETriggerType::WillUnderAttack).size(), 1u);
}

// The same flag on the same health of 100: 100 - 30 = 70 for a boss, while 9999 takes anyone else
// down to 0 and not below.
TEST_F(ResolutionTest, KillDeals30ToABossAnd9999ToAnyoneElse) {
    for (bool boss : {true, false}) {
        SCOPED_TRACE(boss ? "boss" : "actor");
        // A second defender stands beside the target, so the kill does not empty the side.
        auto field = Start(50, {{1, 2000}}, {{1, 2002}, {2, 2002}});
        ActorPtr target = field->Defenders()[0];
        if (boss) target->creature->SetActorType(Base::EActorType::Boss);
        // Both values are raised together, so that the 100 stays within the maximum.
        target->MaxHp = target->CurrentHp = 100;
        target->AddBuff(Base::Utils::GetBuff(16, 1, nullptr));  // a kill is never dodged
        field->DoAttackInfo(Attack(field->Attackers()[0], {{target, {Action(0, {Flag::Kill})}}}), false);
        EXPECT_EQ(target->CurrentHp, boss ? 70 : 0);
    }
}

// The event reports the difference and not the new value: from 3 to -3 is a change of -6. A
// balance of 0 stays 0 and raises no event.
TEST_F(ResolutionTest, TranslateFlipsTheBalanceAndSaysByHowMuch) {
    auto field = Start(50, {{1, 2000}}, {{1, 2002}});
    field->elementBalance = 3;
    auto flip = [&] { field->DoAttackInfo(Attack(field->Attackers()[0], {{field->Defenders()[0], {Action(0, {Flag::Translate})}}}), false); };
    flip();
    EXPECT_EQ(field->elementBalance, -3);
    EXPECT_EQ(balanceChanges, (std::vector<int32_t>{-6}));
    field->elementBalance = 0;
    balanceChanges.clear();
    flip();
    EXPECT_TRUE(balanceChanges.empty());
}

// Runs one flag at a time on a new field and checks where the receiver ends up and whether it has
// gained a dodge.
TEST_F(ResolutionTest, MoveFlagsMoveTheReceiver) {
    struct Case {
        Flag flag;
        std::vector<std::pair<int32_t, int32_t>> defenders;  // the receiver first
        Coordinate receiverTo;
        bool dodges;
    };
    // For the defenders slots 0 to 2 are the front, (1, -1) to (1, 1), and slot 4 is (2, 0), right
    // behind slot 1. Beatback thus takes slot 1 to (2, 0) and Forward takes slot 4 to (1, 0). With
    // someone already in slot 4, SwitchImpalePos trades places with that actor.
    const std::vector<Case> cases = {
        {Flag::Beatback, {{1, 2002}}, {2, 0}, false},
        {Flag::Forward, {{4, 2002}}, {1, 0}, false},
        {Flag::Dodge, {{1, 2002}}, {2, 0}, true},
        {Flag::Dodge, {{1, 2002}, {4, 2002}}, {1, 0}, false},  // no room to roll back: no dodge either
        {Flag::Dodge2, {{1, 2002}}, {1, 0}, true},
        {Flag::SwitchImpalePos, {{1, 2002}, {4, 2002}}, {2, 0}, false},
        {Flag::SwitchRowPos, {{1, 2002}, {0, 2002}}, {1, -1}, false},
        {Flag::Drag, {{1, 2002}, {2, 2002}}, {1, 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(c.flag));
        auto field = Start(50, {{1, 2000}}, c.defenders);
        ActorPtr receiver = field->Defenders()[0];
        field->DoAttackInfo(Attack(field->Attackers()[0], {{receiver, {Action(0, {c.flag})}}}), false);
        EXPECT_EQ(receiver->Coord, c.receiverTo);
        // The actor's own coordinate and the field's lookup must agree, or later attacks would
        // look for it on the wrong cell.
        EXPECT_EQ(field->GetActorByCoord(c.receiverTo), receiver);
        // Buff 16 stands for the dodge gained. Dodge gives it only when the roll back succeeds;
        // Dodge2 gives it without a move.
        EXPECT_EQ(receiver->GetBuff(16) != nullptr, c.dodges);
    }
}

TEST_F(ResolutionTest, PointThefts) {
    auto field = Start(50, {{1, 2000}}, {{0, 2002}, {1, 2002}, {2, 2002}});
    ActorPtr hero = field->Attackers()[0], a = field->Defenders()[0], b = field->Defenders()[1], c = field->Defenders()[2];
    auto land = [&](const ActorPtr& who, std::shared_ptr<Base::AttackActionData> action) {
        field->DoAttackInfo(Attack(hero, {{who, {action}}}), false);
    };
    // The points by the end: the hero goes from 1 to 2 by the one theft that finds something, a
    // from 2 to 1, b stays at 0, and c goes 3 - 2 + 1 = 2 through two deletions and one draw.
    hero->Mp = 1;
    a->Mp = 2;
    b->Mp = 0;
    c->Mp = 3;
    land(a, Action(0, {Flag::StealCard}));
    land(b, Action(0, {Flag::StealCard}));  // nothing to take
    land(c, Action(0, {Flag::DeleteCard, Flag::DeleteCard, Flag::DrawCard}));  // each occurrence counts
    EXPECT_EQ(a->Mp, 1);
    EXPECT_EQ(b->Mp, 0);
    EXPECT_EQ(hero->Mp, 2);
    EXPECT_EQ(c->Mp, 2);

    // Health and shields taken are the attacker's.
    hero->CurrentHp = hero->MaxHp - 5;
    a->AddBuff(Base::Utils::GetBuff(Base::GameConsts::ShieldBuffId, 2, nullptr));
    // Noted before the theft, because the hero may have shield layers of its own.
    const int32_t shield = Layers(hero, Base::GameConsts::ShieldBuffId);
    // Of the 5 damage the shield of 2 stops 2 and 3 get through. The hero heals by those 3, from 5
    // to 2 below its maximum, and gains the 2 layers.
    land(a, Action(5, {Flag::StealHP, Flag::StealShield}));
    EXPECT_EQ(hero->CurrentHp, hero->MaxHp - 2);  // 3 past the shield
    EXPECT_EQ(Layers(hero, Base::GameConsts::ShieldBuffId), shield + 2);
}

// Each neighbour in the cross gets half the layers, rounded down: 5 of buff 7 give 2 and 3 of buff
// 5 give 1. The centre loses buff 7 altogether, but has 3 + 1 = 4 layers of buff 5 afterwards.
TEST_F(ResolutionTest, MarksSpreadOverTheCrossAndTransfer) {
    auto field = Start(50, {{1, 2000}}, {{0, 2002}, {1, 2002}, {2, 2002}, {4, 2002}, {5, 2002}});
    ActorPtr hero = field->Attackers()[0];
    ActorPtr centre = field->Defenders()[1];  // (1, 0): its cross is slots 0, 2 and 4
    centre->AddBuff(Base::Utils::GetBuff(7, 5, nullptr));
    centre->AddBuff(Base::Utils::GetBuff(5, 3, nullptr));
    field->DoAttackInfo(Attack(hero, {{centre, {Action(0, {Flag::Spread})}}}), false);
    // These are places in the list of defenders, not slots: 0, 2 and 3 are the actors in slots 0,
    // 2 and 4. Place 4 is the actor in slot 5.
    for (int i : {0, 2, 3}) {
        EXPECT_EQ(Layers(field->Defenders()[i], 7), 2) << i;
        EXPECT_EQ(Layers(field->Defenders()[i], 5), 1) << i;
    }
    EXPECT_EQ(field->Defenders()[4]->GetBuff(7), nullptr);  // (2, 1) is out of the cross
    EXPECT_EQ(centre->GetBuff(7), nullptr);               // its own thunder went after the spread
    EXPECT_EQ(Layers(centre, 5), 4);                      // its blood stays, halves included

    // Transfer: the attacker's thunder moves whole to the receiver.
    hero->AddBuff(Base::Utils::GetBuff(7, 4, nullptr));
    field->DoAttackInfo(Attack(hero, {{field->Defenders()[4], {Action(0, {Flag::Transfer})}}}), false);
    // The receiver had no layers of buff 7, so its 4 are exactly those the hero gave up.
    EXPECT_EQ(hero->GetBuff(7), nullptr);
    EXPECT_EQ(Layers(field->Defenders()[4], 7), 4);
}

TEST_F(ResolutionTest, AbsorbTakesOneShownBuffButNeverTheShield) {
    auto field = Start(50, {{1, 2000}}, {{1, 2002}});
    ActorPtr hero = field->Attackers()[0], target = field->Defenders()[0];
    target->AddBuff(Base::Utils::GetBuff(Base::GameConsts::ShieldBuffId, 2, nullptr));
    // Kept to show below that the hero receives this very object: an absorbed buff is moved,
    // whereas a buff given by an action is copied.
    auto rage = Base::Utils::GetBuff(30, 2, nullptr);
    target->AddBuff(rage);
    field->DoAttackInfo(Attack(hero, {{target, {Action(0, {Flag::Absorb})}}}), false);
    EXPECT_EQ(hero->GetBuff(30), rage);
    EXPECT_EQ(target->GetBuff(30), nullptr);
    EXPECT_EQ(Layers(target, Base::GameConsts::ShieldBuffId), 2);
    // Nothing left to take: nothing happens.
    field->DoAttackInfo(Attack(hero, {{target, {Action(0, {Flag::Absorb})}}}), false);
    // The shield was the only buff added by the test that was left on the target, and the second
    // attempt still passes it over.
    EXPECT_EQ(Layers(target, Base::GameConsts::ShieldBuffId), 2);
}

// The actor in slot 4 stands right behind the one in slot 1, while slot 2 is beside it. The one
// behind takes the full 2 damage and the buff, though the attack names only the front actor as
// receiver.
TEST_F(ResolutionTest, ImpaleHitsTheOneBehindWithTheSameAction) {
    auto field = Start(50, {{1, 2000}}, {{1, 2002}, {4, 2002}, {2, 2002}});
    ActorPtr front = field->Defenders()[0], behind = field->Defenders()[1], aside = field->Defenders()[2];
    const int32_t hp = behind->CurrentHp;
    auto action = Action(2, {Flag::Impale});
    action->attackWithBuffs.push_back(Base::Utils::GetBuff(30, 1, nullptr));
    field->DoAttackInfo(Attack(field->Attackers()[0], {{front, {action}}}), false);
    EXPECT_EQ(behind->CurrentHp, hp - 2);
    EXPECT_EQ(Layers(behind, 30), 1);
    EXPECT_EQ(aside->CurrentHp, aside->MaxHp);
}

// Forced plays are not carried out on the spot: they are sent out as operations, which the test
// collects and inspects.
TEST_F(ResolutionTest, ForcedAttacksAndCommandsQueueForTheirActors) {
    auto field = Start(50, {{1, 2000}}, {{0, 2002}, {1, 2002}, {2, 2002}});
    ActorPtr hero = field->Attackers()[0], target = field->Defenders()[1];
    std::vector<OpPtr> ops;
    field->events.operationEvent.Add([&](OpPtr op) { ops.push_back(op); });
    std::vector<std::pair<ActorPtr, ActorPtr>> commands;
    field->events.BattleActorCommandEvent.Add([&](ActorPtr a, ActorPtr t) { commands.emplace_back(a, t); });

    // Three flags in one action: ForceAttack makes one operation, ForceUnderAttack one for each of
    // the receiver's two teammates, and Command raises an event of its own, so 1 + 2 operations
    // are expected.
    auto info = Attack(hero, {{target, {Action(0, {Flag::ForceAttack, Flag::ForceUnderAttack, Flag::Command})}}});
    // The command pairs the receiver with the attack's original target, which is therefore a
    // different actor here.
    info->originTarget = field->Defenders()[0];
    field->DoAttackInfo(info, false);

    // The receiver plays card 1 on no one; then each of its side attacks it.
    ASSERT_EQ(ops.size(), 3u);
    for (const auto& op : ops) {
        EXPECT_EQ(op->type, Base::EOperationType::PrintCard);
        EXPECT_EQ(op->cardIndex, 1);
    }
    EXPECT_EQ(ops[0]->actor, target);
    EXPECT_FALSE(ops[0]->HasTargetOverride());
    EXPECT_EQ(ops[1]->actor, field->Defenders()[0]);
    EXPECT_EQ(ops[2]->actor, field->Defenders()[2]);
    // The teammates' plays are tied to the receiver by its guid, so they cannot pick another
    // target.
    EXPECT_EQ(ops[1]->targetOverride.targetGuid, target->guid);
    EXPECT_EQ(commands, (std::vector<std::pair<ActorPtr, ActorPtr>>{{target, field->Defenders()[0]}}));

    // A confused actor turns on a teammate, or on no one when alone.
    ops.clear();
    // The hero is the only one on its side, so there is no teammate to aim at and the operation
    // carries no target.
    field->DoAttackInfo(Attack(hero, {{hero, {Action(0, {Flag::LoseControl})}}}), false);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_FALSE(ops[0]->HasTargetOverride());
    ops.clear();
    field->DoAttackInfo(Attack(hero, {{target, {Action(0, {Flag::LoseControl})}}}), false);
    ASSERT_EQ(ops.size(), 1u);
    const std::string aimed = ops[0]->targetOverride.targetGuid;
    // Either teammate will do, since the test does not fix which one is chosen; the receiver
    // itself must not be.
    EXPECT_TRUE(aimed == field->Defenders()[0]->guid || aimed == field->Defenders()[2]->guid);
}

// Two flags in one action act independently: the buffs go, and the charge card is still played by
// the receiver.
TEST_F(ResolutionTest, DisperseClearsTheShownBuffsAndTriggerChargePlaysTheChargeCard) {
    auto field = Start(50, {{1, 2000}}, {{1, 2002}});
    ActorPtr target = field->Defenders()[0];
    target->AddBuff(Base::Utils::GetBuff(30, 2, nullptr));
    target->AddBuff(Base::Utils::GetBuff(7, 2, nullptr));
    std::vector<OpPtr> ops;
    field->events.operationEvent.Add([&](OpPtr op) { ops.push_back(op); });
    field->DoAttackInfo(Attack(field->Attackers()[0], {{target, {Action(0, {Flag::Disperse, Flag::TriggerCharge})}}}),
                        false);
    EXPECT_TRUE(target->GetAllShowBuffs().empty());
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0]->actor, target);
    // The card comes from the special card constants, unlike the forced attacks, which use index
    // 1.
    EXPECT_EQ(ops[0]->cardIndex, Base::BattleActorSpecicalCard::enter);
}

// The list of cards used this turn is cleared except for 620 and 574. Both entries of 100 go, not
// just the first, and the two that stay keep their order.
TEST_F(ResolutionTest, AllSkillCDEndFreesEveryCardButTwo) {
    auto field = Start(50, {{1, 2000}}, {{1, 2002}});
    ActorPtr hero = field->Attackers()[0];
    hero->curTurnUsedCardLst = {100, 620, 102, 574, 100};
    field->DoAttackInfo(Attack(hero, {{hero, {Action(0, {Flag::AllSkillCDEnd})}}}), false);
    EXPECT_EQ(hero->curTurnUsedCardLst, (std::vector<int32_t>{620, 574}));
}

TEST_F(ResolutionTest, PlayerWinEndsTheBattleForTheDefenderAndAnnouncesTheAttacker) {
    for (bool replay : {false, true}) {
        SCOPED_TRACE(replay ? "replay" : "battle");
        // The flag sits on the shared manager and outlives the field, so each round sets it before
        // starting its battle.
        Base::BattleFieldManager::Instance().isReplaying = replay;
        // Both records are emptied for each round; otherwise the second would still see the result
        // of the first.
        player->log.clear();
        winners.clear();
        auto field = Start(50, {{1, 2000}}, {{1, 2002}});
        field->DoAttackInfo(Attack(field->Attackers()[0], {{field->Defenders()[0], {Action(0, {Flag::PlayerWin})}}}),
                            false);
        EXPECT_TRUE(field->IsBattleEnd);
        EXPECT_EQ(field->LoseTeam(), EBattleTeamType::Defender);
        EXPECT_EQ(winners, (std::vector<EBattleTeamType>{EBattleTeamType::Attacker}));
        // One comparison covers both rounds: something must be logged for the player in a battle,
        // and nothing in a replay.
        EXPECT_EQ(player->log.empty(), replay);  // a replay writes nothing back
    }
}

// The hand grows from 0 to 1 with the deck's only card, stays at 1 when the deck is empty, and
// reaches 3 through two draws that do not use the deck.
TEST_F(ResolutionTest, TheShipGetsCardsFromItsDeckOrFromEveryStrategyCard) {
    auto field = Start(50, {{1, 2000}}, {{1, 2002}});
    ActorPtr hero = field->Attackers()[0];
    // A deck of one card, so that the second draw already meets the empty deck.
    field->Strategy().SetDeck({104});
    auto land = [&](Flag f) { field->DoAttackInfo(Attack(hero, {{hero, {Action(0, {f})}}}), false); };
    land(Flag::CardDeckCard);
    land(Flag::CardDeckCard);  // the deck is empty now
    ASSERT_EQ(field->Strategy().Hand().size(), 1u);
    EXPECT_EQ(field->Strategy().Hand()[0]->id, 104);
    // The card belongs to the attacker's ship, although it was the hero who landed the action.
    EXPECT_EQ(field->Strategy().Hand()[0]->bindingActorGuid, field->attacker->shipActor->guid);
    EXPECT_TRUE(field->Strategy().Deck().empty());
    // Drawn from every strategy row, the hand's own included.
    land(Flag::ShipDrawCard);
    land(Flag::ShipDrawCard);
    ASSERT_EQ(field->Strategy().Hand().size(), 3u);
    // The same id twice: a card already in the hand is not left out of the next draw.
    EXPECT_EQ(field->Strategy().Hand()[1]->id, 130);
    EXPECT_EQ(field->Strategy().Hand()[2]->id, 130);
    // One more deployable role from the chess roles.
    const auto before = field->ReinforceRoleLst().size();
    // Checked against the count before, because the list need not be empty at the start.
    land(Flag::RequestReinforce);
    EXPECT_EQ(field->ReinforceRoleLst().size(), before + 1);
}

// Takes the target's balance to zero twice, first without and then with an event actor on the
// field. The event must come both times, the operation only the second time.
TEST_F(ResolutionTest, ABalanceLossLetsTheWeatherGodPlayItsStaggerCardOnTheActor) {
    auto field = Start(50, {{1, 2000}}, {{1, 2002}});
    ActorPtr target = field->Defenders()[0];
    std::vector<OpPtr> ops;
    field->events.operationEvent.Add([&](OpPtr op) { ops.push_back(op); });
    int staggered = 0;
    // Adds 1 only when the event is about the target, so the count would show a stagger reported
    // for the wrong actor by staying behind.
    field->events.BattleActorUnderBPAttackEvent.Add([&](ActorPtr a) { staggered += a == target; });

    // Without a god the event still comes, and no one plays.
    target->BPChange(-target->BalancePoint, false);
    EXPECT_EQ(staggered, 1);
    EXPECT_TRUE(ops.empty());

    field->AddEventActor(3000);
    // The balance is at 0 from the first loss; it needs points again before it can be lost a
    // second time.
    target->BPChange(5, false);
    target->BPChange(-target->BalancePoint, false);
    EXPECT_EQ(staggered, 2);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0]->actor, field->EventActorLst()[0]);
    EXPECT_EQ(ops[0]->type, Base::EOperationType::PrintCard);
    EXPECT_EQ(ops[0]->cardIndex, 101);
    // The 101 is the id of a card and not a place among the actor's cards, as the index 1 of a
    // forced attack is.
    EXPECT_TRUE(ops[0]->indexIsId);
    ASSERT_TRUE(ops[0]->extraParam);
    // The staggered actor is passed on twice, as a pointer in the extra parameter and as a guid in
    // the target override, and both must name the same one.
    EXPECT_EQ(ops[0]->extraParam->target, target);
    EXPECT_EQ(ops[0]->targetOverride.targetGuid, target->guid);
}

}  // namespace
}  // namespace Varnok::Testing
