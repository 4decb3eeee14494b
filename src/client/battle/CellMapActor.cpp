/*
 * Shows one battle actor on screen: chains handed to its queue play one after another, and a
 * dropped queue still runs the callbacks that its chains left owing. A death goes into that queue,
 * starts at once beside it or is postponed, depending on the state of the actor and of the battle,
 * and it is reported to the live client at most once. Set-up wires the animator and the actor's
 * events to the view, and OnDestroy undoes this before it flushes the queue and reports the death.
 * The sprite model picks picture, size and mirroring from the actor's creature and side. The
 * remaining classes are small, mostly independent components for effects, shadows, town roles and
 * interface models.
 */
#include "client/battle/CellMapActor.h"

#include <algorithm>
#include <cmath>

#include "battle/AttackRecords.h"
#include "battle/BattleActor.h"
#include "battle/BattleInitInfo.h"
#include "battle/CardScenario.h"
#include "battle/CellBattleField.h"
#include "battle/PlayerOperation.h"
#include "client/ATween.h"
#include "client/GameHelper.h"
#include "client/Resources.h"
#include "client/battle/AnimatorObject.h"
#include "client/battle/CellBattleFieldClient.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/CreatureConfig.h"
#include "core/DebugInfo.h"
#include "platform/engine/Model.h"
#include "platform/engine/Scene3D.h"
#include "platform/engine/Ui.h"
#include "platform/engine/UiExtras.h"
#include "units/Adventurer.h"
#include "units/SerializableRoleData.h"
#include "units/Creature.h"

namespace Varnok::Client {
namespace {

Engine::Engine& E() { return Engine::Engine::Get(); }

// Both death chains, the queued one and the immediate one, wait this long between starting the
// animation and reporting the death.
constexpr float kDeathTime = 0.75f;

// The client of the battle being shown, while it still shows one.
CellBattleFieldClient* LiveClient() {
    // Gives null once the battle is cleaned even if the client object still exists, so callers
    // here test the result before they touch views or the field.
    auto* client = CellBattleFieldClient::TryInstance();
    return client && client->Live() ? client : nullptr;
}

}  // namespace

// ---- set-up ----

void CellMapActor::Init(bool, Engine::GameObject* modelRoot, AnimatorObject* animatorObj) {
    queuedTweens.clear();
    dropped_.clear();
    root = modelRoot;
    animator = animatorObj;
    if (animator) {
        // The listener can be registered before InitBattleActor has run, hence the check: without
        // an actor there is nobody to announce as leaving.
        deathDoneId_ = animator->DeathDoneEvent.AddListener([this] {
            if (battleActor) LeaveEvent.Invoke(battleActor);
        });
        animator->cellMapActor = this;
    }
}

void CellMapActor::InitBattleActor(const ActorPtr& actor) {
    battleActor = actor;
    // The handler unregisters itself on its first call and zeroes the id, so LeaveEvent is raised
    // once from here and DropActorCallbacks does not remove the same id again.
    leaveId_ = actor->AfterLeaveBattleEvent.Add([this](const ActorPtr&) {
        if (leaveId_ != 0) battleActor->AfterLeaveBattleEvent.Remove(leaveId_);
        leaveId_ = 0;
        LeaveEvent.Invoke(battleActor);
    });
    buffId_ = actor->BuffChangeEvent.Add([](const ActorPtr&, bool, const std::shared_ptr<Base::BaseBuff>&) {});
    gameObject()->SetName(actor->Name.empty() ? std::string("BattleActor") : actor->Name);
    boxCollider = gameObject()->GetComponentInChildren<Engine::BoxCollider>(true);
    // The collider is on only for a living actor of a battle type; DoDeathGamePlay sets it again
    // from the alive flag.
    if (boxCollider) boxCollider->SetEnabled(actor->AliveFlag() && Base::Utils::IsBattleActorType(*actor));
    if (auto* model = gameObject()->GetComponentInChildren<FaceCameraSpriteModel>(true)) {
        model->InitActor(actor);
        hudRoot = model->hudRoot;
    }
}

// An id of 0 means "not registered", so calling this again after the ids are cleared removes
// nothing.
void CellMapActor::DropActorCallbacks() {
    if (!battleActor) return;
    if (leaveId_ != 0) battleActor->AfterLeaveBattleEvent.Remove(leaveId_);
    if (buffId_ != 0) battleActor->BuffChangeEvent.Remove(buffId_);
    leaveId_ = buffId_ = 0;
}

// ---- the chain queue ----

void CellMapActor::AddTween(const std::shared_ptr<ATween>& chain, std::function<void()> onDropped) {
    // queuedTweens and dropped_ are parallel: entry i of one belongs to entry i of the other, so
    // both must grow and shrink together. A null chain is ignored together with its callback. Any
    // finishEvent the chain already had is replaced here, because the queue advances through it.
    if (!chain) return;
    // The handler captures a raw pointer used for comparison; a shared pointer stored inside the
    // chain's own finishEvent would make the chain keep itself alive.
    const ATween* raw = chain.get();
    chain->finishEvent = [this, raw](bool finished) { OnChainFinished(raw, finished); };
    queuedTweens.push_back(chain);
    dropped_.push_back(std::move(onDropped));
    // A chain starts here only when it is alone in the queue; otherwise OnChainFinished starts it
    // when its turn comes.
    if (queuedTweens.size() == 1) chain->Play();
}

void CellMapActor::OnChainFinished(const ATween* chain, bool finished) {
    if (finished) {
        // Only the front chain may advance the queue. With A, B, C queued, A finishing leaves B, C
        // and starts B, while a finish reported by a chain that is not in front changes nothing.
        // A's callback is erased unused, since A did its work itself.
        if (queuedTweens.empty() || queuedTweens.front().get() != chain) return;
        queuedTweens.front()->finishEvent = nullptr;
        queuedTweens.erase(queuedTweens.begin());
        dropped_.erase(dropped_.begin());
        if (!queuedTweens.empty()) queuedTweens.front()->Play();
        return;
    }
    // A chain was cleaned: the whole queue goes, and every chain in it that had not finished
    // reports what it still owed (its step's end), in queue order.
    // The chains are kept until the next chain is queued: the cleaned one is still in its Clean.
    graveyard_ = std::move(queuedTweens);
    // The callbacks move to a local and both lists are emptied before anything is cleaned or
    // called, so a callback that queues a new chain finds an empty queue and its chain starts at
    // once.
    auto drops = std::move(dropped_);
    queuedTweens.clear();
    dropped_.clear();
    for (auto& c : graveyard_) {
        // The handler is cleared before Clean, otherwise cleaning this chain would come back into
        // OnChainFinished.
        c->finishEvent = nullptr;
        if (!c->finishFlag) c->Clean();
    }
    for (auto& drop : drops)
        if (drop) drop();
}

// ---- hits ----

void CellMapActor::ActorScenarioDone(const StepGuardPtr& guard) {
    // Effects and hit go together and happen once per step: a guard whose hit was applied, or
    // whose step has ended, makes this call do nothing.
    if (!guard || guard->HitApplied() || guard->Ended()) return;
    const auto& step = guard->step();
    if (step && step->attackInfo) {
        // A missing card row or an empty effect name falls back to "Blood".
        const auto* card = Config::GetConfig<Config::CardConfig>(step->attackInfo->sourceCardId);
        const std::string effect = card && !card->hitVFX.empty() ? card->hitVFX : std::string("Blood");
        CellBattleFieldClient* client = LiveClient();
        for (const auto& data : step->attackInfo->receiverDatas) {
            if (!data || !data->receiver) continue;
            CellMapActor* view = client ? client->GetView(data->receiver) : nullptr;
            // A view already being removed counts as no view: an effect parented to it would
            // disappear with it, so the cell is used instead.
            if (view && !view->Gone()) {
                Engine::GameObject* obj = Engine::ParticleEffect::Create(effect, view->gameObject());
                obj->localPosition = {0, 1, 0};
                obj->AddComponent<AutoDestroyEffect>();
            } else if (client) {
                // A receiver without a view gets its effect on its cell.
                Engine::GameObject* obj = Engine::ParticleEffect::Create(effect, client->unitRoot);
                obj->localPosition = client->CalcCoordToPos(data->receiver->Coord) + Engine::Vec3{0, 1, 0};
                obj->AddComponent<AutoDestroyEffect>();
            }
        }
    }
    // The hit is applied even when the step has no attack info and so showed no effect.
    guard->Hit();
    isPredictDone = false;
}

void CellMapActor::PlayBeHit(bool isCritical) {
    if (!animator) return;
    if (isCritical) animator->PlayBeCriticalHitAnimation();
    else animator->PlayBeHitAnimation();
}

// Normal damage leaves before a chain is built. Types without an effect name still play the chain,
// but nothing is created or destroyed. The chain is played directly, so it neither waits for the
// view's queue nor holds it up.
void CellMapActor::ShowExtraHitEffect(Base::EDamageType damageType) {
    std::string name;
    switch (damageType) {
        case Base::EDamageType::Normal: return;
        case Base::EDamageType::PoisonAction: name = "Poison_Action"; break;
        case Base::EDamageType::PoisonMove: name = "Poison_Move"; break;
        default: break;  // bombs, thunder and trials show nothing of their own
    }
    // The object does not exist until the first step runs, so both steps share this holder. It is
    // weak because the effect may be destroyed by something else during the wait, for example
    // along with its parent view.
    auto effect = std::make_shared<std::weak_ptr<Engine::GameObject>>();
    auto chain = ATween::Create(gameObject());
    chain->AFunc([this, name, effect] {
        if (!name.empty()) *effect = Engine::ParticleEffect::Create(name, gameObject())->weak_from_this();
    });
    chain->AWait(1);
    chain->AFunc([effect] {
        if (auto obj = effect->lock(); obj && !obj->IsDestroyed()) E().Destroy(obj.get());
    });
    chain->Play();
}

void CellMapActor::PlayShootSoundEffect() { PlayHitSoundEffect(); }

void CellMapActor::PlayHitSoundEffect() {
    if (battleActor && !battleActor->AttackSoundEffect.empty())
        AudioManager::Instance().PlaySoundEffect(battleActor->AttackSoundEffect);
}

void CellMapActor::SetAnimationState(bool isAnimating) {
    if (animator) animator->SetAnimationState(isAnimating);
}

void CellMapActor::PredictDone() {
    // The flag is set before the event, so a listener that reads it already sees true;
    // ActorScenarioDone resets it after the hit.
    isPredictDone = true;
    if (predictDoneEvent) predictDoneEvent();
}

// ---- death ----

bool CellMapActor::HasPendingDeathCard() const {
    // Looks in two places, the field's scenarios and its generated operations, for an entry of
    // this actor with index -2. Without a live battle the answer is false, so the death is not
    // postponed.
    CellBattleFieldClient* client = LiveClient();
    const auto& field = client ? client->renderBattleField : nullptr;
    if (!field || !battleActor) return false;
    for (const auto& scenario : field->BattleScenarios())
        if (scenario && scenario->actor == battleActor && scenario->useCardIndex == -2) return true;
    for (const auto& op : field->GeneratedOperations())
        if (op && op->actor == battleActor && op->cardIndex == -2) return true;
    return false;
}

void CellMapActor::DoDeathGamePlay() {
    if (deathStarted_ || !battleActor) return;
    CellBattleFieldClient* client = LiveClient();
    const bool battleEnded = client && client->renderBattleField && client->renderBattleField->IsBattleEnd;
    // Three cases. An actor that leaves while alive plays the animation at once, past the queue. A
    // dead one queues it behind the chains already waiting, unless an entry found by
    // HasPendingDeathCard is still to come. In that case only deathFlag is set, which keeps
    // DeathPending true, and deathStarted_ stays false so that the death can start later. An ended
    // battle no longer postpones.
    if (battleActor->AliveFlag()) {
        Base::DebugInfo::Log("离场播放死亡动画");
        PlayDeath();
    } else if (!HasPendingDeathCard() || battleEnded) {
        Base::DebugInfo::Log("直接播放死亡动画");
        QueueDeath();
    } else {
        deathFlag = true;
        Base::DebugInfo::Log("死亡动画推迟");
    }
    if (boxCollider) boxCollider->SetEnabled(battleActor->AliveFlag());
}

void CellMapActor::PlayDeath() {
    if (deathStarted_) return;
    deathStarted_ = true;
    if (animator) animator->PlayDeathAnimation();
    auto chain = ATween::Create(gameObject());
    chain->AWait(kDeathTime);
    chain->AFunc([this] { ReportDeath(); });
    // Cleaned with its view, the death still counts as shown.
    chain->finishEvent = [this](bool finished) {
        if (!finished) ReportDeath();
    };
    chain->Play();
}

void CellMapActor::QueueDeath() {
    if (deathStarted_) return;
    // Set when the chain is queued, not when it plays, so a second request cannot queue another
    // death while this one waits. If the queue is dropped first, the callback reports the death
    // instead.
    deathStarted_ = true;
    AddTween(GetDeathTween(), [this] { ReportDeath(); });
}

// Returns the chain unplayed. The started flag is set again in its first step, so the chain also
// marks the death when it is queued by something other than QueueDeath.
std::shared_ptr<ATween> CellMapActor::GetDeathTween() {
    auto chain = ATween::Create(gameObject());
    chain->AFunc([this] {
        deathStarted_ = true;
        if (animator) animator->PlayDeathAnimation();
    });
    chain->AWait(kDeathTime);
    chain->AFunc([this] { ReportDeath(); });
    return chain;
}

void CellMapActor::ReportDeath() {
    // The chain's end, a dropped queue and OnDestroy can all arrive here, and the first one wins.
    // The flag is set before the client is called, so a call that leads back here stops, and it
    // stays set when no battle is live.
    if (deathReported_) return;
    deathReported_ = true;
    if (CellBattleFieldClient* client = LiveClient()) client->RenderActorDeath(this);
}

bool CellMapActor::DeathPending() const {
    // A started death is pending until it is reported: one queued behind two other chains gives
    // true the whole time. Before the start, a postponed or announced death counts as well.
    if (deathStarted_) return !deathReported_;
    return deathFlag || readyToDie;
}

bool CellMapActor::Gone() const { return removing_ || gameObject()->IsDestroyed(); }

void CellMapActor::OnDestroy() {
    // Set first, so that callbacks run further down already see this view as Gone and do not
    // attach anything to it.
    removing_ = true;
    DropActorCallbacks();
    if (animator && deathDoneId_ != 0) animator->DeathDoneEvent.RemoveListener(deathDoneId_);
    deathDoneId_ = 0;
    if (animator) animator->cellMapActor = nullptr;
    // The chains still queued owe their steps' ends.
    if (!queuedTweens.empty()) {
        // The local copy keeps the front chain alive while its Clean empties the queue through
        // OnChainFinished; cleaning the front one is therefore enough to settle the rest.
        auto head = queuedTweens.front();
        head->Clean();
    }
    // Runs even when no death was started, so a view destroyed early does not leave the client
    // waiting for it; after an earlier report it does nothing.
    ReportDeath();
}

// ---- the sprite model ----

void FaceCameraSpriteModel::Awake() {
    ISceneManager* manager = ClientCore::TryInstance() ? ClientCore::TryInstance()->sceneManager : nullptr;
    if (!manager) manager = CellBattleFieldClient::TryInstance();
    if (Engine::GameObject* cam = manager ? manager->GetSceneMainCamera() : nullptr) camera = cam->GetComponent<Engine::Camera>();
    sr = gameObject()->GetComponentInChildren<Engine::SpriteRenderer>(true);
}

void FaceCameraSpriteModel::LateUpdate() {
    if (camera) Engine::SetForward(*gameObject(), camera->forward() * cameraForwardFactor);
}

void FaceCameraSpriteModel::InitActor(const std::shared_ptr<Base::BattleActor>& actor) {
    // Looked up here as well as in Awake, so the set-up does not depend on Awake having run first.
    if (!sr) sr = gameObject()->GetComponentInChildren<Engine::SpriteRenderer>(true);
    const auto& creature = actor->creature;
    const auto* row = creature ? creature->GetCreatureConfig() : nullptr;
    // The sign carries the side: 1 for the attacker, -1 for the others. LateUpdate uses it for the
    // facing and RefreshModel for the mirroring, so it must be set before RefreshModel is called.
    cameraForwardFactor = actor->curTeam == Base::EBattleTeamType::Attacker ? 1.f : -1.f;
    scale = row && row->scale > 0 ? row->scale : 1.f;
    revertFlag = row && row->revertForward;
    if (sr) {
        // The unit's portrait, or a tile labelled with its name when it has none.
        std::string image = creature ? ResourceManager::GetUnitImageName(*creature) : std::string();
        if (image.empty()) image = creature && !creature->Name.empty() ? creature->Name : actor->Name;
        sr->SetSpritePath(ResourceManager::GetUnitPortraitPath(image));
    }
    // Only a unit whose row names a skeletal model that ships hangs one (it hides the icon).
    Engine::GameObject* hung = nullptr;
    if (row && !row->skeletonName.empty() && E().assets().HasTemplate("Prefab/Skeleton/" + row->skeletonName) && sr) {
        hung = ResourceManager::Instance().GetSkeletonObject(row->skeletonName);
        hung->SetParent(sr->gameObject());
        sr->SetEnabled(false);
    }
    RefreshModel(sr);
    // The hidden icon is still sized, because its drawn height places the skeleton at the icon's
    // lower edge. Without a renderer the height counts as 2.
    const float h = sr ? sr->DrawnSize().y : 2.f;
    if (hung) {
        hung->localPosition = {0, -h / 2, 0};
        hung->localEuler = {0, revertFlag ? -180.f : 0.f, 0};
    }
    // A height of 2 stays at 0, and taller pictures are raised by a quarter of the excess: a
    // height of 3 gives 0.25.
    gameObject()->localPosition.y = (h - 2) * 0.25f;
}

void FaceCameraSpriteModel::InitWarUnit(const std::string& modelName, bool isAttacker) {
    if (!sr) sr = gameObject()->GetComponentInChildren<Engine::SpriteRenderer>(true);
    if (sr) sr->SetSpritePath(ResourceManager::GetUnitPortraitPath(modelName));
    cameraForwardFactor = isAttacker ? 1.f : -1.f;
    RefreshModel(sr);
}

void FaceCameraSpriteModel::RefreshModel(Engine::SpriteRenderer* renderer) {
    if (!renderer) return;
    // Height is fixed by the scale and width follows the picture: 100 by 200 pixels at scale 1
    // gives a size of 1 by 2. Without a usable sprite the result is square.
    float aspect = 1;
    if (const auto* s = renderer->sprite(); s && s->height > 0) aspect = static_cast<float>(s->width) / static_cast<float>(s->height);
    renderer->size = {2 * scale * aspect, 2 * scale};
    // Sprites always face the screen: the defender's side is mirrored by flipping the picture.
    renderer->flipX = revertFlag != (cameraForwardFactor < 0);
}

// ---- small view components ----

void AutoDestroy::Start() { startTime = E().time().time; }

void AutoDestroy::Update() {
    if (E().time().time - startTime >= destroyTime) E().Destroy(gameObject());
}

void AutoDestroyEffect::Start() {
    // The particle effect's duration replaces the default before the countdown starts; without
    // such an effect destroyTime keeps its value.
    if (auto* effect = gameObject()->GetComponent<Engine::ParticleEffect>()) destroyTime = effect->duration;
    AutoDestroy::Start();
}

void RoleBattleFieldShadow::ApplyShadow() {
    if (!sprite) sprite = gameObject()->GetComponent<Engine::SpriteRenderer>();
    if (!sprite) return;
    auto vertices = sprite->Vertices();
    if (vertices.empty()) return;
    float lowest = vertices.front().y;
    for (const auto& v : vertices) lowest = std::min(lowest, v.y);
    // Shears the sprite sideways: the lowest vertices stay put and the others move left by their
    // height above them, so a vertex 2 units up moves 2 units in x.
    for (auto& v : vertices) v.x -= v.y - lowest;
    sprite->vertices = vertices;
}

// ---- the town's roles, interface models and the dormant pieces ----

void CityRole::SetRole(const Base::SerializableRoleData& role) {
    if (!spRender) spRender = gameObject()->GetComponentInChildren<Engine::SpriteRenderer>(true);
    auto unit = Base::Utils::GetAdventurerFromData(role);
    if (!spRender || !unit) return;
    std::string image = ResourceManager::GetUnitImageName(*unit);
    spRender->SetSpritePath(ResourceManager::GetUnitPortraitPath(image.empty() ? unit->Name : image));
    float aspect = 1;
    if (const auto* s = spRender->sprite(); s && s->height > 0) aspect = static_cast<float>(s->width) / static_cast<float>(s->height);
    spRender->size = {2 * aspect, 2};
}

void UISkeletonRoot::SetSkeletonObject(const Config::CreatureConfig& config) {
    if (skeletonObject) E().Destroy(skeletonObject);
    skeletonObject = nullptr;
    // Checked after the old object is destroyed, so a config without a usable skeleton leaves the
    // root empty rather than showing the previous model.
    if (config.skeletonName.empty() || !E().assets().HasTemplate("Prefab/Skeleton/" + config.skeletonName)) return;
    Engine::GameObject* parent = root ? root : gameObject();
    skeletonObject = ResourceManager::Instance().GetSkeletonObject(config.skeletonName);
    skeletonObject->SetParent(parent);
    skeletonObject->layer = parent->layer;
}

void FlyEffect::Init(Engine::GameObject* fromObj, Engine::GameObject* targetObj) {
    from = fromObj;
    target = targetObj;
    pastTime = 0;
    // Places the effect at its start at once, so it is not seen elsewhere before the next update.
    UpdateEffect();
}

void FlyEffect::UpdateEffect() {
    // A lost target ends the flight through the same event as an arrival, so the listener needs no
    // separate case.
    if (!target || target->IsDestroyed() || !from) {
        if (MoveDoneEvent) MoveDoneEvent(this);
        return;
    }
    // A duration of 2 with 0.5 passed gives 0.25, a quarter of the way. A duration of 0 or less
    // gives 1, so the effect arrives on the first call. Both ends are read anew each time, so a
    // moving target is followed.
    const float t = std::clamp(duration > 0 ? pastTime / duration : 1.f, 0.f, 1.f);
    const Engine::Vec3 a = from->WorldPosition();
    const Engine::Vec3 b = target->WorldPosition();
    gameObject()->SetWorldPosition(a + (b - a) * t);
    // Turned in the view's plane so that its own forward points at the target.
    const Engine::Vec3 to = b - a;
    // Signed angle from cross and dot product: with forward (1, 0) and a target straight up at (0,
    // 3) these are 3 and 0, which gives 90 degrees.
    const float angle = std::atan2(effectForward.x * to.y - effectForward.y * to.x, effectForward.x * to.x + effectForward.y * to.y);
    gameObject()->localEuler.z = angle * 180.f / 3.14159265f;
    if (t >= 1 && MoveDoneEvent) MoveDoneEvent(this);
    pastTime += E().time().deltaTime;
}

void CellMapAvator::Init(const std::shared_ptr<Base::BattleActor>& actor) {
    ba = actor;
    initDir = actor && actor->curTeam == Base::EBattleTeamType::Attacker ? Base::Direction::Right : Base::Direction::Left;
    avatorImage = gameObject()->GetComponent<Engine::Image>();
}

void RotateUIWithCamera::Start() {
    camera_ = Engine::Camera::main();
    if (!camera_ || !image) return;
    cameraInitPos = camera_->gameObject()->WorldPosition();
    const Engine::Vec2 screen = Engine::ScreenCenter(*image->gameObject());
    // Keeps the world point on the near plane that lies behind the image's centre; Update projects
    // it back to the screen to place the image.
    spriteInitWorldPos = camera_->ScreenToWorldPoint({screen.x, screen.y, camera_->nearClipPlane});
}

void RotateUIWithCamera::Update() {
    if (!camera_ || !image || camera_->IsDestroyed()) return;
    const Engine::Vec3 moved = camera_->cameraToWorldMatrix().Direction(camera_->gameObject()->WorldPosition() - cameraInitPos);
    const Engine::Vec3 screen = camera_->WorldToScreenPoint(spriteInitWorldPos + moved);
    Engine::GameObject* obj = image->gameObject();
    Engine::Vec2 local;
    // The anchored position is relative to the parent, so the screen point is converted into its
    // space first; without a parent, or when the conversion fails, the image keeps its place but
    // is still rotated.
    if (obj->parent() && Engine::ScreenPointToLocalPoint(*obj->parent(), {screen.x, screen.y}, local)) obj->rect.anchoredPosition = local;
    obj->localEuler = Engine::EulerOf(camera_->forward(), camera_->up()) * -1.f;
}

}  // namespace Varnok::Client
