// The battle widgets in real pixels under SDL's offscreen driver: the HUDs, the element bar, the
// god's panel, the card banner, a notice and the selected unit's hand in one picture, the result
// with its reward choices in another (both written to the build folder's "screenshots").
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/BattleCommand.h"
#include "battle/BattleDriver.h"
#include "battle/BattleFieldManager.h"
#include "battle/BattleHero.h"
#include "battle/Card.h"
#include "battle/CardScenario.h"
#include "battle/CellBattleField.h"
#include "battle/TriggerBuffManager.h"
#include "client/ATween.h"
#include "client/ClientClasses.h"
#include "client/ClientPlayerServices.h"
#include "client/UIManager.h"
#include "client/screens/battle/BattleHud.h"
#include "client/screens/battle/BattleInfoPanels.h"
#include "client/screens/battle/BattleResultItems.h"
#include "client/screens/battle/CellBattleUIPanel.h"
#include "client/screens/battle/HandCardItems.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "core/MsgManager.h"
#include "platform/engine/sdl/SdlBackend.h"
#include "support/OffscreenTest.h"
#include "support/ScreenDriver.h"
#include "support/TestSupport.h"
#include "units/CommonReward.h"
#include "world/CellBuilding.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// Builds a started battle, places widget prefabs on the UI canvas and saves the drawn frames as
// PNG files. SetUp hands an offscreen SDL backend to the ScreenDriver and keeps a raw pointer to
// it for reading pixels back. A test then calls Field() for the battle, Place() for the widgets
// that show it, and Shoot() once they are filled in. The battle sits in process-wide singletons,
// so TearDown has to empty them before the next test starts its own.
class BattleWidgetPictures : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        auto sdl = OffscreenBackend(why);
        // GTEST_SKIP returns from SetUp here, so the test body does not run but TearDown still
        // does. TearDown must therefore not touch driver, which is null in that case.
        if (!sdl) GTEST_SKIP() << why;
        // Taken before the move on the next line, which leaves sdl empty.
        pixels = sdl.get();
        driver = std::make_unique<ScreenDriver>(std::move(sdl), false);
        RegisterClientClasses();
        RegisterClientScenes(driver->engine().scenes());
        // The old message manager goes before the services and the UI manager are set up, so that
        // nothing they do with it lands in an instance about to be destroyed.
        Base::MsgManager::DestroyInstanceForTests();
        RegisterClientPlayerServices(nullptr);
        UIManager::Instance();
        TweenUpdater::Instance();
    }
    void TearDown() override {
        // The battle driver was built on the field, so it goes before the field is cleared.
        battle.reset();
        auto& manager = Base::BattleFieldManager::Instance();
        manager.ClearBattleField();
        manager.settings.reset();
        Base::TriggerBuffManager::Instance().Clean();
    }

    // The order matters: the settings go in first, Init() follows, the field is fetched after
    // that, and the driver starts last. Without a building, whatever MakeFirstBattle put there
    // stays.
    std::shared_ptr<Base::CellBattleField> Field(const Base::BattleBuildingPtr& building = nullptr) {
        auto& manager = Base::BattleFieldManager::Instance();
        auto info = App::MakeFirstBattle(3);
        if (building) info->battleBuilding = building;
        manager.SetSettings(std::make_shared<Base::CellBattleFieldSetting>(info), false);
        manager.Init();
        auto field = manager.GetBattleField();
        battle = std::make_unique<Base::BattleDriver>(field, false);
        battle->Start(manager.settings);
        return field;
    }

    // Using one point for both anchors and the pivot makes pos an offset from that point of the
    // canvas: anchor {1, 1} with pos {-10, -10} puts the widget's top right corner 10 units inside
    // the canvas's. The prefab must carry T on its root object.
    template <class T>
    T* Place(const std::string& name, Engine::Vec2 anchor, Engine::Vec2 pos) {
        Engine::GameObject* obj =
            driver->engine().Instantiate("Prefab/UIElements/Battle/" + name, UIManager::Instance().canvasRoot);
        obj->rect.anchorMin = obj->rect.anchorMax = anchor;
        obj->rect.pivot = anchor;
        obj->rect.anchoredPosition = pos;
        return obj->GetComponent<T>();
    }

    // Two frames run first, so widgets placed just before the call are drawn by the time of the
    // capture.
    bool Shoot(const std::string& name) {
        driver->Frames(2);
        return driver->Screenshot(std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots" / (name + ".png"));
    }

    TempDataDir data;
    LogCapture log;
    Engine::SdlBackend* pixels = nullptr;
    std::unique_ptr<ScreenDriver> driver;
    std::unique_ptr<Base::BattleDriver> battle;
};

TEST_F(BattleWidgetPictures, TheBattlesOverlaysAndTheSelectedUnitsHand) {
    auto field = Field();
    // The screen is a bare object, not a prefab, so its field and selected unit are set by hand
    // before the hand row at the end is given it.
    auto* screenObj = driver->engine().CreateObject("Screen", UIManager::Instance().canvasRoot);
    auto* screen = screenObj->AddComponent<CellBattleUIPanel>();
    screen->renderBattleField = field;
    screen->selectedBattleActor = field->Attackers().front();

    // Negative leans to the dark side, so the bar should show a dark strength of 3.
    field->elementBalance = -3;
    Place<ElementBar>("ElementBar", {0.5f, 1}, {0, -10})->Init(field);
    auto* god = Place<GodHUD>("GodHUD", {1, 1}, {-10, -10});
    god->Init();
    ASSERT_FALSE(field->EventActorLst().empty());
    EXPECT_EQ(god->godBpSkillItem->godActor, field->EventActorLst().front());
    auto* banner = Place<ActionInfo>("ActionInfo", {0.5f, 1}, {0, -170});
    auto hero = field->Attackers().front();
    auto played = std::make_shared<Base::BattleCardScenario>(hero, field->attacker->GetActorHandCards(hero).front(), false, nullptr);
    banner->Init(played);
    banner->PlayAppear();
    Place<BattleFieldInfoTeamRoot>("BattleFieldInfoTeamRoot", {0, 0.5f}, {10, 60})->AddBattleFieldInfo(
        {0, field->Attackers().front(), nullptr, Base::EBattleFieldInfoType::ExtraDrawCard});
    // The HUDs stand in a row from the left edge, at x = 160, 330, 500 and so on.
    float x = 160;
    for (const auto& unit : field->Attackers()) {
        auto* hud = Place<ActorInfoHud>("ActorInfoHud", {0, 0.5f}, {x, 40});
        hud->Init(unit);
        x += 170;
    }
    // One enemy HUD carries a critical hit, a balance loss, a speech and a flying text at once.
    // They are timed, so the shot has to follow before they fade.
    auto* first = Place<ActorInfoHud>("ActorInfoHud", {1, 0.5f}, {-200, 40});
    first->Init(field->Defenders().front());
    first->HPChange(-12, true);
    first->BPChange(-3, false);
    first->ShowDialog("畏惧我!!!");
    auto* flying = driver->engine().Instantiate("Prefab/UIElements/Battle/FlyingText", first->flyingTextRoot)->GetComponent<FlyingText>();
    flying->Init("闪避");
    auto* row = Place<ActorRoot>("ActorRoot", {0, 0}, {10, 10});
    row->Init(screen);
    row->DrawToDo(screen->selectedBattleActor);
    ASSERT_TRUE(Shoot("BattleWidgets"));
    // The HP bars are green for the player's side.
    int green = 0;
    // Reads every second pixel both ways, 325 x 75 = 24375 samples. The window must keep covering
    // the attackers' HUDs if those are moved.
    for (int px = 250; px < 900; px += 2)
        for (int py = 250; py < 400; py += 2) {
            const Engine::Color c = pixels->CapturedPixel(px, py);
            green += c.g > 0.6f && c.r < 0.2f && c.b < 0.2f;
        }
    EXPECT_GT(green, 20);
}

TEST_F(BattleWidgetPictures, TheResultWithItsRewardChoices) {
    auto building = std::make_shared<Base::CellBuilding>();
    building->id = 1;
    // The choices differ, so they can be told apart in the picture: 100, 200 and 300 of item 1,
    // with equipment 1, 2 and 3.
    for (int i = 0; i < 3; ++i) {
        auto reward = std::make_shared<Base::CommonReward>();
        reward->AddItem(1, 100 * (i + 1));
        reward->AddEquipByCount(1 + i, 1);
        building->chooseRewardLst.push_back(reward);
    }
    // The building needs its rewards before the battle is made from it, since the result offers a
    // choice only when there is a building.
    auto field = Field(building);
    auto* result = Place<BattleResultRoot>("BattleResultRoot", {0.5f, 0.5f}, {0, 0});
    result->Init(Base::EBattleTeamType::Attacker, {field->Attackers().front()}, {}, nullptr);
    EXPECT_TRUE(result->chooseRoot->activeSelf());
    ASSERT_TRUE(Shoot("BattleResult"));
}

TEST_F(BattleWidgetPictures, TheStrategyCardExchangeBox) {
    auto field = Field();
    auto* box = Place<MultiSelectRoot>("MultiSelectRoot", {0.5f, 0.5f}, {0, 0});
    std::vector<CardSelectDataPtr> cards;
    auto hero = field->Attackers().front();
    int32_t at = 0;
    for (const auto& card : field->attacker->GetActorHandCards(hero)) {
        auto datum = std::make_shared<CardSelectData>();
        datum->id = card->id;
        datum->actor = hero;
        datum->handIndex = at++;
        cards.push_back(datum);
    }
    ASSERT_FALSE(cards.empty());
    // Two cards are asked for and one is clicked, so the picture shows a half-made choice with the
    // confirm button still hidden.
    box->Init(cards, 2, nullptr);
    box->ClickItem(cards.front());
    ASSERT_TRUE(Shoot("CardExchange"));
}

}  // namespace
}  // namespace Varnok::Testing
