// Uses up a count of one item of the global store: the items are taken before the caller hears of
// the count, so what the caller grants is always paid for.
#pragma once

#include <functional>

#include "client/UIPanel.h"

namespace Varnok::Client {

using UseItemAction = std::function<void(int32_t itemId, int32_t count)>;

class UseItemPanel : public UIPanel {
public:
    struct Args {
        int32_t itemId = 0;
        UseItemAction itemUseEvent;  // may be none
        int32_t maxCount = -1;       // at most this many may be used; -1: as many as are held
    };
    Args args;
    Engine::Text* nameText = nullptr;
    Engine::Text* descText = nullptr;
    Engine::Slider* countSlider = nullptr;
    Engine::Text* countText = nullptr;
    void OnOpen() override;
    void OnClickConfirmUse();
    void ClickClose() { ClosePanel(); }

private:
    void RedrawCount(float value);
    int32_t MaxUsable() const;
};

}  // namespace Varnok::Client
