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
// the exchange of two strategy cards, the end of the turn) wait in the driver and are given to the
// field one at a time at an idle tick of the player's turn, which is exactly where a replay gives
// them again; so a battle and its replay see the same field state at every command. A command is
// taken only while the player may act: in the player's round, before the turn was ended, while the
// battle goes on and no replay plays; the turn can be ended once.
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
    // The two halves of Start, for a window that shows its screen (or a story) in between.
    void Init(const BattleSettingPtr& settings);
    void StartFirstTurn();
    // One fixed-step tick.
    void Tick();
    // Ticks until the battle has ended and BattleEnd was raised, at most maxTicks; false when the
    // ticks ran out (a window's animation never ended, or a player never ends a turn).
    bool RunToEnd(int64_t maxTicks = 1000000);

    // --- the player's commands: kept in order, given to the field at the next idle player tick;
    // false (and nothing kept) when the player may not act now (AcceptsCommands) ---
    bool PlayCard(const ActorPtr& actor, int32_t index, const TargetSelect& target);
    bool SwitchPos(const ActorPtr& actor, EBattleTeamType team, int32_t posId);
    // The end-turn button: once per turn.
    bool EndTurn();
    bool SwitchActor(const ActorPtr& preActor, const std::shared_ptr<Adventurer>& newMember, Coordinate cell);
    bool DeployReinforceRole(const std::shared_ptr<Adventurer>& role, Coordinate cell);
    bool AddSupplyCard(int32_t cardId);
    // The ship gives up the strategy hand cards at two positions and draws one.
    bool ExchangeStrategyCards(int32_t handIndexA, int32_t handIndexB);
    // The player's round, the turn not ended (nor its end asked for), the battle going on, no replay.
    bool AcceptsCommands() const;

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
    // Raised on every turn change once the rules changed the round; initFlag on the first one.
    std::function<void(bool initFlag)> onTurnChange;

    void EndStep(const StepPtr& step);

    const FieldPtr& Field() const { return _field; }
    bool Replaying() const { return _replaying; }
    bool Playing() const { return static_cast<bool>(_current); }
    // The card scenario being played, or none.
    const ScenarioPtr& Current() const { return _current; }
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
    bool _endTurnAsked = false;
    bool _endRaised = false;
    bool _inTick = false;
    EBattleTeamType _winner = EBattleTeamType::Defender;
    int64_t _ticks = 0;
    int32_t _stepEndId = 0;

    bool Idle() const;
    void PlayHead();
    void PlayStep(const StepPtr& step);
    void OnStepEnd();
    bool Take(OperationPtr command);
    void Give(const OperationPtr& command);
    void FeedReplay();
    void RaiseEndWhenDone();
    ActorPtr FindActor(const std::string& creatureGuid) const;
};

}  // namespace Varnok::Base
