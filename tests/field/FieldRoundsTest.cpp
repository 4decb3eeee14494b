// Half-turns alternating between the sides: round 0's set-up once, action points at the start of
// each player turn, the enemy's turn announced, weather ticks and the element balance's bounds.
#include "field/FieldFixture.h"

namespace Varnok::Testing {
namespace {

using Base::EEvent;
using Base::MsgManager;

// Records, in order, the bus events and field callbacks of one turn cycle.
class TurnLog {
public:
    // Subscribing starts the record, so a test builds its log at the point from which events
    // should count; whatever the field raised earlier is not in it.
    explicit TurnLog(CellBattleField& field) {
        for (auto [id, name] : std::vector<std::pair<EEvent, std::string>>{{EEvent::WeatherChange, "weather"},
                                                                             {EEvent::CardChange, "cards"},
                                                                             {EEvent::BattleReinforce, "reinforce"},
                                                                             {EEvent::EnemyActionStart, "enemy"},
                                                                             {EEvent::RenderNextPhase, "next phase"},
                                                                             {EEvent::RenderStrikePhaseEnd,
                                                                              "strike end"}}) {
            // Kept so that the destructor unsubscribes from the same ids.
            ids.push_back(id);
            // The callback takes its own copy of the name, because the binding it comes from ends
            // with each pass of the loop while the callback runs much later.
            MsgManager::Instance().AddListener(this, id, [this, n = name](const Base::MsgParam&) { log.push_back(n); },
                                               -1, false);
        }
        field.events.BattleStartEvent.Add([this] { log.push_back("start"); });
        field.events.NewRoundEvent.Add([this] { log.push_back("round"); });
    }
    // The bus is a singleton and outlives the test. A listener left on it would write into a
    // destroyed log when a later test raises the same event.
    ~TurnLog() {
        for (EEvent id : ids) MsgManager::Instance().RemoveListener(this, id);
    }
    // Hands over the entries and leaves the log empty, so each check sees just what happened since
    // the previous Take.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

private:
    std::vector<EEvent> ids;
    std::vector<std::string> log;
};

std::vector<int32_t> Mps(const std::vector<ActorPtr>& actors) {
    std::vector<int32_t> out;
    for (const auto& a : actors) out.push_back(a->Mp);
    return out;
}

TEST_F(FieldTest, RoundsAlternateWithActionPointsAtEachPlayerTurn) {
    auto field = Start(MakeInfo(50, {{0, 2000}, {1, 2001}}, {{0, 2002}}));
    // Set after the battle is built but before its first turn change, which deals from this list:
    // one id here gives the one card in the hand below.
    field->Setting()->battleInitInfo->initStrategyLst = {101};
    TurnLog log(*field);

    // The presentation's first turn change: round 0 ends over the defenders, the set-up runs.
    field->EndRound();
    // Round 0 becomes round 1. Odd rounds are the player's, even ones the enemy's.
    field->NewRound();
    EXPECT_EQ(field->round, 1);
    EXPECT_TRUE(field->IsPlayerRound());
    // The order matters as well as the content: weather, cards and reinforcements are settled
    // before the start is announced, and the round event comes last.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"weather", "cards", "reinforce", "start", "round"}));
    ASSERT_TRUE(field->Weather());
    EXPECT_EQ(field->Weather()->curRound, 1);
    EXPECT_EQ(field->Strategy().Hand().size(), 1u);
    EXPECT_EQ(field->Strategy().Hand()[0]->bindingActorGuid, field->attacker->shipActor->guid);
    // Three picks from two roles must repeat at least one.
    EXPECT_EQ(field->ReinforceRoleLst().size(), 3u);  // picks among two roles, repeats allowed
    EXPECT_EQ(field->attacker->shipActor->Mp, 1);
    EXPECT_EQ(Mps(field->Attackers()), (std::vector<int32_t>{1, 1}));
    // The defenders gain their point at the player's turn too, so they already hold it when their
    // own turn comes.
    EXPECT_EQ(Mps(field->Defenders()), (std::vector<int32_t>{1}));

    // The enemy's turn: announced, no action points.
    field->EndRound();
    field->NewRound();
    EXPECT_EQ(field->round, 2);
    EXPECT_FALSE(field->IsPlayerRound());
    // No weather entry here: the weather stands still on the enemy's turn.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"enemy", "round"}));
    EXPECT_EQ(field->attacker->shipActor->Mp, 1);
    EXPECT_EQ(Mps(field->Defenders()), (std::vector<int32_t>{1}));

    // The next player turn: the weather ticks, then both sides and the ship gain their points.
    field->EndRound();
    field->NewRound();
    EXPECT_EQ(field->round, 3);
    // Just the first entry is checked, so what follows the weather tick is left open.
    EXPECT_EQ(log.Take().front(), "weather");
    EXPECT_EQ(field->attacker->shipActor->Mp, 2);
    EXPECT_EQ(Mps(field->Attackers()), (std::vector<int32_t>{2, 2}));
    EXPECT_EQ(Mps(field->Defenders()), (std::vector<int32_t>{2}));
}

TEST_F(FieldTest, EnemyTurnPlaysItsAiThenAsksForTheNextPhase) {
    auto field = Start(MakeInfo(50, {{0, 2000}}, {{0, 2002}}), true);
    field->EndRound();
    field->NewRound();
    // The second call moves round 1 on to round 2, the enemy's. The log is made after it, so the
    // enemy's announcement is not recorded.
    field->NewRound();
    TurnLog log(*field);
    std::vector<std::shared_ptr<Base::PlayerOperation>> ops;
    field->events.operationEvent.Add([&](std::shared_ptr<Base::PlayerOperation> op) { ops.push_back(op); });
    field->DoEnemyAction();
    // How many operations the AI plays is left open; the checks fix the first, a card, and the
    // last, the request for the next phase.
    ASSERT_GE(ops.size(), 2u);
    EXPECT_EQ(ops.front()->type, Base::EOperationType::Card);
    EXPECT_EQ(ops.front()->actor, field->Defenders()[0]);
    EXPECT_EQ(ops.back()->type, Base::EOperationType::NextPhase);
    EXPECT_EQ(ops.back()->team, EBattleTeamType::Defender);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"next phase"}));
    // It held one point, gained at round 1, and its card took that to 0.
    EXPECT_EQ(field->Defenders()[0]->Mp, 0);  // the knight spent its point

    // The strike phase of the player's side: the swordsman's strike card, then the phase's end.
    ops.clear();
    // Round 3, the player's again, whose side then strikes.
    field->NewRound();
    field->DoStrikePhase();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0]->cardIndex, Base::BattleActorSpecicalCard::strike);
    EXPECT_EQ(ops[1]->type, Base::EOperationType::StrikeEnd);
    EXPECT_EQ(log.Take().back(), "strike end");
}

TEST_F(FieldTest, WeatherFixedByTheBuildingAndNeverReplacedWhenForever) {
    // With no roles to pick from, the set-up leaves the reinforcement list empty instead of
    // failing. This must precede the start record, which copies the roles.
    player->chessRoles.clear();
    auto field = Start(MakeInfo(51, {{0, 2000}}, {}));
    BusCounter godChange(EEvent::BattleEventChange);
    field->EndRound();
    field->NewRound();
    ASSERT_TRUE(field->Weather());
    EXPECT_EQ(field->Weather()->weatherId, 6);
    ASSERT_EQ(field->EventActorLst().size(), 1u);
    EXPECT_EQ(field->EventActorLst()[0]->creature->actorType, Base::EActorType::God);
    // A god takes part without a cell.
    EXPECT_EQ(field->EventActorLst()[0]->Coord, Base::Coordinate::Void);
    EXPECT_EQ(godChange.count, 1);
    EXPECT_TRUE(field->ReinforceRoleLst().empty());

    // Both ways to a new weather are tried, the battle's own choice and a named one. Neither may
    // replace weather 6 or add a second god.
    field->NewWeather();
    field->ChangeWeather(1);
    EXPECT_EQ(field->Weather()->weatherId, 6);
    EXPECT_EQ(field->EventActorLst().size(), 1u);
}

TEST_F(FieldTest, WeatherTicksMoveTheBalanceWithinItsBounds) {
    auto field = Start(MakeInfo(50, {}, {}));
    BusCounter balance(EEvent::ElementBalanceChange);

    field->ChangeWeather(1);  // +1 a tick, no draw
    // One below the upper bound of 5, so the first tick reaches it and the second has no room
    // left.
    field->elementBalance = 4;
    // A copy of the generator. If the tick draws nothing, both give the same next number; a single
    // draw inside it would set them apart.
    Base::Utils::SyncRandom before = field->random;
    field->WeatherTick();
    EXPECT_EQ(field->elementBalance, 5);
    EXPECT_EQ(balance.count, 1);
    EXPECT_EQ(balance.last.Get<int32_t>(0), 1);
    EXPECT_EQ(field->random.GetRandom(0, 1000), before.GetRandom(0, 1000));
    field->WeatherTick();  // fully clipped: no event
    EXPECT_EQ(field->elementBalance, 5);
    EXPECT_EQ(balance.count, 1);
    // The count starts at 1 and rises with both ticks, even the one that was clipped.
    EXPECT_EQ(field->Weather()->curRound, 3);

    field->ChangeWeather(2);  // dark: 1 to 2 a tick, drawn
    field->WeatherTick();
    // From 5, a tick of 1 or 2 towards dark leaves 4 or 3.
    EXPECT_TRUE(field->elementBalance == 4 || field->elementBalance == 3);
    field->ElementBalanceChange(-20);
    EXPECT_EQ(field->elementBalance, -5);
    // Dark's level is the distance below zero, so -5 reads as 5 while light reads 0. A bar that is
    // neither, such as 7, also reads 0.
    EXPECT_EQ(field->GetElementLevel(Base::EResBarType::Dark), 5);
    EXPECT_EQ(field->GetElementLevel(Base::EResBarType::Light), 0);
    EXPECT_EQ(field->GetElementLevel(static_cast<Base::EResBarType>(7)), 0);
}

}  // namespace
}  // namespace Varnok::Testing
