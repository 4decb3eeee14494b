// Battle sides: action points, decks and hands, the ship's cards and the enemy's card choice.
#include "ActorFixture.h"

#include <set>

namespace Varnok::Testing {
namespace {

using Base::BattleHero;
using Base::BattleHeroActionOperation;
using Base::Card;
using Base::EBattleHeroActionType;

std::vector<int32_t> Ids(const std::vector<std::shared_ptr<Card>>& cards) {
    std::vector<int32_t> out;
    for (const auto& c : cards) out.push_back(c->id);
    return out;
}

class BattleHeroTest : public ActorTest {
protected:
    // A unit of the profession joining the defender side.
    ActorPtr Join(BattleHero& hero, int32_t profession, Coordinate cell) {
        // The actor takes its side from the hero and enters through AddBattleActor, which also
        // gives it a deck and lists it among the field's units, so no separate Place call is
        // needed.
        auto unit = std::make_shared<Base::Adventurer>("", profession, 1, 0, "");
        auto actor = std::make_shared<BattleActor>(cell, unit, hero.team);
        hero.AddBattleActor(actor);
        return actor;
    }
};

// The results fit a gain of 1 plus MPGet per call, held between 0 and 5: 1 - 3 = -2 ends at 0, and
// 1 + 2 = 3. An actor flagged UnLucky gains nothing.
TEST_F(BattleHeroTest, ActionPointsOfTheRound) {
    BattleHero& hero = *field.defenderHero;
    auto full = Join(hero, 2001, {1, -1});
    auto unlucky = Join(hero, 2001, {1, 0});
    auto drained = Join(hero, 2001, {1, 1});
    auto eager = Join(hero, 2001, {2, 0});
    full->MPChange(4);
    unlucky->battleAttr.AddFlagValue(Base::EBattleActorFlag::UnLucky, 1);
    drained->battleAttr.AddAttrValue(Base::EBattleAttribute::MPGet, -3);
    eager->battleAttr.AddAttrValue(Base::EBattleAttribute::MPGet, 2);
    hero.GenerateHandCard(field);
    EXPECT_EQ(full->Mp, 5);
    EXPECT_EQ(unlucky->Mp, 0);
    EXPECT_EQ(drained->Mp, 0);
    EXPECT_EQ(eager->Mp, 3);
    // Two more gains of 3 would bring eager from 3 to 9, so the 5 expected below comes from the
    // upper limit.
    hero.GenerateHandCard(field);
    hero.GenerateHandCard(field);
    EXPECT_EQ(eager->Mp, 5);
}

TEST_F(BattleHeroTest, DecksAreSortedByCostWithDefaultAttacksFirst) {
    BattleHero& hero = *field.defenderHero;
    auto knight = Join(hero, 2002, {1, 0});
    EXPECT_EQ(Ids(hero.actorCardDeck[knight->guid]), (std::vector<int32_t>{105, 104, 102}));
    EXPECT_EQ(field.defenders, std::vector<ActorPtr>{knight});
    EXPECT_EQ(Ids(hero.GetActorAllCard(knight)), (std::vector<int32_t>{105, 104, 102}));

    hero.handCards->AddCard(knight->guid, Card(100, ""));
    EXPECT_EQ(Ids(hero.GetCurCardLst(knight)), (std::vector<int32_t>{100, 105, 104, 102}));

    // Two ordinary cards of one cost compare as greater both ways: the pair is swapped.
    auto archer = Join(hero, 2001, {1, 1});
    hero.handCards->AddCard(archer->guid, Card(104, ""));
    EXPECT_EQ(Ids(hero.GetActorAllCard(archer)), (std::vector<int32_t>{104, 103}));

    // Three cards sort by the pairs (0, 1), (0, 2), (1, 2): the two default attacks keep their order.
    knight->AddCurTurnUsedCard(104);
    // Card 104 is missing because it was used this turn. With three cards left, 105 stands before
    // 100, while the list of four above has 100 first: the order of the two default attacks
    // changes with the length of the list.
    EXPECT_EQ(Ids(hero.GetActorAllCard(knight)), (std::vector<int32_t>{105, 100, 102}));
    knight->Update();
    EXPECT_EQ(Ids(hero.GetActorAllCard(knight)), (std::vector<int32_t>{100, 105, 104, 102}));

    // A death takes the actor out of the group and its cards out of the hand: the knight's 100
    // goes and the archer's 104 is the one left.
    hero.LogicBattleActorDeath(knight);
    EXPECT_EQ(hero.battleGroups, std::vector<ActorPtr>{archer});
    EXPECT_EQ(hero.handCards->cardLst.size(), 1u);
    EXPECT_EQ(hero.GetActor(archer->guid), archer);
    EXPECT_FALSE(hero.GetActor(knight->guid));
}

TEST_F(BattleHeroTest, TheShipAndItsCards) {
    BattleHero& hero = *field.attackerHero;
    auto unit = std::make_shared<Base::Adventurer>("", 2001, 1, 0, "");
    // The ship's actor is kept apart from the fighting units. It has no cell and is in neither
    // battleGroups nor the field's attackers, so code that walks those lists doesn't meet it.
    hero.AddShipActor(unit);
    ASSERT_TRUE(hero.shipActor);
    EXPECT_TRUE(hero.shipActor->IsShip());
    EXPECT_EQ(hero.shipActor->Coord, Coordinate::Void);
    EXPECT_TRUE(field.attackers.empty());
    EXPECT_TRUE(hero.battleGroups.empty());

    BusCounter changes(Base::EEvent::CardChange);
    // One supply adds two separate Card objects bound to the ship, one in the hand and one in
    // externCardLst, yet raises a single CardChange.
    hero.AddSupplyCard(101);
    ASSERT_EQ(hero.externCardLst.size(), 1u);
    ASSERT_EQ(hero.handCards->cardLst.size(), 1u);
    const auto supply = hero.handCards->cardLst[0];
    EXPECT_NE(supply, hero.externCardLst[0]);
    EXPECT_EQ(supply->bindingActorGuid, hero.shipActor->guid);
    EXPECT_EQ(hero.externCardLst[0]->bindingActorGuid, hero.shipActor->guid);
    EXPECT_EQ(changes.count, 1);

    // Outside BattleField mode the ship shows baseStrategyCards followed by strategyCards, here
    // 102 and 104. In BattleField mode the base list gives way to the supply card 101 and the
    // unit's own 103, while 104 stays.
    field.baseStrategyCards = {std::make_shared<Card>(102, hero.shipActor->guid)};
    field.strategyCards = {std::make_shared<Card>(104, hero.shipActor->guid)};
    EXPECT_EQ(Ids(hero.GetActorHandCards(hero.shipActor)), (std::vector<int32_t>{102, 104}));
    field.mode = Base::EBattleFieldMode::BattleField;
    EXPECT_EQ(Ids(hero.GetActorHandCards(hero.shipActor)), (std::vector<int32_t>{101, 103, 104}));

    EXPECT_TRUE(hero.UseCard(supply));
    EXPECT_FALSE(hero.UseCard(supply));
    EXPECT_EQ(changes.count, 2);
}

TEST_F(BattleHeroTest, TheFrontLine) {
    BattleHero& hero = *field.defenderHero;
    // front and back share row 0, where the nearer unit hides the other. alone has row 1 to
    // itself, so it counts as front line although it stands in column 2.
    auto front = Join(hero, 2001, {1, 0});
    auto back = Join(hero, 2001, {2, 0});
    auto alone = Join(hero, 2001, {2, 1});
    EXPECT_EQ(hero.GetFrontline(), (std::vector<ActorPtr>{front, alone}));
    front->HPChange(-100, false);
    EXPECT_EQ(hero.GetFrontline(), (std::vector<ActorPtr>{back, alone}));
}

// Costs 0, 0, 1, 2 with 2 MP: both free cards always; then the 1 or the 2, never both.
TEST_F(BattleHeroTest, TheEnemyPlaysFreeCardsAndWhatItsActionPointsAllow) {
    std::set<int32_t> costedChoices;
    for (int32_t seed = 1; seed <= 30; ++seed) {
        TestField battle(seed);
        BattleHero hero(TestField::Defender, false);
        auto actor = battle.Place(2000, {1, 0});
        actor->MPChange(2);
        std::vector<std::shared_ptr<Card>> cards;
        // Paying for card 100 leaves 1 MP, too little for 102; paying for 102 leaves none. Each
        // seed therefore gives two free cards and one costed card, three operations in all.
        for (int32_t id : {101, 32, 100, 102}) cards.push_back(std::make_shared<Card>(id, actor->guid));
        const auto ops = hero.GetActionOperation(battle, cards, actor);
        ASSERT_EQ(ops.size(), 3u) << seed;
        std::multiset<int32_t> chosen;
        for (const auto& op : ops) {
            EXPECT_EQ(op.type, EBattleHeroActionType::Card);
            chosen.insert(op.target);
        }
        EXPECT_EQ(chosen.count(101), 1u);
        EXPECT_EQ(chosen.count(32), 1u);
        EXPECT_NE(chosen.count(100), chosen.count(102));
        costedChoices.insert(chosen.count(100) ? 100 : 102);

        // Two shuffles: two draws for the costed cards, three for the plan.
        Base::Utils::SyncRandom twin(seed);
        // The ranges count as well as the number of draws: 2, 1 for the first shuffle, then 3, 2,
        // 1 for the second. The next draw of both generators is compared to show that planning
        // left the battle's generator at this very point.
        for (int32_t n : {2, 1, 3, 2, 1}) twin.GetRandom(0, n);
        EXPECT_EQ(battle.random.GetRandom(0, 1000), twin.GetRandom(0, 1000)) << seed;
    }
    EXPECT_EQ(costedChoices, (std::set<int32_t>{100, 102}));
}

TEST_F(BattleHeroTest, TheSameSeedGivesTheSamePlan) {
    auto plan = [&](int32_t seed) {
        TestField battle(seed);
        auto hero = battle.defenderHero;
        std::vector<std::vector<BattleHeroActionOperation>> plans;
        std::vector<ActorPtr> actors;
        for (Coordinate cell : {Coordinate{1, -1}, Coordinate{1, 0}, Coordinate{2, 1}}) {
            auto unit = std::make_shared<Base::Adventurer>("", 2000, 1, 0, "");
            auto actor = std::make_shared<BattleActor>(cell, unit, TestField::Defender);
            hero->AddBattleActor(actor);
            actor->MPChange(3);
            actors.push_back(actor);
        }
        for (const auto& actor : hero->battleGroups) {
            auto action = hero->GetAIAction(actor);
            // A null action becomes an empty list, which keeps one entry per actor, so plans can
            // be compared position by position.
            plans.push_back(action ? action->operations : std::vector<BattleHeroActionOperation>{});
        }
        return plans;
    };
    const auto first = plan(11);
    EXPECT_EQ(plan(11), first);
    bool differs = false;
    // Another seed may give the same plan by chance, so up to eight seeds, 12 to 19, are tried and
    // one difference is enough.
    for (int32_t seed = 12; seed < 20 && !differs; ++seed) differs = plan(seed) != first;
    EXPECT_TRUE(differs);
}

TEST_F(BattleHeroTest, NoPlanForActorsThatCannotPlay) {
    BattleHero& hero = *field.defenderHero;
    auto stunned = Join(hero, 2000, {1, 0});
    // With 5 points to spend, the stun is what stops the plan, not a lack of MP.
    stunned->MPChange(5);
    stunned->battleAttr.AddFlagValue(Base::EBattleActorFlag::Stun, 1);
    EXPECT_FALSE(hero.GetAIAction(stunned));

    auto poor = Join(hero, 2001, {1, 1});  // one card, of cost 1
    EXPECT_FALSE(hero.GetAIAction(poor));
    poor->MPChange(1);
    auto action = hero.GetAIAction(poor);
    ASSERT_TRUE(action);
    EXPECT_EQ(action->self, poor);
    EXPECT_EQ(action->operations, (std::vector<BattleHeroActionOperation>{{EBattleHeroActionType::Card, 103}}));

    // A card needing layers of an own buff is left out without them.
    Config::CardConfig row = *Config::GetConfig<Config::CardConfig>(101);
    row.selfRequiredBuffId = 30;
    row.selfRequiredBuffLayer = 2;
    std::vector<std::shared_ptr<Card>> cards{std::make_shared<Card>(row, poor->guid)};
    poor->AddBuff(Buff(30, 1));
    EXPECT_TRUE(hero.GetActionOperation(field, cards, poor).empty());
    // GetActionOperation removes unfit cards from the caller's own vector, so pass it a list that
    // may be changed.
    EXPECT_TRUE(cards.empty());
}

TEST_F(BattleHeroTest, RefusalHints) {
    EXPECT_EQ(Base::GetUseCardResultHint(Base::EUseCardResult::Success), "");
    EXPECT_EQ(Base::GetUseCardResultHint(Base::EUseCardResult::GameEnd), "战斗已结束");
    EXPECT_EQ(Base::GetUseCardResultHint(Base::EUseCardResult::MPNotEnough), "行动力不足");
    EXPECT_EQ(Base::GetUseCardResultHint(Base::EUseCardResult::CannotAction), "角色无法行动");
    // The value 9 gets the same empty text as Success, so an empty hint alone doesn't prove that
    // the card was played.
    EXPECT_EQ(Base::GetUseCardResultHint(static_cast<Base::EUseCardResult>(9)), "");
}

}  // namespace
}  // namespace Varnok::Testing
