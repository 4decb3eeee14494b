// Every screen value is built (a described class and a template that binds its required fields)
// or a listed stand-in; every shipped template loads and fits; every built screen opens over a new
// game's data and each of its buttons can be clicked with no error and no listener left behind.
#include <gtest/gtest.h>

#include <set>

#include "client/ClientServices.h"
#include "client/ScreenRegistry.h"
#include "core/MsgManager.h"
#include "platform/engine/Template.h"
#include "player/PlayerData.h"
#include "player/SaveStore.h"
#include "player/PlayerServices.h"
#include "support/ClientFixture.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// The screens not built yet. A screen that gets built leaves this list; nothing joins it.
const std::set<std::string> kStandIns = {
    "TeamListPanel", "ScenePanel", "TalkPanel", "RoleInfoPanel", "RewardPanel",
    "DialogPanel", "BattleUIPanel", "TrapSelectPanel", "BattleRewardActionPanel",
};

// Buttons that leave the screen's world (a scene change, quitting, a new game): only "no error,
// no exception" is asked of them, since what they start lives on after the screen.
const std::set<std::string> kLeaving = {
    "StartUpPanel/Buttons[0]/StartBtn[0]", "StartUpPanel/Buttons[0]/ContinueBtn[0]", "StartUpPanel/Buttons[0]/QuitBtn[0]",
    "StartUpPanel/Buttons[0]/TestBattleBtn[0]", "StartUpPanel/Buttons[0]/TestBtn[0]", "PrivacyPanel/Box[0]/QuitBtn[0]",
    "CellBattleUIPanel/BackBtn[0]", "PreBattleInfoPanel/Box[0]/MarchBtn[0]",
    "GameOverPanel/Box[0]/Offers[0]/Defeat[0]/Row[0]/LeaveBtn[0]", "WarPanel/Box[0]/PreBattle[0]/BackBtn[0]",
    "WarzonePanel/Box[0]/AttackBtn[0]",
};

// Buttons played through by a test of their own and not clicked here: the demo battle would go on
// running under every screen opened after it (tests/startup plays it).
const std::set<std::string> kNotClicked = {"StartUpPanel/Buttons[0]/DemoBtn[0]"};

// The reference size, a narrower screen and a larger one.
const Engine::Vec2 kSizes[] = {{1280, 720}, {1024, 768}, {1920, 1080}};

std::size_t Listeners() {
    std::size_t n = 0;
    for (int32_t id = 0; id < 1000; ++id) n += Base::MsgManager::Instance().ListenerCount(static_cast<Base::EEvent>(id));
    return n;
}

class Screens : public ClientTest {
protected:
    std::string Outside(Engine::GameObject* obj) {
        driver.engine().LayoutNow();
        std::string out;
        for (auto* o : Engine::ElementsOutsideCanvas(*obj)) out += o->Path() + " ";
        return out;
    }
    // A new game's data behind the screens.
    void NewGame() {
        Base::MainGame::InitGame();
        Base::RegisterPlayerServices();
        Base::StartNewGame();
        RegisterClientServices();
    }
    ~Screens() override {
        Base::MainGame::playerData.reset();
        Base::UnregisterPlayerServices();
    }
    UIPanel* OpenBuilt(const ScreenDesc& d) {
        return ui().OpenPanel(d.name, std::any(d.preview ? d.preview() : PanelArgs{}), false);
    }
    std::size_t Errors() const {
        std::size_t n = 0;
        for (const auto& l : log.Lines()) n += l.level == Common::LogLevel::Error;
        return n;
    }
    // Every screen, popup and overlay gone.
    void CloseAll() {
        ui().ClearCanvas();
        driver.Frames(2);
    }
};

TEST_F(Screens, EveryScreenValueIsBuiltOrAListedStandIn) {
    auto& assets = driver.engine().assets();
    for (int32_t i = 0; i < kUIPanelTypeCount; ++i) {
        const auto type = static_cast<UIPanelType>(i);
        const std::string name(PanelName(type));
        SCOPED_TRACE(name);
        ASSERT_EQ(PanelTypeFromName(name), type);
        const ScreenDesc* desc = ScreenRegistry::Find(type);
        const bool hasTemplate = assets.HasTemplate(PanelTemplatePath(name));
        if (kStandIns.count(name)) {
            EXPECT_FALSE(desc && hasTemplate) << "built now: take it off the stand-in list";
            continue;
        }
        ASSERT_NE(desc, nullptr) << "neither a described screen nor a listed stand-in";
        ASSERT_TRUE(hasTemplate) << "described but without " << PanelTemplatePath(name);
        std::shared_ptr<const Engine::Template> t;
        ASSERT_NO_THROW(t = assets.LoadTemplate(PanelTemplatePath(name)));  // required fields bound
        bool carries = false;
        for (const auto& c : t->root().components) carries |= c.value("type", "") == name;
        EXPECT_TRUE(carries) << "the template's root carries no " << name;
    }
    for (const auto& name : kStandIns) EXPECT_TRUE(PanelTypeFromName(name).has_value()) << name;
    EXPECT_EQ(kStandIns.size() + ScreenRegistry::All().size(), static_cast<std::size_t>(kUIPanelTypeCount));
}

TEST_F(Screens, EveryShippedTemplateLoadsAndFitsTheReferenceScreen) {
    auto& assets = driver.engine().assets();
    std::vector<std::string> paths = assets.List("Prefab/UI", ".json");
    for (const auto& p : assets.List("Prefab/UIElements", ".json")) paths.push_back(p);
    ASSERT_GT(paths.size(), 10u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        std::shared_ptr<const Engine::Template> t;
        ASSERT_NO_THROW(t = assets.LoadTemplate(path));
        if (path == "Prefab/UIElements/Canvas") continue;
        if (path.rfind("Prefab/UI/", 0) == 0) {
            EXPECT_TRUE(PanelTypeFromName(path.substr(10)).has_value()) << "named after no screen";
        }
        Engine::GameObject* obj = driver.engine().Instantiate(*t, ui().canvasRoot);
        obj->SetActive(true);
        for (const auto& child : obj->children()) child->SetActive(true);
        for (Engine::Vec2 size : kSizes) {
            driver.backend().Resize(size);
            driver.Frames(1);
            EXPECT_EQ(Outside(obj), "") << size.x << "x" << size.y;
        }
        driver.backend().Resize(kSizes[0]);
        driver.engine().Destroy(obj);
        driver.Frames(1);
    }
}

TEST_F(Screens, AStandInNamesItsScreenAndSaysItIsNotBuilt) {
    for (const std::string& name : kStandIns) {
        SCOPED_TRACE(name);
        auto* standIn = dynamic_cast<StandInPanel*>(ui().OpenPanel(name, std::any(), false));
        ASSERT_NE(standIn, nullptr);
        EXPECT_NE(standIn->title->text().find(name), std::string::npos);
        EXPECT_NE(standIn->note->text().find("尚未制作完成"), std::string::npos);
        ui().ClearPanel(name);
    }
}

TEST_F(Screens, EveryBuiltScreenOpensOverANewGameFitsAndTakesEachOfItsButtons) {
    NewGame();
    // Once round first: the managers the screens wake keep their own listeners for the run.
    for (const ScreenDesc* d : ScreenRegistry::All()) {
        ASSERT_NE(OpenBuilt(*d), nullptr) << d->name;
        driver.Frames(1);
        CloseAll();
    }
    std::size_t listeners = Listeners();
    for (const ScreenDesc* d : ScreenRegistry::All()) {
        SCOPED_TRACE(d->name);
        const std::size_t errors = Errors();
        UIPanel* panel = OpenBuilt(*d);
        ASSERT_NE(panel, nullptr);
        driver.Frames(2);
        for (Engine::Vec2 size : kSizes) {
            driver.backend().Resize(size);
            driver.Frames(1);
            EXPECT_EQ(Outside(panel->gameObject()), "") << size.x << "x" << size.y;
        }
        driver.backend().Resize(kSizes[0]);
        const std::vector<std::string> buttons = driver.ButtonPaths(*panel->gameObject());
        CloseAll();
        EXPECT_EQ(Listeners(), listeners) << "opening and closing left a listener";
        for (const std::string& button : buttons) {
            if (kNotClicked.count(button)) continue;
            SCOPED_TRACE(button);
            ASSERT_NE(OpenBuilt(*d), nullptr);
            driver.Frames(1);
            EXPECT_NO_THROW(driver.Click(button));
            EXPECT_NO_THROW(driver.Frames(3));
            for (int i = 0; i < 600 && core().IsChangingScene(); ++i) driver.Frames(1);
            CloseAll();
            if (kLeaving.count(button)) listeners = Listeners();  // a new scene, with its own
            else EXPECT_EQ(Listeners(), listeners);
        }
        EXPECT_EQ(Errors(), errors) << "an error line was written: " << (log.Lines().empty() ? "" : log.Lines().back().message);
    }
}

}  // namespace
}  // namespace Varnok::Testing
