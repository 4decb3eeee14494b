// The SDL backend under the offscreen video driver draws real pixels with no display; the
// screenshot lands in the build folder for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/engine/Template.h"
#include "platform/engine/Ui.h"
#include "platform/engine/sdl/SdlBackend.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Engine;

TEST(SdlOffscreen, DrawsPanelsChineseTextAndPlaceholdersIntoAScreenshot) {
    std::string why;
    auto backend = SdlBackend::Create(SdlOptions::Offscreen(), &why);
    if (!backend) GTEST_SKIP() << "SDL cannot start here: " << why;
    SdlBackend* sdl = backend.get();
    if (sdl->fontFile().empty()) GTEST_SKIP() << "no Chinese font on this machine";
    Engine::Engine engine(std::move(backend));
    GameObject* canvas = CreateCanvas(engine);
    auto t = Template::Parse("test", R"({"name":"Box","rect":{"size":[640,360]},
      "components":[{"type":"Image","color":"#2050A0"}],
      "children":[
        {"name":"Title","rect":{"anchor":[0.5,1],"pivot":[0.5,1],"pos":[0,-20],"size":[600,60]},
         "components":[{"type":"Text","text":"欢迎来到<color=#FFD700>飞空艇</color>","fontSize":36,"alignment":"MiddleCenter"}]},
        {"name":"Icon","rect":{"anchor":[0.5,0],"pivot":[0.5,0],"pos":[0,30],"size":[120,120]},
         "components":[{"type":"Image","sprite":"Sprite/Item/gold_coin"}]}]})");
    engine.Instantiate(*t, canvas->Find("Root"));
    auto file = std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots" / "engine-offscreen.png";
    std::filesystem::remove(file);
    engine.Step(1.0 / 60);
    sdl->RequestScreenshot(file);
    engine.Step(1.0 / 60);
    ASSERT_TRUE(sdl->lastScreenshotOk());
    EXPECT_TRUE(std::filesystem::exists(file));
    // The box's blue, the black around it, and some bright pixels of the title's letters.
    Color box = sdl->CapturedPixel(340, 200);
    EXPECT_NEAR(box.b, 0xA0 / 255.f, 0.02);
    EXPECT_NEAR(sdl->CapturedPixel(10, 10).r, 0, 0.01);
    int bright = 0;
    for (int x = 340; x < 940; ++x)
        for (int y = 200; y < 260; ++y)
            if (sdl->CapturedPixel(x, y).r > 0.8f) ++bright;
    EXPECT_GT(bright, 100);
}

}  // namespace
}  // namespace Varnok::Testing
