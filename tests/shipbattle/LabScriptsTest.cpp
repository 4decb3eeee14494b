// The lab components' rules where they can go wrong: the price curve's ends, the side camera at
// its bound, movement with no usable view direction, the boxed number, the pointer buttons and the
// lab's inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "devtools/LabScripts.h"
#include "platform/engine/Scene3D.h"
#include "support/ScreenDriver.h"
#include "support/TestSupport.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Devtools;

// The figures fit a price of minPrice + 2 * marketRate * (1 - exp(-aSmall * n)). With 10, 4 and
// 0.5, n = 2 gives 10 + 8 * 0.632, about 15.06, and a large n nears 18; with aSmall 0 the exponent
// is 0 and the price stays 10.
TEST(PriceLab, FlatWithoutFallAndTendingToTwiceTheRateAboveTheMinimum) {
    PriceLab lab;
    lab.minPrice = 10;
    lab.marketRate = 4;
    lab.aSmall = 0;
    for (int n : {0, 1, 50, 99}) EXPECT_FLOAT_EQ(lab.GetPrice(n), 10) << n;
    lab.aSmall = 0.5f;
    EXPECT_FLOAT_EQ(lab.GetPrice(0), 10);
    EXPECT_NEAR(lab.GetPrice(1000), 18, 1e-5);
    EXPECT_FLOAT_EQ(lab.GetPrice(2), 10 + 8 * (1 - static_cast<float>(std::exp(-1.0))));
    // The stray point shows that Calc replaces the curve instead of adding to it: 100 points, with
    // n / 10 as time, so the last is at 9.9.
    lab.curve = {{5, 5}};
    lab.Calc();
    ASSERT_EQ(lab.curve.size(), 100u);
    EXPECT_FLOAT_EQ(lab.curve[0].time, 0);
    EXPECT_FLOAT_EQ(lab.curve[99].time, 9.9f);
    EXPECT_FLOAT_EQ(lab.curve[99].value, lab.GetPrice(99));
}

class LabObjects : public ::testing::Test {
protected:
    // Comes before the driver, so that the data folder is in place when the engine starts and is
    // removed after it ends.
    TempDataDir data;
    ScreenDriver driver{{1280, 720}, false};
    Engine::GameObject* Make(const std::string& name) { return driver.engine().CreateObject(name); }
};

TEST_F(LabObjects, TheSideCameraDriftsOnlyBelowItsBound) {
    auto* obj = Make("Camera");
    auto* camera = obj->AddComponent<CameraController>();
    obj->localPosition.x = 3;
    driver.Frames(1);
    EXPECT_FLOAT_EQ(camera->camPos, 3);
    EXPECT_FALSE(camera->Automove);
    camera->AutomoverCheck();
    driver.Frames(10);
    EXPECT_GT(obj->localPosition.x, 3);
    obj->localPosition.x = camera->maxX;
    // At maxX the drift stops but Automove stays set: the bound holds the position, not the
    // switch.
    driver.Frames(10);
    EXPECT_FLOAT_EQ(obj->localPosition.x, camera->maxX);
    EXPECT_TRUE(camera->Automove);
}

TEST_F(LabObjects, NoMoveWhenTheCameraLooksStraightDown) {
    auto* cameraObj = Make("Main Camera");
    cameraObj->tag = "MainCamera";
    cameraObj->AddComponent<Engine::Camera>();
    // Same x and z as the player, so the line from camera to player has no horizontal part to take
    // a direction from. ForwardDirection then gives a zero vector, and Move leaves the player
    // where it is.
    cameraObj->localPosition = {2, 10, 5};
    auto* player = Make("Player");
    player->localPosition = {2, 0, 5};
    auto* move = player->AddComponent<PlayerMove>();
    driver.Frames(1);
    const Engine::Vec3 forward = move->ForwardDirection(player->WorldPosition());
    EXPECT_EQ(forward, Engine::Vec3{});
    move->Move(1, 1, forward, 0.1f);
    EXPECT_EQ(player->localPosition, (Engine::Vec3{2, 0, 5}));
    // Along the world's axes: forward is +z, right is +x, and the player turns to its move.
    move->worldDirection = true;
    // The player covers 0.5 units in 0.1 seconds, a speed of 5. The yaw of 90 degrees turns it
    // from +z to +x.
    move->Move(1, 0, move->ForwardDirection(player->WorldPosition()), 0.1f);
    EXPECT_FLOAT_EQ(player->localPosition.x, 2.5f);
    EXPECT_FLOAT_EQ(player->localEuler.y, 90);
}

TEST_F(LabObjects, EveryListedRendererTakesTheTintOnTheFirstFrame) {
    auto* first = Make("Hull")->AddComponent<Engine::SpriteRenderer>();
    auto* second = Make("Sail")->AddComponent<Engine::SpriteRenderer>();
    auto* unlisted = Make("Flag")->AddComponent<Engine::SpriteRenderer>();
    auto* tint = Make("Lab")->AddComponent<TestMaterialColor>();
    // The list is filled before the first frame, when the tint is applied; the third renderer is
    // outside it and stays white.
    tint->renderList = {first, second};
    driver.Frames(1);
    for (auto* r : {first, second}) {
        EXPECT_NEAR(r->color.r * 255, 84, 1e-3);
        EXPECT_NEAR(r->color.g * 255, 77, 1e-3);
        EXPECT_NEAR(r->color.b * 255, 77, 1e-3);
        EXPECT_EQ(r->color.a, 1);
    }
    EXPECT_EQ(unlisted->color, (Engine::Color{1, 1, 1, 1}));
}

TEST_F(LabObjects, TheBoxedNumberTheButtonsAndTheInputs) {
    auto* script = Make("Lab")->AddComponent<LabScript>();
    *script->objb = int32_t{9};
    driver.Frames(1);
    EXPECT_EQ(script->a, 9);

    auto* clicks = Make("Clicks")->AddComponent<RightClick>();
    std::string heard;
    clicks->leftClick = [&] { heard += "L"; };
    clicks->middleClick = [&] { heard += "M"; };
    clicks->rightClick = [&] { heard += "R"; };
    // The letters record the order of the clicks as well as which handler ran.
    for (int button : {Engine::PointerButton::Right, Engine::PointerButton::Left, Engine::PointerButton::Middle}) {
        Engine::PointerEventData click;
        click.button = button;
        clicks->OnPointerClick(click);
    }
    EXPECT_EQ(heard, "RLM");

    auto* root = Make("LabRoot");
    // Inactive while its inputs are attached, so that LabRoot does not start without them. The 7
    // set beforehand shows that starting overwrites the text.
    root->SetActive(false);
    auto* lab = root->AddComponent<LabRoot>();
    lab->levelInput = Make("Level")->AddComponent<Engine::InputField>();
    lab->countInput = Make("Count")->AddComponent<Engine::InputField>();
    lab->levelInput->SetText("7");
    root->SetActive(true);
    driver.Frames(1);
    EXPECT_EQ(lab->levelInput->text(), "1");
    EXPECT_EQ(lab->countInput->text(), "6");
}

}  // namespace
}  // namespace Varnok::Testing
