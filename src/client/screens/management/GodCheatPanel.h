// The wish screen of an expedition: wish stones for gems or a rewarded video while the ship's
// purchases last, and the way on to the stage run's wish list.
#pragma once

#include <memory>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "player/ItemData.h"

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Client {

class ResItem;

class GodCheatPanel : public UIPanel {
public:
    static constexpr int32_t kGemPrice = 200;

    Engine::Text* cheatHelpCount = nullptr;
    UIListRoot* resLstRoot = nullptr;

    void OnOpen() override;
    void AddListeners() override;
    void Redraw();
    void RefreshRes();
    // true: pay gems; false: watch a rewarded video.
    void ClickBuyItem(bool useAdCard);
    void GetCheat();
    void ClickDaily();
    void ClickClose() { ClosePanel(); }
    // One wish stone into the run store and one purchase fewer; false, nothing given, when none
    // are left to buy.
    static bool AddBlessItem();

private:
    std::unique_ptr<UIList<Base::ItemDataPtr, ResItem>> resLst_;
};

}  // namespace Varnok::Client
