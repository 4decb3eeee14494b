// A building battle played through the player data's seams writes its outcome into the player data.
#include <gtest/gtest.h>

#include "units/Adventurer.h"
#include "battle/BattleActor.h"
#include "battle/BattleFieldManager.h"
#include "battle/BattleInitInfo.h"
#include "battle/CellBattleField.h"
#include "battle/TriggerBuffManager.h"
#include "units/UnitGeneration.h"
#include "config/ProfessionConfig.h"
#include "config/Formulas.h"
#include "support/PlayerFixture.h"

namespace Varnok::Testing {
namespace {

// The managers are singletons that outlive a test, so the field, its settings and the triggers are
// cleared here, before the base class takes down the player data. Otherwise the next test would
// start with this battle still in place.
class BattleWriteBackTest : public PlayerTest {
protected:
    void TearDown() override {
        auto& manager = Base::BattleFieldManager::Instance();
        manager.ClearBattleField();
        manager.settings.reset();
        Base::TriggerBuffManager::Instance().Clean();
        PlayerTest::TearDown();
    }
};

TEST_F(BattleWriteBackTest, SurvivorsFallenRewardsAndUsedCardsReachThePlayer) {
    // Three barracks roles in the formation; the hired one will fall for good, the city soldier
    // retreats home, the third survives wounded.
    auto roles = P().GetCityAdventurers();
    auto hired = Base::Utils::GetAdventurer(*Config::ProfessionConfigManager::Instance().GetConfig(2004), 1, 1, true);
    P().AddEmbattleConfig(0, *roles[0]);
    P().AddEmbattleConfig(1, *roles[1]);
    P().AddEmbattleConfig(3, *hired);
    // 401 is marked as used during the battle and 404 is not, so only 404 may be left at the end.
    P().spStrategyCardLst = {401, 404};

    // Warzone 1's building, held by two enemies that drop rewards.
    auto building = std::make_shared<Base::BattleBuilding>(241);
    for (int32_t slot : {0, 1}) {
        auto enemy = Base::Utils::GetAdventurer(*Config::ProfessionConfigManager::Instance().GetConfig(3014), 1, 1, false);
        building->embattleConfigs.push_back(
            std::make_shared<Base::EmbattleData>(slot, std::make_shared<Base::SerializableRoleData>(*enemy)));
    }
    auto info = std::make_shared<Base::BattleInitInfo>(building);
    // A fixed seed keeps the battle the same from run to run.
    info->seed = 7;
    info->SetActor(Base::EBattleTeamType::Attacker, P().EmbattleConfigs());
    info->SetActor(Base::EBattleTeamType::Defender, building->embattleConfigs);
    auto& manager = Base::BattleFieldManager::Instance();
    // Set explicitly because the singleton keeps the value from whatever ran before.
    manager.isReplaying = false;
    manager.SetSettings(std::make_shared<Base::CellBattleFieldSetting>(info), false);
    manager.Init();
    auto field = manager.GetBattleField();
    field->Init(manager.settings);

    // Finds an attacker by guid, the key shared by a formation role and its actor on the field. It
    // returns null when there is no match, which the ASSERT below turns into a clear failure.
    auto actorOf = [&](const std::string& guid) -> std::shared_ptr<Base::BattleActor> {
        for (const auto& a : field->Attackers())
            if (a->creature && a->creature->guid == guid) return a;
        return nullptr;
    };
    // All three are looked up before any damage is dealt, since a fallen actor may no longer be
    // among the attackers.
    auto wounded = actorOf(roles[0]->guid), retreating = actorOf(roles[1]->guid), lost = actorOf(hired->guid);
    ASSERT_TRUE(wounded && retreating && lost);
    wounded->HPChange(-wounded->MaxHp / 2, false);
    // Nothing touches this unit's health afterwards, so the same rate has to turn up in the
    // player's formation.
    int32_t woundedRate = Base::Formulas::GetHPRate(wounded->CurrentHp, wounded->MaxHp);
    retreating->HPChange(-99999, false);
    lost->HPChange(-99999, false);
    field->Strategy().MarkUsed(401);
    // Read after the soldier has fallen but before the battle ends, so the loss of one point
    // checked below has to come from the write-back at the end and not from the blow itself.
    int32_t stamina = P().GetCityRole(roles[1]->guid)->curStamina;
    while (!field->Defenders().empty() && !field->IsBattleEnd) field->Defenders()[0]->HPChange(-99999, false);
    ASSERT_TRUE(field->IsBattleEnd);
    ASSERT_EQ(field->LoseTeam(), Base::EBattleTeamType::Defender);

    ASSERT_TRUE(P().GetEmbattleActor(roles[0]->guid));
    EXPECT_EQ(P().GetEmbattleActor(roles[0]->guid)->hpRate, woundedRate);
    EXPECT_FALSE(P().GetEmbattleActor(roles[1]->guid));  // retreated: out of the formation,
    EXPECT_EQ(P().GetCityRole(roles[1]->guid)->curStamina, stamina - 1);  // home, injured
    EXPECT_FALSE(P().GetEmbattleActor(hired->guid));
    EXPECT_EQ(P().spStrategyCardLst, std::vector<int32_t>{404});
    EXPECT_FALSE(building->normalReward->IsEmpty());
    ASSERT_TRUE(P().areaCareer);
    EXPECT_EQ(P().areaCareer->battle, 1);
    // One for each of the two defenders placed in the building.
    EXPECT_EQ(P().areaCareer->kill, 2);
    // The -1 is the entry a new game starts with, and the won warzone is added behind it.
    EXPECT_EQ(P().completedWarzoneLst, (std::vector<int32_t>{-1, 1}));
}

}  // namespace
}  // namespace Varnok::Testing
