/*
 * Covers the tables behind units and their growth: professions, rooms, monsters, NPCs, training
 * tracks, adventure skills and the talent and card pools. Most tests load short JSON documents
 * into a config manager, then query the manager or the rows it hands out and compare IDs, values
 * or pointers. Profession queries also depend on the room table, so one shared fixture loads both.
 * Managers are singletons whose content lasts beyond a single call, which is why fixtures are
 * scoped with care and the test that writes override files by hand also cleans up after itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "config/AdventureSkillConfig.h"
#include "config/CardPoolConfig.h"
#include "config/CommonRewardConfig.h"
#include "config/HeroTalentUnlockConfig.h"
#include "config/MonsterConfig.h"
#include "config/NPCConfig.h"
#include "config/ProfessionConfig.h"
#include "config/RoleLevelUpConfig.h"
#include "config/RoomConfig.h"
#include "config/TalentSkillPoolConfig.h"
#include "config/WeaponCardPoolConfig.h"
#include "core/Random.h"
#include "support/ConfigFixture.h"
#include "support/TestSupport.h"

using namespace Varnok;
using namespace Varnok::Config;

namespace {

using Testing::Docs;
using Testing::Ids;

// Guild 10 is the player's, 3 the toolsmen, 11 enemies, 0 no guild. 2105 is unlocked by a room.
const char* kProfessions = R"({"data":[
  {"ID":1011,"Name":"木桩","GuildId":0,"Rank":0,"ProfessionType":1},
  {"ID":2000,"Name":"剑士","GuildId":10,"Rank":0,"tagType":0,"CityKind":1},
  {"ID":2004,"Name":"弓手","GuildId":10,"Rank":1,"tagType":1,"CityKind":1},
  {"ID":2105,"Name":"枪兵","GuildId":10,"Rank":2,"tagType":0},
  {"ID":2301,"Name":"火枪手","GuildId":10,"Rank":3,"tagType":2,"CityKind":1},
  {"ID":2501,"Name":"工具人","GuildId":3,"Rank":0,"tagType":2},
  {"ID":3014,"Name":"哥布林","GuildId":11,"Rank":-1},
  {"ID":3201,"Name":"首领","GuildId":11,"Rank":2,"IsBoss":true}
]})";

// Room 40 lists 2105 at its second level and that keeps it out of the camp list. Room 41 has type
// 0, so the 2000 it lists stays available.
const char* kRooms = R"({"data":[
  {"ID":40,"type":1,"levelLst":[{"unlockUnitLst":[]},{"unlockUnitLst":[2105]}]},
  {"ID":41,"type":0,"levelLst":[{"unlockUnitLst":[2000]}]}
]})";

// Members are built in the order they are declared: the data directory, the room table, the
// profession table, and last the reference to the manager. Destruction runs the other way, so the
// directory goes last. Keep this order when adding members.
class ProfessionTablesTest : public ::testing::Test {
protected:
    Testing::TempDataDir data;
    Testing::FixtureTables<RoomConfigManager> rooms{Docs{{"RoomConfig", kRooms}}};
    Testing::FixtureTables<ProfessionConfigManager> professions{Docs{{"ProfessionConfig", kProfessions}}};
    ProfessionConfigManager& m = ProfessionConfigManager::Instance();
};

TEST_F(ProfessionTablesTest, GuildQueriesNeverOfferGuildZero) {
    // The arguments are guild and rank, and -1 in either place means no filter. That is why 3014,
    // whose own Rank is -1, appears here beside all the other ranks.
    EXPECT_EQ(Ids(m.GetConfigsByGuild(-1, -1)), (std::vector<int32_t>{2000, 2004, 2105, 2301, 2501, 3014, 3201}));
    // Row 1011 does belong to guild 0, yet asking for that guild gives nothing.
    EXPECT_EQ(Ids(m.GetConfigsByGuild(0, -1)), (std::vector<int32_t>{}));
    EXPECT_EQ(Ids(m.GetConfigsByGuild(10, 1)), (std::vector<int32_t>{2004}));
    // 1011 has rank 0 too, but an open guild filter still leaves guild 0 out.
    EXPECT_EQ(Ids(m.GetConfigsByGuild(-1, 0)), (std::vector<int32_t>{2000, 2501}));

    EXPECT_EQ(Ids(m.GetBookProfessionConfigLst()), (std::vector<int32_t>{2000, 2004, 2105, 2301}));
    // Everything outside the player's guild, the guildless placeholder included.
    EXPECT_EQ(Ids(m.GetEnemyProfessionConfigLst()), (std::vector<int32_t>{1011, 2501, 3014, 3201}));
    // 2105 is listed although a room locks it, so this query does not look at room locks.
    EXPECT_EQ(Ids(m.GetTestProfessionConfigLst(Base::EProfessionTagType::Dps)), (std::vector<int32_t>{2000, 2105}));
    // 2501 has the same tag but belongs to guild 3, so 2301 of guild 10 stands alone.
    EXPECT_EQ(Ids(m.GetTestProfessionConfigLst(Base::EProfessionTagType::Tools)), (std::vector<int32_t>{2301}));
    // Only Unit rooms lock professions.
    EXPECT_EQ(Ids(m.GetCampRandomProfessionLst()), (std::vector<int32_t>{2000, 2004, 2301}));

    ASSERT_NE(m.GetDummyProfessionConfig(), nullptr);
    EXPECT_EQ(m.GetDummyProfessionConfig()->ID, ProfessionConfigManager::DummyID);
    EXPECT_EQ(m.GetConfig(9999), nullptr);
    // Three rows have CityKind 1, yet the second argument narrows them to 2004. The result holds
    // plain IDs, not row pointers, and a pair without a match gives an empty list.
    EXPECT_EQ(m.GetCityType(1, 1), (std::vector<int32_t>{2004}));
    EXPECT_EQ(m.GetCityType(1, 5), (std::vector<int32_t>{}));
}

TEST_F(ProfessionTablesTest, MemberRewardCandidates) {
    // The member m is the reward entry put to the query, not the fixture's manager of the same
    // name. Both meet in the loop at the end, where c.m is the argument and m the manager.
    struct Case {
        const char* what;
        MemberRewardPoolItem m;
        std::vector<int32_t> expected;
    };
    // The m declared inside the lambda hides the fixture's manager, so these assignments touch
    // nothing but the new reward entry.
    auto member = [](int32_t guild, int32_t start, int32_t end, std::vector<int32_t> limit, bool all) {
        MemberRewardPoolItem m;
        m.guildId = guild;
        m.startRank = start;
        m.endRank = end;
        m.limitIdLst = std::move(limit);
        m.isAllRole = all;
        return m;
    };
    // Take ranks 1 to 3 of guild 10: 2004 at rank 1 stays, 2105 at rank 2 is locked by a room, and
    // 2301 at rank 3 falls on the excluded end. The rank filter is lifted only when both ends are
    // 0, so 2 to 0 is an empty range. Listed ids escape the room lock, as 2105 shows under guild
    // 0, and keep the order of the list. The last case also shows that 0 and 0 admit rank -1,
    // since 3014 is found before it is appended again.
    const std::vector<Case> cases = {
        {"ranks 0 and 0 take every rank, room locks removed", member(10, 0, 0, {}, false), {2000, 2004, 2301}},
        {"end rank is exclusive", member(10, 1, 3, {}, false), {2004}},
        {"start rank alone", member(10, 2, 0, {}, false), {}},
        {"every role ignores ranks and room locks", member(10, 2, 3, {}, true), {2000, 2004, 2105, 2301}},
        {"guild 0 gives only the listed ids, unknown ids skipped", member(0, 0, 0, {3014, 777, 2105}, false),
         {3014, 2105}},
        {"every role of guild 0 is nobody", member(0, 0, 0, {}, true), {}},
        {"listed ids are appended even when already there", member(11, 0, 0, {3014}, false), {3014, 3201, 3014}},
    };
    // Printing c.what names the failing case, which the shared line number could not do.
    for (const Case& c : cases) EXPECT_EQ(Ids(m.GetConfigsByConfig(c.m)), c.expected) << c.what;
}

TEST_F(ProfessionTablesTest, RandomProfessionComesFromTheTable) {
    // This fixture has no SetUp that seeds the random tool, so the test does it itself to make the
    // draws repeatable.
    Base::Utils::RandomTool::Reseed(7);
    // The drawn value is an ID that must lead back to a loaded row, whichever one it is.
    for (int i = 0; i < 20; ++i) EXPECT_NE(m.GetConfig(m.GetRandomProfessionType()), nullptr);
}

// Works on a row built by hand, so no table or data directory is needed.
TEST(ProfessionRowTest, RowOperations) {
    ProfessionConfig p;
    EXPECT_EQ(p.GetPortrait(-1), "");
    EXPECT_EQ(p.GetPortrait(3), "");  // no portraits: nothing to show, whatever the index
    EXPECT_EQ(p.GetMapAvator(), "");
    p.Portraits = {"Knight_A", "Knight_B"};
    p.MapAvators = {"knight", "knight_2"};
    // An index of -1 falls back to the first portrait. Past the end, 2 throws once there are
    // portraits, whereas an empty list gave an empty string for 3 above; the empty check therefore
    // has to come before the index is used.
    EXPECT_EQ(p.GetPortrait(-1), "Knight_A");
    EXPECT_EQ(p.GetPortrait(1), "Knight_B");
    EXPECT_THROW(p.GetPortrait(2), std::out_of_range);
    EXPECT_EQ(p.GetMapAvator(), "knight");

    // The rate is the distance of the rank from 0, capped at 2, plus 1: rank -1 gives 1 + 1 = 2,
    // and rank 5 is capped to give 2 + 1 = 3. Negative ranks count like positive ones.
    const std::vector<std::pair<int32_t, int32_t>> rates = {{-2, 3}, {-1, 2}, {0, 1}, {1, 2}, {2, 3}, {3, 3}, {5, 3}};
    for (auto [rank, rate] : rates) {
        p.Rank = rank;
        EXPECT_EQ(p.GetResourceMultiRate(), rate) << "rank " << rank;
    }

    // Without an override the pool is 1; a written override replaces it.
    EXPECT_EQ(p.GetTalentSkillPoolId(), 1);
    p.talentSkillPoolOverride = 207;
    EXPECT_EQ(p.GetTalentSkillPoolId(), 207);
}

// The suite has a name of its own because GoogleTest does not allow TEST and TEST_F to share one,
// and ProfessionTablesTest already names a fixture class. It also loads its own two rows in place
// of the shared ones.
TEST(ProfessionTablesLoadTest, OmittedMembersKeepTheirDefaults) {
    Testing::TempDataDir data;
    Testing::FixtureTables<ProfessionConfigManager> professions(Docs{{"ProfessionConfig", R"({"data":[
      {"ID":1,"Name":"甲"},
      {"ID":2,"Name":"乙","scale":0,"GroupType":1,"armorType":2,"tagType":1,"Abilitys":[1,2,3,4,5,6,7,8],
       "Grows":[0.5,0,0,2,0,0,0,0.1],"talentSkillPoolLst":[{"skillIdLst":[500]},{"rate":0,"skillIdLst":[501]}],
       "masterUnlockLst":[{"breakTime":2,"isProfession":true,"unlockLst":[{"skillType":2,"id":120}]}]}
    ]})"}});
    const ProfessionConfig* plain = ProfessionConfigManager::Instance().GetConfig(1);
    ASSERT_NE(plain, nullptr);
    EXPECT_FLOAT_EQ(plain->scale, 1.0f);
    EXPECT_EQ(plain->GroupType, Base::EBattleAIType::Melee);
    EXPECT_EQ(plain->armorType, Base::EActorArmorType::Light);

    const ProfessionConfig* full = ProfessionConfigManager::Instance().GetConfig(2);
    ASSERT_NE(full, nullptr);
    EXPECT_FLOAT_EQ(full->scale, 0.0f);  // a written 0 stays 0
    EXPECT_EQ(full->GroupType, Base::EBattleAIType::Healer);
    EXPECT_EQ(full->armorType, Base::EActorArmorType::Heavy);
    EXPECT_EQ(full->tagType, Base::EProfessionTagType::Tank);
    // Abilitys is indexed by AbilityType. The row holds 1 to 8 in order, so reading 8 shows that
    // Technique is index 7, the last slot; reordering the enum would shift what existing rows
    // mean.
    EXPECT_EQ(full->Abilitys[static_cast<int>(Base::AbilityType::Technique)], 8);
    EXPECT_FLOAT_EQ(full->Grows[3], 2.0f);
    ASSERT_EQ(full->talentSkillPoolLst.size(), 2u);
    EXPECT_FLOAT_EQ(full->talentSkillPoolLst[0].rate, 1.0f);
    // A written rate of 0 is kept, while the entry before it omits the rate and gets 1. A reader
    // that took 0 for "missing" would fail here.
    EXPECT_FLOAT_EQ(full->talentSkillPoolLst[1].rate, 0.0f);
    ASSERT_EQ(full->masterUnlockLst.size(), 1u);
    EXPECT_TRUE(full->masterUnlockLst[0].isProfession);
    ASSERT_EQ(full->masterUnlockLst[0].unlockLst.size(), 1u);
    EXPECT_EQ(full->masterUnlockLst[0].unlockLst[0].skillType, Base::EMasterSkillType::ChargeSkill);
    EXPECT_EQ(full->masterUnlockLst[0].unlockLst[0].id, 120);
}

TEST(MonsterTablesTest, RarityFallsBackToTheHighest) {
    Testing::TempDataDir data;
    {
        // The braces end this fixture's life before the next one loads another version of the same
        // table into the same singleton.
        Testing::FixtureTables<MonsterConfigManager> monsters(Docs{{"MonsterConfig", R"({"data":[
          {"ID":1,"Rare":2},{"ID":2,"Rare":3},{"ID":3,"Rare":1},{"ID":4,"Rare":3}
        ]})"}});
        MonsterConfigManager& m = MonsterConfigManager::Instance();
        EXPECT_EQ(Ids(m.GetConfigsByRare(1)), (std::vector<int32_t>{3}));
        // No row has rarity 5, so the query answers with the highest rarity present, 3, and
        // returns all of its rows. Asking for 0 does the same: the fallback goes to the highest
        // rarity, not to the nearest.
        EXPECT_EQ(Ids(m.GetConfigsByRare(5)), (std::vector<int32_t>{2, 4}));
        EXPECT_EQ(Ids(m.GetConfigsByRare(0)), (std::vector<int32_t>{2, 4}));
        EXPECT_FLOAT_EQ(m.GetConfig(1)->scale, 1.0f);
        int32_t id = m.GetRandomMonsterID();
        EXPECT_NE(m.GetConfig(id), nullptr);
    }
    {
        // Rarities below 0 never beat the starting highest of 0: no fallback.
        Testing::FixtureTables<MonsterConfigManager> monsters(Docs{{"MonsterConfig", R"({"data":[{"ID":1,"Rare":-1}]})"}});
        EXPECT_EQ(Ids(MonsterConfigManager::Instance().GetConfigsByRare(0)), (std::vector<int32_t>{}));
        // An exact match needs no fallback, so a negative rarity can still be found when asked for
        // directly.
        EXPECT_EQ(Ids(MonsterConfigManager::Instance().GetConfigsByRare(-1)), (std::vector<int32_t>{1}));
    }
    {
        Testing::FixtureTables<MonsterConfigManager> monsters(Docs{{"MonsterConfig", R"({"data":[]})"}});
        EXPECT_EQ(Ids(MonsterConfigManager::Instance().GetConfigsByRare(5)), (std::vector<int32_t>{}));
        // An empty table is harmless for the rarity query, but a random pick has nothing to choose
        // from and throws.
        EXPECT_THROW(MonsterConfigManager::Instance().GetRandomMonsterID(), std::out_of_range);
    }
}

TEST(NPCTablesTest, PlacementsAreLinkedToTheirNPC) {
    Testing::TempDataDir data;
    Testing::FixtureTables<NPCConfigManager> npcs(Docs{
        {"NPCConfig", R"({"data":[{"ID":1,"Name":"村长","InitLevel":3,"Profession":2000},{"ID":2,"Name":"铁匠"}]})"},
        {"MapNPCConfig", R"({"data":[{"ID":10,"NPCId":2},{"ID":11,"NPCId":1,"OverrideLevel":5}]})"},
    });
    NPCConfigManager& m = NPCConfigManager::Instance();
    ASSERT_NE(m.GetMapNPC(10), nullptr);
    // Comparing pointers shows that the placement refers to the very row the manager holds and not
    // to a copy with equal fields.
    EXPECT_EQ(m.GetMapNPC(10)->GetNPCConfig(), m.GetConfig(2));
    EXPECT_EQ(m.GetMapNPC(11)->GetNPCConfig(), m.GetConfig(1));
    EXPECT_EQ(m.GetMapNPC(11)->OverrideLevel, 5);
    EXPECT_EQ(m.GetConfig(1)->Profession, 2000);
    // Placement IDs and NPC IDs are separate number spaces: 1 is an NPC but no placement, and 10
    // is the reverse.
    EXPECT_EQ(m.GetMapNPC(1), nullptr);
    EXPECT_EQ(m.GetConfig(10), nullptr);
}

TEST(NPCTablesTest, PlacementOfAMissingNPCFailsBothTablesUntilMended) {
    Testing::TempDataDir data;
    // The files are written directly, since the load is expected to throw and the test has to
    // catch that at the Instance() call. Placement 11 points to NPC 9, which has no row.
    Testing::WriteOverrideFile("NPCConfig", R"({"data":[{"ID":1}]})");
    Testing::WriteOverrideFile("MapNPCConfig", R"({"data":[{"ID":10,"NPCId":1},{"ID":11,"NPCId":9}]})");
    // Drops any manager left from earlier, so that the next Instance() call has to load these
    // files.
    NPCConfigManager::DestroyInstanceForTests();
    EXPECT_THROW(NPCConfigManager::Instance(), ConfigLoadError);
    EXPECT_THROW(NPCConfigManager::Instance(), ConfigLoadError);  // tried again, still broken

    // Neither table was kept half loaded.
    auto& broken = Base::Singleton<NPCConfigManager>::Instance();
    // The object is fetched through Base::Singleton because NPCConfigManager::Instance() would try
    // the load again and throw before anything could be inspected.
    EXPECT_FALSE(broken.loaded);
    // NPC 1 and placement 10 are valid by themselves, yet neither is kept: one bad link empties
    // both tables.
    EXPECT_EQ(broken.id2ConfigTable.size(), 0u);
    EXPECT_EQ(broken.id2MapNpcTable.size(), 0u);

    // Mending the file is enough. The manager is not destroyed here, because a failed load leaves
    // it unloaded and the next Instance() call tries again.
    Testing::WriteOverrideFile("MapNPCConfig", R"({"data":[{"ID":10,"NPCId":1}]})");
    EXPECT_EQ(NPCConfigManager::Instance().GetMapNPC(10)->GetNPCConfig(), NPCConfigManager::Instance().GetConfig(1));
    // No fixture object owns these files, so they are deleted by hand. The manager is destroyed as
    // well, or its loaded rows would stay in the singleton for later tests.
    Testing::DeleteOverrideFile("NPCConfig");
    Testing::DeleteOverrideFile("MapNPCConfig");
    NPCConfigManager::DestroyInstanceForTests();
}

TEST(GrowthTablesTest, TrainingTrackSteps) {
    Testing::TempDataDir data;
    Testing::FixtureTables<RoleLevelUpConfigManager> tracks(Docs{{"RoleLevelUpConfig", R"({"data":[
      {"ID":4,"abilityType":3,"levelItemLst":[
        {"change":5,"costItemLst":[{"itemId":1,"count":100}]},{"change":7},{"change":11}]},
      {"ID":5}
    ]})"}});
    const RoleLevelUpConfig* track = GetConfig<RoleLevelUpConfig>(4);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->abilityType, Base::AbilityType::Physique);
    EXPECT_EQ(track->GetMaxLevel(), 3);
    ASSERT_NE(track->GetCurLevelConfig(0), nullptr);
    EXPECT_EQ(track->GetCurLevelConfig(0)->costItemLst, (std::vector<ItemKVP>{{1, 100}}));
    // Steps are indexed from 0, so 2 is the last of three. Level 3 is the maximum and has no step
    // of its own, which is why it gives null, as does a negative level.
    ASSERT_NE(track->GetCurLevelConfig(2), nullptr);
    EXPECT_EQ(track->GetCurLevelConfig(2)->change, 11);
    EXPECT_EQ(track->GetCurLevelConfig(3), nullptr);
    EXPECT_EQ(track->GetCurLevelConfig(-1), nullptr);

    // The value at a level is the sum of the changes up to it: 5, then 5 + 7 = 12, then 12 + 11 =
    // 23. Levels below 1 give 0, and those past the end keep the full sum.
    const std::vector<std::pair<int32_t, int32_t>> values = {{-1, 0}, {0, 0}, {1, 5}, {2, 12}, {3, 23}, {5, 23}};
    for (auto [level, value] : values) EXPECT_EQ(track->LevelToValue(level), value) << "level " << level;

    // A track without steps answers with 0 and null instead of throwing.
    const RoleLevelUpConfig* empty = GetConfig<RoleLevelUpConfig>(5);
    EXPECT_EQ(empty->GetMaxLevel(), 0);
    EXPECT_EQ(empty->GetCurLevelConfig(0), nullptr);
    EXPECT_EQ(empty->LevelToValue(2), 0);
}

TEST(GrowthTablesTest, AdventureSkillExperience) {
    Testing::TempDataDir data;
    Testing::FixtureTables<AdventureSkillConfigManager> skills(Docs{{"AdventureSkillConfig", R"({"data":[
      {"ID":2,"Desc":"饶恕{0}","ExpLst":[10,20,30,40,50,60,70,80,90,100],"cityAttr":2},
      {"ID":3,"MaxLevel":0},
      {"ID":4}
    ]})"}});
    const AdventureSkillConfig* skill = GetConfig<AdventureSkillConfig>(2);
    ASSERT_NE(skill, nullptr);
    // The row omits MaxLevel and gets 10. Row 3 writes 0 and keeps it, so the default applies to a
    // missing member and not to a zero.
    EXPECT_EQ(skill->MaxLevel, 10);
    EXPECT_EQ(skill->cityAttr, Base::ECityAttr::FoodSpeed);
    // Here levels count from 1, so level 1 reads the first entry, 10, and level 0 is out of range.
    EXPECT_EQ(skill->GetMaxExp(1), 10);
    EXPECT_EQ(skill->GetMaxExp(10), 100);
    EXPECT_EQ(skill->GetMaxExp(12), 100);  // the last entry serves every level past the list
    EXPECT_THROW(skill->GetMaxExp(0), std::out_of_range);
    EXPECT_EQ(GetConfig<AdventureSkillConfig>(3)->MaxLevel, 0);
    // Row 4 has no ExpLst, so there is no last entry to fall back on and even level 1 throws.
    EXPECT_THROW(GetConfig<AdventureSkillConfig>(4)->GetMaxExp(1), std::out_of_range);

    // A skill made in code instead of read from a table starts with the same default MaxLevel of
    // 10.
    AdventureSkillConfig made(7, "采集", "采集量+{0}");
    EXPECT_EQ(made.ID, 7);
    EXPECT_EQ(made.Desc, "采集量+{0}");
    EXPECT_EQ(made.MaxLevel, 10);
}

TEST(GrowthTablesTest, PoolsAndTalentRowsRead) {
    Testing::TempDataDir data;
    // Four managers are loaded side by side from one data directory, each with its own document.
    Testing::FixtureTables<TalentSkillPoolConfigManager> pools(Docs{{"TalentSkillPoolConfig", R"({"data":[
      {"ID":1,"poolLst":[{"skillIdLst":[500,501]},{"rate":2.5,"skillIdLst":[502]}]}
    ]})"}});
    Testing::FixtureTables<HeroTalentUnlockConfigManager> talents(Docs{{"HeroTalentUnlockConfig", R"({"data":[
      {"ID":1,"unlockDataLst":[{"level":3,"equipId":350},{"level":6,"equipId":351}]}
    ]})"}});
    Testing::FixtureTables<WeaponCardPoolConfigManager> weapons(Docs{{"WeaponCardPoolConfig", R"({"data":[
      {"ID":1,"cardLst":[101,102]}
    ]})"}});
    Testing::FixtureTables<CardPoolConfigManager> cards(Docs{{"CardPoolConfig", R"({"data":[{"ID":1,"CardList":[1,32]}]})"}});

    const TalentSkillPoolConfig* pool = GetConfig<TalentSkillPoolConfig>(1);
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->poolLst.size(), 2u);
    // The first group omits its rate and weighs 1, the same default as in a profession's own
    // talentSkillPoolLst.
    EXPECT_FLOAT_EQ(pool->poolLst[0].rate, 1.0f);
    EXPECT_FLOAT_EQ(pool->poolLst[1].rate, 2.5f);
    EXPECT_EQ(pool->poolLst[0].skillIdLst, (std::vector<int32_t>{500, 501}));

    const HeroTalentUnlockConfig* unlock = GetConfig<HeroTalentUnlockConfig>(1);
    ASSERT_NE(unlock, nullptr);
    ASSERT_EQ(unlock->unlockDataLst.size(), 2u);
    EXPECT_EQ(unlock->unlockDataLst[1].level, 6);
    EXPECT_EQ(unlock->unlockDataLst[1].equipId, 351);

    EXPECT_EQ(GetConfig<WeaponCardPoolConfig>(1)->cardLst, (std::vector<int32_t>{101, 102}));
    EXPECT_EQ(GetConfig<CardPoolConfig>(1)->CardList, (std::vector<int32_t>{1, 32}));
}

}  // namespace
