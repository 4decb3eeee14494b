// The hollow-out mask, links in texts and run-time pictures.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/Assets.h"
#include "platform/engine/UiExtras.h"
#include "support/ScreenDriver.h"
#include "support/TestSupport.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Engine;

// The counter is captured by reference and must outlive the button. The size of 100 by 60 enters
// the numbers checked below, such as the mask's target height and the rectangle of its hole.
GameObject* ButtonAt(Engine::Engine& e, GameObject* parent, const std::string& name, Vec2 pos, int& clicks) {
    GameObject* b = e.CreateObject(name, parent);
    b->rect.anchoredPosition = pos;
    b->rect.sizeDelta = {100, 60};
    b->AddComponent<Image>();
    b->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    return b;
}

TEST(HollowOutMaskTest, PassesPointerEventsOnlyInsideItsHoleAndReportsAClickThere) {
    ScreenDriver d;
    auto& e = d.engine();
    int targetClicks = 0, otherClicks = 0, reported = 0;
    GameObject* target = ButtonAt(e, d.root(), "Target", {-200, 0}, targetClicks);
    ButtonAt(e, d.root(), "Other", {200, 0}, otherClicks);
    // The mask goes into the top layer, over the buttons in the root layer, and stretches over the
    // whole of it. Were it beneath them, Other would still receive its click.
    GameObject* maskObj = e.CreateObject("Mask", d.top());
    maskObj->rect.Stretch();
    auto* mask = maskObj->AddComponent<HollowOutMask>();
    mask->SetTarget(target);
    mask->onClickTarget.AddListener([&] { ++reported; });
    d.Frames(1);

    EXPECT_TRUE(d.Click("Target"));
    EXPECT_FALSE(d.Click("Other"));  // darkened: the mask takes it
    EXPECT_EQ(targetClicks, 1);
    EXPECT_EQ(otherClicks, 0);
    EXPECT_EQ(reported, 1);
    // This point is outside the hole and outside both buttons, so the mask takes the click but
    // must not report it as one on the target.
    d.ClickAt({10, 10});  // on the dark part, over nothing
    EXPECT_EQ(reported, 1);
    // A press inside the hole dragged out of it is no click on the target.
    d.Drag("Target", {300, 0});
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(mask->TargetHeight(), 60);
    // The canvas is 1280 by 720 with its centre at 640, 360. The target's centre is 200 to the
    // left, at 440, and half its size less gives the corner 390, 330.
    EXPECT_NE(d.Dump().find("Mask hole Target [390 330 100 60]"), std::string::npos) << d.Dump();
    // Four dark bands around the hole, none over it.
    int bands = 0;
    // The bands are told from other fills by being mostly opaque and having no red. The point 430,
    // 360 lies within the hole, which spans 390 to 490 across and 330 to 390 down.
    for (auto& c : d.backend().lastFrame())
        if (c.kind == HeadlessBackend::DrawCommand::Fill && c.color.a > 0.5f && c.color.r == 0) {
            ++bands;
            EXPECT_FALSE(c.rect.Contains({430, 360}));
        }
    EXPECT_EQ(bands, 4);
    // Disabled, it neither darkens nor reports.
    maskObj->SetActive(false);
    // With the mask inactive the button it had covered is clickable again. The target can be
    // clicked as well, but the count of reported clicks stays at one.
    EXPECT_TRUE(d.Click("Other"));
    d.Click("Target");
    EXPECT_EQ(reported, 1);
}

TEST(LinkTextTest, AClickOnALinkGivesItsId) {
    ScreenDriver d;
    auto& e = d.engine();
    GameObject* o = e.CreateObject("Privacy", d.root());
    o->rect.sizeDelta = {800, 100};
    auto* t = o->AddComponent<Text>();
    // The first link wraps a colour tag, so the link must survive nested markup, and the plain
    // text must come out without either kind of tag.
    t->SetText("请阅读<link=policy><color=#4080FF>隐私政策</color></link>和<link=terms>用户协议</link>");
    auto* links = o->AddComponent<LinkText>();
    std::vector<std::string> clicked;
    links->onLinkClick.AddListener([&](std::string id) { clicked.push_back(id); });
    d.Frames(1);
    EXPECT_EQ(links->Links(), (std::vector<std::string>{"policy", "terms"}));
    EXPECT_EQ(t->PlainText(), "请阅读隐私政策和用户协议");
    Vec2 p;
    // The test asks for a point on the link instead of computing one, so it does not depend on
    // glyph widths. The links are clicked in reverse order, which shows that the ids follow the
    // clicks and not the text.
    ASSERT_TRUE(links->LinkPoint("terms", p));
    d.ClickAt(p);
    ASSERT_TRUE(links->LinkPoint("policy", p));
    d.ClickAt(p);
    // The box is 800 wide, so 390 left of its centre is 10 inside its left edge, on the first
    // character.
    d.ClickAt(ScreenCenter(*o) + Vec2{-390, 0});  // "请": no link
    EXPECT_EQ(clicked, (std::vector<std::string>{"terms", "policy"}));
}

TEST(RawImageTest, ShowsARunTimePictureAtItsNativeSize) {
    ScreenDriver d;
    auto& e = d.engine();
    auto tex = std::make_shared<RuntimeTexture>(64, 32);
    tex->Fill({0, 0, 0, 1});
    // Red covers the left half of the black picture, which leaves two plain squares of 32 by 32,
    // the two blocks in the dump.
    tex->FillRect({0, 0, 32, 32}, {1, 0, 0, 1});
    GameObject* o = e.CreateObject("Minimap", d.root());
    auto* raw = o->AddComponent<RawImage>();
    raw->texture = tex;
    raw->SetNativeSize();
    d.Frames(1);
    EXPECT_EQ(o->size(), (Vec2{64, 32}));
    // Centred on the canvas, the corner is 640 - 32 = 608 and 360 - 16 = 344.
    EXPECT_NE(d.Dump().find("Minimap [608 344 64 32] RawImage 64x32 2 blocks"), std::string::npos) << d.Dump();
    bool red = false;
    for (auto& c : d.backend().lastFrame())
        if (c.kind == HeadlessBackend::DrawCommand::Fill && c.color == Color{1, 0, 0, 1}) red = c.rect == Rect{608, 344, 32, 32};
    EXPECT_TRUE(red);
}

}  // namespace
}  // namespace Varnok::Testing

namespace Varnok::Testing {
namespace {

using namespace Varnok::Engine;

// The header of a PNG picture of that size (all the headless backend reads of it).
void WritePng(const std::filesystem::path& file, int w, int h) {
    std::filesystem::create_directories(file.parent_path());
    // The eight signature bytes are followed by the length and name of the first chunk. Bytes 16
    // to 23 start as zero and take the width and the height.
    unsigned char b[24] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // PNG stores its numbers with the highest byte first: a width of 64 becomes 0, 0, 0, 64,
    // whatever the byte order of the machine.
    auto be = [&](int o, int v) {
        b[o] = static_cast<unsigned char>(v >> 24);
        b[o + 1] = static_cast<unsigned char>(v >> 16);
        b[o + 2] = static_cast<unsigned char>(v >> 8);
        b[o + 3] = static_cast<unsigned char>(v);
    };
    be(16, w);
    be(20, h);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(b), 24);
}

TEST(SpriteSheetTest, ASheetGivesItsSpritesInOrderAndEachDrawsItsOwnPart) {
    TempDataDir folder;
    WritePng(folder.Path() / "Sprite/unit/Knight.png", 64, 32);
    // Two columns and one row cut the 64 by 32 picture into two squares of 32. The names count
    // from zero, so Knight_1 is the right one and its region begins at x 32.
    folder.Write("Sprite/unit/Knight.sheet.json", R"({"grid": [2, 1]})");
    WritePng(folder.Path() / "Sprite/unit/Archer.png", 40, 40);
    ScreenDriver d;
    d.UseAssets(folder.Path());
    auto& assets = d.engine().assets();
    auto knight = assets.GetSprites("Sprite/unit/Knight");
    ASSERT_EQ(knight.size(), 2u);
    EXPECT_EQ(knight[1]->name, "Knight_1");
    EXPECT_EQ(knight[1]->region, (Rect{32, 0, 32, 32}));
    EXPECT_EQ(assets.GetSprites("Sprite/unit/Archer").size(), 1u);  // a plain picture is a sheet of one
    EXPECT_EQ(assets.GetSprite("Sprite/unit/Knight")->width, 64);   // the picture itself is still whole

    GameObject* head = d.engine().CreateObject("Head", d.root());
    head->AddComponent<Image>()->SetSprite(knight[1]);
    d.Frames(1);
    bool part = false;
    // The picture command carries the size of the part drawn. Had the whole sheet been drawn, it
    // would read 64x32.
    for (auto& c : d.backend().lastFrame())
        if (c.kind == HeadlessBackend::DrawCommand::Picture && c.text == "32x32") part = true;
    EXPECT_TRUE(part);
}

}  // namespace
}  // namespace Varnok::Testing

namespace Varnok::Testing {
namespace {

using namespace Varnok::Engine;

TEST(LocalPointTest, AScreenPointBecomesAPointOfARectangleFromItsPivotAndBack) {
    ScreenDriver d({1920, 1080});  // canvas units are 1.5 pixels here
    GameObject* hud = d.engine().CreateObject("HudRoot", d.root());
    // Anchors and pivot at zero put the pivot 100, 50 units from the canvas corner, which is 150,
    // 75 pixels.
    hud->rect.anchorMin = hud->rect.anchorMax = {0, 0};
    hud->rect.pivot = {0, 0};
    hud->rect.anchoredPosition = {100, 50};
    hud->rect.sizeDelta = {400, 300};
    d.Frames(1);
    Vec2 local;
    ASSERT_TRUE(ScreenPointToLocalPoint(*hud, {300, 150}, local));
    EXPECT_NEAR(local.x, 100, 1e-3);  // 300 px = 200 units, 100 right of the pivot
    EXPECT_NEAR(local.y, 50, 1e-3);
    // The way back adds the pivot before scaling: (100 + 100) x 1.5 = 300 and (50 + 50) x 1.5 =
    // 150.
    Vec2 back = LocalPointToScreenPoint(*hud, local);
    EXPECT_NEAR(back.x, 300, 1e-3);
    EXPECT_NEAR(back.y, 150, 1e-3);
}

}  // namespace
}  // namespace Varnok::Testing
