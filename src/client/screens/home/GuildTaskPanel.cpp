/*
 * The panel shows either a list handed over at opening or the player's own tasks, and redraws when
 * GuildTaskChanged is dispatched. A row takes one of three faces from its task's state. Clicking a
 * finished row shows the outcome in a box, whose answer goes to ConfirmGuildTaskResult to pay what
 * is due, remove the task and save. Rows, box and player share the same task objects, and being in
 * the player's list is what marks a result as not yet settled.
 */
#include "client/screens/home/GuildTaskPanel.h"

#include <algorithm>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/Widgets.h"
#include "client/screens/common/CounterDownItem.h"
#include "client/screens/home/GuildTaskDetailPanel.h"
#include "config/GuildTaskConfig.h"
#include "core/MsgManager.h"
#include "core/TimeManager.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

namespace {

using Base::EGuildTaskExpireType;
using Base::ETaskState;

Base::PlayerData* Player() { return Base::MainGame::playerData.get(); }

// Compares pointers and not Ids, so two tasks made from the same config row stay distinct.
bool Holds(const Base::PlayerData& player, const Base::GuildTaskPtr& task) {
    return std::find(player.guildTaskLst.begin(), player.guildTaskLst.end(), task) != player.guildTaskLst.end();
}

}  // namespace

bool ConfirmGuildTaskResult(const Base::GuildTaskPtr& task) {
    auto* player = Player();
    // A second answer to an old box finds the task gone and grants nothing again.
    if (!player || !task || !Holds(*player, task)) return false;
    if (task->State == ETaskState::Success) {
        // Items handed in paid the reward when they were handed in; a row gone from the tables
        // (an old save) pays nothing but the task still goes.
        const auto* row = Config::GuildTaskConfigManager::Instance().GetConfig(task->Id);
        // The reward is paid while the task is still in the player's list; only then is it
        // removed.
        if (row && row->ExpireType != EGuildTaskExpireType::SubmitItem) player->CompleteGuildTask(*task, true);
        player->RemoveGuildTask(task);
    } else if (task->State == ETaskState::Fail) {
        player->RemoveGuildTask(task);
    } else {
        return false;
    }
    // Both outcomes removed a task, so both are saved.
    ClientCore::Instance().SavePlayerData();
    return true;
}

void GuildTaskInfoItem::DrawToDo(const Base::GuildTaskPtr& task) {
    if (!task) return;
    const auto* row = Config::GuildTaskConfigManager::Instance().GetConfig(task->Id);
    taskNameText->SetText(row ? row->Name : std::string());
    // Both time displays are hidden first and only the timed case below turns the countdown on. A
    // row drawn again for another task would otherwise keep the old one.
    counterDown->gameObject()->SetActive(false);
    leftTimeText->gameObject()->SetActive(false);
    const auto* player = Player();
    // The row supplies the duration and the player the start time, so without either the task is
    // drawn with no countdown.
    if (row && player && task->State == ETaskState::Accept && row->ExpireType == EGuildTaskExpireType::ServerTime) {
        counterDown->SetPrefix("完成倒计时:");
        // The end is the start time stored under the task's guid plus the duration turned into
        // ticks: a costTime of 60 ends one minute after the start.
        counterDown->Init(player->counterDownData->GetStartTime(task->guid) + Base::Utils::SecondToTick(row->costTime));
        counterDown->gameObject()->SetActive(true);
    }
    switch (task->State) {
        case ETaskState::Accept:
            stateSelect->SetSelectIdx(Running);
            // Only battle tasks show progress: one win out of three adds "(1/3)".
            stateText->SetText(row && row->ExpireType == EGuildTaskExpireType::BattleWin
                                   ? Common::StrFormat("进行中({0}/{1})", task->Process, row->battleWinTime)
                                   : std::string("进行中"));
            break;
        case ETaskState::Success:
            stateSelect->SetSelectIdx(Finished);
            stateText->SetText("任务成功");
            break;
        case ETaskState::Fail:
            stateSelect->SetSelectIdx(Finished);
            stateText->SetText("任务失败");
            break;
        // Any other state is drawn as an offer, and the text is cleared so that nothing stays from
        // an earlier draw.
        default:
            stateSelect->SetSelectIdx(Offered);
            stateText->SetText("");
    }
}

void GuildTaskInfoItem::ClickDetail() {
    // Passes the shared pointer itself, which lets the detail screen find the same object in the
    // player's list and allow a dispatch.
    if (data) UIManager::Instance().Open<GuildTaskDetailPanel>({data});
}

void GuildTaskInfoItem::ClickCompleted() {
    // The box keeps its own reference, because this row may be given another task before the
    // player answers.
    const auto task = data;
    if (!task || (task->State != ETaskState::Success && task->State != ETaskState::Fail)) return;
    std::string text = task->State == ETaskState::Fail ? "任务失败!" : "任务成功!";
    if (!task->injuredRoleLst.empty())
        text += "\r\n" + Common::StrFormat("{0}人负伤", static_cast<int32_t>(task->injuredRoleLst.size()));
    auto confirm = [task] { ConfirmGuildTaskResult(task); };
    // The same action goes in both callback places. Should it run twice, the second run finds the
    // task gone and does nothing.
    GameHelper::ShowConfirmMessageBox(text, confirm, confirm);
}

void GuildTaskInfoItem::ClickAbandon() {
    auto* player = Player();
    // The hint and the save follow only when the player's data reports that the task was really
    // given up.
    if (!player || !data || !player->AbandonTask(data)) return;
    GameHelper::ShowHint("放弃任务！");
    ClientCore::Instance().SavePlayerData();
}

void GuildTaskPanel::OnOpen() {
    if (!guildTaskLst_) guildTaskLst_ = UIList<Base::GuildTaskPtr, GuildTaskInfoItem>::Create(guildTaskLstRoot, false);
    // A list handed over, even an empty one, is shown as it is; none shows the player's own.
    const auto* list = std::any_cast<PanelArgs>(&ExtraParam);
    // With PanelArgs, "given" means at least one argument, and that argument may itself be an
    // empty list. Any other stored value counts as given too, while an empty ExtraParam does not.
    tasksGiven_ = list ? !list->empty() : ExtraParam.has_value();
    Refresh();
}

void GuildTaskPanel::AddListeners() {
    // A hand-in on the detail screen dispatches this message, so its row changes here without
    // reopening the list.
    AddListener(Base::EEvent::GuildTaskChanged, [this](const Base::MsgParam&) { Refresh(); });
}

void GuildTaskPanel::Refresh() {
    if (tasksGiven_) {
        // The same handed-over list is used at every redraw, but its tasks are shared objects, so
        // their current state is shown.
        taskLst = args.tasks;
    } else {
        const auto* player = Player();
        taskLst = player ? player->guildTaskLst : std::vector<Base::GuildTaskPtr>{};
    }
    guildTaskLst_->Init(taskLst);
}

// A new game's offers, one of them sent out, one won and one lost, so every row face shows.
static PanelArgs GuildTaskPreview() {
    auto* player = Player();
    if (!player) return PanelArgs{};
    if (player->guildTaskLst.empty()) player->UpdateTask();
    // Empty arguments mean that no list was given, which makes the panel show the player's own
    // tasks.
    return PanelArgs{};
}

VARNOK_CLASSES(GuildTaskPanel) {
    Engine::Registry::Register<GuildTaskInfoItem>("GuildTaskInfoItem", "BaseUIItem")
        .Field("taskNameText", &GuildTaskInfoItem::taskNameText).Required()
        .Field("counterDown", &GuildTaskInfoItem::counterDown).Required()
        .Field("leftTimeText", &GuildTaskInfoItem::leftTimeText).Required()
        .Field("stateText", &GuildTaskInfoItem::stateText).Required()
        .Field("stateSelect", &GuildTaskInfoItem::stateSelect).Required()
        .Bind("ClickDetail", &GuildTaskInfoItem::ClickDetail)
        .Bind("ClickCompleted", &GuildTaskInfoItem::ClickCompleted)
        .Bind("ClickAbandon", &GuildTaskInfoItem::ClickAbandon);
}

VARNOK_SCREEN(GuildTaskPanel) {
    // Not required, because leaving it out is how the player's own list is chosen.
    screen.Arg("tasks", &GuildTaskPanel::Args::tasks)
        .Field("guildTaskLstRoot", &GuildTaskPanel::guildTaskLstRoot).Required()
        .Bind("ClickClose", &GuildTaskPanel::ClickClose)
        .Preview(GuildTaskPreview);
}

}  // namespace Varnok::Client
