// A battle set up from its start record: both formations on their cells, the ship off the grid,
// floors under every cell, the assistant on its way, the grid's position ids and free cells.
#include "field/FieldFixture.h"

namespace Varnok::Testing {
namespace {

using Base::Coordinate;

// Keeps the order of the list, so a comparison checks the order in which actors joined as well as
// their cells.
std::vector<Coordinate> Cells(const std::vector<ActorPtr>& actors) {
    std::vector<Coordinate> out;
    for (const auto& a : actors) out.push_back(a->Coord);
    return out;
}

TEST_F(FieldTest, SetUpPlacesFormationsShipFloorsAndAssistant) {
    int joined = 0;
    CellBattleField* seen = nullptr;
    // The listener runs inside Start, before any actor joins. Hooking the event on the returned
    // field would be too late to count them.
    const int32_t hook = Base::Utils::AddFieldInitListener([&](CellBattleField& f) {
        seen = &f;
        f.events.AddBattleActorEvent.Add([&](ActorPtr) { ++joined; });
    });
    // Made before Start because the assistant is queued during set-up.
    BusCounter reinforceChange(Base::EEvent::Client_ReinforceChange);
    auto field = Start(MakeInfo(50, {{0, 2000}, {4, 2001}}, {{0, 2002}, {2, 2000}}));
    // Removed at once, since the hook refers to locals of this test and would otherwise run for
    // later battles.
    Base::Utils::RemoveFieldInitListener(hook);

    EXPECT_EQ(seen, field.get());
    EXPECT_EQ(Base::IBattleField::Current(), field.get());
    EXPECT_EQ(Base::ISkillField::Current(), static_cast<Base::ISkillField*>(field.get()));
    // Slots fill three lanes a row, front row first: slot 0 is row 1, lane -1, and slot 4 is row
    // 2, lane 0. Attackers have the row negated, giving (-1,-1) and (-2,0).
    EXPECT_EQ(Cells(field->Attackers()), (std::vector<Coordinate>{{-1, -1}, {-2, 0}}));
    EXPECT_EQ(Cells(field->Defenders()), (std::vector<Coordinate>{{1, -1}, {1, 1}}));
    // Each fighter gets a group of its own, so two slots make two groups.
    EXPECT_EQ(field->attacker->battleGroups.size(), 2u);
    EXPECT_EQ(field->defender->battleGroups.size(), 2u);
    ASSERT_TRUE(field->attacker->shipActor);
    EXPECT_EQ(field->attacker->shipActor->Coord, Coordinate::Void);
    EXPECT_EQ(joined, 5);  // four fighters and the ship

    // Floors under all twelve cells, made at the building's level, joined to nothing.
    EXPECT_EQ(field->GetFloorDic(EBattleTeamType::Attacker)->size(), 6u);
    EXPECT_EQ(field->GetFloorDic(EBattleTeamType::Defender)->size(), 6u);
    const auto floor = field->GetFloorActor(EBattleTeamType::Defender, {2, 1});
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->creature->actorType, Base::EActorType::AutoActor);
    EXPECT_EQ(floor->creature->Level, 2);
    // A floor does not occupy its cell: (2,1) has one and still counts as empty.
    EXPECT_EQ(field->GetActorByCoord({2, 1}), nullptr);

    // The assistant's distance is the battle's first draw when no passive skill draws.
    ASSERT_EQ(field->Reinforcements().size(), 1u);
    const auto& group = *field->Reinforcements()[0]->reinforceData;
    // A second generator with the same seed repeats the battle's draws. Any new draw placed before
    // the distance in set-up would make this check fail.
    Base::Utils::SyncRandom same(11);
    EXPECT_EQ(group.distance, same.GetRandom(5, 11));
    EXPECT_EQ(group.teamType, EBattleTeamType::Attacker);
    ASSERT_EQ(group.roleLst.size(), 1u);
    EXPECT_EQ(group.roleLst[0]->profession, 1104);
    EXPECT_EQ(group.roleLst[0]->level, 1);
    EXPECT_EQ(reinforceChange.count, 1);
    EXPECT_EQ(field->round, 0);
    EXPECT_TRUE(field->FieldInit());
}

TEST_F(FieldTest, GridPositionIdsSidesAndFreeCells) {
    auto field = Start(MakeInfo(50, {{0, 2000}, {4, 2001}}, {{1, 2002}}));
    // Ids are the slot plus 1 for attackers, 1 to 6, and plus 7 for defenders, 7 to 12. So (1,-1),
    // slot 0, is 7, and (-2,1), slot 5, is 6. A cell off the grid gives -1.
    EXPECT_EQ(field->GetMapPosId({1, -1}), 7);
    EXPECT_EQ(field->GetMapPosId({-2, 1}), 6);
    EXPECT_EQ(field->GetTeamByPos(6), EBattleTeamType::Attacker);
    EXPECT_EQ(field->GetTeamByPos(7), EBattleTeamType::Defender);
    EXPECT_EQ(field->GetMapPosId({-3, -2}), -1);
    EXPECT_EQ(field->GetMapPosId(Coordinate::Void), -1);
    EXPECT_EQ(field->GetActorByMapPosId(1), field->Attackers()[0]);
    EXPECT_EQ(field->GetActorByMapPosId(8), field->Defenders()[0]);
    EXPECT_EQ(field->GetActorByMapPosId(13), nullptr);
    // Slots 0 and 4 are taken. With true the lowest free slot is given, 1 at (-1,0); with false
    // the highest, 5 at (-2,1).
    EXPECT_EQ(field->GetAvailablePos(EBattleTeamType::Attacker, true), Coordinate(-1, 0));
    EXPECT_EQ(field->GetAvailablePos(EBattleTeamType::Attacker, false), Coordinate(-2, 1));
    // A value that is neither side counts as the attacker's enemy here, yet has no hero.
    EXPECT_EQ(field->GetEnemyTeamType(static_cast<EBattleTeamType>(5)), EBattleTeamType::Attacker);
    EXPECT_EQ(field->GetCurHero(static_cast<EBattleTeamType>(5)), nullptr);

    // An occupied cell keeps its first occupant.
    field->AddActorPos(field->Attackers()[1], {-1, -1});
    EXPECT_EQ(field->GetActorByCoord({-1, -1}), field->Attackers()[0]);
}

TEST_F(FieldTest, FullSideEmptyFormationAndChessMode) {
    auto full = Start(MakeInfo(50, {{0, 2000}, {1, 2000}, {2, 2000}, {3, 2001}, {4, 2001}, {5, 2001}}, {}));
    // With all six slots taken the answer is the void coordinate, which callers must check before
    // placing anyone.
    EXPECT_EQ(full->GetAvailablePos(EBattleTeamType::Attacker, true), Coordinate::Void);
    EXPECT_TRUE(full->GetAvailablePosLst(EBattleTeamType::Attacker).empty());

    auto empty = Start(MakeInfo(50, {}, {}));
    EXPECT_TRUE(empty->Attackers().empty());
    EXPECT_TRUE(empty->attacker->shipActor);
    // Floors come from the grid and not from the formation, so an empty battle still has all
    // twelve.
    EXPECT_EQ(empty->GetFloorDic(EBattleTeamType::Attacker)->size() + empty->GetFloorDic(EBattleTeamType::Defender)->size(), 12u);
    EXPECT_EQ(empty->Reinforcements().size(), 1u);

    // Set before the start record is made, because the battle takes the hero from that record.
    player->chessHero = Role(2002, "hero");
    auto chess = Start(MakeInfo(52, {{0, 2000}, {1, 2001}}, {{0, 2000}}));
    EXPECT_EQ(chess->battleMode, Base::EBattleFieldMode::BattleField);
    // In this mode the hero stands in for the whole attacking formation: two were given, one
    // appears, in slot 4.
    ASSERT_EQ(chess->Attackers().size(), 1u);
    EXPECT_EQ(chess->Attackers()[0]->Coord, Coordinate(-2, 0));
    EXPECT_EQ(chess->Attackers()[0]->creature->guid, "hero");
}

TEST_F(FieldTest, StartRecordGodsStrategyCopiesAndSlots) {
    auto info = MakeInfo(50, {}, {});
    EXPECT_EQ(info->godIdLst, (std::vector<int32_t>{1, 2, 6}));
    player->completedWarzones = {9};
    // Running it again rebuilds the list in ascending order. God 5 joins through the completed
    // warzone, and 1, 2 and 6 are not doubled.
    info->InitData();
    EXPECT_EQ(info->godIdLst, (std::vector<int32_t>{1, 2, 5, 6}));
    EXPECT_EQ(info->godLevelOverride, -1);

    // Copies of the formation: the record is a new object with the same content.
    std::vector<Base::EmbattlePtr> formation{std::make_shared<Base::EmbattleData>(3, Role(2000, "x"))};
    info->SetActor(EBattleTeamType::Attacker, formation);
    ASSERT_EQ(info->attackerEmbattles.size(), 1u);
    EXPECT_EQ(info->attackerEmbattles[0]->index, 3);
    // A different object with the same guid, so later changes to the player's role cannot reach
    // the record.
    EXPECT_NE(info->attackerEmbattles[0]->role, formation[0]->role);
    EXPECT_EQ(info->attackerEmbattles[0]->role->guid, "x");
    // An unknown side is ignored; the empty list does not wipe the attackers already set.
    info->SetActor(static_cast<EBattleTeamType>(4), {});
    EXPECT_EQ(info->attackerEmbattles.size(), 1u);

    // Slots 6 to 11 lie behind the two rows of the grid, and they too must survive the trip to a
    // coordinate and back.
    for (int32_t slot = 0; slot < 12; ++slot)
        for (auto team : {EBattleTeamType::Attacker, EBattleTeamType::Defender})
            EXPECT_EQ(Base::Utils::CoordToEmbattleIndex(Base::Utils::EmbattleIndexToCoord(slot, team), team), slot);
    EXPECT_EQ(Base::Utils::EmbattleIndexToCoord(4, EBattleTeamType::Attacker), Coordinate(-2, 0));
    EXPECT_EQ(Base::Utils::EmbattleIndexToCoord(5, EBattleTeamType::Defender), Coordinate(2, 1));
    std::vector<int32_t> outside;
    for (const auto& e : Base::Utils::GetOutsidePosLst(EBattleTeamType::Attacker, formation)) outside.push_back(e->index);
    EXPECT_EQ(outside, (std::vector<int32_t>{0, 4, 7, 8, 9, 10, 11}));
}

TEST_F(FieldTest, LeavingActorsDropOffTheGridAndTheFallenAreListed) {
    auto field = Start(MakeInfo(50, {{0, 2000}, {1, 2001}}, {{0, 2002}}));
    std::vector<ActorPtr> left;
    int hpRelays = 0;
    field->events.BattleActorDeathEvent.Add([&](ActorPtr a) { left.push_back(a); });
    field->events.BattleActorHPChangeEvent.Add([&](ActorPtr, int32_t, bool) { ++hpRelays; });

    // Held by its own pointer, because its death takes it out of the defenders' list while the
    // checks below still need it.
    ActorPtr knight = field->Defenders()[0];
    // Damage of exactly the remaining health. The death is carried through before the call
    // returns, so the lists can be checked straight away.
    knight->HPChange(-knight->CurrentHp, false);
    EXPECT_GE(hpRelays, 1);
    EXPECT_EQ(left, (std::vector<ActorPtr>{knight}));
    EXPECT_TRUE(field->Defenders().empty());
    // A group goes with its last member.
    EXPECT_TRUE(field->defender->battleGroups.empty());
    EXPECT_EQ(field->GetActorByCoord({1, -1}), nullptr);
    EXPECT_EQ(field->enemyDeathActors, (std::vector<ActorPtr>{knight}));
    // Lookup by guid still finds the fallen, though the side's list no longer holds them.
    EXPECT_EQ(field->GetActorIncludeDeath(knight->guid), knight);

    // A member leaving alive is off the grid but not among the fallen; its events are no longer relayed.
    ActorPtr archer = field->Attackers()[1];
    archer->DoLeaveBattle();
    EXPECT_EQ(field->Attackers().size(), 1u);
    EXPECT_TRUE(field->playerDeathActors.empty());
    // Taken after the departure, so the comparison covers nothing but the damage that follows.
    const int before = hpRelays;
    archer->HPChange(-1, false);
    EXPECT_EQ(hpRelays, before);
}

TEST(CellBattleGroupTest, PathsRunOneStepAtATimeAndRepathsHangAfterTheFirstNode) {
    // Two steps up from (1,0) hang two nodes behind the returned one, at (1,1) and (1,2); the last
    // has no successor.
    auto path = Base::CellBattleGroup::GetPath({1, 0}, Base::Direction::Up, 2);
    ASSERT_TRUE(path->forward && path->forward->forward);
    EXPECT_EQ(path->forward->coord, Coordinate(1, 1));
    EXPECT_EQ(path->forward->forward->coord, Coordinate(1, 2));
    // The link back is weak and must be locked to be read. Owning links in both directions would
    // keep the nodes alive for ever.
    EXPECT_EQ(path->forward->forward->prev.lock(), path->forward);
    EXPECT_EQ(path->forward->forward->forward, nullptr);
}

}  // namespace
}  // namespace Varnok::Testing
