// The player's world tasks of the older world map, each with its days left, what it asks and, for
// a task a team can be sent on, the way to choose the city and the team (MissionTeamSelectRoot,
// over two step choosers).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "player/SiegeArmy.h"
#include "player/Task.h"

namespace Varnok::Base {
class Adventurer;
class City;
}  // namespace Varnok::Base

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Client {

class TaskListPanel;

// A value stepped with a previous and a next button.
class QueueSelectItem : public Engine::Component {
public:
    static constexpr const char* kNone = "无";

    Engine::Text* curText = nullptr;
    Engine::GameObject* prevBtn = nullptr;
    Engine::GameObject* nextBtn = nullptr;
    std::vector<std::string> textLst;
    std::vector<int32_t> idLst;
    std::function<void(int32_t index, int32_t id)> IndexChangeEvent;
    int32_t index = 0;

    void Init(std::vector<std::string> texts, std::vector<int32_t> ids, int32_t at);
    void SelectIndex(int32_t at);
    void Next();
    void Prev();
    // The id at the index; -1 when there is none.
    int32_t curId() const;
    // The first position holding the id (0 when none), without telling IndexChangeEvent.
    void SetCurId(int32_t id);
    void Refresh();

private:
    void Tell();
};

// One siege army of a team to send: its leader (from the team's members) and its soldiers.
class MissionArmyItem : public UIListItem<Base::SiegeArmyPtr> {
public:
    Engine::Text* nameText = nullptr;
    const std::map<std::string, std::shared_ptr<Base::Adventurer>>* guid2RoleData = nullptr;
    Base::EArmyType armyType = Base::EArmyType::Adventurer;
    void DrawToDo(const Base::SiegeArmyPtr& army) override;
};

class MissionTeamSelectRoot : public Engine::Component {
public:
    static constexpr const char* kNoDifficulty = "暂无";

    QueueSelectItem* citySelect = nullptr;
    QueueSelectItem* teamSelect = nullptr;
    Engine::Text* teamInfo = nullptr;
    Engine::GameObject* teamRoot = nullptr;
    UIListRoot* listRoot = nullptr;
    Base::TaskPtr curTask;
    std::vector<std::shared_ptr<Base::City>> cities;
    std::vector<Base::SiegeArmyConfigPtr> missionTeamConfigs;
    std::unique_ptr<UIList<Base::SiegeArmyPtr, MissionArmyItem>> teamArmyList;
    int32_t curCityIndex = 0;
    int32_t curTeamIndex = 0;
    std::map<std::string, std::shared_ptr<Base::Adventurer>> guid2RoleData;

    void Awake() override;
    // The cities a team may leave from, the first chosen.
    void SetCities(std::vector<std::shared_ptr<Base::City>> from);
    void SetTask(Base::TaskPtr task) { curTask = std::move(task); }
    void refreshTeamRoot();
    void refreshTeam();
    static std::string getDifficultyStr() { return kNoDifficulty; }
    void SendMissionTeam();
};

class TaskListItem : public UIListItem<Base::TaskPtr> {
public:
    static constexpr const char* kPlace = "【位置】";

    Engine::Text* taskName = nullptr;
    Engine::Text* leftDay = nullptr;
    Engine::Text* desc = nullptr;
    Engine::Text* targetText = nullptr;
    Engine::GameObject* sendBtn = nullptr;
    void DrawToDo(const Base::TaskPtr& task) override;
    // The send button: the screen's team choice for this task.
    void ClickSend();
    // The name of the task's target place; no place has one yet.
    static std::string GetTargetMapName(const Base::Task&) { return {}; }
};

class TaskListPanel : public UIPanel {
public:
    UIListRoot* lstRoot = nullptr;
    MissionTeamSelectRoot* selectRoot = nullptr;
    Engine::GameObject* emptyObj = nullptr;  // "no task", shown while the list is empty
    std::unique_ptr<UIList<Base::TaskPtr, TaskListItem>> taskItemlLst;

    void Awake() override;
    void OnOpen() override;
    void OnClickMission(TaskListItem* item);
    void ClickClose() { ClosePanel(); }
};

}  // namespace Varnok::Client
