/*
 * Drives a team on the older map as a state machine: the strategy says what the team is doing, and
 * its AI object decides what follows when a walk, chase or search ends. The hourly update handles
 * steps on the cell grid and calls the AI, while arrivals at teams, maps and event places come in
 * through the AI's Done handlers. Those handlers do not fight or enter by themselves; they queue a
 * battle or an entry with the world services and set the action flag, which holds the hourly
 * update back while it is set. Queueing needs the team to be owned by a shared_ptr. The AI object
 * is not saved but made again from aiType after loading.
 */
#include "world/older/WorldMapTeam.h"

#include <algorithm>
#include <cstdlib>

#include "config/ProfessionConfig.h"
#include "config/TaskConfig.h"
#include "core/DebugInfo.h"
#include "core/Guid.h"
#include "core/MsgManager.h"
#include "player/Task.h"
#include "units/Adventurer.h"
#include "world/older/WarDraws.h"
#include "world/older/WorldEventPlace.h"
#include "world/older/WorldMapInstance.h"
#include "world/older/WorldMapTeamAI.h"
#include "world/older/WorldMapUtils.h"

namespace Varnok::Base {

namespace {

// A patrol keeps the chase while within this Manhattan distance of its centre.
constexpr int32_t kCatchRange = 9;
// Added to the team's view, in units of the world plane rather than grid cells.
constexpr int32_t kSiegeChaseMargin = 50;

// One finder serves all teams. As a function-local static it is built on first use, so it can be
// set from other static initialisers without depending on their order.
WorldMapTeam::TaskFinder& TaskFinderSlot() {
    static WorldMapTeam::TaskFinder finder;
    return finder;
}

void Log(const std::string& line) { DebugInfo::Log(line); }

}  // namespace

// Used for log lines only; a value outside the enum, such as one read from a bad save, gives an
// empty text.
const char* StrategyName(EWorldTeamStrategy s) {
    switch (s) {
        case EWorldTeamStrategy::Stationed: return "Stationed";
        case EWorldTeamStrategy::Move: return "Move";
        case EWorldTeamStrategy::Catch: return "Catch";
        case EWorldTeamStrategy::Back: return "Back";
        case EWorldTeamStrategy::Enter: return "Enter";
        case EWorldTeamStrategy::Search: return "Search";
        case EWorldTeamStrategy::MoveMap: return "MoveMap";
        case EWorldTeamStrategy::MoveEventPlace: return "MoveEventPlace";
        case EWorldTeamStrategy::Gather: return "Gather";
        case EWorldTeamStrategy::CityAction: return "CityAction";
    }
    return "";
}

// ---- records queued with the world ----

BattleInfo::BattleInfo(std::shared_ptr<WorldMapTeam> attacker, std::shared_ptr<WorldMapTeam> defender)
    : attackerGuid(attacker ? attacker->guid : std::string()), defenderGuid(defender ? defender->guid : std::string()),
      maxTurn(WarDraws::NextRange(5, 11)), type(EBattleInfoType::TeamVsTeam), attackTeam(std::move(attacker)),
      defendTeam(std::move(defender)) {}

BattleInfo::BattleInfo(std::shared_ptr<WorldMapTeam> attacker, std::shared_ptr<WorldMapInstance> target)
    : type(EBattleInfoType::TeamVsCity), attackTeam(std::move(attacker)), city(std::move(target)) {}

// ---- the team ----

WorldMapTeam::WorldMapTeam() = default;
WorldMapTeam::~WorldMapTeam() = default;

WorldMapTeam::WorldMapTeam(std::string name_, EWorldTeamType type, EWorldTeamAI ai, CoordFloat coord_, float speed_)
    : guid(Utils::GetGuid()), coord(coord_), name(std::move(name_)), speed(speed_), teamType(type), aiType(ai),
      prevCoord(coord_) {
    // No shared_ptr owns the team yet, so a ResetAI that called shared_from_this would throw here.
    // The pos, armies and task are also still at their defaults: a patrol picks its first target
    // around the default pos, and a cell set later needs InitAi(true) again to become the centre.
    InitAi(true);
}

void WorldMapTeam::SetTaskFinder(TaskFinder finder) { TaskFinderSlot() = std::move(finder); }

// Replaces the AI object by one that fits aiType, or by null when the type has none. Without the
// reset, the strategy, targets and hour counters stay as they are.
void WorldMapTeam::InitAi(bool resetFlag) {
    teamAI = WorldMapTeamAI::Make(*this);
    if (teamAI && resetFlag) teamAI->ResetAI(*this);
}

void WorldMapTeam::SetTeamForce(std::vector<SiegeArmyConfigPtr> list) {
    armies = std::move(list);
    for (const auto& army : armies)
        if (army) army->SetLeaders();
}

void WorldMapTeam::SaveDatas() { warehouse.SaveItems(); }

// Restores what is derived from the saved fields: the live items, each army's leaders and the AI.
// Passing false lets the team go on with the strategy it was saved in.
void WorldMapTeam::LoadDatas() {
    warehouse.LoadItems();
    for (const auto& army : armies)
        if (army) army->SetLeaders();
    InitAi(false);
}

// Zero means the open map, any other id a place the team is inside. The field is set before the
// message goes out, so listeners already read the new value. Locking the weak pointer gives null,
// where shared_from_this would throw, for a team no shared_ptr owns.
void WorldMapTeam::SetEnterMapId(int32_t mapId) {
    enterMapId = mapId;
    MsgManager::Instance().DispatchMsg(mapId != 0 ? EEvent::TeamDisappear : EEvent::TeamAppear,
                                       MsgParam::Of(weak_from_this().lock()));
}

void WorldMapTeam::Update(int32_t hour) {
    if (aiType != EWorldTeamAI::None) UpdateBattleTeam(hour);
}

// Runs one pass for each hour. An early return drops the hours left and does not count the current
// one: with 3 hours and a target one cell away, the first pass steps, the second reports the
// arrival and the third is not run.
void WorldMapTeam::UpdateBattleTeam(int32_t hour) {
    if (actionFlag || hour <= 0) return;
    for (int32_t pass = 0; pass < hour; ++pass) {
        isMoving = false;
        WorldMapTeamAI* ai = teamAI.get();
        switch (strategy) {
            case EWorldTeamStrategy::Stationed: Log("先不做"); break;
            case EWorldTeamStrategy::Move:
                // The chase check comes before the arrival test, so a team that spots an enemy on
                // its target cell does not report the arrival.
                if (ai && ai->CheckCatch(*this)) return;
                if (pos == targetPos) {
                    // The callback runs before the AI handler, so it still sees the Move strategy;
                    // a patrol's handler switches to Search.
                    MoveDoneEvent();
                    if (ai) ai->MoveCoordDone(*this);
                    Log(name + "到达巡逻位置");
                    return;
                }
                MoveToTargetPos();
                break;
            case EWorldTeamStrategy::Catch:
                // This only tests whether the chase may go on and moves nothing on the grid. When
                // it fails, CatchTargetTeam has already let the AI react to the loss.
                if (!ai || !ai->CatchTargetTeam(*this)) return;
                break;
            case EWorldTeamStrategy::Search:
                if (ai && ai->CheckCatch(*this)) return;
                if (ai) ai->DoSearch(*this);
                break;
            case EWorldTeamStrategy::Gather:
                if (ai) ai->DoGather(*this);
                break;
            case EWorldTeamStrategy::CityAction:
                if (ai) ai->DoCityAction(*this, hour);
                break;
            // Back, Enter, MoveMap and MoveEventPlace only count their hours here; their arrivals
            // reach the AI through the MoveMapDone and MoveEventPlaceDone handlers.
            default: break;
        }
        ++curStrategyHour;
    }
}

void WorldMapTeam::MoveToTargetPos() {
    // A target off the map can never be reached: the walk stops where the team stands.
    if (!WorldMapServices::Instance().InBounds(targetPos)) {
        Log(name + "目标不可到达:" + targetPos.ToString());
        // With target and position equal, the next Move pass treats the walk as finished, and the
        // AI chooses what to do next.
        targetPos = pos;
        return;
    }
    // One cell an hour, first along x and then along y, never diagonally: from 3,5 to 5,4 the team
    // passes 4,5 and 5,5 and arrives after three steps.
    if (pos.x != targetPos.x) pos.x += targetPos.x > pos.x ? 1 : -1;
    else if (pos.y != targetPos.y) pos.y += targetPos.y > pos.y ? 1 : -1;
    if (teamAI) teamAI->AfterMove(*this);
}

void WorldMapTeam::MoveDoneEvent() {
    if (moveDoneEvent) moveDoneEvent();
}

// Asking for the current strategy changes nothing, so its hours run on. A real change clears both
// the hour count and the chase pause, but leaves curStrategyMaxHour to the caller.
void WorldMapTeam::ChangeStrategy(EWorldTeamStrategy next) {
    if (next == strategy) return;
    strategy = next;
    curStrategyHour = 0;
    curCatchIdleHour = 0;
    Log(name + "切换到状态" + StrategyName(next));
}

// Makes the cell the new patrol centre and draws one of the cells around it as the next target.
// The centre itself is not among them; if no cell is in bounds, the old target stays.
void WorldMapTeam::SetPatrolAround(Coordinate centre, bool catchCD) {
    patrolAroundPos = centre;
    const auto cells = WorldMapServices::Instance().GetAroundCoords(centre, WorldMapServices::PatrolDistance);
    if (!cells.empty()) targetPos = cells[static_cast<std::size_t>(WarDraws::NextRange(0, static_cast<int32_t>(cells.size())))];
    ChangeStrategy(EWorldTeamStrategy::Move);
    // Must follow ChangeStrategy, which would set the pause back to zero.
    if (catchCD) curCatchIdleHour = catchIdleTime;
}

// Home is named by map id and event place guid; the pointers to them are set separately, through
// SetTargets. Setting targetPos to the current cell drops any grid walk still under way.
void WorldMapTeam::SetBackToCity() {
    ChangeStrategy(EWorldTeamStrategy::Back);
    targetMapId = belongededMapId;
    targetEventPlaceGuid = belongedEventPlace;
    targetPos = pos;
    Log("TODO 直接设置目标地让自己消失");
}

// The target is a point on the plane, not a grid cell, and targetPos stays untouched.
// UpdateBattleTeam clears isMoving at the start of each pass.
void WorldMapTeam::SetPlayerMoveTargetPos(CoordFloat target, const std::string& guid_) {
    targetTeamGuid = guid_;
    targetCoord = target;
    isMoving = true;
}

// Player, guild and kingdom teams form one side and monsters the other. A task team has side 0 and
// is nobody's enemy, and two monster teams do not fight each other.
bool WorldMapTeam::IsEnemy(const WorldMapTeam& other) const {
    auto side = [](EWorldTeamType t) {
        switch (t) {
            case EWorldTeamType::Monster: return 1;
            case EWorldTeamType::Task: return 0;
            default: return 2;  // Player, PlayerGuild, Kindom
        }
    };
    const int a = side(teamType);
    const int b = side(other.teamType);
    return a != 0 && b != 0 && a != b;
}

// Gives an owner code that can be compared with a place's owner, as the siege AI does to tell its
// own side's places from targets.
int32_t WorldMapTeam::GetGuild() const {
    switch (teamType) {
        case EWorldTeamType::Player:
        case EWorldTeamType::PlayerGuild: return OwnerPlayer;
        case EWorldTeamType::Monster: return OwnerEnemy;
        default: return OwnerNeutral;
    }
}

// Measures the team's own distance from its patrol centre, not the distance to its prey. With the
// centre at 10,10, cell 15,14 is 9 away and still inside, while 15,15 is out.
bool WorldMapTeam::CheckOutCatchRange() const {
    return std::abs(pos.x - patrolAroundPos.x) + std::abs(pos.y - patrolAroundPos.y) > kCatchRange;
}

// A task once found is kept, and a later change of targetTaskGuid has no effect while targetTask
// is set. A failed search is not remembered, so the next call asks the finder again.
std::shared_ptr<Task> WorldMapTeam::GetTargetTask() {
    if (targetTask) return targetTask;
    if (targetTaskGuid.empty() || !TaskFinderSlot()) return nullptr;
    targetTask = TaskFinderSlot()(targetTaskGuid);
    return targetTask;
}

// Replaces all three targets together, so a null argument drops the old target of that kind.
void WorldMapTeam::SetTargets(std::shared_ptr<WorldMapTeam> team, std::shared_ptr<WorldMapInstance> map,
                              std::shared_ptr<WorldEventPlace> place) {
    targetTeam = team;
    targetMap = std::move(map);
    targetEventPlace = std::move(place);
}

// Only queues the entry; the team is not inside until the world settles it. A null map is logged
// and nothing is queued.
void WorldMapTeam::NonPlayerEnterMapItem(const std::shared_ptr<WorldMapInstance>& map) {
    if (!map) {
        DebugInfo::Error("进城操作错误：城市不存在！");
        return;
    }
    WorldMapServices::Instance().AddEnterCityEvent({shared_from_this(), EEnterPlaceType::City, map, nullptr});
}

void WorldMapTeam::NonPlayerEnterMapItem(const std::shared_ptr<WorldEventPlace>& place) {
    if (!place) {
        DebugInfo::Error("进城操作错误：eventPlace不存在！");
        return;
    }
    WorldMapServices::Instance().AddEnterCityEvent({shared_from_this(), EEnterPlaceType::Fort, nullptr, place});
}

int32_t WorldMapTeam::GetTotalPower() const { return Utils::CalcTotalPower(armies, teamLevel); }

// Collects levels from two sources: the profession rows of the army's soldiers, and the skills its
// members have acquired. Only adventurer armies count, and equal levels are kept as separate
// entries.
std::vector<int32_t> WorldMapTeam::GetAdventureSkillLevelList(int32_t skillType) const {
    std::vector<int32_t> levels;
    for (const auto& army : armies) {
        if (!army || army->armyType != EArmyType::Adventurer) continue;
        for (const auto& siege : army->siegeArmies) {
            if (!siege || siege->soldierID == 0) continue;
            const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(siege->soldierID);
            if (!row) continue;
            // The two row lists are matched by index. With skills 3 and 7 but a single level,
            // skill 7 has no partner and is left out.
            for (std::size_t i = 0; i < row->AdventureSkills.size(); ++i)
                if (row->AdventureSkills[i] == skillType && i < row->AdventureSkillLevels.size())
                    levels.push_back(row->AdventureSkillLevels[i]);
        }
        for (const auto& member : army->memberDatas) {
            if (!member) continue;
            for (const auto& skill : member->acquiredAdventureSkills)
                if (skill && skill->skillId == skillType) levels.push_back(skill->level);
        }
    }
    return levels;
}

// Zero stands for a team without the skill, since max_element must not be dereferenced on an empty
// list.
int32_t WorldMapTeam::GetMaxAdventureSkillLevel(int32_t skillType) const {
    const auto levels = GetAdventureSkillLevelList(skillType);
    return levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end());
}

void WorldMapTeam::ShareExp(int32_t totalExp) {
    std::size_t count = 0;
    for (const auto& army : armies)
        if (army) count += army->memberDatas.size();
    // Also guards the division below.
    if (count == 0) return;
    // Integer division drops the remainder: 100 among 3 members gives 33 each, and 1 is not handed
    // out.
    const int32_t share = totalExp / static_cast<int32_t>(count);
    for (const auto& army : armies) {
        if (!army) continue;
        for (auto& member : army->memberDatas) {
            if (!member) continue;
            auto unit = Utils::GetAdventurerFromData(*member);
            unit->AddExp(share);
            // The member gets a new record built from the changed unit, so a pointer taken before
            // this call still refers to the old one.
            member = std::make_shared<SerializableRoleData>(*unit);
        }
    }
}

// ---- factories ----

namespace Utils {

// The constructor has already reset the AI when the force and level are set, so a ResetAI cannot
// rely on either.
WorldMapTeamPtr CreateAdventurerTeam(int32_t level, std::vector<SiegeArmyConfigPtr> armyConfigs, CoordFloat coord,
                                     const std::string& name, EWorldTeamType teamType, EWorldTeamAI teamAI) {
    auto team = std::make_shared<WorldMapTeam>(name, teamType, teamAI, coord, 0.0f);
    team->SetTeamForce(std::move(armyConfigs));
    team->teamLevel = level;
    return team;
}

// A task team gets a marked name and no AI, so Update leaves it alone; monster teams of other
// types go on patrol.
WorldMapTeamPtr CreateMonsterTeam(int32_t level, int32_t rank, CoordFloat coord, const std::string& name,
                                  EWorldTeamType teamType) {
    auto armies = CreateMonsterArmy(level, rank);
    const bool task = teamType == EWorldTeamType::Task;
    auto team = std::make_shared<WorldMapTeam>(task ? "[任务]" + name : name, teamType,
                                               task ? EWorldTeamAI::None : EWorldTeamAI::Patrol, coord, 0.0f);
    team->SetTeamForce(std::move(armies));
    team->teamLevel = level;
    return team;
}

std::vector<SiegeArmyConfigPtr> SplitTeam(WorldMapTeam& team, float splitRate) { return SplitTeam(team.armies, splitRate); }

}  // namespace Utils

// ---- AI ----

std::unique_ptr<WorldMapTeamAI> WorldMapTeamAI::Make(WorldMapTeam& team) {
    // A type without an AI gives null, which callers have to check before using the result.
    switch (team.aiType) {
        case EWorldTeamAI::Patrol: return std::make_unique<WorldMapTeamAIPatrol>(team);
        case EWorldTeamAI::Mission: return std::make_unique<WorldMapTeamAIMission>(team);
        case EWorldTeamAI::Gather: return std::make_unique<WorldMapTeamAIGather>();
        case EWorldTeamAI::Trade: return std::make_unique<WorldMapTeamAITrade>();
        case EWorldTeamAI::Explore: return std::make_unique<WorldMapTeamAIExplore>();
        case EWorldTeamAI::Siege: return std::make_unique<WorldMapTeamAISiege>();
        default: return nullptr;
    }
}

void WorldMapTeamAI::TargetLost(WorldMapTeam& team) { team.SetBackToCity(); }

// Tests the chasing team itself first: one that is inside a place or disbanded gives up whatever
// the AI's own rule says. On a loss the AI's reaction has run before false is returned.
bool WorldMapTeamAI::CatchTargetTeam(WorldMapTeam& team) {
    if (team.enterMapId == 0 && !team.isDisband && CanCatchTargetTeam(team)) return true;
    CatchTargetTeamLost(team);
    return false;
}

namespace {

void QueueBattle(WorldMapTeam& team) {
    WorldMapServices::Instance().AddBattleInfo(BattleInfo(team.shared_from_this(), team.GetTargetTeam()));
    // Keeps UpdateBattleTeam from acting, and from queueing the same battle again, while the fight
    // waits to be settled.
    team.SetActionFlag(true);
}

void EnterMap(WorldMapTeam& team) {
    team.NonPlayerEnterMapItem(team.GetTargetMap());
    team.SetActionFlag(true);
}

void EnterPlace(WorldMapTeam& team) {
    team.NonPlayerEnterMapItem(team.GetTargetEventPlace());
    team.SetActionFlag(true);
}

// For a team already in Catch only the target changes; ChangeStrategy then does nothing and the
// chase hours run on.
void Chase(WorldMapTeam& team, const std::string& enemyGuid) {
    team.targetTeamGuid = enemyGuid;
    team.ChangeStrategy(EWorldTeamStrategy::Catch);
}

// A city action on the open map has no city to act in: the team stands and its AI starts over, so
// a team left in CityAction never repeats the hour without end.
void OpenMapCityAction(WorldMapTeamAI& ai, WorldMapTeam& team) {
    if (team.enterMapId != 0) {
        Log(team.name + "执行城内操作");
        return;
    }
    // Stationed is what remains if ResetAI chooses no strategy; a patrol's reset replaces it with
    // Move at once.
    team.ChangeStrategy(EWorldTeamStrategy::Stationed);
    ai.ResetAI(team);
}

// UpdateBattleTeam does not catch this exception, so a team must not be given a strategy whose
// handler its AI lacks.
[[noreturn]] void Unsupported(const char* kind, const char* op) {
    throw NotSupported(std::string(kind) + " team AI has no " + op);
}

// The Search returned without a task is only a filler, so callers have to look at found before
// they act on it.
ERandomTaskTargetType TaskTarget(WorldMapTeam& team, bool& found) {
    found = false;
    auto task = team.GetTargetTask();
    const auto* detail = task ? task->GetTaskDetailConfig() : nullptr;
    if (!detail) return ERandomTaskTargetType::Search;
    found = true;
    return detail->TargetType;
}

}  // namespace

// Patrol
WorldMapTeamAIPatrol::WorldMapTeamAIPatrol(const WorldMapTeam& team) {
    // The list is rebuilt from the team's news, so it survives the new AI made after loading. Only
    // the first guid of each discovery is taken.
    for (const auto& news : team.newsList)
        if (news && news->newsType == ENewsType::DiscoveryRes && !news->guidList.empty())
            discoveryedResGuidList.push_back(news->guidList.front());
}
void WorldMapTeamAIPatrol::ResetAI(WorldMapTeam& team) { team.SetPatrolAround(team.pos, false); }
void WorldMapTeamAIPatrol::DoCityAction(WorldMapTeam& team, int32_t) { OpenMapCityAction(*this, team); }
void WorldMapTeamAIPatrol::MoveCoordDone(WorldMapTeam& team) {
    // The upper bound is exclusive, so the search lasts 2 to 7 hours.
    team.curStrategyMaxHour = WarDraws::NextRange(2, 8);
    team.ChangeStrategy(EWorldTeamStrategy::Search);
}
void WorldMapTeamAIPatrol::MoveTeamDone(WorldMapTeam& team) { QueueBattle(team); }
void WorldMapTeamAIPatrol::MoveMapDone(WorldMapTeam& team) {
    if (team.strategy == EWorldTeamStrategy::Back) EnterMap(team);
}
void WorldMapTeamAIPatrol::MoveEventPlaceDone(WorldMapTeam& team) {
    if (team.strategy == EWorldTeamStrategy::Back) EnterMap(team);
}
void WorldMapTeamAIPatrol::MeetEnemy(WorldMapTeam& team, const std::string& guid) { Chase(team, guid); }
bool WorldMapTeamAIPatrol::CanCatchTargetTeam(WorldMapTeam& team) { return !team.CheckOutCatchRange(); }
// Goes back to the old centre instead of the cell where the chase ended, so repeated chases do not
// shift the patrol. The pause set here starts at catchIdleTime.
void WorldMapTeamAIPatrol::CatchTargetTeamLost(WorldMapTeam& team) { team.SetPatrolAround(team.patrolAroundPos, true); }

// Explore
void WorldMapTeamAIExplore::ResetAI(WorldMapTeam& team) { team.SetPatrolAround(team.pos, false); }
void WorldMapTeamAIExplore::DoCityAction(WorldMapTeam& team, int32_t) { OpenMapCityAction(*this, team); }
void WorldMapTeamAIExplore::MoveTeamDone(WorldMapTeam& team) { QueueBattle(team); }
void WorldMapTeamAIExplore::MoveEventPlaceDone(WorldMapTeam& team) {
    if (team.strategy == EWorldTeamStrategy::Back) EnterPlace(team);
}
void WorldMapTeamAIExplore::MeetEnemy(WorldMapTeam& team, const std::string& guid) { Chase(team, guid); }
bool WorldMapTeamAIExplore::CanCatchTargetTeam(WorldMapTeam& team) { return !team.CheckOutCatchRange(); }
void WorldMapTeamAIExplore::DoSearch(WorldMapTeam&) { Unsupported("Explore", "DoSearch"); }

// Mission
void WorldMapTeamAIMission::ResetAI(WorldMapTeam& team) {
    bool found = false;
    const ERandomTaskTargetType target = TaskTarget(team, found);
    // A team without a known task keeps its strategy, as happens when the constructor resets the
    // AI before a task is assigned.
    if (!found) return;
    auto task = team.GetTargetTask();
    // A kill task chases a team; every other target type walks to the task's map first.
    if (target == ERandomTaskTargetType::Kill) {
        team.targetTeamGuid = task->targetGuid;
        team.ChangeStrategy(EWorldTeamStrategy::Catch);
    } else {
        team.targetMapId = task->targetWorldMapId;
        team.ChangeStrategy(EWorldTeamStrategy::MoveMap);
    }
}
void WorldMapTeamAIMission::DoCityAction(WorldMapTeam& team, int32_t) { Log(team.name + "执行城内操作"); }
void WorldMapTeamAIMission::MoveTeamDone(WorldMapTeam& team) {
    bool found = false;
    if (TaskTarget(team, found) == ERandomTaskTargetType::Kill && found) QueueBattle(team);
}
void WorldMapTeamAIMission::MoveMapDone(WorldMapTeam& team) {
    // Checked before the task, so arriving home enters the city and does not complete the task a
    // second time.
    if (team.strategy == EWorldTeamStrategy::Back) {
        EnterMap(team);
        return;
    }
    bool found = false;
    const ERandomTaskTargetType target = TaskTarget(team, found);
    if (!found) return;
    if (target == ERandomTaskTargetType::Search) {
        team.GetTargetTask()->TaskComplete(false);
        team.SetBackToCity();
    } else if (target == ERandomTaskTargetType::Defense) {
        Log("待实现，执行防守任务");
    }
}
void WorldMapTeamAIMission::MoveEventPlaceDone(WorldMapTeam&) { Unsupported("Mission", "MoveEventPlaceDone"); }
void WorldMapTeamAIMission::MeetEnemy(WorldMapTeam& team, const std::string& guid) { Chase(team, guid); }
void WorldMapTeamAIMission::CatchTargetTeamLost(WorldMapTeam& team) {
    Log("丢失目标，回城");
    team.SetBackToCity();
}
void WorldMapTeamAIMission::DoSearch(WorldMapTeam&) { Unsupported("Mission", "DoSearch"); }

// Siege
void WorldMapTeamAISiege::DoCityAction(WorldMapTeam& team, int32_t) { OpenMapCityAction(*this, team); }
void WorldMapTeamAISiege::MoveTeamDone(WorldMapTeam& team) { QueueBattle(team); }
void WorldMapTeamAISiege::MoveMapDone(WorldMapTeam& team) {
    // Only the march to the target counts as an arrival here.
    if (team.strategy != EWorldTeamStrategy::MoveMap) return;
    const auto map = team.GetTargetMap();
    if (map && map->owner == team.GetGuild()) {
        // Leaving MoveMap makes the guard above ignore a repeated arrival, so the entry is not
        // queued twice.
        team.ChangeStrategy(EWorldTeamStrategy::Back);
        team.NonPlayerEnterMapItem(map);
        return;
    }
    WorldMapServices::Instance().AddBattleInfo(BattleInfo(team.shared_from_this(), map));
    team.SetActionFlag(true);
}
void WorldMapTeamAISiege::MoveEventPlaceDone(WorldMapTeam& team) {
    if (team.strategy == EWorldTeamStrategy::Back) EnterPlace(team);
}
void WorldMapTeamAISiege::MeetEnemy(WorldMapTeam& team, const std::string& guid) { Chase(team, guid); }
// Unlike a patrol, a siege team has no centre to stay near and measures the distance to its target
// on the plane. Comparing squares avoids a root, and the limit itself is outside: with view 100
// the range is 150, and a target 90 and 120 away is lost.
bool WorldMapTeamAISiege::CanCatchTargetTeam(WorldMapTeam& team) {
    const auto target = team.GetTargetTeam();
    if (!target) return false;
    const float dx = target->coord.x - team.coord.x;
    const float dy = target->coord.y - team.coord.y;
    const float range = team.view + kSiegeChaseMargin;
    return dx * dx + dy * dy < range * range;
}
void WorldMapTeamAISiege::DoSearch(WorldMapTeam&) { Unsupported("Siege", "DoSearch"); }

// Gather
void WorldMapTeamAIGather::ResetAI(WorldMapTeam& team) { team.ChangeStrategy(EWorldTeamStrategy::MoveEventPlace); }
void WorldMapTeamAIGather::DoCityAction(WorldMapTeam&, int32_t) { Unsupported("Gather", "DoCityAction"); }
void WorldMapTeamAIGather::MoveCoordDone(WorldMapTeam&) { Unsupported("Gather", "MoveCoordDone"); }
void WorldMapTeamAIGather::MoveTeamDone(WorldMapTeam&) { Unsupported("Gather", "MoveTeamDone"); }
void WorldMapTeamAIGather::MoveMapDone(WorldMapTeam& team) {
    if (team.strategy == EWorldTeamStrategy::Back) EnterMap(team);
    else DebugInfo::Error("这里没处理");
}
void WorldMapTeamAIGather::MoveEventPlaceDone(WorldMapTeam& team) {
    // ChangeStrategy does not reset this limit, so it is set for each new gathering.
    team.curStrategyMaxHour = 4;
    team.ChangeStrategy(EWorldTeamStrategy::Gather);
}
void WorldMapTeamAIGather::CatchTargetTeamLost(WorldMapTeam& team) { team.SetBackToCity(); }
void WorldMapTeamAIGather::DoSearch(WorldMapTeam&) { Unsupported("Gather", "DoSearch"); }

// Trade
void WorldMapTeamAITrade::MoveCoordDone(WorldMapTeam&) { Unsupported("Trade", "MoveCoordDone"); }
void WorldMapTeamAITrade::MoveTeamDone(WorldMapTeam&) { Unsupported("Trade", "MoveTeamDone"); }
void WorldMapTeamAITrade::MoveMapDone(WorldMapTeam& team) {
    // A trade team enters on the way out as well as on the way home, where a gathering team enters
    // only when going back.
    if (team.strategy == EWorldTeamStrategy::Enter || team.strategy == EWorldTeamStrategy::Back) EnterMap(team);
    else DebugInfo::Error("这里没处理");
}
void WorldMapTeamAITrade::MoveEventPlaceDone(WorldMapTeam& team) {
    team.curStrategyMaxHour = 4;
    team.ChangeStrategy(EWorldTeamStrategy::Gather);
}
void WorldMapTeamAITrade::CatchTargetTeamLost(WorldMapTeam& team) { team.SetBackToCity(); }
void WorldMapTeamAITrade::DoSearch(WorldMapTeam&) { Unsupported("Trade", "DoSearch"); }

}  // namespace Varnok::Base
