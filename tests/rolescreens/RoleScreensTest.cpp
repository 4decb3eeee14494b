// The role screens over a new game: a unit's sheet (rows, talents, skills, the paid talent switch),
// the roster's lock, disband, profession level and experience items, the read-only sheet screen,
// and the small role cards; with a picture of the sheet (build/screenshots/rolesheet.png).
#include <gtest/gtest.h>

#include <filesystem>

#include "client/GameHelper.h"
#include "client/Resources.h"
#include "client/UIPanelType.h"
#include "client/Widgets.h"
#include "client/screens/common/EquipListItem.h"
#include "client/screens/common/EquipListPanel.h"
#include "client/screens/common/RoleCards.h"
#include "client/screens/common/RoleData.h"
#include "client/screens/common/RoleReviewItem.h"
#include "client/screens/common/RoleSideWidgets.h"
#include "client/screens/common/RoleSimpleInfoPanel.h"
#include "client/screens/common/SelectMultiRolePanel.h"
#include "client/screens/common/UseItemPanel.h"
#include "client/screens/home/RoleListPanel.h"
#include "config/EquipConfig.h"
#include "config/Formulas.h"
#include "config/ProfessionConfig.h"
#include "platform/base/Format.h"
#include "platform/engine/Ui.h"
#include "platform/engine/sdl/SdlBackend.h"
#include "player/ItemData.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "player/Warehouse.h"
#include "core/Random.h"
#include "support/ClientFixture.h"
#include "support/OffscreenClient.h"
#include "support/OffscreenTest.h"
#include "units/Adventurer.h"
#include "units/EquipData.h"
#include "units/SerializableRoleData.h"
#include "world/MainGame.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
using AdventurerPtr = std::shared_ptr<Base::Adventurer>;

// Gives each test a booted client and a freshly started game. The helpers add a role to the
// barracks, open the roster on it and answer the confirm box. The tests then check the same change
// in the record, in the held items and in the count of saves.
class RoleScreens : public ClientTest {
protected:
    RoleScreens() {
        // The new game's roles are drawn: the same ones every run.
        Base::Utils::RandomTool::Reseed(11);
        Boot();
        Base::MainGame::InitGame();
        Base::RegisterPlayerServices();
        Base::StartNewGame();
        // Created and registered only after the new game has started, so whatever the start itself
        // does is not in its count, and a test that saves nothing can expect 0.
        saver = std::make_shared<SaveCountingPlayer>();
        RegisterClientPlayerServices(saver);
    }
    ~RoleScreens() override {
        // The panels go while the player data and services still exist, so nothing on the canvas
        // outlives the data it was opened on.
        ui().ClearCanvas();
        Base::MainGame::playerData.reset();
        Base::UnregisterPlayerServices();
    }
    // A barracks role of its own, copied from the new game's first one.
    Base::RoleDataPtr AddBarracksRole(const std::string& guid) {
        // The first role is the template for the copy, so an empty barracks would leave nothing to
        // copy.
        EXPECT_FALSE(player().cityRoleLst.empty());
        auto record = std::make_shared<Base::SerializableRoleData>(*player().cityRoleLst.front());
        record->guid = guid;
        record->name = guid;
        // The template may be locked or away, and either flag alone would refuse a disband, so the
        // copy starts free of both.
        record->isLocked = false;
        record->enterMission = false;
        player().AddCityRole(record, true);
        // Tests go on changing this record after it was added, and rely on the player's list
        // holding the same object.
        return record;
    }
    // The unit is built from the record as it stands at the call, so tests fill in the record
    // first. Changes made to a unit afterwards, such as turning it into a stranger, are meant for
    // that unit alone.
    AdventurerPtr Unit(const Base::RoleDataPtr& record) { return Base::Utils::GetAdventurerFromData(*record); }
    // Opens the barracks on that unit.
    RoleListPanel* OpenBarracks(const std::string& guid) {
        // Mode 1 is the barracks list. The guid picks the role selected at opening, and the units
        // are built anew from the player's records, so they are not the objects a test got from
        // Unit.
        ui().OpenPanel(UIPanelType::RoleListPanel, int32_t{1}, guid, player().GetCityAdventurers());
        driver.Frames(1);
        auto* panel = ui().GetCachedPanel<RoleListPanel>(UIPanelType::RoleListPanel);
        // An expectation rather than an assertion, because a fatal assertion cannot be used in a
        // function that returns a value. The test therefore runs on after a failure here.
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    // Searches the text of the whole screen, not one widget, so a hint still showing from an
    // earlier step would match as well.
    bool Shows(const std::string& text) { return driver.Dump().find(text) != std::string::npos; }
    // One frame lets the box appear before the click, and one lets its answer take effect. A
    // failed assertion leaves only this helper, not the test that called it.
    void Confirm() {
        driver.Frames(1);
        ASSERT_TRUE(driver.Click("Confirm1Btn"));
        driver.Frames(1);
    }
    static Base::EquipPtr Piece(std::size_t i) {
        const auto rows = Config::EquipConfigManager::GetModifyByType(Base::EModifyType::EquipTemp, -1);
        // The index wraps at the end of the table, so a small table repeats its rows, and an empty
        // one is not allowed for. Each call makes a new object, so pieces are compared by equipId
        // and not by pointer.
        return std::make_shared<Base::EquipData>(rows.at(i % rows.size())->ID, 1, -1);
    }
    // A profession talent pool of two talents, opened by profession level 1.
    static std::shared_ptr<Base::RoleTalentPool> TwoTalentPool() {
        auto pool = std::make_shared<Base::RoleTalentPool>();
        pool->id = 1;
        for (std::size_t i = 0; i < 2; ++i) {
            auto talent = std::make_shared<Base::RoleTalentModifyData>();
            // The talents are pieces 1 and 2, which leaves pieces 0 and 5 for tests that need one
            // from outside the pool, as long as the table has enough rows for them to differ.
            talent->modify = Piece(i + 1);
            pool->talentLst.push_back(talent);
        }
        return pool;
    }
    std::shared_ptr<SaveCountingPlayer> saver;
};

// ---------------------------------------------------------------- the sheet

TEST_F(RoleScreens, TheSheetsRowsTruncateHealthAndAStrangerHasNoGrowthTalentsOrLockedSkills) {
    auto unit = Unit(AddBarracksRole("甲"));
    unit->HPRate = 0;
    auto rows = GetRoleAttrRows(*unit);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0].type, Base::AbilityType::Physique);
    EXPECT_EQ(rows[0].curValue, "0");
    EXPECT_EQ(rows[0].maxValue, Common::ToText(unit->GetFixedMaxHP()));
    unit->HPRate = 33;
    // The rate is a percentage and the division drops the fraction: a maximum of 50 at rate 33
    // gives 50 * 33 / 100 = 16, not 16.5. The rows are asked for again because the earlier ones
    // hold the text for rate 0.
    EXPECT_EQ(GetRoleAttrRows(*unit)[0].curValue, Common::ToText(unit->GetFixedMaxHP() * 33 / 100));
    EXPECT_EQ(rows[4].curValue, Common::ToText(unit->FixedCriticalEffect()) + "%");

    // Growth talents and locked skills are listed for the player's own units, so the checks below
    // would prove nothing if this flag were not set.
    ASSERT_TRUE(unit->isCitySoldier);
    unit->AcquiredCards = {Piece(0)->equipId, Piece(1)->equipId};
    const auto talents = GetRoleTalentRows(unit);
    ASSERT_EQ(talents.size(), 2u);
    EXPECT_TRUE(talents[1].isLocked);
    // The level is the card's place in AcquiredCards counted from one, so the second card is level
    // 2.
    EXPECT_EQ(talents[1].talentLevel, 2);
    EXPECT_EQ(talents[1].equip->equipId, Piece(1)->equipId);

    const auto ownIcons = GetRoleSkillIcons(*unit);
    // Both flags have to be off for the unit to count as a stranger. The cards stay in place, so
    // the empty talent list comes from the flags and not from a lack of cards.
    unit->isCitySoldier = false;
    unit->IsTavern = false;
    EXPECT_TRUE(GetRoleTalentRows(unit).empty());
    const auto strangerIcons = GetRoleSkillIcons(*unit);
    for (const auto& icon : strangerIcons) EXPECT_FALSE(icon.isLocked);
    // Not strictly fewer, because a unit with no locked skills has the same icons either way.
    EXPECT_LE(strangerIcons.size(), ownIcons.size());
    for (const auto& icon : strangerIcons) EXPECT_NE(icon.id, 0) << "a special card of id 0 adds no icon";
}

// Drives the same sheet twice, first as an own unit and then as a stranger, through clicks on its
// tabs and items.
TEST_F(RoleScreens, ALockedGrowthTalentNamesItsPositionAndAStrangersPoolOpensNothing) {
    auto record = AddBarracksRole("乙");
    record->talentPoolLst->push_back(TwoTalentPool());
    auto unit = Unit(record);
    unit->AcquiredCards = {Piece(0)->equipId};
    ui().OpenPanel(UIPanelType::RoleSimpleInfoPanel, unit);
    driver.Frames(1);
    ASSERT_TRUE(driver.Click("RoleSimpleInfoPanel/Box/Sheet/Tabs/TalentTab"));
    driver.Frames(1);
    ASSERT_TRUE(driver.Click("RoleSimpleInfoPanel/Box/Sheet/Pages/TalentPage/Talents/TalentItem[0]"));
    driver.Frames(1);
    // The only card is at index 0 and the hint counts from one, so it names breakthrough 1.
    EXPECT_TRUE(Shows("突破1解锁!"));

    unit->isCitySoldier = false;
    // The flag was changed on the same unit object, so the panel is opened again to draw the sheet
    // from it.
    ui().OpenPanel(UIPanelType::RoleSimpleInfoPanel, unit);
    driver.Frames(1);
    ASSERT_TRUE(driver.Click("RoleSimpleInfoPanel/Box/Sheet/Tabs/TalentTab"));
    driver.Frames(1);
    ASSERT_TRUE(driver.Click("RoleSimpleInfoPanel/Box/Sheet/Pages/TalentPage/Pools/PoolItem[0]"));
    driver.Frames(1);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::EquipListPanel));
}

TEST_F(RoleScreens, ASkillWithoutGlossaryHidesTheGlossaryButtonAndNoSkillHidesTheText) {
    auto unit = Unit(AddBarracksRole("丙"));
    ui().OpenPanel(UIPanelType::RoleSimpleInfoPanel, unit);
    driver.Frames(1);
    auto* panel = ui().GetCachedPanel<RoleSimpleInfoPanel>(UIPanelType::RoleSimpleInfoPanel);
    RoleData& sheet = *panel->roleDetail;
    SPSkillIconInfo none;
    // An id of -1 stands for no skill, which hides the text instead of showing an empty one.
    none.id = -1;
    sheet.HandleClickSkillInfo(none);
    EXPECT_FALSE(sheet.skillText->gameObject()->activeSelf());
    for (const auto& icon : GetRoleSkillIcons(*unit)) {
        std::vector<GameTerm> terms;
        // Fills terms with the glossary entries of this skill. Whether that list is empty decides
        // if the button below may show.
        GetRoleSkillText(icon, unit, terms);
        sheet.HandleClickSkillInfo(icon);
        EXPECT_TRUE(sheet.skillText->gameObject()->activeSelf());
        EXPECT_EQ(sheet.gameTermBtnObj->activeSelf(), !terms.empty()) << icon.id;
        if (icon.isLocked) {
            // A search that may only match at position 0 is a starts-with test: the text of a
            // locked skill has to begin with the red bracket.
            EXPECT_EQ(sheet.skillText->text().rfind("<color=red>【", 0), 0u);
        }
    }
    // A sheet that puts its glossary away does so at every selection, even after the player opened it.
    const auto icons = GetRoleSkillIcons(*unit);
    ASSERT_FALSE(icons.empty());
    sheet.showTermAway = false;
    sheet.termLstRoot->gameObject()->SetActive(false);
    // The list was hidden just before, so the toggle opens it and the next selection has something
    // to put away.
    sheet.ToggleGameTerm();
    EXPECT_TRUE(sheet.termLstRoot->gameObject()->activeSelf());
    sheet.HandleClickSkillInfo(icons.front());
    EXPECT_FALSE(sheet.termLstRoot->gameObject()->activeSelf());
}

TEST_F(RoleScreens, TheTalentSwitchIsPaidFirstWrittenIntoTheRecordAndSavedAndTheCurrentTalentIsFree) {
    auto record = AddBarracksRole("丁");
    record->talentPoolLst->push_back(TwoTalentPool());
    // At this level the added pool is open. Without it the click on the pool would not lead to the
    // talent list.
    record->professionLevel = 1;
    struct Case {
        std::string name;
        int32_t held;
        std::size_t choice;  // the pool's talent chosen in the list
        // The value -1 means that no choice has been stored. The pool's first talent then counts
        // as the current one, which is why choosing index 0 in the first case is refused as
        // already current.
        int32_t selectedAfter;
        int32_t heldAfter;
        int saves;
        std::string hint;
    };
    // In the paid case two items are held and one is left, so a switch costs one item. It stores
    // index 1 and saves once. The other two cases leave the index, the items and the save count as
    // they were.
    for (const Case& c : {Case{"current", 1, 0, -1, 1, 0, "已是当前专精!"}, Case{"short", 0, 1, -1, 0, 0, "物资不足!"},
                          Case{"paid", 2, 1, 1, 1, 1, ""}}) {
        SCOPED_TRACE(c.name);
        ui().ClearCanvas();
        saver->saves = 0;
        // The same record serves all three cases, so the stored choice is put back before the unit
        // is built from it.
        record->talentPoolLst->back()->selectedIndex = -1;
        SetHeld(Base::SpecialItem::DestinyItem, c.held);
        auto unit = Unit(record);
        ui().OpenPanel(UIPanelType::RoleSimpleInfoPanel, unit);
        driver.Frames(1);
        ASSERT_TRUE(driver.Click("RoleSimpleInfoPanel/Box/Sheet/Tabs/TalentTab"));
        driver.Frames(1);
        // The copied role may bring pools of its own. The test pool was pushed to the back, so its
        // item is the last one.
        const auto last = std::to_string(record->talentPoolLst->size() - 1);
        ASSERT_TRUE(driver.Click("RoleSimpleInfoPanel/Box/Sheet/Pages/TalentPage/Pools/PoolItem[" + last + "]"));
        driver.Frames(1);
        auto* list = ui().GetCachedPanel<EquipListPanel>(UIPanelType::EquipListPanel);
        ASSERT_TRUE(list && ui().IsPanelOpening(UIPanelType::EquipListPanel));
        ASSERT_EQ(list->args.equipList.size(), 2u);
        // Calls the list's selection callback directly instead of clicking a row. The offered
        // pieces come in the order of the pool's talents, so the choice indexes both.
        list->args.selectToDo(list->args.equipList[c.choice]);
        driver.Frames(1);
        if (c.name == "current") {
            // Nor does a piece that is not one of the pool's talents ask for anything.
            list->args.selectToDo(Piece(5));
            driver.Frames(1);
            EXPECT_FALSE(driver.IsVisible("ConfirmMessageBox"));
        } else {
            // A player without the item is asked as well, and the shortage is reported only after
            // the confirmation.
            Confirm();
        }
        // Fetched again by guid so that the check reads what the barracks holds now. The unit on
        // the open sheet has to agree with it.
        const auto written = player().GetCityRole("丁");
        ASSERT_NE(written, nullptr);
        EXPECT_EQ(written->talentPoolLst->back()->selectedIndex, c.selectedAfter);
        EXPECT_EQ(unit->talentPoolLst->back()->selectedIndex, c.selectedAfter);
        EXPECT_EQ(Held(Base::SpecialItem::DestinyItem), c.heldAfter);
        EXPECT_EQ(saver->saves, c.saves);
        if (!c.hint.empty()) {
            EXPECT_TRUE(Shows(c.hint));
        }
    }
}

TEST_F(RoleScreens, AnEquipmentSlotIsLockedWithoutSlotsAndShowsItsPieceElseOffersTheSpareOnes) {
    auto unit = Unit(AddBarracksRole("戊"));
    auto* obj = driver.engine().Instantiate("Prefab/UIElements/RoleEquipmentItem", ui().canvasRoot);
    auto* slot = obj->GetComponent<RoleEquipmentItem>();
    // The third argument locks the slot and the fourth lets the player change its piece. The same
    // slot is set up again for each state below, so each Init also has to undo what the one before
    // it showed.
    slot->Init(unit, nullptr, true, false);
    driver.Frames(1);
    ASSERT_TRUE(driver.Click(obj->Path()));
    driver.Frames(1);
    EXPECT_TRUE(Shows("需要解锁潜能!"));
    EXPECT_FALSE(slot->equipmentItem->gameObject()->activeSelf());

    slot->Init(unit, Piece(0), false, false);
    EXPECT_TRUE(slot->equipmentItem->gameObject()->activeSelf());
    EXPECT_FALSE(slot->lockedObj->activeSelf());
    // The piece's details open although the slot cannot be changed: the last argument matters only
    // for an empty slot here.
    slot->ClickEquipment();
    driver.Frames(1);
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::EquipInfoPanel));
    ui().ClosePanel(std::string("EquipInfoPanel"));

    slot->Init(unit, nullptr, false, false);
    slot->ClickEquipment();
    driver.Frames(1);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::EquipListPanel)) << "empty and unchangeable: nothing";
    slot->Init(unit, nullptr, false, true);
    slot->ClickEquipment();
    driver.Frames(1);
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::EquipListPanel));
}

TEST_F(RoleScreens, AProfessionsFigureStandsOnTheSharedModelObject) {
    ASSERT_FALSE(player().cityRoleLst.empty());
    auto unit = Unit(player().cityRoleLst.front());
    ASSERT_NE(unit->professionConfig, nullptr);
    // Works on a copy, because editing the shared configuration row would give every unit of this
    // profession a figure.
    Config::ProfessionConfig withModel = *unit->professionConfig;
    withModel.skeletonName = "Figure";
    GameHelper::ChangeUISkeletonRoot(withModel);
    auto* figure = GameHelper::UISkeletonObject()->GetComponent<Engine::Image>();
    EXPECT_EQ(figure->sprite(), ResourceManager::Instance().GetUnitImage(withModel.GetPortrait(-1), false));
    // Two calls have to return the same object, since portraits show what was last put on that one
    // figure.
    EXPECT_EQ(GameHelper::UISkeletonObject(), GameHelper::UISkeletonObject());

    auto* obj = driver.Open("Prefab/UI/RoleListPanel");
    auto* portrait = obj->GetComponentInChildren<ShadowPortrait>(true);
    // The unit now points at a local variable, so the real row has to be put back before this test
    // ends.
    unit->professionConfig = &withModel;
    portrait->Init(unit);
    // A profession with a skeleton name is drawn through the render image, and the plain portrait
    // is switched off. Without one it is the other way round, as the second Init shows.
    EXPECT_TRUE(portrait->renderRoot->activeSelf());
    EXPECT_FALSE(portrait->portrait->enabled());
    EXPECT_EQ(portrait->renderImage->sprite(), figure->sprite());
    unit->professionConfig = Config::ProfessionConfigManager::Instance().GetConfig(unit->ProfessionId);
    portrait->Init(unit);
    EXPECT_FALSE(portrait->renderRoot->activeSelf());
    EXPECT_TRUE(portrait->portrait->enabled());
}

// ---------------------------------------------------------------- the roster

TEST_F(RoleScreens, DisbandingNeedsABarracksRecordThatIsFreeAndGivesTheItemBackOnlyWhenRemoved) {
    // Each case changes a fresh record through setUp and then tries to disband it. The flag
    // removed decides the expected role count, item count and number of saves together.
    struct Case {
        std::string name;
        std::function<void(const Base::RoleDataPtr&)> setUp;
        std::string hint;
        bool removed;
    };
    const std::vector<Case> cases = {
        {"free", [](const Base::RoleDataPtr&) {}, "遣散成功!", true},
        {"locked", [](const Base::RoleDataPtr& r) { r->isLocked = true; }, "角色已锁定，无法遣散!", false},
        {"mission", [](const Base::RoleDataPtr& r) { r->enterMission = true; }, "角色已出征，无法遣散!", false},
        {"task",
         [this](const Base::RoleDataPtr& r) {
             // The record has no flag for this. A role is on a task when the guild's task list
             // names its guid.
             auto task = std::make_shared<Base::GuildTask>();
             task->RoleLst = {r->guid};
             player().guildTaskLst.push_back(task);
         },
         "角色正在执行任务，无法遣散!", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui().ClearCanvas();
        // The hints are looked up on the whole screen, so some time passes for the last case's
        // hint to go.
        driver.Seconds(3);
        saver->saves = 0;
        player().guildTaskLst.clear();
        // Roles that could not be disbanded stay in the barracks, so each case needs a guid of its
        // own.
        auto record = AddBarracksRole("兵" + c.name);
        c.setUp(record);
        const int32_t items = Held(Base::SpecialItem::ExpItem);
        const auto roles = player().cityRoleLst.size();
        auto* panel = OpenBarracks(record->guid);
        // A role on a task shows the task's buttons, without the disband button.
        if (c.name == "task") panel->ClickDisband();
        else ASSERT_TRUE(driver.Click("RoleListPanel/Box/RightRoot/Modes/City/DisbandBtn"));
        // Only a role that may go leads to the confirm box. The refusals show their hint at once.
        if (c.removed) Confirm();
        driver.Frames(1);
        EXPECT_TRUE(Shows(c.hint));
        EXPECT_EQ(player().IsCityRole(record->guid), !c.removed);
        EXPECT_EQ(player().cityRoleLst.size(), roles - (c.removed ? 1 : 0));
        // Compared with the count before the click, because the new game may already hold some of
        // these items. A removed role gives back one.
        EXPECT_EQ(Held(Base::SpecialItem::ExpItem), items + (c.removed ? 1 : 0));
        EXPECT_EQ(saver->saves, c.removed ? 1 : 0);
    }
    // A unit listed in the barracks without a record there gives nothing back.
    ui().ClearCanvas();
    auto stranger = Unit(player().cityRoleLst.front());
    // The copy gets a guid that no record has, while the list passed to the panel still shows it
    // as a barracks unit.
    stranger->guid = "路人";
    const int32_t items = Held(Base::SpecialItem::ExpItem);
    ui().OpenPanel(UIPanelType::RoleListPanel, int32_t{1}, std::string("路人"), std::vector<AdventurerPtr>{stranger});
    driver.Frames(1);
    ASSERT_TRUE(driver.Click("RoleListPanel/Box/RightRoot/Modes/City/DisbandBtn"));
    driver.Frames(1);
    EXPECT_TRUE(Shows("该角色不在兵营中!"));
    EXPECT_FALSE(driver.IsVisible("ConfirmMessageBox"));
    EXPECT_EQ(Held(Base::SpecialItem::ExpItem), items);
}

TEST_F(RoleScreens, DisbandingTheLastBarracksRoleClosesTheScreenAfterSaving) {
    auto record = AddBarracksRole("独");
    // Drops the new game's roles, so that disbanding this one leaves the roster with nothing to
    // show.
    player().cityRoleLst = {record};
    OpenBarracks(record->guid);
    ASSERT_TRUE(driver.Click("RoleListPanel/Box/RightRoot/Modes/City/DisbandBtn"));
    Confirm();
    driver.Frames(1);
    EXPECT_TRUE(player().cityRoleLst.empty());
    EXPECT_EQ(saver->saves, 1);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::RoleListPanel));
}

TEST_F(RoleScreens, TheProfessionLevelCostsItsPointsIsSavedAndItsButtonGoesAtTheTop) {
    auto record = AddBarracksRole("己");
    struct Case {
        int32_t level;
        int32_t points;
        int32_t cost;
        bool raised;
    };
    // The costs for levels 0, 1 and 2 are 25, 75 and 200. Exactly 25 points is enough and leaves
    // 0, 100 points leave 25, and 199 is one short, so level, points and save count stay
    // unchanged.
    for (const Case& c : {Case{0, 25, 25, true}, Case{1, 100, 75, true}, Case{2, 199, 200, false}}) {
        SCOPED_TRACE(c.level);
        ui().ClearCanvas();
        driver.Seconds(3);
        saver->saves = 0;
        record->professionLevel = c.level;
        record->professionMasterPoint = c.points;
        OpenBarracks(record->guid);
        ASSERT_TRUE(driver.Click("RoleListPanel/Box/RightRoot/LevelUpBtn"));
        driver.Frames(1);
        EXPECT_TRUE(Shows(Common::StrFormat("职业等级{0}->{1},消耗{2}点职业专精提升？", c.level, c.level + 1, c.cost)));
        // The question comes up even when the points do not suffice. The shortage is told after
        // the answer.
        Confirm();
        const auto written = player().GetCityRole("己");
        EXPECT_EQ(written->professionLevel, c.level + (c.raised ? 1 : 0));
        EXPECT_EQ(written->professionMasterPoint, c.points - (c.raised ? c.cost : 0));
        EXPECT_EQ(saver->saves, c.raised ? 1 : 0);
        if (!c.raised) {
            EXPECT_TRUE(Shows("职业专精不足！"));
        }
        // Raising the level may put another object under this guid, so the next case has to change
        // the one the roster holds now.
        record = written;
    }
    // Level 3 is the top, where there is no further level to buy.
    record->professionLevel = 3;
    OpenBarracks(record->guid);
    EXPECT_FALSE(driver.IsVisible("RoleListPanel/Box/RightRoot/LevelUpBtn"));
}

TEST_F(RoleScreens, AnExpeditionMemberWithoutARecordRaisesItsProfessionLevelAndIsSaved) {
    AdventurerPtr member = Unit(player().cityRoleLst.front());
    member->guid = "队员";
    member->isCitySoldier = false;
    member->professionLevel = 0;
    // With a record the change would go into the barracks. Here the unit itself is all there is to
    // change.
    ASSERT_FALSE(player().IsCityRole(member->guid));
    // Mode 0 is the expedition list, and it gets this very unit object.
    ui().OpenPanel(UIPanelType::RoleListPanel, int32_t{0}, member->guid, std::vector<AdventurerPtr>{member});
    driver.Frames(1);
    // Exactly the cost, set on the object the open panel already holds, so a successful raise
    // leaves 0 points.
    member->professionMasterPoint = member->GetProfessionLevelUpPointCost();
    const int32_t level = member->professionLevel;
    ASSERT_TRUE(driver.Click("RoleListPanel/Box/RightRoot/LevelUpBtn"));
    Confirm();
    EXPECT_EQ(member->professionLevel, level + 1);
    EXPECT_EQ(member->professionMasterPoint, 0);
    EXPECT_EQ(saver->saves, 1);
}

TEST_F(RoleScreens, ExperienceItemsAreCappedAtWhatTheUnitCanUseAndWrittenIntoItsRecord) {
    auto record = AddBarracksRole("庚");
    // A role at the bottom of its levels has room for items, which makes the usable count greater
    // than 0.
    record->level = 1;
    record->curExp = 0;
    record->soldierBreakCount = 0;
    auto unit = Unit(record);
    const int32_t usable = GetUsableExpItemCount(*unit);
    ASSERT_GT(usable, 0);
    // With 10 usable items, for instance, 60 are held and 60 are asked for below, but only 10 are
    // taken and 50 are left.
    SetHeld(Base::SpecialItem::ExpItem, usable + 50);
    OpenBarracks(record->guid);
    ASSERT_TRUE(driver.Click("RoleListPanel/Box/RightRoot/Modes/City/ExpBtn"));
    driver.Frames(1);
    auto* use = ui().GetCachedPanel<UseItemPanel>(UIPanelType::UseItemPanel);
    ASSERT_TRUE(use && ui().IsPanelOpening(UIPanelType::UseItemPanel));
    EXPECT_EQ(static_cast<int32_t>(use->countSlider->maxValue), usable);
    // Asks for more than the slider's maximum on purpose. The value has to be held to that
    // maximum, or the items left over would not come to 50.
    use->countSlider->SetValue(static_cast<float>(usable + 50));
    use->OnClickConfirmUse();
    driver.Frames(1);
    EXPECT_EQ(Held(Base::SpecialItem::ExpItem), 50) << "only what the unit could use was taken";
    const auto written = player().GetCityRole("庚");
    EXPECT_EQ(written->level, unit->GetMaxLevel());
    EXPECT_TRUE(Unit(written)->IsExpFull());

    // The role is now full, so the same button gives a hint instead of opening the item panel.
    ASSERT_TRUE(driver.Click("RoleListPanel/Box/RightRoot/Modes/City/ExpBtn"));
    driver.Frames(1);
    EXPECT_TRUE(Shows("经验值已满!"));
    EXPECT_EQ(GetUsableExpItemCount(*Unit(written)), 0);
}

TEST_F(RoleScreens, TheLockIsWrittenIntoTheRecordWithoutASave) {
    auto record = AddBarracksRole("辛");
    auto* panel = OpenBarracks(record->guid);
    ASSERT_TRUE(driver.Click("RoleListPanel/Box/RightRoot/LockBtn"));
    driver.Frames(1);
    EXPECT_TRUE(player().GetCityRole("辛")->isLocked);
    // Index 1 is the button's locked look.
    EXPECT_EQ(panel->lockBtnSelect->SelectIdx(), 1);
    EXPECT_EQ(saver->saves, 0);
    // The same button unlocks again, and the record changes within the click, with no frame run in
    // between.
    ASSERT_TRUE(driver.Click("RoleListPanel/Box/RightRoot/LockBtn"));
    EXPECT_FALSE(player().GetCityRole("辛")->isLocked);
}

TEST_F(RoleScreens, TheRosterListsTheExpeditionWithoutArgumentsAndShowsTheTaskGroupForATaskRole) {
    ui().OpenPanel(UIPanelType::RoleListPanel);
    driver.Frames(1);
    auto* panel = ui().GetCachedPanel<RoleListPanel>(UIPanelType::RoleListPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->modeType, ERoleListType::Mission);
    // At least the guild's members have to be listed. The list may hold more, so the sizes are not
    // compared for equality.
    EXPECT_GE(panel->members.size(), player().guildMembers().size());
    ui().ClearCanvas();

    auto record = AddBarracksRole("壬");
    auto task = std::make_shared<Base::GuildTask>();
    task->RoleLst = {record->guid};
    player().guildTaskLst.push_back(task);
    // Fetched again, because the canvas was cleared after the first panel was opened.
    panel = OpenBarracks(record->guid);
    // Index 3 is the group of buttons for a role on a task. It replaces the barracks group,
    // although the roster was opened in barracks mode.
    EXPECT_EQ(panel->modeSelect->SelectIdx(), 3);
    EXPECT_TRUE(driver.IsVisible("RoleListPanel/Box/RightRoot/Modes/Task/OnTask"));
    EXPECT_FALSE(driver.IsVisible("RoleListPanel/Box/RightRoot/Modes/City/DisbandBtn"));
}

TEST_F(RoleScreens, ABookListShowsNoActionsAndAClickSelectsAnotherUnit) {
    std::vector<AdventurerPtr> units;
    for (const auto& record : player().cityRoleLst) units.push_back(Unit(record));
    ASSERT_GE(units.size(), 2u);
    // Mode 2 is the book. The guid is empty, so no unit is asked for by name, and the last
    // argument is a list of formations to append.
    ui().OpenPanel(UIPanelType::RoleListPanel, int32_t{2}, std::string(), units,
                   std::vector<std::shared_ptr<Base::EmbattleData>>{});
    driver.Frames(1);
    auto* panel = ui().GetCachedPanel<RoleListPanel>(UIPanelType::RoleListPanel);
    EXPECT_EQ(panel->members.size(), units.size()) << "an empty formation list appends nothing";
    EXPECT_FALSE(driver.IsVisible("RoleListPanel/Box/RightRoot"));
    ASSERT_TRUE(driver.Click("RoleListPanel/Box/RoleLst/Content/RoleRow[1]"));
    driver.Frames(1);
    // Compares pointers: the panel has to keep the units it was given, not copies of them.
    EXPECT_EQ(panel->selectedActor, units[1]);
    EXPECT_EQ(panel->roleName->text(), units[1]->Name);
}

// ---------------------------------------------------------------- the cards

TEST_F(RoleScreens, TheCardsShowTheirUnitOrProfession) {
    ASSERT_FALSE(player().cityRoleLst.empty());
    auto record = player().cityRoleLst.front();
    auto* canvas = ui().canvasRoot;

    auto* review = driver.engine().Instantiate("Prefab/UIElements/RoleReviewItem", canvas)->GetComponent<RoleReviewItem>();
    auto unit = Unit(record);
    // The piece is worn by this unit only for the review card, whose slot has to show it without
    // offering a change.
    unit->AddModify(Piece(0), false);
    review->DrawToDo(unit);
    EXPECT_TRUE(review->equipmentItem->equipmentItem->gameObject()->activeSelf());
    EXPECT_FALSE(review->equipmentItem->bCanChange);

    ui().OpenPanel(UIPanelType::SelectMultiRolePanel, std::vector<Base::RoleDataPtr>{record}, int32_t{1});
    driver.Frames(1);
    const auto max = unit->GetFixedMaxHP();
    // The current health is worked out from the rate by the same formula the game uses, while the
    // BP line shows the maximum on both sides.
    EXPECT_EQ(driver.TextOf("SelectMultiRolePanel/Box/View/Content/RoleRow[0]/Stats/HP"),
              Common::StrFormat("HP:{0}/{1}", Base::Formulas::GetCurHP(max, unit->HPRate), max));
    EXPECT_EQ(driver.TextOf("SelectMultiRolePanel/Box/View/Content/RoleRow[0]/Stats/BP"),
              Common::StrFormat("BP:{0}/{0}", unit->GetFixedMaxBP()));
    ASSERT_TRUE(driver.Click("SelectMultiRolePanel/Box/View/Content/RoleRow[0]/DetailBtn"));
    driver.Frames(1);
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::RoleSimpleInfoPanel));
    auto* sheet = ui().GetCachedPanel<RoleSimpleInfoPanel>(UIPanelType::RoleSimpleInfoPanel);
    // The sheet's card is headed by the profession's name, not by the role's own.
    EXPECT_EQ(sheet->unitInfo->nameText->text(), unit->professionConfig->Name);
}

TEST_F(RoleScreens, TheProfessionItemsDrawTheirRowsAndMoveTheirPicture) {
    auto* canvas = ui().canvasRoot;
    auto unit = Unit(player().cityRoleLst.front());
    const auto* row = unit->professionConfig;
    auto* ex = driver.engine().Instantiate("Prefab/UIElements/UnitInfoExItem", canvas)->GetComponent<UnitInfoExItem>();
    ex->DrawToDo(player().cityRoleLst.front());
    EXPECT_EQ(ex->nameText->text(), player().cityRoleLst.front()->name);
    EXPECT_TRUE(ex->isCityObj->activeSelf());
    // The same item is drawn again with nothing, as happens when a list reuses its items, so what
    // the last unit showed has to be hidden.
    ex->DrawToDo(nullptr);
    EXPECT_FALSE(ex->unitInfo->root->activeSelf());

    auto* button = driver.engine().Instantiate("Prefab/UIElements/ProfessionButton", canvas)->GetComponent<ProfessionButton>();
    button->DrawToDo(row->ID);
    EXPECT_EQ(button->professionName->text(), row->Name);

    auto* portrait = driver.engine().Instantiate("Prefab/UIElements/RoleListItem", canvas)->GetComponent<RoleListItem>();
    // An empty entry hides the picture and blanks the name. The draw with a unit after it shows
    // that the item recovers from that.
    portrait->DrawToDo(nullptr);
    EXPECT_FALSE(portrait->GetRefsGameObject("Image")->activeSelf());
    EXPECT_EQ(portrait->GetRefsText("Name")->text(), "");
    portrait->DrawToDo(unit);
    EXPECT_TRUE(portrait->GetRefsGameObject("Image")->activeSelf());
    EXPECT_FALSE(portrait->GetRefsGameObject("Hire")->activeSelf()) << "a barracks role is not in the formation";
    EXPECT_EQ(portrait->GetRefsText("Name")->text(), unit->Name);

    auto* pool = driver.engine().Instantiate("Prefab/UIElements/RolePoolUpItem1", canvas)->GetComponent<RolePoolUpItem1>();
    // The size has to be set before the draw, because the shadow width expected below belongs to
    // an item of 400 by 500.
    pool->gameObject()->rect.sizeDelta = {400, 500};
    pool->DrawToDo(row);
    EXPECT_FLOAT_EQ(pool->shadowTrans->rect.sizeDelta.x, 300);
    pool->MoveCenter();
    EXPECT_FLOAT_EQ(pool->roleImg->gameObject()->rect.anchoredPosition.x, RolePoolUpItem::CentreX);
    pool->ResetPos();
    // The reset has to undo the move to the centre and bring the picture back to 0.
    EXPECT_FLOAT_EQ(pool->roleImg->gameObject()->rect.anchoredPosition.x, 0);
}

// ---------------------------------------------------------------- pictures

TEST(RoleSheetPictures, TheRosterAndTheSheetDraw) {
    // Uses a client of its own instead of the fixture, because drawing a picture needs a real
    // offscreen renderer.
    OffscreenClient client;
    std::string why;
    // A machine that cannot start the renderer skips the test and gives the reason, instead of
    // failing it.
    if (!client.Start(why)) GTEST_SKIP() << why;
    ScreenDriver& driver = *client.driver;
    auto& ui = UIManager::Instance();
    ui.OpenPanel(UIPanelType::RoleListPanel, int32_t{1}, std::string(), Base::MainGame::playerData->GetCityAdventurers());
    driver.Frames(3);
    ASSERT_TRUE(driver.Click("RoleListPanel/Box/Sheet/Tabs/TalentTab"));
    driver.Frames(3);
    // Checks only that the picture could be taken. Its content is not compared with anything and
    // is left for a person to look at.
    ASSERT_TRUE(driver.Screenshot(std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots" / "rolesheet.png"));
}

}  // namespace
}  // namespace Varnok::Testing
