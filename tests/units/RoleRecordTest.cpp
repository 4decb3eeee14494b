/*
 * Checks the path from a live unit to its saved record, through JSON, and back to a unit.
 * Conversions copy some lists and share others, and the tests pin down which, since a change on
 * one side of a shared list is seen at once on the other. The mission modifies differ by
 * direction: a record made from a unit shares the list, while a unit rebuilt from a record gets
 * its own. A nonzero npcId sends the rebuild through the NPC table instead of the profession.
 */
#include <gtest/gtest.h>

#include "UnitFixture.h"
#include "units/NPCCreature.h"
#include "units/UnitGeneration.h"
#include "platform/base/Json.h"
#include "units/SerializableRoleData.h"

using namespace Varnok;
using namespace Varnok::Base;

namespace {

class RoleRecordTest : public Testing::UnitTablesTest {
protected:
    // A generated unit with something in every list.
    static std::shared_ptr<Adventurer> Busy() {
        const auto& row = *Config::ProfessionConfigManager::Instance().GetConfig(2000);
        auto unit = Utils::GetAdventurer(row, 2, 1, true);
        // The generator leaves the six ability points at zero, so Init sets distinct values that
        // would expose a swapped or lost entry.
        unit->Init(2, {1, 2, 3, 4, 5, 6});
        unit->CurExp = 42;
        unit->Kind = 1;
        unit->isPlayerTeam = true;
        unit->isLocked = true;
        unit->soldierBreakCount = 1;
        unit->professionLevel = 1;
        unit->professionMasterPoint = 33;
        unit->HPRate = 64;
        unit->BPRate = 12;
        unit->ToolsmanLife = 3;
        unit->actorType = EActorType::Prisoner;
        // The flag picks the list: false puts the piece in EquipDatas, true in MissionEquipDatas.
        // Later size checks count on one piece in each.
        unit->AddModify(Piece(10, 3), false);
        unit->AddModify(Piece(310), true);
        unit->AddTrainData(1, 2);
        unit->AddAdSkill(4, 1);
        unit->BuffDataLst->push_back(std::make_shared<BuffData>(30, 2));
        unit->lootItems->push_back(60);
        unit->talentSelectInfoLst->push_back(std::make_shared<HeroTalentSelectInfo>(ETalentPoolType::Passive, 352));
        unit->career->winTime = 4;
        return unit;
    }
};

TEST_F(RoleRecordTest, UnitToRecordToUnitGivesTheSameRecord) {
    auto unit = Busy();
    SerializableRoleData first(*unit);
    // The record stores the unit's own six points, not totals that include the profession row or
    // equipment.
    EXPECT_EQ(first.abilitys, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(first.profession, 2000);
    EXPECT_EQ(first.npcId, 0);

    auto rebuilt = Utils::GetAdventurerFromData(first);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->guid, unit->guid);
    EXPECT_EQ(rebuilt->FixedStrength(), unit->FixedStrength());
    EXPECT_EQ(rebuilt->FixedArmor(), unit->FixedArmor());
    EXPECT_EQ(rebuilt->AttackSkills(), unit->AttackSkills());
    SerializableRoleData second(*rebuilt);
    // Comparing the JSON text covers the contents behind the record's pointers, where comparing
    // the pointers would only test identity.
    EXPECT_EQ(Json::ToJson(second), Json::ToJson(first));
}

TEST_F(RoleRecordTest, RecordToJsonToRecordGivesTheSameRecord) {
    SerializableRoleData record(*Busy());
    std::string text = Json::ToJson(record);
    auto back = Json::FromJson<SerializableRoleData>(text);
    EXPECT_EQ(Json::ToJson(back), text);
    // Parsing creates new pieces, so the attributes are compared by value; this shows that rolled
    // values are read back, not rolled again.
    EXPECT_EQ(back.equipList.at(0)->baseAttrs, record.equipList.at(0)->baseAttrs);
    EXPECT_EQ(back.talentPoolLst->at(1)->talentLst.at(0)->modify->baseAttrs,
              record.talentPoolLst->at(1)->talentLst.at(0)->modify->baseAttrs);

    // A record of an older save that lacks members keeps the empty lists and a new career.
    auto old = Json::FromJson<SerializableRoleData>(R"({"name":"旧","profession":2000,"level":3})");
    ASSERT_NE(old.career, nullptr);
    ASSERT_NE(old.missionEquipLst, nullptr);
    ASSERT_NE(old.buffDataLst, nullptr);
    auto unit = Utils::GetAdventurerFromData(old);
    EXPECT_EQ(unit->Level, 3);
    EXPECT_EQ(unit->guid.size(), 32u);  // a record without a guid gets a new one
}

TEST_F(RoleRecordTest, RecordMadeFromAUnitSharesItsLiveLists) {
    auto unit = Busy();
    // The record is taken before the changes below, so any new value read through it proves that
    // the storage is shared. Busy leaves one mission piece, one loot item and one buff, hence the
    // sizes of 2.
    SerializableRoleData record(*unit);
    unit->MissionEquipDatas->push_back(Piece(311));
    unit->lootItems->push_back(61);
    unit->BuffDataLst->push_back(std::make_shared<BuffData>(31, 1));
    unit->talentPoolLst->at(0)->selectedIndex = 0;
    unit->talentSelectInfoLst->clear();
    unit->career->battleTime += 1;
    EXPECT_EQ(record.missionEquipLst->size(), 2u);
    EXPECT_EQ(record.lootItems->size(), 2u);
    EXPECT_EQ(record.buffDataLst->size(), 2u);
    EXPECT_EQ(record.talentPoolLst->at(0)->selectedIndex, 0);
    EXPECT_TRUE(record.talentSelectInfoLst->empty());
    EXPECT_EQ(record.career->battleTime, 1);

    // Cards, training, skills and equipment are new containers of the same entries.
    unit->EquipDatas.push_back(Piece(11));
    unit->AcquiredCards.push_back(999);
    EXPECT_EQ(record.equipList.size(), 1u);
    EXPECT_EQ(record.acquiredCards.size(), 3u);
    // Equality of the pointers means the same piece: adding to the unit's list leaves the record
    // alone, but a change inside a piece would show in both.
    EXPECT_EQ(record.equipList[0], unit->EquipDatas[0]);
    EXPECT_EQ(record.trainDataLst[0], unit->trainDataLst[0]);
    EXPECT_EQ(record.acquiredAdventureSkills[0], unit->AcquiredAdventureSkillDatas[0]);
}

TEST_F(RoleRecordTest, UnitRebuiltFromARecordSharesBuffsLootTalentsAndCareer) {
    SerializableRoleData record(*Busy());
    auto unit = Utils::GetAdventurerFromData(record);
    // These compare pointers, so they hold only if the unit took over the record's own objects;
    // equal copies would fail.
    EXPECT_EQ(unit->BuffDataLst, record.buffDataLst);
    EXPECT_EQ(unit->lootItems, record.lootItems);
    EXPECT_EQ(unit->talentPoolLst, record.talentPoolLst);
    EXPECT_EQ(unit->talentSelectInfoLst, record.talentSelectInfoLst);
    EXPECT_EQ(unit->career, record.career);
    record.AddBuff(30, 5);
    // Busy gave buff 30 a duration of 2, and the record's AddBuff extends that entry by 5, which
    // the unit sees through the shared list.
    EXPECT_EQ(unit->BuffDataLst->at(0)->duration, 7);

    // Its mission modifies are a new list of the same pieces.
    EXPECT_NE(unit->MissionEquipDatas, record.missionEquipLst);
    EXPECT_EQ(*unit->MissionEquipDatas, *record.missionEquipLst);
    // Clearing the unit's own list must leave the record's single mission piece in place.
    unit->ClearMissionModify();
    EXPECT_EQ(record.missionEquipLst->size(), 1u);
}

TEST_F(RoleRecordTest, NpcRecordRebuildsFromItsNpcRow) {
    const auto* row = Config::NPCConfigManager::Instance().GetConfig(1);
    auto npc = Utils::GetNPCCreature(*row);
    SerializableRoleData record(*npc);
    EXPECT_EQ(record.npcId, 1);
    // Profession and name are edited to show that the rebuild ignores them for an NPC: both come
    // from NPC row 1 again, while the guid is kept from the record.
    record.profession = 2001;
    record.name = "改名";
    auto back = Utils::GetAdventurerFromData(record);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->CurCreatureType, CreatureType::Npc);
    EXPECT_EQ(back->ProfessionId, 2000);
    EXPECT_EQ(back->Name, "老村长");
    EXPECT_EQ(back->guildID, 7);
    EXPECT_EQ(back->guid, npc->guid);

    record.npcId = 99;
    // An npcId without a row yields null and does not fall back to the record's profession, so
    // callers have to check the result.
    EXPECT_EQ(Utils::GetAdventurerFromData(record), nullptr);
}

TEST_F(RoleRecordTest, ListConversionsKeepOrder) {
    std::vector<std::shared_ptr<Adventurer>> units = {Plain(2000), Plain(2501)};
    auto records = Utils::AdventurerLstToRoleDataLst(units);
    ASSERT_EQ(records.size(), 2u);
    // Guids identify the units here, since conversion builds new objects in both directions.
    EXPECT_EQ(records[1]->guid, units[1]->guid);
    auto back = Utils::RoleDataLstToAdventurerLst(records);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0]->guid, units[0]->guid);
    EXPECT_EQ(back[1]->ProfessionId, 2501);
}

TEST_F(RoleRecordTest, BuffsAndStaminaOfARecord) {
    SerializableRoleData record;
    record.AddBuff(30, 2);
    record.AddBuff(30, 3);
    record.AddBuff(31, 1);
    // Adding a buff that is already present extends it, 2 + 3 = 5, so three calls leave two
    // entries.
    ASSERT_EQ(record.buffDataLst->size(), 2u);
    EXPECT_EQ(record.buffDataLst->at(0)->duration, 5);

    record.soldierBreakCount = 2;
    record.curStamina = 6;
    record.ChangeStamina(3);
    // Two breaks allow at most 6 stamina, so the gain of 3 is cut off; the loss of 10 below stops
    // at 0.
    EXPECT_EQ(record.curStamina, 6);
    record.ChangeStamina(-10);
    EXPECT_EQ(record.curStamina, 0);
    // The maximum runs from 4 at no breaks to 7 at three; counts outside that range, -1 included,
    // also give 7.
    const std::pair<int32_t, int32_t> maxima[] = {{-1, 7}, {0, 4}, {3, 7}, {4, 7}, {5, 7}};
    for (auto [breaks, most] : maxima) EXPECT_EQ(Utils::GetMaxStamina(breaks), most) << breaks;

    record.abilitys = {1, 2, 3, 4, 5, 6};
    // A reset also clears the spent ability points, keeping six zero entries rather than an empty
    // list.
    record.ResetLevel();
    EXPECT_EQ(record.level, 1);
    EXPECT_EQ(record.abilitys, (std::vector<int32_t>(6, 0)));
}

}  // namespace
