// The battle's one ending: which death ends it, what it writes back and when it writes nothing;
// and members switched out and back in with their state kept.
#include "resolution/ResolutionFixture.h"

#include <functional>

#include "battle/TriggerBuff.h"
#include "config/Formulas.h"
#include "config/GameConsts.h"
#include "core/MsgManager.h"

namespace Varnok::Testing {
namespace {

void Kill(const ActorPtr& actor) { actor->HPChange(-99999, false); }

// The write-back's calls without the waiting assistant joining (its guid is fresh every battle).
std::vector<std::string> WriteBack(const std::vector<std::string>& log) {
    std::vector<std::string> out;
    for (const auto& line : log)
        if (line.rfind("join ", 0) != 0) out.push_back(line);
    return out;
}

TEST_F(ResolutionTest, TheBattleEndsOnceWhenASideHasNoOneLeftAndWritesBackThroughThePlayer) {
    auto field = Start(53, {{1, 2000}}, {{0, 2002}, {1, 2002}});
    Base::TriggerBuffManager::Instance().triggerBuffLst.push_back(std::make_shared<Base::TriggerBuff>());

    Kill(field->Defenders()[0]);
    EXPECT_FALSE(field->IsBattleEnd);
    Kill(field->Defenders()[0]);  // the second, now first in the list
    ASSERT_TRUE(field->IsBattleEnd);
    EXPECT_EQ(field->LoseTeam(), EBattleTeamType::Defender);
    EXPECT_EQ(field->enemyDeathActors.size(), 2u);
    EXPECT_TRUE(Base::TriggerBuffManager::Instance().triggerBuffLst.empty());
    EXPECT_EQ(WriteBack(player->log), (std::vector<std::string>{"light 0", "career 1 2 0 0", "modify", "reward 2",
                                                                "occupy 10", "warzone 7"}));
    EXPECT_TRUE(winners.empty());  // the presentation announces it after the last animation

    // The other side falling afterwards is filed but changes nothing.
    const auto log = player->log;
    Kill(field->Attackers()[0]);
    EXPECT_EQ(field->LoseTeam(), EBattleTeamType::Defender);
    EXPECT_EQ(field->playerDeathActors.size(), 1u);
    EXPECT_EQ(player->log, log);
}

TEST_F(ResolutionTest, ALostBattleCompletesNoWarzoneAndAReplayWritesNothing) {
    auto field = Start(53, {{1, 2000}}, {{1, 2002}});
    Kill(field->Attackers()[0]);
    EXPECT_EQ(field->LoseTeam(), EBattleTeamType::Attacker);
    EXPECT_EQ(WriteBack(player->log), (std::vector<std::string>{"light 0", "remove a0", "career 1 0 0 0", "modify",
                                                                "clear"}));

    Base::BattleFieldManager::Instance().isReplaying = true;
    player->log.clear();
    field = Start(53, {{1, 2000}}, {{1, 2002}});
    Kill(field->Defenders()[0]);
    EXPECT_TRUE(field->IsBattleEnd);
    EXPECT_TRUE(player->log.empty());

    // Quitting a replay ends it at once, the attacker announced as winner.
    field = Start(53, {{1, 2000}}, {{1, 2002}});
    field->StopReplay();
    EXPECT_TRUE(field->IsBattleEnd);
    EXPECT_EQ(field->LoseTeam(), EBattleTeamType::Defender);
    EXPECT_EQ(winners, (std::vector<EBattleTeamType>{EBattleTeamType::Attacker}));
    EXPECT_TRUE(player->log.empty());
}

TEST_F(ResolutionTest, AChessBattleWritesBackAsSuch) {
    Base::BattleFieldManager::Instance().isHQBattle = true;
    auto field = Start(53, {{1, 2000}}, {{1, 2002}});
    Kill(field->Defenders()[0]);
    EXPECT_EQ(player->log, (std::vector<std::string>{"chess 0", "warzone 7"}));
}

TEST_F(ResolutionTest, WhichDeathsEndTheBattle) {
    using Base::EActorType;
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> defenders;
        std::vector<EActorType> types;  // per defender
        std::vector<int> deaths;        // indexes into the defenders as set up
        bool ends;
    };
    const std::vector<Case> cases = {
        {"an hq falls with others standing", {{0, 2002}, {1, 2002}}, {EActorType::HQ, EActorType::Actor}, {0}, true},
        {"one of two hqs", {{0, 2002}, {1, 2002}}, {EActorType::HQ, EActorType::HQ}, {0}, false},
        {"both hqs", {{0, 2002}, {1, 2002}}, {EActorType::HQ, EActorType::HQ}, {0, 1}, true},
        {"a boss with others standing", {{0, 2002}, {1, 2002}}, {EActorType::Boss, EActorType::Actor}, {0}, false},
        {"the last one has another part", {{0, 2002}, {1, 2010}}, {EActorType::Actor, EActorType::Actor}, {0, 1},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto field = Start(50, {{1, 2000}}, c.defenders);
        const auto defenders = field->Defenders();
        for (std::size_t i = 0; i < defenders.size(); ++i) defenders[i]->creature->SetActorType(c.types[i]);
        for (int i : c.deaths) Kill(defenders[static_cast<std::size_t>(i)]);
        EXPECT_EQ(field->IsBattleEnd, c.ends);
        if (c.ends) {
            EXPECT_EQ(field->LoseTeam(), EBattleTeamType::Defender);
        }
    }
}

TEST_F(ResolutionTest, AMemberSwitchedOutKeepsItsStateAndComesBackWithIt) {
    auto a0 = Role(2003, "a0");
    player->formation = {a0};
    auto m1 = std::make_shared<Base::Adventurer>("", 2003, 1, 0, "m1");
    m1->SetHireFlag(true);  // rank 2, hired: costs 3
    player->members = {m1};
    auto field = Start(50, {{1, 2003}}, {{1, 2002}});
    ActorPtr out = field->Attackers()[0];
    auto a0Unit = std::dynamic_pointer_cast<Base::Adventurer>(out->creature);
    ASSERT_TRUE(a0Unit);
    const Coordinate cell = out->Coord;
    auto ship = field->attacker->shipActor;
    ship->Mp = 5;
    out->Mp = 2;
    out->CurrentHp = out->MaxHp / 2;
    out->BPChange(-3, false);
    const int32_t bp = out->BalancePoint;
    out->AddBuff(Base::Utils::GetBuff(30, 2, nullptr));
    out->RemoveBuffDuration(Base::GameConsts::ShieldBuffId, 2);  // its entry shield of 3 worn to 1
    int switched = 0;
    Base::MsgManager::Instance().AddListener(
        this, Base::EEvent::SwitchActor, [&](const Base::MsgParam&) { ++switched; }, -1, false);

    field->SwitchActor(out, m1, cell);
    Base::MsgManager::Instance().RemoveListener(this, Base::EEvent::SwitchActor);

    EXPECT_EQ(ship->Mp, 2);
    EXPECT_EQ(switched, 1);
    EXPECT_FALSE(field->IsBattleEnd);  // it left alive, though it was the last of its side
    EXPECT_TRUE(field->playerDeathActors.empty());
    EXPECT_EQ(field->SwitchActorLst(), (std::vector<std::shared_ptr<Base::Adventurer>>{a0Unit}));
    const int32_t rate = Base::Formulas::GetHPRate(out->CurrentHp, out->MaxHp);
    EXPECT_EQ(a0->hpRate, rate);
    EXPECT_EQ(a0Unit->HPRate, rate);
    ASSERT_EQ(field->Attackers().size(), 1u);
    ActorPtr in = field->Attackers()[0];
    EXPECT_EQ(in->creature, m1);
    EXPECT_EQ(in->Coord, cell);
    EXPECT_EQ(in->Mp, 2);  // the leaving member's points
    EXPECT_EQ(Layers(in, Base::GameConsts::ShieldBuffId), 3);  // a first entry brings its shield
    const auto& kept = field->Creature2BattleTempData().at("a0");
    EXPECT_EQ(kept.bp, bp);
    EXPECT_EQ(kept.UIDisplayShield, 1);

    // Back in: balance points and buffs as they were; no fresh entry shield on top.
    field->SwitchActor(in, a0Unit, cell);
    ActorPtr back = field->Attackers()[0];
    EXPECT_EQ(back->creature, a0Unit);
    EXPECT_EQ(back->BalancePoint, bp);
    EXPECT_EQ(Layers(back, 30), 2);
    EXPECT_EQ(Layers(back, Base::GameConsts::ShieldBuffId), 1);
    EXPECT_EQ(back->CurrentHp, Base::Formulas::GetCurHP(back->MaxHp, rate));
    EXPECT_EQ(field->SwitchActorLst(), (std::vector<std::shared_ptr<Base::Adventurer>>{m1}));

    // Switched in without anyone leaving: 1 action point, and no kept state for a new member.
    auto m2 = std::make_shared<Base::Adventurer>("", 2000, 1, 0, "m2");
    field->SwitchActor(nullptr, m2, Coordinate(-2, 1));
    EXPECT_EQ(field->GetActorByCoord(Coordinate(-2, 1))->Mp, 1);
}

}  // namespace
}  // namespace Varnok::Testing
