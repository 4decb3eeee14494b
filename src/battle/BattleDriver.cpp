/*
 * Runs a battle as ticks around the field: a tick with nothing playing hands over one operation,
 * and the card scenarios this queues are then played step by step. Turn changes come back through
 * the message bus and step ends through a field event, so much of the control flow runs in
 * callbacks. Live and replayed commands meet in Give, which finds the actor, member or cell they
 * refer to. Init has to come before StartFirstTurn, and both before the ticks.
 */
#include "battle/BattleDriver.h"

#include <any>
#include <utility>

#include "units/Adventurer.h"
#include "battle/BattleActor.h"
#include "battle/BattleHero.h"
#include "battle/CardScenario.h"
#include "battle/CellBattleField.h"
#include "core/MsgManager.h"

namespace Varnok::Base {

// The listeners capture a raw this and are registered under it, which ties them to this one object
// until the destructor removes them.
BattleDriver::BattleDriver(FieldPtr field, bool replaying, std::vector<OperationPtr> replayOperations)
    : _field(std::move(field)), _replaying(replaying), _replayFeed(replayOperations.begin(), replayOperations.end()) {
    auto& bus = MsgManager::Instance();
    // The battle screen's answers to the turn events.
    bus.AddListener(
        this, EEvent::RenderChangeTurn,
        [this](const MsgParam&) {
            // Sampled before the rules change the round, because round 0 is what marks the first
            // turn change.
            const bool initFlag = _field->round == 0;
            // Both locks on the player's commands open again here: _endTurnAsked closes when the
            // end of the turn is queued, _turnEnded when that command reaches the field.
            _turnEnded = false;
            _endTurnAsked = false;
            _pending.clear();  // a command of the turn before is not carried into this one
            _field->EndRound();
            _field->NewRound();
            if (onTurnChange) onTurnChange(initFlag);
        },
        -1, false);
    bus.AddListener(this, EEvent::RenderNextPhase, [this](const MsgParam&) { _field->DoStrikePhase(); }, -1, false);
    bus.AddListener(
        this, EEvent::RenderStrikePhaseEnd,
        [](const MsgParam&) { MsgManager::Instance().DispatchMsg(EEvent::RenderChangeTurn); }, -1, false);
    // The battle client's.
    bus.AddListener(this, EEvent::EnemyActionStart, [this](const MsgParam&) { _enemyActionFlag = true; }, -1, false);
    // The rules raise BattleEnd themselves for a player win by an action and for a stopped replay.
    bus.AddListener(
        this, EEvent::BattleEnd,
        [this](const MsgParam& p) {
            // The first BattleEnd decides: a later one can neither change _winner nor call
            // onBattleEnd again.
            if (_endRaised) return;
            _endRaised = true;
            // The pointer form of any_cast gives null when the message carries another type;
            // _winner then keeps the value it had.
            if (const auto* winner = std::any_cast<EBattleTeamType>(&p.p1())) _winner = *winner;
            if (onBattleEnd) onBattleEnd(_winner);
        },
        -1, false);
    _stepEndId = _field->events.actorScenarioEndEvent.Add([this](const StepPtr&) { OnStepEnd(); });
}

BattleDriver::~BattleDriver() {
    auto& bus = MsgManager::Instance();
    // This list has to match the events registered in the constructor; a listener left on the bus
    // would call into a destroyed driver.
    for (EEvent id : {EEvent::RenderChangeTurn, EEvent::RenderNextPhase, EEvent::RenderStrikePhaseEnd,
                      EEvent::EnemyActionStart, EEvent::BattleEnd})
        bus.RemoveListener(this, id);
    _field->events.actorScenarioEndEvent.Remove(_stepEndId);
}

void BattleDriver::Start(const BattleSettingPtr& settings) {
    Init(settings);
    StartFirstTurn();
}

void BattleDriver::Init(const BattleSettingPtr& settings) { _field->Init(settings); }

void BattleDriver::StartFirstTurn() { MsgManager::Instance().DispatchMsg(EEvent::RenderChangeTurn); }

// The limit is compared with the driver's lifetime tick count: after 300 earlier ticks,
// RunToEnd(1000) makes at most 700 more.
bool BattleDriver::RunToEnd(int64_t maxTicks) {
    while (!_endRaised && _ticks < maxTicks) Tick();
    return _endRaised;
}

// ---- playback ----

bool BattleDriver::Idle() const {
    return !_current && _field->BattleScenarios().empty() && _field->GeneratedOperations().empty() &&
           _field->CachedOperations().empty() && !_enemyActionFlag;
}

bool BattleDriver::AwaitsPlayer() const {
    return !_replaying && !_endRaised && !_field->IsBattleEnd && !_turnEnded && _field->IsPlayerRound() && Idle();
}

void BattleDriver::Tick() {
    ++_ticks;
    // Once the battle is over nothing new starts (a window may still be showing a death).
    if (_field->IsBattleEnd) {
        // Tried again on each tick, since a scenario still playing or a busy presentation can hold
        // the end back.
        RaiseEndWhenDone();
        return;
    }
    // At most one of these branches runs per tick: a queued scenario comes first, then a queued
    // operation, and only then a new command from the replay or the player.
    if (!_current) {
        if (_field->FieldInit() && !_field->BattleScenarios().empty()) {
            PlayHead();
        } else if (!_field->GeneratedOperations().empty() || !_field->CachedOperations().empty()) {
            _field->DoNextOperation();
            // The operation's first scenario starts in the same tick, without waiting for the next
            // one.
            if (!_field->BattleScenarios().empty()) PlayHead();
        } else if (_replaying) {
            FeedReplay();
        } else if (AwaitsPlayer()) {
            // The callback answers through command methods such as PlayCard, which append to
            // _pending, so the check below picks its answer up in this same tick.
            if (_pending.empty() && playerInput) playerInput(*this);
            if (!_pending.empty()) {
                OperationPtr command = _pending.front();
                // Popped before Give, because a turn change reached from there clears _pending;
                // the local pointer keeps the command alive.
                _pending.pop_front();
                // Recorded whether or not the field then acts on it, so a replay gets the same
                // sequence of commands.
                _record.push_back(command);
                Give(command);
            }
        }
    }
    if (_enemyActionFlag && !_current) {
        // Cleared before the call, so an EnemyActionStart raised during DoEnemyAction is kept for
        // a later tick.
        _enemyActionFlag = false;
        _field->DoEnemyAction();
    }
    RaiseEndWhenDone();
}

void BattleDriver::PlayHead() {
    // The caller must have checked that the queue is not empty. The head is only read here, not
    // popped.
    _current = _field->BattleScenarios().front();
    _current->DoLogicScenarioStart();
    if (_current->actorScenarios.empty()) {
        // Moving the pointer out empties _current before the end logic runs, so code called from
        // there already sees the driver as not playing, while the local keeps the scenario alive.
        ScenarioPtr done = std::move(_current);
        done->DoLogicScenarioEnd();
        return;
    }
    PlayStep(_current->actorScenarios.front());
}

void BattleDriver::PlayStep(const StepPtr& step) {
    // Targets come first because the checks below judge the step with its targets chosen. An empty
    // step acts at once and never reaches stepPlayer; an invalid one ends without acting.
    step->SelectTarget();
    if (step->IsEmpty()) {
        step->DoAction();
        step->ActorScenarioEnd();
    } else if (step->IsValid()) {
        if (stepPlayer) {
            // The step may still be open on return. _current then stays set, and Tick starts
            // nothing new until EndStep is called.
            stepPlayer(step);
            return;
        }
        step->DoAction();
        step->ActorScenarioEnd();
    } else {
        step->ActorScenarioEnd();
    }
}

void BattleDriver::EndStep(const StepPtr& step) { step->ActorScenarioEnd(); }

void BattleDriver::OnStepEnd() {
    // The ended step is not compared with the list: whichever step is first counts as done, so
    // steps must end in order and once each. An end that arrives while no scenario plays is
    // ignored.
    if (!_current || _current->actorScenarios.empty()) return;
    _current->performedActorScenarios.push_back(_current->actorScenarios.front());
    _current->actorScenarios.erase(_current->actorScenarios.begin());
    if (!_current->actorScenarios.empty()) {
        // Without a stepPlayer this nests: PlayStep ends the step, which calls OnStepEnd again. A
        // scenario of three steps thus finishes within one tick, and the return keeps the outer
        // call from touching a scenario the inner one has completed.
        PlayStep(_current->actorScenarios.front());
        return;
    }
    ScenarioPtr done = std::move(_current);
    done->DoLogicScenarioEnd();
}

void BattleDriver::RaiseEndWhenDone() {
    if (_endRaised || !_field->IsBattleEnd || _current) return;
    if (presentationBusy && presentationBusy()) return;
    const EBattleTeamType winner =
        _field->LoseTeam() == EBattleTeamType::Attacker ? EBattleTeamType::Defender : EBattleTeamType::Attacker;
    MsgManager::Instance().DispatchMsg(EEvent::BattleEnd, MsgParam::Of(winner));
    if (!_endRaised) {  // nothing heard the bus (it always is heard by this driver)
        _endRaised = true;
        _winner = winner;
        if (onBattleEnd) onBattleEnd(winner);
    }
}

// ---- the player's commands ----

bool BattleDriver::AcceptsCommands() const {
    // Looser than AwaitsPlayer, as Idle() is not asked for: commands can be queued while a card is
    // still playing. _endTurnAsked keeps anything from being queued behind the end of the turn.
    return !_replaying && !_endRaised && !_field->IsBattleEnd && !_turnEnded && !_endTurnAsked &&
           _field->IsPlayerRound();
}

bool BattleDriver::Take(OperationPtr command) {
    if (!AcceptsCommands()) return false;
    _pending.push_back(std::move(command));
    return true;
}

bool BattleDriver::PlayCard(const ActorPtr& actor, int32_t index, const TargetSelect& target) {
    auto op = std::make_shared<PlayerOperation>(EOperationType::Card, actor);
    op->SetTargetOverride(target);
    op->cardIndex = index;
    return Take(op);
}

bool BattleDriver::SwitchPos(const ActorPtr& actor, EBattleTeamType team, int32_t posId) {
    auto op = std::make_shared<PlayerOperation>(EOperationType::SwitchPos, actor);
    op->SetTargetOverride(TargetSelect(static_cast<int32_t>(team), posId, -1));
    return Take(op);
}

bool BattleDriver::EndTurn() {
    auto op = std::make_shared<PlayerOperation>(EOperationType::NextPhase, nullptr);
    op->team = _field->GetCurActionTeam();
    if (!Take(op)) return false;
    // Set only after Take has accepted, since Take would refuse the command if the flag were
    // already up. Commands queued earlier still run before the turn ends.
    _endTurnAsked = true;
    return true;
}

bool BattleDriver::SwitchActor(const ActorPtr& preActor, const std::shared_ptr<Adventurer>& newMember,
                               Coordinate cell) {
    if (!newMember) return false;
    auto op = std::make_shared<PlayerOperation>(EOperationType::SwitchActor, preActor);
    op->team = EBattleTeamType::Attacker;
    TargetSelect target(static_cast<int32_t>(EBattleTeamType::Attacker), _field->GetMapPosId(cell), -1);
    // The new member travels as a guid, which Give looks up in SwitchActorLst when the command's
    // turn comes.
    target.targetGuid = newMember->guid;
    op->targetOverride = target;
    return Take(op);
}

bool BattleDriver::DeployReinforceRole(const std::shared_ptr<Adventurer>& role, Coordinate cell) {
    const auto& roles = _field->ReinforceRoleLst();
    for (std::size_t i = 0; i < roles.size(); ++i) {
        if (roles[i] != role) continue;
        auto op = std::make_shared<PlayerOperation>(EOperationType::DeployReinforce, nullptr);
        op->team = EBattleTeamType::Attacker;
        // The role is stored as its position in the list, and Give turns that back into a role.
        op->cardIndex = static_cast<int32_t>(i);
        op->targetOverride = TargetSelect(static_cast<int32_t>(CellBattleField::GetTeamByCoord(cell)),
                                          _field->GetMapPosId(cell), -1);
        return Take(op);
    }
    return false;
}

bool BattleDriver::AddSupplyCard(int32_t cardId) {
    auto op = std::make_shared<PlayerOperation>(EOperationType::SupplyCard, nullptr);
    op->team = EBattleTeamType::Attacker;
    // Here cardIndex carries a card id, not a position in a hand.
    op->cardIndex = cardId;
    return Take(op);
}

bool BattleDriver::ExchangeStrategyCards(int32_t handIndexA, int32_t handIndexB) {
    const auto handSize = static_cast<int32_t>(_field->Strategy().Hand().size());
    // Two different positions inside the hand are needed: with 4 cards, 0 and 3 pass, while 2 and
    // 2 or 1 and 4 are refused.
    if (handIndexA == handIndexB || handIndexA < 0 || handIndexB < 0 || handIndexA >= handSize ||
        handIndexB >= handSize)
        return false;
    auto op = std::make_shared<PlayerOperation>(EOperationType::ExchangeStrategy, nullptr);
    op->team = EBattleTeamType::Attacker;
    op->cardIndex = handIndexA;
    // The second hand position rides in specialTarget, where Give reads it back.
    op->targetOverride.specialTarget = handIndexB;
    return Take(op);
}

// A command reaches the field: the same path for a live command and a replayed one.
void BattleDriver::Give(const OperationPtr& command) {
    CellBattleField& field = *_field;
    if (field.IsBattleEnd) return;
    // A live command usually holds its actor; a replayed one has had the pointer cleared and is
    // resolved by guid.
    ActorPtr actor = command->actor ? command->actor : FindActor(command->creatureGuid);
    switch (command->type) {
        case EOperationType::Card: {
            if (!actor) {
                field.DoPlayerOperation(command, false);
                return;
            }
            // The field gets a new operation built around the actor found, not the command object
            // kept in the record.
            auto op = std::make_shared<PlayerOperation>(EOperationType::Card, actor);
            op->SetTargetOverride(command->targetOverride);
            op->cardIndex = command->cardIndex;
            op->indexIsId = command->indexIsId;
            field.DoPlayerOperation(op, false);
            return;
        }
        case EOperationType::SwitchPos: {
            if (!actor) return;
            auto op = std::make_shared<PlayerOperation>(EOperationType::SwitchPos, actor);
            op->SetTargetOverride(
                TargetSelect(command->targetOverride.TargetTeam(), command->targetOverride.TargetPosId(), -1));
            field.DoPlayerOperation(op, false);
            return;
        }
        case EOperationType::TurnEnd:
        case EOperationType::NextPhase:
            // Set before the field acts: a turn change reached inside the call resets the flag,
            // and setting it afterwards would lock the player out of the new turn.
            if (command->type == EOperationType::NextPhase) _turnEnded = true;
            field.DoPlayerOperation(command, false);
            return;
        case EOperationType::SwitchActor: {
            std::shared_ptr<Adventurer> member;
            for (const auto& m : field.SwitchActorLst())
                if (m && m->guid == command->targetOverride.targetGuid) member = m;
            const Coordinate cell = field.GetCoordByMapPosId(command->targetOverride.targetPosId);
            // An unknown member or a position without a cell drops the command silently.
            if (member && cell != Coordinate::Void) field.SwitchActor(actor, member, cell);
            return;
        }
        case EOperationType::DeployReinforce: {
            const auto& roles = field.ReinforceRoleLst();
            const Coordinate cell = field.GetCoordByMapPosId(command->targetOverride.targetPosId);
            if (command->cardIndex >= 0 && static_cast<std::size_t>(command->cardIndex) < roles.size() &&
                cell != Coordinate::Void)
                field.DeployReinforceRole(roles[static_cast<std::size_t>(command->cardIndex)], cell);
            return;
        }
        case EOperationType::SupplyCard:
            field.AddSupplyCard(command->cardIndex);
            return;
        case EOperationType::ExchangeStrategy:
            // The replacement card is drawn only when the pair was really removed.
            if (field.Strategy().RemovePair(command->cardIndex, command->targetOverride.specialTarget))
                field.ShipDrawCard(1);
            return;
        default:
            return;  // other kinds are the rules' own
    }
}

void BattleDriver::FeedReplay() {
    // Entries stay in the feed through the enemy's round and go out one per tick in the player's.
    if (!_field->IsPlayerRound() || _replayFeed.empty() || _field->IsBattleEnd) return;
    OperationPtr command = _replayFeed.front();
    _replayFeed.pop_front();
    // Forces the lookup by guid, so the command acts on this battle's actor and not on one the
    // record may still point to.
    command->actor.reset();
    Give(command);
}

BattleDriver::ActorPtr BattleDriver::FindActor(const std::string& creatureGuid) const {
    // Refused early, so that an empty guid cannot match a creature whose own guid is empty.
    if (creatureGuid.empty()) return nullptr;
    auto matches = [&](const ActorPtr& a) { return a && a->creature && a->creature->guid == creatureGuid; };
    ActorPtr found;
    for (const auto& hero : {_field->attacker, _field->defender}) {
        if (!hero) continue;
        for (const auto& a : hero->battleGroups)
            if (matches(a)) {
                found = a;
                // Leaves only the inner loop, so a match in the defender's groups replaces one
                // from the attacker's. The ship and then the two side lists are searched only when
                // neither has a match.
                break;
            }
    }
    if (found) return found;
    if (_field->attacker && matches(_field->attacker->shipActor)) return _field->attacker->shipActor;
    for (const auto* side : {&_field->Attackers(), &_field->Defenders()})
        for (const auto& a : *side)
            if (matches(a)) return a;
    return nullptr;
}

std::shared_ptr<BattleReplayInfo> BattleDriver::MakeReplay(const std::string& version) const {
    const auto& settings = _field->Setting();
    // Only live commands enter _record, so a driver that is replaying hands over an empty list.
    // Without settings the replay carries no init info.
    auto replay = std::make_shared<BattleReplayInfo>(_record, settings ? settings->battleInitInfo : nullptr);
    replay->version = version;
    return replay;
}

}  // namespace Varnok::Base
