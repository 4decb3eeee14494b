// The cut-scene player: authored sequences (assets "Timeline/<name>.json") of tracks, each bound
// by its name to a scene object, holding clips (a start and a duration) and signals (a time and a
// handler called by name on the bound object). Played on the play-time clock (or the unscaled
// one) by a PlayableDirector, one frame at a time, so a headless run is exact.
//
//   {"duration": 4,
//    "tracks": [
//      {"name": "PlayerTeam", "type": "animation", "clips": [{"start": 0, "duration": 2, "state": "Move"}]},
//      {"name": "Banner", "type": "activation", "clips": [{"start": 1, "duration": 1}]},
//      {"name": "Slow", "type": "TimeScale", "clips": [{"start": 0, "duration": 2, "curve": [[0, 1], [1, 0.2]]}]},
//      {"name": "Signals", "type": "signal", "markers": [{"time": 3.5, "handler": "ChangeScene", "arg": "MainGame"}]}]}
//
// Track types: "activation" (the bound object is active during each clip), "animation" (each clip
// cross-fades the bound object's animator to its "state", over "fade" seconds), "audio" (each
// clip plays its "clip" once), "signal" (markers only), or a clip type the game registers
// (ClipTypes::Register) whose behaviour hears the clip's start, every frame and the stop. Markers
// may sit on any track. Events of one frame run in time order (ends before starts at the same
// time, then in track order).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace Varnok::Engine {

struct TimelineClip {
    std::string name;
    double start = 0;
    double duration = 0;
    Value data;  // the clip's own members ("state", "curve" ...)
    double end() const { return start + duration; }
};

struct TimelineMarker {
    double time = 0;
    std::string handler;
    Value arg;
};

struct TimelineTrack {
    std::string name;
    std::string type;
    std::vector<TimelineClip> clips;
    std::vector<TimelineMarker> markers;
};

class TimelineAsset {
public:
    std::string name;
    double duration = 0;  // none given: the end of the last clip or marker
    std::vector<TimelineTrack> tracks;
    // Throws std::runtime_error naming the asset and what is wrong.
    static std::shared_ptr<const TimelineAsset> Parse(const std::string& name, const std::string& jsonText);
    // "Timeline/Encounter" from the assets (loaded once).
    static std::shared_ptr<const TimelineAsset> Load(const std::string& assetPath);
};

class PlayableDirector;

struct ClipContext {
    PlayableDirector& director;
    const TimelineTrack& track;
    const TimelineClip& clip;
    GameObject* binding;  // the track's bound object, or none
    double localTime;     // seconds since the clip started
};

// What a custom clip does while it plays.
class ClipBehaviour {
public:
    virtual ~ClipBehaviour() = default;
    virtual void OnPlay(ClipContext&) {}
    virtual void ProcessFrame(ClipContext&, float /*deltaTime*/) {}
    virtual void OnEnd(ClipContext&) {}
    // The whole cut-scene stopped (at its end or by Stop), whether this clip still played or not.
    virtual void OnGraphStop(ClipContext&) {}
};

class ClipTypes {
public:
    using Factory = std::function<std::unique_ptr<ClipBehaviour>(const TimelineClip&)>;
    static void Register(const std::string& type, Factory make);
    static bool Has(const std::string& type);
    static std::unique_ptr<ClipBehaviour> Make(const std::string& type, const TimelineClip& clip);
};

class PlayableDirector : public Component {
public:
    enum class State { Stopped, Playing, Paused };
    enum class Wrap { None, Hold, Loop };

    PlayableDirector() = default;
    // A copy (of a cloned object) takes the set-up, not the bindings or the playing state.
    PlayableDirector(const PlayableDirector& o)
        : Component(o), playOnAwake(o.playOnAwake), wrapMode(o.wrapMode), unscaledTime(o.unscaledTime), played(o.played), stopped(o.stopped),
          assetPath_(o.assetPath_), asset_(o.asset_) {}

    bool playOnAwake = false;
    Wrap wrapMode = Wrap::None;
    bool unscaledTime = false;
    Event<> played;
    Event<> stopped;
    // Every signal, after its handler was sent: the handler name and its argument.
    Event<std::string, Value> signalled;

    void SetAssetPath(const std::string& path);
    const std::string& assetPath() const { return assetPath_; }
    void SetAsset(std::shared_ptr<const TimelineAsset> asset);
    const TimelineAsset* asset() const { return asset_.get(); }
    // The asset's tracks (its outputs), in order.
    std::vector<std::string> TrackNames() const;
    // Binds a track by name; a name the asset lacks is kept for a later asset.
    void SetBinding(const std::string& trackName, GameObject* target);
    GameObject* GetBinding(const std::string& trackName) const;
    void ClearBindings() { bindings_.clear(); }

    void Play();
    void Pause();
    void Resume();
    void Stop();
    State state() const { return state_; }
    double time() const { return time_; }
    double duration() const { return asset_ ? asset_->duration : 0; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Moves the play head of a playing or paused cut-scene (clamped to its length): clips it leaves
    // end, clips it lands inside start, and what lies between is skipped. A stopped one ignores it.
    void SetTime(double to);

private:
    struct Running {
        const TimelineTrack* track;
        const TimelineClip* clip;
        std::unique_ptr<ClipBehaviour> behaviour;
        bool active = false;
    };
    void Advance(double to, float dt);
    void StartClip(Running& r);
    void EndClip(Running& r);
    void Fire(const TimelineTrack& track, const TimelineMarker& m);
    ClipContext Context(Running& r);
    void BuildRuns();

    std::string assetPath_;
    std::shared_ptr<const TimelineAsset> asset_;
    std::map<std::string, std::weak_ptr<GameObject>> bindings_;
    std::vector<Running> runs_;
    State state_ = State::Stopped;
    double time_ = 0;
    double evaluated_ = -1;
};

}  // namespace Varnok::Engine
