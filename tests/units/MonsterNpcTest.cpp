/*
 * Checks the units built from monster and NPC rows: their stats, cards, sprites and drops. Both
 * kinds answer the same queries as an adventurer, but a monster's growth is multiplied by its full
 * level, while an NPC's counts only the levels above the first. Drops are rolled anew on each
 * DropItems call, so their rates are tested over many calls.
 */
#include <gtest/gtest.h>

#include <set>

#include "UnitFixture.h"
#include "units/Monster.h"
#include "units/NPCCreature.h"
#include "units/UnitGeneration.h"

using namespace Varnok;
using namespace Varnok::Base;

namespace {

class MonsterNpcTest : public Testing::UnitTablesTest {};

TEST_F(MonsterNpcTest, MonsterGrowsMagicByItsFullLevel) {
    const auto* row = Config::MonsterConfigManager::Instance().GetConfig(1);
    ASSERT_NE(row, nullptr);
    auto monster = Utils::GetMonster(*row, 3);
    EXPECT_EQ(monster->CurCreatureType, CreatureType::Monster);
    EXPECT_EQ(monster->MonsterID, 1);
    EXPECT_EQ(monster->Name, "史莱姆");
    EXPECT_EQ(monster->Rare, 1);
    // Growth over the levels above the first would give trunc(1.5 x 2) = 3 here, so level 3 tells
    // the two rules apart.
    EXPECT_EQ(monster->FixedMagic(), 5 + 4);  // trunc(1.5 x 3)
    EXPECT_EQ(monster->FixedStrength(), 0);
    // The row's CriticalEffect and its growth are both 0, so the 150 is a base the unit adds
    // itself.
    EXPECT_EQ(monster->FixedCriticalEffect(), 150);
    EXPECT_EQ(monster->FixedTechnique(), 0);
    EXPECT_EQ(monster->ModelName(), "slime");
    EXPECT_EQ(monster->AttackSkills(), (std::vector<int32_t>{100}));
    EXPECT_EQ(monster->CounterAttackSkill(), 800);
    EXPECT_EQ(monster->DeathCard(), 801);
    EXPECT_EQ(monster->KillCard(), 802);
    // A card the row does not name reads as 0.
    EXPECT_EQ(monster->ChargeCard(), 0);
    EXPECT_EQ(monster->StrikeCard(), 0);
    EXPECT_EQ(monster->BPSkill(), 0);
    EXPECT_TRUE(monster->PassiveSkills().empty());
    EXPECT_EQ(monster->HPRate, 100);
}

// Items 60 (always, one), 61 (always, one to three), 62 (rate 0), 63 (rate 5000, one to five).
TEST_F(MonsterNpcTest, DropsFollowTheirRatesInTenThousandths) {
    const auto* row = Config::MonsterConfigManager::Instance().GetConfig(1);
    auto monster = Utils::GetMonster(*row, 1);
    const int draws = 4000;
    int drops63 = 0;
    std::set<int32_t> counts61;
    for (int i = 0; i < draws; ++i) {
        auto drops = monster->DropItems();
        // Presence is checked with count before indexing, because operator[] would insert a
        // missing item with count 0.
        ASSERT_EQ(drops.count(60), 1u);
        EXPECT_EQ(drops[60], 1);
        ASSERT_EQ(drops.count(61), 1u);
        counts61.insert(drops[61]);
        EXPECT_EQ(drops.count(62), 0u);
        if (drops.count(63)) {
            ++drops63;
            EXPECT_GE(drops[63], 1);
            EXPECT_LE(drops[63], 5);
        }
    }
    EXPECT_EQ(counts61, (std::set<int32_t>{1, 2, 3}));
    // Rate 5000 of 10000 over 4000 draws expects 2000. The margin of 200 is about six standard
    // deviations, wide enough for chance but not for a wrong rate.
    EXPECT_NEAR(drops63, draws / 2, draws / 20);
}

TEST_F(MonsterNpcTest, NpcUnitTakesNameGuildAndAbilitiesFromItsRow) {
    const auto& m = Config::NPCConfigManager::Instance();
    auto npc = Utils::GetNPCCreature(*m.GetConfig(1));
    EXPECT_EQ(npc->CurCreatureType, CreatureType::Npc);
    EXPECT_EQ(npc->Name, "老村长");
    EXPECT_EQ(npc->guildID, 7);
    EXPECT_EQ(npc->ProfessionId, 2000);
    EXPECT_EQ(npc->Rare, 2);
    EXPECT_FALSE(npc->IsHire);
    EXPECT_EQ(npc->Level, 3);
    EXPECT_EQ(npc->GetAbilityGroup(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(npc->FixedStrength(), 1 + 10 + 3);  // own + profession row + trunc(1.5 x 2)
    EXPECT_EQ(npc->ModelName(), "elder_map");
    EXPECT_TRUE(npc->DropItems().empty());

    // Without map sprites of its own an NPC shows its profession's.
    EXPECT_EQ(Utils::GetNPCCreature(*m.GetConfig(2))->ModelName(), "archer_map");
    // A passed level of 0 replaces the row's InitLevel 3 and comes out as level 1.
    EXPECT_EQ(Utils::GetNPCCreature(*m.GetConfig(1), 0)->Level, 1);
    // Both map rows place NPC 1; the first has no OverrideLevel and keeps InitLevel 3, the second
    // raises it to 5.
    EXPECT_EQ(Utils::GetNPCCreature(*m.GetMapNPC(1))->Level, 3);
    EXPECT_EQ(Utils::GetNPCCreature(*m.GetMapNPC(2))->Level, 5);
}

}  // namespace
