// The landed-expedition screen over a real run of the first area: what it shows of the stage and
// the party, what choosing a target leads to (taken, fought, refused), the march once per press,
// the current building kept through a load, the ways out of the run, the mission equipment given
// to a reinforcement role, and the test control kept out of a player's game.
#include <gtest/gtest.h>

#include "client/ClientServices.h"
#include "client/SceneInitiators.h"
#include "client/Widgets.h"
#include "client/screens/common/ChooseRolePanel.h"
#include "client/screens/expedition/CurBuildingInfo.h"
#include "client/screens/expedition/LandMissionPanel.h"
#include "client/screens/expedition/LandMissionWidgets.h"
#include "config/AreaConfig.h"
#include "config/BuildingConfig.h"
#include "config/GameConsts.h"
#include "config/SimpleBuildingConfig.h"
#include "config/StageConfig.h"
#include "core/Random.h"
#include "platform/base/Format.h"
#include "units/Adventurer.h"
#include "platform/base/Settings.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "player/ShipData.h"
#include "units/EquipData.h"
#include "world/CellBuilding.h"
#include "world/Expedition.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"
#include "world/WorldServices.h"
#include "world/WorldUtils.h"
#include "support/ClientFixture.h"
#include "support/ExpeditionRunFixture.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
using Base::CellBuildingPtr;
using Base::GameConsts;

// Runs the landed screen on a live expedition and compares what it draws with the world and the
// player behind it. Land brings a test to the open screen; from there tests change buildings,
// points or card lists directly and then refresh, reopen or send a message, because the screen has
// to be told of such changes. world, slots and screen look their object up on each call, so they
// follow a march, a reload or a reopened panel. Clicks go through the driver, with frames stepped
// before the result is read.
constexpr const char* kTargets = "LandMissionPanel/Targets/List/Target";

// Holds the landing, the lookups and the shared end-of-run check. preBattleStarts counts the
// PreBattleStart messages sent since landing, which lets a test tell one opening of the pre-battle
// screen from two.
class LandedScreen : public ExpeditionRunTest {
protected:
    ~LandedScreen() override {
        // The listener captures this fixture, so it has to go before the object does; the message
        // manager is a shared instance and would otherwise keep calling into a destroyed test.
        Base::MsgManager::Instance().RemoveListener(this, Base::EEvent::PreBattleStart);
        Common::Settings::Reload();
    }
    // A new game in the home base, then a run of the first area with every free city role: the
    // landed screen replaces the hub.
    void Land() {
        ASSERT_NO_FATAL_FAILURE(LandFromTheHomeBase());
        Settle();
        ASSERT_NE(screen(), nullptr);
        ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::LandMissionPanel));
        ASSERT_FALSE(ui().IsPanelOpening(UIPanelType::ShipPanel));
        // Added only once the landing has settled, so the count starts from zero whatever was sent
        // on the way. Passing this as the owner is what lets the destructor take the listener off
        // again.
        Base::MsgManager::Instance().AddListener(
            this, Base::EEvent::PreBattleStart, [this](const Base::MsgParam&) { ++preBattleStarts; }, -1, false);
    }
    // Valid only during a run: CurWorld is null once the crew is home, which is why EndRunBy asks
    // for it directly instead of calling this.
    Base::StageWorld& world() { return *Base::WorldPlayerServices().CurWorld(); }
    // The world's own list by reference, so assigning to slots()[i] really replaces the building
    // in that place.
    std::vector<CellBuildingPtr>& slots() { return world().buildingData.buildings; }
    LandMissionPanel* screen() { return ui().GetCachedPanel<LandMissionPanel>(UIPanelType::LandMissionPanel); }
    bool CurShown() { return screen()->curBuildingRoot->gameObject()->activeInHierarchy(); }
    bool HintShown(const std::string& text) { return driver.Dump().find(text) != std::string::npos; }
    // Slot i as an undefended building of the enemy, the list drawn again.
    CellBuildingPtr Undefended(std::size_t i) {
        // The building is altered in place, and the returned pointer is the one in the slot, so a
        // test can compare it with the world's current building later. The enemy is made owner so
        // that taking it shows as a change of owner.
        auto b = slots()[i];
        b->embattleConfigs.clear();
        b->owner = GameConsts::EvilGuild;
        screen()->RefreshTargets();
        return b;
    }
    bool ClickTarget(std::size_t i) {
        // The result says whether the press reached the target; what the press led to is for the
        // caller to check after the two frames.
        const bool reached = driver.Click(std::string(kTargets) + "[" + std::to_string(i) + "]");
        driver.Frames(2);
        return reached;
    }
    // The run left by that button: the game-over screen opens over this one with the outcome and
    // the run still on; its leave brings the crew home with one run counted in each career (a
    // second press changes nothing) and the hub back.
    void EndRunBy(const std::string& button, Base::EGameOverType type, const std::string& offers) {
        Land();
        // Guids are kept instead of pointers, because the formation is emptied when the run ends
        // and the roles are then looked up among the city roles. Roles that are not city soldiers
        // are left out, since they are not expected home.
        std::vector<std::string> crew;
        for (const auto& e : player().embattleConfigs)
            if (e->role && e->role->isCitySoldier) crew.push_back(e->role->guid);
        ASSERT_FALSE(crew.empty());
        ASSERT_TRUE(driver.Click("LandMissionPanel/Side/Buttons/" + button)) << driver.Dump();
        driver.Frames(3);
        ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::GameOverPanel));
        const auto arg = ui().GetCachedPanel(UIPanelType::GameOverPanel)->GetExtraParamByIndex(0);
        // The pointer form of any_cast gives null on a wrong type, so a screen opened with another
        // argument fails here instead of throwing on the next line.
        ASSERT_NE(std::any_cast<Base::EGameOverType>(&arg), nullptr);
        EXPECT_EQ(std::any_cast<Base::EGameOverType>(arg), type);
        // Opening the game-over screen must not end the run by itself: the ship state and the
        // landed screen stay as they were until the leave button is pressed.
        EXPECT_EQ(player().shipData->shipState, Base::EShipState::LandMission);
        EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::LandMissionPanel));
        ASSERT_TRUE(driver.Click("GameOverPanel/Box/Offers/" + offers + "/Row/LeaveBtn")) << driver.Dump();
        driver.Frames(14);
        EXPECT_EQ(player().shipData->shipState, Base::EShipState::Fly);
        EXPECT_EQ(Base::WorldPlayerServices().CurWorld(), nullptr);
        EXPECT_TRUE(player().embattleConfigs.empty());
        EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::ShipPanel));
        EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::LandMissionPanel));
        for (const auto& guid : crew) {
            const auto role = std::find_if(player().cityRoleLst.begin(), player().cityRoleLst.end(),
                                           [&](const Base::RoleDataPtr& r) { return r && r->guid == guid; });
            ASSERT_NE(role, player().cityRoleLst.end());
            EXPECT_FALSE((*role)->enterMission);
            // The three outcomes are added up so that the same check serves each way out: 1 means
            // that the run was counted, and under one heading only.
            EXPECT_EQ((*role)->career->winTime + (*role)->career->retreatTime + (*role)->career->loseTime, 1);
        }
    }
    int preBattleStarts = 0;
};

TEST_F(LandedScreen, ItShowsTheStagesTargetsThePartyAndTheStageText) {
    Land();
    const auto* stage = world().GetStageConfig();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(screen()->missionInfoText->text(), Common::StrFormat("{0} {1}/{2}", stage->Name, world().moveTime, world().maxMoveTime));
    // Target i must show slot i, so a list drawn in another order fails even when the names are
    // all there.
    for (std::size_t i = 0; i < slots().size(); ++i) {
        SCOPED_TRACE(i);
        const auto* row = Config::GetConfig<Config::BuildingConfig>(slots()[i]->id);
        EXPECT_EQ(driver.TextOf(std::string(kTargets) + "[" + std::to_string(i) + "]/Title/Name"),
                  row->Name + Common::StrFormat(" Lv.{0}", slots()[i]->level));
    }
    int32_t formation = 0;
    // Formation entries without a role draw nothing, so they are not counted.
    for (const auto& e : player().embattleConfigs) formation += e && e->role ? 1 : 0;
    int32_t shown = 0;
    // Inactive children of the list are skipped: just the shown ones stand for party members.
    for (const auto& child : screen()->embattledUnitLstRoot->gameObject()->children()) shown += child->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, formation);
    EXPECT_FALSE(CurShown());
}

TEST_F(LandedScreen, AnUndefendedBuildingIsTakenAndShowsItsViewADefendedOneOpensThePreBattleScreenOnce) {
    Land();
    auto open = Undefended(0);
    ASSERT_TRUE(ClickTarget(0));
    EXPECT_EQ(open->owner, GameConsts::PlayerGuild);
    EXPECT_EQ(world().curBuilding, open);
    ASSERT_TRUE(CurShown());
    EXPECT_EQ(screen()->curBuildingRoot->curBuilding, open);
    EXPECT_EQ(screen()->curBuildingRoot->buildingName->text(), Config::GetConfig<Config::BuildingConfig>(open->id)->Name);
    // Taking an undefended building must not announce a battle, so the count is still zero before
    // the defended one is pressed.
    EXPECT_EQ(preBattleStarts, 0);

    // The list's size stands for not found. The loop ends at the first enemy building with
    // soldiers, and the assertion after it stops the test when there is none.
    std::size_t defended = slots().size();
    for (std::size_t i = 0; i < slots().size() && defended == slots().size(); ++i)
        if (slots()[i]->HasSoldier() && slots()[i]->owner == GameConsts::EvilGuild) defended = i;
    ASSERT_LT(defended, slots().size());
    ASSERT_TRUE(ClickTarget(defended));
    EXPECT_EQ(preBattleStarts, 1);
    ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::PreBattleInfoPanel));
    const auto arg = ui().GetCachedPanel(UIPanelType::PreBattleInfoPanel)->GetExtraParamByIndex(0);
    const auto* given = std::any_cast<CellBuildingPtr>(&arg);
    // The cast asks for the exact type CellBuildingPtr, so the panel's first argument must be the
    // shared pointer itself; the next check then compares it with the slot's building.
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(*given, slots()[defended]);
    // The pre-battle screen's march makes its building current on the way into the battle: the
    // landed screen does not answer with a second pre-battle screen.
    world().ChangeCurBuilding(slots()[defended]);
    driver.Frames(1);
    EXPECT_EQ(preBattleStarts, 1);
}

TEST_F(LandedScreen, ADeadEndIsRefusedAndALockedBuildingWithoutEventsShowsNothing) {
    Land();
    auto before = world().curBuilding;
    auto deadEnd = Base::CellBuilding::Create(GameConsts::DeadEnd, 0, 0);
    deadEnd->owner = GameConsts::EvilGuild;
    // The dead end takes over the coordinate of the building it replaces, so only the kind of the
    // slot changes.
    deadEnd->coord = slots()[1]->coord;
    slots()[1] = deadEnd;
    screen()->RefreshTargets();
    ASSERT_TRUE(ClickTarget(1));
    EXPECT_TRUE(HintShown("此路不通!"));
    // A refusal leaves the current building as it was, besides giving the hint.
    EXPECT_EQ(world().curBuilding, before);
    EXPECT_FALSE(CurShown());

    auto locked = slots()[0];
    locked->owner = GameConsts::PlayerGuild;
    // Owned by the player, marked not to be quit, and with both event lists emptied. The press
    // still makes it the current building, but its view stays hidden.
    locked->preBattleNotQuit = true;
    locked->events.clear();
    locked->triggerEventLst.clear();
    ASSERT_TRUE(ClickTarget(0));
    EXPECT_EQ(world().curBuilding, locked);
    EXPECT_FALSE(CurShown());
}

TEST_F(LandedScreen, TheMarchShowsItsProgressCappedAndRunsOncePerPressUnderTheBlackScreen) {
    Land();
    const int32_t need = player().GetAreaConfig()->moveNeedExplorePoint;
    ASSERT_GT(need, 0);
    EXPECT_FALSE(screen()->marchBtnObj->activeSelf());
    // Four points over the need: with a need of 10 the text reads 14/10 while the bar stops at 1.
    // The points are written straight into the world, so the message must be sent for the screen
    // to follow.
    world().explorePoint = need + 4;
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::ExplorePointChanged);
    EXPECT_EQ(screen()->stageProcessText->text(), Common::StrFormat("{0}/{1}", need + 4, need));
    EXPECT_FLOAT_EQ(screen()->stageProcess->value(), 1.0f);
    ASSERT_TRUE(screen()->marchBtnObj->activeSelf());

    const int32_t moves = world().moveTime;
    // Holding the old building keeps its memory in use, so the comparison after the march cannot
    // be fooled by a new building at the same address.
    const auto firstSlot = slots()[0];
    ASSERT_TRUE(driver.Click("LandMissionPanel/Side/March/MarchBtn"));
    screen()->ClickMarch();  // a second press while the screen goes black
    EXPECT_EQ(world().moveTime, moves);  // nothing before the screen is black
    driver.Seconds(1.5);
    // One move for two presses. The points go back to 0 and the four spare ones are not carried
    // over.
    EXPECT_EQ(world().moveTime, moves + 1);
    EXPECT_EQ(world().explorePoint, 0);
    EXPECT_NE(slots()[0], firstSlot);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::BlackScreenPanel));

    // Short of explore points the press changes nothing.
    screen()->ClickMarch();
    // The march above left 0 points, so this wait, as long as the one that let the first march
    // through, must show no further move.
    driver.Seconds(1.5);
    EXPECT_EQ(world().moveTime, moves + 1);
}

TEST_F(LandedScreen, TheCurrentBuildingIsShownAgainAfterTheGameIsLoaded) {
    Land();
    auto open = Undefended(2);
    ASSERT_TRUE(ClickTarget(2));
    ASSERT_TRUE(CurShown());
    // Kept for its address alone, to show that the world after the load is another object; it is
    // not read through again.
    const auto* before = &world();
    // The text is taken while the building is current, and the canvas is cleared before the load,
    // so the screen opened afterwards is drawn from the loaded player.
    const std::string text = Base::SaveStore::SaveText(player());
    ui().ClearCanvas();
    auto loaded = Base::SaveStore::FromSaveText(text);
    ASSERT_EQ(Base::CurrentPlayerSlot(), loaded);
    auto again = Base::WorldPlayerServices().CurWorld();
    ASSERT_TRUE(again && again->curBuilding);
    EXPECT_NE(again.get(), before);  // read back from the save
    // Compares pointers, not contents: after the load the current building must be the very object
    // in slot 2, or a change to one would not show in the other.
    EXPECT_EQ(again->curBuilding, again->buildingData.buildings[2]);
    EXPECT_EQ(again->curBuilding->coord, open->coord);
    ui().OpenPanel(UIPanelType::LandMissionPanel);
    driver.Frames(2);
    ASSERT_TRUE(CurShown());
    EXPECT_EQ(screen()->curBuildingRoot->curBuilding, again->curBuilding);
}

TEST_F(LandedScreen, BackFromABattleTheBattlefieldIsSearchedOnceAndTheBuildingShownABuildingOfIdZeroIsLeft) {
    Land();
    auto won = slots()[0];
    won->owner = GameConsts::PlayerGuild;
    won->embattleConfigs.clear();
    won->normalReward->Clear();
    // The score is the only reward left in the building, so the player's total must rise by
    // exactly 7.
    won->normalReward->AddItem(Base::SpecialItem::Score, 7);
    const int32_t score = player().Score();
    // Stands in for coming back from a battle: the screen looks at battleBuilding when it opens,
    // so it is closed and opened again.
    world().battleBuilding = won;
    ui().ClosePanel(std::string(PanelName(UIPanelType::LandMissionPanel)));
    ui().OpenPanel(UIPanelType::LandMissionPanel);
    driver.Frames(2);
    EXPECT_EQ(player().Score(), score + 7);
    EXPECT_FALSE(won->HasReward());
    // The reward is emptied and the battle building cleared, so a later opening finds nothing to
    // search a second time.
    EXPECT_EQ(world().battleBuilding, nullptr);
    EXPECT_NE(driver.Dump().find("搜索战场后"), std::string::npos) << driver.Dump();
    ASSERT_TRUE(CurShown());
    EXPECT_EQ(screen()->curBuildingRoot->curBuilding, won);

    auto nothing = Base::CellBuilding::Create(won->id, 0, 0);
    // Created from a real id and zeroed afterwards. On opening, the screen passes such a building
    // by and leaves it in battleBuilding, where the one above was cleared.
    nothing->id = 0;
    world().battleBuilding = nothing;
    ui().ClosePanel(std::string(PanelName(UIPanelType::LandMissionPanel)));
    ui().OpenPanel(UIPanelType::LandMissionPanel);
    driver.Frames(2);
    EXPECT_EQ(world().battleBuilding, nothing);
}

TEST_F(LandedScreen, RetreatEndsTheRunThroughGameOverOnceAndTheHubShowsAgain) {
    // The last argument names the group of offers holding the leave button: retreat shares its
    // group with a win, surrender has its own.
    EndRunBy("RetreatBtn", Base::EGameOverType::Retreat, "WinOrRetreat");
}

TEST_F(LandedScreen, SurrenderEndsTheRunThroughGameOverOnceAndTheHubShowsAgain) {
    EndRunBy("ExitBtn", Base::EGameOverType::Surrender, "Surrender");
}

TEST_F(LandedScreen, AMissionPieceReachesAReinforcementRoleAndStaysWhenTheRoleHasGone) {
    Land();
    ASSERT_FALSE(player().embattleConfigs.empty());
    // One formation role moved to a reinforcement slot.
    auto moved = player().embattleConfigs.back();
    player().embattleConfigs.pop_back();
    // The role now stands in the reinforcement list alone, so being offered in the chooser can
    // only come from there.
    player().reinforceConfigs.push_back(std::make_shared<Base::EmbattleData>(9, moved->role));
    const std::string guid = moved->role->guid;
    auto piece = Base::Utils::GenerateEquip(1, 1, -1);
    ASSERT_TRUE(piece);
    player().AddModify(piece);
    // Made with the first piece's equip id but a separate object, which is why the counts below
    // look for the pointer and not for the id.
    auto second = Base::Utils::GenerateEquip(piece->equipId, 1, -1);
    player().AddModify(second);
    driver.Frames(1);
    EXPECT_EQ(screen()->heroRoot->equipBagText->text(), "2");

    // Hands a piece to the moved role by calling the chooser's own callback, and stops with the
    // confirm box open. The caller presses confirm, so it can change the player in between. An
    // assertion that fails in here leaves only the lambda, not the test.
    const auto give = [&](const Base::EquipPtr& p) {
        screen()->heroRoot->HandleOnClickEquip(p);
        driver.Frames(2);
        auto* chooser = ui().GetCachedPanel<ChooseRolePanel>(UIPanelType::ChooseRolePanel);
        ASSERT_NE(chooser, nullptr);
        std::shared_ptr<Base::Adventurer> role;
        for (const auto& r : chooser->args.roles)
            if (r->guid == guid) role = r;
        ASSERT_TRUE(role) << "the reinforcement role is offered";
        chooser->args.onClick(role, nullptr);
        driver.Frames(2);
    };
    give(piece);
    ASSERT_TRUE(driver.Click("Canvas/Top/ConfirmMessageBox/Box/Confirm1Btn")) << driver.Dump();
    driver.Frames(2);
    // This refers into the reinforcement list, so it must not be used once that list is cleared
    // below.
    const auto& record = player().reinforceConfigs.back()->role;
    ASSERT_TRUE(record->missionEquipLst);
    // The piece must be there exactly once, and the bag's count falls from 2 to 1 as it leaves the
    // expedition's list.
    EXPECT_EQ(std::count(record->missionEquipLst->begin(), record->missionEquipLst->end(), piece), 1);
    EXPECT_EQ(piece->lifeType, Base::EModifyLifeType::Mission_Bless);
    EXPECT_EQ(screen()->heroRoot->equipBagText->text(), "1");

    // The role leaves before the player confirms: the piece stays in the expedition's list.
    give(second);
    // Cleared between the choice and the confirm, so the confirmed role can no longer be found.
    // The piece must be neither lost nor doubled, and the bag still reads 1.
    player().reinforceConfigs.clear();
    ASSERT_TRUE(driver.Click("Canvas/Top/ConfirmMessageBox/Box/Confirm1Btn"));
    driver.Frames(2);
    EXPECT_EQ(std::count(player().modifyList.begin(), player().modifyList.end(), second), 1);
    EXPECT_EQ(screen()->heroRoot->equipBagText->text(), "1");
}

TEST_F(LandedScreen, TheTestControlIsHiddenAndRefusedInAPlayersGame) {
    Land();
    EXPECT_FALSE(driver.engine().quitRequested());
    EXPECT_FALSE(screen()->gmBtnObj->activeSelf());
    // Called directly, past the hidden button, because hiding it is not enough: the handler itself
    // has to refuse.
    screen()->OnClickGM();
    EXPECT_FALSE(driver.engine().quitRequested());
    data.Write("settings.json", R"({"dev.testControls": "1"})");
    Common::Settings::Reload();
    // The button's state is looked at on a fresh opening, after the settings have been read again.
    ui().ClosePanel(std::string(PanelName(UIPanelType::LandMissionPanel)));
    ui().OpenPanel(UIPanelType::LandMissionPanel);
    driver.Frames(1);
    EXPECT_TRUE(screen()->gmBtnObj->activeSelf());
}

TEST_F(LandedScreen, TheTargetItemsMarksTheBadgeAndTheStrategyBar) {
    Land();
    auto& b = *slots()[0];
    // The stage's boss building is marked as such whatever its enemy template.
    const int32_t id = b.id;
    // The id is borrowed for this one check and put back, since the lookups below need the
    // building's own row.
    b.id = world().GetStageConfig()->bossBuilding;
    EXPECT_EQ(TargetBuildingItem::HardLevelIndex(b), 2);
    b.id = id;
    b.normalReward->items.clear();
    b.normalReward->AddItem(Base::SpecialItem::ExplorePoint, 4);
    b.RoomData.TerrainType = Base::ETerrainType::None;
    // Uses the first world event of the building's row, or event 1 when the row lists none.
    b.AddTriggerEvent(Config::GetConfig<Config::BuildingConfig>(id)->worldEventLst.empty() ? 1 : Config::GetConfig<Config::BuildingConfig>(id)->worldEventLst.front());
    screen()->RefreshTargets();
    const std::string item = std::string(kTargets) + "[0]";
    EXPECT_EQ(driver.TextOf(item + "/ExplorePoint/Count"), "4");
    EXPECT_FALSE(driver.Find(item + "/Terrain/Terrain")->activeInHierarchy());

    auto* badge = screen()->curBuildingRoot->TerrainRoot;
    Base::FuncRoomData room;
    room.TerrainType = Base::ETerrainType::Forest;
    // An empty forest room shows the waiting-to-be-built text in half grey; once a ruin stands
    // there, the same badge shows the building's name with no green in its colour.
    badge->Init(room);
    EXPECT_EQ(badge->funcBuildingText->text(), "待建造");
    EXPECT_FLOAT_EQ(badge->funcBuildingText->color.r, 0.5f);
    EXPECT_EQ(badge->terrainSelect->SelectIdx(), 1);
    const auto rooms = room.GetAvailableSimpleBuilding();
    ASSERT_FALSE(rooms.empty());
    room.Build(*rooms.front(), Base::EFuncRoomState::Ruins);
    badge->Init(room);
    EXPECT_EQ(badge->funcBuildingText->text(), rooms.front()->Name);
    EXPECT_FLOAT_EQ(badge->funcBuildingText->color.g, 0.0f);

    // The special cards come after every ordinary one, a card twice when both lists hold it.
    player().strategyCardLst = {5, 7};
    player().spStrategyCardLst = {5};
    // The lists 5, 7 and 5 join to 5, 7, 5: nothing is merged or sorted, so the count shown is 3.
    EXPECT_EQ(StrategyCardRoot::Cards(), (std::vector<int32_t>{5, 7, 5}));
    screen()->strategyCardRoot->RefreshLst();
    EXPECT_EQ(screen()->strategyCardRoot->cardCountText->text(), "3");
    player().strategyCardLst.clear();
    player().spStrategyCardLst.clear();
    screen()->strategyCardRoot->RefreshLst();
    EXPECT_EQ(screen()->strategyCardRoot->cardCountText->text(), "0");
}

TEST_F(LandedScreen, TheScoutingGridSeesPrisonersAndChestsOnlyWhenScoutedCloseEnough) {
    Land();
    auto building = slots()[0];
    building->owner = Base::GameConsts::EvilGuild;
    ASSERT_FALSE(player().embattleConfigs.empty());
    // Copies of a party member serve as the enemies, so that they have complete role data; the
    // actor type is then changed on the chest and the prisoner.
    auto soldier = std::make_shared<Base::SerializableRoleData>(*player().embattleConfigs.front()->role);
    auto chest = std::make_shared<Base::SerializableRoleData>(*soldier);
    chest->actorType = Base::EActorType::Chest;
    auto prisoner = std::make_shared<Base::SerializableRoleData>(*chest);
    prisoner->actorType = Base::EActorType::Prisoner;
    building->embattleConfigs = {std::make_shared<Base::EmbattleData>(0, soldier),
                                 std::make_shared<Base::EmbattleData>(4, prisoner), std::make_shared<Base::EmbattleData>(8, chest)};
    // Each row gives a level and whether the prisoner and the chest are seen: level 1 shows the
    // soldier alone, level 2 adds the prisoner and level 3 the chest.
    const std::vector<std::tuple<int32_t, bool, bool>> levels = {{1, false, false}, {2, true, false}, {3, true, true}};
    for (const auto& [level, seesPrisoner, seesChest] : levels) {
        SCOPED_TRACE(level);
        const auto grid = CellInfo::ScoutSlots(*building, level);
        // The grid has nine places whatever is seen, and a role sits at its own formation
        // position, here 0, 4 and 8. Something not yet seen leaves its place without role data
        // instead of shortening the list.
        ASSERT_EQ(grid.size(), 9u);
        EXPECT_TRUE(grid[0].roleData);
        EXPECT_EQ(grid[4].roleData != nullptr, seesPrisoner);
        EXPECT_EQ(grid[8].roleData != nullptr, seesChest);
        EXPECT_FALSE(grid[0].isAllies);
    }
}

TEST_F(LandedScreen, TheScoutingGridNamesTheSideAndDrawsNineSlots) {
    Land();
    // A small widget built for this test. Its slot template hangs under an inactive node, so the
    // template itself is not drawn, and both grid fields point to the same list.
    AddTemplate("Prefab/UIElements/TestCellInfo", R"({"name":"TestCellInfo","rect":{"size":[300,300]},
      "components":[{"type":"CellInfo","cellName":"@Name","scountInfoRoot":"@Grid","scoutInfoListRoot":"@Grid"}],
      "children":[{"name":"Prefabs","active":false,"children":[{"name":"Slot","template":"Prefab/UIElements/BuildingUnitInfo"}]},
        {"name":"Name","components":[{"type":"Text"}]},
        {"name":"Grid","components":[{"type":"UIListRoot","itemTemplate":"@../Prefabs/Slot"}]}]})");
    auto* obj = driver.engine().Instantiate("Prefab/UIElements/TestCellInfo", screen()->gameObject());
    auto* info = obj->GetComponent<CellInfo>();
    ASSERT_NE(info, nullptr);
    auto building = slots()[0];
    const std::string name = Config::GetConfig<Config::BuildingConfig>(building->id)->Name;
    const std::vector<std::pair<int32_t, std::string>> sides = {
        {GameConsts::PlayerGuild, "(友)"}, {GameConsts::EvilGuild, "(敌)"}, {0, "(中立)"}};
    // The same widget is filled three times, so each side's suffix must replace the one before it.
    // Owner 0 belongs to neither side and reads as neutral.
    for (const auto& [owner, side] : sides) {
        building->owner = owner;
        info->SetCellInfo(building);
        EXPECT_EQ(info->cellName->text(), name + side);
    }
    // Nine after three fillings: the slots are reused, where adding to them would have given 27.
    int32_t slotsShown = 0;
    for (const auto& child : info->scoutInfoListRoot->gameObject()->children()) slotsShown += child->activeSelf() ? 1 : 0;
    EXPECT_EQ(slotsShown, 9);
    EXPECT_EQ(info->scoutedLevel, BuildingUnitInfo::FullyScouted);
}

}  // namespace
}  // namespace Varnok::Testing
