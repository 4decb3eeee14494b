// The cut-scene player on the virtual clock, and virtual cameras.
#include <gtest/gtest.h>

#include "platform/engine/CameraRig.h"
#include "platform/engine/CutScene.h"
#include "platform/engine/Model.h"
#include "platform/engine/Registry.h"
#include "support/ScreenDriver.h"
#include "support/TestSupport.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Engine;

// One log for all tests of this program, kept between them, so a test that compares it clears it
// first. Signals and clip callbacks both write here, which lets a test check their order against
// each other.
std::vector<std::string>& Heard() {
    static std::vector<std::string> h;
    return h;
}

struct SignalTarget : Component {
    void ChangeScene(std::string s) { Heard().push_back("ChangeScene " + s); }
};

// A clip type of the game's own: the time scale follows the clip, 1 again when the scene stops.
struct SlowClip : ClipBehaviour {
    void OnPlay(ClipContext& c) override { Heard().push_back("slow start " + c.clip.name); }
    // The scale falls in a straight line from 1 at the clip's start towards 0.6 at its end; half
    // way through it is 1 - 0.4 * 0.5 = 0.8.
    void ProcessFrame(ClipContext& c, float) override { Engine::Engine::Get().time().timeScale = static_cast<float>(1 - 0.4 * c.localTime / c.clip.duration); }
    void OnEnd(ClipContext&) override { Heard().push_back("slow end"); }
    // OnEnd leaves the scale as the last processed frame set it, so play time stays slow after the
    // clip until the whole scene stops and this puts it back to 1.
    void OnGraphStop(ClipContext&) override {
        Engine::Engine::Get().time().timeScale = 1;
        Heard().push_back("slow stop");
    }
};

// Banner, Slow and the two animation clips meet or change at 0.5 and 1, which the time checks
// below step across. The markers are listed late one first, so firing them in time order cannot
// come from the order in the text.
const char* kScene = R"({"duration": 2,
  "tracks": [
    {"name": "Banner", "type": "activation", "clips": [{"start": 0.5, "duration": 0.5}]},
    {"name": "PlayerTeam", "type": "animation", "clips": [{"start": 0, "duration": 1, "state": "Move"}, {"start": 1, "duration": 1, "state": "Attack"}]},
    {"name": "Slow", "type": "Slow", "clips": [{"name": "slow", "start": 0, "duration": 1}]},
    {"name": "Signals", "type": "signal", "markers": [{"time": 1.5, "handler": "ChangeScene", "arg": "MainGame"}, {"time": 0.25, "handler": "ChangeScene", "arg": "early"}]}]})";

TEST(CutSceneTest, TracksFireInOrderOnTheVirtualClockThroughTheirBindings) {
    ScreenDriver d;
    Heard().clear();
    // Has to come before Parse, which refuses a track type it does not know. The Bind on the next
    // line is what lets a marker's handler name find the method.
    ClipTypes::Register("Slow", [](const TimelineClip&) { return std::make_unique<SlowClip>(); });
    Registry::Register<SignalTarget>("SignalTarget").Bind("ChangeScene", &SignalTarget::ChangeScene);
    auto& e = d.engine();
    GameObject* host = e.CreateObject("Director");
    auto* dir = host->AddComponent<PlayableDirector>();
    dir->SetAsset(TimelineAsset::Parse("Test", kScene));
    EXPECT_EQ(dir->TrackNames(), (std::vector<std::string>{"Banner", "PlayerTeam", "Slow", "Signals"}));
    GameObject* banner = e.CreateObject("Banner");
    // Inactive at the start, so that the activation clip is what switches it on at 0.5 and off
    // again at 1.
    banner->SetActive(false);
    GameObject* team = SkeletonModel::Create("commander", nullptr);
    GameObject* signals = e.CreateObject("Signals");
    signals->AddComponent<SignalTarget>();
    dir->SetBinding("Banner", banner);
    dir->SetBinding("PlayerTeam", team);
    dir->SetBinding("Signals", signals);
    dir->SetBinding("NoSuchTrack", signals);  // kept, used by nothing
    std::vector<std::string> seen;
    dir->signalled.AddListener([&](std::string h, Value) { seen.push_back(h); });

    dir->Play();
    Animator* a = team->GetComponent<Animator>();
    // No frame has run since Play, so Play itself applies the clips at time zero.
    EXPECT_EQ(a->currentState(), "Move");
    EXPECT_FALSE(banner->activeSelf());
    // Time slows while the clip runs, so 0.3 s on the clock moves the director about 0.28 s. That
    // is past the marker at 0.25 and well short of the banner at 0.5.
    d.Seconds(0.3);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"slow start slow", "ChangeScene early"}));
    EXPECT_LT(e.time().timeScale, 1);
    // The clip slows play time; the director runs on it, so count in scaled seconds.
    while (dir->time() < 0.6) d.Frames(1);
    EXPECT_TRUE(banner->activeSelf());
    while (dir->time() < 1.05) d.Frames(1);
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_EQ(a->currentState(), "Attack");
    while (dir->state() == PlayableDirector::State::Playing) d.Frames(1);
    // The clip ends at 1, the second marker fires at 1.5 and the graph stops at 2. The signalled
    // event hears the same two markers but passes on the handler name apart from its argument.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"slow start slow", "ChangeScene early", "slow end", "ChangeScene MainGame", "slow stop"}));
    EXPECT_EQ(seen, (std::vector<std::string>{"ChangeScene", "ChangeScene"}));
    EXPECT_EQ(e.time().timeScale, 1);
}

// No track is bound here, and the scene still plays. Stopping at 0.1 s, before the first marker,
// must still give the running clip its OnEnd and then its OnGraphStop; without the latter the time
// scale would stay below 1.
TEST(CutSceneTest, StoppingEarlyEndsRunningClipsAndABadAssetIsRefused) {
    ScreenDriver d;
    Heard().clear();
    ClipTypes::Register("Slow", [](const TimelineClip&) { return std::make_unique<SlowClip>(); });
    auto* dir = d.engine().CreateObject("Director")->AddComponent<PlayableDirector>();
    dir->SetAsset(TimelineAsset::Parse("Test", kScene));
    dir->Play();
    d.Seconds(0.1);
    dir->Stop();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"slow start slow", "slow end", "slow stop"}));
    EXPECT_EQ(d.engine().time().timeScale, 1);
    // The refusals are an unknown track type, a clip that starts before zero and an asset that
    // cannot be found. They come as exceptions, so a caller does not get a half-read scene.
    EXPECT_THROW(TimelineAsset::Parse("Bad", R"({"tracks": [{"name": "X", "type": "Nope"}]})"), std::runtime_error);
    EXPECT_THROW(TimelineAsset::Parse("Bad", R"({"tracks": [{"name": "X", "clips": [{"start": -1}]}]})"), std::runtime_error);
    EXPECT_THROW(TimelineAsset::Load("Timeline/DoesNotExist"), std::runtime_error);
}

// CameraBrain moves the real camera to where the virtual one wants it: the team's (12, 0, 6) plus
// the offset (0, 6, -8) gives (12, 6, -2). Looking at the team puts it in the middle of the 1280
// by 720 screen. One frame is enough to catch up when the team moves.
TEST(VirtualCameraTest, FollowsLooksAtAndFramesAGroup) {
    ScreenDriver d;
    auto& e = d.engine();
    GameObject* camObj = e.CreateObject("Main Camera");
    auto* cam = camObj->AddComponent<Camera>();
    camObj->AddComponent<CameraBrain>();
    GameObject* team = e.CreateObject("Team");
    team->localPosition = {12, 0, 6};
    auto* follow = e.CreateObject("CM follow")->AddComponent<VirtualCamera>();
    follow->follow = team;
    follow->lookAt = team;
    follow->followOffset = {0, 6, -8};
    d.Frames(1);
    EXPECT_EQ(camObj->WorldPosition(), (Vec3{12, 6, -2}));
    Vec3 onScreen = cam->WorldToScreenPoint(team->WorldPosition());
    EXPECT_NEAR(onScreen.x, 640, 0.01);
    EXPECT_NEAR(onScreen.y, 360, 0.01);
    team->localPosition = {18, 0, 6};
    d.Frames(1);
    EXPECT_NEAR(camObj->WorldPosition().x, 18, 1e-4);

    // A group camera of higher priority takes over and keeps every member in view.
    GameObject* a = e.CreateObject("A");
    a->localPosition = {-5, 0, 0};
    GameObject* b = e.CreateObject("B");
    b->localPosition = {5, 0, 4};
    auto* group = e.CreateObject("Group")->AddComponent<TargetGroup>();
    group->AddMember(a, 1, 0.5f);
    group->AddMember(b, 1, 0.5f);
    auto* framing = e.CreateObject("CM group")->AddComponent<VirtualCamera>();
    framing->group = group;
    // Higher than the follow camera, whose priority is left at its default, so the brain switches
    // to this one and takes over its field of view too.
    framing->priority = 20;
    framing->fieldOfView = 40;
    d.Frames(1);
    EXPECT_EQ(cam->fieldOfView, 40);
    for (GameObject* m : {a, b}) {
        Vec3 p = cam->WorldToScreenPoint(m->WorldPosition());
        EXPECT_GT(p.x, 0);
        EXPECT_LT(p.x, 1280);
        EXPECT_GT(p.y, 0);
        EXPECT_LT(p.y, 720);
    }
    Vec3 centre = cam->WorldToScreenPoint(group->Center());
    EXPECT_NEAR(centre.x, 640, 0.01);
    // With the group camera off the follow camera is in charge again, which shows as its earlier x
    // of 18.
    framing->SetEnabled(false);
    d.Frames(1);
    EXPECT_NEAR(camObj->WorldPosition().x, 18, 1e-4);
}

}  // namespace
}  // namespace Varnok::Testing

namespace Varnok::Testing {
namespace {

using namespace Varnok::Engine;

TEST(SceneTemplateTest, ASceneTemplatePlacesObjectsOnLayersAndStartsItsCutScene) {
    TempDataDir folder;
    folder.Write("Timeline/Encounter.json", R"({"tracks": [{"name": "Signals", "markers": [{"time": 0.5, "handler": "ChangeScene", "arg": "WorldScene"}]}]})");
    folder.Write("Prefab/Scene/Encounter.json", R"({"name": "Encounter", "children": [
      {"name": "Main Camera", "transform": {"position": [0, 10, -10], "rotation": [45, 0, 0], "tag": "MainCamera"},
       "components": [{"type": "Camera", "fieldOfView": 50}]},
      {"name": "Pos", "transform": {"position": [3.2, 0, 3.5], "layer": "CellBattlePos"}, "components": [{"type": "BoxCollider", "size": [3, 0.2, 3]}]},
      {"name": "Director", "components": [{"type": "SignalTarget"}, {"type": "PlayableDirector", "asset": "Timeline/Encounter", "playOnAwake": true}]}]})");
    ScreenDriver d;
    Heard().clear();
    // The template names SignalTarget as a component, so it has to be registered before
    // Instantiate. Doing it here keeps this test independent of the ones above.
    Registry::Register<SignalTarget>("SignalTarget").Bind("ChangeScene", &SignalTarget::ChangeScene);
    d.UseAssets(folder.Path());
    GameObject* scene = d.engine().Instantiate("Prefab/Scene/Encounter", nullptr);
    GameObject* pos = scene->Find("Pos");
    EXPECT_EQ(pos->layer, Layers::NameToLayer("CellBattlePos"));
    EXPECT_EQ(Camera::main()->gameObject()->name(), "Main Camera");
    d.MoveTo(d.ScreenPointOf(pos->WorldPosition()));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Camera::main()->ScreenPointToRay(d.engine().input().mousePosition), hit, 50, Layers::Mask({"CellBattlePos"})));
    EXPECT_EQ(hit.gameObject, pos);
    // The director started by itself through playOnAwake, and 0.6 s takes it past the marker at
    // 0.5. Nothing was bound to the track, so the signal reached the SignalTarget on the
    // director's own object.
    d.Seconds(0.6);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"ChangeScene WorldScene"}));
    // The copy carries the MainCamera tag as well, so the checks through Camera::main() are done
    // before a second such camera exists.
    GameObject* copy = d.engine().Clone(scene->Find("Main Camera"), nullptr);
    EXPECT_EQ(copy->tag, "MainCamera");
}

}  // namespace
}  // namespace Varnok::Testing
