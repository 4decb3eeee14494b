// What one frame of the engine costs: the headless backend with a full screen open (a list of
// 40 items in a scroll view, a grid of 24 icons, tabs, texts), and the SDL backend (offscreen
// driver, no vsync) idle and with the same screen. Watched as screens grow.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Template.h"
#include "platform/engine/Ui.h"
#include "platform/engine/headless/HeadlessBackend.h"
#include "platform/engine/sdl/SdlBackend.h"

namespace {

using namespace Varnok::Engine;
using nlohmann::json;

// Each inner pair starts with a string, so nlohmann::json reads the braces as an object, not an
// array. A leaf still carries an empty children array.
json Element(const std::string& name, json rect, json components, json children = json::array()) {
    return {{"name", name}, {"rect", rect}, {"components", components}, {"children", children}};
}

json Label(const std::string& name, const std::string& text, json rect) {
    return Element(name, rect, json::array({{{"type", "Text"}, {"text", text}, {"fontSize", 22}}}));
}

// Builds from the inside out: items, icons and tabs are finished arrays before the last Element
// takes them in. The result is 200 elements: 40 items of 4 (itself, Icon, Name, Desc), 24 cells, 5
// tabs of 2, and FullScreen, Title, Tabs, View, Content and Grid. Changing a count changes the
// load, so earlier timings no longer compare.
std::string FullScreen() {
    json items = json::array();
    // At 90 high and 6 apart the items need 40 * 90 + 39 * 6 = 3834, against a View 600 high, so
    // most of them lie outside its mask.
    for (int i = 0; i < 40; ++i) {
        items.push_back(Element("Item" + std::to_string(i), {{"size", {560, 90}}},
                                json::array({{{"type", "Image"}, {"color", "#30405080"}}, {{"type", "Button"}}}),
                                json::array({Element("Icon", {{"anchor", {0, 0.5}}, {"pivot", {0, 0.5}}, {"pos", {10, 0}}, {"size", {70, 70}}},
                                                     json::array({{{"type", "Image"}, {"sprite", "Sprite/Unit/hero_" + std::to_string(i)}}})),
                                             Label("Name", "勇者<color=#FFD700>第" + std::to_string(i) + "号</color>", {{"anchor", {0, 1}}, {"pivot", {0, 1}}, {"pos", {90, -8}}, {"size", {300, 30}}}),
                                             Label("Desc", "攻击 120  防御 80  生命 950/1000", {{"anchor", {0, 0}}, {"pivot", {0, 0}}, {"pos", {90, 8}}, {"size", {440, 30}}})})));
    }
    json icons = json::array();
    // Six columns of 90 with gaps of 10 take 590 of the Grid's 620, and four rows take 390 of its
    // 600, so all the icons fit.
    for (int i = 0; i < 24; ++i)
        icons.push_back(Element("Cell" + std::to_string(i), json::object(), json::array({{{"type", "Image"}, {"sprite", "Sprite/Item/item_" + std::to_string(i)}}})));
    json tabs = json::array();
    for (int i = 0; i < 5; ++i)
        tabs.push_back(Element("Tab" + std::to_string(i), {{"size", {120, 50}}}, json::array({{{"type", "Image"}}, {{"type", "Toggle"}, {"group", "@.."}}}),
                               json::array({Label("Text", "分页" + std::to_string(i), {{"stretch", true}})})));
    // The ScrollRect refers to its content as "@Content", so that child's name and the reference
    // must change together. Content starts with no height and leaves it to its ContentSizeFitter.
    json screen = Element(
        "FullScreen", {{"stretch", true}}, json::array({{{"type", "Image"}, {"color", "#101820"}}}),
        json::array({Label("Title", "<size=36><b>英雄列表</b></size>", {{"anchor", {0.5, 1}}, {"pivot", {0.5, 1}}, {"size", {600, 60}}}),
                     Element("Tabs", {{"anchor", {0, 1}}, {"pivot", {0, 1}}, {"pos", {20, -70}}, {"size", {700, 50}}},
                             json::array({{{"type", "ToggleGroup"}}, {{"type", "HorizontalLayoutGroup"}, {"spacing", 10}}}), tabs),
                     Element("View", {{"anchor", {0, 0}}, {"pivot", {0, 0}}, {"pos", {20, 20}}, {"size", {580, 600}}},
                             json::array({{{"type", "Image"}}, {{"type", "RectMask2D"}}, {{"type", "ScrollRect"}, {"content", "@Content"}}}),
                             json::array({Element("Content", {{"anchorMin", {0, 1}}, {"anchorMax", {1, 1}}, {"pivot", {0.5, 1}}, {"size", {0, 0}}},
                                                  json::array({{{"type", "VerticalLayoutGroup"}, {"spacing", 6}, {"childControlWidth", true}, {"childForceExpandWidth", true}},
                                                               {{"type", "ContentSizeFitter"}, {"verticalFit", "PreferredSize"}}}),
                                                  items)})),
                     Element("Grid", {{"anchor", {1, 0}}, {"pivot", {1, 0}}, {"pos", {-20, 20}}, {"size", {620, 600}}},
                             json::array({{{"type", "GridLayoutGroup"}, {"cellSize", {90, 90}}, {"spacing", {10, 10}}, {"constraint", "FixedColumnCount"}, {"constraintCount", 6}}}),
                             icons)}));
    return screen.dump();
}

// Callers run this before their timed loop, which keeps building and parsing the template out of
// the result. The frame stepped at the end also takes the new objects' first-frame work out of it.
void OpenScreen(Engine& engine) {
    GameObject* canvas = CreateCanvas(engine);
    engine.Instantiate(*Template::Parse("bench", FullScreen()), canvas->Find("Root"));
    engine.Step(1.0 / 60);
}

void HeadlessFrameFullScreen(benchmark::State& state) {
    auto backend = std::make_unique<HeadlessBackend>(Vec2{1280, 720}, 1.0 / 60, false);
    // Set before the move below, which leaves this pointer empty.
    backend->recordDrawing = false;
    Engine engine(std::move(backend));
    OpenScreen(engine);
    for (auto _ : state) engine.Step(1.0 / 60);
}
BENCHMARK(HeadlessFrameFullScreen)->Unit(benchmark::kMicrosecond);

// Shared body of the two SDL benchmarks. Where SDL cannot start, it reports the reason and returns
// before the timed loop, so the other benchmarks still run.
void SdlFrame(benchmark::State& state, bool withScreen) {
    std::string why;
    auto backend = SdlBackend::Create(SdlOptions::Offscreen(), &why);
    if (!backend) {
        state.SkipWithError(("SDL cannot start: " + why).c_str());
        return;
    }
    Engine engine(std::move(backend));
    // The idle case gets a canvas too, so the difference between the two results is the screen's
    // content and not the canvas.
    if (withScreen) OpenScreen(engine);
    else CreateCanvas(engine);
    engine.Step(1.0 / 60);
    for (auto _ : state) engine.Step(1.0 / 60);
}
void SdlIdleFrame(benchmark::State& state) { SdlFrame(state, false); }
void SdlFrameFullScreen(benchmark::State& state) { SdlFrame(state, true); }
BENCHMARK(SdlIdleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(SdlFrameFullScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
