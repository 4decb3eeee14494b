// The expedition's preparation over the drawn home base on a new game: which areas a warzone
// offers and why some are locked, the soldier slots within leadership and the food they eat, the
// start (paid whole, once, only when the run begins; the game saved; the landed screen in the
// hub's place), veterans taken along, and team templates applied only to open slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/ClientServices.h"
#include "client/SceneInitiators.h"
#include "client/screens/common/SelectMultiRolePanel.h"
#include "client/screens/expedition/AreaSelectPanel.h"
#include "config/AreaConfig.h"
#include "config/ProfessionConfig.h"
#include "config/WarzoneConfig.h"
#include "core/MsgManager.h"
#include "platform/engine/Ui.h"
#include "player/ItemData.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "player/PlayerServices.h"
#include "player/ShipData.h"
#include "player/Warehouse.h"
#include "support/ClientFixture.h"
#include "support/ConfigFixture.h"
#include "units/Adventurer.h"
#include "units/SerializableRoleData.h"
#include "units/UnitGeneration.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// The area rows give only foodCostPerRole, a number. Which item pays it comes from the panel, so
// this id has to agree with the food entry in GetCostLst.
constexpr int32_t kFood = 56;
// Matches the itemId under tickets in kAreas; change both together.
constexpr int32_t kTicket = 61;

// Warzone -1 (the new game's) lists story areas 1, 3 (after 1) and 4 (free); farm 2 belongs to
// warzone 1, farm 5 to none; warzone 7 lists area 6, whose stage cannot be built (and which the
// tables of the empty-warzone case lack).
const std::string kAreas = R"({"data":[
 {"ID":1,"Name":"边境平原","areaType":0,"isEnable":true,"stageLst":[101],"foodCostPerRole":3,"tickets":[{"itemId":61,"count":1}]},
 {"ID":3,"Name":"古墓深处","areaType":0,"isEnable":true,"prepositionAreaId":1,"stageLst":[101]},
 {"ID":4,"Name":"无粮之地","areaType":0,"isEnable":true,"stageLst":[101]},
 {"ID":2,"Name":"丰饶农庄","areaType":1,"isEnable":true,"stageLst":[101]},
 {"ID":5,"Name":"无主农庄","areaType":1,"isEnable":true,"stageLst":[101]},
 {"ID":6,"Name":"虚空","areaType":0,"isEnable":true,"stageLst":[99999],"foodCostPerRole":3,"tickets":[{"itemId":61,"count":1}]}]})";
const std::string kWarzones = R"({"data":[
 {"ID":-1,"Name":"边境","areaLst":[1,3,4]},
 {"ID":1,"Name":"黑石要塞","areaLst":[1],"farmAreaLst":[2]},
 {"ID":7,"Name":"荒原","areaLst":[6]}]})";

// Works the preparation panel through clicks on the drawn canvas and reads the outcome from the
// current player, the store and the save counter. The player slot and the registered services are
// shared by the whole process, so they are cleared around each test.
class ExpeditionPrep : public ClientTest {
protected:
    ExpeditionPrep() { Base::CurrentPlayerSlot().reset(); }
    ~ExpeditionPrep() override {
        // The screens go first, while the player and services they were opened over still exist.
        // The table fixtures are members, so they outlive this whole body.
        ui().ClearCanvas();
        Base::WorldPlayerServices().SetCurWorld(nullptr);
        Base::CurrentPlayerSlot().reset();
        Base::UnregisterPlayerServices();
    }
    // The home base on a new game, its first story skipped; the test's areas; saves counted.
    void EnterHomeBase(const std::string& areas = kAreas) {
        // The test's tables are in place before ResetGame and StartRider, so the new game and its
        // hub are built over these areas and warzones.
        Boot();
        areaTable = std::make_unique<Fixture<Config::AreaConfig>>(Docs{{"AreaConfig", areas}});
        warzoneTable = std::make_unique<Fixture<Config::WarzoneConfig>>(Docs{{"WarzoneConfig", kWarzones}});
        Base::RegisterPlayerServices();
        RegisterClientServices();
        ClientPlayerServices().ResetGame();
        ClientInitiator::Instance().StartRider(false);
        driver.Frames(14);
        // A failed ASSERT in a helper leaves just the helper. The test itself goes on, which is
        // why each one checks the opened panel for null before using it.
        ASSERT_TRUE(SceneLoaded("RiderScene"));
        if (ui().IsPanelOpening(UIPanelType::StoryPanel)) {
            ASSERT_TRUE(driver.Click("StoryPanel/Root/SkipBtn"));
        }
        // The leader's creation is not built yet: its stand-in set aside.
        ui().ClosePanel(std::string(PanelName(UIPanelType::CreateRolePanel)));
        driver.Frames(1);
        // Registered after the hub is entered, so the count starts at 0 and covers what the test
        // itself does.
        saver = std::make_shared<SaveCountingPlayer>();
        RegisterClientPlayerServices(saver);
        // Whatever stock the new game holds is removed; a test that wants a start to be affordable
        // sets both items itself.
        SetStore(kFood, 0);
        SetStore(kTicket, 0);
    }
    Base::PlayerData& player() { return Base::CurrentPlayer(); }
    // Sets an exact amount whatever was there: with 8 in store, a count of 5 first takes the 8 and
    // then adds 5. A count of 0 adds no stack at all.
    void SetStore(int32_t item, int32_t count) {
        auto& store = *player().scoreWarehouse;
        store.CostItem(item, store.GetItemCount(item));
        if (count > 0) store.AddItem(Base::ItemData(item, count));
    }
    // In the formation or on the ship.
    bool OnTheRun(const std::string& guid) {
        // The member list may hold null entries, hence the test of m before its guid.
        const auto all = player().GetAllMember();
        return std::any_of(all.begin(), all.end(), [&](const auto& m) { return m && m->guid == guid; });
    }
    int32_t Store(int32_t item) { return player().scoreWarehouse->GetItemCount(item); }
    // Asks whether the panel is open before asking the cache, so a closed panel gives null and not
    // an old pointer.
    AreaSelectPanel* Prep() {
        return ui().IsPanelOpening(UIPanelType::AreaSelectPanel) ? ui().GetCachedPanel<AreaSelectPanel>(UIPanelType::AreaSelectPanel)
                                                                 : nullptr;
    }
    // A failed click is recorded but does not stop here; the null from Prep then ends the test at
    // the caller's ASSERT_NE.
    AreaSelectPanel* OpenFromTheHub() {
        EXPECT_TRUE(driver.Click("ShipPanel/BottomBar/Buttons/AreaBtn"));
        driver.Frames(2);
        return Prep();
    }
    SelectMultiRolePanel* Picker() {
        return ui().IsPanelOpening(UIPanelType::SelectMultiRolePanel)
                   ? ui().GetCachedPanel<SelectMultiRolePanel>(UIPanelType::SelectMultiRolePanel)
                   : nullptr;
    }
    // The index is the row's place in the drawn list from 0, not an area ID: on a new game row 2
    // is farm 2, and row 1 is area 4.
    static std::string Area(int i) { return "AreaSelectPanel/Box/Areas/Content/AreaRow[" + std::to_string(i) + "]"; }
    // Counts like unitInfoDataLst, so Slot(0) on screen and unitInfoDataLst[0] are the same slot.
    static std::string Slot(int i) { return "AreaSelectPanel/Box/Team/Soldiers/List/Bed[" + std::to_string(i) + "]"; }
    // Stops at the first row that is not visible, so the result is the unbroken run of shown rows
    // in their drawn order.
    std::vector<std::string> AreaNames() {
        std::vector<std::string> names;
        for (int i = 0; driver.IsVisible(Area(i)); ++i) names.push_back(driver.TextOf(Area(i) + "/Name"));
        return names;
    }
    // Picks the first `count` rows of the open picker and confirms.
    void Pick(int count) {
        // Needs an open picker with at least `count` rows. Rows follow the order of args.roles, so
        // Pick(1) takes its first role.
        for (int i = 0; i < count; ++i)
            EXPECT_TRUE(driver.Click("SelectMultiRolePanel/Box/View/Content/RoleRow[" + std::to_string(i) + "]"));
        EXPECT_TRUE(driver.Click("SelectMultiRolePanel/Box/ConfirmBtn"));
        driver.Frames(2);
    }
    // Roles are compared by guid, not by pointer. The order is kept, so comparing two results
    // checks their order as well.
    std::vector<std::string> Guids(const std::vector<Base::RoleDataPtr>& roles) {
        std::vector<std::string> out;
        for (const auto& r : roles) out.push_back(r->guid);
        return out;
    }
    // A hint (or any text on the canvas) says exactly that; hints waiting their turn count.
    bool HasHint(const std::string& text) { return Shows(ui().canvasObj, text); }
    // Searches depth first and stops at the first match. An inactive object hides its whole
    // subtree, and a null root, such as a missing canvas, gives false.
    static bool Shows(Engine::GameObject* obj, const std::string& text) {
        if (!obj || !obj->activeInHierarchy()) return false;
        if (auto* t = obj->GetComponent<Engine::Text>(); t && t->text() == text) return true;
        for (const auto& child : obj->children())
            if (Shows(child.get(), text)) return true;
        return false;
    }

    // Pointers because the tables can be put in place only after Boot, inside EnterHomeBase, not
    // when the fixture is constructed.
    std::unique_ptr<Fixture<Config::AreaConfig>> areaTable;
    std::unique_ptr<Fixture<Config::WarzoneConfig>> warzoneTable;
    // Shared with the registered services, so the test can read the count of saves the game makes
    // through them.
    std::shared_ptr<SaveCountingPlayer> saver;
};

TEST_F(ExpeditionPrep, AWarzoneOffersItsOpenStoryAreasAndEveryFarmWithWhyItIsLocked) {
    EnterHomeBase();
    AreaSelectPanel* prep = OpenFromTheHub();
    ASSERT_NE(prep, nullptr);
    EXPECT_EQ(driver.TextOf("AreaSelectPanel/Box/Warzone/Name"), "边境");
    // 3 waits for 1; farm 5 belongs to no warzone.
    EXPECT_EQ(AreaNames(), (std::vector<std::string>{"边境平原", "无粮之地", "丰饶农庄"}));
    // The farm is offered although the current warzone is -1. The lock text names warzone 1, whose
    // farmAreaLst holds it.
    EXPECT_EQ(driver.TextOf(Area(2) + "/Lock"), "完成【黑石要塞】解锁");
    EXPECT_TRUE(driver.IsVisible(Area(2) + "/Type/Locked"));
    EXPECT_TRUE(driver.IsVisible(Area(0) + "/Type/Story"));
    // The first area is chosen; a locked one can be looked at but not started.
    ASSERT_TRUE(prep->selectedData);
    // Nothing was clicked yet: opening the panel selects the first row by itself.
    EXPECT_EQ(prep->selectedData->config->ID, 1);
    EXPECT_TRUE(driver.IsVisible("AreaSelectPanel/Box/Team/StartBtns/StartBtn"));
    EXPECT_TRUE(driver.Click(Area(2)));
    driver.Frames(1);
    EXPECT_FALSE(driver.IsVisible("AreaSelectPanel/Box/Team/StartBtns"));
    // Called directly because the buttons are hidden: the method has to refuse a locked area on
    // its own, not rely on the missing button.
    prep->StartArea();
    EXPECT_EQ(player().shipData->shipState, Base::EShipState::Fly);
    EXPECT_TRUE(HasHint("完成【黑石要塞】解锁"));

    // A completed area opens the next; in test mode every area is offered, unlocked.
    player().completedAreaLst.push_back(1);
    // Closed and opened again so that the list is built anew from the changed completedAreaLst.
    prep->ClosePanel();
    driver.Frames(1);
    ASSERT_NE(OpenFromTheHub(), nullptr);
    // Area 3 takes its place from the warzone's areaLst (1, 3, 4), so it comes between the other
    // two and not at the end.
    EXPECT_EQ(AreaNames(), (std::vector<std::string>{"边境平原", "古墓深处", "无粮之地", "丰饶农庄"}));
    EXPECT_TRUE(driver.IsVisible(Area(0) + "/Completed"));
    player().testMissionMode = true;
    // The mode is read while the list is built, so a refresh is needed. The panel is asked for
    // again because it was reopened after prep was taken.
    Prep()->RefreshCampaignLst();
    driver.Frames(1);
    // Farm 5, which has no warzone, now appears. Area 6 still does not: it is in the list of
    // warzone 7, not of the current one.
    EXPECT_EQ(AreaNames(), (std::vector<std::string>{"边境平原", "古墓深处", "无粮之地", "丰饶农庄", "无主农庄"}));
    // Row 3 is farm 2, the same farm that showed the Locked mark before test mode.
    EXPECT_TRUE(driver.IsVisible(Area(3) + "/Type/Other"));
}

TEST_F(ExpeditionPrep, AWarzoneWithNoAreaChoosesNothingAndOffersNoStart) {
    // Area 6, the one entry of warzone 7, has no row here. The farms are left out too, since they
    // would be offered in whichever warzone is chosen.
    EnterHomeBase(R"({"data":[{"ID":1,"Name":"边境平原","areaType":0,"isEnable":true,"stageLst":[101]}]})");
    AreaSelectPanel* prep = OpenFromTheHub();
    ASSERT_NE(prep, nullptr);
    prep->ChangeWarzone(7);
    driver.Frames(1);
    EXPECT_TRUE(AreaNames().empty());
    // Area 1 was selected under the first warzone; the change has to drop it, or StartArea below
    // would start an area that is no longer listed.
    EXPECT_FALSE(prep->selectedData);
    EXPECT_FALSE(driver.IsVisible("AreaSelectPanel/Box/Team"));
    prep->StartArea();
    EXPECT_EQ(player().shipData->shipState, Base::EShipState::Fly);
}

TEST_F(ExpeditionPrep, SoldiersEatByTheirRankAndTheHeroForFree) {
    struct Case {
        int32_t profession;
        int32_t food;  // at a base cost of 3
    };
    // No home base is entered: the cost is a static function of the given roles and the area's
    // base cost, so the profession rows are enough.
    for (const Case c : {Case{2000, 3}, Case{1003, 4}, Case{2105, 6}}) {
        const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(c.profession);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(AreaSelectPanel::GetFoodCost({Base::Utils::GetAdventurer(*row, 1, 1, true)}, 3), c.food) << c.profession;
        // A base of 0 stays 0 for each of the three professions, so rank does not add food where
        // the area asks for none.
        EXPECT_EQ(AreaSelectPanel::GetFoodCost({Base::Utils::GetAdventurer(*row, 1, 1, true)}, 0), 0);
    }
}

TEST_F(ExpeditionPrep, AStartByClicksPaysFoodAndTicketTogetherOnceSavesAndLandsTheShip) {
    EnterHomeBase();
    AreaSelectPanel* prep = OpenFromTheHub();
    ASSERT_NE(prep, nullptr);
    const int32_t open = player().shipData->MaxSoldierCount();
    // The panel draws a slot for each soldier the highest leadership could allow, one less than
    // that limit, while `open` counts those usable now.
    const int32_t slots = player().shipData->GetTopLimit(Base::ETechnologyAttr::Leadership) - 1;
    // Two soldiers are picked below, so two slots must be open.
    ASSERT_GE(open, 2);
    EXPECT_EQ(static_cast<int32_t>(prep->unitInfoDataLst.size()), slots);
    // A slot the leadership has not opened says so.
    if (open < slots) {
        // Slots count from 0, so index `open` is the first closed one: with 3 open, slots 0 to 2
        // can be filled and Slot(3) is locked.
        EXPECT_TRUE(driver.Click(Slot(open)));
        EXPECT_TRUE(HasHint("请在主基地升级领导力!"));
        EXPECT_EQ(Picker(), nullptr);
    }
    EXPECT_TRUE(driver.Click(Slot(0)));
    driver.Frames(1);
    ASSERT_NE(Picker(), nullptr);
    // The limit is the number of open slots, not 1 for the clicked slot: one visit to the picker
    // can fill the whole team.
    EXPECT_EQ(Picker()->args.limit, open);
    EXPECT_EQ(Guids(Picker()->args.roles), Guids(player().GetFreeCityRoleLst(true)));
    Pick(2);
    ASSERT_TRUE(prep->unitInfoDataLst[0].role && prep->unitInfoDataLst[1].role);
    EXPECT_FALSE(prep->unitInfoDataLst[2].role);
    const int32_t food = AreaSelectPanel::GetFoodCost(prep->GetNeedFoodActorLst(), 3);
    // Food comes first, then the area's tickets; the comparison depends on that order.
    EXPECT_EQ(prep->GetCostLst(true), (std::vector<Config::ItemKVP>{{kFood, food}, {kTicket, 1}}));

    // Food but no ticket: nothing taken, nothing starts.
    SetStore(kFood, food + 5);
    EXPECT_TRUE(driver.Click("AreaSelectPanel/Box/Team/StartBtns/StartBtn"));
    driver.Frames(1);
    EXPECT_TRUE(HasHint("所需物品不足!"));
    // Both costs are checked before either is taken, so the food is still whole although there was
    // enough of it.
    EXPECT_EQ(Store(kFood), food + 5);
    EXPECT_EQ(player().shipData->shipState, Base::EShipState::Fly);
    EXPECT_EQ(saver->saves, 0);

    SetStore(kTicket, 1);
    // Copied before the start, so the later check does not depend on what the panel's slots hold
    // once the run is on.
    const std::vector<std::string> soldiers{prep->unitInfoDataLst[0].role->guid, prep->unitInfoDataLst[1].role->guid};
    EXPECT_TRUE(driver.Click("AreaSelectPanel/Box/Team/StartBtns/StartBtn"));
    driver.Frames(3);
    EXPECT_EQ(player().shipData->shipState, Base::EShipState::LandMission);
    EXPECT_EQ(player().areaId, 1);
    // The store held food + 5, so 5 left means the cost was taken exactly once.
    EXPECT_EQ(Store(kFood), 5);
    EXPECT_EQ(Store(kTicket), 0);
    EXPECT_EQ(saver->saves, 1);
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::LandMissionPanel));
    for (const auto& guid : soldiers)
        EXPECT_TRUE(OnTheRun(guid));

    // A second press starts nothing more; nor does a new opening while the run is on.
    SetStore(kFood, food);
    // Food and ticket again cover a full start, so a shortage cannot be what stops the second one.
    SetStore(kTicket, 1);
    prep->StartArea();
    prep->ClosePanel();
    driver.Frames(1);
    // Opened directly, because the landed screen has taken the place of the hub whose button
    // OpenFromTheHub clicks.
    ui().OpenPanel(UIPanelType::AreaSelectPanel);
    driver.Frames(1);
    ASSERT_NE(Prep(), nullptr);
    Prep()->StartArea();
    driver.Frames(1);
    EXPECT_TRUE(HasHint("远征进行中，无法出发!"));
    EXPECT_EQ(Store(kFood), food);
    EXPECT_EQ(Store(kTicket), 1);
    EXPECT_EQ(saver->saves, 1);
}

TEST_F(ExpeditionPrep, AnAreaWithoutFoodCostStartsWithNoFoodInTheStore) {
    EnterHomeBase();
    AreaSelectPanel* prep = OpenFromTheHub();
    ASSERT_NE(prep, nullptr);
    EXPECT_TRUE(driver.Click(Area(1)));  // 无粮之地
    driver.Frames(1);
    EXPECT_TRUE(prep->GetCostLst(false).empty());
    // With true the food entry stays in the list even at 0, so the payment must accept a cost of 0
    // from an empty store.
    EXPECT_EQ(prep->GetCostLst(true), (std::vector<Config::ItemKVP>{{kFood, 0}}));
    // No soldier was picked: empty slots do not hold back a start.
    EXPECT_TRUE(driver.Click("AreaSelectPanel/Box/Team/StartBtns/StartBtn"));
    driver.Frames(2);
    EXPECT_EQ(player().shipData->shipState, Base::EShipState::LandMission);
    EXPECT_EQ(player().areaId, 4);
}

TEST_F(ExpeditionPrep, AStartThatFailsToBuildItsStageKeepsTheFoodAndTheTicket) {
    EnterHomeBase();
    AreaSelectPanel* prep = OpenFromTheHub();
    ASSERT_NE(prep, nullptr);
    prep->ChangeWarzone(7);
    driver.Frames(1);
    // ChangeWarzone selects the new warzone's first area, so no click on a row is needed.
    ASSERT_EQ(prep->selectedData->config->ID, 6);
    EXPECT_TRUE(driver.Click(Slot(0)));
    driver.Frames(1);
    Pick(1);
    // Stock for both costs is there, so the refusal comes from stage 99999 and shows that the
    // stage is built before anything is paid.
    SetStore(kFood, 10);
    SetStore(kTicket, 1);
    EXPECT_TRUE(driver.Click("AreaSelectPanel/Box/Team/StartBtns/StartBtn"));
    driver.Frames(2);
    EXPECT_TRUE(HasHint("关卡数据错误！"));
    EXPECT_EQ(player().shipData->shipState, Base::EShipState::Fly);
    EXPECT_EQ(Store(kFood), 10);
    EXPECT_EQ(Store(kTicket), 1);
    EXPECT_EQ(saver->saves, 0);
}

TEST_F(ExpeditionPrep, VeteransLeaveOutTheSlottedSoldiersAndMoveOnlyWhenTheRunBegins) {
    EnterHomeBase();
    AreaSelectPanel* prep = OpenFromTheHub();
    ASSERT_NE(prep, nullptr);
    EXPECT_TRUE(driver.Click(Slot(0)));
    driver.Frames(1);
    Pick(1);
    const std::string slotted = prep->unitInfoDataLst[0].role->guid;
    EXPECT_TRUE(driver.Click("AreaSelectPanel/Box/Team/StartBtns/StartWithRoleBtn"));
    driver.Frames(1);
    ASSERT_NE(Picker(), nullptr);
    const auto offered = Guids(Picker()->args.roles);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), slotted), 0);
    // Filling a slot does not take the soldier off the free city list; the picker leaves him out
    // itself. With 4 free roles and one slotted, 3 are offered.
    EXPECT_EQ(offered.size() + 1, player().GetFreeCityRoleLst(true).size());
    ASSERT_FALSE(offered.empty());
    // The first offered role is the one Pick(1) clicks.
    const std::string veteran = offered.front();

    // Refused for want of a ticket: the veteran stays in the city.
    Pick(1);
    EXPECT_EQ(player().shipData->shipState, Base::EShipState::Fly);
    EXPECT_TRUE(player().IsCityRole(veteran));

    SetStore(kFood, 50);
    SetStore(kTicket, 1);
    EXPECT_TRUE(driver.Click("AreaSelectPanel/Box/Team/StartBtns/StartWithRoleBtn"));
    driver.Frames(1);
    // The refused start changed neither the slots nor the city, so the first row is the same
    // veteran again.
    Pick(1);
    EXPECT_EQ(player().shipData->shipState, Base::EShipState::LandMission);
    EXPECT_FALSE(player().IsCityRole(veteran));
    EXPECT_TRUE(OnTheRun(veteran));
    // One save for the run that began, none for the refused attempt.
    EXPECT_EQ(saver->saves, 1);
}

TEST_F(ExpeditionPrep, ATemplateFillsOnlyTheOpenSlotsAndOnlyForItsOwnAccount) {
    EnterHomeBase();
    AreaSelectPanel* prep = OpenFromTheHub();
    ASSERT_NE(prep, nullptr);
    const int32_t open = player().shipData->MaxSoldierCount();
    const int32_t slots = static_cast<int32_t>(prep->unitInfoDataLst.size());
    // One city role more than the slots that are open.
    for (int i = 0; i < 4 && static_cast<int32_t>(player().GetFreeCityRoleLst(true).size()) <= open; ++i)
        player().AddCityRole(std::make_shared<Base::SerializableRoleData>(*Base::Utils::GetSpecialRole(2000, 1, 1, true)), true);
    // Read again after the roles were added, so the template holds them too.
    auto roles = player().GetFreeCityRoleLst(true);
    ASSERT_GT(static_cast<int32_t>(roles.size()), open) << "a template with more roles than open slots";
    auto teamTemplate = std::make_shared<Base::TeamTemplate>();
    teamTemplate->accountId = player().accountId;
    teamTemplate->roleLst = roles;

    // The template arrives as a message, not a click, so the panel must be listening while it is
    // open.
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::ApplyTeamTemplate, Base::MsgParam::Of(teamTemplate));
    driver.Frames(1);
    for (int32_t i = 0; i < slots; ++i) {
        SCOPED_TRACE(i);
        // A slot is filled exactly when it is open: with 2 open of 5, slots 0 and 1 get a role,
        // and 2 to 4 stay empty and locked.
        EXPECT_EQ(prep->unitInfoDataLst[static_cast<std::size_t>(i)].role != nullptr, i < open);
        EXPECT_EQ(prep->unitInfoDataLst[static_cast<std::size_t>(i)].isLocked, i >= open);
    }
    // Counts the roles that met a locked slot; roles beyond the last slot are not counted. With 3
    // open of 9 and 4 roles, min(4, 9) - 3 gives 1.
    const int32_t unapplied = std::min<int32_t>(static_cast<int32_t>(roles.size()), slots) - open;
    EXPECT_TRUE(HasHint(std::to_string(unapplied) + "位角色未成功应用!"));

    auto foreign = std::make_shared<Base::TeamTemplate>(*teamTemplate);
    foreign->accountId = player().accountId + 1;
    // Emptied so that applying it would clear the slots; a role still in slot 0 then shows the
    // template was refused. It is a copy, so the first template keeps its roles.
    foreign->roleLst.clear();
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::ApplyTeamTemplate, Base::MsgParam::Of(foreign));
    driver.Frames(1);
    EXPECT_TRUE(HasHint("非法模板!"));
    EXPECT_TRUE(prep->unitInfoDataLst[0].role);  // left as it was
}

TEST_F(ExpeditionPrep, TheWarzonePickerAndTheTemplateScreensOpenWithWhatTheyNeed) {
    EnterHomeBase();
    AreaSelectPanel* prep = OpenFromTheHub();
    ASSERT_NE(prep, nullptr);
    EXPECT_TRUE(driver.Click("AreaSelectPanel/Box/Warzone/ChangeBtn"));
    driver.Frames(1);
    ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::WarzoneSelectPanel));
    // Kept in a local because the pointer from any_cast points into it. The cast gives null unless
    // the panel was handed exactly this function type.
    const std::any given = ui().GetCachedPanel(UIPanelType::WarzoneSelectPanel)->GetExtraParamByIndex(0);
    const auto* choose = std::any_cast<std::function<void(int32_t)>>(&given);
    ASSERT_TRUE(choose && *choose);
    (*choose)(1);
    // No frame runs between the call and this check: the choice must redraw the name at once.
    EXPECT_EQ(driver.TextOf("AreaSelectPanel/Box/Warzone/Name"), "黑石要塞");
    ui().ClosePanel(std::string(PanelName(UIPanelType::WarzoneSelectPanel)));
    driver.Frames(1);

    EXPECT_TRUE(driver.Click("AreaSelectPanel/Box/Team/LoadTemplateBtn"));
    driver.Frames(1);
    // With no template saved, the button gives a hint in place of an empty list.
    EXPECT_TRUE(HasHint("暂未配置战术小队!"));
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::TeamTemplatePanel));

    // Saved as named, then listed.
    EXPECT_TRUE(driver.Click(Slot(0)));
    driver.Frames(1);
    Pick(1);
    EXPECT_TRUE(driver.Click("AreaSelectPanel/Box/Team/SaveTemplateBtn"));
    driver.Frames(1);
    EXPECT_TRUE(driver.Click("ConfirmMessageBox/Box/Confirm1Btn"));
    driver.Frames(2);
    driver.Type("InputTextPanel/Box/Input", "先锋队");
    EXPECT_TRUE(driver.Click("InputTextPanel/Box/ConfirmBtn"));
    driver.Frames(2);
    ASSERT_EQ(player().teamTemplateLst.size(), 1u);
    EXPECT_EQ(player().teamTemplateLst[0]->name, "先锋队");
    // One slot was filled, so one role is saved; the empty slots add no null entries.
    ASSERT_EQ(player().teamTemplateLst[0]->roleLst.size(), 1u);
    EXPECT_EQ(player().teamTemplateLst[0]->roleLst[0]->guid, prep->unitInfoDataLst[0].role->guid);
    EXPECT_TRUE(HasHint("模板已保存"));
    // Storing the template saves the game once, although no run was started.
    EXPECT_EQ(saver->saves, 1);
    EXPECT_TRUE(driver.Click("AreaSelectPanel/Box/Team/LoadTemplateBtn"));
    driver.Frames(1);
    ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::TeamTemplatePanel));
    const std::any listed = ui().GetCachedPanel(UIPanelType::TeamTemplatePanel)->GetExtraParamByIndex(0);
    const auto* templates = std::any_cast<std::vector<std::shared_ptr<Base::TeamTemplate>>>(&listed);
    ASSERT_NE(templates, nullptr);
    // Shared pointers compare by address, so the panel must be given the player's own template
    // objects, in the same order, not copies.
    EXPECT_EQ(*templates, player().teamTemplateLst);
}

}  // namespace
}  // namespace Varnok::Testing
