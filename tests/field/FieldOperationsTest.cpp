// The operation queue: what runs at once and what waits, which queue goes first, what the replay
// record hears, the card checks and costs, and a recorded battle played again from its record.
#include "field/FieldFixture.h"
#include "battle/BaseSkill.h"
#include "battle/CardScenario.h"
#include "battle/PlayerOperation.h"

namespace Varnok::Testing {
namespace {

using Base::EOperationType;
using Base::EUseCardResult;
using Base::PlayerOperation;
using OpPtr = std::shared_ptr<PlayerOperation>;

OpPtr CardOp(const ActorPtr& actor, int32_t cardId, EOperationType type = EOperationType::Card) {
    auto op = std::make_shared<PlayerOperation>(type, actor);
    op->team = actor->curTeam;
    op->cardIndex = cardId;
    op->indexIsId = true;
    return op;
}

// The presentation's replay filter: the player's fighters, or the player's side without an actor.
bool Recorded(const OpPtr& op) {
    if (!op->actor) return op->team == EBattleTeamType::Attacker;
    return op->actor->curTeam == EBattleTeamType::Attacker && Base::Utils::IsBattleActorType(*op->actor);
}

TEST_F(FieldTest, OperationsRunAtOnceOrWaitGeneratedFirst) {
    auto field = Start(MakeInfo(50, {{0, 2000}, {1, 2001}}, {{0, 2002}}));
    field->EndRound();
    field->NewRound();
    std::vector<OpPtr> announced, seen;
    field->events.addPlayerOperationEvent.Add([&](OpPtr op) { announced.push_back(op); });
    field->events.operationEvent.Add([&](OpPtr op) { seen.push_back(op); });
    ActorPtr sword = field->Attackers()[0], archer = field->Attackers()[1], knight = field->Defenders()[0];

    EXPECT_TRUE(field->DoPlayerOperation(CardOp(sword, 100), false));
    ASSERT_EQ(field->BattleScenarios().size(), 1u);
    EXPECT_EQ(field->BattleScenarios()[0]->card->id, 100);
    EXPECT_EQ(sword->Mp, 0);
    EXPECT_EQ(sword->curTurnUsedCardLst, (std::vector<int32_t>{100}));

    // While a scenario is queued, operations wait; a generated one goes before the cached one.
    EXPECT_FALSE(field->DoPlayerOperation(CardOp(archer, 103), false));
    field->PrintCard(knight, 104, Base::TargetSelect());
    EXPECT_EQ(field->CachedOperations().size(), 1u);
    EXPECT_EQ(field->GeneratedOperations().size(), 1u);
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(announced.size(), 2u);  // the print card is generated

    // The presentation plays the head, then takes the next operation.
    auto head = field->BattleScenarios()[0];
    head->DoLogicScenario();
    EXPECT_TRUE(field->BattleScenarios().empty());
    ASSERT_EQ(field->PerformedScenarios().size(), 1u);
    EXPECT_TRUE(field->DoNextOperation());
    ASSERT_EQ(field->BattleScenarios().size(), 1u);
    EXPECT_EQ(field->BattleScenarios()[0]->actor, knight);
    EXPECT_TRUE(field->BattleScenarios()[0]->isPrintCard);
    EXPECT_EQ(knight->Mp, 1);  // a print card costs nothing
    field->BattleScenarios()[0]->DoLogicScenario();
    EXPECT_TRUE(field->DoNextOperation());
    EXPECT_EQ(field->BattleScenarios()[0]->actor, archer);
    field->BattleScenarios()[0]->DoLogicScenario();
    EXPECT_FALSE(field->DoNextOperation());

    // Phase operations run at once; only the non-generated card, turn-end and next-phase ones are announced.
    BusCounter strikeEnd(Base::EEvent::RenderStrikePhaseEnd);
    BusCounter nextPhase(Base::EEvent::RenderNextPhase);
    field->DoEndStrikePhase();
    field->DoNextPhaseRound();
    EXPECT_EQ(strikeEnd.count, 1);
    EXPECT_EQ(nextPhase.count, 1);
    EXPECT_EQ(announced.size(), 3u);
    EXPECT_EQ(announced.back()->type, EOperationType::NextPhase);

    // After the end nothing is taken or announced.
    field->IsBattleEnd = true;
    EXPECT_FALSE(field->DoPlayerOperation(CardOp(archer, 103), false));
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(field->CanUseCard(archer, 103, true, false, false, nullptr), EUseCardResult::GameEnd);
}

TEST_F(FieldTest, CardChecksAndWhatAPlayedCardCosts) {
    auto field = Start(MakeInfo(50, {{0, 2000}, {1, 2001}}, {{0, 2002}}), true);
    field->EndRound();
    field->NewRound();
    ActorPtr sword = field->Attackers()[0], archer = field->Attackers()[1];

    struct Case {
        ActorPtr actor;
        int32_t card;
        int32_t bp;
        int32_t mp;
        EUseCardResult expected;
    };
    const std::vector<Case> cases{
        {archer, 124, 3, 1, EUseCardResult::BPNotEnough},  // equal counts as not enough
        {archer, 124, 4, 1, EUseCardResult::Success},
        {archer, 124, 4, 0, EUseCardResult::MPNotEnough},
        {archer, 999, 4, 1, EUseCardResult::NoCard},
        {sword, 102, 8, 1, EUseCardResult::MPNotEnough},  // rarity 2
        {sword, 102, 8, 2, EUseCardResult::Success},
    };
    for (const auto& c : cases) {
        c.actor->BalancePoint = c.bp;
        c.actor->Mp = c.mp;
        EXPECT_EQ(field->CanUseCard(c.actor, c.card, true, false, false, nullptr), c.expected)
            << "card " << c.card << " bp " << c.bp << " mp " << c.mp;
    }
    // A print card skips the point checks and is always a new card object.
    archer->Mp = 0;
    EXPECT_EQ(field->CanUseCard(archer, 124, true, true, false, nullptr), EUseCardResult::Success);
    const auto held = field->GetCard(archer, 103, true, false);
    ASSERT_TRUE(held);
    EXPECT_NE(field->GetCard(archer, 103, true, true), held);
    EXPECT_EQ(field->GetCard(archer, 0, false, false)->id, field->GetCurCards(archer)[0]->id);
    EXPECT_EQ(field->GetCard(archer, 99, false, false), nullptr);

    // Playing a hand card in logic mode: MP at once, the balance points as the scenario starts.
    archer->Mp = 1;
    archer->BalancePoint = 5;
    EXPECT_TRUE(field->DoPlayerOperation(CardOp(archer, 124), false));
    EXPECT_EQ(archer->Mp, 0);
    EXPECT_EQ(archer->BalancePoint, 2);
    EXPECT_EQ(field->PerformedScenarios().size(), 1u);
    EXPECT_TRUE(field->BattleScenarios().empty());

    // A stunned actor still plays its wait card, not its strike card.
    sword->AddBuff(Base::Utils::GetBuff(3, 1, nullptr));
    ASSERT_TRUE(sword->IsStun());
    ASSERT_TRUE(sword->waitCard);
    EXPECT_EQ(field->CanUseCard(sword, Base::BattleActorSpecicalCard::wait, false, true, true, nullptr),
              EUseCardResult::Success);
    EXPECT_EQ(field->CanUseCard(sword, Base::BattleActorSpecicalCard::strike, false, true, false, nullptr),
              EUseCardResult::CannotAction);
}

// Plays a short battle: two player turns with cards, the enemy's AI in between. The player's
// operations come from `feed` when given (a replay), else from the script.
struct BattleRun {
    std::vector<OpPtr> recorded;
    std::vector<std::pair<std::string, int32_t>> scenarios;  // acting unit and card, in order
    std::vector<int32_t> hp;
};

BattleRun Play(CellBattleField& field, const std::vector<OpPtr>* feed) {
    BattleRun run;
    field.events.addPlayerOperationEvent.Add([&](OpPtr op) {
        if (Recorded(op)) run.recorded.push_back(op);
    });
    field.events.cardScenarioEndEvent.Add([&](std::shared_ptr<Base::BattleCardScenario> s) {
        run.scenarios.emplace_back(s->actor->creature->guid, s->card->id);
    });
    auto byUnit = [&](const std::string& guid) -> ActorPtr {
        for (const auto& a : field.Attackers())
            if (a->creature->guid == guid) return a;
        return nullptr;
    };
    std::size_t next = 0;
    auto playerTurn = [&](const std::vector<std::pair<std::string, int32_t>>& script) {
        if (feed) {
            while (next < feed->size()) {
                OpPtr stored = (*feed)[next++];
                auto op = std::make_shared<PlayerOperation>(*stored);
                op->actor = byUnit(op->creatureGuid);
                field.DoPlayerOperation(op, false);
                if (op->type == EOperationType::NextPhase) break;
            }
        } else {
            for (const auto& [unit, card] : script) field.DoPlayerOperation(CardOp(byUnit(unit), card), false);
            field.DoNextPhaseRound();
        }
        field.DoStrikePhase();
    };
    auto changeTurn = [&] {
        field.EndRound();
        field.NewRound();
    };
    changeTurn();
    playerTurn({{"a0", 100}, {"a1", 103}});
    changeTurn();
    field.DoEnemyAction();
    field.DoStrikePhase();
    changeTurn();
    playerTurn({{"a0", 102}, {"a1", 124}});
    for (const auto* side : {&field.Attackers(), &field.Defenders()})
        for (const auto& a : *side) run.hp.push_back(a->CurrentHp);
    return run;
}

TEST_F(FieldTest, ReplayRecordPlaysTheSameBattleAgain) {
    auto info = MakeInfo(50, {{0, 2000}, {1, 2001}}, {{0, 2002}, {1, 2000}, {2, 2001}}, 4242);
    auto first = Start(info, true);
    const BattleRun original = Play(*first, nullptr);
    ASSERT_GE(original.recorded.size(), 3u);
    for (const auto& op : original.recorded) EXPECT_TRUE(op->type == EOperationType::Card || op->type == EOperationType::NextPhase);
    ASSERT_FALSE(original.scenarios.empty());

    // Stored and read back as the save keeps it: no live object is shared any more.
    auto& manager = Base::BattleFieldManager::Instance();
    auto stored = manager.StoreReplay(original.recorded, "1.0.0");
    EXPECT_EQ(manager.replayInfo, stored);
    const std::string text = stored->ToJson();
    auto loaded = Base::BattleReplayInfo::FromJson(text);
    EXPECT_EQ(loaded->version, "1.0.0");
    ASSERT_EQ(loaded->operations.size(), original.recorded.size());
    ASSERT_TRUE(loaded->initInfo);
    EXPECT_NE(loaded->initInfo, info);
    EXPECT_EQ(loaded->initInfo->seed, 4242);
    EXPECT_EQ(loaded->initInfo->battleBuilding->id, 50);
    EXPECT_EQ(loaded->ToJson(), text);

    auto replay = Start(loaded->initInfo, true);
    const BattleRun again = Play(*replay, &loaded->operations);
    EXPECT_EQ(again.scenarios, original.scenarios);
    EXPECT_EQ(again.hp, original.hp);
    EXPECT_EQ(replay->random.GetRandom(0, 1 << 20), first->random.GetRandom(0, 1 << 20));
}

TEST_F(FieldTest, WonBuildingBattleWritesItsOutcomeBack) {
    auto info = MakeInfo(50, {{0, 2000}, {1, 2001}, {2, 2002}}, {{0, 2002}, {1, 2000}});
    auto building = info->battleBuilding;
    for (const auto& e : info->defenderEmbattles)
        building->embattleConfigs.push_back(std::make_shared<Base::EmbattleData>(e->index, e->role));
    auto group = std::make_shared<Base::ReinforceData>();
    group->roleLst.push_back(Role(2000, "r0"));
    building->reinforceDatas.push_back(group);
    player->retreating = {"a0"};
    player->formation = {info->attackerEmbattles[1]->role};
    player->bossBuilding = 50;
    auto field = Start(info);
    field->round = 7;
    field->elementBalance = -2;
    field->Strategy().MarkUsed(301);

    // a0 falls (and retreats); a1 survives at half health; a2 is a summon and keeps its rate.
    field->playerDeathActors.push_back(field->Attackers()[0]);
    field->Attackers()[1]->CurrentHp = field->Attackers()[1]->MaxHp / 2;
    field->Attackers()[2]->summonFlag = true;
    field->Attackers()[2]->CurrentHp = 1;
    const int32_t summonRate = field->Attackers()[2]->creature->HPRate;
    // Both formation enemies and one reinforcement fall.
    field->enemyDeathActors = {field->Defenders()[0], field->Defenders()[1]};
    field->enemyDeathActors.push_back(std::make_shared<BattleActor>(
        Base::Coordinate(2, 0), std::make_shared<Base::Adventurer>("", 2000, 1, 0, "r0"), EBattleTeamType::Defender));

    BusCounter roleChange(Base::EEvent::BuildingActorChange);
    BusCounter attrChange(Base::EEvent::BuildingAttrChange);
    player->log.clear();
    Base::BattleFieldManager::Instance().BattleEndBuilding(EBattleTeamType::Defender, *field);

    EXPECT_TRUE(Base::BattleFieldManager::Instance().IsAttackerWin);
    const std::vector<std::string> expected{"light -2", "remove a0",        "join ",      "used 301",
                                            "career 1 3 7 0", "modify", "reward 3", "occupy 10"};
    ASSERT_EQ(player->log.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(player->log[i].rfind(expected[i], 0), 0u) << player->log[i];  // the assistant joins too
    EXPECT_TRUE(field->playerDeathActors.empty());
    EXPECT_EQ(field->retreatActors, (std::vector<ActorPtr>{field->Attackers()[0]}));
    EXPECT_EQ(info->attackerEmbattles[1]->role->hpRate, 50);
    EXPECT_EQ(field->Attackers()[2]->creature->HPRate, summonRate);
    // The formation roles are gone (killed: nobody spares them); the emptied group is gone too.
    EXPECT_TRUE(building->embattleConfigs.empty());
    EXPECT_EQ(building->deathRoles.size(), 2u);
    EXPECT_TRUE(building->reinforceDatas.empty());
    EXPECT_EQ(roleChange.count, 2);
    EXPECT_EQ(attrChange.count, 1);
    EXPECT_EQ(attrChange.last.Get<Base::BattleBuildingPtr>(0), building);
}

TEST_F(FieldTest, LostOrBuildinglessBattleWriteBack) {
    auto info = MakeInfo(50, {{0, 2000}}, {{0, 2002}});
    info->battleBuilding->embattleConfigs.push_back(
        std::make_shared<Base::EmbattleData>(0, info->defenderEmbattles[0]->role));
    player->sparingLevel = 1;
    auto field = Start(info);
    field->enemyDeathActors = {field->Defenders()[0]};
    BusCounter attrChange(Base::EEvent::BuildingAttrChange);
    auto& manager = Base::BattleFieldManager::Instance();
    manager.BattleEndBuilding(EBattleTeamType::Attacker, *field);
    EXPECT_FALSE(manager.IsAttackerWin);
    EXPECT_EQ(player->log.back(), "clear");
    EXPECT_EQ(attrChange.count, 1);
    EXPECT_TRUE(info->battleBuilding->deathRoles.empty());  // spared by the adventure skill

    manager.settings->building.reset();
    player->log.clear();
    manager.BattleEndBuilding(EBattleTeamType::Defender, *field);
    EXPECT_EQ(attrChange.count, 1);
    EXPECT_EQ(player->log.back().rfind("join", 0), 0u);  // stops after the strategy cards

    // Each battle scene gets a fresh field; the old one is no longer the current battle.
    manager.Init();
    auto fresh = manager.GetBattleField();
    EXPECT_NE(fresh, field);
    EXPECT_EQ(Base::IBattleField::Current(), fresh.get());
}

}  // namespace
}  // namespace Varnok::Testing

namespace Varnok::Testing {
namespace {

// The battle's own skills on the field: a card's step widens its target through the field and
// the hit lands.
class RealSkillsTest : public FieldTest {
protected:
    RealSkillsTest() { Base::Utils::SetActorSkillMaker(Base::Utils::MakeBaseSkill); }
};

TEST_F(RealSkillsTest, APlayedCardHurtsItsTargetThroughTheBattlesSkills) {
    auto field = Start(MakeInfo(50, {{0, 2000}}, {{0, 2002}}), true);
    field->EndRound();
    field->NewRound();
    ActorPtr knight = field->Defenders()[0];
    const int32_t before = knight->CurrentHp;
    EXPECT_TRUE(field->DoPlayerOperation(CardOp(field->Attackers()[0], 100), false));
    ASSERT_EQ(field->PerformedScenarios().size(), 1u);
    EXPECT_LT(knight->CurrentHp, before);
}

TEST_F(FieldTest, ABattleOutsideTheStageWorldReadsAndWritesNoStageValue) {
    auto info = MakeInfo(50, {{0, 2000}}, {{0, 2002}});
    player->inStage = false;
    player->bossBuilding = 50;  // a stage's boss, but this building is not in that stage
    auto field = Start(info);
    field->round = 4;
    field->elementBalance = 3;
    player->log.clear();
    Base::BattleFieldManager::Instance().BattleEndBuilding(EBattleTeamType::Defender, *field);
    EXPECT_EQ(std::count_if(player->log.begin(), player->log.end(),
                            [](const std::string& l) { return l.rfind("light", 0) == 0; }),
              0);
    EXPECT_NE(std::find(player->log.begin(), player->log.end(), "career 1 0 0 4"), player->log.end());
}

}  // namespace
}  // namespace Varnok::Testing
