// The ship: what a room gives at its level, the tops of the capacities, engine points, repair and
// the ship building's non-battle roles.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "config/GameConsts.h"
#include "config/ProfessionConfig.h"
#include "config/RoomConfig.h"
#include "player/ItemData.h"
#include "player/PlayerWorldServices.h"
#include "support/ConfigFixture.h"
#include "support/PlayerFixture.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"
#include "world/WorldServices.h"

namespace Varnok::Testing {
namespace {

using Base::EEvent;
using Base::ETechnologyAttr;
using Base::ETechnologyType;
using Base::Technology;

// Two population rooms (one of them a fraction), a skill room, a unit room that unlocks
// professions at levels 0 to 2, and a city room whose level 2 row lacks its second value.
const char* kRooms = R"({"data":[
{"ID":1,"Name":"居住舱","type":0,"technologyAttr":1,"levelLst":[{"valueChange":4},{"valueChange":1},{"valueChange":2.5}]},
{"ID":2,"Name":"客舱","type":0,"technologyAttr":1,"levelLst":[{"valueChange":1},{"valueChange":0.5}]},
{"ID":3,"Name":"侦察课","type":2,"adSkillId":4,"levelLst":[{"adSkillLevelChange":0},{"adSkillLevelChange":1},{"adSkillLevelChange":2}]},
{"ID":4,"Name":"兵种研习","type":1,"levelLst":[{"unlockUnitLst":[2000]},{"unlockUnitLst":[2004,2006]},{"unlockUnitLst":[2017]}]},
{"ID":5,"Name":"仓库","type":5,"cityAttrLst":[1,2],"levelLst":[{"cityValueChangeLst":[10,1]},{"cityValueChangeLst":[20,2]},{"cityValueChangeLst":[30]}]}]})";

// Loads the small room table above in place of the game's own, so the expected values can be
// worked out from its rows.
class RoomTest : public ::testing::Test {
protected:
    TempDataDir data;
    Fixture<Config::RoomConfig> rooms{{"RoomConfig", kRooms}};
};

// Checks the two ways a level counts: attribute values, skill levels and unlocked professions add
// up from level 0 to the room's level, while city values come from the row of that level alone.
TEST_F(RoomTest, ARoomGivesWhatItsLevelsUpToItsOwnLevelHold) {
    struct Case {
        int room, level;
        float self;
        std::vector<int32_t> unlocked, cityValues;
    };
    // Room 1 at level 2 gives 4 + 1 + 2.5 = 7.5, and room 3 gives 0 + 1 + 2 = 3. Room 5 at level 1
    // gives 20 and 2, not the sum 30 and 3. Rooms with neither an attribute nor a skill value
    // answer -1.
    const Case cases[] = {
        {1, 0, 4.0f, {}, {}},
        {1, 2, 7.5f, {}, {}},
        {3, 2, 3.0f, {}, {}},
        {4, 1, -1.0f, {2000, 2004, 2006}, {}},
        {4, 2, -1.0f, {2000, 2004, 2006, 2017}, {}},
        {5, 1, -1.0f, {}, {20, 2}},
        {5, 2, -1.0f, {}, {30, 0}},  // a value the row lacks counts 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << c.room << " level " << c.level);
        const Technology tech(c.room, c.level);
        EXPECT_FLOAT_EQ(tech.GetSelfAttrValue(), c.self);
        EXPECT_EQ(tech.GetUnlockProfessionLst(), c.unlocked);
        EXPECT_EQ(tech.GetAttrValueLst(), c.cityValues);
    }
    EXPECT_EQ(Technology(4, 0).GetName(), "兵种研习");
    const Base::PlayerData player;  // every row of the types, built or not, in table order
    EXPECT_EQ(Ids(player.GetUnlockedTechnologyLst(ETechnologyType::Attr)), (std::vector<int32_t>{1, 2}));
    // The types are asked for in the opposite order to the rows, yet room 4 still comes before
    // room 5.
    EXPECT_EQ(Ids(player.GetUnlockedTechnologyLst({ETechnologyType::CityAttr, ETechnologyType::Unit})),
              (std::vector<int32_t>{4, 5}));
}

TEST_F(RoomTest, TheTopLimitIsWhatEveryRoomOfTheAttributeAtItsLastLevelGives) {
    Base::ShipData ship;
    // Truncating each room by itself would give 7 + 1 = 8, so the fractions have to be added
    // first.
    EXPECT_EQ(ship.GetTopLimit(ETechnologyAttr::Population), 9);  // 7.5 + 1.5, truncated once
    EXPECT_EQ(ship.GetTopLimit(ETechnologyAttr::Barracks), 0);
    // A level 0 room is made just to ask for its last level; the ship then gets both rooms at
    // their tops.
    for (int room : {1, 2})
        ship.technologyLst.push_back(std::make_shared<Technology>(room, Technology(room, 0).GetMaxLevel()));
    // The rooms were put into the list directly, so the ship has to load its data again before the
    // capacity is read.
    ship.LoadDatas();
    EXPECT_EQ(ship.MaxPopulation(), ship.GetTopLimit(ETechnologyAttr::Population));
}

class ShipTest : public PlayerTest {
protected:
    Base::PlayerBuilding& ShipBuilding() { return *P().shipData->shipBuilding; }
    // Cores count in the ship building's own warehouse, not in the score warehouse that pays for
    // upgrades. Old cores go first, so the count is exact.
    void SetCores(int count) {
        auto& store = ShipBuilding().warehouse;
        store.RemoveItem(Base::SpecialItem::MagicCore, store.GetItemCount(Base::SpecialItem::MagicCore));
        if (count > 0) store.AddItem(Base::ItemData(Base::SpecialItem::MagicCore, count));
        ASSERT_EQ(store.GetItemCount(Base::SpecialItem::MagicCore), count);
    }
};

// With 90 of 100 HP, a repair of 50 can gain just 10. The event carries the real gain first and
// the amount asked for second.
TEST_F(ShipTest, RepairGainsUpToTheMaximumAndTellsBothAmounts) {
    auto& ship = *P().shipData->battleData;
    ship.MaxHP = 100;
    ship.HP = 90;
    EventLog log({EEvent::ShipRepair});
    P().RepairShip(50);
    EXPECT_EQ(ship.HP, 100);
    ASSERT_EQ(log.Count(EEvent::ShipRepair), 1u);
    EXPECT_EQ(log.raised[EEvent::ShipRepair][0].Get<int32_t>(0), 10);
    EXPECT_EQ(log.raised[EEvent::ShipRepair][0].Get<int32_t>(1), 50);
}

TEST_F(ShipTest, EachMagicCoreBringsAToolsmanGuildRoleAndTheOldOnesGo) {
    const auto guild =
        Config::ProfessionConfigManager::Instance().GetConfigsByGuild(Base::GameConsts::ToolmanGuild, -1);
    ASSERT_FALSE(guild.empty());
    // A role from before the refresh. With two cores the list must hold exactly two, so this one
    // has to be replaced and not added to.
    ShipBuilding().nonBattleRoles = {std::make_shared<Base::SerializableRoleData>()};
    // Going from two cores to none also shows that a refresh without cores empties the list.
    for (int cores : {2, 0}) {
        SCOPED_TRACE(cores);
        SetCores(cores);
        P().RefreshShipRole();
        const auto& roles = ShipBuilding().nonBattleRoles;
        ASSERT_EQ(roles.size(), static_cast<std::size_t>(cores));
        for (const auto& role : roles)
            EXPECT_TRUE(std::any_of(guild.begin(), guild.end(),
                                    [&](const auto* row) { return row->ID == role->profession; }));
    }
}

TEST_F(ShipTest, TheTestRolesShareTheCoresAndSixBetweenTheThreeTagsAsToolsmen) {
    SetCores(1);
    P().RefreshShipRole2();
    const auto& roles = ShipBuilding().nonBattleRoles;
    // One core plus the fixed six.
    ASSERT_EQ(roles.size(), 7u);
    // A tag gets an entry when its first role is counted, so a size of three below means that no
    // tag was left out.
    std::map<Base::EProfessionTagType, int> perTag;
    for (const auto& role : roles) {
        EXPECT_TRUE(role->isToolsman);
        const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(role->profession);
        ASSERT_NE(row, nullptr);
        ++perTag[row->tagType];
    }
    ASSERT_EQ(perTag.size(), 3u);
    // Seven roles over three tags split evenly as 3, 2 and 2; which tag gets the third role is
    // left open.
    for (const auto& [tag, count] : perTag) EXPECT_TRUE(count == 2 || count == 3) << static_cast<int>(tag);
}

TEST_F(ShipTest, UpgradingTheBarracksTellsTheBarracksAndTheRoom) {
    const int barracks = 13;
    // A room at its last level couldn't be upgraded, so the test depends on room 13 starting below
    // it.
    ASSERT_FALSE(P().IsTechnologyMax(barracks));
    // Plenty of each material, so the price can't be what stops the upgrade.
    for (int id : {27, 28, 29}) P().scoreWarehouse->AddItem(Base::ItemData(id, 100000));
    EventLog log({EEvent::BarrackNumChanged, EEvent::TechnologyChange});
    ASSERT_TRUE(P().UpgradeTechnology(barracks));
    EXPECT_EQ(log.Count(EEvent::BarrackNumChanged), 1u);
    ASSERT_EQ(log.Count(EEvent::TechnologyChange), 1u);
    EXPECT_EQ(log.raised[EEvent::TechnologyChange][0].Get<Technology*>(0)->roomId, barracks);
}

// Adds the services that link the player to a current world, as engine points and the score are
// read from the world being played.
class EnginePointTest : public ShipTest {
protected:
    void SetUp() override {
        ShipTest::SetUp();
        Base::RegisterWorldServices();
    }
    // The world is let go while the services are still registered, then both registrations are
    // cleared before the base fixture takes down the player, so nothing carries over to the next
    // test.
    void TearDown() override {
        Base::WorldPlayerServices().SetCurWorld(nullptr);
        Base::RegisterWorldPlayerServices(nullptr);
        Base::RegisterPlayerWorldServices(nullptr);
        ShipTest::TearDown();
    }
};

TEST_F(EnginePointTest, PointsAreTheRunsAndAShortPaymentSpendsNothing) {
    EXPECT_FALSE(P().HasEnginePoint(1)) << "no stage run, no points";
    EXPECT_FALSE(P().CostEnginePoint(1));
    auto world = std::make_shared<Base::StageWorld>();
    // The checks below rely on this maximum being 3: a payment of 4 is refused whole and leaves 3,
    // then a payment of 2 leaves 1.
    world->enginePoint = P().GetMaxEnginePoint();
    Base::WorldPlayerServices().SetCurWorld(world);
    EventLog log({EEvent::EnginePointChange});
    EXPECT_TRUE(P().HasEnginePoint(3));
    EXPECT_FALSE(P().CostEnginePoint(4));
    EXPECT_EQ(world->enginePoint, 3);
    // A refused payment raises no event, so listeners hear just of the one that went through.
    EXPECT_EQ(log.Count(EEvent::EnginePointChange), 0u);
    EXPECT_TRUE(P().CostEnginePoint(2));
    EXPECT_EQ(world->enginePoint, 1);
    EXPECT_FALSE(P().HasEnginePoint(2));
    EXPECT_EQ(log.Count(EEvent::EnginePointChange), 1u);
}

TEST_F(EnginePointTest, TheRunsScoreIsTheAlertLevelPlusItsLevelOrOneWithoutARun) {
    P().alertLevel = 4;
    EXPECT_EQ(Base::GetCurWorldScore(), 1);
    auto world = std::make_shared<Base::StageWorld>();
    world->level = 3;
    Base::WorldPlayerServices().SetCurWorld(world);
    // The level of 3 doesn't count yet: without a stage row the score stays at 1, the same as with
    // no world at all.
    EXPECT_EQ(Base::GetCurWorldScore(), 1) << "a world of no stage row counts as none";
    world->configId = 101;
    // Alert level 4 plus world level 3.
    EXPECT_EQ(Base::GetCurWorldScore(), 7);
}

}  // namespace
}  // namespace Varnok::Testing
