// The cut-scene test screen: fills the hero slots of a cut-scene with random unit models, points the
// virtual cameras and the hero tracks at them and plays it; and the cut-scene's "TimeMachine" track,
// whose clips mark places in the cut-scene and send the play head back to them until the tester
// ends the loop.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/battle/BattleSelection.h"
#include "platform/engine/CutScene.h"

namespace Varnok::Engine {
class Text;
class VirtualCamera;
}  // namespace Varnok::Engine

namespace Varnok::Client {

// The track-binding component of a cut-scene player (the same binding by track name as the world
// scene's encounter uses).
class CutSceneBindingController : public PlayableDirectorController {
public:
    void ChangeTimeline(std::shared_ptr<const Engine::TimelineAsset> asset) { ChangeCutScene(std::move(asset)); }
};

enum class TimeMachineAction : int32_t { Marker = 0, JumpToTime = 1, JumpToMarker = 2, Pause = 3 };

struct TimeMachineBehaviour {
    enum class Condition : int32_t { Always = 0, Never = 1, PlayerClickEnd = 2 };

    TimeMachineAction action = TimeMachineAction::Marker;
    Condition condition = Condition::Always;
    std::string markerToJumpTo;
    std::string markerLabel;
    float timeToJumpTo = 0;
    bool clipExecuted = false;

    bool ConditionMet() const;
};

// One clip of the track as authored: its members in the cut-scene file ("action", "condition",
// "markerToJumpTo", "markerLabel", "timeToJumpTo"; numbers for the first two).
struct TimeMachineClip {
    TimeMachineBehaviour template_;  // the behaviour every playing copy starts from
    TimeMachineAction action = TimeMachineAction::Marker;
    TimeMachineBehaviour::Condition condition = TimeMachineBehaviour::Condition::Always;
    std::string markerToJumpTo;
    std::string markerLabel;
    float timeToJumpTo = 0;

    static TimeMachineClip FromClip(const Engine::TimelineClip& clip);
    // The behaviour of one playing clip.
    TimeMachineBehaviour CreatePlayable() const;
};

class TimeMachineMixerBehaviour {
public:
    // Marker label -> the start of its first marker clip in the track.
    std::map<std::string, double> markerClips;
    Engine::PlayableDirector* director = nullptr;
    // The clips' names as the track shows them ("● Loop", "↩ 2.5", "||"), in clip order.
    std::vector<std::string> clipNames;

    // The step for one clip under the play head: a jump whose condition holds moves the play head;
    // a jump to a marker the track lacks does nothing.
    void ProcessClip(TimeMachineBehaviour& behaviour);
};

// Keeps the mixer of each time-machine track of the cut-scene player beside it.
class TimeMachineTrack : public Engine::Component {
public:
    static constexpr const char* kType = "TimeMachine";
    TimeMachineTrack() = default;
    // A copy (of a cloned object) builds its own mixers for its own player.
    TimeMachineTrack(const TimeMachineTrack& o) : Component(o) {}
    TimeMachineTrack& operator=(const TimeMachineTrack&) = delete;

    // Registers the clip type with the cut-scene player (once).
    static void RegisterClipType();
    // The mixer factory: a new mixer for the track, its clips named and its markers recorded.
    static std::unique_ptr<TimeMachineMixerBehaviour> CreateTrackMixer(Engine::PlayableDirector& director,
                                                                       const Engine::TimelineTrack& track);
    // The player's mixer of that track, made when first asked for (again after a new cut-scene).
    static TimeMachineMixerBehaviour& MixerFor(Engine::PlayableDirector& director, const Engine::TimelineTrack& track);

private:
    const Engine::TimelineAsset* builtFor_ = nullptr;
    std::map<const Engine::TimelineTrack*, std::unique_ptr<TimeMachineMixerBehaviour>> mixers_;
};

class TimelineTestScenePanel : public Engine::Component {
public:
    // Set once the tester ends the cut-scene's loop; cleared whenever the screen is shown.
    static inline bool timelineEndFlag = false;

    Engine::PlayableDirector* director = nullptr;
    CutSceneBindingController* _directorController = nullptr;
    Engine::GameObject* virtualCameraRoot = nullptr;
    std::vector<Engine::GameObject*> heroList;
    // Cell-avatar names; slot 2 draws from the swords, every other slot from the spears.
    std::vector<std::string> lancerProfessions{"Halberdier", "Pioneer", "Pikeman", "Spearman"};
    std::vector<std::string> swordProfessions{"DwarfFighter", "GreatSword", "King", "Swordsman"};
    Engine::Text* statusText = nullptr;  // may be none

    void ChangeHero();
    void StartTimeline();
    void BackToMainScene();
    // The slot's model: its child named "Root", or none.
    static Engine::GameObject* GetRoot(Engine::GameObject* slot);

    void OnEnable() override;
    void Update() override;

private:
    // What each virtual camera was aimed at in the scene (the slots), so that a camera never keeps
    // a model that was replaced.
    struct CameraAim {
        Engine::VirtualCamera* camera = nullptr;
        Engine::GameObject* follow = nullptr;
        Engine::GameObject* lookAt = nullptr;
        std::vector<Engine::GameObject*> groupTargets;
    };
    void RememberCameraAims();
    void AimCamerasAtSlots();
    bool developer_ = false;
    bool aimsKnown_ = false;
    std::vector<CameraAim> aims_;
};

}  // namespace Varnok::Client
