/*
 * Checks a single adventurer against small config tables: the cards and skills it gathers, the
 * pieces it wears, its training, profession progress, breaks and talents. Most tests build a unit
 * with Plain and pieces with Piece, change fields or call methods, and read the lists back. Many
 * of those lists merge several sources, so sources are added step by step and the order of the
 * result is part of what is checked. An EventCounter counts from its construction, which is why it
 * is created after any setup whose events must not count.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UnitFixture.h"

using namespace Varnok;
using namespace Varnok::Base;
using Testing::EventCounter;
using Testing::FakePlayer;

namespace {

class AdventurerTest : public Testing::UnitTablesTest {
protected:
    // A pool holding one talent whose piece carries the given attributes.
    static std::shared_ptr<RoleTalentPool> TalentPool(int32_t id, std::vector<EquipAttrData> attrs) {
        // The attributes sit on a piece, the piece in a talent and the talent in the pool. The
        // pool id decides from which profession level the talent counts: in these tests pool 2
        // starts at level 2 and pool 3 at level 3.
        auto piece = std::make_shared<EquipData>();
        piece->equipId = 360;
        piece->level = 1;
        piece->baseAttrs = std::move(attrs);
        auto talent = std::make_shared<RoleTalentModifyData>();
        talent->modify = piece;
        auto pool = std::make_shared<RoleTalentPool>();
        pool->id = id;
        pool->talentLst.push_back(talent);
        return pool;
    }
    // Only the type and the sub type matter here; the sub type holds the card or skill id that the
    // piece grants.
    static EquipAttrData Attr(EEquipAttrType type, int32_t subType) {
        return EquipAttrData(type, subType, 0, 0, EEquipAttrLimitAreaType::None, 0);
    }
    // Drops the levels, for checks where only the ids and their order matter.
    static std::vector<int32_t> Ids(const std::vector<SkillStruct>& skills) {
        std::vector<int32_t> ids;
        for (const auto& s : skills) ids.push_back(s.skillId);
        return ids;
    }
};

TEST_F(AdventurerTest, AttackCardsSortByCostWithDefaultAttacksFirst) {
    auto unit = Plain(2000);
    // Row cards 100 (cost 1, default) and 101 (cost 0); master cards 110 (cost 0, default; one
    // break) and 111 (cost 2; profession level 2); 907 (cost 0) from a worn piece.
    EXPECT_EQ(unit->AttackSkills(), (std::vector<int32_t>{101, 100}));
    // One break brings in card 110 and profession level 2 brings in 111.
    unit->soldierBreakCount = 1;
    unit->professionLevel = 2;
    unit->AddModify(Piece(13), false);
    // Cost decides first and the default flag only breaks ties: 110, 101 and 907 cost 0 with
    // default 110 leading, then 100 at cost 1 and 111 at cost 2. That is why default card 100
    // comes after two cards that are not default.
    EXPECT_EQ(unit->AttackSkills(), (std::vector<int32_t>{110, 101, 907, 100, 111}));
    // The flag splits the same list into default cards and the rest, and both halves keep the
    // sorted order.
    EXPECT_EQ(unit->GetSkillCardLst(true), (std::vector<int32_t>{110, 100}));
    EXPECT_EQ(unit->GetSkillCardLst(false), (std::vector<int32_t>{101, 907, 111}));
    EXPECT_EQ(unit->BPSkill(), 102);
    EXPECT_EQ(Plain(2501)->BPSkill(), 0);
    ASSERT_EQ(unit->extraAttackSkill().size(), 1u);
    EXPECT_EQ(unit->extraAttackSkill()[0], SkillStruct(908, 1));
    EXPECT_TRUE(Plain(2000)->extraAttackSkill().empty());
}

TEST_F(AdventurerTest, SpecialCardsComeFromPiecesMasterUnlocksAndHeroWideSlots) {
    auto unit = Plain(2000);
    EXPECT_EQ(unit->CounterAttackSkill(), 800);
    EXPECT_EQ(unit->DeathCard(), 801);
    EXPECT_EQ(unit->KillCard(), 802);
    EXPECT_EQ(unit->ChargeCard(), 803);
    EXPECT_EQ(unit->StrikeCard(), 804);

    unit->AddModify(Piece(13), false);
    unit->AddModify(Piece(10), false);
    EXPECT_EQ(unit->CounterAttackSkill(), 901);
    EXPECT_EQ(unit->KillCard(), 902);
    EXPECT_EQ(unit->StrikeCard(), 903);
    EXPECT_EQ(unit->DeathCard(), 904);  // the later piece has none
    EXPECT_EQ(unit->ChargeCard(), 905);
    // The second argument puts the piece among the mission modifies. Its card 814 replaces 904
    // from the worn pieces.
    unit->AddModify(Piece(11), true);
    EXPECT_EQ(unit->DeathCard(), 814);  // the last piece with one wins

    // The charge talent of pool 2 counts from profession level 2 and beats the pieces.
    unit->talentPoolLst = std::make_shared<TalentPoolList>(
        TalentPoolList{TalentPool(2, {Attr(EEquipAttrType::ChargeCard, 119)})});
    // At level 1 the pool adds nothing and 905 from the pieces stands; at level 2 the talent's 119
    // takes over.
    unit->professionLevel = 1;
    EXPECT_EQ(unit->GetMasterUnlockLst().size(), 3u);
    EXPECT_EQ(unit->ChargeCard(), 905);
    unit->professionLevel = 2;
    EXPECT_EQ(unit->ChargeCard(), 119);

    // Hero-wide slots come last and replace.
    auto player = std::make_shared<FakePlayer>();
    auto slotPiece = std::make_shared<EquipData>();
    slotPiece->equipId = 11;
    slotPiece->level = 1;
    slotPiece->baseAttrs = {Attr(EEquipAttrType::DeathCard, 815), Attr(EEquipAttrType::ChargeCard, 816)};
    player->slots = {slotPiece};
    // Registered only now, so the checks above ran without slots. The slot piece then turns 814
    // into 815 and 119 into 816.
    RegisterUnitPlayerServices(player);
    EXPECT_EQ(unit->DeathCard(), 815);
    EXPECT_EQ(unit->ChargeCard(), 816);
}

TEST_F(AdventurerTest, PassiveSkillsListRowMasterTalentPiecesAndSlots) {
    auto unit = Plain(2000);
    EXPECT_EQ(Ids(unit->PassiveSkills()), (std::vector<int32_t>{500}));  // the row's 0 is dropped
    unit->soldierBreakCount = 1;
    unit->talentPoolLst = std::make_shared<TalentPoolList>(TalentPoolList{
        TalentPool(3, {Attr(EEquipAttrType::PassiveEffect, 506), Attr(EEquipAttrType::PassiveEffect, 507)})});
    unit->professionLevel = 2;
    // Pool 3 does not count yet at level 2, so 506 and 507 are absent.
    EXPECT_EQ(Ids(unit->PassiveSkills()), (std::vector<int32_t>{500, 501}));
    unit->professionLevel = 3;
    unit->AddModify(Piece(13, 2), false);
    auto player = std::make_shared<FakePlayer>();
    player->slots = {Piece(13, 3)};
    RegisterUnitPlayerServices(player);
    // Full entries are compared here because the levels matter: the worn piece gives 906 at level
    // 2 and the slot piece gives it at level 3. The same skill from two sources stays as two
    // entries.
    std::vector<SkillStruct> expected = {{500, 1}, {501, 1}, {506, 1}, {507, 1}, {906, 2}, {906, 3}};
    EXPECT_EQ(unit->PassiveSkills(), expected);
}

TEST_F(AdventurerTest, UnequipFindsPiecesByKindAndSlot) {
    auto unit = Plain(2000);
    EquipPtr tool2 = Piece(340), bless1 = Piece(310), tool1 = Piece(341), bless2 = Piece(311);
    unit->EquipDatas = {tool2, bless1, tool1, bless2};
    // The index is not the place in the list: tool2 stands before tool1 and still answers to slot
    // 1. For Bless, index 1 finds the second Bless piece, skipping the other kinds in between.
    EXPECT_EQ(unit->GetToolsmanModify(1), tool2);
    EXPECT_EQ(unit->GetModify(EModifyType::Bless, 1), bless2);
    EXPECT_EQ(unit->GetModify(EModifyType::Bless, -1), nullptr);

    // An index with no piece returns null and removes nothing.
    EXPECT_EQ(unit->Unequip(EModifyType::Bless, 5), nullptr);
    EXPECT_EQ(unit->EquipDatas.size(), 4u);
    EXPECT_EQ(unit->Unequip(EModifyType::ToolsmanModify, 1), tool2);
    EXPECT_EQ(unit->Unequip(EModifyType::Bless, 1), bless2);
    EXPECT_EQ(unit->EquipDatas, (EquipList{bless1, tool1}));
}

TEST_F(AdventurerTest, MissionModifiesByLifeType) {
    auto unit = Plain(2000);
    EquipPtr bless = Piece(310), once = Piece(311), other = Piece(310);
    bless->lifeType = EModifyLifeType::Mission_Bless;
    once->lifeType = EModifyLifeType::OneBattle;
    unit->AddModify(bless, true);
    unit->AddModify(once, true);
    // The index counts only pieces of the asked life type, so the second piece in the list is
    // number 0 here.
    EXPECT_EQ(unit->GetMissionModify(EModifyLifeType::OneBattle, 0), once);
    EXPECT_EQ(unit->GetMissionModify(EModifyLifeType::OneBattle, 1), nullptr);

    EventCounter changes(EEvent::AdventurerEquipChange);
    // The new piece takes the old one's place in the list, ahead of once, and the event carries
    // the unit and the new piece.
    unit->UpdateModify(bless, other, true);
    EXPECT_EQ(*unit->MissionEquipDatas, (EquipList{other, once}));
    EXPECT_EQ(changes.last.Get<Creature*>(0), unit.get());
    EXPECT_EQ(changes.last.Get<EquipPtr>(1), other);

    // Only the piece marked OneBattle goes. The replacement, whose life type was never set here,
    // stays until ClearMissionModify empties the list.
    unit->ClearOneBattleModify();
    EXPECT_EQ(*unit->MissionEquipDatas, (EquipList{other}));
    unit->ClearMissionModify();
    EXPECT_TRUE(unit->MissionEquipDatas->empty());
}

TEST_F(AdventurerTest, AdventureSkillsPickTheBestLearnedEntryThenWornOnes) {
    auto unit = Plain(2000);  // learned skill 3 at level 2 from its row
    // Adds a second entry for skill 3 next to the level 2 one from the row, so the best of the two
    // has to be picked.
    unit->AddAdSkill(3, 3);
    unit->AddModify(Piece(12), false);   // grants skill 3, one level
    unit->AddModify(Piece(12), true);    // expedition modifies grant no adventure skills
    AdSkillList skills = unit->AdventureSkillDatas();
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills[0], unit->AcquiredAdventureSkillDatas[1]);
    EXPECT_EQ(skills[0]->level, 3);
    EXPECT_FALSE(skills[1]->isRoleSkill);
    EXPECT_EQ(skills[1]->level, 1);
    // The total adds the best learned level and the worn one, 3 + 1 = 4. HasAdventureSkill does
    // not use that sum, so it accepts level 3 and refuses 4.
    EXPECT_EQ(unit->GetAdventureSkillLevel(3), 4);
    EXPECT_TRUE(unit->HasAdventureSkill(3, 3));
    EXPECT_FALSE(unit->HasAdventureSkill(3, 4));
    EXPECT_EQ(unit->GetAdventureSkillLevel(static_cast<ECityAttr>(2)), 3);
    EXPECT_EQ(unit->GetAdventureSkillLevel(static_cast<ECityAttr>(5)), 0);

    // Skill 3 needs 10 at level 1 and 20 from then on.
    EventCounter changed(EEvent::AdSkillExpChanged);
    // The experience goes to the best entry. From level 3, 45 points pay 20 for level 4 and 20 for
    // level 5 and leave 5, with one event for the whole gain.
    unit->AddAdSkillExp(3, 45);
    EXPECT_EQ(unit->AcquiredAdventureSkillDatas[1]->level, 5);
    EXPECT_EQ(unit->AcquiredAdventureSkillDatas[1]->curExp, 5);
    EXPECT_EQ(changed.count, 1);
}

TEST_F(AdventurerTest, ExperienceOfASkillHeldOnlyThroughEquipmentIsNotKept) {
    auto unit = Plain(2501);
    unit->AddModify(Piece(12), false);
    EventCounter changed(EEvent::AdSkillExpChanged);
    // The skill is found through the piece, so the event is raised, but no learned entry exists to
    // hold the points. Skill 99 is held in no way and raises nothing.
    unit->AddAdSkillExp(3, 5);
    EXPECT_EQ(changed.count, 1);
    EXPECT_EQ(unit->FindAdSkill(3)->curExp, 0);
    unit->AddAdSkillExp(99, 5);
    EXPECT_EQ(changed.count, 1);
}

TEST_F(AdventurerTest, SettingARowAgainDoesNotStackItsAdventureSkills) {
    auto unit = Plain(2000);
    ASSERT_EQ(unit->AcquiredAdventureSkillDatas.size(), 1u);
    unit->ChangeProfession(2000);
    EXPECT_EQ(unit->AcquiredAdventureSkillDatas.size(), 1u);
    unit->ChangeProfession(2001);
    EXPECT_EQ(unit->AcquiredAdventureSkillDatas.size(), 2u);
    EXPECT_EQ(unit->ProfessionId, 2001);
    // Going back to an earlier profession neither adds its skill again nor takes away the one
    // learned in between.
    unit->ChangeProfession(2000);
    EXPECT_EQ(unit->AcquiredAdventureSkillDatas.size(), 2u);
    EXPECT_THROW(unit->ChangeProfession(9999), std::invalid_argument);
}

TEST_F(AdventurerTest, TrainingEntriesStartAtTheGivenLevel) {
    auto unit = Plain(2000);
    EventCounter changed(EEvent::RoleTrainDataChanged);
    // Asking for a missing entry yields one at level 0 without storing it, so the list stays
    // empty.
    EXPECT_EQ(unit->GetTrainData(1)->level, 0);
    EXPECT_TRUE(unit->trainDataLst.empty());
    unit->AddTrainData(1, 2);
    // Raises the existing entry, 2 + 1 = 3, and does not add a second one. Each call raises its
    // own event.
    unit->AddTrainData(1, 1);
    EXPECT_EQ(unit->GetTrainData(1)->level, 3);
    EXPECT_EQ(unit->trainDataLst.size(), 1u);
    EXPECT_EQ(changed.count, 2);
    EXPECT_EQ(changed.last.Get<Creature*>(0), unit.get());
    EXPECT_EQ(unit->GetTrainDataAbility(AbilityType::Strength), 10);
    ASSERT_NE(unit->GetLevel(AbilityType::Technique), nullptr);
    EXPECT_EQ(unit->GetLevel(AbilityType::Technique)->ID, 2);
    EXPECT_EQ(unit->GetLevel(AbilityType::Magic), nullptr);  // track 3 is not the profession's
}

TEST_F(AdventurerTest, TeachingCopiesTheTeachersSkills) {
    auto teacher = Plain(2000, 5);
    teacher->soldierBreakCount = 2;
    teacher->professionLevel = 2;
    teacher->professionMasterPoint = 40;
    auto pupil = Plain(2001);
    // The growth cards must be set before teaching, because the breaks taken over draw their
    // modifies from this list in order: two breaks give 320 and 321.
    pupil->SetAcquiredCards({320, 321, 322});
    pupil->TeachBy(*teacher);
    EXPECT_EQ(pupil->Level, 5);
    EXPECT_EQ(pupil->soldierBreakCount, 2);
    ASSERT_EQ(pupil->EquipDatas.size(), 2u);  // a growth modify per break
    EXPECT_EQ(pupil->EquipDatas[1]->equipId, 321);
    EXPECT_EQ(pupil->professionLevel, 2);
    EXPECT_EQ(pupil->professionMasterPoint, 40);
    ASSERT_EQ(pupil->AcquiredAdventureSkillDatas.size(), 1u);
    // The entries must be separate objects, or experience gained by the pupil would also change
    // the teacher.
    EXPECT_NE(pupil->AcquiredAdventureSkillDatas[0], teacher->AcquiredAdventureSkillDatas[0]);
    // From level 2, 25 points pay 20 for level 3, while the teacher's entry keeps its level and
    // experience.
    pupil->AddAdSkillExp(3, 25);
    EXPECT_EQ(pupil->AcquiredAdventureSkillDatas[0]->level, 3);
    EXPECT_EQ(teacher->AcquiredAdventureSkillDatas[0]->level, 2);
    EXPECT_EQ(teacher->AcquiredAdventureSkillDatas[0]->curExp, 0);
}

TEST_F(AdventurerTest, ProfessionPointsAndLevels) {
    auto unit = Plain(2000);
    EventCounter points(EEvent::RoleProfessionPointChanged), levels(EEvent::RoleProfessionLevelChanged);
    // Points are held between 0 and 500: 600 ends at 500, and 20 - 50 ends at 0. Setting the field
    // directly raises no event, so the count is 2.
    unit->ChangeProfessionPoint(600);
    EXPECT_EQ(unit->professionMasterPoint, 500);
    unit->professionMasterPoint = 20;
    unit->ChangeProfessionPoint(-50);
    EXPECT_EQ(unit->professionMasterPoint, 0);
    EXPECT_EQ(points.count, 2);

    const int32_t costs[] = {25, 75, 200, 8888};
    // The fourth pass calls AddProfessionLevel at the top level, 3, where it changes nothing and
    // raises no event; hence three events from four calls.
    for (int32_t level = 0; level < 4; ++level) {
        EXPECT_EQ(unit->GetProfessionLevelUpPointCost(), costs[level]);
        EXPECT_EQ(unit->IsProfessionLevelMax(), level == 3);
        unit->AddProfessionLevel();
    }
    EXPECT_EQ(unit->professionLevel, 3);
    EXPECT_EQ(levels.count, 3);
    EXPECT_EQ(unit->GetMaxAdSkillCount(), 1);
    EXPECT_EQ(Plain(2300)->GetMaxAdSkillCount(), 2);
}

TEST_F(AdventurerTest, BreaksGrantGrowthModifiesAndLogOnlyThePlayersFirstFour) {
    auto player = std::make_shared<FakePlayer>();
    RegisterUnitPlayerServices(player);
    // This unit is never put on the player's team, so its break leaves the log empty.
    auto enemy = Plain(2000);
    enemy->BreakLevel();
    EXPECT_TRUE(player->logged.empty());

    auto mine = Plain(2000);
    mine->isPlayerTeam = true;
    mine->SetAcquiredCards({320, 321, 322});
    // Five breaks log 20 to 23 for the first four and nothing for the fifth. The break count still
    // reaches 5, while the three growth cards give three modifies.
    for (int i = 0; i < 5; ++i) mine->BreakLevel();
    EXPECT_EQ(player->logged, (std::vector<int32_t>{20, 21, 22, 23}));
    EXPECT_EQ(mine->soldierBreakCount, 5);
    EXPECT_EQ(mine->EquipDatas.size(), 3u);  // breaks past the growth modifies grant nothing
}

TEST_F(AdventurerTest, RolePowerBreaksAndAddsATemporaryPiece) {
    auto unit = Plain(2000);
    unit->ApplyRolePower(2);
    EXPECT_EQ(unit->soldierBreakCount, 2);
    EXPECT_EQ(unit->professionLevel, 2);
    // Two breaks leave no growth modifies because the unit was given no growth cards, so the one
    // piece is the temporary one. Its level is checked as a range, not as one value.
    ASSERT_EQ(unit->EquipDatas.size(), 1u);
    EXPECT_EQ(unit->EquipDatas[0]->equipId, 330);
    EXPECT_GE(unit->EquipDatas[0]->level, 1);
    EXPECT_LE(unit->EquipDatas[0]->level, 5);
    EXPECT_GE(unit->EquipDatas[0]->equipRank, 1);
}

TEST_F(AdventurerTest, TalentSelectionIgnoresIndexesOutsideThePool) {
    auto unit = Plain(2000);
    auto pool = TalentPool(1, {});
    // The same talent twice makes 0 and 1 the valid indexes. The calls with 2 and -1 must leave
    // the selection at -1 and raise no event.
    pool->talentLst.push_back(pool->talentLst[0]);
    EventCounter changed(EEvent::AdventurerTalentSelectChanged);
    unit->ChangeTalentPoolSelected(*pool, 2);
    unit->ChangeTalentPoolSelected(*pool, -1);
    EXPECT_EQ(pool->selectedIndex, -1);
    EXPECT_EQ(changed.count, 0);
    unit->ChangeTalentPoolSelected(*pool, 1);
    EXPECT_EQ(pool->selectedIndex, 1);
    EXPECT_EQ(changed.count, 1);
}

TEST_F(AdventurerTest, ConstructionTakesTheRowAndDrawsThePortrait) {
    auto unit = Plain(2000);
    EXPECT_EQ(unit->guid.size(), 32u);
    EXPECT_EQ(unit->HPRate, 100);
    EXPECT_EQ(unit->BPRate, 100);
    EXPECT_EQ(unit->curStamina, 4);
    EXPECT_EQ(unit->ModelName(), "swordsman");
    EXPECT_EQ(unit->Kind, 0);  // one portrait: no draw
    ASSERT_NE(unit->career, nullptr);
    int kinds = 0;
    // The portrait of profession 2001 is drawn at random, so the sum over 400 units is held to a
    // wide band, an average Kind between 0.2 and 0.4.
    for (int i = 0; i < 400; ++i) kinds += Plain(2001)->Kind;
    EXPECT_GT(kinds, 80);
    EXPECT_LT(kinds, 160);
    EXPECT_THROW(Adventurer("无", 9999, 1, 0, ""), std::invalid_argument);

    EventCounter renamed(EEvent::RoleChangeName);
    unit->SetName("新名");
    // The event names the unit by its guid, which the renaming leaves as it was.
    EXPECT_EQ(renamed.last.Get<std::string>(0), unit->guid);
}

}  // namespace
