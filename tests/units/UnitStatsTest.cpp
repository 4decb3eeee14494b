/*
 * Checks how a unit's stats are put together from base values, growth by level, equipment,
 * training, talents and the player's hero-wide slots, and then its level cap and experience. A
 * case builds a unit, adds one source after another and compares the getters, whose results follow
 * the unit's current state. Hero-wide terms need a player registered through
 * RegisterUnitPlayerServices, and event counters count from their construction, so both must be
 * set up before the step they serve.
 */
#include <gtest/gtest.h>

#include "UnitFixture.h"

using namespace Varnok;
using namespace Varnok::Base;
using Testing::EventCounter;
using Testing::FakePlayer;

namespace {

class UnitStatsTest : public Testing::UnitTablesTest {};

// One expected row, with the own Strength of 2 included. BP and speed have no column because their
// growth is 0, so they stay 8 and 4.
struct StatCase {
    int32_t level;
    int32_t strength, magic, armor, physique, critical, technique;
};

// Profession 2000: Abilitys 10,5,3,20,8,4,6,7 and Grows 1.5,0.7,-1.5,2,0,0,0.5,0.25; own Strength 2.
TEST_F(UnitStatsTest, BaseStatsGrowWithSinglePrecisionFactorsTruncatedTowardZero) {
    // Growth is multiplied by level - 1 and truncated before it is added: the technique is 7 +
    // trunc(0.75) = 7 at level 4 and 7 + trunc(2.5) = 9 at level 11.
    const StatCase cases[] = {
        // At level 1 every stat is its base value; the critical effect starts at 150.
        {1, 12, 5, 3, 20, 156, 7},
        // 2 + 10 + trunc(4.5); 5 + trunc(2.1); 3 + trunc(-4.5) is -1 (toward zero, not -2).
        {4, 16, 7, -1, 26, 157, 7},
        // 0.7f x 10 is 7 in single precision (6.99... in double precision).
        {11, 2 + 10 + 15, 12, 3 - 15, 40, 155 + 6, 7 + 2},
    };
    for (const StatCase& c : cases) {
        SCOPED_TRACE(c.level);
        auto unit = Plain(2000, c.level);
        unit->Init(c.level, {2, 0, 0, 0, 0, 0});
        EXPECT_EQ(unit->FixedStrength(), c.strength);
        EXPECT_EQ(unit->FixedAttack(), c.strength);
        EXPECT_EQ(unit->FixedMagic(), c.magic);
        EXPECT_EQ(unit->FixedArmor(), c.armor);
        EXPECT_EQ(unit->FixedPhysique(), c.physique);
        EXPECT_EQ(unit->GetFixedMaxHP(), c.physique);
        EXPECT_EQ(unit->FixedBP(), 8);
        EXPECT_EQ(unit->GetFixedMaxBP(), 8);
        EXPECT_EQ(unit->FixedSpeed(), 4);
        EXPECT_EQ(unit->FixedCriticalEffect(), c.critical);
        EXPECT_EQ(unit->FixedTechnique(), c.technique);
    }
}

TEST_F(UnitStatsTest, EquipmentHeroWideTrainingAndTalentTermsAddUp) {
    auto unit = Plain(2000);
    unit->Init(1, {2, 0, 0, 0, 0, 0});
    unit->AddModify(Piece(10), false);  // Strength 3, Technique 2, CriticalEffect 10, Physique 5
    unit->AddTrainData(1, 2);           // Strength 2 + 3
    unit->AddTrainData(2, 1);           // Technique 4
    unit->AddTrainData(3, 1);           // Magic 1, a track the profession does not list
    auto talent = std::make_shared<RoleTalentModifyData>();
    talent->modify = Piece(360);  // Armor 4
    auto pool = std::make_shared<RoleTalentPool>();
    pool->id = 1;
    pool->talentLst.push_back(talent);
    // The pool is in place from here on, but its Armor 4 counts once professionLevel reaches 1, so
    // the first armor check gives 3 and the later one 7.
    unit->talentPoolLst = std::make_shared<TalentPoolList>(TalentPoolList{pool});

    // Without a player state the hero-wide slots count for nothing; pool 1 is still locked.
    EXPECT_EQ(unit->FixedStrength(), 12 + 3 + 5);
    EXPECT_EQ(unit->FixedArmor(), 3);
    EXPECT_EQ(unit->FixedMagic(), 5 + 1);
    EXPECT_EQ(unit->FixedTechnique(), 7 + 2 + 4);
    EXPECT_EQ(unit->FixedCriticalEffect(), 6 + 10 + 150);
    EXPECT_EQ(unit->FixedPhysique(), 20 + 5);

    auto player = std::make_shared<FakePlayer>();
    // Two of the three slots hold a piece with Strength 3 and Physique 5. The empty one between
    // them adds 0, so the hero-wide terms are 6 and 10.
    player->slots = {Piece(10), std::make_shared<EquipData>(), Piece(10)};
    RegisterUnitPlayerServices(player);
    unit->professionLevel = 1;
    EXPECT_EQ(unit->FixedStrength(), 12 + 3 + 2 * 3 + 5);
    EXPECT_EQ(unit->FixedPhysique(), 20 + 5 + 2 * 5);
    EXPECT_EQ(unit->FixedArmor(), 3 + 4);
    // Technique and the critical effect take no hero-wide term.
    EXPECT_EQ(unit->FixedTechnique(), 7 + 2 + 4);
    EXPECT_EQ(unit->FixedCriticalEffect(), 6 + 10 + 150);
    EXPECT_EQ(unit->getHeroEquipStrength(), 6);
    EXPECT_EQ(unit->getEquipStrength(), 3);

    // The training screen's abilities; the others are always 0.
    EXPECT_EQ(unit->GetAbility(AbilityType::Strength), unit->FixedStrength());
    EXPECT_EQ(unit->GetAbility(AbilityType::Technique), unit->FixedTechnique());
    for (AbilityType t : {AbilityType::Magic, AbilityType::BP, AbilityType::Speed, AbilityType::CriticalEffect})
        EXPECT_EQ(unit->GetAbility(t), 0);
    // The train level is the sum over the tracks, 2 + 1 + 1, and the track the profession does not
    // list is counted in.
    EXPECT_EQ(unit->GetTrainLevel(), 4);
}

TEST_F(UnitStatsTest, TalentPoolsOpenWithProfessionLevel) {
    auto unit = Plain(2000);
    auto pool = [](int32_t id) {
        auto p = std::make_shared<RoleTalentPool>();
        p->id = id;
        return p;
    };
    for (int32_t level : {0, 1, 2, 3}) {
        unit->professionLevel = level;
        EXPECT_EQ(unit->IsTalentPoolUnlocked(*pool(1)), level >= 1);
        EXPECT_EQ(unit->IsTalentPoolUnlocked(*pool(2)), level >= 2);
        EXPECT_EQ(unit->IsTalentPoolUnlocked(*pool(3)), level >= 3);
    }
    unit->professionLevel = 3;
    EXPECT_FALSE(unit->IsTalentPoolUnlocked(*pool(4)));
}

TEST_F(UnitStatsTest, HeroTalentModifiesAreMadeOnceAndKept) {
    auto hero = Plain(2001);
    // Rows 350 (charge, rolls Strength in [1, 100)) and 352 (passive, Physique 6) unlock at train
    // level 0; 351 (charge) at train level 2.
    EquipList first = hero->GetHeroTalentData();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->equipId, 350);
    EXPECT_EQ(first[1]->equipId, 352);
    // Row 350 rolls its Strength, so no fixed number can be expected. The loop checks instead that
    // repeated reads give the same value and the same modify object, not a new roll.
    int32_t strength = hero->FixedStrength();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(hero->FixedStrength(), strength);
        EXPECT_EQ(hero->AllEquipDatas()[0], first[0]);
    }

    // A choice whose row is not unlocked yet leaves its type without a modify at all.
    hero->talentSelectInfoLst = std::make_shared<TalentSelectList>(
        TalentSelectList{std::make_shared<HeroTalentSelectInfo>(ETalentPoolType::ChargeCard, 351)});
    EquipList chosen = hero->GetHeroTalentData();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0]->equipId, 352);

    // Two training levels bring the train level to 2, which unlocks row 351. The passive modify
    // must still be the very object from the first call, not an equal one made anew.
    hero->AddTrainData(1, 2);
    chosen = hero->GetHeroTalentData();
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0]->equipId, 351);
    EXPECT_EQ(chosen[1]->equipId, 352);
    EXPECT_EQ(chosen[1], first[1]);
    EXPECT_EQ(hero->FixedMagic(), 1 + 2);
}

TEST_F(UnitStatsTest, SpecialAttributesSumOverPieces) {
    auto unit = Plain(2000);
    EXPECT_TRUE(unit->GetSpecialAttributeDic().empty());
    unit->AddModify(Piece(13), false);
    // The same piece goes in with both values of the flag and counts each time: 15 + 15 = 30.
    unit->AddModify(Piece(13), true);
    auto dic = unit->GetSpecialAttributeDic();
    ASSERT_EQ(dic.size(), 1u);
    EXPECT_EQ(dic[ESpecialAttribute::ExtraMoveDamageRate], 30);
}

TEST_F(UnitStatsTest, LevelCapFollowsBreakCount) {
    auto unit = Plain(2000);
    // Each break raises the cap by 3 up to 12, where a fourth break changes nothing.
    const int32_t caps[] = {3, 6, 9, 12, 12};
    for (int32_t breaks = 0; breaks < 5; ++breaks) {
        unit->soldierBreakCount = breaks;
        EXPECT_EQ(unit->GetMaxLevel(), caps[breaks]) << breaks;
    }
}

// The unit table: 50, 100, 300, 500, ...; the toolsman table: 2, 6.
TEST_F(UnitStatsTest, ExperienceAcrossSeveralLevelsPaysEachLevelsRequirement) {
    auto unit = Plain(2000);
    unit->soldierBreakCount = 1;  // cap 6
    // There is one level-up event for each level gained, but a single experience event for the
    // whole AddExp call.
    EventCounter levels(EEvent::RoleLevelUp), changes(EEvent::RoleExpChanged);
    unit->AddExp(500);  // 50 + 100 + 300 spent; level 4 needs 500
    EXPECT_EQ(unit->Level, 4);
    EXPECT_EQ(unit->CurExp, 50);
    EXPECT_EQ(levels.count, 3);
    EXPECT_EQ(changes.count, 1);

    auto toolsman = Plain(2501);
    // 2 of the 7 pay for level 2, and the 5 left are below the 6 that level 2 asks for.
    toolsman->AddExp(7);
    EXPECT_EQ(toolsman->Level, 2);
    EXPECT_EQ(toolsman->CurExp, 5);
    auto flagged = Plain(2000);
    flagged->SetToolsman(true);
    EXPECT_EQ(flagged->GetLevelMaxExp(), 2);
}

TEST_F(UnitStatsTest, CappedUnitHoldsExperienceUntilABreakSpendsIt) {
    auto unit = Plain(2000, 3);  // cap 3 at break count 0; level 3 needs 300
    unit->isPlayerTeam = true;
    unit->SetAcquiredCards({320});
    // At the cap the experience may pass the required 300 and is kept. Once it is full, a further
    // AddExp adds nothing and raises no event.
    unit->AddExp(400);
    EXPECT_EQ(unit->Level, 3);
    EXPECT_EQ(unit->CurExp, 400);
    EXPECT_TRUE(unit->IsExpFull());

    EventCounter changes(EEvent::RoleExpChanged);
    unit->AddExp(10);
    EXPECT_EQ(unit->CurExp, 400);
    EXPECT_EQ(changes.count, 0);

    auto player = std::make_shared<FakePlayer>();
    RegisterUnitPlayerServices(player);
    // The break lifts the cap to 6 and spends what level 3 asks for, 400 - 300 = 100. The acquired
    // card 320 then becomes a modify of the unit.
    unit->BreakLevel();
    EXPECT_EQ(unit->Level, 4);
    EXPECT_EQ(unit->CurExp, 100);
    ASSERT_EQ(unit->EquipDatas.size(), 1u);  // the first growth modify
    EXPECT_EQ(unit->EquipDatas[0]->equipId, 320);
    EXPECT_EQ(player->logged, (std::vector<int32_t>{20}));
}

}  // namespace
