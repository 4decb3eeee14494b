/*
 * Sets a battle up from the field manager's settings, then lets a driver advance it on the fixed
 * step while this client shows each step as a chain of tweens. Events of the field create, move
 * and retire the unit views, and the health, card point and movement changes of units are passed
 * on as global messages. Every step played gets a guard through which its end is reported to the
 * driver. Deaths are shown apart from the rules: a view may wait for its own card scenario or
 * death card, and its object is destroyed on a later fixed step. Teardown unsubscribes before the
 * battle field is released.
 */
#include "client/battle/CellBattleFieldClient.h"

#include <algorithm>
#include <cmath>

#include "battle/AttackRecords.h"
#include "battle/AutoPlayer.h"
#include "battle/BattleActor.h"
#include "battle/BattleHero.h"
#include "battle/BattleEventLog.h"
#include "battle/BattleFieldManager.h"
#include "battle/Card.h"
#include "battle/CardScenario.h"
#include "battle/CellBattleField.h"
#include "battle/ReplayCheck.h"
#include "battle/TriggerBuffManager.h"
#include "client/ATween.h"
#include "client/GameHelper.h"
#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/Widgets.h"
#include "client/battle/AnimatorObject.h"
#include "client/battle/BattleFieldScenarioManager.h"
#include "client/battle/BattleSelection.h"
#include "client/battle/CellMapActor.h"
#include "client/screens/common/GuideBase.h"
#include "config/BuildingConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/CreatureConfig.h"
#include "config/EventConfig.h"
#include "core/DebugInfo.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "core/TweenManager.h"
#include "platform/base/Format.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Model.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Scene3D.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "units/Creature.h"
#include "world/CellBuilding.h"
#include "world/MainGame.h"

#ifndef VARNOK_VERSION
// Used when the build defines no version; SaveReplay stamps it on the stored replay.
#define VARNOK_VERSION "0.0.0"
#endif

namespace Varnok::Client {
namespace {

Engine::Engine& E() { return Engine::Engine::Get(); }

using Base::EEvent;
using Base::MsgParam;

// Gives a pointer into the message's argument, or null when it is empty or of another type. The
// type must match exactly, so the handlers below ignore a message whose sender packed something
// else.
template <class T>
const T* Arg(const std::any& a) {
    return std::any_cast<T>(&a);
}

std::string FrameNumber() { return std::to_string(E().time().frameCount); }

// The building's first opening story, 0 when it has none (or is no campaign building).
int32_t StoryEventId(const Base::BattleBuildingPtr& building) {
    const auto* cell = dynamic_cast<const Base::CellBuilding*>(building.get());
    return cell ? cell->GetStoryEventId() : 0;
}

// Null when the step, its card or the card's row is missing; callers then fall back to no effect
// and no wait.
const Config::CardConfig* CardRow(const StepGuard::StepPtr& step) {
    return step && step->card ? step->card->cardConfig : nullptr;
}

}  // namespace

// One set of options for the whole process, kept outside any client. Start reads the log sink and
// the auto player from it, so they have to be set before the scene starts.
CellBattleFieldClient::Options& CellBattleFieldClient::SceneOptions() {
    static Options options;
    return options;
}

CellBattleFieldClient::CellBattleFieldClient() = default;
CellBattleFieldClient::~CellBattleFieldClient() = default;

// ---- waking and the start of the battle ----

void CellBattleFieldClient::Init() { SceneSingleton<CellBattleFieldClient>::Init(); }

void CellBattleFieldClient::Awake() {
    SceneSingleton<CellBattleFieldClient>::Awake();
    // A second client that is not the current instance stays out of the core until Start, where it
    // may adopt the vacant place.
    if (TryInstance() != this) return;
    if (auto* core = ClientCore::TryInstance()) core->SetSceneManager(this);
}

// The order matters: the start record is checked before the manager builds anything from it,
// InitClient fetches the field that the log and driver are built on, and the driver's callbacks
// are in place before its Init runs.
void CellBattleFieldClient::Start() {
    // A battle scene loaded over a battle scene wakes beside the old client, which is gone by now.
    if (!AdoptIfVacant()) return;
    if (auto* core = ClientCore::TryInstance()) core->SetSceneManager(this);
    // The top overlay's stand-in is a box that would cover the battle: only the built one opens.
    if (ScreenRegistry::Find(UIPanelType::TopPanel)) UIManager::Instance().OpenTopPanel(UIPanelType::TopPanel);
    Base::MainGame::InitGame();
    auto& manager = Base::BattleFieldManager::Instance();
    const auto& settings = manager.settings;
    // An empty text means the battle can start; anything else is the reason shown in the log.
    const std::string why = settings ? Base::CheckStartRecord(settings->battleInitInfo) : std::string("no battle was set up");
    if (!why.empty()) {
        Base::DebugInfo::Error("The battle cannot be shown: " + why);
        ShowNoBattle();
        return;
    }
    manager.Init();
    InitClient();
    Base::DebugInfo::Log("随机种子：" + std::to_string(settings->battleInitInfo->seed));
    // The driver gets its own copies of the recorded operations, so what it does with them leaves
    // the stored replay as it was. Null entries are dropped.
    std::vector<Base::BattleDriver::OperationPtr> replayOps;
    if (manager.isReplaying && manager.replayInfo)
        for (const auto& op : manager.replayInfo->operations)
            if (op) replayOps.push_back(std::make_shared<Base::PlayerOperation>(*op));
    _log = std::make_unique<Base::BattleEventLog>(renderBattleField);
    _log->sink = SceneOptions().logSink;
    _driver = std::make_unique<Base::BattleDriver>(renderBattleField, manager.isReplaying, std::move(replayOps));
    // A replay takes its operations from the record, so the auto player is attached to a live
    // battle alone.
    if (SceneOptions().autoPlayer && !manager.isReplaying) _driver->playerInput = Base::AutoPlayer();
    _driver->stepPlayer = [this](const StepPtr& step) { PlayStep(step); };
    // Lets the driver learn that a death is still being shown; see DeathPresentationRuns.
    _driver->presentationBusy = [this] { return DeathPresentationRuns(); };
    _driver->onTurnChange = [this](bool initFlag) {
        if (onTurnChange) onTurnChange(initFlag);
    };
    _driver->onBattleEnd = [this](Base::EBattleTeamType winner) {
        if (_log) _log->AddOutcome(true, winner, renderBattleField->round);
    };
    // Outside listeners get the field here, with the driver wired but not yet initialised, so they
    // can subscribe before the setup raises events.
    if (onFieldReady) onFieldReady(*this);
    try {
        _driver->Init(settings);
    } catch (const std::exception& e) {
        // Without a driver the player's commands below answer false, so the screen can open with
        // no battle behind it.
        Base::DebugInfo::Error(std::string("The battle could not be set up: ") + e.what());
        _driver.reset();
        ShowNoBattle();
        return;
    }
    InitBattleFieldPos();
    // Marks that a battle was really set up; OnDestroy clears the shared battle managers on the
    // strength of it.
    _started = true;
    StartFirstRound();
}

// Nothing to show: the screen still opens, so that the player can leave.
void CellBattleFieldClient::ShowNoBattle() {
    GameHelper::ShowHint("战斗数据有误，无法开战");
    UIManager::Instance().OpenPanel(UIPanelType::CellBattleUIPanel);
}

void CellBattleFieldClient::InitClient() {
    // A token for callbacks that may outlive the battle. They hold it weakly, and Clean resets it,
    // after which they see it as expired and leave the client alone.
    _alive = std::make_shared<bool>(true);
    objToPosIdDic.clear();
    coord2GridDic.clear();
    mapActorDics.clear();
    removeActors.clear();
    renderBattleField = Base::BattleFieldManager::Instance().GetBattleField();
    if (ScenarioManager) ScenarioManager->Init(this);
    auto& events = renderBattleField->events;
    // Stores how to undo each subscription. The stored function refers to the event inside the
    // field, so the field must still exist when DropFieldCallbacks runs.
    auto keep = [this](auto& callback, int32_t id) { _fieldDrops.push_back([&callback, id] { callback.Remove(id); }); };
    keep(events.cardScenarioEndEvent, events.cardScenarioEndEvent.Add([this](const ScenarioPtr& s) { HandleOnCardScenarioEnd(s); }));
    focusTweenList.clear();
    // One chain for each of the two focus slots, marked finished so that the first focus finds
    // nothing to clean.
    for (int i = 0; i < 2; ++i) {
        auto chain = ATween::Create(gameObject());
        chain->finishFlag = true;
        focusTweenList.push_back(chain);
    }
    AddListener(EEvent::ActorBeHit, [this](const MsgParam& p) {
        const auto* actor = Arg<ActorPtr>(p.p1());
        CellMapActor* view = actor ? GetView(*actor) : nullptr;
        if (!view) return;
        // The argument is itself a pointer, so there are two levels to test: whether the message
        // carried one, and whether it is null. Without data the hit is shown as not critical and
        // with no extra effect.
        const auto* const* data = Arg<const Base::AttackActionData*>(p.p4());
        view->PlayBeHit(data && *data && (*data)->IsCritical());
        if (data && *data) view->ShowExtraHitEffect((*data)->damageType);
    });
    // The flag hangs on the selected unit's view and so moves with it. With no view it is hidden
    // and returns to the client's own object.
    AddListener(EEvent::UI_Battle_SelectActor, [this](const MsgParam& p) {
        if (!curActorFlag) return;
        const auto* actor = Arg<ActorPtr>(p.p2());
        CellMapActor* view = actor ? GetView(*actor) : nullptr;
        curActorFlag->SetActive(view != nullptr);
        curActorFlag->SetParent(view ? view->gameObject() : gameObject());
        curActorFlag->localPosition = {0, 0, 0};
    });
    AddListener(EEvent::Battle_FocusActor, [this](const MsgParam& p) {
        const auto* slot = Arg<int32_t>(p.p1());
        const auto* actor = Arg<ActorPtr>(p.p2());
        // The slot comes from the message and is used as an index, so negative and too large
        // values are turned away first; with two chains, 0 and 1 pass.
        if (!slot || *slot < 0 || static_cast<std::size_t>(*slot) >= focusTweenList.size() || !actor || !*actor) return;
        const auto index = static_cast<std::size_t>(*slot);
        if (!focusTweenList[index]->finishFlag) focusTweenList[index]->Clean();
        ActorSelect* select = index < cameraSelectList.size() ? cameraSelectList[index] : nullptr;
        if (!select) return;
        // The figure shown before is remembered and put back after the wait. An empty guid matches
        // no figure held under a real one, so the selector then stays as it is.
        const std::string shown = select->CurrentGUID();
        select->SelectGUID((*actor)->guid);
        auto chain = ATween::Create(gameObject());
        chain->AWait(1);
        chain->AFunc([select, shown] { select->SelectGUID(shown); });
        chain->Play();
        focusTweenList[index] = chain;
    });
    AddListener(EEvent::BattleEventChange, [this](const MsgParam& p) {
        const auto* joined = Arg<bool>(p.p1());
        // Reacts when the flag in the message is true, and shows the portrait of the first event
        // unit; a missing unit or creature leaves the picture unchanged.
        if (!joined || !*joined || !godSpriteRenderer) return;
        const auto& gods = renderBattleField->EventActorLst();
        if (gods.empty() || !gods.front() || !gods.front()->creature) return;
        godSpriteRenderer->SetSpritePath(ResourceManager::GetUnitPortraitPath(ResourceManager::GetUnitImageName(*gods.front()->creature)));
        Engine::Tween::RestartById(godSpriteRenderer->gameObject(), "GodAppear");
    });
    keep(events.AddBattleActorEvent, events.AddBattleActorEvent.Add([this](const ActorPtr& a) { HandleOnActorEnterBattle(a); }));
    keep(events.PosSwitchEvent, events.PosSwitchEvent.Add([this](const ActorPtr& s, const ActorPtr& t) { HandleOnPosSwitchEvent(s, t); }));
    AudioManager::Instance().PlayBGM("battle_02");
    AttachGuide();
    // A step no guide here takes is the story player's to pass over.
    AddListener(EEvent::TriggerGuide, [this](const MsgParam& p) { GuideBase::Dispatch(*gameObject(), p); });
}

// A guide named by the building that the game has no class for is left out; the battle goes on.
// A replay teaches nothing (the lesson's weather is the battle's own, so it still plays as it was).
void CellBattleFieldClient::AttachGuide() {
    const auto& manager = Base::BattleFieldManager::Instance();
    const auto& building = manager.settings ? manager.settings->building : nullptr;
    const auto* row = building ? Config::GetConfig<Config::BuildingConfig>(building->id) : nullptr;
    if (row && !row->guideName.empty() && !manager.isReplaying) GuideBase::Attach(*gameObject(), row->guideName);
}

// Each position of the grid gets a marker, and the marker's object leads back to its position id.
// The coordinate table holds just the markers that have a selector, so a lookup there may find
// nothing.
void CellBattleFieldClient::InitBattleFieldPos() {
    for (const auto& [posId, coord] : renderBattleField->Grid().PosIds()) {
        Engine::GameObject* marker = ResourceManager::Instance().GetCellAvator("BattleFieldPos");
        objToPosIdDic[marker] = posId;
        marker->SetParent(posRoot ? posRoot : gameObject());
        marker->localPosition = CalcCoordToPos(coord);
        if (auto* select = marker->GetComponent<UISelect>()) coord2GridDic[coord] = select;
    }
}

// Starts the first turn now or after the opening story. The continuation may be called again or
// late: the shared flag lets it run once, and the token and driver tests stop it after the battle
// has gone.
void CellBattleFieldClient::StartFirstRound() {
    std::weak_ptr<bool> alive = _alive;
    auto ran = std::make_shared<bool>(false);
    std::function<void()> continuation = [this, alive, ran] {
        if (*ran || alive.expired() || !_driver) return;
        *ran = true;
        UIManager::Instance().OpenPanel(UIPanelType::CellBattleUIPanel);
        GameHelper::ShowHint("战斗开始");
        _driver->StartFirstTurn();
    };
    const int32_t storyId = StoryEventId(Base::BattleFieldManager::Instance().settings->building);
    if (storyId == 0 || !Config::GetConfig<Config::EventConfig>(storyId)) {
        continuation();
        return;
    }
    // The story player takes the continuation by setting the flag; when nobody does within the
    // dispatch (no story player is up), the battle starts at once.
    auto taken = std::make_shared<bool>(false);
    // The answer is read right after the dispatch, so whoever plays the story must set the flag
    // before its handler returns. Setting it later changes nothing, as the battle has then begun.
    Base::MsgManager::Instance().DispatchMsg(EEvent::TriggerEvent, MsgParam::Of(storyId, continuation, taken));
    if (!*taken) continuation();
}

// ---- views ----

void CellBattleFieldClient::HandleOnActorEnterBattle(const ActorPtr& ba) {
    // Builds the view in layers: the root placed on the grid, the model under its "Root" child (or
    // the root itself if there is none), then the components that drive the model.
    Engine::GameObject* rootObj = ResourceManager::Instance().GetCellAvator("BattleActor");
    Engine::GameObject* modelRoot = rootObj->Find("Root");
    if (!modelRoot) modelRoot = rootObj;
    Engine::GameObject* model = ResourceManager::Instance().GetCellAvator("BaseActor");
    rootObj->SetParent(unitRoot ? unitRoot : gameObject());
    model->SetParent(modelRoot);
    model->localPosition = {0, 0, 0};
    // The model's state machine: the stand-in every unit model has until its own ships.
    auto* stateMachine = model->GetComponent<Engine::Animator>();
    if (!stateMachine) {
        stateMachine = model->AddComponent<Engine::Animator>();
        Engine::SkeletonModel::AddDefaultStates(*stateMachine);
    }
    model->GetOrAddComponent<AnimationReceiver>();
    auto* view = rootObj->AddComponent<CellMapActor>();
    auto* animatorObj = model->AddComponent<AnimatorObject>();
    view->Init(ba->curTeam == Base::EBattleTeamType::Attacker, modelRoot, animatorObj);
    view->InitBattleActor(ba);
    AddMapActors(ba, view);
    const auto* creature = ba->creature.get();
    const auto type = creature ? creature->actorType : Base::EActorType::Actor;
    // Ships, event units and units without a cell still get a view, so steps and messages can find
    // them, but it is parked far from the grid.
    if (ba->IsShip() || type == Base::EActorType::Event || ba->Coord == Base::Coordinate::Void) {
        rootObj->localPosition = {-99, 99, -99};
        rootObj->localEuler = {0, 90, 0};
    } else {
        rootObj->localPosition = CalcCoordToPos(ba->Coord);
    }
    if (type == Base::EActorType::Prisoner) animatorObj->PlayLaydownAnimation();
    if (const auto* row = creature ? creature->GetCreatureConfig() : nullptr; row && !row->BGMOverride.empty())
        AudioManager::Instance().PlayBGM(row->BGMOverride);
    // Sent last, when the view is in the map and placed, so that a listener can already find it
    // through GetView.
    Base::MsgManager::Instance().DispatchMsg(EEvent::RenderActorAdd, MsgParam::Of(ba));
}

// Records the view and subscribes to the unit. The three relays capture nothing and just turn the
// unit's own events into global messages, so screens need not know the unit.
void CellBattleFieldClient::AddMapActors(const ActorPtr& actor, CellMapActor* view) {
    mapActorDics[actor] = view;
    _leaveIds[view] = view->LeaveEvent.Add([this](const ActorPtr& a) { HandleOnActorLeaveBattle(a); });
    auto& drops = _actorDrops[actor];
    const int32_t hp = actor->HpChangeEvent.Add([](const ActorPtr& a, int32_t change, bool critical) {
        Base::MsgManager::Instance().DispatchMsg(EEvent::Client_ActorHPChange, MsgParam::Of(a, change, critical));
    });
    const int32_t bp = actor->BpChangeEvent.Add([](const ActorPtr& a, int32_t change, bool critical) {
        Base::MsgManager::Instance().DispatchMsg(EEvent::Client_ActorBPChange, MsgParam::Of(a, change, critical));
    });
    const int32_t move = actor->MoveEvent.Add([](const ActorPtr& a, Base::Coordinate previous) {
        Base::MsgManager::Instance().DispatchMsg(EEvent::Client_ActorMove, MsgParam::Of(a, previous));
    });
    Base::BattleActor* raw = actor.get();
    // Keeps the ids together with the unit they came from, so that the unsubscribing code can run
    // this without knowing which events were used.
    drops.push_back([raw, hp, bp, move] {
        raw->HpChangeEvent.Remove(hp);
        raw->BpChangeEvent.Remove(bp);
        raw->MoveEvent.Remove(move);
    });
}

// May be called twice for one unit, when it leaves and when its view is removed; the entry is
// erased after the first call and the second does nothing.
void CellBattleFieldClient::DropActorCallbacks(const ActorPtr& actor) {
    auto it = _actorDrops.find(actor);
    if (it == _actorDrops.end()) return;
    for (auto& drop : it->second) drop();
    _actorDrops.erase(it);
}

void CellBattleFieldClient::HandleOnActorLeaveBattle(const ActorPtr& ba) {
    DropActorCallbacks(ba);
    CellMapActor* view = GetView(ba);
    if (!view) return;
    if (auto it = _leaveIds.find(view); it != _leaveIds.end()) {
        view->LeaveEvent.Remove(it->second);
        _leaveIds.erase(it);
    }
    // A unit that leaves during its own scenario still has steps to show, so it is only marked
    // here. HandleOnCardScenarioEnd or ResolveDeaths starts its death afterwards; other units
    // start theirs at once.
    const auto& current = _driver ? _driver->Current() : nullptr;
    if (current && current->actor == ba) {
        Base::DebugInfo::Log("该剧本发生了自我击杀");
        view->ReadyToDie();
    } else {
        view->DoDeathGamePlay();
    }
    Base::MsgManager::Instance().DispatchMsg(EEvent::ActorLeaveBattle, MsgParam::Of(ba));
}

// Places both views from the units' present coordinates, so the field must have exchanged those
// before it raises this event.
void CellBattleFieldClient::HandleOnPosSwitchEvent(const ActorPtr& source, const ActorPtr& target) {
    for (const auto& actor : {source, target})
        if (CellMapActor* view = actor ? GetView(actor) : nullptr) view->gameObject()->localPosition = CalcCoordToPos(actor->Coord);
}

// Null for a null unit and for one whose view has been removed; callers must expect both.
CellMapActor* CellBattleFieldClient::GetView(const ActorPtr& actor) const {
    auto it = actor ? mapActorDics.find(actor) : mapActorDics.end();
    return it == mapActorDics.end() ? nullptr : it->second;
}

CellBattleFieldClient::ActorPtr CellBattleFieldClient::GetRenderBattleActor(const std::string& guid) const {
    for (const auto& [actor, view] : mapActorDics)
        if (actor && actor->guid == guid) return actor;
    return nullptr;
}

void CellBattleFieldClient::ChangeActorDefaultUseCard(const ActorPtr& actor, int32_t id) {
    if (!actor) return;
    actor->selectedCardIndex = id;
    Base::MsgManager::Instance().DispatchMsg(EEvent::Client_ActorDefaultUseChange, MsgParam::Of(actor));
}

// ---- playback: the driver plays, the client shows each step ----

void CellBattleFieldClient::FixedUpdate() {
    // Removal comes first, so views queued since the last step are gone before the driver moves
    // on. Deaths are looked at after the tick, when the driver's current scenario is up to date.
    if (!Live()) return;
    RemoveDeadViews();
    _driver->Tick();
    ResolveDeaths();
}

void CellBattleFieldClient::RemoveDeadViews() {
    if (!removeActorFlag) return;
    // The list is taken over and the flag lowered before any view is destroyed, so a death
    // reported meanwhile goes into a fresh list for the next step.
    auto actors = std::move(removeActors);
    removeActors.clear();
    removeActorFlag = false;
    for (const auto& actor : actors) {
        auto it = mapActorDics.find(actor);
        // A unit queued twice is found the first time only.
        if (it == mapActorDics.end()) continue;
        CellMapActor* view = it->second;
        mapActorDics.erase(it);
        // The id must go too, since DropFieldCallbacks calls through every view still listed in
        // this map.
        _leaveIds.erase(view);
        DropActorCallbacks(actor);
        view->MarkRemoving();
        // The selection flag is shared by the units, so it is moved off this view before the
        // view's object is destroyed with what hangs on it.
        if (curActorFlag && curActorFlag->IsChildOf(view->gameObject())) {
            curActorFlag->SetParent(gameObject());
            curActorFlag->SetActive(false);
        }
        // Tweens bound to the object are removed while it still exists.
        Base::TweenManager::Instance().RemoveTween(view->gameObject());
        E().Destroy(view->gameObject());
    }
}

// A death put off for a death card that will not play any more is shown now; a unit that left
// during its own card scenario dies once that scenario is over.
void CellBattleFieldClient::ResolveDeaths() {
    // Nothing may erase from the view map during this loop; RenderActorDeath queues a removal for
    // that reason.
    const bool ended = renderBattleField->IsBattleEnd;
    const auto& current = _driver->Current();
    for (const auto& [actor, view] : mapActorDics) {
        if (view->DeathStarted() || view->Gone()) continue;
        // For example, unit A left during its own scenario: while the current scenario is A's it
        // waits, and once that is over or another unit's is current, its death starts. The second
        // branch handles a death held back for a death card, when the battle has ended or no such
        // card is pending.
        if (view->readyToDie && !view->deathFlag && (!current || current->actor != actor)) view->DoDeathGamePlay();
        else if (view->deathFlag && (ended || !view->HasPendingDeathCard())) view->QueueDeath();
    }
}

// True while at least one view reports a pending death. Removing a view from the map also ends its
// say here.
bool CellBattleFieldClient::DeathPresentationRuns() const {
    return std::any_of(mapActorDics.begin(), mapActorDics.end(), [](const auto& e) { return e.second->DeathPending(); });
}

// The usual moment for a unit that left during its own scenario to die. A view with the death flag
// set is left to the last step of its death card or to ResolveDeaths.
void CellBattleFieldClient::HandleOnCardScenarioEnd(const ScenarioPtr& scenario) {
    if (!scenario) return;
    CellMapActor* view = GetView(scenario->actor);
    if (view && !view->deathFlag && view->readyToDie) view->DoDeathGamePlay();
}

// Chooses how a step is shown and makes sure its end reaches the driver. The guard receives the
// means to end the step and a test of the token, so a chain left over from a battle that was torn
// down can be recognised.
void CellBattleFieldClient::PlayStep(const StepPtr& step) {
    std::weak_ptr<bool> alive = _alive;
    auto guard = std::make_shared<StepGuard>(
        step, [this](const StepPtr& s) { _driver->EndStep(s); }, [alive] { return !alive.expired(); });
    CellMapActor* view = GetView(step->source);
    // A view already gone can carry no chain, so its step is played on the client's own object,
    // like that of a unit without a view.
    if (view && view->Gone()) view = nullptr;
    if (!view) {
        auto chain = GetNonMapActorScenarioTween(guard);
        // A chain that ran through has ended the step in its last action. One cut short has not,
        // and the driver would go on waiting for it.
        chain->finishEvent = [guard](bool finished) {
            if (!finished) guard->End();
        };
        chain->Play();
        return;
    }
    std::shared_ptr<ATween> chain;
    const auto* row = CardRow(step);
    // The tests go from special to general: a step without a source type has no attack to show, a
    // counterattack has its own short chain, and the rest goes to the scenario manager. A scene
    // without a manager falls back to the short chain.
    if (step->sourceType == Base::ERenderSourceType::None) chain = GetNonActorScenarioTween(view, guard);
    else if (row && row->skillTargetStrategy == Base::ESkillTargetStrategy::CounterAttack)
        chain = GetRenderCounterAttackScenarioTween(view, guard);
    else if (ScenarioManager) chain = ScenarioManager->RenderBattleScenario(view, guard);
    else chain = GetRenderCounterAttackScenarioTween(view, guard);
    // The last step of a death card shows the death that waited for it.
    const auto scenario = step->cardScenario.lock();
    // The step being played still counts in the scenario's list, so a size of 1 means that no
    // other follows it.
    if (view->deathFlag && scenario && scenario->actor == step->source && scenario->useCardIndex == -2 &&
        scenario->actorScenarios.size() == 1) {
        // Added before the chain is handed to the view. The unit is captured by its shared pointer
        // and its health read when the action runs, so a unit healed by its own death card is not
        // shown dying.
        chain->AFunc([view, source = step->source] {
            if (source->CurrentHp > 0) {
                GameHelper::ShowHint("亡语后竟然还活着!");
                return;
            }
            Base::DebugInfo::Log(Common::StrFormat("{0} 亡语剧本执行死亡", E().time().time));
            view->PlayDeath();
        });
    }
    // The callback ends the step too when the view's queue drops the chain. The chain's own
    // actions may have ended it already, so the guard has to bear a repeated call.
    view->AddTween(chain, [guard] { guard->End(); });
}

// Plays the attack animation, then the hit, then ends the step. Without attack info the state name
// is empty.
std::shared_ptr<ATween> CellBattleFieldClient::GetRenderCounterAttackScenarioTween(CellMapActor* view, const StepGuardPtr& guard) {
    auto chain = ATween::Create(view->gameObject());
    const auto& info = guard->step()->attackInfo;
    chain->Animation(info ? info->animationState : std::string(), CellMapActor::GetAttackTime());
    chain->AFunc([view, guard] { view->ActorScenarioDone(guard); });
    chain->AFunc([guard] { guard->End(); });
    return chain;
}

std::shared_ptr<ATween> CellBattleFieldClient::GetNonActorScenarioTween(CellMapActor* view, const StepGuardPtr& guard) {
    Base::DebugInfo::Log(FrameNumber() + "开始执行无表现剧本");
    const auto* row = CardRow(guard->step());
    // The first action creates the effect and the last removes it, so they share this holder. It
    // is weak because the effect hangs on the view and may go before the wait is over.
    auto effect = std::make_shared<std::weak_ptr<Engine::GameObject>>();
    auto chain = ATween::Create(view->gameObject());
    chain->AFunc([view, effect, name = row ? row->nonActorScenarioVFX : std::string()] {
        Base::DebugInfo::Log(FrameNumber() + "开始执行无表现剧本的内容");
        if (!name.empty()) *effect = Engine::ParticleEffect::Create(name, view->gameObject())->weak_from_this();
    });
    chain->AWait(row ? row->nonActorScenarioTime : 0.f);
    chain->AFunc([view, guard, effect] {
        // A destroyed object may still be held by someone else, so a successful lock is not enough
        // and its state is asked as well.
        if (auto obj = effect->lock(); obj && !obj->IsDestroyed()) E().Destroy(obj.get());
        // The view shows its results before the step ends, since the end lets the driver go on to
        // the next step.
        view->ActorScenarioDone(guard);
        guard->End();
    });
    return chain;
}

// The same course as the chain above, for a source with no view: the effect and the chain hang on
// the client's object instead.
std::shared_ptr<ATween> CellBattleFieldClient::GetNonMapActorScenarioTween(const StepGuardPtr& guard) {
    Base::DebugInfo::Log(FrameNumber() + "开始执行无表现剧本");
    const auto* row = CardRow(guard->step());
    auto effect = std::make_shared<std::weak_ptr<Engine::GameObject>>();
    auto chain = ATween::Create(gameObject());
    chain->AFunc([this, effect, name = row ? row->nonActorScenarioVFX : std::string()] {
        Base::DebugInfo::Log(FrameNumber() + "开始执行无表现剧本的内容");
        if (!name.empty()) *effect = Engine::ParticleEffect::Create(name, gameObject())->weak_from_this();
    });
    chain->AWait(row ? row->nonActorScenarioTime : 0.f);
    chain->AFunc([guard, effect] {
        if (auto obj = effect->lock(); obj && !obj->IsDestroyed()) E().Destroy(obj.get());
        guard->End();  // the action itself, with no hit effects
    });
    return chain;
}

// Moves the attacker's battle groups in from outside the grid, each unit after its own short
// random wait. A unit without a view is passed over.
void CellBattleFieldClient::ProcessEnterFieldAnimation() {
    if (!renderBattleField || !renderBattleField->attacker) return;
    for (const auto& actor : renderBattleField->attacker->battleGroups) {
        CellMapActor* view = actor ? GetView(actor) : nullptr;
        if (!view) continue;
        const int32_t out = actor->curTeam == Base::EBattleTeamType::Attacker ? -4 : 4;
        // The start lies four cells out in the same column. An attacker at (-1, 0) starts from
        // (-5, 0), so z goes from -16.3 to -3.5.
        const Engine::Vec3 from = CalcCoordToPos({actor->Coord.x + out, actor->Coord.y});
        const Engine::Vec3 to = CalcCoordToPos(actor->Coord);
        view->gameObject()->localPosition = from;
        // A cosmetic wait: drawn from what is only shown, never the battle's generator or the rules'.
        const float wait = static_cast<float>(Base::Utils::RandomTool::Shown().NextUnit());
        auto chain = ATween::Create(view->gameObject());
        chain->AWait(wait);
        chain->AFunc([view] { view->SetAnimationState(true); });
        chain->Animation("Move", 0);
        // The duration follows from the distance at 6 units a second: the 12.8 units of the
        // example take about 2.13 seconds, and units further out arrive at the same pace.
        chain->MoveLocal(from, to - from, Engine::Distance(from, to) / 6);
        chain->AFunc([view] { view->SetAnimationState(false); });
        view->AddTween(chain);
    }
}

// Reports the death and queues the removal. The view is not destroyed here because this may be
// called from a chain running on that very view.
void CellBattleFieldClient::RenderActorDeath(CellMapActor* view) {
    if (!view || !view->battleActor) return;
    Base::MsgManager::Instance().DispatchMsg(EEvent::RenderActorRemove, MsgParam::Of(view->battleActor));
    removeActors.push_back(view->battleActor);
    removeActorFlag = true;
}

// ---- the player's commands: the driver's answer ----

bool CellBattleFieldClient::DoPlayerOperation(const ActorPtr& actor, int32_t index, const Base::TargetSelect& targetOverride) {
    // Without a driver, before the setup or after a failed one, the answer is false; the commands
    // below do the same. Otherwise the driver decides by the rules.
    return _driver && _driver->PlayCard(actor, index, targetOverride);
}

bool CellBattleFieldClient::SwitchPos(const ActorPtr& source, Base::EBattleTeamType teamType, int32_t targetPosId) {
    return _driver && _driver->SwitchPos(source, teamType, targetPosId);
}

bool CellBattleFieldClient::EndTurn() { return _driver && _driver->EndTurn(); }

bool CellBattleFieldClient::SwitchActor(const ActorPtr& preActor, const std::shared_ptr<Base::Adventurer>& newMember,
                                        Base::Coordinate cell) {
    return _driver && _driver->SwitchActor(preActor, newMember, cell);
}

bool CellBattleFieldClient::DeployReinforceRole(const std::shared_ptr<Base::Adventurer>& role, Base::Coordinate cell) {
    return _driver && _driver->DeployReinforceRole(role, cell);
}

bool CellBattleFieldClient::ExchangeStrategyCards(int32_t handIndexA, int32_t handIndexB) {
    return _driver && _driver->ExchangeStrategyCards(handIndexA, handIndexB);
}

// Works for a running replay alone; a live battle, an ended one or a missing driver gives false.
bool CellBattleFieldClient::StopReplay() {
    if (!_driver || !_driver->Replaying() || _driver->Ended() || renderBattleField->IsBattleEnd) return false;
    renderBattleField->StopReplay();
    return true;
}

void CellBattleFieldClient::SaveReplay() {
    auto& manager = Base::BattleFieldManager::Instance();
    if (!_driver || manager.isReplaying || _replaySaved) return;
    // Set before the replay is stored, so later calls return early and the battle is recorded
    // once. With no current player the replay is still stored by the manager but not attached to
    // anyone.
    _replaySaved = true;
    auto replay = manager.StoreReplay(_driver->Record(), VARNOK_VERSION);
    if (const auto& player = Base::CurrentPlayerSlot()) player->replayData = replay;
}

// ---- the grid in the scene ----

Engine::Vec3 CellBattleFieldClient::CalcCoordToPos(Base::Coordinate coord) {
    // The sign of x picks the side, and the rows run outward from the middle: 3.5 units to the
    // first, 3.2 more for each further one. Columns are 3.2 apart, with the outer ones shifted. So
    // (1, 0) gives x 0, z 3.5; (2, 1) gives x 3.2, z 6.7 - 0.4 = 6.3; and (-1, -1) gives x -3.2 -
    // 0.8 = -4, z -3.5 - 1 = -4.5.
    const float s = coord.x >= 0 ? 1.f : -1.f;
    float x = static_cast<float>(coord.y) * 3.2f;
    float z = s * (static_cast<float>(std::abs(coord.x) - 1) * 3.2f + 3.5f);
    if (coord.y >= 1) {
        z += coord.x > 0 ? -0.4f : 0.4f;
    } else if (coord.y <= -1) {
        z += coord.x >= 0 ? 1.f : -1.f;
        if (coord.y == -1) x -= 0.8f;
    }
    return {x, 0, z};
}

Engine::GameObject* CellBattleFieldClient::GetSceneMainCamera() {
    return battleCamera ? battleCamera->gameObject() : nullptr;
}

// ---- the end ----

void CellBattleFieldClient::DropFieldCallbacks() {
    // Undoes the subscriptions to the field, the units and the views, in that order. The lists are
    // emptied as well, so a second call does nothing.
    for (auto& drop : _fieldDrops) drop();
    _fieldDrops.clear();
    for (auto& [actor, drops] : _actorDrops)
        for (auto& drop : drops) drop();
    _actorDrops.clear();
    for (auto& [view, id] : _leaveIds) view->LeaveEvent.Remove(id);
    _leaveIds.clear();
}

// Ends this client's hold on the battle. The token goes before the tweens are cleaned, so a chain
// stopped by that already finds the battle gone and does not report into it.
void CellBattleFieldClient::Clean() {
    SceneSingleton<CellBattleFieldClient>::Clean();
    // Chains still running reach the battle no more.
    _alive.reset();
    DropFieldCallbacks();
    removeActorFlag = false;
    Base::TweenManager::Instance().Clean();
}

// Clean runs while the field still exists, because the stored unsubscriptions refer to its events;
// the client's own hold on the field is released after that.
void CellBattleFieldClient::OnDestroy() {
    const bool shown = _started;
    Clean();
    _driver.reset();
    _log.reset();
    // The managers are shared, so a client that never got a battle going leaves them alone.
    if (shown) {
        Base::TriggerBuffManager::Instance().Clean();
        Base::BattleFieldManager::Instance().ClearBattleField();
    }
    renderBattleField.reset();
    // A newer scene may have put its own manager in the core by now, and that one must not be
    // cleared.
    if (ClientCore* core = ClientCore::TryInstance(); core && core->sceneManager == this) core->SetSceneManager(nullptr);
    SceneSingleton<CellBattleFieldClient>::OnDestroy();
}

}  // namespace Varnok::Client
