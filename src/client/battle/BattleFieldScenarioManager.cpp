/*
 * Plays one attack step as a chain of timed actions on the attacker's view. The card's target
 * strategy picks a melee dash or a ranged path, and the ranged path lands through a projectile,
 * through effects on the targets, or at once. Whichever way it goes, landing tells the view that
 * the step is done, hides the target flags and ends the step guard. A projectile holds its shooter
 * weakly and lands even when it is destroyed early, so the step still ends.
 */
#include "client/battle/BattleFieldScenarioManager.h"

#include <cmath>

#include "battle/AttackRecords.h"
#include "battle/BattleActor.h"
#include "battle/BattleFieldManager.h"
#include "battle/Card.h"
#include "battle/CardScenario.h"
#include "battle/CellBattleField.h"
#include "client/ATween.h"
#include "client/battle/CellBattleFieldClient.h"
#include "client/battle/CellMapActor.h"
#include "config/CardConfig.h"
#include "core/DebugInfo.h"
#include "platform/base/Format.h"
#include "platform/engine/CameraRig.h"
#include "platform/engine/Model.h"
#include "platform/engine/Space.h"

namespace Varnok::Client {
namespace {

Engine::Engine& E() { return Engine::Engine::Get(); }

const Config::CardConfig* CardRow(const StepGuard::StepPtr& step) {
    return step && step->card ? step->card->cardConfig : nullptr;
}

std::string PlayTime() { return Common::StrFormat("{0}", E().time().time); }

}  // namespace

void BattleFieldScenarioManager::Init(CellBattleFieldClient* client) {
    if (cmRoot) {
        cmRoot->SetActive(true);
        cmRoot->SetActive(false);
    }
    if (targetSelectedFlagPrefab) targetSelectedFlagPrefab->SetActive(false);
    battleFieldClient = client;
    cachedSelectedFlagLst.clear();
}

// ---- target flags and the focus camera ----

void BattleFieldScenarioManager::ShowSelectedFlag(const StepGuard::StepPtr& step) {
    if (!step || !step->attackInfo || !battleFieldClient) return;
    const auto& receivers = step->attackInfo->receiverDatas;
    // The pool grows to the largest receiver count met and is reused: three receivers with one
    // cached flag clone two more. Without a prefab nothing is added, and the loop below stops at
    // the pool's size.
    while (targetSelectedFlagPrefab && cachedSelectedFlagLst.size() < receivers.size())
        cachedSelectedFlagLst.push_back(E().Clone(targetSelectedFlagPrefab, battleFieldClient->gameObject()));
    for (std::size_t i = 0; i < receivers.size() && i < cachedSelectedFlagLst.size(); ++i) {
        // Flag i belongs to receiver i, so a missing receiver leaves its flag as it was.
        if (!receivers[i] || !receivers[i]->receiver) continue;
        cachedSelectedFlagLst[i]->SetWorldPosition(battleFieldClient->CalcCoordToPos(receivers[i]->receiver->Coord));
        cachedSelectedFlagLst[i]->SetActive(true);
    }
}

void BattleFieldScenarioManager::HiddenSelectedFlag() {
    for (auto* flag : cachedSelectedFlagLst)
        if (flag) flag->SetActive(false);
}

void BattleFieldScenarioManager::ShowFocusCamera(const StepGuard::StepPtr& step) {
    if (!step || !step->attackInfo || !battleFieldClient || !TargetGroup) return;
    if (auto* view = battleFieldClient->GetView(step->attackInfo->attacker))
        TargetGroup->AddMember(view->gameObject(), 1, 0);
    for (const auto& data : step->attackInfo->receiverDatas)
        if (auto* view = data ? battleFieldClient->GetView(data->receiver) : nullptr)
            TargetGroup->AddMember(view->gameObject(), 1, 0);
    // Switched on after the group is filled, so the camera starts with its targets in place.
    if (cmRoot) cmRoot->SetActive(true);
}

void BattleFieldScenarioManager::HiddenFocusCamera() {
    if (cmRoot) cmRoot->SetActive(false);
    if (TargetGroup) TargetGroup->Clear();
}

// ---- the chains ----

std::shared_ptr<ATween> BattleFieldScenarioManager::RenderBattleScenario(CellMapActor* view, const StepGuardPtr& guard) {
    auto chain = ATween::Create(view->gameObject());
    const auto& field = battleFieldClient ? battleFieldClient->renderBattleField : nullptr;
    // Steps in the other side's round or in a replay begin after a 0.5 wait, the player's own live
    // ones at once; without a field the replay flag alone decides.
    const bool leadIn = (field && !field->IsPlayerRound()) || Base::BattleFieldManager::Instance().isReplaying;
    chain->AWait(leadIn ? 0.5f : 0.f);
    const auto* row = CardRow(guard->step());
    // A step without a card row is played as melee.
    const auto strategy = row ? row->skillTargetStrategy : Base::ESkillTargetStrategy::Melee;
    if (strategy == Base::ESkillTargetStrategy::Melee || strategy == Base::ESkillTargetStrategy::CounterAttack)
        DoRenderMeleeScenario(*chain, view, guard);
    else
        DoRenderArcherAttackScenario(*chain, view, guard);
    return chain;
}

void BattleFieldScenarioManager::Land(CellMapActor* view, const StepGuardPtr& guard) {
    // The view is null when the shooter went away during the flight; the flags and the guard are
    // still settled.
    if (view) view->ActorScenarioDone(guard);
    HiddenSelectedFlag();
    guard->End();
}

void BattleFieldScenarioManager::DoRenderMeleeScenario(ATween& chain, CellMapActor* view, const StepGuardPtr& guard) {
    const auto& step = guard->step();
    const auto& info = step->attackInfo;
    const auto& attacker = step->source;
    const auto& aimed = info ? info->originTarget : nullptr;
    // Having no aimed target counts as the same side, so the attacker strikes from its own cell
    // and needs no way back.
    const bool sameSide = !aimed || attacker->curTeam == aimed->curTeam;
    const Engine::Vec3 start = battleFieldClient->CalcCoordToPos(attacker->Coord);
    const std::string state = info ? info->animationState : std::string();
    chain.AFunc([this, step] { ShowSelectedFlag(step); });
    if (!sameSide) {
        const Engine::Vec3 targetPos = battleFieldClient->CalcCoordToPos(aimed->Coord);
        const Engine::Vec3 forward = Engine::Forward(*view->gameObject());
        // Move is given an offset from start. An Attacker at x = 2 facing +x and aimed at x = 10
        // gets 10 - 3.2 - 2 = 4.8 and stops at 6.8, short of the target; the other team uses the
        // opposite sign along its own forward.
        const float d = attacker->curTeam == Base::EBattleTeamType::Attacker ? 3.2f : -3.2f;
        chain.Move(start, targetPos - forward * d - start, 0.2f);
    }
    chain.Animation(state, 0);
    chain.AWait(CellMapActor::GetAttackTime());
    chain.AFunc([view, guard] {
        view->PlayHitSoundEffect();
        view->ActorScenarioDone(guard);
    });
    // The start position, sameSide and the name are copied, since this runs after the method has
    // returned.
    chain.AFunc([this, view, guard, sameSide, start, name = attacker->Name] {
        HiddenSelectedFlag();
        guard->End();
        // Back home before the next chain of this view runs.
        if (!sameSide && !view->Gone()) view->gameObject()->SetWorldPosition(start);
        Base::DebugInfo::Log(Common::StrFormat("{0} {1}近战攻击结束", PlayTime(), name));
    });
}

void BattleFieldScenarioManager::DoRenderArcherAttackScenario(ATween& chain, CellMapActor* view, const StepGuardPtr& guard) {
    const auto& step = guard->step();
    const auto* row = CardRow(step);
    const std::string state = step->attackInfo ? step->attackInfo->animationState : std::string();
    chain.AFunc([this, step] { ShowSelectedFlag(step); });
    chain.Animation(state, CellMapActor::GetAttackTime());
    const bool hasReceivers = step->attackInfo && !step->attackInfo->receiverDatas.empty();
    // A projectile takes precedence over a target effect when the card names both.
    if (row && !row->projectileVFX.empty() && hasReceivers) {
        chain.AFunc([this, view, guard, name = row->projectileVFX] { Shoot(view, guard, name); });
    } else if (!row || row->targetVFX.empty() || !hasReceivers) {
        chain.AFunc([this, view, guard] { Land(view, guard); });
    } else {
        // Shared by the two callbacks below: the first fills the list, the second destroys what is
        // in it. The references are weak because an effect may be gone before castTime is over.
        auto effects = std::make_shared<std::vector<std::weak_ptr<Engine::GameObject>>>();
        chain.AFunc([this, view, step, effects, name = row->targetVFX] {
            view->PlayShootSoundEffect();
            for (const auto& data : step->attackInfo->receiverDatas) {
                if (!data || !data->receiver) continue;
                CellMapActor* target = battleFieldClient->GetView(data->receiver);
                Engine::GameObject* effect = nullptr;
                if (target && !target->Gone()) {
                    effect = Engine::ParticleEffect::Create(name, target->gameObject());
                } else {
                    // A receiver without a view has the effect cast on its cell.
                    effect = Engine::ParticleEffect::Create(name, battleFieldClient->unitRoot);
                    effect->localPosition = battleFieldClient->CalcCoordToPos(data->receiver->Coord);
                }
                effects->push_back(effect->weak_from_this());
            }
        });
        chain.AWait(row->castTime);
        chain.AFunc([this, view, guard, effects] {
            for (const auto& weak : *effects)
                if (auto obj = weak.lock(); obj && !obj->IsDestroyed()) E().Destroy(obj.get());
            Land(view, guard);
        });
    }
    // This wait does not cover a projectile's flight, which runs on its own updates and ends the
    // step when it lands.
    chain.AWait(1);
}

void BattleFieldScenarioManager::Shoot(CellMapActor* view, const StepGuardPtr& guard, const std::string& effectName) {
    view->PlayShootSoundEffect();
    const auto& step = guard->step();
    const Engine::Vec3 from = view->gameObject()->WorldPosition() + Engine::Vec3{0, 1, 0};
    // The projectile can outlive the shooter's view, so the landing callback looks the view up
    // again instead of keeping the raw pointer.
    std::weak_ptr<Engine::Component> weakView = view->weak_from_this();
    bool first = true;
    for (const auto& data : step->attackInfo->receiverDatas) {
        if (!data || !data->receiver) continue;
        CellMapActor* target = battleFieldClient->GetView(data->receiver);
        const Engine::Vec3 to = target && !target->Gone() ? target->gameObject()->WorldPosition()
                                                          : battleFieldClient->CalcCoordToPos(data->receiver->Coord);
        Engine::GameObject* obj = Engine::ParticleEffect::Create(effectName, battleFieldClient->unitRoot);
        auto* projectile = obj->GetComponent<Projectile>();
        if (!projectile) {
            // An effect that ships no projectile flies as the stand-in does.
            projectile = obj->AddComponent<Projectile>();
            projectile->horizontalSpeed = kStandInHorizontalSpeed;
            projectile->verticalSpeed = kStandInVerticalSpeed;
            if (auto* effect = obj->GetComponent<Engine::ParticleEffect>()) effect->loop = true;
        }
        std::function<void()> hit;
        // One projectile flies per receiver, but the first alone carries the landing, so the guard
        // is ended once.
        if (first)
            hit = [this, weakView, guard] {
                auto live = weakView.lock();
                auto* shooter = live && !live->IsDestroyed() ? static_cast<CellMapActor*>(live.get()) : nullptr;
                Land(shooter, guard);
            };
        first = false;
        // Init clears isStart and the clock, so it has to come before the start.
        projectile->Init(from, to, std::move(hit));
        projectile->StartAttackFromOutside();
    }
    // Every receiver was gone: nothing will land.
    if (first) Land(view, guard);
}

// ---- the projectile ----

void Projectile::Init(Engine::Vec3 start, Engine::Vec3 target, std::function<void()> hit) {
    startPos = start;
    targetPos = target;
    hitEvent = std::move(hit);
    isStart = false;
    pastTime = 0;
    lastPos_ = start;
    gameObject()->SetWorldPosition(start);
}

void Projectile::FixedUpdate() {
    if (!isStart) return;
    Engine::Vec3 flat = targetPos - startPos;
    // Height is left out: the flight time comes from the ground distance, and the arc returns to
    // the starting height.
    flat.y = 0;
    const float h = Engine::Length(flat);
    // A distance of 10 at speed 5 takes 2; a speed of 0 gives 0, and the projectile lands on its
    // first tick.
    flyTime = horizontalSpeed > 0 ? h / horizontalSpeed : 0;
    const Engine::Vec3 u = h > 1e-5f ? flat * (1 / h) : Engine::Vec3{};
    const float t = pastTime;
    // A parabola that is zero at both ends: with verticalSpeed 4 and flyTime 2 the lift is 2 at t
    // = 1, its peak, and 0 again at t = 2.
    const float lift = flyTime > 0 ? verticalSpeed * t - t * t * verticalSpeed / flyTime : 0;
    const Engine::Vec3 pos{startPos.x + horizontalSpeed * t * u.x, startPos.y + lift, startPos.z + horizontalSpeed * t * u.z};
    gameObject()->SetWorldPosition(pos);
    // A projectile that has not moved, as on the first tick, has no direction to face.
    if (Engine::Length(pos - lastPos_) > 1e-6f) Engine::SetForward(*gameObject(), pos - lastPos_);
    lastPos_ = pos;
    pastTime += E().time().deltaTime;
    if (pastTime >= flyTime) {
        isStart = false;
        pastTime = 0;
        Hit();
        SetEnabled(false);
        E().Destroy(gameObject());
    }
}

void Projectile::Hit() {
    // Emptied before the call, so the destruction that follows a landing, which reaches Hit again
    // through OnDestroy, does not land a second time.
    auto hit = std::move(hitEvent);
    hitEvent = nullptr;
    if (hit) hit();
}

// Covers a projectile removed in mid-flight; without this the guard its callback holds would not
// be ended.
void Projectile::OnDestroy() { Hit(); }

}  // namespace Varnok::Client
