/*
 * Lists the player's tasks and lets a city's team be sent on one. A row's send button looks up its
 * panel, which hands the task to the team chooser and then reloads the cities. From there each
 * selector drives the next step: the city selector's event refills the teams, and the team
 * selector's event redraws the chosen team with its travel estimate. The events must be connected
 * before the cities are set, or the later steps do not run.
 */
#include "client/screens/older/TaskListPanel.h"

#include <cmath>

#include "client/ScreenRegistry.h"
#include "config/MonsterConfig.h"
#include "config/ProfessionConfig.h"
#include "config/TaskConfig.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "units/Adventurer.h"
#include "units/SerializableRoleData.h"
#include "world/older/City.h"

namespace Varnok::Client {

// ---------------- the step chooser ----------------

namespace {

// Negative indexes are rejected before the cast, which would turn them into huge unsigned values.
bool InRange(int32_t at, std::size_t size) { return at >= 0 && static_cast<std::size_t>(at) < size; }

}  // namespace

void QueueSelectItem::Init(std::vector<std::string> texts, std::vector<int32_t> ids, int32_t at) {
    textLst = std::move(texts);
    idLst = std::move(ids);
    // Selecting tells the listener even if the index equals the old one, so a new list refreshes
    // whatever depends on it.
    SelectIndex(at);
}

void QueueSelectItem::Tell() {
    if (!IndexChangeEvent) return;
    // A copy is called, so a handler that replaces IndexChangeEvent does not destroy the function
    // that is running.
    auto tell = IndexChangeEvent;
    // An index without an entry is reported as -1, -1. After Init with empty lists and index 0,
    // index stays 0 but the listener hears -1.
    if (InRange(index, idLst.size())) tell(index, idLst[static_cast<std::size_t>(index)]);
    else tell(-1, -1);
}

void QueueSelectItem::SelectIndex(int32_t at) {
    index = at;
    Tell();
    Refresh();
}

// Stepping past either end would name no entry: the buttons are hidden there, and a step asked
// anyway changes nothing.
void QueueSelectItem::Next() {
    // With three entries, index 2 is the last: 3 is out of range and the call returns without
    // telling the listener.
    if (!InRange(index + 1, idLst.size())) return;
    ++index;
    Tell();
    Refresh();
}

void QueueSelectItem::Prev() {
    if (!InRange(index - 1, idLst.size())) return;
    --index;
    Tell();
    Refresh();
}

int32_t QueueSelectItem::curId() const { return InRange(index, idLst.size()) ? idLst[static_cast<std::size_t>(index)] : -1; }

// Moves to the first entry with this id, or to entry 0 if there is none. Unlike SelectIndex it
// does not tell the listener, so dependent views are not redrawn.
void QueueSelectItem::SetCurId(int32_t id) {
    index = 0;
    for (std::size_t i = 0; i < idLst.size(); ++i)
        if (idLst[i] == id) {
            index = static_cast<int32_t>(i);
            break;
        }
    Refresh();
}

void QueueSelectItem::Refresh() {
    // Texts and ids must pair up one to one; if their counts differ, the selector shows itself as
    // empty with both buttons hidden.
    const bool any = !textLst.empty() && textLst.size() == idLst.size() && InRange(index, textLst.size());
    if (!any) {
        if (curText) curText->SetText(kNone);
        if (prevBtn) prevBtn->SetActive(false);
        if (nextBtn) nextBtn->SetActive(false);
        return;
    }
    // At index 0 of three entries only the next button shows, at index 1 both, at index 2 only the
    // previous one. A single entry shows neither.
    if (prevBtn) prevBtn->SetActive(index > 0);
    if (nextBtn) nextBtn->SetActive(static_cast<std::size_t>(index) + 1 < idLst.size());
    if (curText) curText->SetText(textLst[static_cast<std::size_t>(index)]);
}

// ---------------- the team to send ----------------

void MissionArmyItem::DrawToDo(const Base::SiegeArmyPtr& army) {
    if (!nameText) return;
    std::string text;
    if (army) {
        // The leader's name is added only if the map has him; otherwise the line starts with the
        // soldiers.
        if (guid2RoleData && !army->leaderUID.empty()) {
            const auto found = guid2RoleData->find(army->leaderUID);
            if (found != guid2RoleData->end() && found->second) text += found->second->Name + " ";
        }
        if (army->soldierNum > 0) {
            std::string soldier;
            // The same number can name a profession or a monster, so the army type decides which
            // table is read. Three soldiers appear as the row's name followed by *3.
            if (armyType == Base::EArmyType::Adventurer) {
                if (const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(army->soldierID)) soldier = row->Name;
            } else if (const auto* row = Config::MonsterConfigManager::Instance().GetConfig(army->soldierID)) {
                soldier = row->Name;
            }
            text += soldier + "*" + Common::ToText(army->soldierNum);
        }
    }
    nameText->SetText(text.empty() ? std::string("无兵力") : text);
}

void MissionTeamSelectRoot::Awake() {
    // Connects both selectors. Each handler stores the reported index before refreshing, because
    // the refresh methods read it.
    if (citySelect)
        citySelect->IndexChangeEvent = [this](int32_t at, int32_t) {
            curCityIndex = at;
            refreshTeamRoot();
        };
    if (teamSelect)
        teamSelect->IndexChangeEvent = [this](int32_t at, int32_t) {
            curTeamIndex = at;
            refreshTeam();
        };
    if (!teamArmyList) teamArmyList = UIList<Base::SiegeArmyPtr, MissionArmyItem>::Create(listRoot, false);
}

void MissionTeamSelectRoot::SetCities(std::vector<std::shared_ptr<Base::City>> from) {
    // The list arrives by value, so OnClickMission can pass the chooser's own cities back in.
    cities = std::move(from);
    std::vector<std::string> names;
    std::vector<int32_t> ids;
    for (const auto& city : cities) {
        // A null city still gets an entry, which keeps selector indexes equal to positions in
        // cities.
        names.push_back(city ? city->mapName : std::string());
        ids.push_back(city ? city->id : 0);
    }
    // Init selects entry 0 and so fires the city event, which leads to refreshTeamRoot; without a
    // selector that method is called directly.
    if (citySelect) citySelect->Init(names, ids, 0);
    else refreshTeamRoot();
}

void MissionTeamSelectRoot::refreshTeamRoot() {
    const int32_t at = citySelect ? citySelect->index : curCityIndex;
    missionTeamConfigs.clear();
    if (InRange(at, cities.size()) && cities[static_cast<std::size_t>(at)])
        missionTeamConfigs = cities[static_cast<std::size_t>(at)]->missionTeamConfigs;
    std::vector<std::string> texts;
    std::vector<int32_t> ids;
    for (std::size_t i = 0; i < missionTeamConfigs.size(); ++i) {
        // Labels count from 1 and ids from 0, so the first team reads 第1队 and has id 0.
        texts.push_back(Common::StrFormat("第{0}队", static_cast<int32_t>(i + 1)));
        ids.push_back(static_cast<int32_t>(i));
    }
    // Selecting team 0 fires the team event and so ends in refreshTeam. A city without teams
    // reports -1 there, which hides the team view.
    if (teamSelect) teamSelect->Init(texts, ids, 0);
    else refreshTeam();
}

void MissionTeamSelectRoot::refreshTeam() {
    if (!InRange(curTeamIndex, missionTeamConfigs.size()) || !missionTeamConfigs[static_cast<std::size_t>(curTeamIndex)]) {
        if (teamRoot) teamRoot->SetActive(false);
        return;
    }
    if (teamRoot) teamRoot->SetActive(true);
    const auto& config = *missionTeamConfigs[static_cast<std::size_t>(curTeamIndex)];
    // The leaders are rebuilt from the team's records before the list is filled, because the rows
    // look up names through a pointer to this map.
    guid2RoleData.clear();
    for (const auto& record : config.memberDatas)
        if (record)
            if (auto unit = Base::Utils::GetAdventurerFromData(*record)) guid2RoleData[record->guid] = unit;
    if (teamArmyList)
        teamArmyList->Init(config.siegeArmies, [this, &config](MissionArmyItem* item) {
            item->guid2RoleData = &guid2RoleData;
            item->armyType = config.armyType;
        });
    const Base::Coordinate target = curTask ? curTask->GetTargetCoord() : Base::Coordinate(0, 0);
    Base::CoordFloat from;
    if (InRange(curCityIndex, cities.size()) && cities[static_cast<std::size_t>(curCityIndex)])
        from = cities[static_cast<std::size_t>(curCityIndex)]->coord;
    const double dx = static_cast<double>(target.x) - from.x, dy = static_cast<double>(target.y) - from.y;
    // Straight-line distance at 20 map units a day: an offset of 30 and 40 is 50 units, shown as
    // 2.50 days. Without a task the target is (0, 0).
    const double days = std::sqrt(dx * dx + dy * dy) / 20;
    if (teamInfo) teamInfo->SetText("预计行程: " + Common::FixedText(days, 2) + "天\n难度评价: " + getDifficultyStr());
}

void MissionTeamSelectRoot::SendMissionTeam() {
    if (curTask && InRange(curCityIndex, cities.size()) && cities[static_cast<std::size_t>(curCityIndex)])
        cities[static_cast<std::size_t>(curCityIndex)]->SendMissionTeam(*curTask, curTeamIndex);
    // The chooser closes whether or not there was a task and a city to send from.
    gameObject()->SetActive(false);
}

// ---------------- the list ----------------

void TaskListItem::DrawToDo(const Base::TaskPtr& task) {
    // A null task leaves the texts blank, apart from the fixed place label.
    const auto* row = task ? task->GetTaskConfig() : nullptr;
    const auto* detail = task ? task->GetTaskDetailConfig() : nullptr;
    if (taskName) taskName->SetText(row ? row->Name : std::string());
    if (leftDay) leftDay->SetText(task ? Common::ToText(task->leftDay) : std::string());
    if (desc) desc->SetText(detail ? detail->Desc : std::string());
    if (targetText) targetText->SetText(std::string(kPlace) + (task ? GetTargetMapName(*task) : std::string()));
    // Defense tasks have no send button; a task without detail config keeps it.
    if (sendBtn) sendBtn->SetActive(!detail || detail->TargetType != Base::ERandomTaskTargetType::Defense);
}

void TaskListItem::ClickSend() {
    // The row holds no pointer to its panel, so it climbs the parents until one carries a
    // TaskListPanel. If none does, the click has no effect.
    for (auto* obj = gameObject()->parent(); obj; obj = obj->parent())
        if (auto* panel = obj->GetComponent<TaskListPanel>()) {
            panel->OnClickMission(this);
            return;
        }
}

void TaskListPanel::Awake() {
    if (!taskItemlLst) taskItemlLst = UIList<Base::TaskPtr, TaskListItem>::Create(lstRoot, false);
}

void TaskListPanel::OnOpen() {
    const auto player = Base::CurrentPlayerSlot();
    const Base::TaskList tasks = player ? player->taskList : Base::TaskList{};
    if (taskItemlLst) taskItemlLst->Init(tasks);
    if (emptyObj) emptyObj->SetActive(tasks.empty());
    // The team chooser starts hidden on each opening and appears once a task's send button is
    // clicked.
    if (selectRoot) selectRoot->gameObject()->SetActive(false);
}

void TaskListPanel::OnClickMission(TaskListItem* item) {
    if (!selectRoot || !item) return;
    selectRoot->gameObject()->SetActive(true);
    // The task is set first, since SetCities runs through to refreshTeam, which measures the
    // distance to the task's target.
    selectRoot->SetTask(item->data);
    // Passing the same cities again restarts both selectors at their first entry and reads the
    // city's teams afresh.
    selectRoot->SetCities(selectRoot->cities);
}

VARNOK_CLASSES(TaskListPanel) {
    Engine::Registry::Register<QueueSelectItem>("QueueSelectItem")
        .Field("curText", &QueueSelectItem::curText)
        .Field("prevBtn", &QueueSelectItem::prevBtn)
        .Field("nextBtn", &QueueSelectItem::nextBtn)
        .Bind("Next", &QueueSelectItem::Next)
        .Bind("Prev", &QueueSelectItem::Prev);
    Engine::Registry::Register<MissionArmyItem>("MissionArmyItem", "BaseUIItem").Field("nameText", &MissionArmyItem::nameText);
    Engine::Registry::Register<MissionTeamSelectRoot>("MissionTeamSelectRoot")
        .Field("citySelect", &MissionTeamSelectRoot::citySelect).Required()
        .Field("teamSelect", &MissionTeamSelectRoot::teamSelect).Required()
        .Field("teamInfo", &MissionTeamSelectRoot::teamInfo)
        .Field("teamRoot", &MissionTeamSelectRoot::teamRoot).Required()
        .Field("listRoot", &MissionTeamSelectRoot::listRoot).Required()
        .Bind("SendMissionTeam", &MissionTeamSelectRoot::SendMissionTeam);
    Engine::Registry::Register<TaskListItem>("TaskListItem", "BaseUIItem")
        .Field("taskName", &TaskListItem::taskName)
        .Field("leftDay", &TaskListItem::leftDay)
        .Field("desc", &TaskListItem::desc)
        .Field("targetText", &TaskListItem::targetText)
        .Field("sendBtn", &TaskListItem::sendBtn)
        .Bind("ClickSend", &TaskListItem::ClickSend);
}

VARNOK_SCREEN(TaskListPanel) {
    screen.Field("lstRoot", &TaskListPanel::lstRoot).Required()
        .Field("selectRoot", &TaskListPanel::selectRoot).Required()
        .Field("emptyObj", &TaskListPanel::emptyObj)
        .Bind("ClickClose", &TaskListPanel::ClickClose)
        .Preview([] { return PanelArgs{}; });
}

}  // namespace Varnok::Client
