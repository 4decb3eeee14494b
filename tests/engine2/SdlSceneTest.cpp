// The SDL backend draws the scene below the interface: a sprite model's placeholder, seen
// through the hollow-out mask's hole, in real pixels with no display.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Model.h"
#include "platform/engine/Scene3D.h"
#include "platform/engine/UiExtras.h"
#include "platform/engine/sdl/SdlBackend.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Engine;

TEST(SdlScene, DrawsSceneSpritesUnderTheInterfaceAndTheMaskAroundItsHole) {
    std::string why;
    auto backend = SdlBackend::Create(SdlOptions::Offscreen(), &why);
    if (!backend) GTEST_SKIP() << "SDL cannot start here: " << why;
    SdlBackend* sdl = backend.get();
    Engine::Engine engine(std::move(backend));
    GameObject* camObj = engine.CreateObject("Main Camera");
    camObj->localPosition = {0, 0, -10};
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5.625f;  // 64 pixels a unit at 1280x720
    // A model the icon map does not name, so that it draws its tile whether the icons are installed.
    GameObject* knight = SkeletonModel::Create("Mannequin", nullptr);
    knight->GetComponent<SkeletonModel>()->size = {4, 4};
    GameObject* canvas = CreateCanvas(engine);
    GameObject* hole = engine.CreateObject("Hole", canvas->Find("Root"));
    hole->rect.sizeDelta = {200, 200};
    GameObject* maskObj = engine.CreateObject("Mask", canvas->Find("Top"));
    maskObj->rect.Stretch();
    auto* mask = maskObj->AddComponent<HollowOutMask>();
    mask->color = {0, 0, 0, 1};
    mask->SetTarget(hole);
    auto file = std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots" / "engine-scene.png";
    engine.Step(1.0 / 60);
    sdl->RequestScreenshot(file);
    engine.Step(1.0 / 60);
    ASSERT_TRUE(sdl->lastScreenshotOk());
    // The model's tile shows in the hole; outside it, inside the tile's square, all is dark.
    Color expect = PlaceholderColor("Model/Mannequin");
    Color inHole = sdl->CapturedPixel(600, 320);
    EXPECT_NEAR(inHole.r, expect.r, 0.02);
    EXPECT_NEAR(inHole.g, expect.g, 0.02);
    EXPECT_NEAR(inHole.b, expect.b, 0.02);
    Color covered = sdl->CapturedPixel(520, 250);
    EXPECT_LT(covered.r + covered.g + covered.b, 0.05);
}

}  // namespace
}  // namespace Varnok::Testing
