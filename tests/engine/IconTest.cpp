// Icons in place of pictures that do not ship: a sprite the icon map names is drawn from the icon
// set at the size it is drawn at, tinted, and drawn once per size; any other sprite, or a renderer
// that draws no SVG, keeps the labelled tile. A fixture set of two square icons stands in for the
// real one, so these run wherever the engine does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/base/Paths.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Icons.h"
#include "platform/engine/Template.h"
#include "platform/engine/sdl/SdlBackend.h"
#include "support/ScreenDriver.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Engine;
namespace fs = std::filesystem;

// The set's shape as its package ships it: bodies filled with currentColor, one alias.
const char* kSet = R"({"prefix": "test", "width": 512, "height": 512,
  "icons": {"block": {"body": "<path fill=\"currentColor\" d=\"M0 0h512v512H0z\"/>"},
            "half": {"body": "<path fill=\"currentColor\" d=\"M0 0h256v512H0z\"/>"}},
  "aliases": {"old-block": {"parent": "block"}}})";

const char* kMap = R"({"_comment": "fixture",
  "Sprite/Item/Gold": {"icon": "block", "tint": "#FF0000"},
  "Sprite/Item/alias": {"icon": "old-block"},
  "Sprite/Item/lost": {"icon": "no-such-icon", "tint": "#00FF00"}})";

class Icons : public ::testing::Test {
protected:
    Icons() : folder_(fs::temp_directory_path() / ("varnok-icons-" + std::to_string(::getpid()))) {
        fs::create_directories(folder_ / "assets/Art");
        std::ofstream(folder_ / "assets/Art/icons.json") << kMap;
        std::ofstream(folder_ / "set.json") << kSet;
        Common::SetIconSetFile(folder_ / "set.json");
    }
    ~Icons() override {
        Common::SetIconSetFile({});
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    // An image of `size` canvas units showing the sprite.
    std::string ImageTemplate(const std::string& sprite, int size, bool grey = false) const {
        return R"({"name":"Img","rect":{"size":[)" + std::to_string(size) + "," + std::to_string(size) +
               R"(]},"components":[{"type":"Image","sprite":")" + sprite + R"(","grey":)" + (grey ? "true" : "false") + "}]}";
    }
    fs::path folder_;
};

TEST_F(Icons, TheMapReadsItsEntriesAndSaysWhatItSkips) {
    std::vector<std::string> problems;
    auto map = ParseIconMap(R"({"Sprite/A": {"icon": "x", "tint": "#102030"}, "Sprite/B": {"tint": "#fff"},
                                "Sprite/C": {"icon": "y", "tint": "no colour"}, "_note": "skipped"})",
                            &problems);
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map.at("sprite/a").icon, "x");
    EXPECT_EQ(map.at("sprite/a").path, "Sprite/A");
    EXPECT_EQ(problems.size(), 2u);
    auto set = IconSet::Parse(kSet);
    ASSERT_TRUE(set);
    EXPECT_TRUE(set->Has("old-block"));
    EXPECT_FALSE(set->Has("lost"));
    // The loader knows no currentColor: the document is white throughout.
    const std::string svg = set->Svg("block");
    EXPECT_EQ(svg.find("currentColor"), std::string::npos);
    EXPECT_NE(svg.find("viewBox=\"0 0 512 512\""), std::string::npos);
    EXPECT_FALSE(IconSet::Parse("{\"icons\": {}}"));
}

TEST_F(Icons, AMappedSpriteIsDrawnTintedAtItsSizeOnceAndTheRestKeepTheirTiles) {
    ScreenDriver ui;
    ui.backend().drawsSvg = true;
    ui.UseAssets(folder_ / "assets");
    ui.engine().Instantiate(*Template::Parse("a", ImageTemplate("Sprite/Item/gold", 64)), ui.root());
    ui.engine().Instantiate(*Template::Parse("b", ImageTemplate("Sprite/Item/lost", 64)), ui.root());
    ui.engine().Instantiate(*Template::Parse("c", ImageTemplate("Sprite/Item/unmapped", 64)), ui.root());
    ui.Frames(2);
    int icons = 0, tiles = 0;
    for (const auto& d : ui.backend().lastFrame()) {
        if (d.kind == HeadlessBackend::DrawCommand::Picture) {
            ++icons;
            EXPECT_EQ(d.text, "64x64");
            EXPECT_EQ(d.color, (Color{1, 0, 0, 1}));
        }
        if (d.kind == HeadlessBackend::DrawCommand::Words) ++tiles;  // a tile's label
    }
    EXPECT_EQ(icons, 1);
    EXPECT_EQ(tiles, 2);  // the icon the set lacks, and the sprite the map does not name
    EXPECT_EQ(ui.backend().svgDrawn, 1);  // the second frame drew the kept picture

    // An icon stands in for a portrait's head too, and case does not matter.
    const Sprite* s = ui.engine().assets().GetSprite("SPRITE/item/GOLD");
    ASSERT_TRUE(s && s->icon);
    EXPECT_EQ(ui.engine().assets().GetSprites("Sprite/Item/gold").size(), 1u);
}

TEST_F(Icons, WithoutSvgOrWithoutTheSetEverySpriteStaysATile) {
    for (bool drawsSvg : {false, true}) {
        if (drawsSvg) Common::SetIconSetFile(folder_ / "missing.json");
        ScreenDriver ui;
        ui.backend().drawsSvg = drawsSvg;
        ui.UseAssets(folder_ / "assets");
        EXPECT_EQ(ui.engine().assets().GetSprite("Sprite/Item/gold"), nullptr) << drawsSvg;
        EXPECT_EQ(ui.backend().svgDrawn, 0);
    }
}

TEST_F(Icons, TheSdlBackendRasterisesTheIconWhiteAndTintsIt) {
    std::string why;
    auto backend = SdlBackend::Create(SdlOptions::Offscreen(), &why);
    if (!backend) GTEST_SKIP() << "SDL cannot start here: " << why;
    SdlBackend* sdl = backend.get();
    Engine::Engine engine(std::move(backend));
    engine.assets().SetRoot(folder_ / "assets");
    GameObject* canvas = CreateCanvas(engine);
    // Red "block" at the left, the alias (white) at the right, over a black screen.
    auto left = Template::Parse("l", R"({"name":"L","rect":{"pos":[-200,0],"size":[120,120]},"components":[{"type":"Image","sprite":"Sprite/Item/gold"}]})");
    auto right = Template::Parse("r", R"({"name":"R","rect":{"pos":[200,0],"size":[120,120]},"components":[{"type":"Image","sprite":"Sprite/Item/alias"}]})");
    engine.Instantiate(*left, canvas->Find("Root"));
    engine.Instantiate(*right, canvas->Find("Root"));
    engine.Step(1.0 / 60);
    sdl->RequestScreenshot(fs::path(VARNOK_BUILD_DIR) / "screenshots" / "engine-icons.png");
    engine.Step(1.0 / 60);
    ASSERT_TRUE(sdl->lastScreenshotOk());
    const Color red = sdl->CapturedPixel(440, 360), white = sdl->CapturedPixel(840, 360), outside = sdl->CapturedPixel(640, 360);
    EXPECT_GT(red.r, 0.9f);
    EXPECT_LT(red.g, 0.1f);
    EXPECT_GT(white.g, 0.9f);
    EXPECT_LT(outside.r, 0.1f);
}

}  // namespace
}  // namespace Varnok::Testing
