// Authored motion on interface and scene objects: the tween component (position, scale, rotation,
// alpha or colour over time with easing, played by id forwards or backwards), the animator
// stand-in (named states with a length, events at given times and at the end), and the audio
// source.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace Varnok::Engine {

struct AudioClip;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack, OutBack, InSine, OutSine, InOutSine };
float Evaluate(Ease ease, float t);
bool ParseEase(const std::string& s, Ease& out);

class Tween : public Component {
public:
    enum class Kind { Position, Scale, Rotation, Alpha, Color };
    std::string id;
    Kind kind = Kind::Alpha;
    Vec3 from{}, to{1, 1, 1};
    Color fromColor{1, 1, 1, 1}, toColor{1, 1, 1, 1};
    float duration = 0.3f;
    float delay = 0;
    Ease ease = Ease::Linear;
    bool playOnEnable = false;
    bool ignoreTimeScale = false;
    bool loop = false;
    Event<> onEnd;

    void PlayForward();
    void PlayBackward();
    void Play() { PlayForward(); }
    // Back to the start and played again.
    void Restart();
    // Back to the start, stopped.
    void Rewind();
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    float progress() const;  // 0..1 of the way from `from` to `to`

    // Every tween of that id on the object and below.
    static void PlayById(GameObject* obj, const std::string& id, bool forward = true);
    static void RestartById(GameObject* obj, const std::string& id);
    static void RewindById(GameObject* obj, const std::string& id);
    // A tween made by code; it removes itself when done.
    static Tween* Start(GameObject* obj, Kind kind, Vec3 from, Vec3 to, float seconds, Ease ease = Ease::Linear,
                        std::function<void()> done = nullptr);

    void OnEnable() override;
    void Update() override;

private:
    void Apply(float t);
    float elapsed_ = 0;
    bool playing_ = false;
    bool backward_ = false;
    bool autoRemove_ = false;
};

// Named states, each with a length; parameters (bool, int, float, triggers) that move it from state
// to state through its transitions; cross-fades; events at given times that run a bound handler
// or call a method by name on every component of the object that has it (as a model's clips call
// "Hit" or "DeathAnimationDone").
class Animator : public Component {
public:
    struct TimedEvent {
        float time = 0;
        Event<> event;
        std::string function;  // a handler name sent to the object's components
    };
    // From a state (empty: any state) to another when the parameter meets the condition: a bool
    // equal to `value` (0 or 1), an int equal to `value`, or a trigger that was set (and is used up).
    struct Transition {
        enum class Kind { Bool, Int, Trigger };
        std::string from;
        std::string to;
        std::string parameter;
        Kind kind = Kind::Int;
        int value = 0;
        float duration = 0.1f;  // the cross-fade
    };
    struct State {
        std::string name;
        float length = 1;
        bool loop = false;
        std::string next;  // played when a non-looping state ends
        Event<> onEnd;
        std::vector<TimedEvent> events;
    };
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::string defaultState;
    float speed = 1;
    // Code listeners: the state that just ended.
    Event<std::string> stateEnded;

    void Play(const std::string& state, float normalizedTime = 0);
    // Plays the state, fading from the current one over `transition` seconds.
    void CrossFade(const std::string& state, float transition);
    bool IsInTransition() const { return fadeLength_ > 0 && fadeTime_ < fadeLength_; }
    // The state being faded out (empty when none) and how far the fade has gone (0..1).
    const std::string& previousState() const { return fadeFrom_; }
    float transitionProgress() const { return fadeLength_ > 0 ? Clamp01(fadeTime_ / fadeLength_) : 1; }
    const std::string& currentState() const { return current_; }
    bool IsInState(const std::string& s) const { return current_ == s; }
    float normalizedTime() const;
    State* FindState(const std::string& name);

    void SetBool(const std::string& n, bool v) { bools_[n] = v; }
    bool GetBool(const std::string& n) const { auto it = bools_.find(n); return it != bools_.end() && it->second; }
    void SetInteger(const std::string& n, int v) { ints_[n] = v; }
    int GetInteger(const std::string& n) const { auto it = ints_.find(n); return it == ints_.end() ? 0 : it->second; }
    void SetTrigger(const std::string& n) { triggers_[n] = true; }
    void ResetTrigger(const std::string& n) { triggers_.erase(n); }
    void SetFloat(const std::string& n, float v) { floats_[n] = v; }
    float GetFloat(const std::string& n) const { auto it = floats_.find(n); return it == floats_.end() ? 0 : it->second; }

    void OnEnable() override;
    void Update() override;

private:
    void FollowTransitions();
    std::string current_;
    float time_ = 0;
    bool ended_ = false;
    std::string fadeFrom_;
    float fadeTime_ = 0, fadeLength_ = 0;
    std::map<std::string, bool> triggers_;
    std::map<std::string, bool> bools_;
    std::map<std::string, int> ints_;
    std::map<std::string, float> floats_;
};

class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    bool loop = false;
    float volume = 1;
    bool playOnAwake = false;
    void SetClipPath(const std::string& path);
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    void SetVolume(float v);
    // The clip's name, empty when none.
    std::string clipName() const;
    void Awake() override;
    void OnDestroy() override { Stop(); }

private:
    bool playing_ = false;
    int soundHandle_ = -1;
};

}  // namespace Varnok::Engine
