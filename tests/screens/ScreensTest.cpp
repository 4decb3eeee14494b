// Every shipped layout template loads, carries what its classes look up and fits the reference
// screen; every screen value opens, from its template or as a stand-in that says it is not built.
#include <gtest/gtest.h>

#include "client/ClientCore.h"
#include "client/Popups.h"
#include "client/StandIns.h"
#include "client/UIManager.h"
#include "platform/engine/Template.h"
#include "support/ClientFixture.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// The reference size, a narrower screen and a larger one.
const Engine::Vec2 kSizes[] = {{1280, 720}, {1024, 768}, {1920, 1080}};

class Screens : public ClientTest {
protected:
    std::string Outside(Engine::GameObject* obj) {
        driver.engine().LayoutNow();
        std::string out;
        for (auto* o : Engine::ElementsOutsideCanvas(*obj)) out += o->Path() + " ";
        return out;
    }
};

// What the code looks up on the shipped classes, which the template must have given.
std::string MissingReferences(Engine::GameObject& root) {
    std::string missing;
    auto need = [&](bool ok, const std::string& what) {
        if (!ok) missing += what + " ";
    };
    std::vector<Engine::Component*> all;
    root.GetComponentsInChildren<Engine::Component>(all, true);
    for (auto* c : all) {
        if (auto* b = dynamic_cast<UIMessageBox*>(c)) need(b->content, "UIMessageBox.content");
        if (auto* b = dynamic_cast<UIConfirmMessageBox*>(c))
            need(b->content && b->confirm1Text && b->confirm2Text && b->extraBtnRoot, "UIConfirmMessageBox");
        if (auto* b = dynamic_cast<InputBox*>(c)) need(b->titleText && b->inputField, "InputBox");
        if (auto* h = dynamic_cast<UIHint*>(c)) need(h->showText && h->group, "UIHint");
        if (auto* t = dynamic_cast<TooltipController*>(c)) need(t->TooltipPanel && t->TooltipText, "TooltipController");
        if (auto* r = dynamic_cast<CommonRewardMessage*>(c)) need(r->title && r->content, "CommonRewardMessage");
        if (auto* l = dynamic_cast<LoadingPanel*>(c)) need(l->loadingSlider, "LoadingPanel.loadingSlider");
        if (auto* p = dynamic_cast<InputTextPanel*>(c)) need(p->titleText && p->inputField, "InputTextPanel");
        if (auto* p = dynamic_cast<BattleStandInPanel*>(c)) need(p->info, "BattleStandInPanel.info");
        if (auto* p = dynamic_cast<BlackScreenPanel*>(c)) need(p->black, "BlackScreenPanel.black");
        if (auto* s = dynamic_cast<StatusOverlay*>(c)) need(s->statusText, "StatusOverlay.statusText");
        if (auto* p = dynamic_cast<SelectMultiRolePanel*>(c)) need(p->listRoot && p->descText && p->countText, "SelectMultiRolePanel");
    }
    return missing;
}

TEST_F(Screens, EveryShippedTemplateLoadsCarriesItsReferencesAndFitsTheReferenceScreen) {
    auto& assets = driver.engine().assets();
    std::vector<std::string> paths = assets.List("Prefab/UI", ".json");
    for (const auto& p : assets.List("Prefab/UIElements", ".json")) paths.push_back(p);
    ASSERT_GT(paths.size(), 10u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        std::shared_ptr<const Engine::Template> t;
        ASSERT_NO_THROW(t = assets.LoadTemplate(path));
        if (path == "Prefab/UIElements/Canvas") continue;
        Engine::GameObject* obj = driver.engine().Instantiate(*t, ui().canvasRoot);
        EXPECT_EQ(MissingReferences(*obj), "");
        if (path.rfind("Prefab/UI/", 0) == 0) {
            const std::string name = path.substr(10);
            EXPECT_TRUE(PanelTypeFromName(name).has_value()) << "a screen template named after no screen";
            EXPECT_NE(obj->GetComponent<UIPanel>(), nullptr) << "the root carries no screen";
        }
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

TEST_F(Screens, TheClientCoreHoldsEveryPopupThePartsName) {
    Boot();
    for (const char* name : {"Hint", "MessageBox", "ConfirmMessageBox", "ConfirmInputMessage", "ErrorMessageBox", "CommonReward",
                             "Tooltip", "AdsStatus", "NetStatus"})
        EXPECT_NE(core().GetGameObject(name), nullptr) << name;
    EXPECT_EQ(core().GetGameObject("NoSuchPopup"), nullptr);
}

TEST_F(Screens, EachOfTheScreenValuesOpensFromItsTemplateOrAsAStandIn) {
    int standIns = 0;
    auto& assets = driver.engine().assets();
    for (int32_t i = 0; i < kUIPanelTypeCount; ++i) {
        const auto type = static_cast<UIPanelType>(i);
        const std::string name(PanelName(type));
        SCOPED_TRACE(name);
        ASSERT_FALSE(name.empty());
        EXPECT_EQ(PanelTypeFromName(name), type);
        UIPanel* panel = ui().OpenPanel(type);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->panelName, name);
        driver.Frames(1);
        if (!assets.HasTemplate(PanelTemplatePath(name))) {
            ++standIns;
            auto* standIn = dynamic_cast<StandInPanel*>(panel);
            ASSERT_NE(standIn, nullptr);
            EXPECT_NE(standIn->title->text().find(name), std::string::npos);
            EXPECT_NE(standIn->note->text().find("尚未制作完成"), std::string::npos);
        }
        // At the reference size, on a narrower and on a larger screen.
        for (Engine::Vec2 size : kSizes) {
            driver.backend().Resize(size);
            driver.Frames(1);
            EXPECT_EQ(Outside(panel->gameObject()), "") << size.x << "x" << size.y;
        }
        driver.backend().Resize(kSizes[0]);
        ui().ClearPanel(name);
    }
    EXPECT_TRUE(PanelName(static_cast<UIPanelType>(kUIPanelTypeCount)).empty());
    EXPECT_EQ(PanelName(UIPanelType::TeamTemplateDetailPanel), "TeamTemplateDetailPanel");
    EXPECT_EQ(static_cast<int>(UIPanelType::InputTextPanel), 100);
    EXPECT_GT(standIns, 100);
}

}  // namespace
}  // namespace Varnok::Testing
