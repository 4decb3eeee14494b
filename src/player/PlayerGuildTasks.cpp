// Guild tasks: city roles sent away from the home base until a time has passed, a number of wins
// was counted, or items were handed in. A finished task succeeds or fails by chance and may injure
// the roles sent; a succeeded task pays its pool's drop when the player confirms it.
#include <algorithm>
#include <stdexcept>

#include "battle/UnitFormulas.h"
#include "config/GuildTaskConfig.h"
#include "config/WarzoneConfig.h"
#include "core/Guid.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "core/TimeManager.h"
#include "player/PlayerData.h"
#include "units/Adventurer.h"
#include "units/RewardDrop.h"

namespace Varnok::Base {

// The guid tells apart two tasks of the same row, and countdowns are keyed by it. The row is not
// looked up here, so a bad id shows when GetTaskConfig throws.
GuildTask::GuildTask(int32_t id) : Id(id), guid(Utils::GetGuid()) {}

const Config::GuildTaskConfig& GuildTask::GetTaskConfig() const {
    const auto* row = Config::GuildTaskConfigManager::Instance().GetConfig(Id);
    if (!row) throw std::invalid_argument("guild task: no task row " + std::to_string(Id));
    return *row;
}

namespace {
bool Holds(const std::vector<int32_t>& list, int32_t id) { return std::find(list.begin(), list.end(), id) != list.end(); }
}  // namespace

// Offers rows that are not special, whose warzone (if one is needed) is completed, and that curLst
// does not hold in any state. With fewer candidates than asked for, the result is shorter;
// otherwise count of them are drawn at random.
std::vector<const Config::GuildTaskConfig*> PlayerData::GetTaskLst(const std::vector<GuildTaskPtr>& curLst,
                                                                   int32_t count) const {
    std::vector<const Config::GuildTaskConfig*> candidates;
    Config::GuildTaskConfigManager::Instance().Foreach([&](const Config::GuildTaskConfig& row) {
        if (row.isSpecialTask) return;
        if (row.needWarzoneId != 0 && !Holds(completedWarzoneLst, row.needWarzoneId)) return;
        bool held = std::any_of(curLst.begin(), curLst.end(), [&](const GuildTaskPtr& t) { return t && t->Id == row.ID; });
        if (!held) candidates.push_back(&row);
    });
    // Must come before the cast to size_t below, where a negative count would turn into a huge
    // one. UpdateTask relies on this when it asks for less than one task.
    if (count <= 0) return {};
    if (candidates.size() <= static_cast<std::size_t>(count)) return candidates;
    return Utils::RandomTool::GetRandomListItemListNoSync(candidates, count);
}

const Config::GuildTaskConfig* PlayerData::GetRandomGuildTask() const {
    auto rows = GetTaskLst(guildTaskLst, 1);
    return rows.empty() ? nullptr : rows.front();
}

// An id of -1 draws a random open row. Another id is added as given, without the held and warzone
// checks of GetTaskLst.
bool PlayerData::AddOneGuildTask(int32_t id) {
    if (id == -1) {
        const auto* row = GetRandomGuildTask();
        if (!row) return false;  // every row is held or locked: nothing to offer
        id = row->ID;
    }
    guildTaskLst.push_back(std::make_shared<GuildTask>(id));
    return true;
}

// At the limit, a random task that nobody has accepted makes room for the new one. Accepted and
// finished tasks are not pushed out, so if the list holds nothing else the call returns false and
// changes nothing.
bool PlayerData::GenerateGuildTask(int32_t id) {
    if (guildTaskLst.size() >= static_cast<std::size_t>(std::max(0, shipData->MaxGuildTaskCount()))) {
        std::vector<GuildTaskPtr> offered;
        for (const auto& t : guildTaskLst)
            if (t->State == ETaskState::None) offered.push_back(t);
        if (offered.empty()) return false;
        auto out = Utils::RandomTool::GetRandomListItemNoSync(offered);
        std::erase(guildTaskLst, out);
    }
    return AddOneGuildTask(id);
}

// Replaces the tasks not yet accepted and refills the list to two. Accepted and finished tasks
// stay and count: with one of them kept, 2 - 1 = 1 is drawn; with three, the count is -1 and none
// is. Since the old offers are dropped first, they can be drawn again.
void PlayerData::UpdateTask() {
    std::erase_if(guildTaskLst, [](const GuildTaskPtr& t) { return t->State == ETaskState::None; });
    for (const auto* row : GetTaskLst(guildTaskLst, 2 - static_cast<int32_t>(guildTaskLst.size())))
        guildTaskLst.push_back(std::make_shared<GuildTask>(row->ID));
}

// Follows the order in which warzones were completed. A task listed by two of them appears twice,
// and ids without a row are skipped.
std::vector<const Config::GuildTaskConfig*> PlayerData::GetAllTradeTask() const {
    std::vector<const Config::GuildTaskConfig*> out;
    for (int32_t warzoneId : completedWarzoneLst) {
        const auto* zone = Config::ConfigManager<Config::WarzoneConfig>::Instance().GetConfig(warzoneId);
        if (!zone) continue;
        for (int32_t taskId : zone->tradeTaskLst)
            if (const auto* row = Config::GuildTaskConfigManager::Instance().GetConfig(taskId)) out.push_back(row);
    }
    return out;
}

// Everything is checked before the task is touched, so a refusal leaves it as it was and still
// open.
bool PlayerData::AcceptGuildTask(const GuildTaskPtr& task, const std::vector<std::string>& roleGuids) {
    if (!task || task->State != ETaskState::None) return false;
    const auto& row = task->GetTaskConfig();
    if (roleGuids.size() < static_cast<std::size_t>(std::max(0, row.MinPeople)) ||
        roleGuids.size() > static_cast<std::size_t>(std::max(row.GetMaxPeople(), row.MinPeople)))
        return false;
    for (std::size_t i = 0; i < roleGuids.size(); ++i) {
        auto role = GetCityRole(roleGuids[i]);
        if (!role || !IsRoleFree(false, *role)) return false;
        // Looks for the same guid among the earlier entries. Without this, one role sent twice
        // would count as two people and be rolled for injury twice.
        if (std::find(roleGuids.begin(), roleGuids.begin() + static_cast<std::ptrdiff_t>(i), roleGuids[i]) !=
            roleGuids.begin() + static_cast<std::ptrdiff_t>(i))
            return false;
    }
    task->RoleLst = roleGuids;
    task->AcceptedDate = CurrentGameDate;
    task->State = ETaskState::Accept;
    // The start time is the real clock, which CheckServerTimeTask measures against, while
    // AcceptedDate holds the game date.
    counterDownData->AddGuildTaskCounterDown(*task, TimeManager::Instance().GetCurrentTimeTick());
    MsgManager::Instance().DispatchMsg(EEvent::GuildTaskChanged);
    return true;
}

// The time must be in ticks, like the stored start, since the difference is divided down to
// seconds.
void PlayerData::CheckServerTimeTask(int64_t time) {
    for (std::size_t i = 0; i < guildTaskLst.size(); ++i) {
        GuildTask& task = *guildTaskLst[i];
        if (task.State != ETaskState::Accept) continue;
        const auto& row = task.GetTaskConfig();
        if (row.ExpireType != EGuildTaskExpireType::ServerTime) continue;
        int64_t start = counterDownData->GetStartTime(task.guid);
        if (start == std::numeric_limits<int64_t>::max()) continue;  // no countdown: never due
        // The comparison is strict: with a costTime of 60, a task is still running at exactly 60
        // seconds.
        if ((time - start) / Common::DateTime::TicksPerSecond > row.costTime) CompleteTask(task);
    }
}

void PlayerData::CompleteBattleBuildingTask(int32_t buildingId) {
    for (std::size_t i = 0; i < guildTaskLst.size(); ++i) {
        GuildTask& task = *guildTaskLst[i];
        if (task.State != ETaskState::Accept) continue;
        const auto& row = task.GetTaskConfig();
        if (row.ExpireType != EGuildTaskExpireType::BattleWin || row.battleBuildingId != buildingId) continue;
        // Counts the win first and then compares: with battleWinTime 3, the first two wins leave
        // Process at 1 and 2 and the third finishes the task. CompleteTask moves it out of Accept,
        // so later wins no longer count.
        if (++task.Process >= row.battleWinTime) CompleteTask(task);
    }
}

void PlayerData::CompleteAreaBuildingTask(int32_t areaId) {
    for (std::size_t i = 0; i < guildTaskLst.size(); ++i) {
        GuildTask& task = *guildTaskLst[i];
        if (task.State != ETaskState::Accept) continue;
        const auto& row = task.GetTaskConfig();
        // Works like CompleteBattleBuildingTask, but the win is matched by area instead of
        // building.
        if (row.ExpireType != EGuildTaskExpireType::AreaWin || row.extraAreaId != areaId) continue;
        if (++task.Process >= row.battleWinTime) CompleteTask(task);
    }
}

// Settles the outcome without paying: the task stays in the list as Success or Fail until
// RemoveGuildTask takes it out, and CompleteGuildTask pays the reward.
void PlayerData::CompleteTask(GuildTask& task) {
    const auto& row = task.GetTaskConfig();
    auto units = GetSelectedRoleLst(task);
    float success = UnitFormulas::CalcGuildTaskSuccessRate(row, units);
    task.State = Utils::RandomTool::GetRandomBoolNoSync(success) ? ETaskState::Success : ETaskState::Fail;
    // Uses the same units as the success rate, gathered before a role is marked injured, so one
    // injury does not change the odds of the next.
    float danger = UnitFormulas::CalcGuildTaskDangerRate(row, units);
    for (const auto& guid : task.RoleLst) {
        // One roll for each role sent, made whether the task succeeded or failed. A task can thus
        // succeed with several roles hurt.
        if (!Utils::RandomTool::GetRandomBoolNoSync(danger)) continue;
        task.injuredRoleLst.push_back(guid);
        RoleInjured(guid);
    }
    MsgManager::Instance().DispatchMsg(EEvent::GuildTaskChanged);
}

// Does not look at State and does not remove the task, so the caller must call it for a succeeded
// task, and once.
void PlayerData::CompleteGuildTask(const GuildTask& task, bool applyResultRate) {
    auto reward = std::make_shared<CommonReward>();
    Utils::GenerateRewardPoolDrop(*reward, 0, task.GetTaskConfig().itemReward);
    if (applyResultRate) reward->ApplyRewardRate(GetMaxWarzoneRate());
    AddGlobalReward(reward);
}

void PlayerData::RemoveGuildTask(const GuildTaskPtr& task) {
    std::erase(guildTaskLst, task);
    // The countdown goes with the task; otherwise its entry would stay behind under a guid that no
    // task has.
    std::erase_if(counterDownData->GuildTaskCounterDownLst,
                  [&](const GuildTaskCounterDown& c) { return c.TaskGuid == task->guid; });
    MsgManager::Instance().DispatchMsg(EEvent::GuildTaskChanged);
}

// Works on accepted tasks alone. There is no reward and no injury roll, because CompleteTask is
// not run.
bool PlayerData::AbandonTask(const GuildTaskPtr& task) {
    if (!task || task->State != ETaskState::Accept) return false;
    RemoveGuildTask(task);
    return true;
}

// A guid whose city role no longer exists is left out, so the result can be shorter than RoleLst,
// and the rates are then worked out from the roles that remain.
AdventurerList PlayerData::GetSelectedRoleLst(const GuildTask& task) const {
    std::vector<RoleDataPtr> roles;
    for (const auto& guid : task.RoleLst)
        if (auto role = GetCityRole(guid)) roles.push_back(role);
    return Utils::RoleDataLstToAdventurerLst(roles);
}

float PlayerData::GetMaxWarzoneRate() const {
    // Starting at 1 means the rate never lowers a reward: with zones at 0.8 and 1.5 the result is
    // 1.5, with just the 0.8 zone it is 1.
    float best = 1.0f;
    for (int32_t id : completedWarzoneLst)
        if (const auto* zone = Config::ConfigManager<Config::WarzoneConfig>::Instance().GetConfig(id))
            best = std::max(best, zone->warzoneRate);
    return best;
}

}  // namespace Varnok::Base
