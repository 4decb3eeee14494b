// Strategy cards of the player, their use on an enemy building, and the player's equipment.
#include <gtest/gtest.h>

#include "units/Adventurer.h"
#include "units/UnitGeneration.h"
#include "config/ConfigManager.h"
#include "config/ProfessionConfig.h"
#include "config/StrategyConfig.h"
#include "config/StrategyEffectConfig.h"
#include "units/EquipData.h"
#include "support/ConfigFixture.h"
#include "support/PlayerFixture.h"

namespace Varnok::Testing {
namespace {

using Base::EEvent;
using Base::RoleDataPtr;

// Plays strategy cards against a bare BattleBuilding and moves equipment between the city store, a
// unit and the hero, then reads the results back from the player and the building. Role() makes
// the targets, and StrategyTest supplies its own card and effect rows, so the numbers follow from
// the JSON here. A card must be held in strategyCardLst; its effect row then picks targets among
// the building's roles, changes them in place and sorts them into deathRoles or reinforceDatas.
// The equipment tests check that a replaced or removed piece ends up where it belongs.
RoleDataPtr Role(int32_t professionId, Base::EActorType type = Base::EActorType::Actor) {
    auto r = std::make_shared<Base::SerializableRoleData>(
        *Base::Utils::GetAdventurer(*Config::ProfessionConfigManager::Instance().GetConfig(professionId), 1, 1, false));
    r->actorType = type;
    return r;
}

// Strategy 900 damages the front row by 30 then adds buff 38; 901 frees prisoners and loots chests
// over every role; 902 turns the front row to the attacker after damaging it; 903 names no effect.
const char* kStrategies = R"({"data":[
  {"ID":900,"Name":"火雨","strategyEffect":90},
  {"ID":901,"Name":"解放","strategyEffect":91},
  {"ID":902,"Name":"策反","strategyEffect":92},
  {"ID":903,"Name":"空","strategyEffect":99}
]})";
const char* kEffects = R"({"data":[
  {"ID":90,"targetSelectRange":4,"EffectList":[{"type":1,"value":30},{"type":3,"key":38,"buffDuration":2}]},
  {"ID":91,"targetSelectRange":1,"roleEffect":2},
  {"ID":92,"targetSelectRange":4,"roleEffect":4,"EffectList":[{"type":1,"value":100000}]}
]})";

// The two fixtures are built only after PlayerTest::SetUp has run, and as members they are
// destroyed before the base class part. Each test gets a new object, so the building starts
// without roles.
class StrategyTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        strategies = std::make_unique<Fixture<Config::StrategyConfig>>(Docs{{"StrategyConfig", kStrategies}});
        effects = std::make_unique<Fixture<Config::StrategyEffectConfig>>(Docs{{"StrategyEffectConfig", kEffects}});
    }
    // The lookup result is dereferenced unchecked, so the id must be one of the rows in
    // kStrategies.
    const Config::StrategyConfig& Row(int32_t id) {
        return *Config::ConfigManager<Config::StrategyConfig>::Instance().GetConfig(id);
    }
    std::unique_ptr<Fixture<Config::StrategyConfig>> strategies;
    std::unique_ptr<Fixture<Config::StrategyEffectConfig>> effects;
    Base::BattleBuilding building{50};
};

TEST_F(StrategyTest, CardsBeyondTheBagWaitAsCampGoods) {
    int32_t bag = P().shipData->MaxStrategyCount();
    for (int32_t i = 0; i < bag; ++i) P().AddStrategyCard(401);
    // Listening starts after the bag is full, so the single RewardExchange belongs to the card
    // that did not fit.
    EventLog events({EEvent::RewardExchange});
    P().AddStrategyCard(404);
    EXPECT_EQ(P().spStrategyCardLst.size(), static_cast<std::size_t>(bag));
    ASSERT_EQ(P().shipData->campBuilding->goodsLst.size(), 1u);
    EXPECT_EQ(P().shipData->campBuilding->goodsLst[0]->strategyId, 404);
    EXPECT_EQ(events.Count(EEvent::RewardExchange), 1u);
    P().AddSPStrategy(404);  // the run-start supply ignores the bag
    EXPECT_EQ(P().spStrategyCardLst.size(), static_cast<std::size_t>(bag) + 1);

    EventLog changed({EEvent::StrategyCardChanged});
    P().RemoveSPStrategy(401);
    // Card 12345 is not held, yet the change event is sent for it too, which makes two. Removing
    // 401 takes one copy and not every card with that id, so bag - 1 copies remain.
    P().RemoveSPStrategy(12345);
    EXPECT_EQ(changed.Count(EEvent::StrategyCardChanged), 2u);
    EXPECT_EQ(std::count(P().spStrategyCardLst.begin(), P().spStrategyCardLst.end(), 401), bag - 1);
}

TEST_F(StrategyTest, DamageLowersHealthKillsAndStillBuffsTheKilled) {
    auto front = Role(2004), weak = Role(2004), back = Role(2004);
    // At 5 percent health the 30 damage kills this unit, while the full one in slot 0 survives.
    // Slot 3 lies outside the front row, slots 0 to 2, so the third unit keeps its 100.
    weak->hpRate = 5;
    building.embattleConfigs = {std::make_shared<Base::EmbattleData>(0, front), std::make_shared<Base::EmbattleData>(1, weak),
                                std::make_shared<Base::EmbattleData>(3, back)};
    EXPECT_EQ(P().UseBattleFieldStrategy(Row(900), building), 0);  // not held
    // Two copies are held, so that spending one can be told from removing the id altogether.
    P().strategyCardLst = {900, 900};
    EventLog events({EEvent::BuildingActorChange});
    // The result is the number of roles targeted, here slots 0 and 1; the refused use above gave
    // 0.
    EXPECT_EQ(P().UseBattleFieldStrategy(Row(900), building), 2);
    EXPECT_EQ(P().strategyCardLst, std::vector<int32_t>{900});
    auto unit = Base::Utils::GetAdventurerFromData(*front);
    EXPECT_LT(front->hpRate, 100);
    EXPECT_EQ(building.embattleConfigs.size(), 2u);
    ASSERT_EQ(building.deathRoles.size(), 1u);
    EXPECT_EQ(building.deathRoles[0]->guid, weak->guid);
    // The effect list runs to its end on the targets picked at the start: the damage moves this
    // unit to deathRoles, and the buff that comes second still reaches it.
    EXPECT_EQ(weak->buffDataLst->size(), 1u);
    EXPECT_EQ(back->hpRate, 100);
    // One event covers the whole use, although two units were hit.
    EXPECT_EQ(events.Count(EEvent::BuildingActorChange), 1u);
}

TEST_F(StrategyTest, AKilledRoleIsNotTurnedIntoAReinforcement) {
    auto a = Role(2004), b = Role(2004);
    building.embattleConfigs = {std::make_shared<Base::EmbattleData>(0, a), std::make_shared<Base::EmbattleData>(2, b)};
    P().strategyCardLst = {902};
    // The 100000 damage kills both front units before the role effect is applied. That step has to
    // pass over the dead, or the same unit would be in deathRoles and reinforceDatas at once.
    P().UseBattleFieldStrategy(Row(902), building);
    EXPECT_EQ(building.deathRoles.size(), 2u);
    EXPECT_TRUE(building.reinforceDatas.empty());
}

TEST_F(StrategyTest, FreeingTakesPrisonersLootsChestsAndLeavesSoldiers) {
    auto prisoner = Role(2004, Base::EActorType::Prisoner), chest = Role(2004, Base::EActorType::Chest), soldier = Role(2004);
    // Item 27 is what Score() counts, so one entry in the chest becomes a score of 1.
    chest->lootItems->push_back(27);
    building.nonBattleRoles = {prisoner, chest, soldier};
    P().strategyCardLst = {901};
    // All three roles count as targets, the soldier included, though nothing happens to him.
    EXPECT_EQ(P().UseBattleFieldStrategy(Row(901), building), 3);
    ASSERT_EQ(building.reinforceDatas.size(), 1u);
    EXPECT_EQ(building.reinforceDatas[0]->teamType, Base::EBattleTeamType::Attacker);
    ASSERT_EQ(building.reinforceDatas[0]->roleLst.size(), 1u);
    // A freed prisoner also changes type, from Prisoner to Actor, as he joins the attackers.
    EXPECT_EQ(building.reinforceDatas[0]->roleLst[0]->actorType, Base::EActorType::Actor);
    EXPECT_EQ(P().Score(), 1);
    ASSERT_EQ(building.nonBattleRoles.size(), 1u);
    EXPECT_EQ(building.nonBattleRoles[0], soldier);
}

TEST_F(StrategyTest, AMissingEffectRowIsFoundBeforeTheCardIsSpent) {
    P().strategyCardLst = {903};
    // The effect row must be looked up before the card is removed; in the other order this throw
    // would cost the player the card.
    EXPECT_THROW(P().UseBattleFieldStrategy(Row(903), building), std::invalid_argument);
    EXPECT_EQ(P().strategyCardLst, std::vector<int32_t>{903});
}

TEST_F(StrategyTest, RandomTargetsAreDistinctAndTheWholeListWhenShort) {
    Config::StrategyEffectConfig effect;
    effect.targetSelectRange = Config::EStrategyTarget::AreaAll;
    effect.targetRedirect = Config::EStrategyTargetRedirect::Random;
    // For a random redirect this is the number of targets wanted: 2 out of five roles gives two,
    // and 2 out of one gives just that one.
    effect.unitEffectParam = 2;
    for (int i = 0; i < 5; ++i) building.nonBattleRoles.push_back(Role(2004));
    auto two = P().GetTargetRoleLst(building, effect);
    ASSERT_EQ(two.size(), 2u);
    // Each role is its own object, so different pointers mean that no role was drawn twice.
    EXPECT_NE(two[0], two[1]);
    building.nonBattleRoles.resize(1);
    EXPECT_EQ(P().GetTargetRoleLst(building, effect).size(), 1u);
}

TEST(EmbattleTargetTest, TargetAreasMatchTheirSlots) {
    using Config::EStrategyTarget;
    struct Case {
        EStrategyTarget target;
        std::vector<int32_t> slots;
    };
    // AreaAll matches no slot, because the whole area is not chosen slot by slot: the random
    // target test gets its roles from nonBattleRoles with the same value. Cross is slot 4 with its
    // neighbours 1, 3, 5 and 7.
    for (const auto& c : std::vector<Case>{{EStrategyTarget::Back, {3, 4, 5}},
                                           {EStrategyTarget::Front, {0, 1, 2}},
                                           {EStrategyTarget::MiddleBack, {3, 4, 5, 6, 7, 8}},
                                           {EStrategyTarget::MiddleFront, {0, 1, 2, 3, 4, 5}},
                                           {EStrategyTarget::Cross, {1, 3, 4, 5, 7}},
                                           {EStrategyTarget::MiddleWay, {1, 4, 7}},
                                           {EStrategyTarget::AreaAll, {}}}) {
        std::vector<int32_t> got;
        // Slot 9 lies past the highest slot of any area and must match none of them.
        for (int32_t i = 0; i < 10; ++i)
            if (Base::Utils::IsEmbattleTarget(i, c.target)) got.push_back(i);
        EXPECT_EQ(got, c.slots) << static_cast<int>(c.target);
    }
}

class EquipmentTest : public PlayerTest {};

TEST_F(EquipmentTest, EquippingSwapsThePieceWithTheStore) {
    // The equip calls take an Adventurer made from the role data, while the checks read
    // cityRoleLst, so a change has to reach the stored role.
    auto unit = Base::Utils::GetAdventurerFromData(*P().cityRoleLst[0]);
    auto first = Base::Utils::GenerateEquip(330, 1, 0), second = Base::Utils::GenerateEquip(332, 1, 1);
    P().AddCityEquipment(first);
    P().AddCityEquipment(second);
    P().AdventurerEquip(unit, first, 0);
    EventLog events({EEvent::EquipmentChanged, EEvent::AdventurerEquipChange});
    // Before this call the unit wears first and the store holds second; afterwards they have
    // changed places.
    P().AdventurerEquip(unit, second, 0);
    EXPECT_EQ(P().cityEquipLst, Base::EquipList{first});
    EXPECT_EQ(P().cityRoleLst[0]->equipList.size(), 1u);
    EXPECT_EQ(P().cityRoleLst[0]->equipList[0]->guid, second->guid);
    // A single swap sends several events, so a listener must cope with being called more than once
    // for it.
    EXPECT_EQ(events.Count(EEvent::EquipmentChanged), 2u);
    EXPECT_EQ(events.Count(EEvent::AdventurerEquipChange), 3u);

    EventLog nothing({EEvent::AdventurerEquipChange});
    // Index 5 holds no piece: the store stays as it was, but the event is still sent once.
    P().AdventurerUnequip(unit, Base::EModifyType::EquipTemp, 5);
    EXPECT_EQ(nothing.Count(EEvent::AdventurerEquipChange), 1u);
    EXPECT_EQ(P().cityEquipLst.size(), 1u);
}

TEST_F(EquipmentTest, HeroSlotsPayForTheReplacedPieceAndGiveItBackWhenTakenOff) {
    auto piece = Base::Utils::GenerateEquip(331, 1, 0);
    P().AddModify(piece);
    // Equipping takes the piece out of modifyList, where it was waiting.
    P().HeroEquip(piece);
    EXPECT_EQ(P().Gold(), 0);  // an empty slot pays nothing
    EXPECT_TRUE(P().modifyList.empty());
    auto next = Base::Utils::GenerateEquip(331, 1, 0);
    P().HeroEquip(next);
    // The replaced piece is paid for instead of being stored. The division is in integers, so 50 /
    // 3 gives 16 gold.
    EXPECT_EQ(P().Gold(), 50 / 3);
    P().HeroUnequip(1);
    // The emptied slot keeps its entry, with equipId 0, so code that walks heroEquipList must
    // expect such entries. The piece taken off goes to the city store, not back to modifyList.
    EXPECT_EQ(P().heroEquipList[1]->equipId, 0);
    EXPECT_EQ(P().cityEquipLst, Base::EquipList{next});
}

TEST_F(EquipmentTest, RecyclingGivesScoreAndCraftRankFollowsWarzones) {
    Base::EquipList pieces{Base::Utils::GenerateEquip(330, 1, 0), Base::Utils::GenerateEquip(331, 1, 0),
                           Base::Utils::GenerateEquip(340, 1, 0)};
    for (auto& p : pieces) P().AddCityEquipment(p);
    P().RecycleCityEquip(pieces);
    EXPECT_TRUE(P().cityEquipLst.empty());
    // The 1100 is the sum for all three pieces.
    EXPECT_EQ(P().GetItemCountScoreWarehouse(27), 1100);
    EXPECT_EQ(P().GetMaxEquipCraftRank(), 0);
    P().CompleteWarzone(1);
    P().CompleteWarzone(1);
    // Completing the same warzone twice lists it once, after the -1 that is there from the start.
    // The craft rank rises from 0 to 2 with that one entry.
    EXPECT_EQ(P().completedWarzoneLst, (std::vector<int32_t>{-1, 1}));
    EXPECT_EQ(P().GetMaxEquipCraftRank(), 2);
}

}  // namespace
}  // namespace Varnok::Testing
