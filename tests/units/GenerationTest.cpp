/*
 * Checks how units and modifies are rolled from the small tables of the unit fixture. The fixture
 * loads those tables and reseeds the random tool before each test; a generator then turns a
 * profession row into a unit, and the assertions trace the ids found on it back to the rows they
 * came from. Talents sit in three pools and count towards the unit only once professionLevel has
 * opened them, so a test raises that level before it reads a talent's card or skill.
 */
#include <gtest/gtest.h>

#include <set>

#include "UnitFixture.h"
#include "units/UnitGeneration.h"

using namespace Varnok;
using namespace Varnok::Base;
using Testing::FakePlayer;

namespace {

class GenerationTest : public Testing::UnitTablesTest {
protected:
    // The id must be a row of kProfessions, since the pointer from GetConfig is dereferenced
    // unchecked.
    static const Config::ProfessionConfig& Row(int32_t id) {
        return *Config::ProfessionConfigManager::Instance().GetConfig(id);
    }
    // The sub-types of a talent's attributes of one kind.
    static std::vector<int32_t> AttrsOf(const RoleTalentPool& pool, EEquipAttrType type) {
        std::vector<int32_t> ids;
        // Reads only the first talent, which is enough because a generated pool holds exactly one;
        // on an empty pool at(0) throws instead of reading past the end.
        for (const auto& a : pool.talentLst.at(0)->modify->baseAttrs)
            if (a.type == type) ids.push_back(a.subType);
        return ids;
    }
};

TEST_F(GenerationTest, GeneratedAdventurerHasGrowthModifiesAndThreeTalentPools) {
    auto unit = Utils::GetAdventurer(Row(2000), 2, 1, true);
    EXPECT_FALSE(unit->Name.empty());
    EXPECT_EQ(unit->guildID, 10);
    EXPECT_TRUE(unit->IsHire);
    EXPECT_EQ(unit->Level, 2);
    EXPECT_EQ(unit->GetAbilityGroup(), (std::vector<int32_t>(6, 0)));
    EXPECT_EQ(unit->HPRate, 100);
    EXPECT_EQ(unit->BPRate, 100);
    // One growth modify comes from each of the reward rows 50, 205 and 206, in that order.
    EXPECT_EQ(unit->AcquiredCards, (std::vector<int32_t>{320, 321, 322}));
    EXPECT_EQ(unit->actorType, EActorType::Actor);
    ASSERT_NE(unit->talentSelectInfoLst, nullptr);
    EXPECT_TRUE(unit->talentSelectInfoLst->empty());

    ASSERT_NE(unit->talentPoolLst, nullptr);
    const TalentPoolList& pools = *unit->talentPoolLst;
    ASSERT_EQ(pools.size(), 3u);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pools[i]->id, i + 1);
        EXPECT_EQ(pools[i]->selectedIndex, -1);
        ASSERT_EQ(pools[i]->talentLst.size(), 1u);
        EXPECT_FALSE(pools[i]->talentLst[0]->unlocked);
    }
    EXPECT_EQ(pools[0]->talentLst[0]->modify->equipId, 360);
    EXPECT_EQ(pools[1]->talentLst[0]->modify->equipId, 153);
    EXPECT_EQ(pools[2]->talentLst[0]->modify->equipId, 93);
    // The talent bases lose what they rolled and keep only the drawn card and skill.
    EXPECT_EQ(pools[1]->talentLst[0]->modify->baseAttrs.size(), 1u);
    EXPECT_EQ(pools[2]->talentLst[0]->modify->baseAttrs.size(), 1u);
    std::vector<int32_t> charge = AttrsOf(*pools[1], EEquipAttrType::ChargeCard);
    ASSERT_EQ(charge.size(), 1u);
    // 118 and 119 come from weapon card pool 1, and 121 from the profession's ExtraWeaponCardLst,
    // which also repeats 118.
    EXPECT_TRUE(std::set<int32_t>({118, 119, 121}).count(charge[0]));
    std::vector<int32_t> passive = AttrsOf(*pools[2], EEquipAttrType::PassiveEffect);
    ASSERT_EQ(passive.size(), 1u);
    EXPECT_TRUE(std::set<int32_t>({502, 503, 504}).count(passive[0]));

    // The talents reach the unit as the pools open.
    int32_t armor = unit->FixedArmor();
    // Armor has to be read before this line: level 3 opens the pools, and equipment 360 in the
    // first one then adds its 4 Armor.
    unit->professionLevel = 3;
    EXPECT_EQ(unit->FixedArmor(), armor + 4);
    EXPECT_EQ(unit->ChargeCard(), charge[0]);
    EXPECT_EQ(unit->PassiveSkills().back(), SkillStruct(passive[0], 1));
}

TEST_F(GenerationTest, EveryChargeCardAndTalentSetCanBeDrawn) {
    std::set<int32_t> charges, passives;
    // A single unit shows one charge card and one passive, so the full sets only appear over many
    // draws; 300 leaves a negligible chance of missing one.
    for (int i = 0; i < 300; ++i) {
        auto unit = Utils::GenerateAdventurer(1, Row(2000), 1);
        charges.insert(AttrsOf(*unit->talentPoolLst->at(1), EEquipAttrType::ChargeCard).at(0));
        passives.insert(AttrsOf(*unit->talentPoolLst->at(2), EEquipAttrType::PassiveEffect).at(0));
    }
    EXPECT_EQ(charges, (std::set<int32_t>{118, 119, 121}));
    EXPECT_EQ(passives, (std::set<int32_t>{502, 503, 504}));
}

TEST_F(GenerationTest, ProfessionOverridesItsThirdGrowthModifyAndTalentPool) {
    auto unit = Utils::GetAdventurer(Row(2300), 1, 1, false);
    EXPECT_EQ(unit->AcquiredCards, (std::vector<int32_t>{320, 321, 323}));
    // Override 2 serves twice: reward row 2 yields 323 in place of 322, and talent pool 2 offers
    // 508. The profession's own talentSkillPoolLst adds 509.
    int32_t passive = AttrsOf(*unit->talentPoolLst->at(2), EEquipAttrType::PassiveEffect).at(0);
    EXPECT_TRUE(passive == 508 || passive == 509);
    // No weapon card pools: the charge talent carries no card.
    EXPECT_TRUE(unit->talentPoolLst->at(1)->talentLst[0]->modify->baseAttrs.empty());
    // With the pools open, a charge card of 0 can only mean that the talent has none, not that it
    // is still locked.
    unit->professionLevel = 3;
    EXPECT_EQ(unit->ChargeCard(), 0);
}

TEST_F(GenerationTest, BossAndHeadquartersRowsSetTheActorType) {
    // Row 3201 sets both IsBoss and IsHQ, and HQ wins; 3202 sets IsBoss alone.
    EXPECT_EQ(Utils::GetSpecialRole(3201, 1, 1, true)->actorType, EActorType::HQ);
    EXPECT_EQ(Utils::GetSpecialRole(3202, 1, 1, true)->actorType, EActorType::Boss);
    EXPECT_THROW(Utils::GetSpecialRole(9999, 1, 1, true), std::invalid_argument);
}

TEST_F(GenerationTest, GeneratedUnitsGrowFromTheirProfessionAlone) {
    EXPECT_EQ(Utils::GetAbility(5, 3), (std::vector<int32_t>(9, 0)));
    auto unit = Utils::GetAdventurer(Row(2000), 4, 1, false);
    // Growth counts the levels above the first: trunc(1.5 x 3) = 4. The 5 Strength of growth
    // modify 320 in AcquiredCards is not part of this total.
    EXPECT_EQ(unit->FixedStrength(), 10 + 4);
}

TEST_F(GenerationTest, RandomModifyOfATypeAndRank) {
    std::set<int32_t> seen;
    for (int i = 0; i < 50; ++i) {
        EquipPtr piece = Utils::GenerateRandomModify(EModifyType::Bless, -1);
        EXPECT_EQ(piece->level, 1);
        seen.insert(piece->equipId);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{310, 311}));
    // Rank -1 accepts both blessings, but no blessing row has rank 3, and an empty choice throws
    // rather than returning null.
    EXPECT_THROW(Utils::GenerateRandomModify(EModifyType::Bless, 3), std::out_of_range);
}

TEST_F(GenerationTest, SmallUnitQueries) {
    auto player = std::make_shared<FakePlayer>();
    // The rewards go to the registered player services, so the fake must be in place before
    // ReturnExpItem runs; TearDown unregisters it.
    RegisterUnitPlayerServices(player);
    Utils::ReturnExpItem(*Plain(3132));
    Utils::ReturnExpItem(*Plain(2000));
    ASSERT_EQ(player->rewards.size(), 2u);
    EXPECT_EQ(player->rewards[0]->items.at(0).itemId, 33);
    EXPECT_EQ(player->rewards[0]->items.at(0).count, 30);
    EXPECT_EQ(player->rewards[1]->items.at(0).count, 1);

    auto unit = Plain(2000);
    // The null entry is skipped and each of the two units costs 1.
    EXPECT_EQ(Utils::CalcLeaderShipNeed({unit, nullptr, unit}), 2);
    EXPECT_FALSE(Utils::IsToolman(*unit));
    // A unit counts as a toolsman through its profession, as here, or through its own flag, as set
    // below on a swordsman.
    EXPECT_TRUE(Utils::IsToolman(*Plain(2501)));
    unit->SetToolsman(true);
    EXPECT_TRUE(Utils::IsToolman(*unit));
}

}  // namespace
