/*
 * Tests the interface half of the engine: small trees are built from JSON, given pointer, key and
 * clock input, and compared with exact results. Build makes the live objects and a frame then lays
 * them out, which has to happen before a click, a hover or a look at a rectangle. Handler calls
 * land in the shared Calls() list under the tag of the Recorder that heard them. Expected
 * rectangles are in reference units, 1280 by 720 with y growing upwards, whatever the window size.
 */
#include "EngineFixture.h"
#include "platform/engine/Animation.h"
#include "platform/engine/RichText.h"
#include "platform/engine/Template.h"
#include "platform/engine/Ui.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Engine;
using ::testing::ElementsAre;

// Returns the root of the new tree. The parsed template is dereferenced at once, so the JSON has
// to be valid, and no frame runs here: the caller does that before relying on positions.
GameObject* Build(Engine::Engine& e, GameObject* parent, const std::string& json) {
    auto t = Template::Parse("test", json);
    return e.Instantiate(*t, parent);
}

// OkBtn has no Recorder of its own. Its ClickMe is heard by the one on Panel, so a handler call
// travels up from the button to an ancestor.
TEST_F(EngineTest, AnOverlayBlocksAClickUntilItStopsCatchingPointers) {
    GameObject* panel = Build(engine, ui.root(), R"({"name":"Panel","rect":{"stretch":true},
      "components":[{"type":"Recorder","tag":"panel"}],
      "children":[{"name":"OkBtn","rect":{"size":[200,60]},"components":[{"type":"Image"},{"type":"Button","onClick":"ClickMe"}]}]})");
    GameObject* mask = Build(engine, ui.top(), R"({"name":"Mask","rect":{"stretch":true},
      "components":[{"type":"Image","color":"#00000080"},{"type":"CanvasGroup"}]})");
    ui.Frames(1);
    // Drops whatever was recorded while the tree was built and started, so the exact lists below
    // hold the calls caused by input alone.
    Calls().clear();
    EXPECT_FALSE(ui.Click("OkBtn"));
    EXPECT_TRUE(Calls().empty());
    auto hits = ui.HitsAt(ScreenCenter(*panel->Find("OkBtn")));
    // The two hits are the mask and the button. Panel covers the same point but has no Image, so
    // it adds none.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0], mask);  // top-most first
    mask->GetComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_TRUE(ui.Click("OkBtn"));
    panel->Find("OkBtn")->GetComponent<Button>()->interactable = false;
    ui.Click("OkBtn");
    EXPECT_THAT(Calls(), ElementsAre("panel.ClickMe"));
}

TEST_F(EngineTest, PointerEnterAndLeaveReachTheElementUnderThePointer) {
    Build(engine, ui.root(), R"({"name":"Panel","rect":{"stretch":true},"components":[{"type":"Recorder","tag":"panel"}],
      "children":[{"name":"Tip","rect":{"pos":[-300,0],"size":[100,100]},
                   "components":[{"type":"Image"},{"type":"PointerEvents","onEnter":{"handler":"Pick","arg":1},"onExit":{"handler":"Pick","arg":0}}]},
                  {"name":"Other","rect":{"pos":[300,0],"size":[100,100]},"components":[{"type":"Image"}]}]})");
    ui.Frames(1);
    Calls().clear();
    ui.Hover("Tip");
    // Staying on the same element must not count as a new enter, or the list would hold Pick 1
    // twice.
    ui.Hover("Tip");
    ui.Hover("Other");
    EXPECT_THAT(Calls(), ElementsAre("panel.Pick 1", "panel.Pick 0"));
}

// Every button of the pointer reaches the interface: a handler hears which one, the widgets answer
// the left one only, and a right-button drag tells its drag handler so.
class DragProbe : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData& e) override { Calls().push_back("begin " + std::to_string(e.button)); }
    // Records nothing, so the expected list does not depend on how many moves a drag is split
    // into.
    void OnDrag(PointerEventData&) override {}
    void OnEndDrag(PointerEventData& e) override { Calls().push_back("end " + std::to_string(e.button)); }
};

TEST_F(EngineTest, EveryPointerButtonReachesTheInterfaceAndWidgetsAnswerTheLeftOne) {
    Registry::Register<DragProbe>("DragProbe");
    Build(engine, ui.root(), R"({"name":"Panel","rect":{"stretch":true},"components":[{"type":"Recorder","tag":"panel"}],
      "children":[{"name":"Card","rect":{"pos":[-300,0],"size":[100,100]},
                   "components":[{"type":"Image"},{"type":"DragProbe"},{"type":"PointerEvents","onClick":{"handler":"Pick","arg":0},
                                 "onRightClick":{"handler":"Pick","arg":1},"onMiddleClick":{"handler":"Pick","arg":2}}]},
                  {"name":"OkBtn","rect":{"pos":[300,0],"size":[100,100]},"components":[{"type":"Image"},{"type":"Button","onClick":"ClickMe"}]}]})");
    ui.Frames(1);
    Calls().clear();
    for (int b : {PointerButton::Left, PointerButton::Right, PointerButton::Middle}) ui.Click("Card", b);
    ui.Click("OkBtn", PointerButton::Right);
    ui.Click("OkBtn", PointerButton::Middle);
    EXPECT_THAT(Calls(), ElementsAre("panel.Pick 0", "panel.Pick 1", "panel.Pick 2"));
    Calls().clear();
    // The right button is number 1, hence "begin 1" and "end 1". Card also has an onRightClick
    // handler, yet no Pick 1 is expected: a press that became a drag is not a click too.
    ui.Drag("Card", {200, 0}, 5, PointerButton::Right);
    ui.Click("OkBtn");
    EXPECT_THAT(Calls(), ElementsAre("begin 1", "end 1", "panel.ClickMe"));
}

TEST_F(EngineTest, AnchorsPivotsAndScalingPlaceRectangles) {
    // The offsets of a stretched rectangle are added to the parent's corners: (10, 20) is the
    // lower left and (1280 - 30, 720 - 40) the upper right, which makes P 1240 by 660. TopRight
    // hangs from that upper right corner, (1250, 680), moved by -5 to (1245, 675); its pivot puts
    // it 100 left and 50 down from there, at (1145, 625).
    GameObject* p = Build(engine, ui.root(), R"({"name":"P","rect":{"stretch":true,"offsetMin":[10,20],"offsetMax":[-30,-40]},
      "children":[
        {"name":"TopRight","rect":{"anchor":[1,1],"pivot":[1,1],"pos":[-5,-5],"size":[100,50]}},
        {"name":"Bar","rect":{"anchorMin":[0,0],"anchorMax":[1,0],"pivot":[0.5,0],"size":[-20,30]}}]})");
    ui.Frames(1);
    EXPECT_EQ(p->worldRect(), (Rect{10, 20, 1240, 660}));
    EXPECT_EQ(p->Find("TopRight")->worldRect(), (Rect{1145, 625, 100, 50}));
    // Where the x anchors differ, the size is added to the anchored width: 1240 - 20 = 1220. The
    // pivot centres that on P's middle at 630, so the left edge is 630 - 610 = 20.
    EXPECT_EQ(p->Find("Bar")->worldRect(), (Rect{20, 20, 1220, 30}));
    // A window twice the size scales the canvas; the layout stays in reference units.
    ui.backend().Resize({2560, 1440});
    ui.Frames(1);
    EXPECT_FLOAT_EQ(ui.canvas()->GetComponent<Canvas>()->scaleFactor, 2);
    EXPECT_EQ(p->Find("TopRight")->worldRect(), (Rect{1145, 625, 100, 50}));
    EXPECT_FLOAT_EQ(ScreenCenter(*p->Find("TopRight")).x, 2390);
    EXPECT_TRUE(ElementsOutsideCanvas(*p).empty());
    p->Find("Bar")->rect.anchoredPosition = {0, -40};
    // The new position reaches worldRect through layout, run here without a whole frame. Bar's
    // lower edge goes from 20 to 20 - 40 = -20, below the canvas.
    engine.LayoutNow();
    EXPECT_THAT(ElementsOutsideCanvas(*p), ElementsAre(p->Find("Bar")));
}

TEST_F(EngineTest, LayoutGroupsArrangeChildrenAndFittersSizeToThem) {
    GameObject* list = Build(engine, ui.root(), R"({"name":"List","rect":{"anchor":[0,1],"pivot":[0,1],"size":[300,10]},
      "components":[{"type":"VerticalLayoutGroup","padding":[5,5,10,10],"spacing":4,"childControlWidth":true,"childForceExpandWidth":true},
                    {"type":"ContentSizeFitter","verticalFit":"PreferredSize"}],
      "children":[{"name":"A","rect":{"size":[50,40]}},{"name":"B","rect":{"size":[50,60]}},
                  {"name":"Skip","rect":{"size":[50,60]},"components":[{"type":"LayoutElement","ignoreLayout":true}]}]})");
    GameObject* grid = Build(engine, ui.root(), R"({"name":"Grid","rect":{"anchor":[0,0],"pivot":[0,0],"size":[230,200]},
      "components":[{"type":"GridLayoutGroup","cellSize":[100,50],"spacing":[10,10],"constraint":"FixedColumnCount","constraintCount":2}],
      "children":[{"name":"C0"},{"name":"C1"},{"name":"C2"}]})");
    GameObject* row = Build(engine, ui.root(), R"({"name":"Row","rect":{"anchor":[0.5,0.5],"size":[400,50]},
      "components":[{"type":"HorizontalLayoutGroup","spacing":10,"childAlignment":"MiddleCenter"}],
      "children":[{"name":"L","rect":{"size":[100,20]}},{"name":"R","rect":{"size":[100,20]}}]})");
    ui.Frames(1);
    // Padding reads left, right, top, bottom, so the fitted height is 10 + 40 + 4 + 60 + 10 = 124
    // and replaces the template's 10. Skip adds nothing because of ignoreLayout. The pivot at the
    // top makes the list grow downwards.
    EXPECT_EQ(list->worldRect(), (Rect{0, 720 - 124, 300, 124}));
    EXPECT_EQ(list->Find("A")->worldRect(), (Rect{5, 720 - 50, 290, 40}));
    EXPECT_EQ(list->Find("B")->worldRect(), (Rect{5, 720 - 114, 290, 60}));
    EXPECT_EQ(grid->Find("C1")->worldRect(), (Rect{110, 150, 100, 50}));
    // Rows fill from the top of the grid, 200 high. The third child is past the two columns, so it
    // starts a new row at 200 - 50 - 10 - 50 = 90.
    EXPECT_EQ(grid->Find("C2")->worldRect(), (Rect{0, 90, 100, 50}));
    // The row spans x from 440 to 840. Children and gap take 210 of its 400, and half of the
    // remaining 190 goes on the left: 440 + 95 = 535.
    EXPECT_EQ(row->Find("L")->worldRect(), (Rect{535, 350, 100, 20}));
    EXPECT_EQ(row->Find("R")->worldRect(), (Rect{645, 350, 100, 20}));
}

TEST(RichText, TagsSetColourSizeAndBoldAndUnknownTagsStayAsText) {
    Color white{1, 1, 1, 1};
    // A new run starts where the style changes. The u tags and the unreadable colour change
    // nothing, so they stay as literal text and join the letters around them in one last run.
    auto runs = ParseRichText("获得<color=#FF0000>100</color>金币<size=30><b>!</b></size><u>x</u><color=bogus>y", white, 20, false);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "获得");
    EXPECT_EQ(runs[1].text, "100");
    EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[2].text, "金币");
    EXPECT_EQ(runs[3].text, "!");
    EXPECT_EQ(runs[3].size, 30);
    EXPECT_TRUE(runs[3].bold);
    EXPECT_EQ(runs[4].text, "<u>x</u><color=bogus>y");
    EXPECT_EQ(PlainText("<color=#00FF00AA>绿</color><u>x</u><color=bogus>y"), "绿<u>x</u><color=bogus>y");
    EXPECT_EQ(PlainText("a<b>b</b>c</i>"), "abc");  // a stray closing tag of a known kind is dropped
}

// At size 20 the headless measure gives a Chinese character 20 and a Latin letter or space 10.
// Five Chinese characters fill the 100, and so do the ten of "hello big ", whose last space stays
// on the first line.
TEST_F(EngineTest, TextWrapsChineseAnywhereAndWordsAtSpaces) {
    auto* t = Build(engine, ui.root(), R"({"name":"T","rect":{"size":[100,100]},"components":[{"type":"Text","fontSize":20}]})")
                  ->GetComponent<Text>();
    t->SetText("一二三四五六七");
    auto lines = t->Lines(100);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].runs[0].text, "一二三四五");
    t->SetText("hello big world");
    lines = t->Lines(100);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].runs[0].text, "hello big ");
    EXPECT_EQ(lines[1].runs[0].text, "world");
    EXPECT_FLOAT_EQ(t->PreferredWidth(), 150);    // A "\r\n" break is one break, and the return is not drawn.
    t->SetText("ab\r\ncd");
    lines = t->Lines(100);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].runs[0].text, "ab");
    EXPECT_EQ(lines[1].runs[0].text, "cd");
}

// A reference such as @Text is a path from the object holding the component, so @.. on T0 and T1
// is their ToggleGroup parent. The four parts do not overlap, so input aimed at one leaves the
// others alone.
const char* kForm = R"({"name":"Form","rect":{"stretch":true},"children":[
  {"name":"Name","rect":{"pos":[0,200],"size":[300,50]},
   "components":[{"type":"Image"},{"type":"InputField","textComponent":"@Text","placeholder":"@Hint","characterLimit":6}],
   "children":[{"name":"Text","rect":{"stretch":true},"components":[{"type":"Text"}]},
               {"name":"Hint","rect":{"stretch":true},"components":[{"type":"Text","text":"请输入"}]}]},
  {"name":"Tabs","rect":{"pos":[0,100],"size":[300,50]},"components":[{"type":"ToggleGroup"}],"children":[
    {"name":"T0","rect":{"pos":[-100,0],"size":[80,40]},"components":[{"type":"Image"},{"type":"Toggle","group":"@..","isOn":true}]},
    {"name":"T1","rect":{"pos":[100,0],"size":[80,40]},"components":[{"type":"Image"},{"type":"Toggle","group":"@.."}]}]},
  {"name":"Volume","rect":{"pos":[0,0],"size":[200,20]},
   "components":[{"type":"Image"},{"type":"Slider","fillRect":"@Fill","value":0.5}],
   "children":[{"name":"Fill","rect":{"stretch":true}}]},
  {"name":"View","rect":{"pos":[0,-200],"size":[200,100]},"components":[{"type":"Image"},{"type":"RectMask2D"},{"type":"ScrollRect","content":"@Content"}],
   "children":[{"name":"Content","rect":{"anchorMin":[0,1],"anchorMax":[1,1],"pivot":[0.5,1],"size":[0,400]}}]}]})";

TEST_F(EngineTest, WidgetsTakeTypingCompositionTogglesDragsAndScrolls) {
    GameObject* form = Build(engine, ui.root(), kForm);
    ui.Frames(1);
    auto* input = form->Find("Name")->GetComponent<InputField>();
    std::vector<std::string> ended;
    input->onEndEdit.AddListener([&](std::string s) { ended.push_back(s); });
    EXPECT_TRUE(ui.IsVisible("Hint"));
    ui.Type("Name", "ab");
    EXPECT_TRUE(ui.backend().textInputActive);
    // Text under composition shows in the field and hides the hint, but it is provisional: the
    // characters typed next take the place of "zhong".
    ui.Compose("zhong");
    EXPECT_EQ(ui.TextOf("Name/Text"), "abzhong");
    EXPECT_FALSE(form->Find("Name/Hint")->GetComponent<Text>()->enabled());
    ui.backend().TypeText("中文字");
    // Removes one whole character and leaves "ab中文". That is four of the six allowed, so just "ab"
    // of the next input fits. Counted in bytes, the text would already be over the limit.
    ui.Key(Key::Backspace);
    ui.backend().TypeText("abcdef");  // past the limit of six characters
    ui.Frames(1);
    EXPECT_EQ(input->text(), "ab中文ab");
    ui.Key(Key::Return);
    EXPECT_THAT(ended, ElementsAre("ab中文ab"));
    EXPECT_FALSE(ui.backend().textInputActive);

    auto* t0 = form->Find("Tabs/T0")->GetComponent<Toggle>();
    auto* t1 = form->Find("Tabs/T1")->GetComponent<Toggle>();
    ui.Click("T1");
    EXPECT_TRUE(t1->isOn());
    EXPECT_FALSE(t0->isOn());
    ui.Click("T1");  // a group without switch-off keeps one on
    EXPECT_TRUE(t1->isOn());

    auto* slider = form->Find("Volume")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    ui.Drag("Volume", {50, 0});
    // The slider is 200 wide and starts at its middle. Moving 50 to the right adds a quarter,
    // giving 0.75 and a fill of 0.75 * 200 = 150.
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    EXPECT_EQ(form->Find("Volume/Fill")->worldRect().w, 150);

    auto* view = form->Find("View")->GetComponent<ScrollRect>();
    GameObject* content = form->Find("View/Content");
    EXPECT_EQ(content->worldRect().yMax(), form->Find("View")->worldRect().yMax());
    ui.Drag("View", {0, 150});
    // Content is 400 high in a view of 100, so 300 can scroll, and a drag of 150 is half of that.
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0.5f);
    EXPECT_FLOAT_EQ(content->worldRect().yMax(), form->Find("View")->worldRect().yMax() + 150);
    // The clipped content outside the view catches nothing.
    EXPECT_TRUE(ui.HitsAt({640, 720 / 2 - 200 + 60}).empty() || ui.HitsAt({640, 720 / 2 - 200 + 60}).front() != content);
}

TEST_F(EngineTest, TweensAndAnimatorStatesRunToTheirEndHandlers) {
    GameObject* hint = Build(engine, ui.root(), R"({"name":"Hint","components":[{"type":"Recorder","tag":"hint"},
      {"type":"CanvasGroup","alpha":0},
      {"type":"Tween","id":"Appear","kind":"alpha","from":0,"to":1,"duration":0.5,"ease":"OutQuad","onEnd":"ClickMe"},
      {"type":"Animator","defaultState":"Rise","states":[{"name":"Rise","length":1,"next":"Idle","events":[{"time":0.25,"handler":{"handler":"Pick","arg":7}}],"onEnd":"ClickMe"},{"name":"Idle","loop":true}]}]})");
    ui.Frames(1);
    Calls().clear();
    Tween::PlayById(hint, "Appear");
    ui.Seconds(0.25);
    float mid = hint->GetComponent<CanvasGroup>()->alpha;
    // Half way through its time OutQuad stands at 1 - 0.5 * 0.5 = 0.75, where a linear tween would
    // be near 0.5.
    EXPECT_GT(mid, 0.5f);
    EXPECT_LT(mid, 1.f);
    ui.Seconds(1);
    EXPECT_FLOAT_EQ(hint->GetComponent<CanvasGroup>()->alpha, 1);
    // Pick 7 comes 0.25 s into Rise, then the tween ends after 0.5 s and Rise after 1 s. Both ends
    // call ClickMe on the same Recorder, which is why it appears twice.
    EXPECT_THAT(Calls(), ElementsAre("hint.Pick 7", "hint.ClickMe", "hint.ClickMe"));
    EXPECT_EQ(hint->GetComponent<Animator>()->currentState(), "Idle");
    Tween::RewindById(hint, "Appear");
    EXPECT_FLOAT_EQ(hint->GetComponent<CanvasGroup>()->alpha, 0);
}

// A banner shrunk away by its tween shows nothing: its words would otherwise stay at full size.
TEST_F(EngineTest, AnElementScaledFlatDrawsNothingAndTakesNoClick) {
    GameObject* banner = Build(engine, ui.root(), R"({"name":"Banner","rect":{"size":[300,60]},
      "components":[{"type":"Image"},{"type":"Button"}],
      "children":[{"name":"Words","rect":{"stretch":true},"components":[{"type":"Text","text":"烈日祝福"}]}]})");
    auto words = [&] {
        for (const auto& cmd : ui.backend().lastFrame())
            if (cmd.kind == HeadlessBackend::DrawCommand::Words && cmd.text == "烈日祝福") return true;
        return false;
    };
    ui.Frames(1);
    EXPECT_TRUE(words());
    // Flat in x alone is enough. The scale sits on the parent, so Words has to vanish although its
    // own scale is untouched.
    banner->localScale = {0, 1, 1};
    ui.Frames(1);
    EXPECT_FALSE(words());
    EXPECT_FALSE(ui.Click("Banner"));
}

}  // namespace
}  // namespace Varnok::Testing
