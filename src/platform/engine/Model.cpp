#include "platform/engine/Model.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"

namespace Varnok::Engine {

// --- SkeletonModel ---

Animator* SkeletonModel::animator() const { return gameObject()->GetComponent<Animator>(); }

// An animator that is already on the object keeps its own states; the defaults go only to one
// added here.
void SkeletonModel::Awake() {
    if (!animator()) AddDefaultStates(*gameObject()->AddComponent<Animator>());
}

// Appends to whatever the animator already holds, so calling it twice would enter every state and
// transition twice.
void SkeletonModel::AddDefaultStates(Animator& a) {
    using S = Animator::State;
    // The reference returned points into a.states and may dangle after the next push, so a state's
    // events must be added before the next call.
    auto state = [&](const std::string& name, float length, bool loop, const std::string& next) -> S& {
        S s;
        s.name = name;
        s.length = length;
        s.loop = loop;
        s.next = next;
        a.states.push_back(std::move(s));
        return a.states.back();
    };
    state("Idle", 1, true, "");
    state("Move", 0.8f, true, "");
    S& attack = state("Attack", 0.6f, false, "Idle");
    attack.events.push_back({0.3f, {}, "Hit"});
    attack.events.push_back({0.6f, {}, "AttackAnimationDone"});
    state("BeHit", 0.3f, false, "Idle");
    state("BeHitEx", 0.3f, false, "Idle");
    S& death = state("Death", 0.75f, false, "");
    death.events.push_back({0.75f, {}, "DeathAnimationDone"});
    state("Stun", 1, true, "");
    state("Defense", 1, true, "");
    state("Laydown", 1, true, "");
    using K = Animator::Transition::Kind;
    // The position in this list is the value of "State" that selects the clip, so reordering it
    // changes what the numbers mean. Each of the five is reached from the other four, 20
    // transitions in all.
    const char* byState[] = {"Idle", "Stun", "Defense", "Death", "Laydown"};
    for (int i = 0; i < 5; ++i) {
        // Only a change of "State" moves the model: it stays in what a clip or a cross-fade started.
        for (int j = 0; j < 5; ++j)
            if (j != i) a.transitions.push_back({byState[j], byState[i], "State", K::Int, i, 0.1f});
    }
    a.transitions.push_back({"Idle", "Move", "IsMoving", K::Bool, 1, 0.1f});
    a.transitions.push_back({"Move", "Idle", "IsMoving", K::Bool, 0, 0.1f});
    a.transitions.push_back({"Idle", "Attack", "AttackType", K::Int, 1, 0.05f});
    a.transitions.push_back({"Idle", "Attack", "AttackType", K::Int, 3, 0.05f});
    a.defaultState = "Idle";
    // Starts at once only if the animator is active and has no current state, so a running clip is
    // not interrupted.
    if (a.currentState().empty() && a.IsActiveAndEnabled()) a.Play("Idle");
}

GameObject* SkeletonModel::Create(const std::string& modelName, GameObject* parent) {
    auto& e = Engine::Get();
    std::string path = "Prefab/Skeleton/" + modelName;
    if (e.assets().HasTemplate(path)) return e.Instantiate(path, parent);
    GameObject* o = e.CreateObject(modelName, parent);
    auto* m = o->AddComponent<SkeletonModel>();
    // Set after AddComponent because Awake does not need the name; Collect reads it when it first
    // looks up the sprite.
    m->modelName = modelName;
    e.WakeTree(*o);
    return o;
}

void SkeletonModel::Collect(const Camera& cam, std::vector<ScenePiece>& out) {
    // The lookup happens once and a missing sprite is remembered too, so changing modelName or
    // placeholderSprite after the first Collect does not change the picture.
    if (!looked_) {
        looked_ = true;
        sprite_ = Engine::Get().assets().GetSprite(placeholderSprite.empty() ? "Sprite/Model/" + modelName : placeholderSprite);
    }
    GameObject& o = *gameObject();
    Affine m = WorldMatrix(o);
    ScenePiece p;
    if (!ProjectRect(cam, m.t, Vec2{size.x * Length(m.cx), size.y * Length(m.cy)}, p.screen, p.depth)) return;
    Animator* a = animator();
    p.name = o.name();
    p.kind = "model";
    p.shows = modelName + (a ? " " + a->currentState() : std::string());
    // Exactly one of sprite and placeholder is filled: a sprite that cannot be drawn falls back to
    // the label.
    p.sprite = sprite_ && sprite_->Drawable() ? sprite_ : nullptr;
    p.placeholder = p.sprite ? std::string() : "Model/" + modelName;
    p.sortingOrder = sortingOrder;
    p.color = color;
    p.flipX = flipX;
    out.push_back(std::move(p));
}

// --- ParticleEffect ---

void ParticleEffect::Awake() {
    if (playOnAwake) Play();
}

// Also restarts an effect that is already running.
void ParticleEffect::Play() {
    playing_ = true;
    time_ = 0;
}

// Ends play quietly: `finished` is not raised and destroyOnEnd has no effect.
void ParticleEffect::Stop() { playing_ = false; }

void ParticleEffect::Update() {
    if (!playing_) return;
    time_ += Engine::Get().time().deltaTime;
    if (time_ < duration) return;
    if (loop) {
        // Keeps the overshoot so loops stay in step: 1.25 s into a 1 s effect goes on at 0.25. A
        // zero duration is kept away from fmod, which would yield NaN.
        time_ = duration > 0 ? std::fmod(time_, duration) : 0;
        return;
    }
    // Cleared before the event so that a handler sees the effect as stopped and may call Play
    // again.
    playing_ = false;
    finished.Invoke();
    if (destroyOnEnd) Engine::Get().Destroy(gameObject());
}

void ParticleEffect::Collect(const Camera& cam, std::vector<ScenePiece>& out) {
    if (!playing_) return;
    GameObject& o = *gameObject();
    Affine m = WorldMatrix(o);
    float k = duration > 0 ? time_ / duration : 1;
    // The sparks spread out on a ring and fade as the effect runs: the same picture every run.
    for (int i = 0; i < particleCount; ++i) {
        // Spaces the particles evenly, 60 degrees apart for six. Halfway through, with radius 0.5,
        // each is 0.25 from the centre.
        float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(std::max(1, particleCount));
        Vec3 at = m.Point({std::cos(angle) * radius * k, std::sin(angle) * radius * k, 0});
        ScenePiece p;
        if (!ProjectRect(cam, at, particleSize, p.screen, p.depth)) continue;
        p.name = o.name();
        p.kind = "effect";
        p.shows = (effectName.empty() ? o.name() : effectName) + " " + std::to_string(i);
        p.placeholder = "Effect/" + (effectName.empty() ? o.name() : effectName);
        // Opacity falls to half of its starting value by the end, not to zero.
        p.color = color.WithAlpha(color.a * (1 - 0.5f * k));
        p.listed = i == 0;
        out.push_back(std::move(p));
    }
}

GameObject* ParticleEffect::Create(const std::string& name, GameObject* parent) {
    auto& e = Engine::Get();
    std::string path = "Prefab/Effect/" + name;
    if (e.assets().HasTemplate(path)) return e.Instantiate(path, parent);
    GameObject* o = e.CreateObject(name, parent);
    o->AddComponent<ParticleEffect>()->effectName = name;
    e.WakeTree(*o);
    return o;
}

}  // namespace Varnok::Engine
