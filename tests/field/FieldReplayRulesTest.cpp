// What keeps a battle and its replay alike: the screen's checks draw nothing, the battle numbers
// its own ids, a replay spends no item, the battle reads the player from its start record; and
// the rounds cannot run on for ever, an unknown weather changes nothing.
#include "field/FieldFixture.h"

#include "battle/Card.h"
#include "battle/CardScenario.h"
#include "units/UnitPlayerServices.h"
#include "units/EquipData.h"

namespace Varnok::Testing {
namespace {

int32_t NextDraw(Base::Utils::SyncRandom random) { return random.GetRandom(0, 1 << 30); }

TEST_F(FieldTest, TheScreensCardCheckDrawsNothingFromTheBattle) {
    // An archer's shot may take any of three targets.
    auto field = Start(MakeInfo(50, {{0, 2001}}, {{0, 2001}, {1, 2001}, {2, 2001}}));
    field->EndRound();
    field->NewRound();
    const ActorPtr actor = field->Attackers()[0];
    const int32_t expected = NextDraw(field->random);
    EXPECT_EQ(field->CheckCard(actor, 0, false, nullptr), Base::EUseCardResult::Success);
    field->CheckCard(actor, 1, false, nullptr);
    EXPECT_EQ(NextDraw(field->random), expected);
    // The rules' own check picks among the targets, and so draws.
    field->CanUseCard(actor, 0, false, false, false, nullptr);
    EXPECT_NE(NextDraw(field->random), expected);
}

TEST_F(FieldTest, TheBattleNumbersItsActorsAndUnitsSoAReplayMakesTheSameIds) {
    auto info = MakeInfo(51, {{0, 2000}, {1, 2001}}, {{0, 2001}});
    std::vector<std::string> first, second;
    for (auto* ids : {&first, &second}) {
        auto field = Start(info);
        field->EndRound();
        field->NewRound();  // the god of the first weather joins
        const std::vector<ActorPtr>& gods = field->EventActorLst();
        for (const auto* side : {&field->Attackers(), &field->Defenders(), &gods})
            for (const auto& a : *side) ids->push_back(a->guid);
        for (const auto& a : field->EventActorLst()) ids->push_back(a->creature->guid);
        ids->push_back(field->GetFloorActor(EBattleTeamType::Attacker, {-1, 0})->creature->guid);
    }
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.size(), 6u);
}

TEST_F(FieldTest, AReplaySpendsNoItemOfThePlayer) {
    player->items = 3;
    for (bool replaying : {false, true}) {
        SCOPED_TRACE(replaying);
        Base::BattleFieldManager::Instance().isReplaying = replaying;
        player->log.clear();
        auto field = Start(MakeInfo(50, {{0, 2000}}, {{0, 2001}}));
        const ActorPtr actor = field->Attackers()[0];
        auto card = std::make_shared<Base::Card>(125, actor->guid, false);
        auto scenario = card->GenerateScenarios(actor, false, false, nullptr, nullptr);
        ASSERT_NE(scenario, nullptr);
        field->DoScenarioCardStart(scenario);
        const bool spent = std::count(player->log.begin(), player->log.end(), "cost 7 x1") == 1;
        EXPECT_EQ(spent, !replaying);
    }
}

TEST_F(FieldTest, TheBattleReadsThePlayerFromItsStartRecordNotFromLiveData) {
    player->members = {std::make_shared<Base::Adventurer>("", 2002, 1, 0, "m1")};
    auto info = MakeInfo(50, {{0, 2000}}, {{0, 2001}});
    // What the player has afterwards does not reach the battle.
    player->members.clear();
    player->chessRoles.clear();
    player->ship = std::make_shared<Base::Adventurer>("", 2001, 1, 0, "another ship");
    Base::BattleFieldManager::Instance().isReplaying = true;
    auto field = Start(info);
    ASSERT_EQ(field->SwitchActorLst().size(), 1u);
    EXPECT_EQ(field->SwitchActorLst()[0]->guid, "m1");
    EXPECT_EQ(field->attacker->shipActor->creature->guid, "ship");
    field->EndRound();
    field->NewRound();
    EXPECT_EQ(field->ReinforceRoleLst().size(), 3u);  // picked from the recorded chess roles
}

TEST_F(FieldTest, UnitsReadTheRecordedHeroWideEquipmentWhileTheBattleRuns) {
    class Player : public Base::IUnitPlayerServices {
    public:
        bool HasPlayerState() const override { return true; }
        Base::EquipList HeroEquipList() const override { return list; }
        Base::EquipList list;
    };
    auto live = std::make_shared<Player>();
    live->list = {std::make_shared<Base::EquipData>()};
    Base::RegisterUnitPlayerServices(live);
    auto info = MakeInfo(50, {{0, 2000}}, {{0, 2001}});
    live->list.clear();  // changed after the start record was made
    {
        auto field = Start(info);
        EXPECT_EQ(Base::HeroEquipInForce().size(), 1u);
        EXPECT_EQ(&Base::UnitPlayerServices(), live.get()) << "the player's services stay registered";
        field->BattleEnd(EBattleTeamType::Defender);
        EXPECT_EQ(Base::HeroEquipInForce().size(), 0u);  // the player's own again
    }
    Base::RegisterUnitPlayerServices(nullptr);
}

TEST_F(FieldTest, ABattleThatRunsItsRoundsOutIsLostByTheAttacker) {
    auto field = Start(MakeInfo(50, {{0, 2000}}, {{0, 2001}}));
    field->EndRound();
    field->NewRound();
    field->round = CellBattleField::maxRound - 1;
    field->NewRound();
    EXPECT_FALSE(field->IsBattleEnd);
    EXPECT_EQ(field->round, CellBattleField::maxRound);
    field->NewRound();
    EXPECT_TRUE(field->IsBattleEnd);
    EXPECT_EQ(field->LoseTeam(), EBattleTeamType::Attacker);
    EXPECT_EQ(field->round, CellBattleField::maxRound);
}

TEST_F(FieldTest, AWeatherWithoutARowChangesNothing) {
    auto field = Start(MakeInfo(50, {{0, 2000}}, {{0, 2001}}));
    field->ChangeWeather(7);
    ASSERT_EQ(field->EventActorLst().size(), 1u);
    LogCapture log;
    field->ChangeWeather(999);
    EXPECT_EQ(field->Weather()->weatherId, 7);
    EXPECT_EQ(field->EventActorLst().size(), 1u);  // its god stays
    EXPECT_TRUE(log.Contains("weather 999 has no row"));
}

}  // namespace
}  // namespace Varnok::Testing
