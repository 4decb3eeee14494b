#include <gtest/gtest.h>

#include "units/Adventurer.h"
#include "units/NPCCreature.h"
#include "units/UnitGeneration.h"
#include "config/NPCConfig.h"
#include "config/ProfessionConfig.h"
#include "units/SerializableRoleData.h"
#include "support/TestSupport.h"

using namespace Varnok;
using namespace Varnok::Base;

namespace {

// The shipped rows must let the generators make a unit of every profession and NPC: growth
// drops that yield equipment, the talent bases, the talent skill pools and the charge-card pools.
TEST(ShippedUnitsTest, EveryProfessionAndNpcMakesAUnit) {
    Testing::TempDataDir data;
    const auto& professions = Config::ProfessionConfigManager::Instance();
    ASSERT_GT(professions.id2ConfigTable.size(), 0u);
    for (const Config::ProfessionConfig& row : professions.id2ConfigTable) {
        SCOPED_TRACE(row.ID);
        std::shared_ptr<Adventurer> unit;
        ASSERT_NO_THROW(unit = Utils::GetAdventurer(row, 1, 1, false));
        EXPECT_EQ(unit->AcquiredCards.size(), 3u);
        ASSERT_EQ(unit->talentPoolLst->size(), 3u);
        unit->professionLevel = 3;
        unit->soldierBreakCount = 3;
        EXPECT_NO_THROW(unit->FixedStrength());
        EXPECT_NO_THROW(unit->AttackSkills());
        EXPECT_NO_THROW(unit->ApplyRolePower(1));
        EXPECT_NE(Utils::GetAdventurerFromData(SerializableRoleData(*unit)), nullptr);
    }
    for (const Config::NPCConfig& npc : Config::NPCConfigManager::Instance().id2ConfigTable) {
        SCOPED_TRACE(npc.ID);
        EXPECT_NO_THROW(Utils::GetNPCCreature(npc));
    }
}

}  // namespace
