/*
 * Builds object trees from JSON templates and checks what comes out: bound fields, click handlers,
 * asset lookup, includes, slots and theme values. Text goes through Template::Parse or is loaded
 * from a temporary asset folder, then Instantiate places the tree under the test canvas, where
 * clicks and text lookups examine it. Mistakes in a template must surface as a TemplateError while
 * it is parsed, before any object exists. Tests that click run a frame after instantiating and
 * clear Calls() first, so that only the effect of the click is compared.
 */
#include <fstream>

#include "EngineFixture.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Template.h"
#include "platform/engine/Ui.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Two Recorders compete for "ClickMe" here: one on the panel and one on Item. Item sits under an
// inactive parent and so serves as a stock to copy from without waking. The reference "@Box/Title"
// names an element declared further down, so it can only be bound once the children are known.
const char* kPanel = R"({
  "name": "Panel", "rect": {"stretch": true},
  "components": [{"type": "Recorder", "tag": "panel", "target": "@Box/Title", "count": 3}],
  "children": [
    {"name": "Box", "rect": {"size": [600, 300]}, "components": [{"type": "Image", "color": "#203040"}],
     "children": [
       {"name": "Title", "rect": {"anchor": [0.5, 1], "pivot": [0.5, 1], "size": [400, 40]},
        "components": [{"type": "Text", "text": "<color=#FF0000>标题</color>", "alignment": "MiddleCenter"}]},
       {"name": "OkBtn", "rect": {"anchor": [0.5, 0], "pivot": [0.5, 0], "pos": [0, 20], "size": [200, 50]},
        "components": [{"type": "Image"}, {"type": "Button", "onClick": "ClickMe"}]},
       {"name": "Tab2", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [80, 40]},
        "components": [{"type": "Image"}, {"type": "Button", "onClick": {"handler": "Pick", "arg": 2}}]}
     ]},
    {"name": "Prefabs", "active": false, "children": [
       {"name": "Item", "rect": {"size": [100, 40]},
        "components": [{"type": "Recorder", "tag": "item"}, {"type": "Image"}, {"type": "Button", "onClick": "ClickMe"}]}]}
  ]})";

TEST_F(EngineTest, ATemplateBindsFieldsAndHandlersAndCopiesKeepTheirOwnBindings) {
    auto t = Template::Parse("Prefab/UI/Panel", kPanel);
    GameObject* panel = engine.Instantiate(*t, ui.root());
    auto* rec = panel->GetComponent<Recorder>();
    EXPECT_EQ(rec->count, 3);
    EXPECT_EQ(rec->target, panel->Find("Box/Title"));
    ui.Frames(1);
    Calls().clear();
    EXPECT_TRUE(ui.Click("OkBtn"));
    // The object form of onClick carries an argument: "arg": 2 reaches Pick(int) and is recorded
    // as "Pick 2".
    EXPECT_TRUE(ui.Click("Tab2"));
    // A copy of the item built under the panel calls its own item, not the template's.
    GameObject* copy = engine.Clone(panel->Find("Prefabs/Item"), panel->Find("Box"));
    EXPECT_EQ(copy->parent(), panel->Find("Box"));
    // The copy woke as soon as it was cloned under the active Box; this frame adds its Start,
    // giving the order Awake, OnEnable, Start, click.
    ui.Frames(1);
    EXPECT_TRUE(ui.Click("Canvas/Root/Panel/Box/Item"));
    EXPECT_THAT(Calls(), ElementsAre("panel.ClickMe", "panel.Pick 2", "item.Awake", "item.OnEnable", "item.Start", "item.ClickMe"));
}

TEST_F(EngineTest, ADerivedClassUsesTheFieldsAndHandlersOfItsBase) {
    // The "tag" and "count" fields and the "ClickMe" handler are registered for Recorder alone,
    // while "Inherited" belongs to the derived entry. A list in onClick runs each handler in turn,
    // and both names lead to Recorder::ClickMe, so one click is recorded twice.
    auto t = Template::Parse("d", R"({"name":"D","components":[{"type":"DerivedRecorder","tag":"d","count":2}],
      "children":[{"name":"B","components":[{"type":"Image"},{"type":"Button","onClick":["ClickMe","Inherited"]}]}]})");
    GameObject* d = engine.Instantiate(*t, ui.root());
    EXPECT_EQ(d->GetComponent<Recorder>()->count, 2);
    ui.Frames(1);
    Calls().clear();
    ui.Click("B");
    EXPECT_THAT(Calls(), ElementsAre("d.ClickMe", "d.ClickMe"));
}

TEST_F(EngineTest, ATemplateThatNamesSomethingUnknownFailsNamingTheFileAndElement) {
    // Each message is matched as a part of the error text. Where an element is named, it is given
    // by its path from the template's root, such as 'P/B' for the child B of P, so renaming an
    // element in the JSON means changing the message too.
    struct Case {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"name":"P","children":[{"name":"B","components":[{"type":"Buton"}]}]})", "element 'P/B': unknown component \"Buton\""},
        {R"({"name":"P","children":[{"name":"B","components":[{"type":"Button","onClik":"ClickMe"}]}]})", "element 'P/B': Button has no field \"onClik\""},
        {R"({"name":"P","components":[{"type":"Recorder"}],"children":[{"name":"B","components":[{"type":"Button","onClick":"ClickYou"}]}]})",
         "element 'P/B': Button.onClick: unknown handler \"ClickYou\""},
        {R"({"name":"P","components":[{"type":"Recorder","target":"@Nowhere"}]})", "element 'P': Recorder.target: no element at 'Nowhere'"},
        {R"({"name":"P","components":[{"type":"Text","fontSize":"big"}]})", "Text.fontSize: wants number"},
        {R"({"name":"P","rect":{"sise":[1,2]}})", "unknown rect member \"sise\""},
        {R"({"name":"P","children":[{"name":"Q","colour":1}]})", "element 'P/Q': unknown member \"colour\""},
        {R"({"name":"P",)", "not JSON"},
    };
    for (const auto& c : cases) {
        try {
            // Parsing alone has to fail: handlers and "@" references are checked here, with
            // nothing instantiated.
            Template::Parse("Prefab/UI/Broken", c.json);
            ADD_FAILURE() << "loaded: " << c.json;
        } catch (const TemplateError& e) {
            EXPECT_THAT(e.what(), HasSubstr("Prefab/UI/Broken")) << c.json;
            EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.json;
        }
    }
}

TEST_F(EngineTest, AssetsAreFoundWithoutRegardToCaseAndMissingOnesAreNoneOrAnError) {
    TempDataDir dir;
    std::filesystem::create_directories(dir.Path() / "Prefab/UI");
    dir.Write("Prefab/UI/MessagePanel.json", R"({"name":"MessagePanel","components":[{"type":"Image","sprite":"Sprite/UI/Frame_Gold"}]})");
    ui.UseAssets(dir.Path());
    // The lower-case path has to find the mixed-case file written above, even on a file system
    // that tells case apart.
    GameObject* box = ui.Open("prefab/ui/messagepanel");
    EXPECT_EQ(box->name(), "MessagePanel");
    // A missing template is an error, since there is nothing to build, whereas the missing sprite
    // and sound below come back as null and the screen still opens.
    EXPECT_THROW(engine.Instantiate("Prefab/UI/NoSuchPanel", ui.root()), TemplateError);
    EXPECT_EQ(engine.assets().GetSprite("Sprite/UI/Frame_Gold"), nullptr);
    EXPECT_EQ(engine.assets().GetAudioClip("Sound/click"), nullptr);
    // The missing picture is drawn as a tile with its name on it.
    bool labelled = false;
    for (const auto& cmd : ui.backend().lastFrame())
        if (cmd.kind == HeadlessBackend::DrawCommand::Words && cmd.text == "Frame_Gold") labelled = true;
    EXPECT_TRUE(labelled) << ui.Dump();
    // The template gives no rect, so the element is 100 by 100 and centred on the 1280 by 720
    // canvas: (1280 - 100) / 2 = 590 and (720 - 100) / 2 = 310.
    EXPECT_THAT(ui.Dump(), HasSubstr("MessagePanel [590 310 100 100] Image (none) Sprite/UI/Frame_Gold"));
    // The names come back in the case used on disk, without the extension, though the folder was
    // asked for in another case.
    EXPECT_THAT(engine.assets().List("prefab/UI", ".json"), ElementsAre("Prefab/UI/MessagePanel"));
}

TEST_F(EngineTest, AnElementCanBeAnotherTemplateWithSomeFieldsChanged) {
    TempDataDir dir;
    std::filesystem::create_directories(dir.Path() / "Prefab/UIElements");
    std::filesystem::create_directories(dir.Path() / "Prefab/UI");
    dir.Write("Prefab/UIElements/Button.json", R"({"name":"Button","rect":{"size":[160,50]},
      "components":[{"type":"Image"},{"type":"Button"}],
      "children":[{"name":"Label","rect":{"stretch":true},"components":[{"type":"Text","text":"按钮"}]}]})");
    // Includes itself, so expanding it without a check would never end.
    dir.Write("Prefab/UI/Loop.json", R"({"name":"Loop","children":[{"template":"Prefab/UI/Loop"}]})");
    ui.UseAssets(dir.Path());
    // Keys under "set" are element paths inside the included template, then component names; the
    // empty path is the included root itself. The handler set there is found on Box, outside the
    // included template.
    auto t = Template::Parse("Prefab/UI/Box", R"({"name":"Box","components":[{"type":"Recorder","tag":"box"}],"children":[
      {"name":"OkBtn","template":"Prefab/UIElements/Button","rect":{"pos":[0,-100]},
       "set":{"Label":{"Text":{"text":"确定"}},"":{"Button":{"onClick":"ClickMe"}}}}]})");
    engine.Instantiate(*t, ui.root());
    ui.Frames(1);
    Calls().clear();
    EXPECT_EQ(ui.TextOf("OkBtn/Label"), "确定");
    // Only the position is overridden; the 160 by 50 size comes from the included file. With y
    // growing upwards, x = 640 - 80 = 560 and y = 360 - 100 - 25 = 235.
    EXPECT_EQ(ui.Get("OkBtn")->worldRect(), (Rect{560, 235, 160, 50}));
    EXPECT_TRUE(ui.Click("OkBtn"));
    EXPECT_THAT(Calls(), ElementsAre("box.ClickMe"));
    // A path in "set" that matches no element is an error, even though it would change no field.
    EXPECT_THROW(Template::Parse("x", R"({"name":"X","children":[{"template":"Prefab/UIElements/Button","set":{"Nope":{"Text":{}}}}]})"),
                 TemplateError);
    try {
        engine.assets().LoadTemplate("Prefab/UI/Loop");
        ADD_FAILURE() << "a template that includes itself loaded";
    } catch (const TemplateError& e) {
        EXPECT_THAT(e.what(), HasSubstr("include each other"));
    }
}


// A dialog frame included by a screen: the screen's children land in the frame's slot, theme values
// come from "Prefab/Theme", and a field the class requires must be bound.
TEST_F(EngineTest, AFrameTakesChildrenInItsSlotThemeValuesResolveAndRequiredFieldsMustBeBound) {
    TempDataDir dir;
    std::filesystem::create_directories(dir.Path() / "Prefab/UIElements");
    dir.Write("Prefab/Theme.json", R"({"values":{"panel":"#102030","title":30,"boxSize":[500,300]}})");
    dir.Write("Prefab/UIElements/Frame.json", R"({"name":"Frame","rect":{"stretch":true},"slot":"Box/Content",
      "children":[{"name":"Box","rect":{"size":"$boxSize"},"components":[{"type":"Image","color":"$panel"}],
        "children":[{"name":"Title","components":[{"type":"Text","fontSize":"$title"}]},
                    {"name":"Content","rect":{"stretch":true}}]}]})");
    ui.UseAssets(dir.Path());
    // Body is written as a child of Mail but ends up in the frame's slot, so the reference has to
    // use its final path, Box/Content/Body, and can be resolved only after the frame has been
    // merged in.
    auto t = Template::Parse("Prefab/UI/Mail", R"({"name":"Mail","template":"Prefab/UIElements/Frame",
      "components":[{"type":"Recorder","target":"@Box/Content/Body"}],
      "set":{"Box/Title":{"Text":{"text":"邮件"}}},
      "children":[{"name":"Body","components":[{"type":"Text","text":"正文"}]}]})");
    GameObject* mail = engine.Instantiate(*t, ui.root());
    ui.Frames(1);
    EXPECT_EQ(mail->GetComponent<Recorder>()->target, mail->Find("Box/Content/Body"));
    EXPECT_EQ(ui.TextOf("Mail/Box/Title"), "邮件");
    EXPECT_EQ(mail->Find("Box/Title")->GetComponent<Text>()->fontSize, 30);
    EXPECT_EQ(mail->Find("Box")->size(), (Vec2{500, 300}));
    // Compared as hex text, so that small float differences in the channels do not matter.
    EXPECT_EQ(ColorToHex(mail->Find("Box")->GetComponent<Image>()->color), ColorToHex(Detail::ReadColor("#102030")));

    struct Case {
        const char* json;
        const char* says;
    } cases[] = {
        {R"({"name":"X","children":[{"name":"Y","components":[{"type":"Image","color":"$nope"}]}]})", "unknown theme value \"$nope\""},
        {R"({"name":"X","components":[{"type":"Needy"}]})", "Needy.target is required"},
        {R"({"name":"X","components":[{"type":"Needy","target":null}]})", "Needy.target is required"},
        {R"({"name":"X","slot":"Nowhere"})", "no slot element 'Nowhere'"},
    };
    // Registers the Recorder class under a second name, with Required applying to the field just
    // added. This must come before the loop, or the Needy cases would fail as an unknown component
    // instead. Leaving the field out and setting it to null both count as unbound.
    Registry::Register<Recorder>("Needy").Field("target", &Recorder::target).Required();
    for (const auto& c : cases) {
        try {
            Template::Parse("Prefab/UI/X", c.json);
            ADD_FAILURE() << c.json << " loaded";
        } catch (const TemplateError& e) {
            EXPECT_THAT(e.what(), HasSubstr("Prefab/UI/X")) << c.json;
            EXPECT_THAT(e.what(), HasSubstr(c.says)) << c.json;
        }
    }
    // A bare "@" with no path after it is enough to satisfy the required field.
    EXPECT_NO_THROW(Template::Parse("Prefab/UI/X", R"({"name":"X","components":[{"type":"Needy","target":"@"}]})"));
}

}  // namespace
}  // namespace Varnok::Testing
