/*
 * Opening the screen finds the task's config row, builds the slots in dataLst from the task's
 * state and draws the texts from both. While the task is still an offer, a click on a slot opens
 * the role picker, whose callback writes the chosen record into dataLst and has both chances
 * computed again from that vector. ClickSend turns the filled slots into guids for the player to
 * accept, while ClickSubmitItemLst takes the item cost and completes the task at once. Both check
 * the task's state again at the click, then save and close on success.
 */
#include "client/screens/home/GuildTaskDetailPanel.h"

#include <algorithm>
#include <cmath>

#include "battle/UnitFormulas.h"
#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/Widgets.h"
#include "client/screens/common/SelectMultiRolePanel.h"
#include "config/AreaConfig.h"
#include "config/BuildingConfig.h"
#include "config/ConfigManager.h"
#include "config/GuildTaskConfig.h"
#include "config/ItemConfig.h"
#include "config/RewardPoolConfig.h"
#include "core/DebugInfo.h"
#include "core/MsgManager.h"
#include "core/TimeManager.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "player/Warehouse.h"
#include "units/Adventurer.h"
#include "world/MainGame.h"

namespace Varnok::Client {

namespace {

using Base::EGuildTaskExpireType;
using Base::ETaskState;

// Null when no game is loaded, so callers test it. MainGame keeps the ownership.
Base::PlayerData* Player() { return Base::MainGame::playerData.get(); }

// Empty slots are dropped here, so the formulas see only the roles really placed: four slots with
// two filled give two records to convert.
std::vector<std::shared_ptr<Base::Adventurer>> SlotUnits(const std::vector<ChooseRoleData>& slots) {
    std::vector<Base::RoleDataPtr> records;
    for (const auto& slot : slots)
        if (slot.hasRole && slot.roleData) records.push_back(slot.roleData);
    return Base::Utils::RoleDataLstToAdventurerLst(records);
}

// The separator goes before every line but the first: "a" and "b" joined by ", " give "a, b", and
// no lines give an empty string.
std::string Join(const std::vector<std::string>& lines, const std::string& by) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? by : std::string()) + lines[i];
    return out;
}

// Rounds to the nearest whole percent: 0.126 gives 13, where a plain cast would cut it to 12.
int32_t Percent(float rate) { return static_cast<int32_t>(std::lround(rate * 100.0f)); }

}  // namespace

// ---------------- the reward bar ----------------

int32_t RewardPoolConfigResBar::ApplyRewardRate(int32_t itemId, int32_t count, float rate) {
    const auto* row = Config::ItemConfigManager::GetConfig(itemId);
    // An item without a config row is treated like a non-score item and keeps its count.
    if (!row || row->Type != Base::ItemType::Score) return count;
    // The product is formed in double because a float holds whole numbers exactly only up to
    // 16,777,216. A count of 7 at a rate of 1.5 gives 10.5 and comes out as 10.
    return static_cast<int32_t>(std::trunc(static_cast<double>(count) * static_cast<double>(rate)));
}

// Makes new ItemData objects for display, so the scaled counts never reach the shared config row.
// Without a row, Show still runs with an empty list.
void RewardPoolConfigResBar::Refresh() {
    std::vector<Base::ItemDataPtr> items;
    if (rewardConfig) {
        // The min keeps a pool that shows one item from reading index 0 when it has none: size 0
        // shows 0, size 3 shows 1.
        const std::size_t shown = rewardConfig->onlyOneItem ? std::min<std::size_t>(1, rewardConfig->items.size())
                                                            : rewardConfig->items.size();
        for (std::size_t i = 0; i < shown; ++i) {
            const auto& kvp = rewardConfig->items[i].itemKvp;
            items.push_back(std::make_shared<Base::ItemData>(kvp.itemId, ApplyRewardRate(kvp.itemId, kvp.count, rate)));
        }
    }
    Show(items);
}

void RewardPoolConfigResBar::SetConfig(int32_t rewardPoolId) { SetConfig(Config::GetConfig<Config::RewardPoolConfig>(rewardPoolId)); }

// Keeps the pointer and not a copy, so the row must outlive its use here. Null is accepted and
// draws no items.
void RewardPoolConfigResBar::SetConfig(const Config::RewardPoolConfig* row) {
    rewardConfig = row;
    Refresh();
}

// ---------------- the task ----------------

float GuildTaskDetailPanel::SuccessRate(const Config::GuildTaskConfig& row, const std::vector<ChooseRoleData>& slots) {
    // Works from its arguments alone, so a chance can be computed for any set of slots without an
    // open panel.
    return Base::UnitFormulas::CalcGuildTaskSuccessRate(row, SlotUnits(slots));
}

float GuildTaskDetailPanel::InjuryRate(const Config::GuildTaskConfig& row, const std::vector<ChooseRoleData>& slots) {
    return Base::UnitFormulas::CalcGuildTaskDangerRate(row, SlotUnits(slots));
}

// Looked up again on each call. A non-null result also proves that taskInstance is set, so callers
// that tested the row may read the task without another check.
const Config::GuildTaskConfig* GuildTaskDetailPanel::Row() const {
    return taskInstance ? Config::GuildTaskConfigManager::Instance().GetConfig(taskInstance->Id) : nullptr;
}

bool GuildTaskDetailPanel::CanDispatch() const {
    const auto* player = Player();
    // The search compares pointers, so the very same task object must be in the player's list;
    // another object with an equal Id does not count.
    return player && taskInstance && taskInstance->State == ETaskState::None &&
           std::find(player->guildTaskLst.begin(), player->guildTaskLst.end(), taskInstance) != player->guildTaskLst.end();
}

void GuildTaskDetailPanel::OnOpen() {
    // Created on the first opening and reused on later ones.
    if (!chooseRoleLst_) chooseRoleLst_ = UIList<ChooseRoleData, ChooseRoleRoot>::Create(chooseRoleLstRoot, false);
    taskInstance = args.task;
    const auto* row = Row();
    if (!row) {
        // A table changed under an old save: there is nothing to show.
        Base::DebugInfo::Log(Common::StrFormat("没有这个公会任务({0})", taskInstance ? taskInstance->Id : 0));
        ClosePanel();
        return;
    }
    const auto* player = Player();
    // Must be emptied before the resize below, which keeps existing elements: roles picked in an
    // earlier opening would otherwise stay in the slots.
    dataLst.clear();
    if (taskInstance->State == ETaskState::None) {
        // An offer gets one empty slot for each role it can take, so a maximum of 3 gives three.
        // The clamp keeps a negative value from becoming a huge unsigned size.
        dataLst.resize(static_cast<std::size_t>(std::max(0, row->GetMaxPeople())));
    } else {
        // A role gone since (disbanded, fallen) leaves its slot empty.
        for (const auto& guid : taskInstance->RoleLst) {
            auto record = player ? player->GetCityRole(guid) : nullptr;
            dataLst.push_back(record ? ChooseRoleData(record) : ChooseRoleData());
        }
    }

    titleText->SetText(row->Name);
    const bool submit = row->ExpireType == EGuildTaskExpireType::SubmitItem;
    typeSelect->SetSelectIdx(submit ? 1 : 0);
    std::string need;
    // A missing area or building row leaves its name blank in the sentence and does not stop the
    // screen. A battle task that asks for 3 wins ends in "3次".
    switch (row->ExpireType) {
        case EGuildTaskExpireType::ServerTime:
            need = "需要派遣" + GameHelper::GetCostTimeStr(row->costTime);
            break;
        case EGuildTaskExpireType::AreaWin: {
            const auto* area = Config::GetConfig<Config::AreaConfig>(row->extraAreaId);
            need = "通关" + (area ? area->Name : std::string());
            break;
        }
        case EGuildTaskExpireType::BattleWin: {
            const auto* building = Config::GetConfig<Config::BuildingConfig>(row->battleBuildingId);
            need = Common::StrFormat("击败【{0}】{1}次", building ? building->Name : std::string(), row->battleWinTime);
            break;
        }
        case EGuildTaskExpireType::SubmitItem:
            // This is the same list that ClickSubmitItemLst later checks and charges, so what is
            // shown is what is paid.
            costItemRoot->SetConfig(row->CostItemLst);
            need = "提交所需物品";
            break;
    }
    // The line about people is left out when the task sets no minimum.
    const std::string people = row->MinPeople > 0 ? Common::StrFormat("\r\n所需人数:{0}", row->MinPeople) : std::string();
    contentText->SetText(row->Desc + "\r\n" + need + people);

    // Has to follow the filling of dataLst, since both chances are computed from the slots.
    RefreshInfo();
    std::vector<std::string> rules;
    // An exception while the rule texts are built is logged and leaves the list empty, so the
    // reward and the buttons below are still drawn.
    try {
        rules = row->GetRuleRelativeSkillStr();
    } catch (const std::exception& e) {
        Base::DebugInfo::Log(e.what());
    }
    ruleSkillText->SetText(Join(rules, "\r\n"));
    // The rate goes in first because SetRate only stores it, while SetConfig redraws. In the other
    // order the bar would show counts at the previous rate. Without a player the rate of 1 leaves
    // score items unscaled.
    resBar->SetRate(player ? player->GetMaxWarzoneRate() : 1.0f);
    resBar->SetConfig(row->itemReward);

    // The submit flag keeps the two buttons from showing together, and a task that is no longer an
    // offer shows neither.
    sendBtnObj->SetActive(!submit && CanDispatch());
    submitBtnObj->SetActive(submit && taskInstance->State == ETaskState::None);
    btnText->SetText(row->ExpireType == EGuildTaskExpireType::ServerTime ? "派遣" : "接受");
    DrawSlots();
}

void GuildTaskDetailPanel::AddListeners() {
    // The items to hand in are drawn against the store as it changes.
    costItemRoot->Init(this);
}

// Hands the current dataLst to the list, so code that changes a slot must call this for the change
// to be seen.
void GuildTaskDetailPanel::DrawSlots() {
    chooseRoleLst_->Init(dataLst, nullptr, [this](const ChooseRoleData& slot, ChooseRoleRoot* item) { HandleOnClickChoose(slot, item); });
}

void GuildTaskDetailPanel::RefreshInfo() {
    const auto* row = Row();
    if (!row) return;
    successText->SetText(Common::StrFormat("成功率:{0}%", Percent(SuccessRate(*row, dataLst))));
    deathRateText->SetText(Common::StrFormat("受伤概率:{0}%", Percent(InjuryRate(*row, dataLst))));
}

void GuildTaskDetailPanel::HandleOnClickChoose(const ChooseRoleData&, ChooseRoleRoot* item) {
    // Slots answer clicks only while the task can still be sent out; afterwards they just show who
    // went. CanDispatch is also false without a player, so the pointer below needs no test of its
    // own.
    if (!item || !CanDispatch()) return;
    const auto* player = Player();
    // The callback gets the slot's number and not the list item, so it does not depend on that
    // item after a redraw.
    const std::size_t index = static_cast<std::size_t>(item->Index);
    // Roles on the expedition stay with it: the guild takes only roles at home.
    std::vector<Base::RoleDataPtr> free;
    for (const auto& role : player->GetFreeCityRoleLst(false)) {
        // Compares guids over all slots, the clicked one included: no role can fill two slots, and
        // the one already here is not offered again.
        const bool placed = std::any_of(dataLst.begin(), dataLst.end(), [&](const ChooseRoleData& s) {
            return s.hasRole && s.roleData && s.roleData->guid == role->guid;
        });
        if (!placed) free.push_back(role);
    }
    const auto task = taskInstance;
    SelectMultiRolePanel::Args pick;
    pick.roles = std::move(free);
    // One pick fills one slot, which is why the callback reads only the first chosen unit.
    pick.limit = 1;
    // Task and index are captured by value and stay valid after this method returns. The panel
    // itself is captured as a plain pointer, so it must still exist when the choice is made.
    pick.action = [this, task, index](const std::vector<std::shared_ptr<Base::Adventurer>>& chosen) {
        // The screen may have moved on to another task meanwhile.
        if (chosen.empty() || taskInstance != task || index >= dataLst.size()) return;
        // The picker returns units while the slots hold role records, so the record is found again
        // by guid. If the role has left the city meanwhile, the slot keeps what it had.
        auto record = Player() ? Player()->GetCityRole(chosen.front()->guid) : nullptr;
        if (!record) return;
        dataLst[index] = ChooseRoleData(record);
        DrawSlots();
        RefreshInfo();
    };
    UIManager::Instance().Open<SelectMultiRolePanel>(std::move(pick));
}

void GuildTaskDetailPanel::ClickSend() {
    auto* player = Player();
    const auto* row = Row();
    // Tested again at the click, because the button's visibility was settled when the screen
    // opened.
    if (!player || !row || !CanDispatch()) return;
    std::vector<std::string> guids;
    for (const auto& slot : dataLst)
        if (slot.hasRole && slot.roleData) guids.push_back(slot.roleData->guid);
    // The clamp matters because the comparison is unsigned: a minimum of -1 would turn into a huge
    // number and refuse every dispatch. With a minimum of 2, one guid stops here and two pass.
    if (guids.size() < static_cast<std::size_t>(std::max(0, row->MinPeople))) {
        GameHelper::ShowHint("派遣人数未达到任务需求!");
        return;
    }
    // A timed dispatch counts on the server's clock: before it is known its end could not be told.
    if (row->ExpireType == EGuildTaskExpireType::ServerTime && !Base::TimeManager::Instance().syncServerTimer) {
        GameHelper::ShowHint("未同步时间，无法使用该功能!");
        return;
    }
    if (!player->AcceptGuildTask(taskInstance, guids)) {
        // A role left or was sent elsewhere while the screen stood open.
        GameHelper::ShowHint("派遣人数未达到任务需求!");
        return;
    }
    // Reached only after the player accepted the task; a refusal above leaves the screen open for
    // another choice.
    ClientCore::Instance().SavePlayerData();
    ClosePanel();
}

void GuildTaskDetailPanel::ClickSubmitItemLst() {
    auto* player = Player();
    const auto* row = Row();
    // The state test stops a second hand-in, since the first one sets the task to Success.
    if (!player || !row || row->ExpireType != EGuildTaskExpireType::SubmitItem || taskInstance->State != ETaskState::None)
        return;
    if (!player->scoreWarehouse->HasItem(row->CostItemLst)) {
        GameHelper::ShowHint("所需物品不足！");
        return;
    }
    // The cost is taken before anything is granted, so a failed charge ends here with no reward
    // given.
    if (!GameHelper::CostScoreItem(row->CostItemLst)) return;
    player->CompleteGuildTask(*taskInstance, false);
    // Set before the message goes out, so a listener that redraws the task sees it as won.
    // ConfirmGuildTaskResult later skips the reward for this kind of task.
    taskInstance->State = ETaskState::Success;
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::GuildTaskChanged);
    ClientCore::Instance().SavePlayerData();
    ClosePanel();
}

// The first offer of a new game; with no game, an offer of the table's first task.
static PanelArgs GuildTaskDetailPreview() {
    if (auto* player = Player()) {
        // Offers are made only when there are none, and the list is tested again because it may
        // still be empty.
        if (player->guildTaskLst.empty()) player->UpdateTask();
        if (!player->guildTaskLst.empty()) return PanelArgs{player->guildTaskLst.front()};
    }
    int32_t first = 0;
    Config::GuildTaskConfigManager::Instance().Foreach([&](const Config::GuildTaskConfig& row) {
        // Zero stands for "none found yet", so later rows leave the first ID in place. An empty
        // table gives a task with Id 0.
        if (first == 0) first = row.ID;
    });
    return PanelArgs{std::make_shared<Base::GuildTask>(first)};
}

VARNOK_CLASSES(GuildTaskDetailPanel) {
    Engine::Registry::Register<RewardPoolConfigResBar>("RewardPoolConfigResBar", "ResBarRoot")
        .Field("resLstRoot", &RewardPoolConfigResBar::resLstRoot).Required();
}

VARNOK_SCREEN(GuildTaskDetailPanel) {
    // The required argument lands in args.task, which OnOpen reads; the preview supplies it as the
    // single element of its PanelArgs.
    screen.Arg("task", &GuildTaskDetailPanel::Args::task).Required()
        .Field("chooseRoleLstRoot", &GuildTaskDetailPanel::chooseRoleLstRoot).Required()
        .Field("titleText", &GuildTaskDetailPanel::titleText).Required()
        .Field("contentText", &GuildTaskDetailPanel::contentText).Required()
        .Field("ruleSkillText", &GuildTaskDetailPanel::ruleSkillText).Required()
        .Field("btnText", &GuildTaskDetailPanel::btnText).Required()
        .Field("successText", &GuildTaskDetailPanel::successText).Required()
        .Field("deathRateText", &GuildTaskDetailPanel::deathRateText).Required()
        .Field("resBar", &GuildTaskDetailPanel::resBar).Required()
        .Field("costItemRoot", &GuildTaskDetailPanel::costItemRoot).Required()
        .Field("sendBtnObj", &GuildTaskDetailPanel::sendBtnObj).Required()
        .Field("submitBtnObj", &GuildTaskDetailPanel::submitBtnObj).Required()
        .Field("typeSelect", &GuildTaskDetailPanel::typeSelect).Required()
        .Bind("ClickSend", &GuildTaskDetailPanel::ClickSend)
        .Bind("ClickSubmitItemLst", &GuildTaskDetailPanel::ClickSubmitItemLst)
        .Bind("ClickClose", &GuildTaskDetailPanel::ClickClose)
        .Preview(GuildTaskDetailPreview);
}

}  // namespace Varnok::Client
