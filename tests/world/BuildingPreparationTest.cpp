/*
 * Fills stage buildings with content and checks the records: enemy formation, recruits, goods,
 * rewards and what a change of owner does. A test usually sets the current stage through the
 * fixture's player, creates a building, then runs the siege generation alone or the whole
 * preparation and reads the building's lists. The stage must be current before the building is
 * created, since the creation already reads it for the level. WorldManager, its last budget and
 * the registered player services are shared, so tests set or clear what they depend on.
 */
#include <algorithm>
#include <set>

#include "battle/BattleInitInfo.h"
#include "config/ProfessionConfig.h"
#include "player/ItemData.h"
#include "units/Adventurer.h"
#include "units/EquipData.h"
#include "world/WorldData.h"
#include "world/WorldFixture.h"

using namespace Varnok;
using namespace Varnok::Base;
using Varnok::Testing::StageRow;

namespace {

// Stage 30 makes world score 1 + alert (level 0, no area); its hard template 1 and override of
// building 97 replace the pools; its modify 92 is worn by every enemy.
class BuildingPreparationTest : public Testing::WorldTest {
protected:
    // The two templates name different pools, 900 at index 0 and 902 at index 1, so a building
    // that reports 902 shows that index 1 was taken. The override of building 97 also names 902,
    // while that building's own row has 900.
    BuildingPreparationTest()
        : WorldTest({StageRow(30, 1, R"({"cost":0,"baseBuildings":[90]})", 0,
                              R"("modifyLst":[92],"HardTemplates":[{"enemyPoolLst":[{"poolId":900,"costPerScore":0}]},{"enemyPoolLst":[{"poolId":902,"costPerScore":0}]}],"stageBuildingOverrides":[{"buildingId":97,"buildingOverride":{"enemyPoolLst":[{"poolId":902,"costPerScore":0}]}}])")}) {}

    // Makes stage 30 current with a world score of alert + 1 ... its level is 0, so score = alert.
    void EnterStage(int32_t alert) {
        player->alertLevel = alert;
        // A fresh world on each call, so a test that enters the stage several times carries
        // nothing over from the world before.
        player->curWorld = std::make_shared<StageWorld>(-1, 30, 0, 0);
        player->curWorld->level = 1;
    }

    // Keeps the order of the formation, so a test can check who was placed first. It reads each
    // role, so it must not be given the placeholder units with a null role that the free-slot test
    // makes.
    static std::vector<int32_t> Professions(const CellBuilding& b) {
        std::vector<int32_t> ids;
        for (const auto& e : b.embattleConfigs) ids.push_back(e->role->profession);
        return ids;
    }
    // A set drops repeated indexes: when it is smaller than the formation, two units share a slot.
    static std::set<int32_t> Slots(const CellBuilding& b) {
        std::set<int32_t> slots;
        for (const auto& e : b.embattleConfigs) slots.insert(e->index);
        return slots;
    }
};

// The soldier count is a request, not a promise. Nine soldiers still give six units, four soldiers
// with one point to spend on a cost-1 pool give one, and a pool that is too expensive gives an
// empty formation. A boss comes on top of the count: two soldiers make three units.
TEST_F(BuildingPreparationTest, FormationsStayWithinTheBudgetAndTheSixSlots) {
    struct Case {
        const char* name;
        int32_t building;
        int32_t soldiers;
        int32_t alert;  // world score = alert + 1 in stage 30; -1: no stage (score 1)
        std::size_t units;
        int32_t spent;
    } cases[] = {
        {"no stage: only cost-0 pools", 90, 3, -1, 3, 0},
        {"pool too expensive", 91, 4, -1, 0, 0},
        {"six-slot cap", 90, 9, 2, 6, 0},
        {"template of three then one budget unit", 93, 4, 2, 4, 0},
        {"cost-1 pool spends and lowers the level", 94, 2, 2, 2, 2},
        {"budget runs out", 94, 4, 1, 1, 1},
        {"boss first", 92, 2, -1, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.alert >= 0) EnterStage(c.alert);
        else player->curWorld = nullptr;
        auto b = CellBuilding::Create(c.building, c.soldiers, 5, 0);
        WorldManager::Instance().GenerateSiegeConfig(*b);
        EXPECT_EQ(b->embattleConfigs.size(), c.units);
        EXPECT_EQ(Slots(*b).size(), b->embattleConfigs.size());  // never two units on a slot
        // The budget belongs to the manager and describes the latest generation, so it is read
        // before the next case generates again.
        EXPECT_EQ(WorldManager::Instance().lastSiegeBudget.spent, c.spent);
    }
}

TEST_F(BuildingPreparationTest, TemplatesBossesAndCostsShapeTheUnits) {
    EnterStage(2);
    auto wolves = CellBuilding::Create(93, 4, 5, 0);
    WorldManager::Instance().GenerateSiegeConfig(*wolves);
    auto ids = Professions(*wolves);
    ASSERT_EQ(ids.size(), 4u);
    // Only the first three are pinned to the template's profession. The fourth is bought from the
    // budget, and its profession is left open.
    EXPECT_EQ(std::count(ids.begin(), ids.begin() + 3, 3101), 3);

    auto archers = CellBuilding::Create(94, 1, 5, 0);
    WorldManager::Instance().GenerateSiegeConfig(*archers);
    ASSERT_EQ(archers->embattleConfigs.size(), 1u);
    EXPECT_EQ(archers->embattleConfigs[0]->role->level, 4);  // building level 5 - cost 1
    EXPECT_GE(archers->embattleConfigs[0]->index, 3);          // ranged: back row first

    player->curWorld = nullptr;
    // Created with no soldiers at all, so the single unit is the boss, and it alone is enough for
    // HasSoldier to be true.
    auto boss = CellBuilding::Create(92, 0, 5, 0);
    WorldManager::Instance().GenerateSiegeConfig(*boss);
    ASSERT_EQ(boss->embattleConfigs.size(), 1u);
    EXPECT_EQ(boss->embattleConfigs[0]->role->profession, 3201);
    EXPECT_EQ(boss->embattleConfigs[0]->role->actorType, EActorType::Boss);
    EXPECT_TRUE(boss->HasSoldier());
}

// Slots 0 to 2 are the front row and 3 to 5 the back row. A profession's own row is a preference:
// when it is full, the other row is used before the search gives up.
TEST_F(BuildingPreparationTest, FreeSlotsFollowTheRowOfTheProfession) {
    const auto& professions = Config::ProfessionConfigManager::Instance();
    const auto* melee = professions.GetConfig(3101);
    const auto* ranged = professions.GetConfig(3020);
    auto b = CellBuilding::Create(90, 0, 1, 0);
    // Replaces the whole formation with units that have an index and a null role, as only the
    // occupied slots matter to the search.
    auto fill = [&](std::initializer_list<int32_t> slots) {
        b->embattleConfigs.clear();
        for (int32_t s : slots) b->embattleConfigs.push_back(std::make_shared<EmbattleData>(s, nullptr));
    };
    fill({0, 1, 2});
    // Twenty calls, so that a pick which differs from call to call is still held to the free row.
    for (int i = 0; i < 20; ++i) EXPECT_GE(Utils::FilterEmptyPos(*melee, *b), 3);
    fill({3, 4, 5});
    for (int i = 0; i < 20; ++i) EXPECT_LE(Utils::FilterEmptyPos(*ranged, *b), 2);
    fill({0, 1, 2, 3, 4, 5});
    // A full formation gives -1, which a caller has to check before using the result as a slot.
    EXPECT_EQ(Utils::FilterEmptyPos(*melee, *b), -1);
}

TEST_F(BuildingPreparationTest, StagePoolsAndEquipment) {
    EnterStage(3);
    auto hard = CellBuilding::Create(95, 1, 5, 0);
    EXPECT_EQ(hard->level, 8);  // template index 1 raises the level by 3
    // One pool in the list means that the template's pools replace the building's own instead of
    // being added to them.
    ASSERT_EQ(hard->GetEnemyPoolLst().size(), 1u);
    EXPECT_EQ(hard->GetEnemyPoolLst()[0].poolId, 902);
    auto over = CellBuilding::Create(97, 1, 5, 0);
    EXPECT_EQ(over->GetEnemyPoolLst()[0].poolId, 902);
    // The pools are looked up through the current stage on each call and not stored at creation,
    // so the same building answers differently once the stage id changes.
    player->curWorld->configId = 99;  // a stage without that row: the building's own pools
    EXPECT_EQ(over->GetEnemyPoolLst()[0].poolId, 900);
    // Stage 30 has to be back before the preparation below, because its row holds the modify that
    // the enemies are to wear.
    player->curWorld->configId = 30;

    auto camp = CellBuilding::Create(90, 3, 5, 0);
    WorldManager::Instance().ApplyBuilding(player->curWorld.get(), *camp);
    ASSERT_EQ(camp->embattleConfigs.size(), 3u);
    // Compares addresses, not contents: three equal records count as three, one record shared by
    // three roles as one. Sharing would let a change to one role's equipment show on the others.
    std::set<const EquipData*> records;
    for (const auto& e : camp->embattleConfigs) {
        ASSERT_EQ(e->role->missionEquipLst->size(), 1u);
        EXPECT_EQ(e->role->missionEquipLst->front()->equipId, 92);
        records.insert(e->role->missionEquipLst->front().get());
    }
    EXPECT_EQ(records.size(), 3u);  // each role its own record
}

TEST_F(BuildingPreparationTest, ApplyBuildingByService) {
    struct Case {
        int32_t building;
        int32_t owner;
        std::size_t recruits;
        std::size_t goods;
    } cases[] = {{100, 10, 0, 0}, {101, 0, 0, 0}, {102, 0, 0, 3}, {103, 10, 8, 0},
                 {106, 0, 0, 3}, {107, 10, 0, 0}, {108, 0, 0, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.building);
        auto b = CellBuilding::Create(c.building, 0, 3, 0);
        // Starts in enemy hands, so that the owner 10 or 0 in the table has to come from the
        // preparation.
        b->owner = GameConsts::EvilGuild;
        if (c.building == 108) b->AddBuildingEvent(EBuildingEvent::Train);  // GM then Train: Train decides
        WorldManager::Instance().ApplyBuilding(nullptr, *b);
        EXPECT_EQ(b->owner, c.owner);
        // The recruit count of these two buildings is not checked; the 0 in their rows is only a
        // filler.
        if (c.building != 106 && c.building != 108) {
            EXPECT_EQ(b->nonBattleRoles.size(), c.recruits);
        }
        EXPECT_EQ(b->goodsLst.size(), c.goods);
    }
    auto healer = Prepared(104, 0);
    const int32_t bandages = healer->warehouse.GetItemCount(2);
    EXPECT_TRUE(bandages == 1 || bandages == 2);
    // One entry even when two bandages were drawn: they stack as a count.
    EXPECT_EQ(healer->warehouse.itemDatas.size(), 1u);  // saved at once
    EXPECT_EQ(Prepared(105, 0)->warehouse.GetItemCount(GameConsts::CostItem_DrawCard1), 1);
    // Without the added Train event, the same building 108 gets trigger event 3.
    EXPECT_EQ(Prepared(108, 0)->triggerEventLst, std::vector<int32_t>{3});
}

TEST_F(BuildingPreparationTest, OccupyKeepsReinforcementsWithoutASlotWaiting) {
    auto role = [](int32_t profession) {
        Adventurer unit("", profession, 1, 0, "");
        return std::make_shared<SerializableRoleData>(unit);
    };
    auto b = CellBuilding::Create(92, 0, 1, 0);
    // Takes slots 0 to 4 and leaves only slot 5 for the three reinforcements added next, so 5 + 1
    // = 6 units stand after the occupation and 3 - 1 = 2 roles wait.
    for (int32_t s = 0; s < 5; ++s) b->embattleConfigs.push_back(std::make_shared<EmbattleData>(s, role(3101)));
    b->AddReinforce({role(3101), role(3020)}, EBattleTeamType::Defender, 2);
    b->AddReinforce({role(3014)}, EBattleTeamType::Defender, 1);
    b->AddNonBattleRole(role(3101));
    std::vector<EEvent> seen;
    for (EEvent e : {EEvent::BuildingAttrChange, EEvent::BuildingOccupied})
        MsgManager::Instance().AddListener(this, e, [&seen, e](const MsgParam& p) {
            if (std::dynamic_pointer_cast<CellBuilding>(p.Get<BattleBuildingPtr>(0))) seen.push_back(e);
        }, -1, false);

    // Counts the calls to EnterDiscoveryPhase. It must be registered before the first Occupy, or
    // that call would go to other services.
    struct Phase : DefaultWorldPlayerServices {
        int phases = 0;
        void EnterDiscoveryPhase() override { ++phases; }
    };
    auto phase = std::make_shared<Phase>();
    RegisterWorldPlayerServices(phase);
    b->Occupy(GameConsts::PlayerGuild);
    EXPECT_EQ(b->owner, 10);
    EXPECT_EQ(b->embattleConfigs.size(), 6u);
    ASSERT_EQ(b->reinforceDatas.size(), 2u);  // one role found the last slot, two still wait
    EXPECT_EQ(b->reinforceDatas[0]->roleLst.size() + b->reinforceDatas[1]->roleLst.size(), 2u);
    EXPECT_EQ(phase->phases, 1);  // a Base taken for the player
    EXPECT_TRUE(b->HasBuildingEvent(EBuildingEvent::Hire));
    // The order matters: the attribute changes are sent first, and the occupation is announced
    // last.
    EXPECT_EQ(seen, (std::vector<EEvent>{EEvent::BuildingAttrChange, EEvent::BuildingAttrChange,
                                         EEvent::BuildingOccupied}));
    // The enemy taking the building back must not start another discovery phase, so the count
    // stays at 1.
    b->Occupy(GameConsts::EvilGuild);
    EXPECT_EQ(phase->phases, 1);
    EXPECT_TRUE(WorldData::IsAlliesOwner(10) && WorldData::IsEnmeyOwner(11));
    EXPECT_FALSE(WorldData::IsAlliesOwner(0) || WorldData::IsEnmeyOwner(10));
    // The listeners hold a reference to the local list of seen events, so they must be gone before
    // this test returns.
    for (EEvent e : {EEvent::BuildingAttrChange, EEvent::BuildingOccupied}) MsgManager::Instance().RemoveListener(this, e);
}

TEST_F(BuildingPreparationTest, RecordOperations) {
    auto b = CellBuilding::Create(90, 0, 4, 0);
    // The balance is held between -5 and 5: a change of -12 stops at -5, and 4 + 3 = 7 stops at 5.
    b->ElementBalanceChange(-12);
    EXPECT_EQ(b->initElementBalance, -5);
    b->initElementBalance = 4;
    b->ElementBalanceChange(3);
    EXPECT_EQ(b->initElementBalance, 5);
    EXPECT_EQ(b->GetScoutedLevel(), 0);
    b->owner = 10;
    EXPECT_EQ(b->GetScoutedLevel(), 3);
    // Adding the same trigger event or building event twice keeps a single entry.
    b->AddTriggerEvent(4);
    b->AddTriggerEvent(4);
    b->AddBuildingEvent(EBuildingEvent::Hire);
    b->AddBuildingEvent(EBuildingEvent::Hire);
    EXPECT_EQ(b->triggerEventLst.size(), 1u);
    EXPECT_EQ(b->events.size(), 1u);
    // Zero and one both give one choice, so a building with a reward pool offers something even
    // when nobody has fallen.
    for (int32_t fallen : {0, 1}) {
        b->RefreshReward(fallen);
        EXPECT_EQ(b->chooseRewardLst.size(), 1u) << fallen;
    }
    b->RefreshReward(4);
    EXPECT_GE(b->chooseRewardLst.size(), 1u);
    EXPECT_LE(b->chooseRewardLst.size(), 4u);
    // No base reward pool in the row or the stage: no choice at all.
    auto plain = CellBuilding::Create(93, 0, 4, 0);
    plain->RefreshReward(3);
    EXPECT_TRUE(plain->chooseRewardLst.empty());
    EXPECT_EQ(plain->GetRewardStr(), "无奖励");
}

// A new player's camp list has no profession of rank 2 or above (rooms unlock them): the hire
// draws its second four from the lists that have professions, never from an empty one.
TEST_F(BuildingPreparationTest, HiringNeverDrawsFromAnEmptyList) {
    auto b = CellBuilding::Create(103, 0, 1, 0);
    // The lists are drawn at random, so one seed could miss an empty one. Reseeding each round
    // makes a failure repeatable from the printed seed. The building is reused, so the steady
    // eight also shows that a refresh replaces the earlier recruits.
    for (int32_t seed = 0; seed < 60; ++seed) {
        Utils::RandomTool::Reseed(seed);
        ASSERT_NO_THROW(b->RefreshHire()) << seed;
        ASSERT_EQ(b->nonBattleRoles.size(), 8u);
    }
}

TEST_F(BuildingPreparationTest, OtherPlayersHeroesBecomeRecruits) {
    auto& manager = WorldManager::Instance();
    // One entry in each list leaves the draw no choice: the reward list's knight comes first, the
    // ranking's second.
    manager.knightRewardLst = {{"1", 0, "甲", 2000, 0.0f}};
    manager.rankKnightLst = {{"2", 1, "乙", 9999, 0.0f}};
    auto knights = manager.GetRandomKnight();
    ASSERT_EQ(knights.size(), 2u);
    EXPECT_EQ(knights[0].name, "甲");
    EXPECT_EQ(knights[1].name, "乙");
    auto b = CellBuilding::Create(90, 0, 1, 0);
    b->RefreshOtherPlayer();  // the unknown profession 9999 is left out
    ASSERT_EQ(b->nonBattleRoles.size(), 1u);
    EXPECT_EQ(b->nonBattleRoles[0]->name, "甲");
    EXPECT_EQ(b->nonBattleRoles[0]->ToolsmanLife, 1);
    // The manager outlives this test, so the knights are taken out again; with both lists empty,
    // the draw returns nothing.
    manager.knightRewardLst.clear();
    manager.rankKnightLst.clear();
    EXPECT_TRUE(manager.GetRandomKnight().empty());
}

}  // namespace
