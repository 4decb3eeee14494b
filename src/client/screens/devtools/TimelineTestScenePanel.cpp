/*
 * Plays a cut-scene with randomly picked unit models and lets clips on its time-machine track move
 * the play head. OnEnable records where the virtual cameras aim, then ChangeHero fills the slots;
 * StartTimeline turns cameras and hero tracks from the slots to the models below them and plays.
 * During play, a TimeMachinePlayable passes its frames to the mixer that TimeMachineTrack keeps on
 * the player's object, and the mixer sets the director's time. The static timelineEndFlag joins
 * both halves: BackToMainScene raises it and ConditionMet reads it.
 */
#include "client/screens/devtools/TimelineTestScenePanel.h"

#include <cstdio>

#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "client/screens/devtools/DevScene.h"
#include "core/Random.h"
#include "platform/base/Format.h"
#include "platform/engine/CameraRig.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {

// --- the time-machine track ---

bool TimeMachineBehaviour::ConditionMet() const {
    switch (condition) {
        case Condition::Always: return true;
        // Holds until the tester ends the loop, so such a jump keeps sending the play head back
        // and then lets it pass.
        case Condition::PlayerClickEnd: return !TimelineTestScenePanel::timelineEndFlag;
        // Never lands here, and so does a number from the clip data that matches no condition.
        default: return false;
    }
}

TimeMachineClip TimeMachineClip::FromClip(const Engine::TimelineClip& clip) {
    TimeMachineClip out;
    const Engine::Value& d = clip.data;
    // Members missing from the data take these defaults: a clip that authors none of them is a
    // Marker with an empty label and the condition Always.
    out.action = static_cast<TimeMachineAction>(d.value("action", 0));
    out.condition = static_cast<TimeMachineBehaviour::Condition>(d.value("condition", 0));
    out.markerToJumpTo = d.value("markerToJumpTo", std::string());
    out.markerLabel = d.value("markerLabel", std::string());
    out.timeToJumpTo = d.value("timeToJumpTo", 0.0f);
    return out;
}

TimeMachineBehaviour TimeMachineClip::CreatePlayable() const {
    // Starting from template_ gives the members a clip does not author, such as clipExecuted, the
    // template's value.
    TimeMachineBehaviour b = template_;
    b.action = action;
    b.condition = condition;
    b.markerToJumpTo = markerToJumpTo;
    b.markerLabel = markerLabel;
    b.timeToJumpTo = timeToJumpTo;
    return b;
}

void TimeMachineMixerBehaviour::ProcessClip(TimeMachineBehaviour& behaviour) {
    if (!director || behaviour.clipExecuted) return;
    // Just the two jump kinds go on from here. A Marker clip serves as a target instead, through
    // markerClips.
    if (behaviour.action != TimeMachineAction::JumpToTime && behaviour.action != TimeMachineAction::JumpToMarker) return;
    if (!behaviour.ConditionMet()) return;
    if (behaviour.action == TimeMachineAction::JumpToTime) {
        director->SetTime(behaviour.timeToJumpTo);
    } else {
        // The label must match exactly: with a marker "Loop" starting at 2.5, a jump to "Loop"
        // sets the time to 2.5.
        auto marker = markerClips.find(behaviour.markerToJumpTo);
        if (marker == markerClips.end()) return;
        director->SetTime(marker->second);
    }
    // Left unset on purpose: the jump repeats each time the play head comes back to the clip.
    behaviour.clipExecuted = false;
}

namespace {

// One playing clip of the track: hands each frame under the play head to the track's mixer.
class TimeMachinePlayable : public Engine::ClipBehaviour {
public:
    explicit TimeMachinePlayable(TimeMachineBehaviour b) : behaviour_(std::move(b)) {}
    void ProcessFrame(Engine::ClipContext& ctx, float) override {
        // The mixer is asked for on each frame and not kept, because MixerFor frees its mixers
        // when the player gets another cut-scene, and a stored pointer would then dangle.
        TimeMachineTrack::MixerFor(ctx.director, ctx.track).ProcessClip(behaviour_);
    }

private:
    TimeMachineBehaviour behaviour_;
};

}  // namespace

void TimeMachineTrack::RegisterClipType() {
    Engine::ClipTypes::Register(kType, [](const Engine::TimelineClip& clip) -> std::unique_ptr<Engine::ClipBehaviour> {
        return std::make_unique<TimeMachinePlayable>(TimeMachineClip::FromClip(clip).CreatePlayable());
    });
}

std::unique_ptr<TimeMachineMixerBehaviour> TimeMachineTrack::CreateTrackMixer(Engine::PlayableDirector& director,
                                                                              const Engine::TimelineTrack& track) {
    auto mixer = std::make_unique<TimeMachineMixerBehaviour>();
    mixer->director = &director;
    // The whole track is walked before any jump is processed, so a jump can also find a marker
    // that lies later in the track. One name is added per clip, which keeps clipNames in step with
    // the clips.
    for (const Engine::TimelineClip& clip : track.clips) {
        const TimeMachineClip asset = TimeMachineClip::FromClip(clip);
        switch (asset.action) {
            case TimeMachineAction::Marker:
                mixer->clipNames.push_back("● " + asset.markerLabel);
                // The first marker clip of a label counts.
                mixer->markerClips.emplace(asset.markerLabel, clip.start);
                break;
            case TimeMachineAction::JumpToTime: mixer->clipNames.push_back("↩ " + Common::ToText(asset.timeToJumpTo)); break;
            case TimeMachineAction::JumpToMarker: mixer->clipNames.push_back("\u21A9\uFE0E  " + asset.markerToJumpTo); break;
            case TimeMachineAction::Pause: mixer->clipNames.push_back("||"); break;
            default: mixer->clipNames.push_back(clip.name); break;
        }
    }
    return mixer;
}

TimeMachineMixerBehaviour& TimeMachineTrack::MixerFor(Engine::PlayableDirector& director, const Engine::TimelineTrack& track) {
    auto* keeper = director.gameObject()->GetOrAddComponent<TimeMachineTrack>();
    // Mixers are keyed by track address, and those addresses belong to one cut-scene asset. With
    // another asset the old keys mean nothing, so the mixers are dropped together.
    if (keeper->builtFor_ != director.asset()) {
        keeper->mixers_.clear();
        keeper->builtFor_ = director.asset();
    }
    // The map owns the mixers through pointers, so a returned reference stays valid when another
    // track's mixer is added, until the asset changes.
    auto& mixer = keeper->mixers_[&track];
    if (!mixer) mixer = CreateTrackMixer(director, track);
    return *mixer;
}

// --- the screen ---

Engine::GameObject* TimelineTestScenePanel::GetRoot(Engine::GameObject* slot) { return slot ? slot->Find("Root") : nullptr; }

void TimelineTestScenePanel::OnEnable() {
    developer_ = DeveloperGame();
    if (!developer_) return;
    timelineEndFlag = false;
    if (director) _directorController = director->gameObject()->GetOrAddComponent<CutSceneBindingController>();
    // The aims must be recorded while the cameras still point at the slots, and before ChangeHero,
    // which restores the cameras from them.
    RememberCameraAims();
    ChangeHero();
}

void TimelineTestScenePanel::RememberCameraAims() {
    // Recorded once: on a later showing the cameras may point at models, and recording those would
    // lose the slots. Without a camera root nothing is marked as known, so a later call can still
    // do it.
    if (aimsKnown_ || !virtualCameraRoot) return;
    aimsKnown_ = true;
    for (const auto& child : virtualCameraRoot->children()) {
        auto* cam = child->GetComponent<Engine::VirtualCamera>();
        if (!cam) continue;
        CameraAim aim{cam, cam->follow, cam->lookAt, {}};
        if (cam->group)
            for (const auto& member : cam->group->members) aim.groupTargets.push_back(member.target);
        aims_.push_back(std::move(aim));
    }
}

void TimelineTestScenePanel::AimCamerasAtSlots() {
    // Group targets pair by index up to the shorter list, so members added to a group since then
    // keep their target.
    for (CameraAim& aim : aims_) {
        aim.camera->follow = aim.follow;
        aim.camera->lookAt = aim.lookAt;
        if (aim.camera->group)
            for (std::size_t i = 0; i < aim.camera->group->members.size() && i < aim.groupTargets.size(); ++i)
                aim.camera->group->members[i].target = aim.groupTargets[i];
    }
}

void TimelineTestScenePanel::ChangeHero() {
    if (!developer_) return;
    // The cameras let go of the models before they go.
    AimCamerasAtSlots();
    for (std::size_t i = 0; i < heroList.size(); ++i) {
        Engine::GameObject* slot = heroList[i];
        if (!slot) continue;
        if (Engine::GameObject* old = GetRoot(slot)) Engine::Engine::Get().Destroy(old);
        const auto& names = i == 1 ? swordProfessions : lancerProfessions;
        // The old model is already destroyed at this point, so a slot without names to draw from
        // stays empty.
        if (names.empty()) continue;
        const auto pick = static_cast<std::size_t>(Base::Utils::RandomTool::Shown().NextRange(0, static_cast<int32_t>(names.size())));
        Engine::GameObject* model = ResourceManager::Instance().GetCellAvator(names[pick]);
        // GetRoot finds the model by this name; under another name neither StartTimeline nor the
        // next ChangeHero would see it.
        model->SetName("Root");
        model->SetParent(slot);
        model->localPosition = {0, 0, 0};
    }
}

void TimelineTestScenePanel::StartTimeline() {
    if (!developer_) return;
    // GetRoot looks for "Root" below the current aim. On a second start the aims would still be
    // models, so they go back to the slots first.
    AimCamerasAtSlots();
    for (CameraAim& aim : aims_) {
        Engine::VirtualCamera* cam = aim.camera;
        // A camera with a group has its members turned, one without has its follow turned; lookAt
        // is turned for both. A slot without a model yields null and stays the aim.
        if (cam->group) {
            for (auto& member : cam->group->members)
                if (Engine::GameObject* root = GetRoot(member.target)) member.target = root;
        } else if (Engine::GameObject* root = GetRoot(cam->follow)) {
            cam->follow = root;
        }
        if (Engine::GameObject* root = GetRoot(cam->lookAt)) cam->lookAt = root;
    }
    if (_directorController) {
        // Slot 0 is bound as "Hero1", slot 1 as "Hero2" and so on, and an empty slot is bound as
        // null. The bindings come before Play so that the tracks start on the current models.
        for (std::size_t i = 0; i < heroList.size(); ++i)
            _directorController->SetBinding("Hero" + std::to_string(i + 1), GetRoot(heroList[i]));
        if (heroList.size() > 2) _directorController->SetBinding("Hero3_Activation", GetRoot(heroList[2]));
    }
    if (director) director->Play();
}

// Raises the flag and nothing more: PlayerClickEnd jumps stop holding and the play head runs on
// past them.
void TimelineTestScenePanel::BackToMainScene() { timelineEndFlag = true; }

void TimelineTestScenePanel::Update() {
    if (!developer_ || !statusText || !director) return;
    char clock[32];
    std::snprintf(clock, sizeof clock, "%.1f", director->time());
    const char* state = director->state() == Engine::PlayableDirector::State::Playing ? "播放中" : "已停止";
    statusText->SetText(Common::StrFormat("{0} {1}s / {2}s    循环：{3}", state, clock, Common::ToText(director->duration()),
                                          timelineEndFlag ? "已结束" : "进行中"));
}

VARNOK_CLASSES(TimelineTestScenePanel) {
    using Engine::Registry;
    TimeMachineTrack::RegisterClipType();
    Registry::Register<CutSceneBindingController>("CutSceneBindingController", "PlayableDirectorController");
    Registry::Register<TimeMachineTrack>("TimeMachineTrack");
    // The order of heroList in the scene matters: position decides which slot draws a sword unit
    // and which "Hero" track a slot is bound to.
    Registry::Register<TimelineTestScenePanel>("TimelineTestScenePanel")
        .Field("director", &TimelineTestScenePanel::director)
        .Field("virtualCameraRoot", &TimelineTestScenePanel::virtualCameraRoot)
        .Field("heroList", &TimelineTestScenePanel::heroList)
        .Field("lancerProfessions", &TimelineTestScenePanel::lancerProfessions)
        .Field("swordProfessions", &TimelineTestScenePanel::swordProfessions)
        .Field("statusText", &TimelineTestScenePanel::statusText)
        .Bind("ChangeHero", &TimelineTestScenePanel::ChangeHero)
        .Bind("StartTimeline", &TimelineTestScenePanel::StartTimeline)
        .Bind("BackToMainScene", &TimelineTestScenePanel::BackToMainScene);
}

}  // namespace Varnok::Client
