// The training screens over a new game: hero training and its talents, soldier training and
// promotion, adventure-skill training, the training ground and inheritance; each paid action
// leaves both the payment and the change, or neither. With a picture of hero training
// (build/screenshots/herotraining.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "client/UIPanelType.h"
#include "client/Widgets.h"
#include "client/screens/common/EquipListPanel.h"
#include "client/screens/common/ItemSelectCountPanel.h"
#include "client/screens/common/SelectMultiRolePanel.h"
#include "client/screens/home/HeroLevelUpPanel.h"
#include "client/screens/home/RoleAdskillTrainPanel.h"
#include "client/screens/home/SoldierLevelUpPanel.h"
#include "client/screens/home/SoldierTrainPanel.h"
#include "client/screens/home/TeacherPanel.h"
#include "client/screens/home/TrainRolePanel.h"
#include "config/HQBuildingConfig.h"
#include "config/ProfessionConfig.h"
#include "config/RoleLevelUpConfig.h"
#include "units/UnitGeneration.h"
#include "config/EquipConfig.h"
#include "config/HeroTalentUnlockConfig.h"
#include "core/Random.h"
#include "platform/base/Format.h"
#include "platform/engine/Ui.h"
#include "player/ItemData.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "player/PlayerServices.h"
#include "player/Warehouse.h"
#include "support/ClientFixture.h"
#include "support/ConfigFixture.h"
#include "support/OffscreenClient.h"
#include "units/Adventurer.h"
#include "units/EquipData.h"
#include "units/SerializableRoleData.h"
#include "world/MainGame.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
using AdventurerPtr = std::shared_ptr<Base::Adventurer>;

// Item whose count is read before and after a press at the last training level, to show that such
// a press takes no payment.
constexpr int32_t kTrainItem = 39;
// Set to a large amount where a promotion must be refused, so that any payment taken before the
// refusal would show.
constexpr int32_t kScore = 27;
constexpr int32_t kSwordsman = 2000;  // rank 0
constexpr int32_t kKnight = 2015;     // rank 1
constexpr int32_t kSpearman = 2105;   // rank 2
constexpr int32_t kGunner = 2301;     // rank 3
constexpr int32_t kAnyBook = 65;      // experience for any adventure skill
constexpr int32_t kGatherBook = 66;   // teaches gathering (10)

// Fixture that gives each test a freshly started game, a UI driver from its base class and a
// player service that counts saves. Tests change the player's records directly, press buttons by
// their path, then compare held items, records and the save count.
class TrainingScreens : public ClientTest {
protected:
    // The order matters. The random source is seeded before the new game starts, so the units
    // drawn for it are the same on each run. The counting service is created after the start, so
    // nothing done while starting can reach its count and a test begins at zero saves.
    TrainingScreens() {
        Boot();
        Base::Utils::RandomTool::Reseed(29);
        Base::MainGame::InitGame();
        Base::RegisterPlayerServices();
        Base::StartNewGame();
        saver = std::make_shared<SaveCountingPlayer>();
        RegisterClientPlayerServices(saver);
    }
    // Panels are removed while the player data they draw from still exists; after that the data
    // goes, and the services last.
    ~TrainingScreens() override {
        ui().ClearCanvas();
        Base::MainGame::playerData.reset();
        Base::UnregisterPlayerServices();
    }
    // The barracks holding only the soldiers a test adds.
    void EmptyBarracks() {
        // Both lists have to go, because the feeding panel offers tavern recruits beside barracks
        // soldiers. One recruit left over would shift the Food[n] positions that the tests press.
        player().cityRoleLst.clear();
        player().tavernRoleLst.clear();
    }
    // A barracks soldier of its own, a new unit of that profession.
    Base::RoleDataPtr AddSoldier(const std::string& guid, int32_t profession) {
        // Builds a unit from the profession's row, turns it into a record and stores that. The
        // guid doubles as the displayed name, so one string serves for looking the soldier up and
        // for checking texts.
        const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(profession);
        EXPECT_NE(row, nullptr);
        auto unit = Base::Utils::GetAdventurer(*row, 1, 1, false);
        unit->guid = guid;
        unit->SetName(guid);
        unit->isCitySoldier = true;
        unit->curStamina = 10;
        auto record = std::make_shared<Base::SerializableRoleData>(*unit);
        // Stamina and the barracks mark are set on the record itself as well, so they hold
        // whatever its constructor takes over from the unit.
        record->curStamina = 10;
        record->isCitySoldier = true;
        player().AddCityRole(record, true);
        // Looked up again after storing, so the caller gets the player's own record. Tests rely on
        // this when they write through the result, as with isLocked or soldierBreakCount.
        return player().GetCityRole(guid);
    }
    // Fetched anew at each call, so it shows the present state: null once the soldier has been fed
    // away or has left as a teacher.
    Base::RoleDataPtr Record(const std::string& guid) { return player().GetCityRole(guid); }
    template <class T>
    T* Open(UIPanelType type) {
        // One frame runs between opening and lookup, so the panel has been through an update
        // before a test reads it. T has to be the class that belongs to the given panel type.
        ui().OpenPanel(type);
        driver.Frames(1);
        auto* panel = ui().GetCachedPanel<T>(type);
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    // Presses the object at that path and runs a frame, so the effects are there when the next
    // line checks them. A failing ASSERT returns from this helper alone; the calling test carries
    // on.
    void Click(const std::string& path) {
        ASSERT_TRUE(driver.Click(path)) << path;
        driver.Frames(1);
    }
    // Answers the open message box. The first frame lets a box raised by the previous press
    // appear, the second lets the confirmed action run and the screens follow.
    void Confirm() {
        driver.Frames(1);
        ASSERT_TRUE(driver.Click("Confirm1Btn"));
        driver.Frames(1);
    }
    // Whether the unit wears a piece of that row (a growth talent is one).
    static bool Wears(const Base::Adventurer& unit, int32_t equipId) {
        // Empty equipment slots may be null, so each piece is tested before its id is read.
        return std::any_of(unit.EquipDatas.begin(), unit.EquipDatas.end(),
                           [equipId](const Base::EquipPtr& piece) { return piece && piece->equipId == equipId; });
    }
    // Counts the saves asked for by the screens. The tests expect zero after a refusal and exactly
    // one after a completed action, which also catches a double save.
    std::shared_ptr<SaveCountingPlayer> saver;
};

// ---------------------------------------------------------------- hero training

TEST_F(TrainingScreens, HeroTrainingPaysTheSelectedOptionFirstRaisesItSavesAndSelectsTheFirstAgain) {
    ASSERT_FALSE(player().GetHeroLst().empty());
    const auto hero = player().GetHeroLst().front();
    auto* panel = Open<HeroLevelUpPanel>(UIPanelType::HeroLevelUpPanel);
    // Taken as a copy, so the indices below keep their meaning while the hero is trained.
    const auto options = hero->GetCreatureConfig()->levelUpDataLst;
    ASSERT_GE(options.size(), 2u);
    EXPECT_EQ(panel->selectedId, options[0]);
    EXPECT_FALSE(driver.IsVisible("HeroLevelUpPanel/Box/TalentRoot"));

    // The second option is trained rather than the first, because otherwise the return to the
    // first after the upgrade could not be told from a selection that never moved.
    Click("HeroLevelUpPanel/Box/Options/Content/Option[1]");
    EXPECT_EQ(panel->selectedId, options[1]);
    const auto* row = Config::RoleLevelUpConfigManager::Instance().GetConfig(options[1]);
    // An untrained option is at level 0, so entry 0 of the level list holds the price of its first
    // level.
    const auto& cost = row->levelItemLst.at(0).costItemLst.at(0);

    // One item short of the price: the press must give the hint and leave level, store and save
    // count as they were.
    SetHeld(cost.itemId, cost.count - 1);
    Click("HeroLevelUpPanel/Box/Upgrade/UpgradeBtn");
    EXPECT_EQ(LastHint(), "物资不足!");
    EXPECT_EQ(hero->GetTrainData(options[1])->level, 0);
    EXPECT_EQ(Held(cost.itemId), cost.count - 1);
    EXPECT_EQ(saver->saves, 0);

    // Three more than the price, so the 3 left over prove that exactly the price was taken, not
    // the whole stack.
    SetHeld(cost.itemId, cost.count + 3);
    Click("HeroLevelUpPanel/Box/Upgrade/UpgradeBtn");
    EXPECT_EQ(hero->GetTrainData(options[1])->level, 1);
    EXPECT_EQ(Held(cost.itemId), 3);
    EXPECT_EQ(saver->saves, 1);
    EXPECT_EQ(panel->selectedId, options[0]);
    // The text shows the total over the hero's options; one level in a single option makes 1.
    EXPECT_EQ(driver.TextOf("HeroLevelUpPanel/Box/Hero/TrainLevel"), "强化总等级:1");

    // At the last level the option asks nothing and gives nothing.
    hero->AddTrainData(options[0], row->GetMaxLevel());
    // The level was added straight to the hero, not through the panel, so a frame passes before
    // the press. The first option is the one selected, since the paid upgrade moved the selection
    // back to it.
    driver.Frames(1);
    const int32_t before = Held(kTrainItem);
    Click("HeroLevelUpPanel/Box/Upgrade/UpgradeBtn");
    EXPECT_EQ(LastHint(), "已满级");
    EXPECT_EQ(Held(kTrainItem), before);
    EXPECT_EQ(saver->saves, 1);
}

TEST_F(TrainingScreens, AHeroWithoutTrainingOptionsOffersNoUpgradeAndRefusesIt) {
    const auto hero = player().GetHeroLst().front();
    // This profession has no training options, which leaves the panel with nothing to select and
    // the id at 0.
    hero->ChangeProfession(kSwordsman);
    auto* panel = Open<HeroLevelUpPanel>(UIPanelType::HeroLevelUpPanel);
    EXPECT_EQ(panel->selectedId, 0);
    EXPECT_FALSE(driver.IsVisible("HeroLevelUpPanel/Box/Upgrade"));
    // Called directly because the button is hidden and cannot be pressed. The handler has to
    // refuse by itself and not count on the button being out of sight.
    panel->ClickUpgrade();
    driver.Frames(1);
    EXPECT_EQ(LastHint(), "没有可训练的项目!");
    EXPECT_EQ(saver->saves, 0);
}

TEST_F(TrainingScreens, TheTalentOverviewIsDrawnAtItsPressAndTheTalentChangeReplacesTheSlotsChoice) {
    const auto hero = player().GetHeroLst().front();
    auto* panel = Open<HeroLevelUpPanel>(UIPanelType::HeroLevelUpPanel);
    Click("HeroLevelUpPanel/Box/Hero/TalentLstBtn");
    ASSERT_TRUE(driver.IsVisible("HeroLevelUpPanel/Box/TalentRoot"));
    auto* first = driver.Get("HeroLevelUpPanel/Box/TalentRoot/List/Content/Talent[0]")->GetComponent<HeroTalentUnlockItem>();
    ASSERT_NE(first, nullptr);
    // State 0 is the look of a talent still locked, state 1 that of an unlocked one.
    EXPECT_EQ(first->stateSelect->SelectIdx(), 0);
    const int32_t unlockLevel = first->data.level;

    // Enough training for the first talent: the overview shows it at its next press.
    const auto options = hero->GetCreatureConfig()->levelUpDataLst;
    // Puts the whole unlock level into one option, which is enough because the talent opens by the
    // hero's training and not by a given option.
    hero->AddTrainData(options[0], unlockLevel);
    driver.Frames(1);
    // Still the locked look: the overview is drawn when its button is pressed and does not follow
    // the hero while it stays open. Closing it and pressing again brings state 1.
    EXPECT_EQ(first->stateSelect->SelectIdx(), 0);
    Click("HeroLevelUpPanel/Box/TalentRoot/CloseTalentBtn");
    EXPECT_FALSE(driver.IsVisible("HeroLevelUpPanel/Box/TalentRoot"));
    Click("HeroLevelUpPanel/Box/Hero/TalentLstBtn");
    EXPECT_EQ(first->stateSelect->SelectIdx(), 1);
    Click("HeroLevelUpPanel/Box/TalentRoot/CloseTalentBtn");

    // Step one lists the current talents; a slot with none chosen offers its first unlocked one.
    Click("HeroLevelUpPanel/Box/Hero/TalentBtn");
    auto* list = ui().GetCachedPanel<EquipListPanel>(UIPanelType::EquipListPanel);
    ASSERT_TRUE(list && list->IsOpen());
    EXPECT_EQ(list->helperDescText->text(), "请选择想要修改的天赋");
    // Just one talent is unlocked at this point, so the list of current talents has a single
    // entry, and it is the one the overview showed first.
    ASSERT_EQ(list->args.equipList.size(), 1u);
    const int32_t current = list->args.equipList.front()->equipId;
    EXPECT_EQ(current, first->data.equipId);

    // The shipped talents are one of each kind: the second step offers no replacement.
    Click("EquipListPanel/Box/View/Content/Equip[0]");
    // The same panel stays open for both steps; its helper text tells which one it is at.
    ASSERT_TRUE(list->IsOpen());
    EXPECT_EQ(list->helperDescText->text(), "请选择想要替换成的新天赋");
    EXPECT_TRUE(list->args.equipList.empty());
    EXPECT_EQ(saver->saves, 0);
    (void)panel;
}

TEST_F(TrainingScreens, TheSecondStepOffersTheOtherUnlockedTalentsOfTheKindAndTheChoiceIsSaved) {
    // The second step offers talents of the same pool type, so the test needs two rows that share
    // one. The two asserts stop it early if the table no longer begins with such a pair.
    const auto rows = Config::EquipConfigManager::GetModifyByType(Base::EModifyType::EquipTemp, -1);
    ASSERT_GE(rows.size(), 2u);
    ASSERT_EQ(rows[0]->talentPoolType, rows[1]->talentPoolType);
    const int32_t a = rows[0]->ID, b = rows[1]->ID;
    // Both talents unlock at level 0, so an untrained hero has them at once and no training is
    // needed before the panel opens.
    Fixture<Config::HeroTalentUnlockConfig> talents(
        {{"HeroTalentUnlockConfig", Common::StrFormat(R"({"data":[{"ID":1,"unlockDataLst":[{"level":0,"equipId":{0}},{"level":0,"equipId":{1}}]}]})", a, b)}});
    const auto hero = player().GetHeroLst().front();
    Open<HeroLevelUpPanel>(UIPanelType::HeroLevelUpPanel);
    Click("HeroLevelUpPanel/Box/Hero/TalentBtn");
    auto* list = ui().GetCachedPanel<EquipListPanel>(UIPanelType::EquipListPanel);
    ASSERT_TRUE(list && list->IsOpen());
    ASSERT_EQ(list->args.equipList.size(), 1u);
    // Nothing has been chosen yet, so the slot stands for its first unlocked talent, a.
    EXPECT_EQ(list->args.equipList.front()->equipId, a);
    Click("EquipListPanel/Box/View/Content/Equip[0]");
    ASSERT_EQ(list->args.equipList.size(), 1u);
    // With a as the current talent, b is the one other unlocked talent of the kind. The current
    // one is left out of its own replacements.
    EXPECT_EQ(list->args.equipList.front()->equipId, b);
    Click("EquipListPanel/Box/View/Content/Equip[0]");
    ASSERT_TRUE(hero->talentSelectInfoLst);
    // One entry per kind: the choice is stored under its pool type, here with b as the id.
    ASSERT_EQ(hero->talentSelectInfoLst->size(), 1u);
    EXPECT_EQ(hero->talentSelectInfoLst->front()->id, b);
    EXPECT_EQ(hero->talentSelectInfoLst->front()->type, rows[0]->talentPoolType);
    EXPECT_EQ(saver->saves, 1);
}

// ---------------------------------------------------------------- soldier training

TEST_F(TrainingScreens, FeedingGivesPointsByProfessionTakesTheFedAwayAndWritesTheRecordThenSaves) {
    EmptyBarracks();
    AddSoldier("甲", kSwordsman);
    AddSoldier("乙", kSwordsman);
    AddSoldier("丙", kSwordsman);
    AddSoldier("丁", kSpearman);
    auto* panel = Open<SoldierTrainPanel>(UIPanelType::SoldierTrainPanel);
    // The first soldier is the one being trained and is left out of the food list, so Food[0],
    // Food[1] and Food[2] are the second, third and fourth soldier added.
    ASSERT_EQ(panel->selected->guid, "甲");
    Click("SoldierTrainPanel/Box/Foods/Content/Food[0]");
    Click("SoldierTrainPanel/Box/Foods/Content/Food[1]");
    // Tests how the text begins, since more follows after the points. The blank after the number
    // keeps +10 from also matching +100. Two soldiers of the trainee's own profession give 10
    // together.
    EXPECT_EQ(driver.TextOf("SoldierTrainPanel/Box/Selected/Result").rfind("专精点+10 ", 0), 0u);
    Click("SoldierTrainPanel/Box/Foods/Content/Food[2]");
    const std::string result = driver.TextOf("SoldierTrainPanel/Box/Selected/Result");
    // The spearman is of another profession and adds 3 instead of 5: 5 + 5 + 3 = 13.
    EXPECT_EQ(result.rfind("专精点+13 ", 0), 0u) << result;

    Click("SoldierTrainPanel/Box/Selected/TrainBtn");
    EXPECT_EQ(saver->saves, 1);
    EXPECT_EQ(Record("甲")->professionMasterPoint, 13);
    // All three fed soldiers are gone and the trained one remains, which is also why no food entry
    // is left to show.
    EXPECT_EQ(player().cityRoleLst.size(), 1u);
    EXPECT_EQ(driver.TextOf("SoldierTrainPanel/Box/Selected/Name"), "甲 专精等级0 专精点13");
    EXPECT_FALSE(driver.IsVisible("SoldierTrainPanel/Box/Foods/Content/Food[0]"));
}

TEST_F(TrainingScreens, FeedingIsRefusedForALockedUnitForNothingChosenAndWhenNothingWouldBeGained) {
    EmptyBarracks();
    AddSoldier("甲", kSwordsman);
    // Locked through the returned record, which the player holds, so the panel sees it.
    AddSoldier("乙", kSwordsman)->isLocked = true;
    AddSoldier("丙", kSpearman);
    auto* panel = Open<SoldierTrainPanel>(UIPanelType::SoldierTrainPanel);
    Click("SoldierTrainPanel/Box/Foods/Content/Food[0]");
    EXPECT_EQ(LastHint(), "该角色已上锁！");
    // The refusal comes at the choosing, so a locked soldier never gets into the selection and
    // cannot be lost by the training press.
    EXPECT_TRUE(panel->SelectedFood().empty());

    Click("SoldierTrainPanel/Box/Selected/TrainBtn");
    EXPECT_EQ(LastHint(), "请选择用于训练的角色!");
    EXPECT_EQ(player().cityRoleLst.size(), 3u);

    // Full points and no talent to gain: the soldier would be lost for nothing.
    panel->selected->ChangeProfessionPoint(SoldierTrainPanel::kMaxPoints);
    // The points were set straight on the unit, not by a press, so the panel is redrawn by hand
    // before its full state and bar are read.
    panel->RedrawRole();
    EXPECT_EQ(panel->uiSelect->SelectIdx(), 1);
    EXPECT_FLOAT_EQ(panel->expBar->fillAmount, 1.f);
    // Food[1] is the unlocked spearman, so this press does select someone. The refusal that
    // follows is therefore about the full points and not about an empty choice.
    Click("SoldierTrainPanel/Box/Foods/Content/Food[1]");
    Click("SoldierTrainPanel/Box/Selected/TrainBtn");
    EXPECT_EQ(LastHint(), "专精点已满，无法获得提升!");
    // Still three soldiers: the check for a gain comes before anyone is removed.
    EXPECT_EQ(player().cityRoleLst.size(), 3u);
    EXPECT_EQ(saver->saves, 0);
}

TEST_F(TrainingScreens, ATavernSoldierIsMarkedAndLeavesTheTavernAndAPromotedOneAsksFirst) {
    EmptyBarracks();
    AddSoldier("甲", kSwordsman);
    // A break count above zero is what makes the training press ask before this soldier is used
    // up.
    AddSoldier("乙", kSwordsman)->soldierBreakCount = 1;
    const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(kSwordsman);
    auto recruit = Base::Utils::GetAdventurer(*row, 1, 1, false);
    recruit->guid = "酒馆兵";
    auto tavern = std::make_shared<Base::SerializableRoleData>(*recruit);
    tavern->isCitySoldier = true;
    tavern->isTavern = true;
    // Pushed into the tavern list directly, since AddSoldier stores into the barracks. The panel
    // lists it after the barracks soldiers, which makes it Food[1].
    player().tavernRoleLst.push_back(tavern);
    Open<SoldierTrainPanel>(UIPanelType::SoldierTrainPanel);
    EXPECT_FALSE(driver.IsVisible("SoldierTrainPanel/Box/Foods/Content/Food[0]/Tavern"));
    EXPECT_TRUE(driver.IsVisible("SoldierTrainPanel/Box/Foods/Content/Food[1]/Tavern"));

    Click("SoldierTrainPanel/Box/Foods/Content/Food[0]");
    Click("SoldierTrainPanel/Box/Foods/Content/Food[1]");
    Click("SoldierTrainPanel/Box/Selected/TrainBtn");
    ASSERT_NE(Box(), nullptr);
    EXPECT_TRUE(CanvasShows("将消耗已晋升的角色，是否继续？"));
    ASSERT_TRUE(driver.Click("CancelBtn"));
    driver.Frames(2);
    // Cancelling leaves both lists whole and saves nothing.
    EXPECT_EQ(player().cityRoleLst.size(), 2u);
    EXPECT_EQ(player().tavernRoleLst.size(), 1u);
    EXPECT_EQ(saver->saves, 0);

    // No food is chosen again: the selection outlives a cancelled box, so the same two soldiers
    // are up for the second press.
    Click("SoldierTrainPanel/Box/Selected/TrainBtn");
    Confirm();
    EXPECT_EQ(player().cityRoleLst.size(), 1u);
    EXPECT_TRUE(player().tavernRoleLst.empty());
    // Both fed soldiers share the trainee's profession, 5 points each. Coming from the tavern or
    // having been promoted changes nothing in the amount.
    EXPECT_EQ(Record("甲")->professionMasterPoint, 10);
    EXPECT_EQ(saver->saves, 1);
}

// ---------------------------------------------------------------- promotion

TEST_F(TrainingScreens, APromotionIsPricedByRankPaidFirstWrittenIntoTheRecordAndSaved) {
    EmptyBarracks();
    const auto record = AddSoldier("骑", kKnight);
    // Set before the unit is built from the record, so the unit carries the growth talent that the
    // panel shows and the promotion grants.
    record->acquiredCards = {350};
    // A separate object from the record. The panel is opened with this unit, and the promotion has
    // to reach both, which is why the break count is checked on each further down.
    auto unit = Base::Utils::GetAdventurerFromData(*record);
    const auto* breakRow = Config::RoleLevelUpConfigManager::Instance().GetConfig(SoldierLevelUpPanel::kBreakTrainRow);
    const auto rowCost = breakRow->levelItemLst.at(0).costItemLst;
    const auto cost = SoldierLevelUpPanel::GetSoldierBreakCost(*unit);
    ASSERT_EQ(cost.size(), rowCost.size());
    // A knight is of rank 1 and pays twice the count of the row's first level: a row count of 10
    // would make a price of 20.
    EXPECT_EQ(cost[0].count, rowCost[0].count * 2);

    ui().OpenPanel(UIPanelType::SoldierLevelUpPanel, unit);
    driver.Frames(1);
    EXPECT_TRUE(driver.IsVisible("SoldierLevelUpPanel/Box/Talent/Item"));
    // One short of the price, so the promotion must fail without touching the store or the record.
    SetHeld(cost[0].itemId, cost[0].count - 1);
    Click("SoldierLevelUpPanel/Box/BreakBtn");
    EXPECT_EQ(LastHint(), "物资不足!");
    EXPECT_EQ(Record("骑")->soldierBreakCount, 0);
    EXPECT_EQ(Held(cost[0].itemId), cost[0].count - 1);

    // Exactly the price is enough and leaves nothing.
    SetHeld(cost[0].itemId, cost[0].count);
    Click("SoldierLevelUpPanel/Box/BreakBtn");
    EXPECT_EQ(Held(cost[0].itemId), 0);
    EXPECT_EQ(unit->soldierBreakCount, 1);
    EXPECT_EQ(Record("骑")->soldierBreakCount, 1);
    // Built afresh from the stored record, so the talent is seen to survive in what gets saved and
    // not merely on the unit that was shown.
    EXPECT_TRUE(Wears(*Base::Utils::GetAdventurerFromData(*Record("骑")), 350));
    EXPECT_EQ(saver->saves, 1);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::SoldierLevelUpPanel));
}

TEST_F(TrainingScreens, APromotionWithoutABarracksRecordOrGrowthTalentIsShownSoAndRefusedBeforePaying) {
    EmptyBarracks();
    const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(kSwordsman);
    // Never added to the barracks, so no record has its guid. Clearing its cards takes away the
    // growth talent as well, which hides the talent item.
    auto stranger = Base::Utils::GetAdventurer(*row, 3, 1, false);
    stranger->AcquiredCards.clear();
    ui().OpenPanel(UIPanelType::SoldierLevelUpPanel, stranger);
    driver.Frames(1);
    EXPECT_FALSE(driver.IsVisible("SoldierLevelUpPanel/Box/Talent/Item"));
    SetHeld(kScore, 9999);
    Click("SoldierLevelUpPanel/Box/BreakBtn");
    EXPECT_EQ(LastHint(), "该角色不在兵营中!");
    // An untouched store shows that the search for the record comes before the payment.
    EXPECT_EQ(Held(kScore), 9999);
    EXPECT_EQ(stranger->soldierBreakCount, 0);
    EXPECT_EQ(saver->saves, 0);
}

// ---------------------------------------------------------------- adventure skills

TEST_F(TrainingScreens, AnEmptySlotTakesOneTeachingBookPaidBeforeTheSkillIsWrittenIntoTheRecord) {
    EmptyBarracks();
    AddSoldier("甲", kSwordsman);
    // Two kinds of book are in store, one that teaches a skill and one that gives experience, so
    // that the list has something to filter.
    SetHeld(kGatherBook, 2);
    SetHeld(kAnyBook, 5);
    auto* panel = Open<RoleAdskillTrainPanel>(UIPanelType::RoleAdskillTrainPanel);
    // Opening selects no slot, and without a slot no books are listed. A slot has to be pressed
    // first.
    EXPECT_EQ(panel->SelectedSlot(), -1);
    EXPECT_FALSE(driver.IsVisible("RoleAdskillTrainPanel/Box/Books/Content/Book[0]"));
    Click("RoleAdskillTrainPanel/Box/Slots/Content/Skill[0]");
    // This profession has a single slot; the gunner in the next test shows two.
    EXPECT_FALSE(driver.IsVisible("RoleAdskillTrainPanel/Box/Slots/Content/Skill[1]"));
    EXPECT_EQ(driver.TextOf("RoleAdskillTrainPanel/Box/Slots/Content/Skill[0]/Name"), "无技能");
    // Only teaching books for an empty slot.
    EXPECT_TRUE(driver.IsVisible("RoleAdskillTrainPanel/Box/Books/Content/Book[0]"));
    // The experience books are held but not offered, since an empty slot has no skill that could
    // take experience.
    EXPECT_FALSE(driver.IsVisible("RoleAdskillTrainPanel/Box/Books/Content/Book[1]"));
    Click("RoleAdskillTrainPanel/Box/Learn/LearnBtn");
    EXPECT_EQ(LastHint(), "需要指南书或卷轴!");

    Click("RoleAdskillTrainPanel/Box/Books/Content/Book[0]");
    auto* count = ui().GetCachedPanel<ItemSelectCountPanel>(UIPanelType::ItemSelectCountPanel);
    ASSERT_TRUE(count && count->IsOpen());
    ASSERT_TRUE(count->args.confirmEvent);
    // Stands in for the player's hand in the count panel: a copy of its selection with a count of
    // 1 goes to the confirm callback, and the panel is then closed by hand.
    auto chosen = *count->args.select;
    chosen.selectedCount = 1;
    count->args.confirmEvent(chosen);
    count->ClosePanel();
    driver.Frames(1);
    // One chosen out of two held. Choosing takes nothing from the store; the book is paid at the
    // learning press.
    EXPECT_EQ(driver.TextOf("RoleAdskillTrainPanel/Box/Books/Content/Book[0]/Res/Count"), "1/2");

    Click("RoleAdskillTrainPanel/Box/Learn/LearnBtn");
    EXPECT_EQ(Held(kGatherBook), 1);
    const auto record = Record("甲");
    // Read from the stored record and not from the panel, so the skill is known to be in what will
    // be saved.
    ASSERT_EQ(record->acquiredAdventureSkills.size(), 1u);
    EXPECT_EQ(record->acquiredAdventureSkills[0]->skillId, 10);
    // Selected again as by a click: the first slot, nothing chosen.
    EXPECT_EQ(panel->SelectedSlot(), 0);
    EXPECT_TRUE(panel->selectItemLst.empty());
}

TEST_F(TrainingScreens, AFilledSlotSumsTheBooksExperienceAndIsPaidWholeOrNotAtAll) {
    EmptyBarracks();
    const auto record = AddSoldier("枪", kGunner);
    // Gathering at level 1 with no experience, the state that a failed payment must leave as it
    // is.
    record->acquiredAdventureSkills = {std::make_shared<Base::AdventureSkillData>(10, 1, 0, true)};
    SetHeld(kAnyBook, 3);
    auto* panel = Open<RoleAdskillTrainPanel>(UIPanelType::RoleAdskillTrainPanel);
    // Pressing a role selects its first slot as well, unlike opening the panel, which leaves the
    // slot at -1.
    Click("RoleAdskillTrainPanel/Box/Roles/Content/Role[0]");
    EXPECT_TRUE(driver.IsVisible("RoleAdskillTrainPanel/Box/Slots/Content/Skill[1]"));
    ASSERT_EQ(panel->SelectedSlot(), 0);
    Base::SelectItemData books(nullptr);
    // Looks for the stack among the items that serve this skill, which also proves that the
    // general book is accepted for it.
    for (const auto& stack : player().GetAdSkillItemDataLst(10))
        if (stack->ID() == kAnyBook) books.itemData = stack;
    ASSERT_NE(books.itemData, nullptr);
    books.selectedCount = 3;
    panel->selectItemLst = {books};
    const int32_t exp = Base::Utils::CalcAdskillExp(panel->selectItemLst);
    // Guards the rest of the test: books worth no experience would make the final check
    // meaningless.
    ASSERT_GT(exp, 0);

    // The store no longer holds all three: nothing is paid and no experience given.
    SetHeld(kAnyBook, 2);
    // A stack of its own, not tied to the store, so the selection still claims three books while
    // the store holds two. The payment has to check the store and not trust the selection.
    books.itemData = std::make_shared<Base::ItemData>(kAnyBook, 3);
    panel->selectItemLst = {books};
    Click("RoleAdskillTrainPanel/Box/Learn/LearnBtn");
    EXPECT_EQ(Held(kAnyBook), 2);
    EXPECT_EQ(Record("枪")->acquiredAdventureSkills.at(0)->level, 1);
    EXPECT_EQ(Record("枪")->acquiredAdventureSkills.at(0)->curExp, 0);

    SetHeld(kAnyBook, 3);
    panel->selectItemLst = {books};
    Click("RoleAdskillTrainPanel/Box/Learn/LearnBtn");
    EXPECT_EQ(Held(kAnyBook), 0);
    const auto& skill = *Record("枪")->acquiredAdventureSkills.at(0);
    // Either sign will do, because the experience may be used up exactly by a level gained or stay
    // below the next level.
    EXPECT_TRUE(skill.level > 1 || skill.curExp > 0);
    EXPECT_TRUE(panel->selectItemLst.empty());
}

// ---------------------------------------------------------------- the training ground

TEST_F(TrainingScreens, TheTrainingGroundRefusesTrainingWithEveryoneOnATaskAndPointsAtTrainingUntilItsStory) {
    // A new game may lack this building, and the panel is opened for its type, so it is built when
    // absent.
    if (!player().GetBuildingByType(Base::EHQBuildingType::Arena))
        player().ForceBuild(*Config::GetConfig<Config::HQBuildingConfig>(4), -1);
    ASSERT_NE(player().GetBuildingByType(Base::EHQBuildingType::Arena), nullptr);
    EmptyBarracks();
    AddSoldier("甲", kSwordsman);
    auto task = std::make_shared<Base::GuildTask>();
    // Tasks name their members by guid. With the one soldier on a task, nobody is free to train.
    task->RoleLst = {"甲"};
    player().guildTaskLst.push_back(task);
    ui().OpenPanel(UIPanelType::TrainRolePanel, Base::EHQBuildingType::Arena);
    driver.Frames(1);
    EXPECT_TRUE(driver.IsVisible("TrainRolePanel/Box/Training/TrainHint"));
    Click("TrainRolePanel/Box/Training/TrainRoleBtn");
    EXPECT_EQ(LastHint(), "没有士兵可训练!");
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::SoldierTrainPanel));

    // The panel is not opened again: availability is worked out at the press, so freeing the
    // soldier is enough for the second press to succeed.
    player().guildTaskLst.clear();
    Click("TrainRolePanel/Box/Training/TrainRoleBtn");
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::SoldierTrainPanel));
}

// ---------------------------------------------------------------- inheritance

TEST_F(TrainingScreens, InheritanceTakesAScrollHandsOverTheBreaksWithTheirTalentsAndTheTeacherLeaves) {
    EmptyBarracks();
    const auto teacher = AddSoldier("师", kSwordsman);
    // Break count, level and points all differ from the student's, so each value handed over can
    // be told apart in the text and in the record.
    teacher->soldierBreakCount = 2;
    teacher->level = 7;
    teacher->professionMasterPoint = 40;
    AddSoldier("锁", kSwordsman)->isLocked = true;
    const auto student = AddSoldier("徒", kSwordsman);
    // The talents belong to the student. Two inherited breaks open two of them, which the checks
    // after the inheritance look for.
    student->acquiredCards = {350, 351};
    AddSoldier("弓", kKnight);
    auto* panel = Open<TeacherPanel>(UIPanelType::TeacherPanel);
    EXPECT_EQ(driver.TextOf("TeacherPanel/Box/Desc"), "请选择传承者与被传承者，传承者将会离开队伍。");
    // A student is offered by the teacher's profession, so choosing one before there is a teacher
    // is refused.
    Click("TeacherPanel/Box/Student/PickBtn");
    EXPECT_EQ(LastHint(), "请选择传承者");

    Click("TeacherPanel/Box/Teacher/PickBtn");
    auto* picker = ui().GetCachedPanel<SelectMultiRolePanel>(UIPanelType::SelectMultiRolePanel);
    ASSERT_TRUE(picker && picker->IsOpen());
    std::vector<std::string> offered;
    for (const auto& r : picker->args.roles) offered.push_back(r->guid);
    EXPECT_EQ(offered, (std::vector<std::string>{"师", "徒", "弓"}));  // never the locked one
    // Makes the choice through the picker's callback, then closes the picker by hand.
    picker->args.action({Base::Utils::GetAdventurerFromData(*teacher)});
    picker->ClosePanel();
    driver.Frames(1);

    Click("TeacherPanel/Box/Student/PickBtn");
    offered.clear();
    for (const auto& r : picker->args.roles) offered.push_back(r->guid);
    // A locked soldier may learn, since the student stays; the lock bars only giving a soldier up.
    // The knight is missing because of its profession.
    EXPECT_EQ(offered, (std::vector<std::string>{"锁", "徒"}));  // the teacher's profession, not itself
    picker->args.action({Base::Utils::GetAdventurerFromData(*student)});
    picker->ClosePanel();
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf("TeacherPanel/Box/Desc"),
              "是否消耗传承之书将[师]的能力传承给[徒]\r\n等级1->7 突破0->2\r\n职业等级0->0 职业专精点0->40\r\n替换冒险技能:0->0");

    // Without a scroll the refusal comes after the confirmation, and both soldiers must be as
    // before.
    SetHeld(Base::SpecialItem::TeacherItem, 0);
    Click("TeacherPanel/Box/TeachBtn");
    Confirm();
    EXPECT_EQ(LastHint(), "没有传承卷轴!");
    EXPECT_NE(Record("师"), nullptr);
    EXPECT_EQ(Record("徒")->soldierBreakCount, 0);

    SetHeld(Base::SpecialItem::TeacherItem, 1);
    // Teacher and student are still chosen after the refusal, so pressing again is enough once a
    // scroll is there.
    Click("TeacherPanel/Box/TeachBtn");
    Confirm();
    EXPECT_EQ(Held(Base::SpecialItem::TeacherItem), 0);
    EXPECT_EQ(Record("师"), nullptr);
    const auto taught = Base::Utils::GetAdventurerFromData(*Record("徒"));
    EXPECT_EQ(taught->soldierBreakCount, 2);
    EXPECT_TRUE(Wears(*taught, 350));
    EXPECT_TRUE(Wears(*taught, 351));
    EXPECT_EQ(taught->Level, 7);
    EXPECT_EQ(taught->professionMasterPoint, 40);
    // One save for two confirmed attempts: the refused one saved nothing.
    EXPECT_EQ(saver->saves, 1);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::TeacherPanel));
    (void)panel;
}

TEST_F(TrainingScreens, ANewTeacherOfAnotherProfessionEmptiesTheStudentSlot) {
    EmptyBarracks();
    const auto teacher = AddSoldier("师", kSwordsman);
    const auto student = AddSoldier("徒", kSwordsman);
    const auto other = AddSoldier("骑", kKnight);
    auto* panel = Open<TeacherPanel>(UIPanelType::TeacherPanel);
    // Both slots are filled directly to start from a valid pair, which skips the two rounds of
    // picking.
    panel->data1.role = teacher;
    panel->data2.role = student;
    Click("TeacherPanel/Box/Teacher/PickBtn");
    auto* picker = ui().GetCachedPanel<SelectMultiRolePanel>(UIPanelType::SelectMultiRolePanel);
    ASSERT_NE(picker, nullptr);
    picker->args.action({Base::Utils::GetAdventurerFromData(*other)});
    picker->ClosePanel();
    driver.Frames(1);
    EXPECT_EQ(panel->data1.role->guid, "骑");
    // Teacher and student must share a profession. The knight breaks that, so the student chosen
    // for the old teacher is dropped instead of being kept as an invalid pair.
    EXPECT_EQ(panel->data2.role, nullptr);
}

// ---------------------------------------------------------------- pictures

TEST(TrainingPictures, HeroTrainingDraws) {
    OffscreenClient client;
    std::string why;
    // A machine that cannot start the client skips the picture with the reason given, instead of
    // failing.
    if (!client.Start(why)) GTEST_SKIP() << why;
    ScreenDriver& driver = *client.driver;
    UIManager::Instance().OpenPanel(UIPanelType::HeroLevelUpPanel);
    driver.Frames(3);
    ASSERT_TRUE(driver.Screenshot(std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots" / "herotraining.png"));
}

TEST(TrainingPictures, TheTrainingGroundAndAnInheritanceDraw) {
    OffscreenClient client;
    std::string why;
    if (!client.Start(why)) GTEST_SKIP() << why;
    ScreenDriver& driver = *client.driver;
    auto& player = *Base::MainGame::playerData;
    player.ForceBuild(*Config::GetConfig<Config::HQBuildingConfig>(4), -1);
    auto& ui = UIManager::Instance();
    ui.OpenPanel(UIPanelType::TrainRolePanel, Base::EHQBuildingType::Arena);
    driver.Frames(3);
    const auto shots = std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots";
    ASSERT_TRUE(driver.Screenshot(shots / "trainingground.png"));
    ui.ClosePanel(std::string(PanelName(UIPanelType::TrainRolePanel)));
    // The new game has to provide two barracks soldiers, one for each slot of the inheritance
    // picture.
    ASSERT_GE(player.cityRoleLst.size(), 2u);
    auto* teacher = dynamic_cast<TeacherPanel*>(ui.OpenPanel(UIPanelType::TeacherPanel));
    ASSERT_NE(teacher, nullptr);
    teacher->data1.role = player.cityRoleLst[0];
    teacher->data2.role = player.cityRoleLst[1];
    // The pair is taken by position and may differ in profession, so the student is given the
    // teacher's to make a valid pair.
    teacher->data2.role->profession = teacher->data1.role->profession;
    teacher->OnOpen();
    // Filled in again after OnOpen, so the picture shows this pair whatever OnOpen does to the
    // slots.
    teacher->data1.role = player.cityRoleLst[0];
    teacher->data2.role = player.cityRoleLst[1];
    // No picker ran, so both items and the panel's remaining parts are drawn by hand before the
    // frames are taken.
    teacher->teacherItem->DrawToDo(teacher->data1);
    teacher->studentItem->DrawToDo(teacher->data2);
    teacher->Refresh();
    driver.Frames(3);
    ASSERT_TRUE(driver.Screenshot(shots / "inheritance.png"));
}

}  // namespace
}  // namespace Varnok::Testing
