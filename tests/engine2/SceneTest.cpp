// The 3D scene: camera conversions, ray casts against named layers, sprites, the cursor, model
// and effect stand-ins.
#include <gtest/gtest.h>

#include "platform/engine/Assets.h"
#include "platform/engine/Model.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Scene3D.h"
#include "support/ScreenDriver.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Engine;

void Near(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// The tag is what makes this camera the one Camera::main() returns.
Camera* MakeCamera(Engine::Engine& e, Vec3 at, Vec3 euler, bool ortho = false) {
    GameObject* o = e.CreateObject("Main Camera");
    o->tag = "MainCamera";
    o->localPosition = at;
    o->localEuler = euler;
    auto* c = o->AddComponent<Camera>();
    c->orthographic = ortho;
    return c;
}

GameObject* Box(Engine::Engine& e, const std::string& name, Vec3 at, const std::string& layer) {
    GameObject* o = e.CreateObject(name);
    o->localPosition = at;
    o->layer = Layers::NameToLayer(layer);
    o->AddComponent<BoxCollider>();
    return o;
}

TEST(CameraTest, ConvertsBetweenScreenAndSceneBothWays) {
    ScreenDriver d;
    // Looking down at 45 degrees from above and behind the origin.
    Camera* cam = MakeCamera(d.engine(), {0, 10, -10}, {45, 0, 0});
    Vec3 origin = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(origin.x, 640, 0.01);
    EXPECT_NEAR(origin.y, 360, 0.01);
    // The z of a screen point is the depth in front of the camera, here the length of (0, 10,
    // -10). ScreenToWorldPoint needs that depth to find the point again, so the round trips below
    // pass all three values.
    EXPECT_NEAR(origin.z, std::sqrt(200.f), 1e-3);
    for (Vec3 p : {Vec3{3, 0, 2}, Vec3{-4, 1, 7}, Vec3{0.5f, -2, 1}}) Near(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p);
    // A point to the right shows right of the centre, a farther one higher up.
    EXPECT_GT(cam->WorldToScreenPoint({2, 0, 0}).x, 640);
    EXPECT_GT(cam->WorldToScreenPoint({0, 0, 5}).y, 360);
    // The ray through a screen point passes through the scene point seen there.
    Vec3 seen{2, 0, 3};
    Vec3 s = cam->WorldToScreenPoint(seen);
    Ray ray = cam->ScreenPointToRay({s.x, s.y});
    Near(ray.GetPoint(Distance(ray.origin, seen)), seen);

    cam->orthographic = true;
    cam->orthographicSize = 5;
    // orthographicSize is half the height of the view, so 5 units up from the camera's axis is the
    // top edge at 720. The 3 units forward must not change that, as there is no perspective.
    Vec3 top = cam->WorldToScreenPoint(cam->gameObject()->WorldPosition() + cam->up() * 5 + cam->forward() * 3);
    EXPECT_NEAR(top.y, 720, 0.01);
    Near(cam->ScreenToWorldPoint(cam->WorldToScreenPoint({1, 2, 3})), {1, 2, 3});
}

TEST(RaycastTest, HitsOnlyTheAskedLayersNearestFirst) {
    ScreenDriver d;
    auto& e = d.engine();
    Camera* cam = MakeCamera(e, {0, 0, -10}, {0, 0, 0});
    GameObject* unit = Box(e, "Unit", {0, 0, 0}, "BattleActor");
    GameObject* cell = Box(e, "Cell", {0, 0, 3}, "CellBattlePos");
    // Nearest to the camera but on the Default layer, so it must not block the masked casts. The
    // cast without a mask finds it first.
    Box(e, "Wall", {0, 0, -5}, "Default");
    Ray ray = cam->ScreenPointToRay({640, 360});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit, 50, Layers::Mask({"CellBattlePos", "BattleActor"})));
    EXPECT_EQ(hit.gameObject, unit);
    // The ray starts at the camera, 10 from the unit's centre, and the default box reaches half a
    // unit towards it: 10 - 0.5 = 9.5.
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3);
    ASSERT_TRUE(Physics::Raycast(ray, hit, 50, Layers::Mask({"CellBattlePos"})));
    EXPECT_EQ(hit.gameObject, cell);
    auto all = Physics::RaycastAll(ray, 50);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].gameObject->name(), "Wall");
    // Out of reach, beside the ray, on an inactive object: no hit.
    EXPECT_FALSE(Physics::Raycast(ray, hit, 4, Layers::Mask({"CellBattlePos"})));
    EXPECT_FALSE(Physics::Raycast(cam->ScreenPointToRay({10, 10}), hit, 50, Layers::Mask({"BattleActor"})));
    // The pointer over the cell, seen past the unit's side: the cell.
    unit->localPosition = {0, 0, 0};
    // Moved aside so that the line of sight to it clears the unit, which reaches just 0.5 to each
    // side and is still in the mask.
    cell->localPosition = {4, 0, 3};
    d.MoveTo(d.ScreenPointOf(cell->WorldPosition()));
    ASSERT_TRUE(Physics::Raycast(cam->ScreenPointToRay(e.input().mousePosition), hit, 50, Layers::Mask({"CellBattlePos", "BattleActor"})));
    EXPECT_EQ(hit.gameObject, cell);
    cell->localPosition = {0, 0, 3};
    unit->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(ray, hit, 50, Layers::Mask({"CellBattlePos", "BattleActor"})));
    EXPECT_EQ(hit.gameObject, cell);
}

TEST(RaycastTest, ATurnedAndScaledBoxIsHitWhereItIs) {
    ScreenDriver d;
    auto& e = d.engine();
    GameObject* parent = e.CreateObject("Root");
    parent->localPosition = {10, 0, 0};
    parent->localEuler = {0, 90, 0};
    GameObject* box = Box(e, "Box", {0, 0, 2}, "BattleActor");
    box->SetParent(parent);
    // Set again after SetParent, so that it counts from the parent whatever SetParent did with the
    // old value. A quarter turn about y carries local z onto scene x: 10 + 2 = 12.
    box->localPosition = {0, 0, 2};  // turned by the parent: at (12, 0, 0) in the scene
    box->GetComponent<BoxCollider>()->size = {1, 1, 4};
    Near(box->WorldPosition(), {12, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, {1, 0, 0}}, hit));
    EXPECT_NEAR(hit.distance, 10, 1e-3);  // its long side lies along x now
    auto* bc = box->GetComponent<BoxCollider>();
    // This is the box's own minimum corner carried into the scene, not the smallest value on each
    // axis. The turn takes local x of -0.5 to z of +0.5, and local z of -2 to x of 12 - 2.
    Near(bc->WorldMin(), {12 - 2, -0.5f, 0.5f});
}

TEST(SceneDrawTest, SpritesFaceTheCameraAndTheDumpShowsThem) {
    ScreenDriver d;
    auto& e = d.engine();
    // 64 pixels a unit.
    Camera* cam = MakeCamera(e, {0, 0, -10}, {0, 0, 0}, true);
    // The view is 2 * 5.625 = 11.25 units high, and 720 / 11.25 = 64 pixels. The sprite of 2 by 2
    // units is therefore 128 pixels wide, and centred on (640, 360) it starts at (576, 296).
    cam->orthographicSize = 5.625f;
    GameObject* s = e.CreateObject("Hero");
    auto* sr = s->AddComponent<SpriteRenderer>();
    sr->SetSpritePath("Sprite/unit/Profession/nobody");
    sr->size = {2, 2};
    sr->flipX = true;
    auto* bb = s->AddComponent<Billboard>();
    bb->factor = -1;
    d.Frames(1);
    // The camera looks along +z, so the factor of -1 turns the sprite to look back at it.
    Near(Forward(*s), {0, 0, -1});
    std::string dump = DumpScene(e);
    EXPECT_NE(dump.find("Hero sprite (none) Sprite/unit/Profession/nobody mirrored [576 296 128 128]"), std::string::npos) << dump;
    // Drawn below the canvases as a placeholder tile of its size.
    bool drawn = false;
    for (auto& c : d.backend().lastFrame())
        if (c.kind == HeadlessBackend::DrawCommand::Fill && c.rect == Rect{576, 296, 128, 128}) drawn = true;
    EXPECT_TRUE(drawn);
    // A culled layer draws nothing.
    s->layer = Layers::NameToLayer("Hidden");
    // The mask holds Default alone and the hero has just left that layer, so the dump is empty.
    Camera::main()->cullingMask = Layers::Mask({"Default"});
    EXPECT_EQ(DumpScene(e), "");
}

TEST(CursorTest, SetFromASpriteAndBackToTheSystemOne) {
    ScreenDriver d;
    Sprite pic;
    pic.file = "/somewhere/battleSelectValid.png";
    Cursor::Set(&pic, {3, 4});
    // The cursor goes by the picture's file name without folder and extension.
    EXPECT_EQ(d.backend().cursor, "battleSelectValid");
    Cursor::Reset();
    EXPECT_EQ(d.backend().cursor, "");
    EXPECT_EQ(d.backend().cursorLog, (std::vector<std::string>{"battleSelectValid 3,4", "system"}));
}

struct DeathListener : Component {
    int deaths = 0, hits = 0;
    void DeathAnimationDone() { ++deaths; }
    void Hit() { ++hits; }
};

TEST(ModelTest, TheStateParameterDrivesTheModelAndItsEventsCallMethodsByName) {
    ScreenDriver d;
    // The model's events call methods by name, so both have to be bound here for the counters to
    // move. The listener sits on the model's own object.
    Registry::Register<DeathListener>("DeathListener").Bind("DeathAnimationDone", &DeathListener::DeathAnimationDone).Bind("Hit", &DeathListener::Hit);
    MakeCamera(d.engine(), {0, 0, -10}, {0, 0, 0});
    GameObject* m = SkeletonModel::Create("Knight", nullptr);
    auto* listener = m->AddComponent<DeathListener>();
    Animator* a = m->GetComponent<SkeletonModel>()->animator();
    ASSERT_NE(a, nullptr);
    d.Frames(1);
    EXPECT_EQ(a->currentState(), "Idle");
    a->SetBool("IsMoving", true);
    d.Frames(1);
    EXPECT_EQ(a->currentState(), "Move");
    EXPECT_TRUE(a->IsInTransition());
    EXPECT_EQ(a->previousState(), "Idle");
    // Both parameters change within one frame, and after it the model is back in Idle, not
    // attacking yet. AttackType then returns to 0, so the attack that follows comes from CrossFade
    // alone.
    a->SetBool("IsMoving", false);
    a->SetInteger("AttackType", 1);
    d.Frames(1);
    EXPECT_EQ(a->currentState(), "Idle");
    a->SetInteger("AttackType", 0);
    a->CrossFade("Attack", 0);
    d.Seconds(0.4);
    EXPECT_EQ(listener->hits, 1);
    // The State parameter takes the model out of the attack and into Death, and a second is long
    // enough for the event in that state to fire once.
    a->SetInteger("State", 3);
    d.Seconds(1);
    EXPECT_EQ(a->currentState(), "Death");
    EXPECT_EQ(listener->deaths, 1);
    EXPECT_NE(DumpScene(d.engine()).find("Knight model Knight Death"), std::string::npos);
}

TEST(ModelTest, AnEffectPlaysForItsDurationAndMayRemoveItself) {
    ScreenDriver d;
    MakeCamera(d.engine(), {0, 0, -10}, {0, 0, 0});
    GameObject* fx = ParticleEffect::Create("Blood", nullptr);
    auto* p = fx->GetComponent<ParticleEffect>();
    p->duration = 0.5f;
    p->destroyOnEnd = true;
    // Kept outside the effect, which removes itself at the end. After the wait the test reads this
    // count and asks the engine by name, and no longer uses p.
    int ended = 0;
    p->finished.AddListener([&] { ++ended; });
    d.Frames(1);
    EXPECT_NE(DumpScene(d.engine()).find("Blood effect Blood 0"), std::string::npos);
    d.Seconds(0.6);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(d.engine().Find("Blood"), nullptr);
}

}  // namespace
}  // namespace Varnok::Testing

namespace Varnok::Testing {
namespace {

using namespace Varnok::Engine;

TEST(SceneClickTest, AClickReachesTheSceneObjectUnderThePointerUnlessTheInterfaceCoversIt) {
    ScreenDriver d;
    auto& e = d.engine();
    GameObject* camObj = e.CreateObject("Main Camera");
    camObj->localPosition = {0, 0, -10};
    camObj->AddComponent<Camera>();
    GameObject* building = e.CreateObject("Cube");
    building->localPosition = {2, 0, 0};
    building->AddComponent<BoxCollider>();
    int clicks = 0;
    building->AddComponent<SceneClickable>()->onClick.AddListener([&] { ++clicks; });
    // Worked out once and used again after the panel appears. Neither camera nor building moves,
    // so the covering panel is the one difference between the two clicks.
    Vec2 at = d.ScreenPointOf(building->WorldPosition());
    d.ClickAt(at);
    d.ClickAt(d.ScreenPointOf({-3, 0, 0}));  // beside it
    EXPECT_EQ(clicks, 1);
    GameObject* panel = e.CreateObject("Panel", d.root());
    panel->rect.Stretch();
    // An Image is enough to stop the click, with no handler on it. It covers the building once the
    // frame below has laid it out.
    panel->AddComponent<Image>();
    d.Frames(1);  // laid out
    d.ClickAt(at);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Varnok::Testing
