// Trigger buffs: how they are made and registered, how their card is played for the owner, and how
// each kind answers its battle event.
#include <gtest/gtest.h>

#include "TriggerFixture.h"

namespace Varnok::Testing {
namespace {

using Base::EActorType;
using Base::EMoveEventType;
using Base::EOperationType;

// The trigger cards an event about a new actor of that type on that cell plays.
struct ActorCase {
    const char* what;
    Coordinate cell;
    EActorType type;
    // Card ids in the order they must be played; an empty list means the event must play nothing.
    std::vector<int32_t> played;
};

TEST_F(TriggerTest, TheFactoryMakesTriggerBuffsThatNeverCountDown) {
    auto buff = Base::Utils::GetBuff(-1, 1, nullptr);
    // The factory hands out a plain buff pointer for id -1, and callers must cast it to reach the
    // trigger's own fields.
    auto trigger = std::dynamic_pointer_cast<TriggerBuff>(buff);
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->driveTypeLst, std::vector<Base::EBuffDriveType>{Base::EBuffDriveType::Forever});

    Config::BaseSkillEffect entry;
    entry.key = 16;
    entry.value = 303;
    entry.paramId = 30;
    entry.buffDuration = 3;
    // The entry's value becomes the card id and its buffDuration the trigger's duration; paramId
    // is taken over under its own name.
    trigger->InitListener(ETriggerType::SelfBuffLayer, entry);
    EXPECT_EQ(trigger->triggerId, ETriggerType::SelfBuffLayer);
    EXPECT_EQ(trigger->cardId, 303);
    EXPECT_EQ(trigger->paramId, 30);
    // TriggerBuff has a duration of its own that hides the inherited one: the same object gives 3
    // through trigger and 1 through the base pointer below.
    EXPECT_EQ(trigger->duration, 3);
    // The inherited layer count is left alone.
    EXPECT_EQ(buff->duration, 1);

    // It lives in the trigger list, not among the holder's buffs, and turn drives do not reach it.
    field.round = 2;
    auto owner = field.Place({-1, 0});
    Give(owner, ETriggerType::SelfHit);
    // A drive of -1 takes from the buffs it reaches. Neither the turn drive nor the trigger's own
    // Forever drive removes it.
    owner->UpdateActorBuffs(Base::EBuffDriveType::Turn, -1);
    owner->UpdateActorBuffs(Base::EBuffDriveType::Forever, -1);
    ASSERT_EQ(owner->triggerBuffs.size(), 1u);
    EXPECT_TRUE(owner->buffDic.empty());
    EXPECT_EQ(Registered().size(), 1u);
}

TEST_F(TriggerTest, ForeverTriggersPlayAtBattleStartOrAtOnce) {
    auto owner = field.Place({-1, 0});
    // Before the first round (set-up): registered, played when the battle starts.
    auto early = Give(owner, ETriggerType::Forever, 300);
    // The round has not been set yet, which is what makes this the set-up phase for the trigger.
    EXPECT_EQ(Registered().size(), 1u);
    EXPECT_TRUE(field.PlayedCards().empty());
    field.events.BattleStartEvent();
    EXPECT_EQ(field.PlayedCards(), std::vector<int32_t>{300});

    // Granted in round 3: played at once and never registered.
    field.round = 3;
    Give(owner, ETriggerType::Forever, 301);
    EXPECT_EQ(field.PlayedCards(), (std::vector<int32_t>{300, 301}));
    // Card 300 was not played a second time, and the late trigger stays out of the list, so a
    // later battle start event could not play 301 again.
    ASSERT_EQ(Registered().size(), 1u);
    EXPECT_EQ(Registered()[0], early);

    // Other kinds register whenever they come.
    Give(owner, ETriggerType::SelfHit);
    EXPECT_EQ(Registered().size(), 2u);
}

TEST_F(TriggerTest, TheCardIsAGeneratedPrintCardOfTheOwner) {
    field.round = 2;
    auto owner = field.Place({-1, 0});
    auto holder = field.Place({-1, 1});
    auto enemy = field.Place({1, 0});
    // The last argument hangs the trigger on holder while owner stays the one it acts for. Keeping
    // the two apart lets the checks below tell which of them plays the card.
    auto trigger = Give(owner, ETriggerType::EnemyMove, 302, 0, 0, holder);
    trigger->level = 3;

    enemy->MoveEnd();
    ASSERT_EQ(field.operations.size(), 1u);
    // The fixture records each operation together with a flag that tells generated operations
    // apart.
    const auto& [op, generated] = field.operations[0];
    EXPECT_TRUE(generated);
    EXPECT_EQ(op->type, EOperationType::PrintCard);
    EXPECT_EQ(op->actor, owner);  // the owner plays, not the holder
    EXPECT_EQ(op->creatureGuid, owner->creature->guid);
    EXPECT_EQ(op->cardIndex, 302);
    EXPECT_TRUE(op->indexIsId);
    EXPECT_EQ(op->level, 3);
    EXPECT_TRUE(op->isTrigger);
    EXPECT_EQ(op->triggerType, ETriggerType::EnemyMove);
    EXPECT_EQ(op->sourceSkillId, -1);  // no source effect
    ASSERT_NE(op->extraParam, nullptr);
    // The mover travels with the operation as its target, and a card that asks for it, like 302,
    // turns this into the target override checked below.
    EXPECT_EQ(op->extraParam->target, enemy);
    // The card aims at the event's actor.
    ASSERT_TRUE(op->HasTargetOverride());
    EXPECT_EQ(op->targetOverride.targetGuid, enemy->guid);
    EXPECT_EQ(op->targetOverride.targetPosId, 8);
    EXPECT_EQ(op->targetOverride.targetTeam, 0);

    // The battle screen hears of it.
    ASSERT_EQ(field.infos.size(), 1u);
    EXPECT_EQ(field.infos[0].printCardType, 0);
    EXPECT_EQ(field.infos[0].self, owner);
    EXPECT_EQ(field.infos[0].sourceBuff, trigger);
    EXPECT_EQ(field.infos[0].battleFieldInfoType, Base::EBattleFieldInfoType::PrintCard);

    // A card without receiverCustomTar keeps its own target choice.
    Give(owner, ETriggerType::EnemyMove, 300, 0, 0, holder);
    field.operations.clear();
    enemy->MoveEnd();
    // The first trigger is still registered, so one move plays both. They play in the order they
    // were granted: 302 with an override, then 300 without.
    ASSERT_EQ(field.operations.size(), 2u);
    EXPECT_TRUE(field.operations[0].first->HasTargetOverride());
    EXPECT_FALSE(field.operations[1].first->HasTargetOverride());
}

// A trigger carried to another receiver is made afresh from its source effect: the owner and the
// source skill come from that effect, not from the holder.
TEST_F(TriggerTest, ATriggerFromAnEffectPlaysForTheEffectsActor) {
    field.round = 2;
    auto owner = field.Place({-1, 0});
    auto holder = field.Place({1, 0});
    auto effect = Base::Utils::CreateActionEffect(owner, *Config::GetConfig<Config::SkillConfig>(100));
    auto trigger = std::dynamic_pointer_cast<TriggerBuff>(Base::Utils::GetBuff(-1, 1, effect));
    ASSERT_NE(trigger, nullptr);
    Config::BaseSkillEffect entry;
    entry.key = static_cast<int32_t>(ETriggerType::SelfHit);
    entry.value = 300;
    trigger->InitListener(ETriggerType::SelfHit, entry);
    // No self is set here: the owner is worked out from the source effect's actor.
    EXPECT_EQ(trigger->Owner(), owner);
    holder->AddBuff(trigger);

    field.RaiseBattleActorBeHit(holder, -2);  // the holder is not the owner
    EXPECT_TRUE(field.operations.empty());
    field.RaiseBattleActorBeHit(owner, -2);
    ASSERT_EQ(field.operations.size(), 1u);
    EXPECT_EQ(field.operations[0].first->actor, owner);
    // The id of the effect's skill row, where a trigger without a source effect reports -1.
    EXPECT_EQ(field.operations[0].first->sourceSkillId, 100);
}

// Each trigger is weighed by itself when the event comes. A refused card is skipped without
// stopping those behind it, and its trigger stays registered: 300 is silent during the stun and
// plays at the next dodge.
TEST_F(TriggerTest, TheOwnerMustBeAbleToActAndHoldTheCardsBuffs) {
    field.round = 2;
    auto owner = field.Place({-1, 0});
    Give(owner, ETriggerType::SelfDodge, 300);
    Give(owner, ETriggerType::SelfDodge, 301);  // ignores stun
    Give(owner, ETriggerType::SelfDodge, 303);  // needs two layers of buff 30

    owner->AddBuff(Base::Utils::GetBuff(3, 1, nullptr));  // stunned
    field.ActorDodgeEvent(owner);
    // The stun stops 300, and 303 lacks its layers of buff 30 as well.
    EXPECT_EQ(field.PlayedCards(), std::vector<int32_t>{301});

    owner->RemoveBuff(3);
    owner->AddBuff(Base::Utils::GetBuff(30, 1, nullptr));
    field.operations.clear();
    field.ActorDodgeEvent(owner);
    // One layer of buff 30 is still short of the two that 303 needs; the second layer below lets
    // it through.
    EXPECT_EQ(field.PlayedCards(), (std::vector<int32_t>{300, 301}));

    owner->AddBuff(Base::Utils::GetBuff(30, 1, nullptr));
    field.operations.clear();
    field.ActorDodgeEvent(owner);
    EXPECT_EQ(field.PlayedCards(), (std::vector<int32_t>{300, 301, 303}));
    // Nothing is paid: the layers stay.
    EXPECT_EQ(owner->GetBuffLeftTime(30), 2);

    // A trigger whose card has no row fails when it fires.
    Give(owner, ETriggerType::SelfDodge, 999);
    EXPECT_THROW(field.ActorDodgeEvent(owner), std::runtime_error);
}

TEST_F(TriggerTest, DeathTriggersFollowSidesPrisonersAndGods) {
    field.round = 2;
    auto owner = field.Place({-1, 0});
    auto ally = field.Place({-1, 1});
    auto enemy = field.Place({1, 0});
    Give(owner, ETriggerType::AllyDeath, 300);
    Give(owner, ETriggerType::AnyDeath, 301);
    Give(owner, ETriggerType::EnemyDeath, 302);

    // For ordinary actors the side decides: a death on the owner's side plays 300 and 301, one on
    // the other side 301 and 302. A prisoner counts as ally and enemy at once wherever it stands,
    // so all three play. A god's death answers nothing, not even AnyDeath.
    const std::vector<ActorCase> cases = {
        {"an ally", {-2, 0}, EActorType::Actor, {300, 301}},
        {"an enemy", {2, 0}, EActorType::Actor, {301, 302}},
        {"a prisoner on the owner's side", {-2, 1}, EActorType::Prisoner, {300, 301, 302}},
        {"a prisoner on the other side", {2, 1}, EActorType::Prisoner, {300, 301, 302}},
        {"a god", {1, 1}, EActorType::God, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto dead = field.Place(c.cell, c.type);
        // Cleared after placing and before the death, so that only the death's own cards are
        // compared.
        field.operations.clear();
        dead->LeaveBattle();
        EXPECT_EQ(field.PlayedCards(), c.played);
    }

    // The owner's own death: its triggers leave with it before the death is heard.
    field.operations.clear();
    // Taking all its health sends the owner through the real death path, not through LeaveBattle
    // as in the cases above.
    owner->HPChange(-owner->CurrentHp, false);
    EXPECT_TRUE(field.PlayedCards().empty());
    EXPECT_TRUE(Registered().empty());
    (void)ally;
    (void)enemy;
}

// Triggers leave with their holder, not with their owner, so the two hung on holder are still
// there when the prisoner's death is heard. The card then decides whether a dead owner may play:
// 301, which ignores stun, passes, and 300 does not.
TEST_F(TriggerTest, ADyingPrisonerAnswersTheTriggersItOwnsButOthersHold) {
    field.round = 2;
    auto prisoner = field.Place({-1, 0}, EActorType::Prisoner);
    auto holder = field.Place({-1, 1});
    Give(prisoner, ETriggerType::AnyDeath, 301, 0, 0, holder);  // played though its owner is dead
    Give(prisoner, ETriggerType::AnyDeath, 300, 0, 0, holder);  // stopped: the owner cannot act
    Give(prisoner, ETriggerType::AllyDeath, 300);               // held by the prisoner: gone with it
    prisoner->HPChange(-prisoner->CurrentHp, false);
    EXPECT_EQ(field.PlayedCards(), std::vector<int32_t>{301});
}

TEST_F(TriggerTest, StunTriggersAnswerEnemiesOnly) {
    field.round = 2;
    auto owner = field.Place({-1, 0});
    auto ally = field.Place({-1, 1});
    auto enemy = field.Place({1, 0});
    auto other = field.Place({1, 1});
    Give(owner, ETriggerType::EnemyStun, 300);
    Give(owner, ETriggerType::EnemyStunBySelf, 301);

    // attackSource names who struck the actor, and EnemyStunBySelf compares it with the trigger's
    // owner.
    enemy->attackSource = owner;
    other->attackSource = ally;
    field.events.BattleActorUnderBPAttackEvent(enemy);
    field.events.BattleActorUnderBPAttackEvent(other);
    field.events.BattleActorUnderBPAttackEvent(ally);
    // The enemy struck by the owner plays 300 and 301, the one struck by the ally only 300, and
    // the stunned ally nothing.
    EXPECT_EQ(field.PlayedCards(), (std::vector<int32_t>{300, 301, 300}));
    EXPECT_EQ(field.operations[0].first->extraParam->target, enemy);
    EXPECT_EQ(field.operations[1].first->extraParam->target, enemy);
    EXPECT_EQ(field.operations[2].first->extraParam->target, other);
}

// The kinds that answer one event of their owner (and not of anyone else), with what they pass on.
TEST_F(TriggerTest, OwnerEventsPlayWithTheirParameter) {
    field.round = 2;
    auto owner = field.Place({-1, 0});
    auto ally = field.Place({-1, 1});
    auto enemy = field.Place({1, 0});

    struct Case {
        const char* what;
        ETriggerType kind;
        // The lambdas below refer to field and enemy of this test, so the table must not outlive
        // it.
        std::function<void(const ActorPtr&)> raise;  // the event, about the given actor
        int32_t param1;
        bool hasTarget;
    };
    const std::vector<Case> cases = {
        {"action start", ETriggerType::SelfActionStart, [&](const ActorPtr& a) { field.events.BattleActorSelfStartEvent(a); }, 0, false},
        {"dodge", ETriggerType::SelfDodge, [&](const ActorPtr& a) { field.ActorDodgeEvent(a); }, 0, false},
        {"critical", ETriggerType::SelfCritical, [&](const ActorPtr& a) { field.RaiseActorScenarioCritical(a, {enemy}); }, 0, false},
        {"recovery", ETriggerType::SelfRecovery, [&](const ActorPtr& a) { field.events.BattleActorHPChangeEvent(a, 4, false); }, 4, false},
        {"hit", ETriggerType::SelfHit, [&](const ActorPtr& a) { field.RaiseBattleActorBeHit(a, -6); }, -6, false},
        {"move", ETriggerType::SelfMove, [&](const ActorPtr& a) { field.events.BattleActorMoveEndEvent(a, EMoveEventType::Back); }, 0, true},
        {"command", ETriggerType::Command, [&](const ActorPtr& a) { field.events.BattleActorCommandEvent(a, nullptr); }, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the trigger of the case before; otherwise a leftover kind could answer and blur
        // which one played.
        Base::TriggerBuffManager::Instance().Clean();
        Give(owner, c.kind);
        field.operations.clear();
        // The same event about an ally comes first and has to stay silent, which shows that the
        // trigger compares the actor with its owner.
        c.raise(ally);
        EXPECT_TRUE(field.operations.empty());
        c.raise(owner);
        ASSERT_EQ(field.operations.size(), 1u);
        const auto& op = field.operations[0].first;
        EXPECT_EQ(op->triggerType, c.kind);
        // A missing extraParam is read as 0, so an expected 0 covers both no parameter and a
        // parameter of 0.
        EXPECT_EQ(op->extraParam ? op->extraParam->param1 : 0, c.param1);
        EXPECT_EQ(op->extraParam && op->extraParam->target, c.hasTarget);
    }

    // Losses are no recovery and gains no hit; a command hands its target on.
    Base::TriggerBuffManager::Instance().Clean();
    Give(owner, ETriggerType::SelfRecovery);
    Give(owner, ETriggerType::SelfHit);
    Give(owner, ETriggerType::Command);
    field.operations.clear();
    // The bounds exclude zero on both sides: recovery needs a change above 0 and a hit one below
    // 0, so -3 and 0 are no recovery, and 0 and 2 are no hit.
    field.events.BattleActorHPChangeEvent(owner, -3, false);
    field.events.BattleActorHPChangeEvent(owner, 0, false);
    field.RaiseBattleActorBeHit(owner, 0);
    field.RaiseBattleActorBeHit(owner, 2);
    EXPECT_TRUE(field.operations.empty());
    // The table's command case passed a null target and got none; with a real one the card
    // receives it.
    field.events.BattleActorCommandEvent(owner, enemy);
    ASSERT_EQ(field.operations.size(), 1u);
    EXPECT_EQ(field.operations[0].first->extraParam->target, enemy);
}

TEST_F(TriggerTest, HitsOfOwnerAndAllies) {
    field.round = 2;
    auto owner = field.Place({-1, 0});
    Give(owner, ETriggerType::AllyHit, 300);
    Give(owner, ETriggerType::SelfHit, 301);

    // Being on the same side is not enough: of the allied types tried, the ordinary actor, the
    // boss and the headquarters count for AllyHit, while the tower and the prisoner do not.
    const std::vector<ActorCase> cases = {
        {"an ally", {-1, 1}, EActorType::Actor, {300}},
        {"an allied boss", {-2, 0}, EActorType::Boss, {300}},
        {"an allied headquarters", {-2, 1}, EActorType::HQ, {300}},
        {"an allied tower", {-2, -1}, EActorType::AutoActor, {}},
        {"an allied prisoner", {-1, -1}, EActorType::Prisoner, {}},
        {"an enemy", {1, 0}, EActorType::Actor, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto hit = field.Place(c.cell, c.type);
        field.operations.clear();
        field.RaiseBattleActorBeHit(hit, -5);
        EXPECT_EQ(field.PlayedCards(), c.played);
    }
    field.operations.clear();
    field.RaiseBattleActorBeHit(owner, -1);
    // The owner is not its own ally, so its hit plays 301 and leaves 300 silent.
    EXPECT_EQ(field.PlayedCards(), std::vector<int32_t>{301});
    EXPECT_EQ(field.operations[0].first->extraParam->param1, -1);
}

TEST_F(TriggerTest, AHitAbsorbedByShieldsStillFiresHitTriggers) {
    field.round = 2;
    auto owner = field.Place({-1, 0});
    auto ally = field.Place({-1, 1});
    auto enemy = field.Place({1, 0});
    Give(owner, ETriggerType::AllyHit, 300);
    Give(ally, ETriggerType::SelfHit, 301);
    // A shield of 50 against a blow of 5 takes all of it, so the health check below holds while
    // the hit is still raised.
    ally->battleAttr.AddAttrValue(Base::EBattleAttribute::Shield, 50);

    auto summary = std::make_shared<Base::CardEffectSimpleInfo>();
    summary->damage = 5;
    // The action is given the attacker as a raw pointer, so enemy has to stay alive until BeDamage
    // returns.
    Base::AttackActionData action(enemy.get(), summary, false);
    const int32_t hpBefore = ally->CurrentHp;
    ally->BeDamage(enemy, action);
    EXPECT_EQ(ally->CurrentHp, hpBefore);
    // Both kinds answer the one event, in the order they were granted: the ally's own SelfHit
    // comes second although the blow fell on the ally.
    EXPECT_EQ(field.PlayedCards(), (std::vector<int32_t>{300, 301}));
}

TEST_F(TriggerTest, WillUnderAttackIsAppliedAtOnce) {
    field.round = 2;
    auto owner = field.Place({-1, 0});
    auto ally = field.Place({-1, 1});
    auto enemy = field.Place({1, 0});
    Give(owner, ETriggerType::WillUnderAttack, 300);

    // The first argument is the actor about to be struck and the second the striker; the trigger
    // needs its owner as the first and an enemy as the second.
    field.events.BattleActorWillUnderAttackEvent(owner, ally);  // a friend's blow
    field.events.BattleActorWillUnderAttackEvent(ally, enemy);  // someone else is attacked
    EXPECT_TRUE(field.quickOperations.empty());
    field.events.BattleActorWillUnderAttackEvent(owner, enemy);
    ASSERT_EQ(field.quickOperations.size(), 1u);
    EXPECT_TRUE(field.quickOperations[0]->isTrigger);
    EXPECT_EQ(field.quickOperations[0]->triggerType, ETriggerType::WillUnderAttack);
    // The card takes the quick path in place of the queue, so it must not turn up in both. The
    // battle screen is still told once.
    EXPECT_TRUE(field.operations.empty());
    EXPECT_EQ(field.infos.size(), 1u);
}

TEST_F(TriggerTest, BuffTriggersTrackTheirBuff) {
    field.round = 2;
    auto owner = field.Place({-1, 0});
    auto ally = field.Place({-1, 1});
    Give(owner, ETriggerType::SelfAddBuff, 300, 30);
    Give(owner, ETriggerType::SelfRemoveBuff, 301, 30);
    Give(owner, ETriggerType::OtherAddBuff, 302, 30);
    Give(owner, ETriggerType::OtherRemoveBuff, 304, 30);
    Give(owner, ETriggerType::SelfAddBuff, 100, 3);  // another buff

    owner->AddBuff(Base::Utils::GetBuff(30, 2, nullptr));
    ally->AddBuff(Base::Utils::GetBuff(30, 1, nullptr));
    // Taking one of the owner's two layers already counts as a removal, although the buff itself
    // stays on.
    owner->RemoveBuffDuration(30, 1);
    ally->RemoveBuff(30);
    // One card per change, in the order of the changes. Card 100 is missing because its trigger
    // watches buff 3, and the owner's and the ally's changes never play each other's cards.
    EXPECT_EQ(field.PlayedCards(), (std::vector<int32_t>{300, 302, 301, 304}));
    // param1 is the changed buff's layer count.
    EXPECT_EQ(field.operations[0].first->extraParam->param1, 2);
    EXPECT_EQ(field.operations[1].first->extraParam->param1, 1);
}

// The trigger does not fire just once on crossing the threshold of 3. It plays again at every
// change that leaves 3 layers or more, even when the change is a loss.
TEST_F(TriggerTest, SelfBuffLayerFiresWhileTheLayersReachTheThreshold) {
    field.round = 2;
    auto owner = field.Place({-1, 0});
    Give(owner, ETriggerType::SelfBuffLayer, 300, 30, 3);

    // The list is not cleared between the steps, so this is a running total: an unchanged number
    // means that the last step played nothing.
    const auto played = [&] { return field.PlayedCards().size(); };
    owner->AddBuff(Base::Utils::GetBuff(30, 2, nullptr));
    EXPECT_EQ(played(), 0u);  // 2 layers
    owner->AddBuff(Base::Utils::GetBuff(30, 1, nullptr));
    EXPECT_EQ(played(), 1u);  // 3
    owner->AddBuff(Base::Utils::GetBuff(30, 1, nullptr));
    EXPECT_EQ(played(), 2u);  // 4
    owner->RemoveBuffDuration(30, 1);
    EXPECT_EQ(played(), 3u);  // back to 3
    owner->RemoveBuffDuration(30, 1);
    EXPECT_EQ(played(), 3u);  // 2: below the threshold
}

TEST_F(TriggerTest, MoveTriggersFilterByMoveType) {
    field.round = 2;
    auto owner = field.Place({-1, 0});
    auto ally = field.Place({-1, 1});
    auto front = field.Place({1, 0});
    auto back = field.Place({2, 0});
    Give(owner, ETriggerType::EnemyMove, 300, 1);  // front only
    Give(owner, ETriggerType::EnemyMove, 301, 0);  // any
    Give(owner, ETriggerType::SelfMove, 302, 2);   // back only

    front->MoveEnd();
    back->MoveEnd();
    ally->MoveEnd();
    owner->MoveEnd();  // the owner stands in front
    // The front enemy plays both EnemyMove cards and the back one only the unfiltered 301. The
    // ally is no enemy, and the owner in front fails its own filter for the back.
    EXPECT_EQ(field.PlayedCards(), (std::vector<int32_t>{300, 301, 301}));
    // The filter looks at where the actor stands when its move ends, so a new coordinate before
    // the second MoveEnd is enough to make it a move to the back.
    owner->Coord = {-2, 0};
    owner->MoveEnd();
    EXPECT_EQ(field.PlayedCards(), (std::vector<int32_t>{300, 301, 301, 302}));
    EXPECT_EQ(field.operations[3].first->extraParam->target, owner);
}

TEST_F(TriggerTest, ScenarioEndTriggersAnswerNormalActionsAndTheChargeCard) {
    field.round = 2;
    auto owner = field.Place({-1, 0});
    Give(owner, ETriggerType::SelfScenarioEnd, 300);
    Give(owner, ETriggerType::SelfChargeSkill, 301);

    struct Case {
        const char* what;
        int32_t cardId;
        bool printCard;
        int32_t useCardIndex;
        std::vector<int32_t> played;
    };
    // Card 100 appears three times with different results, so the id alone decides nothing. From
    // the hand it is a normal action; printed with its own id it answers nothing; printed with
    // index -5 it is the charge card and plays 301 in place of 300. The wait card and the basic
    // action are printed too but still count as normal actions.
    const std::vector<Case> cases = {
        {"a hand card", 100, false, 0, {300}},
        {"the wait card", 32, true, -4, {300}},
        {"a printed card", 100, true, 100, {}},
        {"a printed basic action", 304, true, 304, {300}},
        {"the charge card", 100, true, -5, {301}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto card = std::make_shared<Base::Card>(c.cardId, owner->guid);
        auto scenario = std::make_shared<Base::BattleCardScenario>(owner, card, c.printCard, nullptr);
        // The index has to be in place before the scenario ends, since the end event is where the
        // triggers read it.
        scenario->useCardIndex = c.useCardIndex;
        field.operations.clear();
        field.DoScenarioCardEnd(scenario);
        EXPECT_EQ(field.PlayedCards(), c.played);
    }
    // Someone else's scenario is not the owner's.
    auto other = field.Place({-1, 1});
    auto scenario = std::make_shared<Base::BattleCardScenario>(other, std::make_shared<Base::Card>(100, other->guid),
                                                               false, nullptr);
    field.operations.clear();
    field.DoScenarioCardEnd(scenario);
    EXPECT_TRUE(field.PlayedCards().empty());
}

TEST_F(TriggerTest, HealTriggersPlayTargetByTarget) {
    field.round = 2;
    auto owner = field.Place({-1, 0});
    // The owner is among the healed, so healing oneself counts like healing others.
    std::vector<ActorPtr> healed = {field.Place({-1, 1}), field.Place({-2, 0}), owner};
    Give(owner, ETriggerType::SelfDoHeal, 300);
    Give(owner, ETriggerType::SelfDoHeal, 301);

    // The owner is healed here too, but the healer is somebody else, and SelfDoHeal asks who
    // heals.
    field.RaiseActorScenarioHeal(healed[0], healed);  // someone else healed
    EXPECT_TRUE(field.operations.empty());
    field.RaiseActorScenarioHeal(owner, healed);
    // Three targets times two triggers gives six cards.
    ASSERT_EQ(field.operations.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        // Both triggers play for one target before the next target's turn. Operation 3, for
        // example, is card 301 (3 is odd) on healed[1] (3 / 2 = 1).
        EXPECT_EQ(field.operations[i].first->cardIndex, i % 2 == 0 ? 300 : 301);
        EXPECT_EQ(field.operations[i].first->extraParam->target, healed[i / 2]);
    }
}

TEST_F(TriggerTest, TriggersLeaveWithTheirHolderAndAtBattleEnd) {
    field.round = 2;
    auto owner = field.Place({-1, 0});
    auto holder = field.Place({-1, 1});
    auto kept = Give(owner, ETriggerType::SelfDodge, 300);
    Give(owner, ETriggerType::SelfDodge, 301, 0, 0, holder);

    holder->DoLeaveBattle();  // switched out
    // The trigger for 301 is gone although its owner still stands on the field: the holder's
    // leaving is what counts.
    ASSERT_EQ(Registered().size(), 1u);
    EXPECT_EQ(Registered()[0], kept);
    field.ActorDodgeEvent(owner);
    EXPECT_EQ(field.PlayedCards(), std::vector<int32_t>{300});

    // Clean empties the manager's list, so the owner's next dodge finds nothing to play even
    // though the owner has not left.
    Base::TriggerBuffManager::Instance().Clean();
    field.operations.clear();
    field.ActorDodgeEvent(owner);
    EXPECT_TRUE(field.operations.empty());
}

TEST_F(TriggerTest, ADispatchWorksOnItsSnapshot) {
    field.round = 2;
    auto owner = field.Place({-1, 0});
    auto enemy = field.Place({1, 0});
    Give(owner, ETriggerType::SelfDodge, 300);
    // A handler of the same event grants another trigger of the same kind and drops the first.
    bool once = false;
    // The information event is raised while a card is being played, so this handler changes the
    // manager's list in the middle of the dispatch.
    field.events.battleFieldInfoEvent.Add([&](const Base::BattleFieldInfo&) {
        // Each further card raises the event again. Without the guard the list would be cleaned
        // and filled anew for every card.
        if (once) return;
        once = true;
        Base::TriggerBuffManager::Instance().Clean();
        Give(owner, ETriggerType::SelfDodge, 301);
        Give(owner, ETriggerType::SelfDodge, 302);
    });
    Give(owner, ETriggerType::SelfDodge, 304);
    field.ActorDodgeEvent(owner);
    // Both triggers of the snapshot play; the new ones wait for the next dodge.
    EXPECT_EQ(field.PlayedCards(), (std::vector<int32_t>{300, 304}));
    field.operations.clear();
    field.ActorDodgeEvent(owner);
    // The Clean inside the handler did take effect for later events: 300 and 304 are gone, and the
    // two triggers granted during the first dodge now answer.
    EXPECT_EQ(field.PlayedCards(), (std::vector<int32_t>{301, 302}));
    (void)enemy;
}

}  // namespace
}  // namespace Varnok::Testing
