// The renderer of melee and ranged steps: the chain that runs the attacker in and strikes, or
// shoots its projectiles, or casts effects on its targets, with the flags shown on the target cells
// meanwhile; and the projectile that flies a parabola to its target and lands the hit.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "client/battle/StepGuard.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace Varnok::Engine {
class TargetGroup;
}

namespace Varnok::Client {

class ATween;
class CellBattleFieldClient;
class CellMapActor;

class BattleFieldScenarioManager : public Engine::Component {
public:
    Engine::GameObject* targetSelectedFlagPrefab = nullptr;
    Engine::GameObject* cmRoot = nullptr;
    Engine::TargetGroup* TargetGroup = nullptr;
    std::vector<Engine::GameObject*> cachedSelectedFlagLst;
    CellBattleFieldClient* battleFieldClient = nullptr;

    void Init(CellBattleFieldClient* client);
    // The chain of a melee or ranged step on the attacker's view (bound to that view, so that the
    // view's going stops it and its queue ends the step).
    std::shared_ptr<ATween> RenderBattleScenario(CellMapActor* view, const StepGuardPtr& guard);
    void ShowSelectedFlag(const StepGuard::StepPtr& step);
    void HiddenSelectedFlag();
    void ShowFocusCamera(const StepGuard::StepPtr& step);
    void HiddenFocusCamera();

    // The projectile speeds of an effect that ships no projectile of its own.
    static constexpr float kStandInHorizontalSpeed = 12;
    static constexpr float kStandInVerticalSpeed = 6;

private:
    void DoRenderMeleeScenario(ATween& chain, CellMapActor* view, const StepGuardPtr& guard);
    void DoRenderArcherAttackScenario(ATween& chain, CellMapActor* view, const StepGuardPtr& guard);
    // The hit step, the flags hidden, the step's end.
    void Land(CellMapActor* view, const StepGuardPtr& guard);
    void Shoot(CellMapActor* view, const StepGuardPtr& guard, const std::string& effectName);
};

// On a projectile effect: flies from its start to its target on the fixed step and runs its hit
// once when it lands (or when it goes before landing).
class Projectile : public Engine::Component {
public:
    Engine::Vec3 startPos{}, targetPos{};
    float horizontalSpeed = 1;
    float verticalSpeed = 1;
    float flyTime = 0;
    float pastTime = 0;
    bool isStart = false;
    std::function<void()> hitEvent;

    void Init(Engine::Vec3 start, Engine::Vec3 target, std::function<void()> hit);
    void StartAttackFromOutside() { isStart = true; }
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void Hit();
    Engine::Vec3 lastPos_{};
};

}  // namespace Varnok::Client
