// Health outside battle, stamina, training, talents, adventure skills and leaders.
#include <gtest/gtest.h>

#include "units/Adventurer.h"
#include "battle/UnitFormulas.h"
#include "units/UnitGeneration.h"
#include "config/ProfessionConfig.h"
#include "units/EquipData.h"
#include "support/PlayerFixture.h"

namespace Varnok::Testing {
namespace {

using Base::AdventurerPtr;
using Base::EEvent;

// Builds a fresh unit that belongs to none of the player's lists until a test adds it. Some tests
// rely on that to offer a unit the player does not own.
AdventurerPtr Unit(int32_t professionId, bool hired = false) {
    return Base::Utils::GetAdventurer(*Config::ProfessionConfigManager::Instance().GetConfig(professionId), 1, 1, hired);
}

class CareTest : public PlayerTest {};

TEST_F(CareTest, AFormationUnitKeepsOneHpUnlessHired) {
    auto kept = Unit(2004);
    auto hired = Unit(2004, true);
    P().AddEmbattleConfig(0, *kept);
    P().AddEmbattleConfig(1, *hired);
    // Created after the formation is filled, so events from adding the units are not counted.
    EventLog events({EEvent::MemberLeave, EEvent::EmbattleChaned, EEvent::MemberHeal});
    P().ChangeRoleHP(kept, -100000);
    ASSERT_TRUE(P().GetEmbattleActor(kept->guid));
    int32_t max = kept->GetFixedMaxHP();
    // The damage far exceeds the unit's health, yet it stays in the formation with the rate that
    // corresponds to a single hit point.
    EXPECT_EQ(P().GetEmbattleActor(kept->guid)->hpRate, Base::Formulas::GetHPRate(1, max));
    P().ChangeRoleHP(hired, -100000);
    EXPECT_FALSE(P().GetEmbattleActor(hired->guid));
    EXPECT_EQ(events.Count(EEvent::MemberLeave), 1u);
    EXPECT_GE(events.Count(EEvent::EmbattleChaned), 1u);
    // Both calls raise the event, including the one that removes the hired unit.
    EXPECT_EQ(events.Count(EEvent::MemberHeal), 2u);
}

TEST_F(CareTest, AFallenCitySoldierGoesHomeInjured) {
    // The live unit is built from the city record and shares its guid, which is how the fall can
    // later cost that record a point of stamina.
    auto soldier = Base::Utils::GetAdventurerFromData(*P().cityRoleLst[0]);
    soldier->HPRate = 50;
    P().shipMembers.push_back(soldier);
    int32_t stamina = P().cityRoleLst[0]->curStamina;
    P().ChangeRoleHP(soldier, -100000);
    EXPECT_TRUE(P().shipMembers.empty());
    // Going home restores both rates to full, and the injury shows only as lost stamina in the
    // record.
    EXPECT_EQ(soldier->HPRate, 100);
    EXPECT_EQ(soldier->BPRate, 100);
    EXPECT_EQ(P().cityRoleLst[0]->curStamina, stamina - 1);
}

// The first member falls and leaves shipMembers while the change is still being applied to the
// others. A loop over positions in the shrinking list would skip the second member, which is what
// the last two checks guard against.
TEST_F(CareTest, HealAllChangesEveryoneWhenTheFirstFalls) {
    for (int i = 0; i < 3; ++i) {
        auto m = Unit(2004, true);
        m->HPRate = i == 0 ? 1 : 100;
        P().shipMembers.push_back(m);
    }
    // Kept as pointers because positions in the list shift once the first member is gone.
    auto second = P().shipMembers[1], third = P().shipMembers[2];
    P().HealAll(-5);
    EXPECT_EQ(P().shipMembers.size(), 2u);
    EXPECT_LT(second->HPRate, 100);
    EXPECT_LT(third->HPRate, 100);
}

TEST_F(CareTest, StaminaRecoversOnlyForFreeRolesWithinTheirMaximum) {
    for (auto& r : P().cityRoleLst) r->curStamina = 0;
    // Two different ways of being busy: this role is on a mission, and the next one is tied up
    // through a guild task that lists its guid.
    P().cityRoleLst[1]->enterMission = true;
    auto task = std::make_shared<Base::GuildTask>();
    task->RoleLst = {P().cityRoleLst[2]->guid};
    P().guildTaskLst.push_back(task);
    P().RecoveryStamina(1 + 3);  // 1.5 hours past the due time: 1 + 3 whole half hours
    EXPECT_EQ(P().cityRoleLst[0]->curStamina, 4);
    EXPECT_EQ(P().cityRoleLst[1]->curStamina, 0);
    EXPECT_EQ(P().cityRoleLst[2]->curStamina, 0);
    // This would bring the role to 4 + 10 = 14, and the result has to stop at its maximum instead.
    P().RecoveryStamina(10);
    EXPECT_EQ(P().cityRoleLst[0]->curStamina, P().cityRoleLst[0]->GetMaxStamina());
}

class TrainingTest : public PlayerTest {};

TEST_F(TrainingTest, SacrificesGiveFivePerSameProfessionAndRankPlusOneOtherwise) {
    auto selected = Base::Utils::GetAdventurerFromData(*P().cityRoleLst[1]);  // 2004
    // The flag says where the sacrifice is kept: true for the tavern, false for the barracks.
    std::vector<Base::DogFoodData> food{{Unit(2004), false}, {Unit(2004), false}, {Unit(2105), false}};
    auto result = P().GetTrainResult(*selected, food);
    // The two units of profession 2004 match the selected one and give 5 each, while the 2105 unit
    // gives 3, for a total of 13.
    EXPECT_EQ(result.exp, 5 + 5 + 3);
}

TEST_F(TrainingTest, ATalentIsOfferedOnceAndNotWhenAlreadyHeld) {
    auto selected = Base::Utils::GetAdventurerFromData(*P().cityRoleLst[1]);
    auto a = Unit(2004), b = Unit(2004);
    // b offers a copy of a's attribute talents and one the selected unit already has.
    auto poolOf = [](const AdventurerPtr& u, int32_t id) -> Base::RoleTalentPool& {
        for (auto& p : *u->talentPoolLst)
            if (p->id == id) return *p;
        throw std::logic_error("no pool");
    };
    auto& sel1 = poolOf(selected, 1);
    auto& a1 = poolOf(a, 1);
    auto& b1 = poolOf(b, 1);
    b1.talentLst = a1.talentLst;
    b1.talentLst.push_back(sel1.talentLst.at(0));
    std::vector<Base::DogFoodData> food{{a, false}, {b, false}};
    auto result = P().GetTrainResult(*selected, food);
    std::set<int32_t> ids;
    for (auto& t : result.attrLst) ids.insert(t->modify->equipId);
    // The set drops repeats, so equal sizes mean that no talent was offered twice even though both
    // sacrifices carry the same ones.
    EXPECT_EQ(ids.size(), result.attrLst.size());
    for (auto& t : sel1.talentLst) EXPECT_FALSE(ids.contains(t->modify->equipId));

    // With no pools there is nowhere to put a talent, so none is offered, but the two sacrifices
    // still give their 5 + 5 points.
    selected->talentPoolLst->clear();
    auto none = P().GetTrainResult(*selected, food);
    EXPECT_EQ(none.exp, 10);
    EXPECT_TRUE(none.attrLst.empty() && none.chargeSkillLst.empty() && none.passiveSkillLst.empty());
}

TEST_F(TrainingTest, TrainingConsumesTheSacrificesAndRefusesABadChoice) {
    auto selected = Base::Utils::GetAdventurerFromData(*P().cityRoleLst[0]);
    auto sacrifice = Base::Utils::GetAdventurerFromData(*P().cityRoleLst[1]);
    // A unit cannot be its own sacrifice, and the next line offers an entry with no unit at all.
    // The count of four further down confirms that no refusal consumed anybody.
    EXPECT_FALSE(P().TrainSoldier(selected, {{selected, false}}));
    EXPECT_FALSE(P().TrainSoldier(selected, {Base::DogFoodData{}}));
    EXPECT_FALSE(P().TrainSoldier(selected, {{Unit(2004), false}}));  // not a city role
    EXPECT_FALSE(P().TrainSoldier(selected, {{sacrifice, true}}));    // not in the tavern
    EXPECT_EQ(P().cityRoleLst.size(), 4u);
    EventLog events({EEvent::SoldierTrained});
    EXPECT_TRUE(P().TrainSoldier(selected, {{sacrifice, false}}));
    EXPECT_EQ(P().cityRoleLst.size(), 3u);
    EXPECT_EQ(P().GetCityRole(selected->guid)->professionMasterPoint, 1);
    EXPECT_EQ(events.Count(EEvent::SoldierTrained), 1u);
}

TEST_F(TrainingTest, ChangingATalentChargesOnlyForAValidChoice) {
    auto unit = Base::Utils::GetAdventurerFromData(*P().cityRoleLst[0]);
    auto& pool = *unit->talentPoolLst->at(0);
    unit->professionMasterPoint = 30;
    // The index equals the number of talents, one past the last valid choice, and the points have
    // to stay untouched.
    EXPECT_FALSE(P().ChangeRoleTalentPoolSelected(unit, pool, static_cast<int32_t>(pool.talentLst.size()), true));
    EXPECT_EQ(unit->professionMasterPoint, 30);
    EXPECT_TRUE(P().ChangeRoleTalentPoolSelected(unit, pool, 0, true));
    // The change costs 25 points, so 30 leaves 5, too few for the second attempt below.
    EXPECT_EQ(unit->professionMasterPoint, 5);
    EXPECT_FALSE(P().ChangeRoleTalentPoolSelected(unit, pool, 0, true));  // 5 points cannot pay 25
    EXPECT_EQ(unit->professionMasterPoint, 5);
}

TEST_F(TrainingTest, HeroTalentChoicesReplaceTheirTypeOrAppend) {
    auto hero = P().heroLst[0];
    P().ChangeHeroTalentSelected(hero, Base::ETalentPoolType::ChargeCard, 11);
    P().ChangeHeroTalentSelected(hero, Base::ETalentPoolType::Passive, 12);
    // The second choice of the same type takes over the first one's place, so 13 stands at index 0
    // and the list stays at two entries.
    P().ChangeHeroTalentSelected(hero, Base::ETalentPoolType::ChargeCard, 13);
    ASSERT_EQ(hero->talentSelectInfoLst->size(), 2u);
    EXPECT_EQ(hero->talentSelectInfoLst->at(0)->id, 13);
    EXPECT_EQ(hero->talentSelectInfoLst->at(1)->id, 12);
}

TEST_F(TrainingTest, AdventureSkillsGainLevelsAndStopAtTheirMaximum) {
    P().AdventurerSkillChange(7, 2);
    P().AdventurerSkillChange(7, 3);
    ASSERT_EQ(P().skillLst.size(), 1u);
    EXPECT_EQ(P().skillLst[0]->level, 5);

    Base::AdventureSkillData skill(2, 1, 0, true);  // 100, 150, 200, ... to level 10
    // The first three steps take 100 + 150 + 200 = 450 points and lift the skill from level 1 to
    // 4, leaving 20 toward the next level.
    Base::PlayerData::AddAdventureSkillExp(skill, 100 + 150 + 200 + 20);
    EXPECT_EQ(skill.level, 4);
    EXPECT_EQ(skill.curExp, 20);
    Base::PlayerData::AddAdventureSkillExp(skill, 1000000);
    EXPECT_EQ(skill.level, 10);
    // Points beyond the last level are dropped, not stored.
    EXPECT_EQ(skill.curExp, 0);
}

TEST_F(TrainingTest, FeedingAnAdventureSkillTakesItemsOnlyWhenItCanGrow) {
    auto unit = P().heroLst[0];
    unit->AcquiredAdventureSkillDatas = {std::make_shared<Base::AdventureSkillData>(2, 1, 0, true)};
    P().scoreWarehouse->AddItem(Base::ItemData(65, 3));
    auto stack = P().scoreWarehouse->GetItemData(65);
    Base::SelectItemData two(stack);
    two.selectedCount = 2;
    // Two pieces are worth 200 points together. Feeding them passes the first step of 100, and the
    // remaining 100 fall short of the next step of 150, so the skill ends at level 2.
    EXPECT_EQ(Base::Utils::CalcAdskillExp({two}), 200);
    EXPECT_TRUE(P().FeedAdventureSkill(unit, 2, {two}));
    EXPECT_EQ(P().GetItemCountScoreWarehouse(65), 1);
    EXPECT_EQ(unit->AcquiredAdventureSkillDatas[0]->level, 2);
    // The selection still asks for two pieces while one is left, so the call refuses as a whole
    // and takes nothing.
    EXPECT_FALSE(P().FeedAdventureSkill(unit, 2, {two}));  // only one left
    EXPECT_FALSE(P().FeedAdventureSkill(unit, 3, {two}));  // a skill the unit lacks
    EXPECT_EQ(P().GetItemCountScoreWarehouse(65), 1);
}

TEST_F(TrainingTest, LeaderTrainingKnowsFiveItems) {
    auto& leader = *P().leaderLst[0];
    P().AddItems({{37, 1}, {33, 1}});
    int32_t charm = leader.charm;
    EXPECT_TRUE(P().LeaderTrain(leader, 37));
    EXPECT_EQ(leader.charm, charm + 5);
    EXPECT_EQ(P().GetItemCountTeamAndWarehouse(37), 0);
    EXPECT_FALSE(P().LeaderTrain(leader, 37));  // none left
    EXPECT_FALSE(P().LeaderTrain(leader, 33));  // not a training item: kept
    EXPECT_EQ(P().GetItemCountTeamAndWarehouse(33), 1);
}

TEST_F(TrainingTest, ProfessionLevelsCostTheirPoints) {
    auto unit = Base::Utils::GetAdventurerFromData(*P().cityRoleLst[0]);
    // One point short of the price of 25, which the later drop from 100 to 75 confirms.
    unit->professionMasterPoint = 24;
    EXPECT_FALSE(P().TryProfessionLevelUp(unit));
    unit->professionMasterPoint = 100;
    EXPECT_TRUE(P().TryProfessionLevelUp(unit));
    // The checks read the city record, not the unit passed in, so the level and the payment have
    // to be written back to it.
    EXPECT_EQ(P().cityRoleLst[0]->professionLevel, 1);
    EXPECT_EQ(P().cityRoleLst[0]->professionMasterPoint, 75);
}

}  // namespace
}  // namespace Varnok::Testing

namespace Varnok::Testing {
namespace {

TEST_F(TrainingTest, AProfessionChangeIsPaidOnlyForARealProfession) {
    auto unit = Base::Utils::GetAdventurerFromData(*P().cityRoleLst[0]);
    int32_t item = unit->professionConfig->ProfessionItem;
    // An item number of 0 means that the change needs no item, so granting and counting it are
    // both skipped.
    if (item != 0) P().AddItems({{item, 1}});
    // The unknown profession has to be rejected before payment, which is why the item is still
    // there afterwards.
    EXPECT_THROW(P().RoleChangeProfession(unit, 77777), std::invalid_argument);
    if (item != 0) {
        EXPECT_EQ(P().GetItemCountTeamAndWarehouse(item), 1);
    }
    EventLog events({EEvent::AdventurerChangeProfession});
    EXPECT_TRUE(P().RoleChangeProfession(unit, 2004));
    EXPECT_EQ(unit->ProfessionId, 2004);
    EXPECT_EQ(events.Count(EEvent::AdventurerChangeProfession), 1u);
}

}  // namespace
}  // namespace Varnok::Testing
