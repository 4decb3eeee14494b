// One action button of a row of buttons (a building's, the camp's, a met team's): its caption and
// what a click does. The same record may sit in several rows at once, so rows hold it shared.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/UIList.h"

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Client {

enum class ETeamInteractType : int32_t {
    Talk = 0,
    Attack = 1,
    Kill = 2,
    Leave = 3,
    BeAttack = 4,
};

struct TeamInteractData {
    ETeamInteractType type = ETeamInteractType::Talk;
    std::string text;
    std::function<void()> clickToDoEvent;  // may be none

    TeamInteractData() = default;
    TeamInteractData(std::string caption, std::function<void()> action)
        : text(std::move(caption)), clickToDoEvent(std::move(action)) {}
};
using TeamInteractDataPtr = std::shared_ptr<TeamInteractData>;

// Shows the caption in its child text "Text".
class TeamInteractBtnItem : public UIListItem<TeamInteractDataPtr> {
public:
    Engine::Text* btnName = nullptr;
    void Init() override;
    void DrawToDo(const TeamInteractDataPtr& data) override;
};

}  // namespace Varnok::Client
