// Cards: the choice of scenario group, condition draws, the steps of a card scenario and what a
// played step sets off (counter attacks, kill cards, critical and heal callbacks).
#include "ActorFixture.h"

#include "core/Random.h"

namespace Varnok::Testing {
namespace {

using Base::BattleActorScenario;
using Base::BattleCardScenario;
using Base::Card;
using Base::EOperationType;
using Base::PlayerOperation;

class CardScenarioTest : public ActorTest {
protected:
    // Call this before Play: a step already has its targetSelectResult when GenerateScenarios
    // returns, so a later change of the fixed target doesn't serve as its first aim.
    void AimAt(const ActorPtr& target) { field.fixedTarget = std::make_shared<Base::TargetSelectResult>(target); }

    // Only builds the scenario; nothing is hit until the caller runs DoLogicScenario, ApplyEffect
    // or the single steps. The result is null when the actor can't act or no group qualifies.
    std::shared_ptr<BattleCardScenario> Play(const ActorPtr& actor, int32_t cardId, int32_t index = 0,
                                             bool print = false) {
        auto card = std::make_shared<Card>(cardId, actor->guid);
        auto operation = std::make_shared<PlayerOperation>(print ? EOperationType::PrintCard : EOperationType::Card, actor);
        operation->cardIndex = index;
        return card->GenerateScenarios(actor, false, print, nullptr, operation);
    }
};

TEST_F(CardScenarioTest, TheFirstQualifyingGroupIsPlayed) {
    auto actor = field.Place(2000, {-1, 0});
    auto target = field.Place(2001, {1, 0});
    AimAt(target);
    auto plain = Play(actor, 120);
    ASSERT_TRUE(plain);
    ASSERT_EQ(plain->actorScenarios.size(), 1u);
    EXPECT_EQ(plain->actorScenarios[0]->skillID, 100);

    // Card, actor and target stay the same, so the added buff alone moves the choice from the
    // group with skill 100 to the one with skill 102.
    target->AddBuff(Buff(5, 1));
    auto bleeding = Play(actor, 120);
    EXPECT_EQ(bleeding->actorScenarios[0]->skillID, 102);
}

// The second Random condition of a group is drawn only when the first one fails.
TEST_F(CardScenarioTest, RandomConditionsDrawOnlyWhenReached) {
    bool sawOneDraw = false, sawTwoDraws = false;
    for (int32_t seed = 1; seed <= 40; ++seed) {
        TestField battle(seed);
        auto actor = battle.Place(2000, {-1, 0});
        battle.fixedTarget = std::make_shared<Base::TargetSelectResult>(battle.Place(2001, {1, 0}));
        Base::Utils::SyncRandom twin(seed);
        const bool first = twin.GetRandomBool(0.3f);
        // The && skips the second draw once the first has succeeded, as the card must do. Each
        // condition has a chance of 0.3, so skill 102 comes up with 1 - 0.7 * 0.7 = 0.51. Drawing
        // both every time would leave the chance unchanged but shift all later random results of
        // the battle.
        const bool second = !first && twin.GetRandomBool(0.3f);
        (first ? sawOneDraw : sawTwoDraws) = true;

        auto card = std::make_shared<Card>(121, actor->guid);
        auto scenario = card->GenerateScenarios(actor, false, false, nullptr,
                                                std::make_shared<PlayerOperation>(EOperationType::Card, actor));
        ASSERT_TRUE(scenario);
        EXPECT_EQ(scenario->actorScenarios[0]->skillID, first || second ? 102 : 100) << seed;
        EXPECT_EQ(battle.random.GetRandom(0, 1000000), twin.GetRandom(0, 1000000)) << seed;
    }
    EXPECT_TRUE(sawOneDraw);
    EXPECT_TRUE(sawTwoDraws);
}

TEST_F(CardScenarioTest, StepsOfACardScenario) {
    auto actor = field.Place(2000, {-1, 0});
    auto target = field.Place(2001, {1, 0});
    AimAt(target);
    field.scenarioId = 4;
    auto card = std::make_shared<Card>(122, actor->guid);
    auto operation = std::make_shared<PlayerOperation>(EOperationType::Card, actor);
    operation->cardIndex = 2;
    operation->sourceSkillId = 9;
    operation->extraParam = std::make_shared<Base::UseCardParam>(3);
    auto scenario = card->GenerateScenarios(actor, false, false, nullptr, operation);

    ASSERT_TRUE(scenario);
    EXPECT_EQ(scenario->id, 4);
    EXPECT_EQ(field.scenarioId, 5);
    EXPECT_EQ(scenario->useCardIndex, 2);
    EXPECT_EQ(scenario->sourceSkillId, 9);
    ASSERT_EQ(scenario->actorScenarios.size(), 2u);
    const auto& command = scenario->actorScenarios[0];
    const auto& self = scenario->actorScenarios[1];
    EXPECT_EQ(command->id, 0);
    EXPECT_EQ(self->id, 1);
    EXPECT_EQ(command->source, target);  // the target acts
    // source is whoever performs the step, instigator whoever played the card; in this first step
    // they are two different actors.
    EXPECT_EQ(command->instigator, actor);
    EXPECT_EQ(command->targetSelectResult->actor, target);
    EXPECT_EQ(self->source, actor);
    EXPECT_EQ(self->targetSelectResult->actor, actor);  // aimed at the actor itself
    EXPECT_NE(command->targetSelectResult, self->targetSelectResult);
    EXPECT_EQ(self->extraParam, operation->extraParam);
    EXPECT_TRUE(self->isNormalAction);
    // The scenario owns its steps and a step refers back weakly, which avoids an ownership cycle.
    // Whoever runs a step by itself has to keep the scenario alive for lock() to find it.
    EXPECT_EQ(self->cardScenario.lock(), scenario);
}

TEST_F(CardScenarioTest, NoScenarioWithoutActionOrQualifyingGroup) {
    auto actor = field.Place(2000, {-1, 0});
    AimAt(field.Place(2001, {1, 0}));
    actor->battleAttr.AddFlagValue(Base::EBattleActorFlag::Stun, 1);
    EXPECT_FALSE(Play(actor, 100));
    auto card = std::make_shared<Card>(100, actor->guid);
    // The same stunned actor gets its scenario when the second argument is true. This call also
    // shows that the operation may be null.
    EXPECT_TRUE(card->GenerateScenarios(actor, true, false, nullptr, nullptr));

    auto other = field.Place(2000, {-1, 1});
    other->AddBuff(Buff(5, 1));
    // Scenario numbers can have gaps, so they identify scenarios but don't count them.
    const int32_t before = field.scenarioId;
    EXPECT_FALSE(Play(other, 123));
    EXPECT_EQ(field.scenarioId, before + 1);  // the number is taken all the same
}

TEST_F(CardScenarioTest, PrintCardsAreNormalActionsOnlyForTheWaitCard) {
    auto actor = field.Place(2000, {-1, 0});
    AimAt(field.Place(2001, {1, 0}));
    // Operation type and card decide together: as a PrintCard operation the wait card 32 is a
    // normal action and 100 is not, while 100 played as a plain Card operation is.
    EXPECT_TRUE(Play(actor, 32, 32, true)->actorScenarios[0]->isNormalAction);
    EXPECT_FALSE(Play(actor, 100, 100, true)->actorScenarios[0]->isNormalAction);
    EXPECT_TRUE(Play(actor, 100, 0, false)->actorScenarios[0]->isNormalAction);
}

TEST_F(CardScenarioTest, APlayedStepDamagesAndEnds) {
    auto actor = field.Place(2000, {-1, 0});
    auto target = field.Place(2001, {1, 0});
    AimAt(target);
    auto scenario = Play(actor, 100);
    scenario->DoLogicScenario();
    EXPECT_EQ(target->CurrentHp, 5);
    EXPECT_EQ(field.scenarioCalls, (std::vector<std::string>{"start", "step start", "step end", "end"}));
    const auto& step = scenario->actorScenarios[0];
    ASSERT_TRUE(step->attackInfo);
    EXPECT_EQ(step->attackInfo->originTarget, target);
    EXPECT_EQ(step->attackInfo->sourceCardId, 100);
    EXPECT_EQ(step->attackInfo->animationState, "Attack1");
    EXPECT_TRUE(step->attackInfo->isAttackAction);
    EXPECT_TRUE(step->IsValid());
    EXPECT_FALSE(step->IsEmpty());
    // The skill is made once per id and kept.
    Play(actor, 100)->ApplyEffect();
    // The second Play makes a new card and scenario, but the actor hands out the skill it already
    // has, hence one made skill with two uses.
    EXPECT_EQ(madeSkills.size(), 1u);
    EXPECT_EQ(madeSkills[0].second->uses, 2);
}

TEST_F(CardScenarioTest, ExtraAttacksRideAlongTheActorsOwnCards) {
    auto actor = field.Place(2000, {-1, 0});
    auto target = field.Place(2000, {1, 0});
    AimAt(target);
    actor->AddBuff(Buff(42, 1));
    Play(actor, 100)->ApplyEffect();
    // The target has 20 health: card 100 takes 5 and the extra attack of buff 42 takes 9, which
    // leaves 6. Card 104 then takes its own 5 and leaves 1.
    EXPECT_EQ(target->CurrentHp, 20 - 5 - 9);
    Play(actor, 104)->ApplyEffect();  // not one of its cards
    EXPECT_EQ(target->CurrentHp, 6 - 5);
}

struct CounterCase {
    const char* what;
    int32_t card;
    bool ally;
    bool stunned;
    int32_t defenderProfession;
    bool counters;
};

TEST_F(CardScenarioTest, CounterAttacks) {
    const CounterCase cases[] = {
        {"melee on an enemy with a counter card", 100, false, false, 2000, true},
        {"ranged card", 103, false, false, 2000, false},
        {"an ally", 100, true, false, 2000, false},
        {"a stunned defender", 100, false, true, 2000, false},
        {"no counter card", 100, false, false, 2001, false},
    };
    for (const CounterCase& c : cases) {
        TestField battle;
        auto attacker = battle.Place(2001, {-1, 0});
        // The sign of the column decides the side: -1 puts the defender beside the attacker, 1
        // puts it opposite. The row is 1 in both cases, so the two never share a cell.
        auto defender = battle.Place(c.defenderProfession, {c.ally ? -1 : 1, 1});
        if (c.stunned) defender->battleAttr.AddFlagValue(Base::EBattleActorFlag::Stun, 1);
        battle.fixedTarget = std::make_shared<Base::TargetSelectResult>(defender);
        auto card = std::make_shared<Card>(c.card, attacker->guid);
        auto scenario = card->GenerateScenarios(attacker, false, false, nullptr,
                                                std::make_shared<PlayerOperation>(EOperationType::Card, attacker));
        scenario->ApplyEffect();
        // A counter attack isn't carried out within the step. It is queued on the field as an
        // operation of the defender, so a queue that is no longer empty tells that one was set
        // off. Each case has its own battle and starts with an empty queue.
        const bool countered = !battle.operations.empty();
        EXPECT_EQ(countered, c.counters) << c.what;
        EXPECT_EQ(scenario->actorScenarios[0]->generateCounterAttack, c.counters) << c.what;
        if (countered) {
            EXPECT_EQ(battle.operations[0].first->actor, defender);
            EXPECT_EQ(battle.operations[0].first->cardIndex, Base::BattleActorSpecicalCard::counterAttack);
            EXPECT_TRUE(battle.operations[0].second);
            EXPECT_EQ(defender->prevAttacker.lock(), attacker);
        }
    }
}

TEST_F(CardScenarioTest, AKillPlaysTheKillCard) {
    auto actor = field.Place(2000, {-1, 0});
    // The last argument is a percentage: 40 of 10 health gives 4, less than the 5 damage of card
    // 104, so one hit kills.
    auto target = field.Place(2001, {1, 0}, 40);  // 4 health
    AimAt(target);
    Play(actor, 104)->ApplyEffect();
    EXPECT_FALSE(target->AliveFlag());
    ASSERT_EQ(field.operations.size(), 1u);
    EXPECT_EQ(field.operations[0].first->actor, actor);
    EXPECT_EQ(field.operations[0].first->cardIndex, Base::BattleActorSpecicalCard::kill);
}

TEST_F(CardScenarioTest, CriticalAndHealCallbacks) {
    auto actor = field.Place(2000, {-1, 0});
    auto target = field.Place(2001, {1, 0});
    AimAt(target);
    auto scenario = Play(actor, 104);
    // This first selection gets the skill into the actor's cache, where GetSkill can reach it by
    // skill id and level; card 104 uses skill 100. The flag has to be set before DoAction, which
    // reports the critical hit. The cast is unchecked and relies on the fixture making TestSkill
    // objects.
    scenario->actorScenarios[0]->SelectTarget();
    std::static_pointer_cast<TestSkill>(actor->GetSkill(100, 1))->critical = true;
    scenario->actorScenarios[0]->SelectTarget();  // the skill is the cached one
    scenario->actorScenarios[0]->DoAction();
    ASSERT_EQ(field.criticals.size(), 1u);
    EXPECT_EQ(field.criticals[0], std::vector<ActorPtr>{target});
    EXPECT_TRUE(field.heals.empty());

    AimAt(actor);
    auto heal = Play(actor, 101);
    heal->ApplyEffect();
    ASSERT_EQ(field.heals.size(), 1u);
    EXPECT_FALSE(heal->actorScenarios[0]->attackInfo->isAttackAction);
    // The heal uses another skill than the attack before it, so its entry is the last in
    // madeSkills.
    EXPECT_TRUE(madeSkills.back().second->forceFriendly);
}

TEST_F(CardScenarioTest, ADeathCardStepStaysValidAfterItsActorFell) {
    auto actor = field.Place(2000, {-1, 0});
    auto target = field.Place(2001, {1, 0});
    AimAt(target);
    auto deathScenario = Play(actor, 111, Base::BattleActorSpecicalCard::death, true);
    auto plain = Play(actor, 100);
    deathScenario->actorScenarios[0]->SelectTarget();
    plain->actorScenarios[0]->SelectTarget();
    // Both steps have selected their targets by now, so the actor's fall is the one change before
    // the checks. It ends an ordinary step but not the death card's.
    actor->HPChange(-100, false);
    EXPECT_TRUE(deathScenario->actorScenarios[0]->IsValid());
    EXPECT_FALSE(plain->actorScenarios[0]->IsValid());
}

TEST_F(CardScenarioTest, ConditionTexts) {
    using Config::ConditionData;
    using Base::EConditionType;
    auto text = [](bool isTarget, EConditionType type, float chance, int32_t buff) {
        ConditionData c;
        c.isTarget = isTarget;
        c.conditionType = type;
        c.paramFloat = chance;
        c.paramBuffId = buff;
        return Base::Utils::GetConditionStr(c);
    };
    EXPECT_EQ(text(false, EConditionType::Random, 0.25f, 0), "25%概率");
    // 12.5 is shown as 12, not 13. Both chances are exact in binary, so the result doesn't hang on
    // float error in the input.
    EXPECT_EQ(text(false, EConditionType::Random, 0.125f, 0), "12%概率");
    EXPECT_EQ(text(true, EConditionType::IncludeBuff, 0, 5), "目标带有流血");
    EXPECT_EQ(text(false, EConditionType::ExcludeBuff, 0, 5), "自身没有流血");
    // Buff id 0 replaces the whole text, subject included, whereas condition type None still names
    // the subject.
    EXPECT_EQ(text(true, EConditionType::IncludeBuff, 0, 0), "无要求");
    EXPECT_EQ(text(false, EConditionType::None, 0, 5), "自身");
}

TEST_F(CardScenarioTest, CardRequirements) {
    auto actor = field.Place(2000, {-1, 0});
    AimAt(field.Place(2001, {1, 0}));
    auto card = [&](auto edit) {
        // The row is refilled from the table at each call, so no edit carries over to the next
        // card and the table itself stays unchanged. Being static, it outlives the Card that is
        // returned.
        static Config::CardConfig row;
        row = *Config::GetConfig<Config::CardConfig>(100);
        edit(row);
        return Card(row, actor->guid);
    };
    EXPECT_TRUE(Base::Utils::SatisfyCardRequired(card([](auto&) {}), actor, nullptr));
    EXPECT_FALSE(Base::Utils::SatisfyCardRequired(card([](auto& r) { r.selfRequiredBuffId = 30; }), actor, nullptr));
    actor->AddBuff(Buff(30, 1));
    EXPECT_TRUE(Base::Utils::SatisfyCardRequired(card([](auto& r) { r.selfRequiredBuffId = 30; }), actor, nullptr));

    struct ElementCase {
        Base::EElementUseType use;
        int32_t layer;
        int32_t balance;
        bool ok;
    };
    // Cost 2 is met by a balance of 3 but not by 1. Need -2 looks at the sign too: 2 has the right
    // size on the wrong side and fails. Equal wants the exact value, so a balance of 2 doesn't
    // satisfy 1.
    const ElementCase elements[] = {
        {Base::EElementUseType::Cost, 2, 3, true},  {Base::EElementUseType::Cost, 2, 1, false},
        {Base::EElementUseType::Need, -2, 2, false}, {Base::EElementUseType::Need, -2, -2, true},
        {Base::EElementUseType::Equal, 0, 0, true},  {Base::EElementUseType::Equal, 1, 2, false},
    };
    for (const ElementCase& e : elements) {
        field.balance = e.balance;
        const Card c = card([&](auto& r) {
            r.elementUseType = e.use;
            r.elementLayer = e.layer;
        });
        EXPECT_EQ(Base::Utils::SatisfyCardRequired(c, actor, nullptr), e.ok) << e.layer << " " << e.balance;
    }
    // The last case left a balance of 2; back at 0, the missing target is the only thing that can
    // refuse the card.
    field.balance = 0;
    field.noTarget = true;
    EXPECT_FALSE(Base::Utils::SatisfyCardRequired(card([](auto&) {}), actor, nullptr));
}

TEST_F(CardScenarioTest, CardsAndTheirCopies) {
    EXPECT_THROW(Card(9999, "x"), std::invalid_argument);
    auto actor = field.Place(2000, {-1, 0});
    Card card(100, actor->guid, true);
    card.level = 3;
    card.externalActor = actor;
    // A copy keeps the id, the binding and ignorePerform, but starts again at level 1 with no
    // external actor. Code that needs those two on the copy has to set them afterwards.
    const Card copy(card);
    EXPECT_EQ(copy.id, 100);
    EXPECT_EQ(copy.bindingActorGuid, actor->guid);
    EXPECT_TRUE(copy.ignorePerform);
    EXPECT_EQ(copy.level, 1);
    EXPECT_TRUE(copy.externalActor.expired());
    EXPECT_EQ(copy.GetName(), "斩击");
    EXPECT_TRUE(Base::Utils::IsWaitCard(Card(32, "")));
    EXPECT_EQ(Base::Utils::GetFirstRelativeCard(*Config::GetConfig<Config::SkillConfig>(100)), -1);
}

}  // namespace
}  // namespace Varnok::Testing
