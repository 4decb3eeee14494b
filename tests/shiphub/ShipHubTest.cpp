// The ship hub over the drawn home base on a new game: the town dragged between the camera's
// limits with its overlays following, the overlays' names, countdowns, productions and notices,
// clicks on buildings and plots (the build popup paid and saved), the shopkeeper's tips, what an
// opening starts, and the test controls kept out of a player's game.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "client/ClientServices.h"
#include "client/SceneInitiators.h"
#include "client/UIDrag.h"
#include "client/screens/common/CounterDownItem.h"
#include "client/screens/home/BuildingBtn.h"
#include "client/screens/home/ShipPanel.h"
#include "config/HQBuildingConfig.h"
#include "config/RoomConfig.h"
#include "core/TimeManager.h"
#include "platform/base/Settings.h"
#include "platform/engine/Scene3D.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "player/PlayerServices.h"
#include "player/ShipData.h"
#include "player/Warehouse.h"
#include "support/ClientFixture.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
using Base::EHQBuildingType;

// Runs the hub over a real home base loaded from a new game. Most tests follow one path: change
// the player's data directly, dispatch the matching event, then read the overlay or the screen
// that should have answered. Slots tie it together: a building's configuration gives its slot, the
// slot gives the model in the town, and the overlay is found by that model. EnterHomeBase has to
// come first, because player, town, hub and save counter exist only after it. Anything that
// rebuilds the town replaces models, so overlays are looked up again at each use and not kept.
constexpr const char* kOverlays = "ShipPanel/DragPanel/BuildingBtnRoot";

// Drops any player left in the slot before and after each test, as the slot is shared by the whole
// program.
class ShipHub : public ClientTest {
protected:
    ShipHub() {
        Base::CurrentPlayerSlot().reset();
        RegisterClientServices();
    }
    ~ShipHub() override {
        // The panels go first, while the player and the services they draw from are still there.
        ui().ClearCanvas();
        Base::CurrentPlayerSlot().reset();
        Base::UnregisterPlayerServices();
        // Puts a plain implementation back, so that later tests do not call into the client's own
        // services.
        Base::RegisterModelClientServices(std::make_shared<Base::IModelClientServices>());
        // One test turns the developer setting on, so the settings are read again on the way out.
        Common::Settings::Reload();
    }
    // The title screen, then the main mode into the home base on a new game; saves are counted
    // from then on.
    void EnterHomeBase(int32_t portrait = 0) {
        Boot();
        Base::RegisterPlayerServices();
        // Creates the player; player() must not be used before this.
        ClientPlayerServices().ResetGame();
        // Set before the scene starts, because the hub decides on opening between role creation
        // (-1) and the first story.
        player().portraitIndex = portrait;
        ClientInitiator::Instance().StartRider(false);
        // The title, the scene change and the hub's opening are spread over several frames.
        driver.Frames(14);
        ASSERT_TRUE(SceneLoaded("RiderScene"));
        ASSERT_NE(hub(), nullptr);
        // A new game's first town story plays over the hub: skipped, as a player in a hurry would.
        if (ui().IsPanelOpening(UIPanelType::StoryPanel)) {
            ASSERT_TRUE(driver.Click("StoryPanel/Root/SkipBtn"));
        }
        driver.Frames(1);
        ASSERT_FALSE(ui().IsPanelOpening(UIPanelType::StoryPanel));
        saver = std::make_shared<SaveCounter>();
        // Replaces the services only now, so that saves made while the new game was set up are not
        // counted.
        RegisterClientPlayerServices(saver);
    }
    Base::PlayerData& player() { return Base::CurrentPlayer(); }
    RiderSceneInitiator& home() { return RiderSceneInitiator::Instance(); }
    // Returns the cached panel, which may also be one that is closed; ask IsPanelOpening where
    // that matters.
    ShipPanel* hub() { return ui().GetCachedPanel<ShipPanel>(UIPanelType::ShipPanel); }
    float CameraX() { return hub()->cm->localPosition.x; }
    // The overlay of the building model on that slot.
    BuildingBtn* Overlay(int32_t slot) {
        for (auto* btn : hub()->BuildingBtnLst)
            if (btn->TargetBuilding == home().cityInitPosObjLst[static_cast<std::size_t>(slot)]) return btn;
        return nullptr;
    }
    std::string Name(int32_t slot) { return Overlay(slot)->btnName->text(); }
    // The virtual camera over a slot (within its limits), and a frame for the overlays to follow.
    void Show(int32_t slot) {
        const auto& limit = hub()->cameraPositionLimit;
        // Slots near the ends cannot be centred: the camera stops at its limit and the overlay
        // then stands off the middle, but still in view.
        hub()->cm->localPosition.x = std::clamp(RiderSceneInitiator::kSlotSpacing * static_cast<float>(slot), limit.x, limit.y);
        driver.Frames(2);
    }
    // Tells only whether the click reached the overlay. What it opened is for the caller to check,
    // two frames later.
    bool ClickSlot(int32_t slot) {
        Show(slot);
        const bool reached = driver.Click(Overlay(slot)->gameObject()->Path());
        driver.Frames(2);
        return reached;
    }
    // Where the overlay's centre is against where its model is drawn, in screen pixels.
    float OverlayDrift(int32_t slot) {
        // Layout is brought up to date first; otherwise the overlay would be measured at its old
        // place against the model's new one.
        driver.engine().LayoutNow();
        auto* camera = Engine::Camera::main();
        const auto model = camera->WorldToScreenPoint(home().cityInitPosObjLst[static_cast<std::size_t>(slot)]->gameObject()->WorldPosition());
        const Engine::Vec2 centre = Engine::ScreenCenter(*Overlay(slot)->gameObject());
        return std::abs(centre.x - model.x);
    }
    // Searches the dump of the whole screen, so choose a text that does not appear elsewhere on
    // it.
    bool HintShown(const std::string& text) { return driver.Dump().find(text) != std::string::npos; }
    // Empty until EnterHomeBase has finished.
    std::shared_ptr<SaveCounter> saver;
};

TEST_F(ShipHub, DraggingTheTownStopsAtEitherCameraLimitAndTheOverlaysFollowTheirModels) {
    EnterHomeBase();
    const auto limit = hub()->cameraPositionLimit;
    ASSERT_LT(limit.x, limit.y);
    const float start = CameraX();
    driver.Drag("ShipPanel/DragPanel", {300, 0});
    EXPECT_GT(CameraX(), start);  // the pointer's way, as the world point under it moved
    // Far more than the town's width, so the drag must run into the limit instead of adding up.
    for (float by : {6000.0f, -6000.0f}) {
        SCOPED_TRACE(by);
        driver.Drag("ShipPanel/DragPanel", {by, 0});
        driver.Frames(1);
        EXPECT_FLOAT_EQ(CameraX(), by > 0 ? limit.y : limit.x);
        // The last slot is checked at the right limit and the first at the left, where the overlay
        // has been carried farthest.
        const int32_t slot = by > 0 ? 8 : 0;
        EXPECT_LT(OverlayDrift(slot), 2.0f);
    }
    // Height and depth of the camera stay.
    EXPECT_FLOAT_EQ(hub()->cm->localPosition.y, RiderSceneInitiator::kCameraHeight);
    // A sideways drag may change x alone; any change here would tilt or zoom the view of the town.
    EXPECT_FLOAT_EQ(hub()->cm->localPosition.z, -RiderSceneInitiator::kCameraDistance);
}

TEST_F(ShipHub, EverySlotHasAnOverlayNamedWithItsLevelAndAnEmptyPlotIsFollowedByOneBlank) {
    EnterHomeBase();
    ASSERT_EQ(hub()->BuildingBtnLst.size(), home().cityInitPosObjLst.size());
    EXPECT_EQ(Name(0), "指挥部 Lv.1");
    // The name is always followed by a blank and then the level; with no level to show, the blank
    // remains.
    EXPECT_EQ(Name(1), "空地 ");
    // A building whose room was never owned stands at level 0.
    player().buildingLst.push_back(std::make_shared<Base::HQBuilding>(static_cast<int32_t>(EHQBuildingType::Hospital)));
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::HQBuildingChanged);
    driver.Frames(1);
    EXPECT_EQ(Name(2), "医院 ");
}

TEST_F(ShipHub, ACountdownShowsOnlyWhileTheUpgradeRuns) {
    EnterHomeBase();
    // The overlay and the countdown are matched through the building's main technology, so the
    // countdown has to carry that id.
    const int32_t tech = Config::ConfigManager<Config::HQBuildingConfig>::Instance().GetConfig(1)->MainTechnologyId;
    auto countdown = std::make_shared<Base::TechCounterDown>();
    countdown->techId = tech;
    player().techCounterDownLst.push_back(countdown);
    const int64_t now = Base::TimeManager::Instance().GetCurrentTimeTick();
    // An upgrade that ended but is not applied yet (the next timer step applies it) shows none.
    for (const auto& [end, shown] : {std::pair{now + 600'000'000, true}, std::pair{now - 10'000'000, false}}) {
        SCOPED_TRACE(shown);
        countdown->endTime = end;
        Base::MsgManager::Instance().DispatchMsg(Base::EEvent::TechCountDownChange);
        EXPECT_EQ(Overlay(0)->leftTimeCounter->gameObject()->activeSelf(), shown);
    }
}

TEST_F(ShipHub, TheFarmShowsItsStockAndAProductionChangeRedrawsOnlyItsOwnOverlay) {
    EnterHomeBase();
    const auto* farm = Config::ConfigManager<Config::HQBuildingConfig>::Instance().GetConfig(static_cast<int32_t>(EHQBuildingType::Farm));
    auto production = player().GetProduction(*farm);
    ASSERT_NE(production, nullptr);
    // The production event carries a slot as its argument, and the farm's is this one.
    const int32_t slot = farm->InitPos;
    EXPECT_TRUE(Overlay(slot)->productionDataItem->gameObject()->activeSelf());
    auto* bar = Overlay(slot)->productionDataItem->countProcess;
    production->itemReward.count = 3;
    // Slot 99 belongs to no overlay. The farm's bar must keep its old value although its stock has
    // already changed to 3.
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::ProductionChange, Base::MsgParam::Of(int32_t{99}));
    EXPECT_NE(bar->curValue, 3.0f);
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::ProductionChange, Base::MsgParam::Of(slot));
    EXPECT_EQ(bar->curValue, 3.0f);
    // Collecting takes the stock into the global store.
    Show(slot);
    // The global store may already hold some of this item, so the difference is compared and not
    // the total.
    const int32_t held = player().scoreWarehouse->GetItemCount(production->itemReward.itemId);
    ASSERT_TRUE(driver.Click(Overlay(slot)->gameObject()->Path() + "/Production/CollectBtn"));
    EXPECT_EQ(player().scoreWarehouse->GetItemCount(production->itemReward.itemId), held + 3);
    EXPECT_TRUE(log.Contains("Click Reward"));
}

TEST_F(ShipHub, TheHeadquartersSaysAWarzoneWaitsOnlyWhileOneIsOpenAndNotDone) {
    EnterHomeBase();
    struct Case {
        std::vector<int32_t> areas, warzones;
        std::string notice;
    };
    // No area finished leaves no warzone open; finishing area 1 opens one and the notice appears;
    // finishing warzone 1 as well takes it away again.
    for (const Case& c : {Case{{}, {}, ""}, Case{{1}, {}, "待攻打"}, Case{{1}, {1}, ""}}) {
        SCOPED_TRACE(c.notice + std::to_string(c.areas.size() + c.warzones.size()));
        player().completedAreaLst = c.areas;
        player().completedWarzoneLst = c.warzones;
        EXPECT_EQ(RedPointManager::HQNotice(), c.notice);
        // A finished area or warzone redraws the headquarters' notice, no other overlay's.
        Base::MsgManager::Instance().DispatchMsg(c.warzones.empty() ? Base::EEvent::AreaCompleted : Base::EEvent::WarzoneCompleted);
        EXPECT_EQ(Overlay(0)->redPointRoot->activeSelf(), !c.notice.empty());
        EXPECT_EQ(Overlay(0)->redPointText->text(), c.notice);
        // Slot 4 is the control: its overlay must stay without a notice in all three cases.
        EXPECT_FALSE(Overlay(4)->redPointRoot->activeSelf());
    }
}

TEST_F(ShipHub, AnEmptyPlotOpensTheBuildPopupWhosePriceIsPaidThenTheTownIsRebuiltAndSaved) {
    EnterHomeBase();
    const auto* hospital = Config::ConfigManager<Config::HQBuildingConfig>::Instance().GetConfig(static_cast<int32_t>(EHQBuildingType::Hospital));
    // Building means reaching level 1 of the main technology, so that level's items are the price.
    const auto price = Config::ConfigManager<Config::RoomConfig>::Instance().GetConfig(hospital->MainTechnologyId)->GetCurLevel(1).levelUpData.items;
    ASSERT_FALSE(price.empty());
    auto& store = *player().scoreWarehouse;
    // First one short of each item in the price, then five more than needed.
    for (int32_t extra : {-1, 5}) {
        SCOPED_TRACE(extra);
        ui().ClearCanvas();
        ui().OpenPanel(UIPanelType::ShipPanel);
        driver.Frames(1);
        for (const auto& kv : price) {
            // Brings the stock to exactly the price plus the extra, whatever the new game or the
            // round before left.
            store.RemoveItem(kv.itemId, store.GetItemCount(kv.itemId));
            store.AddItem(Base::ItemData(kv.itemId, kv.count + extra));
        }
        ASSERT_TRUE(ClickSlot(hospital->InitPos));
        ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::BuildPanel));
        EXPECT_EQ(driver.TextOf("BuildPanel/Box/Title"), "建造医院");
        EXPECT_EQ(driver.TextOf("BuildPanel/Box/Content"), hospital->buildTip);
        ASSERT_TRUE(driver.Click("BuildPanel/Box/BuildBtn"));
        driver.Frames(2);
        if (extra < 0) {
            // Nothing is taken and nothing is built.
            EXPECT_TRUE(HintShown("物资不足!"));
            EXPECT_EQ(player().GetBuildingByType(EHQBuildingType::Hospital), nullptr);
            // One short of each means price minus one, still there after the refusal.
            for (const auto& kv : price) EXPECT_EQ(store.GetItemCount(kv.itemId), kv.count - 1);
            EXPECT_EQ(saver->saves, 0);
        } else {
            EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::BuildPanel));
            EXPECT_NE(player().GetBuildingByType(EHQBuildingType::Hospital), nullptr);
            // Exactly the price is taken, so the five extra remain.
            for (const auto& kv : price) EXPECT_EQ(store.GetItemCount(kv.itemId), extra);
            EXPECT_GE(saver->saves, 1);
            // The model is fetched again by slot because the town was rebuilt; it must now carry
            // the hospital's id instead of an empty plot's.
            EXPECT_EQ(home().cityInitPosObjLst[static_cast<std::size_t>(hospital->InitPos)]->HQBuilding->id, hospital->ID);
            EXPECT_EQ(Name(hospital->InitPos), "医院 Lv.1");
        }
    }
}

TEST_F(ShipHub, APlotWhoseBuildingIsBeingBuiltOnlySaysSoAndALockedOneNeedsTheCampaign) {
    EnterHomeBase();
    const auto* hospital = Config::ConfigManager<Config::HQBuildingConfig>::Instance().GetConfig(static_cast<int32_t>(EHQBuildingType::Hospital));
    auto countdown = std::make_shared<Base::TechCounterDown>();
    countdown->techId = hospital->MainTechnologyId;
    // The end lies ahead, so the building counts as under way. No event is sent: the click itself
    // has to look at the player's countdowns.
    countdown->endTime = Base::TimeManager::Instance().GetCurrentTimeTick() + 600'000'000;
    player().techCounterDownLst.push_back(countdown);
    ASSERT_TRUE(ClickSlot(hospital->InitPos));
    EXPECT_TRUE(HintShown("建造中!"));
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::BuildPanel));
    // The shop's plot opens only after a campaign.
    const auto* shop = Config::ConfigManager<Config::HQBuildingConfig>::Instance().GetConfig(static_cast<int32_t>(EHQBuildingType::Shop));
    // The lock comes from the configuration; without this flag the plot would lead to the build
    // popup and the rest would test nothing.
    ASSERT_TRUE(shop->notBuild);
    Settle();
    ASSERT_TRUE(ClickSlot(shop->InitPos));
    EXPECT_TRUE(HintShown("需要完成战役来解锁!"));
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::BuildPanel));
}

TEST_F(ShipHub, EachBuildingLeadsToItsScreen) {
    EnterHomeBase();
    // These five are not there in a new game; the headquarters, tavern, guild and farm of the
    // table below already stand.
    for (auto type : {EHQBuildingType::Shop, EHQBuildingType::Hospital, EHQBuildingType::Arena, EHQBuildingType::smithy,
                      EHQBuildingType::Science})
        player().buildingLst.push_back(std::make_shared<Base::HQBuilding>(static_cast<int32_t>(type)));
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::HQBuildingChanged);
    driver.Frames(1);
    // Science and farm share the general building screen, the others here have one of their own.
    const std::pair<EHQBuildingType, UIPanelType> routes[] = {
        {EHQBuildingType::HQ, UIPanelType::HQPanel},         {EHQBuildingType::Shop, UIPanelType::HQShopPanel},
        {EHQBuildingType::Hospital, UIPanelType::HospitalPanel}, {EHQBuildingType::Arena, UIPanelType::TrainRolePanel},
        {EHQBuildingType::Tavern, UIPanelType::InnPanel},    {EHQBuildingType::Guild, UIPanelType::GuildPanel},
        {EHQBuildingType::smithy, UIPanelType::SmithyPanel}, {EHQBuildingType::Science, UIPanelType::BaseBuildingPanel},
        {EHQBuildingType::Farm, UIPanelType::BaseBuildingPanel},
    };
    for (const auto& [building, screen] : routes) {
        SCOPED_TRACE(static_cast<int32_t>(building));
        // Clearing matters most for the last two rows: the screen opened for science would
        // otherwise still be open and pass for the farm's.
        ui().ClearCanvas();
        ui().OpenPanel(UIPanelType::ShipPanel);
        driver.Frames(1);
        const int32_t slot = Config::ConfigManager<Config::HQBuildingConfig>::Instance().GetConfig(static_cast<int32_t>(building))->InitPos;
        ASSERT_TRUE(ClickSlot(slot));
        EXPECT_TRUE(ui().IsPanelOpening(screen));
    }
}

TEST_F(ShipHub, TheShopkeepersTipsDifferUntilEveryOneWasSpokenAndNoTipsSpeakNothing) {
    EnterHomeBase();
    core().randomTipLst = {"甲", "乙", "丙"};
    // The hub has already spoken on opening, so its memory of spoken tips is emptied to start the
    // count at none.
    hub()->showedTipLst.clear();
    std::set<std::string> spoken;
    for (int i = 0; i < 3; ++i) {
        hub()->SpeakTip();
        spoken.insert(hub()->CurrentTip());
    }
    EXPECT_EQ(spoken, (std::set<std::string>{"甲", "乙", "丙"}));
    // With all three used up the memory starts over and holds only this new one, hence size 1.
    hub()->SpeakTip();
    EXPECT_EQ(hub()->showedTipLst.size(), 1u);
    EXPECT_TRUE(spoken.count(hub()->CurrentTip()));
    // The bubble writes the tip out, and a new one comes every 30 seconds.
    driver.Seconds(3);
    EXPECT_EQ(hub()->dialogText->text(), hub()->CurrentTip());
    // With the three seconds before, this passes the interval once but not twice, so exactly one
    // more tip is remembered.
    driver.Seconds(ShipPanel::kTipSeconds);
    EXPECT_EQ(hub()->showedTipLst.size(), 2u);

    // An empty list must give an empty tip, not a pick from nothing.
    core().randomTipLst.clear();
    hub()->SpeakTip();
    EXPECT_EQ(hub()->CurrentTip(), "");
}

TEST_F(ShipHub, WithoutAPortraitTheOpeningSendsToRoleCreationAndStartsNoStory) {
    int32_t stories = 0;
    // Listens before the home base is entered, because the story would be triggered during the
    // opening itself.
    Base::MsgManager::Instance().AddListener(this, Base::EEvent::TriggerEvent, [&](const Base::MsgParam&) { ++stories; }, -1, false);
    EnterHomeBase(-1);
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::CreateRolePanel));
    EXPECT_EQ(stories, 0);
    // With a face, the first town story of a new game starts instead.
    ui().ClearCanvas();
    player().portraitIndex = 0;
    ui().OpenPanel(UIPanelType::ShipPanel);
    driver.Frames(1);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::CreateRolePanel));
    EXPECT_EQ(stories, 1);
    // The callback refers to a local counter, so it must be removed before the test returns.
    Base::MsgManager::Instance().RemoveListener(this, Base::EEvent::TriggerEvent);
}

TEST_F(ShipHub, SettingOutWithoutASquadIsRefused) {
    EnterHomeBase();
    // Both lists are emptied, since either could supply a squad.
    player().embattleConfigs.clear();
    player().reinforceConfigs.clear();
    ASSERT_TRUE(driver.Click("ShipPanel/BottomBar/Buttons/LandMissionTeamBtn"));
    driver.Frames(1);
    EXPECT_TRUE(HintShown("请先编成小队!"));
    EXPECT_EQ(player().shipData->shipState, Base::EShipState::Fly);
}

TEST_F(ShipHub, TheTestControlsAreHiddenAndRefusedOutsideADevelopersGame) {
    EnterHomeBase();
    EXPECT_FALSE(driver.IsVisible("ShipPanel/Debug"));
    const int32_t gems = player().scoreWarehouse->GetItemCount(Base::SpecialItem::ADCard);
    // Called directly because the buttons cannot be clicked while hidden: the handlers have to
    // refuse by themselves.
    hub()->ClickAdsGMReward();
    hub()->ClickLabScene();
    driver.Frames(2);
    EXPECT_EQ(player().scoreWarehouse->GetItemCount(Base::SpecialItem::ADCard), gems);
    EXPECT_FALSE(core().IsChangingScene());
    data.Write("settings.json", R"({"dev.testControls": "1"})");
    // The hub stays open across the reload, so the next call shows that the handler asks for the
    // setting at each use.
    Common::Settings::Reload();
    hub()->ClickAdsGMReward();
    EXPECT_EQ(player().scoreWarehouse->GetItemCount(Base::SpecialItem::ADCard), gems + 999);
}

TEST_F(ShipHub, TheHomeBaseDrawsItsStandingUnitsAndStillDrawsWithoutPlayerData) {
    EnterHomeBase();
    // One standing figure for each hero; the other townspeople stand under their own root.
    EXPECT_EQ(home().heroRoot->ChildCount(), player().GetHeroLst().size());
    EXPECT_GT(home().roleRoot->ChildCount() + home().heroRoot->ChildCount(), 0u);
    ui().ClearCanvas();

    // No game yet: the ship flies over empty plots and nobody stands on the deck.
    Base::CurrentPlayerSlot().reset();
    core().LoadSceneSingle("RiderScene");
    driver.Frames(12);
    ASSERT_NE(hub(), nullptr);
    ASSERT_FALSE(home().cityInitPosObjLst.empty());
    // Id 0 marks an empty plot. The models exist all the same, so the overlays still have
    // something to follow.
    for (auto* view : home().cityInitPosObjLst) EXPECT_EQ(view->HQBuilding->id, 0);
    EXPECT_EQ(hub()->BuildingBtnLst.size(), home().cityInitPosObjLst.size());
    EXPECT_EQ(home().roleRoot->ChildCount() + home().heroRoot->ChildCount(), 0u);
    EXPECT_NE(Engine::Camera::main(), nullptr);
}

TEST_F(ShipHub, TravellersMailAndTheBookReachTheirScreens) {
    EnterHomeBase();
    auto traveller = std::make_shared<Base::TravellerData>();
    traveller->type = Base::ETravellerType::Task;
    ASSERT_FALSE(player().cityRoleLst.empty());
    // The traveller borrows a townsperson's role, because the row and the info screen need
    // somebody to show.
    traveller->roleData = player().cityRoleLst.front();
    player().travellerLst.push_back(traveller);
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::TravellerChanged);
    driver.Frames(1);
    EXPECT_TRUE(driver.IsVisible("ShipPanel/Travellers"));
    // The newcomer is the last row.
    const std::string row = "ShipPanel/Travellers/View/Content/Traveller[" + std::to_string(player().travellerLst.size() - 1) + "]";
    EXPECT_EQ(driver.TextOf(row + "/Type"), "任务");
    // Reduced to this one traveller, so that the row to click is certain to be the first.
    player().travellerLst = {traveller};
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::TravellerChanged);
    driver.Frames(1);
    ASSERT_TRUE(driver.Click("ShipPanel/Travellers/View/Content/Traveller[0]"));
    driver.Frames(1);
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::TravellerInfoPanel));
    ui().ClosePanel(std::string("TravellerInfoPanel"));
    driver.Frames(1);

    // The mail badge counts the mails the service gave.
    EXPECT_FALSE(driver.IsVisible("ShipPanel/Header/Buttons/MailBtn/Badge"));
    // No event is sent by the test here: setting the mails must be enough for the badge to follow.
    player().SetMailLst({std::make_shared<Base::MailData>(), std::make_shared<Base::MailData>()});
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf("ShipPanel/Header/Buttons/MailBtn/Badge/Count"), "2");

    ASSERT_TRUE(driver.Click("ShipPanel/BottomBar/Buttons/BookBtn"));
    driver.Frames(1);
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::RoleListPanel));
}

TEST_F(ShipHub, TheHubGivesWayWhenTheShipLandsAndARoomCellNamesItsTechnology) {
    EnterHomeBase();
    // The state is changed before the event, since listeners read it from the player when the
    // event arrives.
    player().shipData->shipState = Base::EShipState::LandMission;
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::ShipStateChange);
    driver.Frames(2);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::ShipPanel));

    // The cell is made straight from its prefab on the canvas, so its drawing is tested without a
    // screen around it.
    Engine::GameObject* obj = driver.engine().Instantiate("Prefab/UIElements/RoomCellItem", ui().canvasRoot);
    auto* cell = obj->GetComponent<RoomCellItem>();
    ASSERT_NE(cell, nullptr);
    // A cell without a technology reads as an empty plot; with one, its name and level are joined
    // without a blank, unlike on the overlays.
    cell->DrawToDo(RoomCell(0));
    EXPECT_EQ(cell->nameText->text(), "空地");
    RoomCell owned(1);
    owned.technology = player().shipData->technologyLst.front();
    cell->DrawToDo(owned);
    EXPECT_EQ(cell->nameText->text(), owned.technology->GetName() + "Lv." + std::to_string(owned.technology->level));
}

}  // namespace
}  // namespace Varnok::Testing
