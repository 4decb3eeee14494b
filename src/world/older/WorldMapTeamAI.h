// The AI of a world-map team, one kind per EWorldTeamAI: it answers the team's hourly step by
// changing its strategy, queuing battles and place entries with the world, and sending it home.
// Handlers a kind does not support throw NotSupported.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Varnok::Base {

// Gives every kind of team one common set of callbacks: arrivals, enemies met, city work,
// searching and lost chases. The pure virtual ones must be answered by each concrete kind, while
// the rest have a default that does nothing, gives up or resets. The team is passed into each
// handler, so the kinds hold little of their own: a list, an id or a pointer back to the team.
// ResetAI is the common fallback, since a lost chase ends there unless a kind overrides that step.
class WorldMapTeam;

// An AI handler the team's kind does not have.
class NotSupported : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class WorldMapTeamAI {
public:
    // Must be virtual, because WorldMapTeam holds its AI as a unique_ptr to this base and deletes
    // the concrete kind through it.
    virtual ~WorldMapTeamAI() = default;
    virtual void ResetAI(WorldMapTeam& team) = 0;
    virtual void DoCityAction(WorldMapTeam& team, int32_t hour) = 0;
    virtual void MoveCoordDone(WorldMapTeam& team) = 0;
    virtual void MoveTeamDone(WorldMapTeam& team) = 0;
    virtual void MoveMapDone(WorldMapTeam& team) = 0;
    virtual void MoveEventPlaceDone(WorldMapTeam& team) = 0;
    virtual void MeetEnemy(WorldMapTeam& team, const std::string& enemyGuid) = 0;
    virtual bool CanCatchTargetTeam(WorldMapTeam& team) = 0;
    // Explore and Siege keep this default. For Siege it changes nothing, because its ResetAI is
    // empty.
    virtual void CatchTargetTeamLost(WorldMapTeam& team) { ResetAI(team); }
    virtual void TargetLost(WorldMapTeam& team);
    // No kind declared here overrides this, so the answer is false for all of them.
    virtual bool CheckCatch(WorldMapTeam&) { return false; }
    virtual void DoSearch(WorldMapTeam& team) = 0;
    virtual void DoGather(WorldMapTeam&) {}
    // Follows the one-cell step of WorldMapTeam::MoveToTargetPos, so an override runs with the
    // position already changed.
    virtual void AfterMove(WorldMapTeam&) {}

    // On the open map, not disbanded and still in reach; otherwise the chase is lost.
    bool CatchTargetTeam(WorldMapTeam& team);

    // The caller owns the result. The team is taken by non-const reference because the Mission
    // kind stores its address, so that AI must not outlive the team or be handed to another one.
    static std::unique_ptr<WorldMapTeamAI> Make(WorldMapTeam& team);
};

class WorldMapTeamAIPatrol : public WorldMapTeamAI {
public:
    // WorldMapTeam does not list its AI among the reflected fields, so these guids are not part of
    // a team's reflected data.
    std::vector<std::string> discoveryedResGuidList;
    explicit WorldMapTeamAIPatrol(const WorldMapTeam& team);
    void ResetAI(WorldMapTeam& team) override;
    void DoCityAction(WorldMapTeam& team, int32_t hour) override;
    void MoveCoordDone(WorldMapTeam& team) override;
    void MoveTeamDone(WorldMapTeam& team) override;
    void MoveMapDone(WorldMapTeam& team) override;
    void MoveEventPlaceDone(WorldMapTeam& team) override;
    void MeetEnemy(WorldMapTeam& team, const std::string& enemyGuid) override;
    bool CanCatchTargetTeam(WorldMapTeam& team) override;
    void CatchTargetTeamLost(WorldMapTeam& team) override;
    // Empty rather than throwing: a patrol may be told to search, and the call leaves it as it
    // was.
    void DoSearch(WorldMapTeam&) override {}
};

class WorldMapTeamAIExplore : public WorldMapTeamAI {
public:
    // Starts at 0 with each new AI object, as the AI is not among the team's reflected fields.
    int32_t targetId = 0;
    void ResetAI(WorldMapTeam& team) override;
    void DoCityAction(WorldMapTeam& team, int32_t hour) override;
    // Reaching a coordinate ends the current errand, so the team goes straight back through
    // ResetAI.
    void MoveCoordDone(WorldMapTeam& team) override { ResetAI(team); }
    void MoveTeamDone(WorldMapTeam& team) override;
    void MoveMapDone(WorldMapTeam&) override {}
    void MoveEventPlaceDone(WorldMapTeam& team) override;
    void MeetEnemy(WorldMapTeam& team, const std::string& enemyGuid) override;
    bool CanCatchTargetTeam(WorldMapTeam& team) override;
    void DoSearch(WorldMapTeam&) override;
    void AfterMove(WorldMapTeam&) override {}
};

class WorldMapTeamAIMission : public WorldMapTeamAI {
public:
    // Not owned. The team owns this AI, so an owning pointer back would form a cycle. It is set by
    // the only declared constructor, so the null default never remains.
    WorldMapTeam* worldMapTeam = nullptr;
    explicit WorldMapTeamAIMission(WorldMapTeam& team) : worldMapTeam(&team) {}
    void ResetAI(WorldMapTeam& team) override;
    void DoCityAction(WorldMapTeam& team, int32_t hour) override;
    void MoveCoordDone(WorldMapTeam&) override {}
    void MoveTeamDone(WorldMapTeam& team) override;
    void MoveMapDone(WorldMapTeam& team) override;
    void MoveEventPlaceDone(WorldMapTeam&) override;
    void MeetEnemy(WorldMapTeam& team, const std::string& enemyGuid) override;
    // A mission sets no condition of its own on the chase, unlike Gather and Trade, which refuse
    // every one.
    bool CanCatchTargetTeam(WorldMapTeam&) override { return true; }
    void CatchTargetTeamLost(WorldMapTeam& team) override;
    void DoSearch(WorldMapTeam&) override;
};

class WorldMapTeamAISiege : public WorldMapTeamAI {
public:
    int32_t targetId = 0;
    // A reset leaves the team's strategy and targets as they stand, also when it comes from the
    // base class after a lost chase.
    void ResetAI(WorldMapTeam&) override {}
    void DoCityAction(WorldMapTeam& team, int32_t hour) override;
    void MoveCoordDone(WorldMapTeam&) override {}
    void MoveTeamDone(WorldMapTeam& team) override;
    void MoveMapDone(WorldMapTeam& team) override;
    void MoveEventPlaceDone(WorldMapTeam& team) override;
    void MeetEnemy(WorldMapTeam& team, const std::string& enemyGuid) override;
    bool CanCatchTargetTeam(WorldMapTeam& team) override;
    void DoSearch(WorldMapTeam&) override;
};

class WorldMapTeamAIGather : public WorldMapTeamAI {
public:
    void ResetAI(WorldMapTeam& team) override;
    void DoCityAction(WorldMapTeam&, int32_t) override;
    void MoveCoordDone(WorldMapTeam&) override;
    void MoveTeamDone(WorldMapTeam&) override;
    void MoveMapDone(WorldMapTeam& team) override;
    void MoveEventPlaceDone(WorldMapTeam& team) override;
    // Enemies are ignored; together with the refusal below, this kind never starts a chase from
    // its own handlers.
    void MeetEnemy(WorldMapTeam&, const std::string&) override {}
    bool CanCatchTargetTeam(WorldMapTeam&) override { return false; }
    void CatchTargetTeamLost(WorldMapTeam& team) override;
    void DoSearch(WorldMapTeam&) override;
    void DoGather(WorldMapTeam&) override {}
};

class WorldMapTeamAITrade : public WorldMapTeamAI {
public:
    // Resets and city hours leave a trading team unchanged, so callers can't rely on ResetAI to
    // give it a new strategy.
    void ResetAI(WorldMapTeam&) override {}
    void DoCityAction(WorldMapTeam&, int32_t) override {}
    void MoveCoordDone(WorldMapTeam&) override;
    void MoveTeamDone(WorldMapTeam&) override;
    void MoveMapDone(WorldMapTeam& team) override;
    void MoveEventPlaceDone(WorldMapTeam& team) override;
    void MeetEnemy(WorldMapTeam&, const std::string&) override {}
    bool CanCatchTargetTeam(WorldMapTeam&) override { return false; }
    void CatchTargetTeamLost(WorldMapTeam& team) override;
    void DoSearch(WorldMapTeam&) override;
};

}  // namespace Varnok::Base
