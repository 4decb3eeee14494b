// Where units stand: the formation, the camp, toolsmen, barracks, tavern and heroes.
#include <gtest/gtest.h>

#include "units/Adventurer.h"
#include "units/SerializableRoleData.h"
#include "units/UnitGeneration.h"
#include "config/ProfessionConfig.h"
#include "support/PlayerFixture.h"

namespace Varnok::Testing {
namespace {

using Base::AdventurerPtr;
using Base::EEvent;

// The profession must have a row in the loaded table, because the looked-up config is dereferenced
// directly.
AdventurerPtr Unit(int32_t professionId, bool hired = false) {
    auto u = Base::Utils::GetAdventurer(*Config::ProfessionConfigManager::Instance().GetConfig(professionId), 1, 1, hired);
    return u;
}

class RosterTest : public PlayerTest {};

TEST_F(RosterTest, AJoinFindingTheFormationFullGoesToTheCamp) {
    // All six joins use the same profession, which shows that the formation accepts duplicates and
    // is limited only by its slots.
    for (int i = 0; i < 5; ++i) P().MemberJoin(Unit(2004), false);
    auto last = Unit(2004);
    P().MemberJoin(last, false);  // takes the last free slot
    ASSERT_EQ(P().embattleConfigs.size(), 6u);
    std::vector<int32_t> slots;
    for (auto& e : P().embattleConfigs) slots.push_back(e->index);
    // Slots are not handed out in joining order, so they are sorted before comparing. Equality
    // with 0 to 5 proves that each slot is used exactly once.
    std::sort(slots.begin(), slots.end());
    EXPECT_EQ(slots, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));

    // Opened after the first six joins, so the counts belong to the seventh alone.
    EventLog events({EEvent::BuildingActorChange, EEvent::RewardExchange, EEvent::MemberChange, EEvent::EmbattleChaned});
    auto seventh = Unit(2004);
    P().MemberJoin(seventh, true);
    EXPECT_EQ(P().embattleConfigs.size(), 6u);
    ASSERT_EQ(P().shipData->campBuilding->nonBattleRoles.size(), 1u);
    EXPECT_EQ(P().shipData->campBuilding->nonBattleRoles[0]->guid, seventh->guid);
    EXPECT_EQ(events.Count(EEvent::BuildingActorChange), 1u);
    EXPECT_EQ(events.Count(EEvent::RewardExchange), 1u);
    // The formation is untouched when a unit goes to the camp, so neither of its events may be
    // raised; the camp reports through BuildingActorChange instead.
    EXPECT_EQ(events.Count(EEvent::MemberChange), 0u);
    EXPECT_EQ(events.Count(EEvent::EmbattleChaned), 0u);
}

TEST_F(RosterTest, AMeleeUnitStandsBeforeABackSlotInUse) {
    P().AddEmbattleConfig(3, *Unit(2004));
    // The choice is repeated because it is random without a back unit, as the second half shows.
    // Twenty hits on 0 in a row rule out luck: the slot in front of 3 is really preferred.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(P().GetPlayerEmbattlePos(*Unit(2000)), 0);
    P().embattleConfigs.clear();
    std::set<int32_t> seen;
    for (int i = 0; i < 40; ++i) seen.insert(P().GetPlayerEmbattlePos(*Unit(2000)));
    // Set equality checks both directions: no melee unit is ever offered a back slot, and each
    // front slot does turn up. With an even pick, 40 tries would miss one of the three less than
    // once in a million runs.
    EXPECT_EQ(seen, (std::set<int32_t>{0, 1, 2}));
}

TEST_F(RosterTest, ToolsmenGainExperienceOnceAndAreReportedWhenTheShipIsFull) {
    auto first = Unit(2501);
    P().MemberJoin(first, false);
    // A toolsman goes into the ship's own list and takes no formation slot.
    ASSERT_EQ(P().shipData->toolsmanLst.size(), 1u);
    int32_t exp = P().shipData->toolsmanLst[0]->curExp;
    int32_t level = P().shipData->toolsmanLst[0]->level;
    P().MemberJoin(Unit(2501), false);
    ASSERT_EQ(P().shipData->toolsmanLst.size(), 1u);
    // A second toolsman of the same profession adds one experience instead of a new entry. If that
    // point completes a level, curExp need not be exp + 1, so a higher level is accepted as well.
    EXPECT_TRUE(P().shipData->toolsmanLst[0]->curExp == exp + 1 || P().shipData->toolsmanLst[0]->level > level);

    // A ship without room: the toolsman is not dropped unseen.
    while (P().shipData->toolsmanLst.size() < static_cast<std::size_t>(P().shipData->MaxPopulation()))
        P().shipData->toolsmanLst.push_back(std::make_shared<Base::SerializableRoleData>(*Unit(2004)));
    // A profession not yet aboard is needed here: another 2501 would be absorbed as experience and
    // would never ask for a place.
    auto refused = Unit(2502);
    P().MemberJoin(refused, false);
    auto report = P().TakeRefusedToolsmen();
    ASSERT_EQ(report.size(), 1u);
    EXPECT_EQ(report[0]->guid, refused->guid);
    // Taking the report also empties it, so each refused unit is handed out once.
    EXPECT_TRUE(P().TakeRefusedToolsmen().empty());
}

TEST_F(RosterTest, AddHeroRefusesAProfessionAlreadyHeld) {
    EventLog events({EEvent::HeroUnlock});
    // The starting hero already has profession 1003, so the call is refused without a second entry
    // or an event.
    EXPECT_FALSE(P().AddHero(1003));
    EXPECT_EQ(P().heroLst.size(), 1u);
    EXPECT_EQ(events.Count(EEvent::HeroUnlock), 0u);
    EXPECT_TRUE(P().AddHero(1001));
    EXPECT_EQ(P().heroLst.size(), 2u);
    // The new hero is appended behind the starting one and counts as owned, not hired.
    EXPECT_FALSE(P().heroLst[1]->IsHire);
    EXPECT_EQ(events.Count(EEvent::HeroUnlock), 1u);
}

TEST_F(RosterTest, RemovalsRaiseTheirEventsEvenWhenNothingIsThere) {
    EventLog events({EEvent::CityRoleChanged, EEvent::DisbandRole});
    // The result is true even for an unknown guid, so callers cannot use it to tell whether a role
    // was removed.
    EXPECT_TRUE(P().RemoveCityRole("nobody"));
    EXPECT_EQ(events.Count(EEvent::CityRoleChanged), 1u);
    P().DisbandRole(Unit(2004));
    EXPECT_EQ(events.Count(EEvent::DisbandRole), 1u);
    // The disbanded unit never belonged to the city, so the event is raised while the four roles
    // stay.
    EXPECT_EQ(P().cityRoleLst.size(), 4u);
}

// The tavern's disbanding: only free, unlocked city roles are offered (a role entered for a mission
// is free here); two of the fodder profession and one other give 61 of item 33 in one bundle, the
// tavern's roles one each, and choosing none still gives the (empty) bundle.
TEST_F(RosterTest, DisbandingGivesExperienceItemsByProfession) {
    ASSERT_EQ(P().cityRoleLst.size(), 4u);
    // A reference to the live list, so the edits below reach the player and the indexes shift once
    // roles are disbanded.
    auto& roles = P().cityRoleLst;
    roles[0]->profession = roles[1]->profession = 3132;
    roles[2]->enterMission = true;
    roles[3]->isLocked = true;
    const auto offered = P().GetDisbandableCityRoles();
    // The vectors compare by pointer: the offer holds the player's own records in list order, with
    // the role entered for a mission included and the locked one left out.
    ASSERT_EQ(offered, (std::vector<Base::RoleDataPtr>{roles[0], roles[1], roles[2]}));

    const int32_t before = P().GetItemCountScoreWarehouse(Base::SpecialItem::ExpItem);
    EventLog events({EEvent::DisbandRole, EEvent::DisbandTavernRole, EEvent::ItemChange});
    P().DisbandCityRoles(Base::Utils::RoleDataLstToAdventurerLst(offered));
    EXPECT_EQ(P().GetItemCountScoreWarehouse(Base::SpecialItem::ExpItem), before + 61);
    // Each role raises its own DisbandRole, while the items of all three arrive in a single
    // change.
    EXPECT_EQ(events.Count(EEvent::DisbandRole), 3u);
    EXPECT_EQ(events.Count(EEvent::ItemChange), 1u) << "one bundle";
    ASSERT_EQ(P().cityRoleLst.size(), 1u);
    EXPECT_TRUE(P().cityRoleLst[0]->isLocked);

    // By now roles[0] is the locked survivor, formerly at index 3, since the three in front of it
    // are gone. The guest needs a different guid to be a role of its own.
    auto guest = std::make_shared<Base::SerializableRoleData>(*roles[0]);
    guest->guid = "guest";
    // The fodder profession is used on purpose: it brings a single item here, where the tavern
    // does not weigh professions.
    guest->profession = 3132;
    P().tavernRoleLst = {guest};
    P().DisbandTavernRoles(Base::Utils::RoleDataLstToAdventurerLst(P().tavernRoleLst));
    EXPECT_TRUE(P().tavernRoleLst.empty());
    EXPECT_EQ(P().GetItemCountScoreWarehouse(Base::SpecialItem::ExpItem), before + 62) << "one each in the tavern";
    P().DisbandTavernRoles({});
    EXPECT_EQ(P().GetItemCountScoreWarehouse(Base::SpecialItem::ExpItem), before + 62);
    // The empty choice adds no items, and over both calls the event is raised only once.
    EXPECT_EQ(events.Count(EEvent::DisbandTavernRole), 1u);
}

TEST_F(RosterTest, ClearToolmanAgesHiredUnits) {
    auto once = Unit(2004, true);
    // The call lowers each life by one: 1 runs out and the unit leaves, while 2 becomes 1 and the
    // unit stays for another round.
    once->ToolsmanLife = 1;
    auto twice = Unit(2004, true);
    twice->ToolsmanLife = 2;
    P().AddEmbattleConfig(0, *once);
    P().AddEmbattleConfig(1, *twice);
    EventLog events({EEvent::ToolsmanLeave});
    P().ClearToolman();
    ASSERT_EQ(P().embattleConfigs.size(), 1u);
    EXPECT_EQ(P().embattleConfigs[0]->role->guid, twice->guid);
    EXPECT_EQ(P().embattleConfigs[0]->role->ToolsmanLife, 1);
    ASSERT_EQ(events.Count(EEvent::ToolsmanLeave), 1u);
    // Those leaving travel together as a list in the first parameter, whose type must match
    // exactly for any_cast.
    auto gone = std::any_cast<Base::AdventurerList>(events.raised[EEvent::ToolsmanLeave][0].p1());
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_EQ(gone[0]->guid, once->guid);
}

TEST_F(RosterTest, ReinforcementSlotsLieOverTheFormationInACopy) {
    P().AddEmbattleConfig(0, *Unit(2004));
    P().AddEmbattleConfig(1, *Unit(2004));
    auto copy = P().EmbattleConfigs();
    // Entries are compared by pointer: the list is copied, but its entries are the same shared
    // objects, so changing one through the copy changes the formation.
    EXPECT_EQ(copy, P().embattleConfigs);
    // Index 1 is already occupied, so the reinforcement must replace that entry in the copy and
    // not lengthen it to three.
    auto over = std::make_shared<Base::EmbattleData>(1, std::make_shared<Base::SerializableRoleData>(*Unit(2000)));
    P().reinforceConfigs.push_back(over);
    copy = P().EmbattleConfigs();
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy[1], over);
    // The stored formation keeps its own unit in slot 1; only the returned list shows the
    // reinforcement.
    EXPECT_NE(P().embattleConfigs[1], over);
}

TEST_F(RosterTest, FullBarracksSendRolesToTheTavernWhereRecruitsAreCapped) {
    while (!P().IsCityRoleFull()) P().AddCityRole(std::make_shared<Base::SerializableRoleData>(*Unit(2004)), false);
    auto extra = std::make_shared<Base::SerializableRoleData>(*Unit(2004));
    // False means that the barracks had no room, not that the role was lost: it waits in the
    // tavern.
    EXPECT_FALSE(P().AddCityRole(extra, false));
    ASSERT_EQ(P().tavernRoleLst.size(), 1u);
    EXPECT_TRUE(P().tavernRoleLst[0]->isTavern && P().tavernRoleLst[0]->isCitySoldier);
    for (int i = 0; i < 10; ++i) P().AddTavernRole(std::make_shared<Base::SerializableRoleData>(*Unit(2004)));
    // Only roles without isCitySoldier count against the tavern's limit, so the role sent over
    // from the barracks is left out of the sum.
    std::size_t recruits = std::count_if(P().tavernRoleLst.begin(), P().tavernRoleLst.end(),
                                         [](auto& r) { return !r->isCitySoldier; });
    EXPECT_EQ(recruits, static_cast<std::size_t>(P().shipData->MaxTavernRoleCount()));
    EXPECT_EQ(P().tavernRoleLst[0], extra);  // a barracks role is never dropped
}

}  // namespace
}  // namespace Varnok::Testing

namespace Varnok::Testing {
namespace {

class RosterQueryTest : public PlayerTest {};

TEST_F(RosterQueryTest, RenamesReachTheRecordOrTheMember) {
    auto inFormation = P().GetCityAdventurers()[0];
    P().AddEmbattleConfig(0, *inFormation);
    auto member = Base::Utils::GetAdventurerFromData(*P().cityRoleLst[1]);
    // The copy gets its own guid so that the rename reaches the ship member and not the city
    // record it was made from.
    member->guid = "member";
    // The list shares the pointer held by the test, which is why the new name can be read from
    // member afterwards.
    P().shipMembers.push_back(member);
    EventLog events({Base::EEvent::RoleChangeName});
    P().ChangeRoleName(inFormation->guid, "甲");
    P().ChangeRoleName("member", "乙");
    P().ChangeRoleName(P().cityRoleLst[2]->guid, "丙");
    P().ChangeRoleName("nobody", "丁");
    EXPECT_EQ(P().GetEmbattleActor(inFormation->guid)->name, "甲");
    EXPECT_EQ(member->Name, "乙");
    EXPECT_EQ(P().cityRoleLst[2]->name, "丙");
    // Four calls, three events: the unknown guid is passed over without one. The three hits cover
    // the formation, the ship's members and the city.
    EXPECT_EQ(events.Count(Base::EEvent::RoleChangeName), 3u);
}

TEST_F(RosterQueryTest, TheHeroActorIsTheFirstUnitNotHired) {
    auto hiredMember = Unit(2004, true), ownMember = Unit(2004, false), ownInFormation = Unit(2000, false);
    // The hired unit stands first so that a search ignoring the hired flag would pick the wrong
    // one.
    P().shipMembers = {hiredMember, ownMember};
    P().AddEmbattleConfig(0, *ownInFormation);
    // Both ownMember and ownInFormation qualify; this lookup tries the formation first.
    EXPECT_EQ(P().GetHeroGuid(), ownInFormation->guid);
    // The removal searches in the opposite order to GetHeroGuid, so it takes ownMember and leaves
    // the very unit whose guid was just returned.
    P().RemoveHeroActor();  // the members are looked at first
    EXPECT_EQ(P().shipMembers, Base::AdventurerList{hiredMember});
    EXPECT_EQ(P().GetUnEmbattleMembers().size(), 1u);
    // The hired member plus the unit still in the formation.
    EXPECT_EQ(P().GetAllMember().size(), 2u);
    EXPECT_EQ(P().GetMember(2000)->guid, ownInFormation->guid);
    EXPECT_EQ(P().GetRoleProfessionId(hiredMember->guid), 2004);
}

}  // namespace
}  // namespace Varnok::Testing
