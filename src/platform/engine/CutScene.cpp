/*
 * Parses cut-scene JSON into shared, read-only assets and plays them. Play builds one run per
 * clip, and Update then moves the play head and hands each step to Advance, which collects the
 * starts, ends and markers passed since the last step and carries them out in time order. The runs
 * hold raw pointers into the asset, so a change of asset stops playback and drops them first. Clip
 * behaviours are made by factories registered by type name, and scene objects are looked up by
 * track name whenever they are needed.
 */
#include "platform/engine/CutScene.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Animation.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"

namespace Varnok::Engine {

namespace {

// A function-local static is built on first use, so a clip type may be registered even from
// another file's static initialiser.
std::map<std::string, ClipTypes::Factory>& Factories() {
    static std::map<std::string, ClipTypes::Factory> f;
    return f;
}

std::map<std::string, std::shared_ptr<const TimelineAsset>>& Loaded() {
    static std::map<std::string, std::shared_ptr<const TimelineAsset>> m;
    return m;
}

// Callers pass a default of 0 for a missing clip or marker member, so this rejects only a value
// that is present with the wrong type.
double Number(const Value& v, const char* what, const std::string& where) {
    if (!v.is_number()) throw std::runtime_error(where + ": \"" + what + "\" must be a number");
    return v.get<double>();
}

}  // namespace

// --- Assets ---

std::shared_ptr<const TimelineAsset> TimelineAsset::Parse(const std::string& name, const std::string& text) {
    auto asset = std::make_shared<TimelineAsset>();
    asset->name = name;
    // With exceptions off, malformed text gives a discarded value, so bad syntax and a non-object
    // root share one error that names the asset.
    Value doc = Value::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) throw std::runtime_error("cut-scene '" + name + "' is not a JSON object");
    double last = 0;
    const Value& tracks = doc.contains("tracks") ? doc["tracks"] : Value::array();
    if (!tracks.is_array()) throw std::runtime_error("cut-scene '" + name + "': \"tracks\" must be a list");
    for (const auto& t : tracks) {
        TimelineTrack track;
        track.name = t.value("name", std::string());
        track.type = t.value("type", std::string("signal"));
        std::string where = "cut-scene '" + name + "', track '" + track.name + "'";
        if (track.name.empty()) throw std::runtime_error("cut-scene '" + name + "': a track has no name");
        static const char* builtIn[] = {"activation", "animation", "audio", "signal"};
        // A custom type must be registered before its asset is parsed, or the whole asset is
        // rejected.
        if (std::find(std::begin(builtIn), std::end(builtIn), track.type) == std::end(builtIn) && !ClipTypes::Has(track.type))
            throw std::runtime_error(where + ": unknown track type \"" + track.type + "\"");
        for (const auto& c : t.value("clips", Value::array())) {
            TimelineClip clip;
            clip.name = c.value("name", track.type);
            clip.start = Number(c.value("start", Value(0)), "start", where);
            clip.duration = Number(c.value("duration", Value(0)), "duration", where);
            if (clip.start < 0 || clip.duration < 0) throw std::runtime_error(where + ": a clip starts or lasts below zero");
            clip.data = c;
            last = std::max(last, clip.end());
            track.clips.push_back(std::move(clip));
        }
        for (const auto& m : t.value("markers", Value::array())) {
            TimelineMarker mk;
            mk.time = Number(m.value("time", Value(0)), "time", where);
            mk.handler = m.value("handler", std::string());
            mk.arg = m.value("arg", Value());
            if (mk.handler.empty()) throw std::runtime_error(where + ": a marker names no handler");
            last = std::max(last, mk.time);
            track.markers.push_back(std::move(mk));
        }
        asset->tracks.push_back(std::move(track));
    }
    // A clip from 1 lasting 2 and a marker at 3.5 give 3.5 here. A stated duration is taken as it
    // is, even when shorter: a marker beyond it is not reached, and a clip still running is ended
    // by the stop or the loop.
    asset->duration = doc.contains("duration") ? Number(doc["duration"], "duration", "cut-scene '" + name + "'") : last;
    return asset;
}

std::shared_ptr<const TimelineAsset> TimelineAsset::Load(const std::string& path) {
    auto& cache = Loaded();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto text = Engine::Get().assets().ReadText(path);
    if (!text) throw std::runtime_error("cut-scene '" + path + "' does not exist");
    auto asset = Parse(path, *text);
    // Stored only after a successful parse, so a failed load is tried afresh next time.
    cache[path] = asset;
    return asset;
}

// --- Clip types ---

void ClipTypes::Register(const std::string& type, Factory make) { Factories()[type] = std::move(make); }
bool ClipTypes::Has(const std::string& type) { return Factories().count(type) > 0; }
std::unique_ptr<ClipBehaviour> ClipTypes::Make(const std::string& type, const TimelineClip& clip) {
    auto it = Factories().find(type);
    // A type without a factory gets no behaviour, which is the usual case for the built-in types;
    // the callers test for null.
    return it == Factories().end() ? nullptr : it->second(clip);
}

// --- Director ---

void PlayableDirector::SetAssetPath(const std::string& path) {
    assetPath_ = path;
    SetAsset(path.empty() ? nullptr : TimelineAsset::Load(path));
}

void PlayableDirector::SetAsset(std::shared_ptr<const TimelineAsset> asset) {
    // Must come before the asset is replaced, because ending the clips still reads the old asset
    // through the runs. Bindings are kept, as they go by track name.
    if (state_ != State::Stopped) Stop();
    asset_ = std::move(asset);
    runs_.clear();
}

std::vector<std::string> PlayableDirector::TrackNames() const {
    std::vector<std::string> names;
    if (asset_)
        for (auto& t : asset_->tracks) names.push_back(t.name);
    return names;
}

void PlayableDirector::SetBinding(const std::string& trackName, GameObject* target) {
    // A weak reference keeps the director from prolonging the object's life; GetBinding gives null
    // once it is gone.
    bindings_[trackName] = target ? target->weak_from_this() : std::weak_ptr<GameObject>();
}

GameObject* PlayableDirector::GetBinding(const std::string& trackName) const {
    auto it = bindings_.find(trackName);
    if (it == bindings_.end()) return nullptr;
    auto o = it->second.lock();
    return o && !o->IsDestroyed() ? o.get() : nullptr;
}

void PlayableDirector::Awake() {
    if (playOnAwake && asset_) Play();
}

void PlayableDirector::BuildRuns() {
    runs_.clear();
    if (!asset_) return;
    for (auto& t : asset_->tracks)
        for (auto& c : t.clips) runs_.push_back({&t, &c, ClipTypes::Make(t.type, c), false});
}

ClipContext PlayableDirector::Context(Running& r) {
    // Local time follows the play head, not the exact event: a clip from 1 to 2 ended by a frame
    // that lands on 2.1 sees 1.1. The clamp covers a play head that stands before the clip.
    return {*this, *r.track, *r.clip, GetBinding(r.track->name), std::max(0.0, time_ - r.clip->start)};
}

void PlayableDirector::Play() {
    if (state_ == State::Paused) return Resume();
    if (state_ == State::Playing) Stop();
    if (!asset_) return;
    BuildRuns();
    state_ = State::Playing;
    time_ = 0;
    // Any value below zero will do: it puts time 0 inside the first window, so the Advance below
    // fires events at 0 at once instead of on the next Update.
    evaluated_ = -1;
    played.Invoke();
    Advance(0, 0);
}

void PlayableDirector::Pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void PlayableDirector::Resume() {
    if (state_ == State::Paused) state_ = State::Playing;
}

void PlayableDirector::Stop() {
    if (state_ == State::Stopped) return;
    // All active clips end before the first OnGraphStop, and the runs are dropped only after both
    // passes. OnGraphStop also reaches clips that never started.
    for (auto& r : runs_)
        if (r.active) EndClip(r);
    for (auto& r : runs_)
        if (r.behaviour) {
            auto ctx = Context(r);
            Guarded("cut-scene clip stop", [&] { r.behaviour->OnGraphStop(ctx); });
        }
    runs_.clear();
    state_ = State::Stopped;
    time_ = 0;
    evaluated_ = -1;
    // Comes last, so a listener finds a stopped director and can call Play again.
    stopped.Invoke();
}

void PlayableDirector::OnDestroy() { Stop(); }

void PlayableDirector::SetTime(double to) {
    if (state_ == State::Stopped || !asset_) return;
    to = std::clamp(to, 0.0, asset_->duration);
    // The end is exclusive: moving to 2 ends a clip that runs from 1 to 2, and a clip of no length
    // is never landed on.
    auto inside = [to](const Running& r) { return r.clip->start <= to && to < r.clip->end(); };
    for (auto& r : runs_)
        if (r.active && !inside(r)) EndClip(r);
    // Set between the two loops, so ending clips still see the old time and starting clips the new
    // one. A clip that holds both positions plays on without a restart.
    time_ = to;
    evaluated_ = to;
    for (auto& r : runs_)
        if (state_ != State::Stopped && !r.active && inside(r)) StartClip(r);
}

void PlayableDirector::Update() {
    if (state_ != State::Playing || !asset_) return;
    auto& t = Engine::Get().time();
    float dt = unscaledTime ? t.unscaledDeltaTime : t.deltaTime;
    double to = time_ + dt;
    double end = asset_->duration;
    if (to < end) {
        time_ = to;
        Advance(to, dt);
        return;
    }
    // Stops exactly at the end, so that events placed there still fire before the wrap mode
    // applies.
    time_ = end;
    Advance(end, dt);
    if (state_ != State::Playing) return;  // a signal stopped or changed it
    if (time_ < end) return;                // a clip moved the play head back
    switch (wrapMode) {
        case Wrap::Hold: state_ = State::Paused; break;
        case Wrap::None: Stop(); break;
        case Wrap::Loop: {
            // A loop reuses the same runs and behaviours: it raises neither stopped nor played and
            // calls no OnGraphStop.
            for (auto& r : runs_)
                if (r.active) EndClip(r);
            // Carries the overshoot into the next round: with a length of 4, a step to 4.15
            // restarts at 0.15. Resetting evaluated_ makes events from 0 up to there fire again.
            time_ = end > 0 ? to - end : 0;
            evaluated_ = -1;
            Advance(time_, 0);
            break;
        }
    }
}

void PlayableDirector::Advance(double to, float dt) {
    struct Due {
        double time;
        int phase;  // 0 a clip ends, 1 a marker, 2 a clip starts
        int order;
        Running* run;
        const TimelineTrack* track;
        const TimelineMarker* marker;
    };
    std::vector<Due> due;
    // Open at the left and closed at the right, so consecutive steps share no moment: a marker at
    // 1.1 fires in the step from 1.0 to 1.1 and not in the one after.
    auto inWindow = [&](double at) { return at > evaluated_ && at <= to; };
    int order = 0;
    for (auto& r : runs_) {
        ++order;
        // A short clip can start and end in one step: from 1.00 to 1.05, a clip at 1.01 lasting
        // 0.02 queues both events, and the sort by time puts its start first.
        if (!r.active && inWindow(r.clip->start)) due.push_back({r.clip->start, 2, order, &r, r.track, nullptr});
        // A clip of no length ends right after it starts.
        if (inWindow(r.clip->end()) && (r.active || inWindow(r.clip->start)))
            due.push_back({r.clip->end(), r.clip->duration > 0 ? 0 : 3, order, &r, r.track, nullptr});
    }
    if (asset_)
        for (auto& t : asset_->tracks) {
            ++order;
            for (auto& m : t.markers)
                if (inWindow(m.time)) due.push_back({m.time, 1, order, nullptr, &t, &m});
        }
    // Phase 3 puts the end of a clip of no length after its own start. Markers of one track at the
    // same time compare equal, so the stable sort keeps their authored order.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        if (a.time != b.time) return a.time < b.time;
        if (a.phase != b.phase) return a.phase < b.phase;
        return a.order < b.order;
    });
    // Set before the events run, so a handler that calls SetTime has the last word on where the
    // next window begins.
    evaluated_ = to;
    auto asset = asset_;  // a signal may change the asset; what it owns stays alive until we are done
    for (auto& d : due) {
        // Stop has cleared the runs that the queued events point into, so the rest must not be
        // touched.
        if (state_ == State::Stopped) return;
        if (d.marker) Fire(*d.track, *d.marker);
        else if (d.phase == 2) StartClip(*d.run);
        else if (d.run->active) EndClip(*d.run);
    }
    // Clips started in this step get their first frame now; clips ended in it get no further one.
    for (auto& r : runs_)
        if (r.active && r.behaviour) {
            auto ctx = Context(r);
            Guarded("cut-scene clip frame", [&] { r.behaviour->ProcessFrame(ctx, dt); });
        }
}

void PlayableDirector::StartClip(Running& r) {
    r.active = true;
    GameObject* bound = GetBinding(r.track->name);
    const std::string& type = r.track->type;
    if (type == "activation") {
        if (bound) bound->SetActive(true);
    } else if (type == "animation") {
        Animator* a = bound ? bound->GetComponentInChildren<Animator>(true) : nullptr;
        std::string state = r.clip->data.value("state", std::string());
        if (a && !state.empty()) a->CrossFade(state, r.clip->data.value("fade", 0.1f));
    } else if (type == "audio") {
        if (auto* clip = Engine::Get().assets().GetAudioClip(r.clip->data.value("clip", std::string())))
            Engine::Get().backend().Audio().PlaySound(clip->file, r.clip->data.value("volume", 1.f));
    }
    if (r.behaviour) {
        auto ctx = Context(r);
        Guarded("cut-scene clip start", [&] { r.behaviour->OnPlay(ctx); });
    }
}

void PlayableDirector::EndClip(Running& r) {
    r.active = false;
    // Only activation is undone at the end; a sound or an animator state is left to run on. The
    // binding is looked up again, so a track rebound during the clip switches off the new object.
    if (r.track->type == "activation")
        if (GameObject* bound = GetBinding(r.track->name)) bound->SetActive(false);
    if (r.behaviour) {
        auto ctx = Context(r);
        Guarded("cut-scene clip end", [&] { r.behaviour->OnEnd(ctx); });
    }
}

void PlayableDirector::Fire(const TimelineTrack& track, const TimelineMarker& m) {
    GameObject* target = GetBinding(track.name);
    // An unbound track sends its markers to the director's own object, whereas an unbound
    // activation or animation clip does nothing.
    if (!target) target = gameObject();
    if (target) Registry::SendMessage(*target, m.handler, m.arg);
    signalled.Invoke(m.handler, m.arg);
}

}  // namespace Varnok::Engine
