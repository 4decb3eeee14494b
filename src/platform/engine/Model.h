// Stand-ins for skeletal models and particle effects.
//
// A skeletal model is an object with a SkeletonModel and the Animator that drives it (states,
// cross-fades, parameter transitions and events by method name); it is drawn as its placeholder
// sprite (or a labelled tile) with the name of the state it plays. SkeletonModel::Create makes one
// by model name: the template "Prefab/Skeleton/<name>" when it exists, else a model with the
// states every unit model has (DefaultStates).
//
// A particle effect is a named object that plays for its duration (once, or looping) and may
// remove itself at the end; it reports its duration, as hit effects that destroy themselves need.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Animation.h"
#include "platform/engine/Scene3D.h"

namespace Varnok::Engine {

class SkeletonModel : public SceneRenderer {
public:
    std::string modelName;
    std::string placeholderSprite;  // empty: "Sprite/Model/<modelName>"
    Vec2 size{1, 2};
    Color color{1, 1, 1, 1};
    bool flipX = false;
    int sortingOrder = 0;

    Animator* animator() const;
    void Awake() override;
    void Collect(const Camera& camera, std::vector<ScenePiece>& out) override;

    static GameObject* Create(const std::string& modelName, GameObject* parent);
    // Idle and Move loop; Attack (0.6 s, "Hit" at 0.3, "AttackAnimationDone" at its end), BeHit and
    // BeHitEx (0.3 s) return to Idle; Death (0.75 s, "DeathAnimationDone" at its end), Stun,
    // Defense and Laydown hold. The int "State" picks Idle 0, Stun 1, Defense 2, Death 3, Laydown 4;
    // the bool "IsMoving" walks and stops; the int "AttackType" 1 or 3 attacks.
    static void AddDefaultStates(Animator& animator);

private:
    const Sprite* sprite_ = nullptr;
    bool looked_ = false;
};

class ParticleEffect : public SceneRenderer {
public:
    std::string effectName;
    float duration = 1;
    bool loop = false;
    bool playOnAwake = true;
    bool destroyOnEnd = false;
    int particleCount = 6;
    float radius = 0.5f;
    Vec2 particleSize{0.2f, 0.2f};
    Color color{1, 0.8f, 0.3f, 1};
    Event<> finished;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }

    void Awake() override;
    void Update() override;
    void Collect(const Camera& camera, std::vector<ScenePiece>& out) override;

    // The template "Prefab/Effect/<name>" when it exists, else a plain effect of that name.
    static GameObject* Create(const std::string& effectName, GameObject* parent);

private:
    bool playing_ = false;
    float time_ = 0;
};

}  // namespace Varnok::Engine
