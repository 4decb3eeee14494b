// The older world map's screen over a stage run: its buttons, the search, the markers and their
// pooled lists, the boss land's level box and the terrain painter.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "client/ClientCore.h"
#include "client/UIManager.h"
#include "client/screens/common/CommonRewardMessage.h"
#include "client/screens/older/StrategyPanel.h"
#include "client/screens/older/TeamInteractPanel.h"
#include "client/screens/older/WorldMapPanel.h"
#include "config/WorldMapConfig.h"
#include "core/Random.h"
#include "support/ExpeditionRunFixture.h"
#include "support/OffscreenClient.h"
#include "world/CellBuilding.h"
#include "world/older/City.h"
#include "world/older/WorldMapInstance.h"
#include "world/older/WorldMapTeam.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// The team is placed at (4096, 3072), which the marker tests read as the zero point of the map
// picture: a coordinate of 4296 comes out at x 200. The guid is not set here, so a test that looks
// for one in the log or compares it has to fill it in itself.
Base::WorldMapTeamPtr MakeTeam(const std::string& name, Base::EWorldTeamType type) {
    return std::make_shared<Base::WorldMapTeam>(name, type, Base::EWorldTeamAI::None, Base::CoordFloat{4096, 3072}, 2);
}

// Adds to the stage run a way to open the map and a count of logged errors. The tests reach into
// the panel's own fields to set up states that would take a long play to arrive at.
class WorldMapScreen : public ExpeditionRunTest {
protected:
    // The random source is reseeded before the area starts, because whatever the start draws must
    // be the same on each run. Two frames pass before the panel is fetched. The result may be
    // null, so callers assert on it before use.
    WorldMapPanel* Open() {
        Base::Utils::RandomTool::Reseed(7);
        StartFirstArea();
        ui().OpenPanel(UIPanelType::WorldMapPanel);
        driver.Frames(2);
        return ui().GetCachedPanel<WorldMapPanel>(UIPanelType::WorldMapPanel);
    }
    bool IsOpen(UIPanelType type) { return ui().IsPanelOpening(type); }
    // Counts over all captured lines, so an error logged while the area was starting is included
    // too. The comparison adds 1 for an error line and 0 for another.
    std::size_t Errors() const {
        std::size_t n = 0;
        for (const auto& l : log.Lines()) n += l.level == Common::LogLevel::Error;
        return n;
    }
};

TEST_F(WorldMapScreen, EachButtonOpensItsScreen) {
    ASSERT_NE(Open(), nullptr);
    struct Case {
        const char* button;
        UIPanelType opens;
    };
    for (const Case c : {Case{"MemberBtn", UIPanelType::RoleListPanel}, Case{"FormationBtn", UIPanelType::EmbattlePanel},
                         Case{"StrategyBtn", UIPanelType::StrategyPanel}, Case{"SettingBtn", UIPanelType::GameSettingPanel}}) {
        SCOPED_TRACE(c.button);
        // The map is opened again for each case, so that a click does not depend on what the
        // previous screen did to the map when it opened or closed.
        ui().OpenPanel(UIPanelType::WorldMapPanel);
        driver.Frames(1);
        ASSERT_TRUE(driver.Click(std::string("WorldMapPanel/Buttons/") + c.button));
        driver.Frames(2);
        EXPECT_TRUE(IsOpen(c.opens));
        // Closed before the next case, so the next button is not pressed with this screen still
        // up.
        ui().ClosePanel(std::string(PanelName(c.opens)));
        driver.Frames(1);
    }
    // The log gathers over the whole test, so this one check covers all four buttons.
    EXPECT_FALSE(log.Contains("exception"));
}

TEST_F(WorldMapScreen, TheStrategyButtonHandsOverTheSelectedCell) {
    WorldMapPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The field is set directly instead of by a click on the map, which limits the test to the
    // handover: what the panel holds must arrive in the strategy screen's cell and in its text.
    panel->selectedPos = Base::Coordinate(4, 2);
    ASSERT_TRUE(driver.Click("WorldMapPanel/Buttons/StrategyBtn"));
    driver.Frames(2);
    auto* strategy = ui().GetCachedPanel<StrategyPanel>(UIPanelType::StrategyPanel);
    ASSERT_NE(strategy, nullptr);
    EXPECT_EQ(strategy->cell, Base::Coordinate(4, 2));
    EXPECT_TRUE(CanvasShows("目标格子: (4, 2)"));
}

TEST_F(WorldMapScreen, TheCampGoesBackToTheCityScreen) {
    ASSERT_NE(Open(), nullptr);
    // The player is put in the world first, so that the return to camp is a real change. This
    // comes before the listener is added, which keeps this step's own events out of the recorded
    // list.
    core().ChangePlayerScene(EPlayerScene::World);
    std::vector<std::pair<int, int>> changes;
    int owner = 0;
    // The address of owner serves as the key under which the listener is added and later removed;
    // its value is not used.
    Base::MsgManager::Instance().AddListener(&owner, Base::EEvent::GameSceneChange, [&changes](const Base::MsgParam& p) {
        changes.emplace_back(static_cast<int>(p.Get<ESceneType>(0)), static_cast<int>(p.Get<ESceneType>(1)));
    }, -1, false);
    ASSERT_TRUE(driver.Click("WorldMapPanel/Buttons/CampBtn"));
    driver.Frames(2);
    // The listener writes into a local vector through a reference, so it has to go before that
    // vector does.
    Base::MsgManager::Instance().RemoveListener(&owner, Base::EEvent::GameSceneChange);
    EXPECT_FALSE(IsOpen(UIPanelType::WorldMapPanel));
    EXPECT_TRUE(IsOpen(UIPanelType::MainUIPanel));
    EXPECT_EQ(core().playerScene, EPlayerScene::Camp);
    // Exactly one change is expected. A second event for the same click would add another pair and
    // fail the comparison.
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 1}}));
}

TEST_F(WorldMapScreen, TheInteractButtonShowsOnlyWithATeamInReach) {
    WorldMapPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(driver.IsVisible("WorldMapPanel/Buttons/InteractBtn"));
    panel->ClickInteract();  // no team: nothing
    driver.Frames(1);
    EXPECT_FALSE(IsOpen(UIPanelType::TeamInteractPanel));

    // A team in reach is faked by filling the field. The panel is then opened again before the
    // click, so the button's visibility is worked out with the team in place.
    panel->nearTeam = MakeTeam("山贼团", Base::EWorldTeamType::Monster);
    ui().OpenPanel(UIPanelType::WorldMapPanel);
    driver.Frames(1);
    ASSERT_TRUE(driver.Click("WorldMapPanel/Buttons/InteractBtn"));
    driver.Frames(2);
    auto* met = ui().GetCachedPanel<TeamInteractPanel>(UIPanelType::TeamInteractPanel);
    ASSERT_NE(met, nullptr);
    EXPECT_TRUE(met->playerInteract);
    // Two shared pointers are compared, so this asks for the very same team object and not for one
    // with equal contents.
    EXPECT_EQ(met->team, panel->nearTeam);
}

TEST_F(WorldMapScreen, TheSearchShowsItsFindOnceOrSaysNothingWasFound) {
    ASSERT_NE(Open(), nullptr);
    // Stands in as the player services and counts the saves, so the test can tell a search that
    // saves from a click that does nothing.
    auto saves = std::make_shared<SaveCounter>();
    Client::RegisterClientPlayerServices(saves);
    // Seeds until the first search finds something, so both outcomes are seen.
    bool found = false;
    for (int seed = 1; seed < 40 && !found; ++seed) {
        // A search moves the phase on to Deploy, as checked below, so each round has to put it
        // back or the second click would find nothing to search.
        player().playerPhase = Base::EPlayerPhase::Discovery;
        // Reseeded right before the click, so the outcome belongs to this seed and the same seeds
        // give the same rounds on each run.
        Base::Utils::RandomTool::Reseed(seed);
        ASSERT_TRUE(driver.Click("WorldMapPanel/Buttons/SearchBtn"));
        driver.Frames(2);
        EXPECT_EQ(player().playerPhase, Base::EPlayerPhase::Deploy);
        // Popups are counted as live objects in the engine, which also reveals a second copy that
        // the UI manager's lookup by panel type could hide.
        const auto popups = driver.engine().FindObjectsOfType<CommonRewardMessage>();
        if (popups.empty()) {
            EXPECT_EQ(LastHint(), WorldMapPanel::kNothingFound);
        } else {
            // Shown once, by the screen: the top overlay handed it over.
            EXPECT_EQ(popups.size(), 1u);
            found = true;
        }
        // Clears the popup and the map together, so that the next round counts its own popup and
        // not this one. The map must then be opened again for the next click.
        ui().ClearCanvas();
        Settle();
        ui().OpenPanel(UIPanelType::WorldMapPanel);
        driver.Frames(1);
    }
    EXPECT_TRUE(found);
    // The redirect is reached through a helper and not through the panel. One left set would still
    // be there after the search that needed it.
    EXPECT_FALSE(static_cast<bool>(GameHelper::CommonRewardRedirect())) << "the redirect is left behind";
    // Kept as the base for the last check. The final search of the loop left the phase at Deploy
    // and nothing has reset it, so the click below happens outside discovery and must leave this
    // count as it is.
    const int searched = saves->saves;
    EXPECT_GT(searched, 0);

    // Out of the discovery phase there is nothing to search and nothing to save.
    ASSERT_TRUE(driver.Click("WorldMapPanel/Buttons/SearchBtn"));
    driver.Frames(2);
    EXPECT_EQ(LastHint(), WorldMapPanel::kNothingFound);
    EXPECT_EQ(saves->saves, searched);
}

TEST_F(WorldMapScreen, MarkersLeaveWithTheScreenAndAnUnknownTeamIsOnlyLogged) {
    WorldMapPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->OnClose();  // no markers: nothing happens
    // This also shows that starting the area and opening the map logged no error, since the count
    // covers the whole capture.
    EXPECT_EQ(Errors(), 0u);

    auto team = MakeTeam("巡逻队", Base::EWorldTeamType::Monster);
    // The log lines checked below end in the guid, so the two teams need different ones.
    team->guid = "T1";
    auto* marker = panel->TakeMarker(panel->teamTemplate)->GetComponent<WorldMapTeamItem>();
    // The marker is entered by hand in the table that RemoveTeam looks in. Taking a marker from
    // the pool does not by itself link it to a team.
    panel->team2teamItem[team] = marker;
    auto place = std::make_shared<Base::ResourcePlace>();
    panel->res2resItem[place] = panel->TakeMarker(panel->resTemplate)->GetComponent<ResourcePlaceItem>();
    // Team and place markers share one root, so two children means that both were put there.
    EXPECT_EQ(panel->markerRoot->children().size(), 2u);

    auto stranger = MakeTeam("路人", Base::EWorldTeamType::Player);
    stranger->guid = "T2";
    // This team never entered the table. The removal must log the failure with the guid and leave
    // the other team's entry alone, so the size stays 1.
    panel->RemoveTeam(stranger);
    EXPECT_TRUE(log.Contains("!!!Remove FailedT2"));
    EXPECT_EQ(panel->team2teamItem.size(), 1u);

    panel->RemoveTeam(team);
    EXPECT_TRUE(log.Contains("!!!Remove T1"));
    EXPECT_TRUE(panel->team2teamItem.empty());

    // The place marker is still registered at this point, which gives the close something to take
    // away. The team marker has already gone through RemoveTeam.
    ui().ClosePanel(std::string(PanelName(UIPanelType::WorldMapPanel)));
    driver.Frames(2);
    // The panel is read after it has been closed, so this relies on closing to leave the panel
    // object alive.
    EXPECT_TRUE(panel->res2resItem.empty());
    EXPECT_TRUE(panel->markerRoot->children().empty());
}

TEST_F(WorldMapScreen, BuildingAndPlaceMarkersShowWhatThePlayerMayKnow) {
    WorldMapPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The fort marker gets a WorldMapItem with parts built by hand: four numbered icons, a boss
    // group and a name. The position of an icon under its root is what the cases refer to, so the
    // order of creation matters.
    auto* item = panel->TakeMarker(panel->fortTemplate)->AddComponent<WorldMapItem>();
    auto* cities = driver.engine().CreateObject("Cities", item->gameObject());
    for (int i = 0; i < 4; ++i) driver.engine().CreateObject("Icon" + std::to_string(i), cities);
    item->cityRoot = cities;
    item->bossRoot = driver.engine().CreateObject("Boss", item->gameObject());
    item->mapName = driver.engine().CreateObject("Name", item->gameObject())->AddComponent<Engine::Text>();

    struct Case {
        // shownIcon is the index of the one icon that may be active. The building is a Camp in
        // each case, whose icon is 2, so 0 means that the kind is being held back: an enemy's camp
        // gives 0 when unscouted and 2 at scouted level 1, while the player's own gives 2 without
        // scouting.
        int32_t owner, scouted, shownIcon;
        Engine::Color name;
    };
    for (const Case c : {Case{Base::OwnerEnemy, 0, 0, WorldMapItem::kEnemyName}, Case{Base::OwnerEnemy, 1, 2, WorldMapItem::kEnemyName},
                         Case{Base::OwnerPlayer, 0, 2, WorldMapItem::kOtherName}, Case{Base::OwnerNeutral, 0, 0, WorldMapItem::kOtherName}}) {
        SCOPED_TRACE(c.owner * 10 + c.scouted);
        // The first building of the world is taken and its fields are overwritten for each case.
        // The same marker is also filled again each time, so an icon left on by the previous case
        // would be caught.
        Base::CellBuildingPtr building;
        for (const auto& b : World()->buildingData.buildings)
            if (!building) building = b;
        ASSERT_NE(building, nullptr);
        building->owner = c.owner;
        building->scoutedLevel = c.scouted;
        building->type = Base::ECellBuildingType::Camp;  // icon 2
        item->Init(panel, building);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(cities->Child(i)->activeSelf(), i == c.shownIcon) << i;
        EXPECT_FALSE(item->bossRoot->activeSelf());
        EXPECT_EQ(item->mapName->color.r, c.name.r);
        EXPECT_EQ(item->mapName->color.b, c.name.b);
        const Engine::Vec3 at = GameHelper::CalcCellBuildingCoordToUICoord(building->coord.x, building->coord.y);
        EXPECT_EQ(item->gameObject()->rect.anchoredPosition.x, at.x);
    }

    // A boss land shows its own icon group, a village its kind's icon.
    auto boss = std::make_shared<Base::BossLand>();
    boss->mapName = "白骨荒原";
    // The cast passes the land as a WorldMapInstance pointer, the form of Init for places on the
    // world map, where the calls above passed a cell building.
    item->Init(panel, std::static_pointer_cast<Base::WorldMapInstance>(boss));
    EXPECT_TRUE(item->bossRoot->activeSelf());
    EXPECT_FALSE(cities->activeSelf());
    EXPECT_EQ(item->mapName->text(), "白骨荒原");
    auto village = std::make_shared<Base::City>();
    village->mapType = 2;
    village->kindType = 3;
    village->coord = {4196, 3172};
    item->Init(panel, std::static_pointer_cast<Base::WorldMapInstance>(village));
    // The boss land hid the whole icon group, so Init has to switch the group back on as well as
    // choose the icon. Icon 3 follows kindType, and icon 0, shown by the last building case, must
    // be off.
    EXPECT_TRUE(cities->activeSelf() && cities->Child(3)->activeSelf() && !cities->Child(0)->activeSelf());
    // 4196 - 4096 = 100: the picture's x is the distance from the 4096 origin.
    EXPECT_EQ(item->gameObject()->rect.anchoredPosition.x, 100);

    // A forest resource place shows its forest icon.
    auto* res = panel->TakeMarker(panel->resTemplate)->GetComponent<ResourcePlaceItem>();
    auto forest = std::make_shared<Base::ResourcePlace>();
    forest->type = Base::EResourcePlaceType::Forest;
    res->Init(panel, forest);
    EXPECT_FALSE(res->root->Child(0)->activeSelf());
    EXPECT_TRUE(res->root->Child(1)->activeSelf());
}

TEST_F(WorldMapScreen, ATeamMarkerGlidesToItsNewCellInAQuarterSecond) {
    WorldMapPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    auto* marker = panel->TakeMarker(panel->teamTemplate)->GetComponent<WorldMapTeamItem>();
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->selected->activeSelf());
    auto team = MakeTeam("商队", Base::EWorldTeamType::Task);
    team->guid = "G";
    // Replaces the None that MakeTeam gives, so that a particular AI icon is expected: child 4 for
    // Trade, beside child 3 for the Task type.
    team->aiType = Base::EWorldTeamAI::Trade;
    marker->InitTeam(team);
    EXPECT_TRUE(marker->teamTypeRoot->Child(3)->activeSelf());
    EXPECT_FALSE(marker->teamTypeRoot->Child(0)->activeSelf());
    EXPECT_TRUE(marker->teamAIRoot->Child(4)->activeSelf());
    // Selection is decided by comparing guids. Passing another team's guid must switch the frame
    // off again, not merely leave it as it was.
    marker->RefreshSelected("G");
    EXPECT_TRUE(marker->selected->activeSelf());
    marker->RefreshSelected("other");
    EXPECT_FALSE(marker->selected->activeSelf());

    // The move runs from picture x 0 to 200. After 0.12 of 0.25 seconds an even glide would be
    // near 0.12 / 0.25 * 200 = 96; the wide limits of 40 and 160 leave room for time advancing in
    // whole frames.
    marker->UpdateMoveCoord({4096, 3072}, {4296, 3072});
    driver.Seconds(0.12);
    const float midway = marker->gameObject()->rect.anchoredPosition.x;
    EXPECT_GT(midway, 40);
    EXPECT_LT(midway, 160);
    driver.Seconds(0.2);
    // 0.32 seconds have passed by now, more than the glide takes. An unchecked glide would have
    // run on to about 256, so this shows that the marker stops on its target.
    EXPECT_FLOAT_EQ(marker->gameObject()->rect.anchoredPosition.x, 200);
    EXPECT_FALSE(marker->moveFlag);
    // The elapsed time is cleared at the end, so the next glide starts from its beginning.
    EXPECT_EQ(marker->pastTime, 0);
}

TEST_F(WorldMapScreen, LocateCentresTheBuildingCell) {
    WorldMapPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->Locate(Base::Coordinate(17, 2));
    // The content moves against the direction of the cell: shifted by (-200, -200), its point
    // (200, 200) lands where its origin was.
    EXPECT_EQ(panel->mapContent->rect.anchoredPosition.x, -200);
    EXPECT_EQ(panel->mapContent->rect.anchoredPosition.y, -200);
}

// ---------------- the pooled marker list ----------------

TEST_F(WorldMapScreen, AMarkerListHidesWhatItDoesNotShowAndAddsWhatItLacks) {
    WorldMapPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    auto* root = driver.engine().CreateObject("Missions", panel->markerRoot);
    // The template hangs under the panel and not under the list's root, because the checks below
    // count the root's children. It is switched off so that it does not show as a marker itself.
    auto* templateObj = driver.engine().CreateObject("Mission", panel->gameObject());
    templateObj->AddComponent<MissionItem>();
    templateObj->SetActive(false);
    MissionItemList list(root, templateObj);
    std::vector<std::shared_ptr<Base::MissionBattlePlace>> places;
    for (int i = 0; i < 5; ++i) {
        places.push_back(std::make_shared<Base::MissionBattlePlace>());
        // The places lie 100 apart, which gives each a name and a position of its own: places[1]
        // is at 4196, named M4196, and places[2] stands at picture x 200.
        places.back()->coord = {4096.0f + 100 * static_cast<float>(i), 3072};
    }
    list.Init(panel, {places[0], places[1], places[2]}, nullptr,
              [](const std::shared_ptr<Base::MissionBattlePlace>& p) { return "M" + std::to_string(static_cast<int>(p->coord.x)); });
    list.Refresh();
    ASSERT_EQ(root->children().size(), 3u);
    EXPECT_EQ(root->Child(1)->name(), "M4196");
    EXPECT_EQ(root->Child(2)->rect.anchoredPosition.x, 200);

    // Two shown: the third child hides.
    list.checkFunc = [&places](const std::shared_ptr<Base::MissionBattlePlace>& p) { return p != places[1]; };
    list.Refresh();
    EXPECT_TRUE(root->Child(0)->activeSelf());
    EXPECT_TRUE(root->Child(1)->activeSelf());
    EXPECT_FALSE(root->Child(2)->activeSelf());
    EXPECT_EQ(root->Child(1)->GetComponent<MissionItem>()->worldItem, places[2]);

    // Five shown: two are added first, then every child draws its place in order.
    list.mapLst = places;
    list.checkFunc = nullptr;
    list.Refresh();
    ASSERT_EQ(root->children().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(root->Child(i)->activeSelf());
        // Child 1 has to change back from places[2] to places[1], and child 2, hidden a moment
        // ago, has to be shown again. Checking the place of each child catches markers that kept
        // an old one.
        EXPECT_EQ(root->Child(i)->GetComponent<MissionItem>()->worldItem, places[static_cast<std::size_t>(i)]) << i;
    }

    // A place added twice is an error line; removing takes its marker back to the pool.
    list.AddListItem(places[4]);
    EXPECT_TRUE(log.Contains(MissionItemList::kTwiceError));
    list.RemoveListItem(places[4]);
    list.RemoveListItem(places[4]);  // gone already: nothing
    driver.Frames(1);
    EXPECT_EQ(list.item2listItem.count(places[4]), 0u);
}

// ---------------- the boss land's level ----------------

TEST(WorldMapBossLevel, TheBoxTakesDigitsOnly) {
    // The validator returns the character to accept it and '\0' to refuse it. It is called with an
    // empty text at position 0, where a sign would be typed.
    for (char c : std::string("0123456789")) EXPECT_EQ(WorldMapPanel::_OnValidateInput("", 0, c), c);
    for (char c : std::string("a-+. x")) EXPECT_EQ(WorldMapPanel::_OnValidateInput("", 0, c), '\0') << c;
}

TEST_F(WorldMapScreen, TheBossLevelIsClampedToTheLandsOpenRange) {
    WorldMapPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    const auto* row = Config::WorldMapConfigManager::Instance().GetConfig(4);
    ASSERT_NE(row, nullptr);
    auto boss = std::make_shared<Base::BossLand>(*row);
    // Winning a level opens the range further. The assertion below needs a range of more than one
    // level; with low equal to most, clamping up and clamping down would look the same.
    boss->playerDefeatLevel = 1;
    const int32_t low = boss->level, most = boss->GetCurMaxLevel();
    ASSERT_LT(low, most);
    struct Case {
        const char* text;
        int32_t level;
    };
    // Text that is no plain number gives the highest open level, and that includes "-3", which is
    // not clamped up to the lowest. "0" is a number, so it does rise to low. The twenty nines do
    // not fit in 64 bits, and the conversion must still end at most without overflowing.
    for (const Case c : {Case{"", most}, Case{"abc", most}, Case{"-3", most}, Case{"0", low}, Case{"1", low},
                         Case{"11", std::min(11, most)}, Case{"99999999999999999999", most}}) {
        EXPECT_EQ(WorldMapPanel::BossLevelOf(*boss, c.text), c.level) << c.text;
    }

    // Through the box: what is typed keeps its digits, and the level worked out is written back.
    panel->ConfirmBoss(boss);
    driver.Frames(1);
    ASSERT_TRUE(driver.IsVisible("WorldMapPanel/BossConfirm"));
    EXPECT_EQ(panel->levelInput->text(), std::to_string(most));
    // Text set by code passes the same digit filter as typed text, so the x is dropped and 12
    // remains.
    panel->levelInput->SetText("1x2");
    EXPECT_EQ(panel->levelInput->text(), "12");
    panel->levelInput->onEndEdit.Invoke(panel->levelInput->text());
    // This holds as long as the land's highest open level is 12 or less. If the configured range
    // grows past that, 12 would be accepted as it stands and this line would have to change.
    EXPECT_EQ(panel->confirmLevel, most);
    EXPECT_EQ(panel->levelInput->text(), std::to_string(most));
    ASSERT_TRUE(driver.Click("WorldMapPanel/BossConfirm/OkBtn"));
    EXPECT_FALSE(driver.IsVisible("WorldMapPanel/BossConfirm"));
}

// ---------------- the terrain ----------------

TEST_F(WorldMapScreen, TheTerrainPaintsABlockACellAndLabelsTheForest) {
    WorldMapPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->cellMap, nullptr);
    Base::Scene::CoordMap<Base::CellType> cells;
    cells[Base::Coordinate(0, 1)] = Base::CellType::Plain;     // the bottom row of the picture
    cells[Base::Coordinate(1, 2)] = Base::CellType::Forest;    // top right
    cells[Base::Coordinate(0, 0)] = Base::CellType::Mountain;  // no row of the picture shows row 0
    // Pictures of their own for the terrains, so each block shows whose it is.
    Engine::Sprite plainPicture, voidPicture;
    // The two sprites are empty and are recognised by address alone. The table keeps plain
    // pointers to these locals, so nothing may paint from it after the test ends.
    panel->cellMap->cell2SpriteDic[Base::CellType::Plain] = &plainPicture;
    panel->cellMap->cell2SpriteDic[Base::CellType::Void] = &voidPicture;
    panel->cellMap->SetData(cells, 2, 2);
    const auto& texture = panel->cellMap->image->texture;
    ASSERT_NE(texture, nullptr);
    // Each cell is 200 pixels square, so two cells give 400. A block's y counts down from the top
    // while rows count up from 1: row 1 lies at (2 - 1) * 200 = 200 and row 2 at 0.
    EXPECT_EQ(texture->width, 400);
    EXPECT_EQ(texture->height, 400);
    EXPECT_EQ(panel->cellMap->image->gameObject()->rect.sizeDelta.x, 400);
    // One block for each cell of the picture, whether or not the map has an entry for it. Cells
    // (0, 2) and (1, 1) are absent and get the Void picture; the mountain in row 0 adds no fifth
    // block.
    ASSERT_EQ(texture->blocks().size(), 4u);
    const Engine::Sprite* plain = &plainPicture;
    const Engine::Sprite* none = &voidPicture;
    // The two flags for particular blocks start false, so a missing block fails the test. The last
    // starts true and is cleared by any other block without the Void picture.
    bool bottomLeftPlain = false, forestTile = false, othersVoid = true;
    for (const auto& b : texture->blocks()) {
        if (b.rect.x == 0 && b.rect.y == 200) bottomLeftPlain = b.sprite == plain;
        else if (b.rect.x == 200 && b.rect.y == 0) forestTile = !b.sprite && b.fill.g == CellMapTexture::kForestColor.g;
        else othersVoid &= b.sprite == none;
    }
    EXPECT_TRUE(bottomLeftPlain);
    EXPECT_TRUE(forestTile);
    EXPECT_TRUE(othersVoid);
    ASSERT_EQ(panel->cellMap->labels().size(), 1u);
    EXPECT_EQ(panel->cellMap->labels()[0]->GetComponent<Engine::Text>()->text(), CellMapTexture::kForestLabel);
    // The forest cell has y 0 as a block but y 200 as a label, so the two positions cannot be
    // exchanged for one another.
    EXPECT_EQ(panel->cellMap->labels()[0]->rect.anchoredPosition.y, 200);

    // Painting again replaces the labels.
    panel->cellMap->SetData({}, 1, 1);
    EXPECT_TRUE(panel->cellMap->labels().empty());
    // A map without entries still paints one block for its single cell.
    EXPECT_EQ(panel->cellMap->image->texture->blocks().size(), 1u);
}

TEST_F(WorldMapScreen, TheDeploymentRemovesATargetAndSaysSo) {
    WorldMapPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->worldDeploy->gameObject()->SetActive(true);
    EXPECT_EQ(panel->worldDeploy->worldMapPanel, panel);
    panel->worldDeploy->attackTars = {Base::Coordinate(1, 1), Base::Coordinate(2, 1)};
    // The counter is created after the targets were filled in, so it sees the removal alone.
    EventCounter removed(Base::EEvent::WorldMap_RemoveTarget);
    panel->worldDeploy->RemoveTarget(Base::Coordinate(1, 1));
    EXPECT_EQ(panel->worldDeploy->attackTars, std::vector<Base::Coordinate>{Base::Coordinate(2, 1)});
    EXPECT_EQ(removed.count, 1);
}

// ---------------- the picture ----------------

TEST(WorldMapPicture, TheWorldMapScreenOverANewGame) {
    OffscreenClient client;
    std::string why;
    // Where the client cannot start, the test is skipped with the reason instead of failing.
    if (!client.Start(why, {true, true})) GTEST_SKIP() << why;
    auto& driver = *client.driver;
    driver.engine().scenes().LoadSceneAsync(Client::kBootScene, Engine::LoadMode::Single);
    // The scene loads asynchronously, so frames must pass before its screens can be cleared away.
    driver.Frames(12);
    Client::UIManager::Instance().ClearCanvas();  // the title goes: the map stands alone
    Client::UIManager::Instance().OpenPanel(UIPanelType::WorldMapPanel);
    driver.Frames(2);
    auto* panel = Client::UIManager::Instance().GetCachedPanel<WorldMapPanel>(UIPanelType::WorldMapPanel);
    ASSERT_NE(panel, nullptr);
    Base::Scene::CoordMap<Base::CellType> cells;
    const Base::CellType kinds[] = {Base::CellType::Plain, Base::CellType::Sand, Base::CellType::Mountain, Base::CellType::Forest};
    // Rows start at 1 because the painter shows no row 0. The index (x + y) % 4 makes neighbours
    // differ: (0, 1) is Sand, (0, 2) is Mountain and (3, 1) wraps round to Plain.
    for (int x = 0; x < 4; ++x)
        for (int y = 1; y <= 2; ++y) cells[Base::Coordinate(x, y)] = kinds[(x + y) % 4];
    panel->cellMap->SetData(cells, 4, 2);
    auto* marker = panel->TakeMarker(panel->teamTemplate)->GetComponent<WorldMapTeamItem>();
    marker->InitTeam(MakeTeam("山贼团", Base::EWorldTeamType::Monster));
    marker->gameObject()->rect.anchoredPosition = {100, 60};
    // Set before the panel is opened again, so that the interact button is part of the picture.
    panel->nearTeam = MakeTeam("山贼团", Base::EWorldTeamType::Monster);
    Client::UIManager::Instance().OpenPanel(UIPanelType::WorldMapPanel);
    driver.Frames(3);
    // The check is that the file could be written; its pixels are not compared with anything.
    ASSERT_TRUE(driver.Screenshot(std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots" / "WorldMapPanel.png"));
}

}  // namespace
}  // namespace Varnok::Testing
