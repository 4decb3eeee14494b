// The world-event screen: one world event with the options the party can take. Taking an option
// pays it and draws its result; the screen then goes, the result's closing words are shown and
// their button applies the result.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"

namespace Varnok::Config {
struct WorldEventConfig;
struct WorldEventOption;
struct EventEffectResult;
}  // namespace Varnok::Config

namespace Varnok::Engine {
class Image;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Client {

// One option: its caption (cost and acting profession in it), the adventure skills that sway its
// results, and the picture of the member who acts it out.
class TriggerEventOptionBtn : public UIListItem<const Config::WorldEventOption*> {
public:
    Engine::Text* btnName = nullptr;  // the child text "Text"
    Engine::Text* relateSkillName = nullptr;
    Engine::GameObject* roleRoot = nullptr;
    Engine::Image* roleImg = nullptr;
    void Init() override;
    void DrawToDo(const Config::WorldEventOption* const& option) override;
    std::string GetOptionStr() const;
    std::string GetRelateInfo() const;
};

class TriggerEventPanel : public UIPanel {
public:
    struct Args {
        int32_t worldEventId = 0;
        // Runs once, when an option is taken: what brought the event here (a building's event, an
        // event item) is used up then, so a screen closed without a choice leaves it where it was.
        std::function<void()> consume;
    };
    Args args;
    Engine::Text* nameText = nullptr;
    Engine::Text* desc = nullptr;
    UIListRoot* optionLstRoot = nullptr;
    const Config::WorldEventConfig* worldEventConfig = nullptr;
    std::vector<const Config::WorldEventOption*> configOptionLst;

    void Awake() override;
    void OnOpen() override;
    void AddListeners() override;
    void HandleOnClickOption(const Config::WorldEventOption* option);
    void HandleOnWorldEventEnd(const Base::MsgParam& message);
    void Refresh();
    std::string GetDesc() const;

private:
    std::unique_ptr<UIList<const Config::WorldEventOption*, TriggerEventOptionBtn>> optionLst_;
    // Set by the first option taken in this opening: a second press before the screen is gone
    // takes nothing more, and only the answer to that choice is handled.
    bool taken_ = false;
    bool answered_ = false;
};

}  // namespace Varnok::Client
