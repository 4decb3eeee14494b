// The view of one battle actor: a root object with the unit's model below it (a camera-facing
// sprite showing the unit's icon, to which a skeletal model may be hung), the queue of the tween
// chains that show its steps one after another, its hit reactions and effects, and the decision of
// when its death is shown (at once, behind its running chains, or after its pending death card).
// Also the small components that live with the views: effect self-destruction and the shadow
// slant.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/battle/StepGuard.h"
#include "core/Coordinate.h"
#include "core/ListenerList.h"
#include "defs/BattleEnums.h"
#include "platform/engine/Object.h"

namespace Varnok::Engine {
class BoxCollider;
class Camera;
class SpriteRenderer;
}  // namespace Varnok::Engine

namespace Varnok::Base {
class BattleActor;
class SerializableRoleData;
}

namespace Varnok::Config {
struct CreatureConfig;
}

namespace Varnok::Engine {
class Image;
}

namespace Varnok::Client {

class ATween;
class AnimatorObject;
class CellBattleFieldClient;

class CellMapActor : public Engine::Component {
public:
    using ActorPtr = std::shared_ptr<Base::BattleActor>;

    Engine::BoxCollider* boxCollider = nullptr;
    Engine::GameObject* root = nullptr;
    AnimatorObject* animator = nullptr;
    ActorPtr battleActor;
    // The unit left (its actor left the battle, or its death animation ended).
    Base::ListenerList<ActorPtr> LeaveEvent;
    Base::ListenerList<ActorPtr> MoveEndEvent;  // nothing raises it
    bool isPredictDone = false;
    std::function<void()> predictDoneEvent;
    Engine::GameObject* hudRoot = nullptr;
    // The head is the running chain.
    std::vector<std::shared_ptr<ATween>> queuedTweens;
    // The death waits for this unit's pending death card.
    bool deathFlag = false;
    // The unit left during its own card scenario; it dies when that scenario ends.
    bool readyToDie = false;

    void Init(bool isAttack, Engine::GameObject* modelRoot, AnimatorObject* animatorObj);
    void InitBattleActor(const ActorPtr& actor);

    // The chains of a view run one after another. onDropped runs when the chain is cleaned before
    // it finished, or when a chain before it was (a step's chain ends its step there).
    void AddTween(const std::shared_ptr<ATween>& chain, std::function<void()> onDropped = nullptr);

    // The hit step of every chain: the hit effect on each receiver, then the step's action.
    void ActorScenarioDone(const StepGuardPtr& guard);
    void PlayBeHit(bool isCritical);
    void ShowExtraHitEffect(Base::EDamageType damageType);
    void PlayShootSoundEffect();
    void PlayHitSoundEffect();
    static float GetAttackTime() { return 0.2f; }

    void ReadyToDie() { readyToDie = true; }
    void DoDeathGamePlay();
    void PlayDeath();
    // The death chain queued behind the running chains (the decision is made: it dies once).
    void QueueDeath();
    std::shared_ptr<ATween> GetDeathTween();
    void SetAnimationState(bool isAnimating);
    Engine::BoxCollider* GetBoxCollider() const { return boxCollider; }
    void PredictDone();

    // Its death presentation was started (a view dies once), and reported to the battle client.
    bool DeathStarted() const { return deathStarted_; }
    bool DeathReported() const { return deathReported_; }
    // A death still to show or still showing: the battle's end waits for it.
    bool DeathPending() const;
    // A death card of this unit is still queued in the battle.
    bool HasPendingDeathCard() const;
    // Being removed: no chain is queued on it any more.
    bool Gone() const;
    void MarkRemoving() { removing_ = true; }

    void OnDestroy() override;

private:
    void OnChainFinished(const ATween* chain, bool finished);
    void ReportDeath();
    void DropActorCallbacks();
    std::vector<std::function<void()>> dropped_;  // beside queuedTweens
    std::vector<std::shared_ptr<ATween>> graveyard_;
    bool deathStarted_ = false;
    bool deathReported_ = false;
    bool removing_ = false;
    int32_t leaveId_ = 0;
    int32_t buffId_ = 0;
    int deathDoneId_ = 0;
};

// The model of a unit: the unit's icon drawn facing the camera, mirrored on the defender's side.
class FaceCameraSpriteModel : public Engine::Component {
public:
    Engine::GameObject* hudRoot = nullptr;
    Engine::SpriteRenderer* sr = nullptr;
    Engine::Camera* camera = nullptr;
    float cameraForwardFactor = 1;
    float scale = 1;
    bool revertFlag = false;

    void Awake() override;
    void LateUpdate() override;
    void InitActor(const std::shared_ptr<Base::BattleActor>& actor);
    void InitWarUnit(const std::string& modelName, bool isAttacker);
    void RefreshModel(Engine::SpriteRenderer* renderer);
};

// Destroys its object once destroyTime seconds have passed.
class AutoDestroy : public Engine::Component {
public:
    float destroyTime = 1;
    double startTime = 0;
    void Start() override;
    void Update() override;
};

// As AutoDestroy, for the duration of its object's particle effect.
class AutoDestroyEffect : public AutoDestroy {
public:
    void Start() override;
};

// Slants its sprite's mesh so that it reads as a shadow cast to the left.
class RoleBattleFieldShadow : public Engine::Component {
public:
    Engine::SpriteRenderer* sprite = nullptr;
    void Start() override { ApplyShadow(); }
    void ApplyShadow();
};

// A role of the home base standing in the town: its icon, sized as a battle unit's.
class CityRole : public Engine::Component {
public:
    Engine::SpriteRenderer* spRender = nullptr;
    void SetRole(const Base::SerializableRoleData& role);
};

// Holds the skeletal model an interface shows (a unit's figure on a screen).
class UISkeletonRoot : public Engine::Component {
public:
    Engine::GameObject* root = nullptr;
    Engine::GameObject* skeletonObject = nullptr;
    // The model of the row's skeleton replaces the one shown; a row without one shows none.
    void SetSkeletonObject(const Config::CreatureConfig& config);
};

// An effect flying straight from one object to another in `duration` seconds, turned towards
// its target; MoveDoneEvent when it arrives or its target is gone.
class FlyEffect : public Engine::Component {
public:
    float duration = 0.3f;
    float pastTime = 0;
    Engine::GameObject* target = nullptr;
    Engine::GameObject* from = nullptr;
    std::function<void(FlyEffect*)> MoveDoneEvent;
    Engine::Vec3 effectForward{0, -1, 0};
    void Init(Engine::GameObject* fromObj, Engine::GameObject* targetObj);
    void Update() override { UpdateEffect(); }
    void UpdateEffect();
};

// A unit on the older map's grid, drawn as an interface image.
class CellMapAvator : public Engine::Component {
public:
    Engine::Image* avatorImage = nullptr;
    std::shared_ptr<Base::BattleActor> ba;
    Base::Direction initDir = Base::Direction::Right;
    Base::CoordFloat curCoord{};
    float deltaTime = 0;
    bool IsMoving = false;
    void Init(const std::shared_ptr<Base::BattleActor>& actor);
};

// An interface image that stays over the scene point it was first shown over while the camera
// moves (placed in layouts).
class RotateUIWithCamera : public Engine::Component {
public:
    Engine::Image* image = nullptr;
    Engine::Vec3 cameraInitPos{};
    Engine::Vec3 spriteInitWorldPos{};
    void Start() override;
    void Update() override;

private:
    Engine::Camera* camera_ = nullptr;
};

}  // namespace Varnok::Client
