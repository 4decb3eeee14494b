// The guide screen of the tutorials: the whole screen dimmed except the element a guide points at,
// with the guide's hint beside it. A click inside the hole reaches the element below and then moves
// the story on.
#pragma once

#include <string>

#include "client/UIPanel.h"

namespace Varnok::Engine {
class HollowOutMask;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Client {

class BattleGuidePanel : public UIPanel {
public:
    // Between the hint and the edge of the element it points at.
    static constexpr float kHintGap = 20;

    struct Args {
        Engine::GameObject* target = nullptr;  // none: nothing to point at, a click anywhere goes on
        std::string hint;
    };
    Args args;
    Engine::Text* text = nullptr;
    Engine::GameObject* hintRoot = nullptr;  // the box around the hint, moved beside the target
    Engine::HollowOutMask* mask = nullptr;

    void OnOpen() override;
    void Update() override;
    // The mask's click inside the hole.
    void ClickTargetEvent();
    // A click on the dimmed part: only a screen with nothing to point at goes on with it.
    void ClickMask();

private:
    void PlaceHint();
    // The guide screen goes first, then the story's next node runs (which may point anew).
    void Continue();
    Engine::GameObject* shownTarget_ = nullptr;
};

}  // namespace Varnok::Client
