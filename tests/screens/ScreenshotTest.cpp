// Real pixels with no display: the SDL backend under its offscreen driver draws a message box over
// a list and the loading screen; the pictures land in the build folder's "screenshots".
#include <gtest/gtest.h>

#include <filesystem>

#include "client/ClientClasses.h"
#include "client/ClientCore.h"
#include "client/ClientPlayerServices.h"
#include "client/Popups.h"
#include "client/UIList.h"
#include "client/UIManager.h"
#include "client/screens/common/CommonRewardMessage.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Template.h"
#include "platform/engine/sdl/SdlBackend.h"
#include "support/OffscreenTest.h"
#include "support/ScreenDriver.h"
#include "support/TestSupport.h"
#include "units/CommonReward.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

class RowItem : public UIListItem<std::string> {
public:
    void DrawToDo(const std::string& t) override { GetRefsText("Label")->SetText(t); }
};

class Screenshot : public OffscreenTest {
protected:
    void SetUp() override {
        StartOffscreen();
        if (!engine) return;
        RegisterClientClasses();
        Engine::Registry::Register<RowItem>("RowItem");
    }
    void TearDown() override { engine.reset(); }

    // Bright pixels (text) inside a rectangle of window pixels, y from the top.
    int Bright(int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int x = x0; x < x1; x += 2)
            for (int y = y0; y < y1; y += 2)
                if (sdl->CapturedPixel(x, y).r > 0.8f) ++n;
        return n;
    }

    TempDataDir data;
};

TEST_F(Screenshot, AMessageBoxOverAList) {
    UIManager& ui = UIManager::Instance();
    auto listTemplate = Engine::Template::Parse("list", R"({"name":"Roster","rect":{"stretch":true},
      "components":[{"type":"Image","color":"#14223A"}],
      "children":[
        {"name":"Prefabs","active":false,"children":[
          {"name":"Row","rect":{"size":[560,56]},"components":[{"type":"Image","color":"#2E4A6E"},{"type":"RowItem"}],
           "children":[{"name":"Label","rect":{"stretch":true,"offsetMin":[16,0]},
                        "components":[{"type":"Text","fontSize":26,"alignment":"MiddleLeft","raycastTarget":false}]}]}]},
        {"name":"List","rect":{"anchor":[0.5,1],"pivot":[0.5,1],"pos":[0,-40],"size":[560,640]},
         "components":[{"type":"UIListRoot","itemTemplate":"@../Prefabs/Row"},{"type":"VerticalLayoutGroup","spacing":8}]}]})");
    Engine::GameObject* screen = engine->Instantiate(*listTemplate, ui.canvasRoot);
    auto list = UIList<std::string, RowItem>::Create(screen->Find("List")->GetComponent<UIListRoot>(), true);
    list->Init({"剑士 · 艾琳  Lv.3", "弓手 · 罗安  Lv.2", "法师 · 米拉  Lv.4", "牧师 · 贝恩  Lv.1", "盗贼 · 卡兹  Lv.2",
                "骑士 · 奥斯  Lv.5", "猎人 · 塔里  Lv.1", "学者 · 维尔  Lv.2"});
    Engine::GameObject* box = engine->Instantiate("Prefab/UIElements/MessageBox", ui.topRoot);
    box->GetComponent<UIMessageBox>()->Init("公会成员已满，请先遣散一名成员。", nullptr);
    ASSERT_TRUE(Shoot("client-messagebox-over-list"));
    // The box's text in the middle, and the list still seen darkened above it.
    EXPECT_GT(Bright(340, 260, 940, 400), 50);
    const Engine::Color row = sdl->CapturedPixel(640, 60);
    EXPECT_GT(row.b, 0.1f);
    EXPECT_LT(row.b, 0x6E / 255.0f);
}

// Every box of the client core in its frame, for whoever looks at them (build/screenshots/box-*.png).
TEST_F(Screenshot, EveryBoxInItsFrame) {
    for (const char* name : {"MessageBox", "ConfirmMessageBox", "ErrorMessageBox", "ConfirmInputMessage", "CommonReward"}) {
        SCOPED_TRACE(name);
        Engine::GameObject* box = engine->Instantiate(std::string("Prefab/UIElements/") + name, UIManager::Instance().topRoot);
        if (auto* text = box->Find("Box/Content")) text->GetComponent<Engine::Text>()->SetText("公会成员已满，请先遣散一名成员。");
        // The reward popup shows its title and lists once it is given a reward.
        if (auto* reward = box->GetComponent<CommonRewardMessage>()) {
            auto gold = std::make_shared<Base::CommonReward>();
            gold->AddItem(1, 30);
            reward->Init(gold, nullptr);
        }
        ASSERT_TRUE(Shoot(std::string("box-") + name));
        EXPECT_GT(Bright(300, 150, 980, 570), 50);
        engine->Destroy(box);
    }
}

TEST_F(Screenshot, TheLoadingScreen) {
    auto op = std::make_shared<Engine::AsyncOperation>();
    op->SetProgress(0.5f);
    UIManager::Instance().OpenTopPanel(UIPanelType::LoadingPanel, op, FollowUp(), std::string("RiderScene"));
    engine->Step(0.05);
    ASSERT_TRUE(Shoot("client-loading"));
    EXPECT_GT(Bright(340, 240, 940, 330), 30);  // "加载中..."
    // The bar is filled half way: its fill left of the middle, its track right of it.
    const Engine::Color left = sdl->CapturedPixel(400, 390);
    const Engine::Color right = sdl->CapturedPixel(880, 390);
    EXPECT_GT(left.b, right.b + 0.2f);
}

// The screen driver on the real renderer: the title screen as a player sees it, and a click that
// reaches it through the same hit test.
TEST(ScreenDriverPictures, TheTitleScreensPictureShowsTheTitleAndItsButtonsAnswer) {
    std::string why;
    auto sdl = OffscreenBackend(why);
    if (!sdl) GTEST_SKIP() << why;
    Engine::SdlBackend* pixels = sdl.get();
    TempDataDir data;
    LogCapture log;
    ScreenDriver driver(std::move(sdl), false);
    RegisterClientClasses();
    RegisterClientScenes(driver.engine().scenes());
    RegisterClientPlayerServices(nullptr);
    ASSERT_NE(UIManager::Instance().OpenPanel(UIPanelType::StartUpPanel), nullptr);
    driver.Frames(3);
    ASSERT_TRUE(driver.Screenshot(std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots" / "StartUpPanel.png"));
    int title = 0;
    for (int x = 400; x < 880; x += 2)
        for (int y = 100; y < 160; y += 2) title += pixels->CapturedPixel(x, y).r > 0.8f;
    EXPECT_GT(title, 100);  // "Varnok · 飞空艇公会" in large letters
    ASSERT_TRUE(driver.Click("CreatorsBtn"));
    driver.Frames(2);
    EXPECT_NE(driver.TextOf("MessageBox/Box/Content").find("CC BY 3.0"), std::string::npos);
}

}  // namespace
}  // namespace Varnok::Testing
