// The guild's task list: each task's name, its state and, for a timed dispatch, the time left;
// from a row the player opens the task, confirms its result or abandons it.
#pragma once

#include <memory>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "player/PlayerRecords.h"

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Client {

class CounterDownItem;
class UISelect;

class GuildTaskInfoItem : public UIListItem<Base::GuildTaskPtr> {
public:
    enum State : int32_t { Offered = 0, Running = 1, Finished = 2 };

    Engine::Text* taskNameText = nullptr;
    CounterDownItem* counterDown = nullptr;
    Engine::Text* leftTimeText = nullptr;
    Engine::Text* stateText = nullptr;
    UISelect* stateSelect = nullptr;

    void DrawToDo(const Base::GuildTaskPtr& task) override;
    void ClickDetail();
    void ClickCompleted();
    void ClickAbandon();
};

class GuildTaskPanel : public UIPanel {
public:
    struct Args {
        // Not given: the player's own tasks, read again at every redraw.
        std::vector<Base::GuildTaskPtr> tasks;
    };
    Args args;
    UIListRoot* guildTaskLstRoot = nullptr;
    std::vector<Base::GuildTaskPtr> taskLst;

    void OnOpen() override;
    void AddListeners() override;
    void Refresh();
    void ClickClose() { ClosePanel(); }

private:
    bool tasksGiven_ = false;
    std::unique_ptr<UIList<Base::GuildTaskPtr, GuildTaskInfoItem>> guildTaskLst_;
};

// What confirming a finished task does: a success pays its reward with the best warzone's rate,
// unless the items handed in paid it already; a failure only goes. Anything else is left alone.
// True when the task went.
bool ConfirmGuildTaskResult(const Base::GuildTaskPtr& task);

}  // namespace Varnok::Client
