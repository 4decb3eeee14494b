/*
 * Drives time-based behaviour of game objects: tweens that move a property between two values, an
 * animator that steps through named states, and audio sources that play a clip. Tween and Animator
 * advance in Update by the engine's frame time and report their end through events, whose
 * listeners may start something new; state is therefore settled before they are called. A tween
 * turns elapsed time into progress, progress into an eased factor, and that into the property.
 * Audio goes straight to the backend.
 */
#include "platform/engine/Animation.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"

namespace Varnok::Engine {

// Input is clamped to 0..1, but the result is not: the Back curves overshoot on purpose. InBack at
// 0.5 gives about -0.09 and OutBack at 0.5 about 1.09, so callers must accept factors outside the
// range.
float Evaluate(Ease e, float t) {
    t = Clamp01(t);
    constexpr float pi = std::numbers::pi_v<float>;
    constexpr float c1 = 1.70158f, c3 = c1 + 1;
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
        case Ease::InBack: return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack: return 1 + c3 * std::pow(t - 1, 3.f) + c1 * std::pow(t - 1, 2.f);
        case Ease::InSine: return 1 - std::cos(t * pi / 2);
        case Ease::OutSine: return std::sin(t * pi / 2);
        case Ease::InOutSine: return -(std::cos(pi * t) - 1) / 2;
    }
    return t;
}

// Names are matched exactly, including case; on an unknown name out keeps its value.
bool ParseEase(const std::string& s, Ease& out) {
    static const std::map<std::string, Ease> names = {
        {"Linear", Ease::Linear},       {"InQuad", Ease::InQuad},   {"OutQuad", Ease::OutQuad},   {"InOutQuad", Ease::InOutQuad},
        {"InCubic", Ease::InCubic},     {"OutCubic", Ease::OutCubic}, {"InOutCubic", Ease::InOutCubic}, {"InBack", Ease::InBack},
        {"OutBack", Ease::OutBack},     {"InSine", Ease::InSine},   {"OutSine", Ease::OutSine},   {"InOutSine", Ease::InOutSine},
    };
    auto it = names.find(s);
    if (it == names.end()) return false;
    out = it->second;
    return true;
}

// --- Tween ---

float Tween::progress() const { return duration <= 0 ? 1 : Clamp01((elapsed_ - delay) / duration); }

// A tween that finished forward starts again from zero, delay included. One that finished backward
// has progress 1, so elapsed_ becomes delay and it leaves from the start value without waiting
// again.
void Tween::PlayForward() {
    if (!playing_ && (backward_ || progress() >= 1)) elapsed_ = backward_ ? delay + duration * (1 - progress()) : 0;
    backward_ = false;
    playing_ = true;
}

// elapsed_ counts upward in both directions, and Update mirrors the progress when running
// backward. Turning round therefore mirrors the time: with delay 1 and duration 2, a forward tween
// at 1.5 has progress 0.25; elapsed_ becomes 2.5, progress 0.75, and Update applies 1 - 0.75 =
// 0.25, so the value does not jump.
void Tween::PlayBackward() {
    float p = progress();
    backward_ = true;
    elapsed_ = delay + duration * (1 - p);
    playing_ = true;
}

void Tween::Restart() {
    backward_ = false;
    elapsed_ = 0;
    // Applied at once, so the object shows the start value during the delay and not whatever it
    // had before.
    Apply(0);
    playing_ = true;
}

void Tween::Rewind() {
    backward_ = false;
    elapsed_ = 0;
    playing_ = false;
    Apply(0);
}

void Tween::OnEnable() {
    if (playOnEnable) Restart();
}

void Tween::Update() {
    if (!playing_) return;
    auto& t = Engine::Get().time();
    elapsed_ += ignoreTimeScale ? t.unscaledDeltaTime : t.deltaTime;
    float p = progress();
    Apply(backward_ ? 1 - p : p);
    if (p < 1) return;
    if (loop) {
        // Goes back to the end of the delay, so the delay is waited for once and not on every
        // round.
        elapsed_ = delay;
        return;
    }
    // Cleared before the listeners run, so that one of them can start this tween again without the
    // flag being overwritten afterwards.
    playing_ = false;
    onEnd.Invoke();
    if (autoRemove_) Engine::Get().Destroy(this);
}

// Takes progress before easing. The eased factor may leave 0..1, so from and to are extrapolated a
// little with the Back curves.
void Tween::Apply(float p) {
    float k = Evaluate(ease, p);
    GameObject* o = gameObject();
    if (!o) return;
    Vec3 v = from + (to - from) * k;
    switch (kind) {
        case Kind::Position:
            // An object on a canvas is placed by its anchored position, and z is dropped.
            if (CanvasOf(*o)) o->rect.anchoredPosition = {v.x, v.y};
            else o->localPosition = v;
            break;
        case Kind::Scale: o->localScale = v; break;
        case Kind::Rotation: o->localEuler = v; break;
        case Kind::Alpha:
            // A CanvasGroup takes the alpha alone; without one, each Graphic on this object gets
            // it. Alpha travels in the x of from and to.
            if (auto* g = o->GetComponent<CanvasGroup>()) g->alpha = v.x;
            else
                for (auto* gr : o->GetComponents<Graphic>()) gr->color.a = v.x;
            break;
        case Kind::Color:
            for (auto* gr : o->GetComponents<Graphic>()) gr->color = Color::Lerp(fromColor, toColor, k);
            break;
    }
}

namespace {
// The tweens are gathered before fn is called on the first, so the search is over by the time fn
// changes anything.
template <class F>
void EachWithId(GameObject* obj, const std::string& id, F&& fn) {
    if (!obj) return;
    std::vector<Tween*> all;
    obj->GetComponentsInChildren<Tween>(all, true);
    for (auto* t : all)
        if (t->id == id) fn(*t);
}
}  // namespace

void Tween::PlayById(GameObject* obj, const std::string& id, bool forward) {
    EachWithId(obj, id, [&](Tween& t) { forward ? t.PlayForward() : t.PlayBackward(); });
}
void Tween::RestartById(GameObject* obj, const std::string& id) { EachWithId(obj, id, [](Tween& t) { t.Restart(); }); }
void Tween::RewindById(GameObject* obj, const std::string& id) { EachWithId(obj, id, [](Tween& t) { t.Rewind(); }); }

// obj must not be null. The tween destroys itself once it has ended and its listeners have run, so
// the returned pointer must not be used after that.
Tween* Tween::Start(GameObject* obj, Kind kind, Vec3 from, Vec3 to, float seconds, Ease ease, std::function<void()> done) {
    auto* t = obj->AddComponent<Tween>();
    t->kind = kind;
    t->from = from;
    t->to = to;
    t->duration = seconds;
    t->ease = ease;
    t->autoRemove_ = true;
    if (done) t->onEnd.AddListener(std::move(done));
    // Comes last because Restart applies the start value at once, using the kind, ease and from
    // set above.
    t->Restart();
    return t;
}

// --- Animator ---

Animator::State* Animator::FindState(const std::string& name) {
    for (auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

// Searches by itself because FindState is not const. A state without length counts as complete
// (1), and an unknown one as 0.
float Animator::normalizedTime() const {
    for (auto& s : states)
        if (s.name == current_) return s.length <= 0 ? 1 : time_ / s.length;
    return 0;
}

// An unknown name still becomes the current state, at time 0; Update then finds no state to
// advance.
void Animator::Play(const std::string& state, float normalizedTime) {
    current_ = state;
    ended_ = false;
    State* s = FindState(state);
    time_ = s ? normalizedTime * s->length : 0;
}

void Animator::CrossFade(const std::string& state, float transition) {
    // Copied first, since Play overwrites current_. Fading a state into itself restarts it without
    // a fade.
    std::string from = current_;
    Play(state);
    fadeFrom_ = from == state ? std::string() : from;
    fadeTime_ = 0;
    fadeLength_ = fadeFrom_.empty() ? 0 : std::max(0.f, transition);
}

// Takes at most one transition per call, the first in list order whose condition holds. An empty
// from matches every state, and a transition into the current state is passed over. A trigger is
// used up by the transition it fires; otherwise it stays set for a later frame.
void Animator::FollowTransitions() {
    for (auto& t : transitions) {
        if ((!t.from.empty() && t.from != current_) || t.to == current_) continue;
        bool met = false;
        switch (t.kind) {
            case Transition::Kind::Bool: met = GetBool(t.parameter) == (t.value != 0); break;
            case Transition::Kind::Int: met = GetInteger(t.parameter) == t.value; break;
            case Transition::Kind::Trigger: met = triggers_.count(t.parameter) > 0; break;
        }
        if (!met) continue;
        if (t.kind == Transition::Kind::Trigger) triggers_.erase(t.parameter);
        CrossFade(t.to, t.duration);
        return;
    }
}

void Animator::OnEnable() {
    if (current_.empty() && !defaultState.empty()) Play(defaultState);
}

void Animator::Update() {
    FollowTransitions();
    float dt = Engine::Get().time().deltaTime * speed;
    if (fadeLength_ > 0) {
        fadeTime_ += dt;
        if (fadeTime_ >= fadeLength_) fadeFrom_.clear();
    }
    State* s = FindState(current_);
    // An ended state stands still, while transitions and the fade above go on, so a parameter can
    // still lead out of it.
    if (!s || ended_) return;
    float before = time_;
    time_ += dt;
    // The window excludes its start and includes its end, so neighbouring frames do not fire an
    // event twice: going from 0.4 to 0.6 fires one at 0.5 or 0.6, but not one at 0.4.
    for (auto& e : s->events)
        if (e.time > before && e.time <= time_) {
            e.event.Invoke();
            if (!e.function.empty() && gameObject()) Registry::SendMessage(*gameObject(), e.function);
        }
    if (time_ < s->length) return;
    if (s->loop) {
        // Keeps the remainder so the loop does not drift: with length 2, a time of 2.3 becomes
        // 0.3.
        time_ = s->length > 0 ? std::fmod(time_, s->length) : 0;
        return;
    }
    ended_ = true;
    // Copied because the listeners below may change the states. The follow-up state is played only
    // if they have not moved the animator to another one.
    std::string name = s->name, next = s->next;
    s->onEnd.Invoke();
    stateEnded.Invoke(name);
    if (!next.empty() && current_ == name) Play(next);
}

// --- AudioSource ---

void AudioSource::SetClipPath(const std::string& path) { clip = path.empty() ? nullptr : Engine::Get().assets().GetAudioClip(path); }

std::string AudioSource::clipName() const { return clip ? clip->name : std::string(); }

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

// Stops the earlier sound even when there is no clip to replace it. A looping source uses the
// backend's music; any other gets a sound handle to stop it by.
void AudioSource::Play() {
    Stop();
    if (!clip) return;  // a missing sound is silence
    auto& audio = Engine::Get().backend().Audio();
    if (loop) audio.PlayMusic(clip->file, volume);
    else soundHandle_ = audio.PlaySound(clip->file, volume);
    playing_ = true;
}

void AudioSource::Stop() {
    if (!playing_) return;
    playing_ = false;
    // The engine may be gone by now; the source then counts as stopped and no backend is called.
    auto* e = Engine::TryGet();
    if (!e) return;
    if (loop) e->backend().Audio().StopMusic();
    else if (soundHandle_ >= 0) e->backend().Audio().StopSound(soundHandle_);
    soundHandle_ = -1;
}

// Looping music changes at once; a sound already playing keeps the volume it began with, and the
// new one applies from the next Play.
void AudioSource::SetVolume(float v) {
    volume = v;
    if (playing_ && loop) Engine::Get().backend().Audio().SetMusicVolume(v);
}

}  // namespace Varnok::Engine
