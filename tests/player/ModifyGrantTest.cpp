// Modifies handed to the formation, grants to the run, experience and the home-base fix.
#include <gtest/gtest.h>

#include "units/Adventurer.h"
#include "battle/UnitFormulas.h"
#include "units/UnitGeneration.h"
#include "config/ProfessionConfig.h"
#include "units/EquipData.h"
#include "support/PlayerFixture.h"

namespace Varnok::Testing {
namespace {

using Base::EEvent;
using Base::EModifyLifeType;

// Puts two city soldiers in the formation at half health, so that a heal has room to show and is
// not cut off at the maximum.
class ModifyTest : public PlayerTest {
protected:
    void SetUp() override {
        // Has to come first, because P() needs the player data that the base class prepares.
        PlayerTest::SetUp();
        auto roles = P().GetCityAdventurers();
        P().AddEmbattleConfig(0, *roles[0]);
        P().AddEmbattleConfig(1, *roles[1]);
        for (auto& e : P().embattleConfigs) e->role->hpRate = 50;
    }
    // Health is stored in the record as a rate, so a temporary unit is built from the record to
    // turn it into points.
    int32_t Hp(const Base::RoleDataPtr& r) { return Base::UnitFormulas::GetCurHP(*Base::Utils::GetAdventurerFromData(*r)); }
    int32_t MaxHp(const Base::RoleDataPtr& r) { return Base::Utils::GetAdventurerFromData(*r)->GetFixedMaxHP(); }
};

TEST_F(ModifyTest, ImmediateModifiesChangeHealthByValueOrShare) {
    auto first = P().embattleConfigs[0]->role, second = P().embattleConfigs[1]->role;
    int32_t before1 = Hp(first), before2 = Hp(second);
    P().AllTeamModify(70, EModifyLifeType::Immediately);  // 20 percent of the maximum each
    // A fifth of the maximum is the 20 percent. The tolerance of 1 covers rounding between points
    // and the stored rate.
    EXPECT_NEAR(Hp(P().embattleConfigs[0]->role), before1 + MaxHp(first) / 5, 1);
    EXPECT_NEAR(Hp(P().embattleConfigs[1]->role), before2 + MaxHp(second) / 5, 1);

    // With a single unit left, it is the only one OneMemberModify can pick, so the check knows
    // where to look.
    P().embattleConfigs.pop_back();
    P().embattleConfigs[0]->role->hpRate = 10;
    int32_t before = Hp(P().embattleConfigs[0]->role);
    EventLog events({EEvent::ApplyEventModify});
    P().OneMemberModify(70, EModifyLifeType::Immediately);  // 20 HP
    EXPECT_NEAR(Hp(P().embattleConfigs[0]->role), before + 20, 1);
    EXPECT_EQ(events.Count(EEvent::ApplyEventModify), 1u);
}

TEST_F(ModifyTest, OneBattleModifiesLeaveAfterTheBattleAndBlessingsStay) {
    P().AllTeamModify(70, EModifyLifeType::OneBattle);
    P().AllTeamModify(70, EModifyLifeType::Mission_Bless);
    for (auto& e : P().embattleConfigs) EXPECT_EQ(e->role->missionEquipLst->size(), 2u);
    // Only the OneBattle modify may go. Each unit held two, so exactly the blessing has to remain.
    P().CleanOneBattleModify();
    for (auto& e : P().embattleConfigs) {
        ASSERT_EQ(e->role->missionEquipLst->size(), 1u);
        EXPECT_EQ(e->role->missionEquipLst->at(0)->lifeType, EModifyLifeType::Mission_Bless);
    }
}

TEST_F(ModifyTest, AnEmptyFormationOrNoModifyRaisesNothing) {
    EventLog events({EEvent::ApplyEventModify, EEvent::EquipmentChanged});
    // The formation is still filled here, so only the missing modify can keep these two calls
    // silent. The list is cleared afterwards to test the opposite case, a valid modify with nobody
    // to receive it.
    P().OneMemberModify(0, EModifyLifeType::OneBattle);
    P().AddModify(nullptr);
    P().embattleConfigs.clear();
    P().OneMemberModify(70, EModifyLifeType::OneBattle);
    EXPECT_EQ(events.Count(EEvent::ApplyEventModify), 0u);
    EXPECT_EQ(events.Count(EEvent::EquipmentChanged), 0u);
}

class GrantTest : public PlayerTest {};

TEST_F(GrantTest, ARunGrantJoinsMembersAndKeepsPiecesAndCards) {
    auto bundle = std::make_shared<Base::CommonReward>();
    // Item 1 is the currency that Gold() counts, hence the 40 below.
    bundle->AddItem(1, 40);
    bundle->members.push_back(std::make_shared<Base::SerializableRoleData>(*Base::Utils::GetAdventurerFromData(*P().cityRoleLst[0])));
    // The record is a copy of a city soldier, so it needs a guid of its own to be told apart from
    // the original.
    bundle->members.back()->guid = "recruit";
    bundle->equipDatas.push_back(Base::Utils::GenerateEquip(70, 1, -1));
    bundle->strategyLst.push_back(401);
    EventLog events({EEvent::GetReward, EEvent::MemberJoin});
    P().AddReward(bundle);
    EXPECT_EQ(P().Gold(), 40);
    EXPECT_TRUE(P().IsMemberEmbattle("recruit"));
    EXPECT_EQ(P().modifyList.size(), 1u);
    EXPECT_EQ(P().spStrategyCardLst, std::vector<int32_t>{401});
    // An ASSERT because the next line reads the first raised event, which has to exist.
    ASSERT_EQ(events.Count(EEvent::GetReward), 1u);
    // The event's second value has to be a bool, since any_cast throws for any other type.
    EXPECT_FALSE(std::any_cast<bool>(events.raised[EEvent::GetReward][0].p2()));
    EXPECT_EQ(events.Count(EEvent::MemberJoin), 0u);  // a reward joins without the announcement
}

TEST_F(GrantTest, GoodsListTheBundleEntryForEntry) {
    Base::CommonReward bundle;
    bundle.AddItem(27, 3);
    bundle.equipDatas.push_back(Base::Utils::GenerateEquip(331, 1, 0));
    bundle.strategyLst = {401, 401};
    bundle.members.push_back(P().cityRoleLst[0]);
    auto goods = bundle.ToGoodsDataLst();
    // One item stack, one piece of equipment, two cards and one role make five. The stack of 3 is
    // a single entry with a stock of 3, while the same card held twice gives two entries.
    ASSERT_EQ(goods.size(), 5u);
    EXPECT_EQ(goods[0]->goodsType, Base::EGoodsType::Item);
    EXPECT_EQ(goods[0]->stock, 3);
    EXPECT_EQ(goods[1]->goodsType, Base::EGoodsType::Equipment);
    EXPECT_EQ(goods[2]->goodsType, Base::EGoodsType::Strategy);
    EXPECT_EQ(goods[4]->goodsType, Base::EGoodsType::Role);
    Base::CommonReward back;
    // Going back, the count is treated by kind: a card is repeated three times in the list, while
    // an item becomes one stack with that count.
    back.AddGoods(*goods[2], 3);
    back.AddGoods(*goods[0], 2);
    EXPECT_EQ(back.strategyLst, (std::vector<int32_t>{401, 401, 401}));
    ASSERT_EQ(back.items.size(), 1u);
    EXPECT_EQ(back.items[0].count, 2);
}

TEST_F(GrantTest, ExperienceGoesToThePlayersOwnUnitsNotTheHired) {
    auto own = Base::Utils::GetAdventurer(*Config::ProfessionConfigManager::Instance().GetConfig(2004), 1, 1, false);
    auto hired = Base::Utils::GetAdventurer(*Config::ProfessionConfigManager::Instance().GetConfig(2004), 1, 1, true);
    P().AddEmbattleConfig(0, *own);
    P().AddEmbattleConfig(1, *hired);
    P().GetExp(10);
    // Either outcome is right, because a unit that gains a level may have spent the 10 points on
    // it.
    EXPECT_TRUE(P().GetEmbattleActor(own->guid)->curExp == 10 || P().GetEmbattleActor(own->guid)->level > 1);
    EXPECT_EQ(P().GetEmbattleActor(hired->guid)->curExp, 0);
}

TEST_F(GrantTest, TheHomeBaseFixAddsUnlockedHeroesOnce) {
    P().shipData->AddRoom(53);  // level 1 of room 53 unlocks hero 2020
    P().FixShipData();
    // The second call has to change nothing. Without a check for heroes already owned, 2020 would
    // be added again and the list would hold three.
    P().FixShipData();
    ASSERT_EQ(P().heroLst.size(), 2u);
    EXPECT_EQ(P().heroLst[1]->ProfessionId, 2020);
    auto buildings = P().buildingLst.size();
    // Removes one of the starting buildings to show that the fix also puts back what is missing.
    P().buildingLst.erase(P().buildingLst.begin());
    P().FixShipData();
    EXPECT_EQ(P().buildingLst.size(), buildings);
}

}  // namespace
}  // namespace Varnok::Testing
