// Drives one card battle the way the battle scene's client and the battle screen do, with no
// screen: it starts the first turn after the field's set-up, answers the turn events (EndRound and
// NewRound on each turn change, the strike phase on the next phase, the next turn change at the
// strike phase's end), runs the enemy's action at the first idle tick of its turn, plays the
// queued card scenarios one at a time step by step (an invalid step is only ended), takes queued
// operations only when nothing plays, feeds a replay's record back in, records the player's
// commands, and raises BattleEnd once with the winner after the battle has ended.
//
// A window drives the same driver: it calls Tick on its fixed-step tick, sets stepPlayer to start
// the animation of each actor step (ending the step with EndStep when the animation is done), and
// sets presentationBusy while a death presentation still runs. Headless, every step ends at once.
//
// The player's commands (cards, moves, member switches, reinforcement deployments, supply cards,
// the end of the turn) wait in the driver and are given to the field one at a time at an idle tick
// of the player's turn, which is exactly where a replay gives them again; so a battle and its
// replay see the same field state at every command.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleInitInfo.h"
#include "battle/PlayerOperation.h"
#include "core/Coordinate.h"
#include "defs/WorldEnums.h"

namespace Varnok::Base {

class Adventurer;
class BattleActor;
class BattleActorScenario;
class BattleCardScenario;
class CellBattleField;

class BattleDriver {
public:
    using FieldPtr = std::shared_ptr<CellBattleField>;
    using ActorPtr = std::shared_ptr<BattleActor>;
    using OperationPtr = std::shared_ptr<PlayerOperation>;
    using StepPtr = std::shared_ptr<BattleActorScenario>;
    using ScenarioPtr = std::shared_ptr<BattleCardScenario>;

    // replayOperations: the record a replay feeds back in (empty for a live battle).
    BattleDriver(FieldPtr field, bool replaying, std::vector<OperationPtr> replayOperations = {});
    ~BattleDriver();
    BattleDriver(const BattleDriver&) = delete;
    BattleDriver& operator=(const BattleDriver&) = delete;

    // The battle scene's start: the field set up from the settings, then the first turn change.
    void Start(const BattleSettingPtr& settings);
    // One fixed-step tick.
    void Tick();
    // Ticks until the battle has ended and BattleEnd was raised, at most maxTicks; false when the
    // ticks ran out (a window's animation never ended, or a player never ends a turn).
    bool RunToEnd(int64_t maxTicks = 1000000);

    // --- the player's commands: kept in order, given to the field at the next idle player tick ---
    void PlayCard(const ActorPtr& actor, int32_t index, const TargetSelect& target);
    void SwitchPos(const ActorPtr& actor, EBattleTeamType team, int32_t posId);
    // The end-turn button: once per turn.
    void EndTurn();
    void SwitchActor(const ActorPtr& preActor, const std::shared_ptr<Adventurer>& newMember, Coordinate cell);
    void DeployReinforceRole(const std::shared_ptr<Adventurer>& role, Coordinate cell);
    void AddSupplyCard(int32_t cardId);

    // Called at an idle tick of the player's turn when no command waits (the automatic player
    // answers with one command, or ends the turn).
    std::function<void(BattleDriver&)> playerInput;
    // Plays one actor step of the current card scenario (the step has selected its targets and is
    // valid): the view calls step->DoAction() when its hit lands and EndStep(step) when its
    // animation is over, on this tick or a later one. Unset: both happen at once.
    std::function<void(const StepPtr&)> stepPlayer;
    // True while a death presentation runs; BattleEnd waits for it.
    std::function<bool()> presentationBusy;
    // Raised once, with the winning side, after the battle has ended.
    std::function<void(EBattleTeamType)> onBattleEnd;

    void EndStep(const StepPtr& step);

    const FieldPtr& Field() const { return _field; }
    bool Replaying() const { return _replaying; }
    bool Playing() const { return static_cast<bool>(_current); }
    // The player's turn, nothing playing or queued, the battle going on.
    bool AwaitsPlayer() const;
    bool TurnEnded() const { return _turnEnded; }
    bool Ended() const { return _endRaised; }
    EBattleTeamType Winner() const { return _winner; }
    int64_t Ticks() const { return _ticks; }
    // The commands given, in the order the field got them (the replay's record).
    const std::vector<OperationPtr>& Record() const { return _record; }
    std::shared_ptr<BattleReplayInfo> MakeReplay(const std::string& version) const;

private:
    FieldPtr _field;
    bool _replaying = false;
    std::deque<OperationPtr> _replayFeed;
    std::deque<OperationPtr> _pending;
    std::vector<OperationPtr> _record;
    ScenarioPtr _current;
    bool _enemyActionFlag = false;
    bool _turnEnded = false;
    bool _endRaised = false;
    bool _inTick = false;
    EBattleTeamType _winner = EBattleTeamType::Defender;
    int64_t _ticks = 0;
    int32_t _stepEndId = 0;

    bool Idle() const;
    void PlayHead();
    void PlayStep(const StepPtr& step);
    void OnStepEnd();
    void Give(const OperationPtr& command);
    void FeedReplay();
    void RaiseEndWhenDone();
    ActorPtr FindActor(const std::string& creatureGuid) const;
};

}  // namespace Varnok::Base
