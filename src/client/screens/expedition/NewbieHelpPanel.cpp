/*
 * Shows the help pages one at a time through the UISelect on guideRoot, starting from index 0 at
 * each opening.
 */
#include "client/screens/expedition/NewbieHelpPanel.h"

#include "client/ScreenRegistry.h"
#include "client/Widgets.h"
#include "player/PlayerData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

void NewbieHelpPanel::Awake() {
    guideSelect = guideRoot->GetOrAddComponent<UISelect>();
    guideSelect->Init();
}

void NewbieHelpPanel::OnOpen() { guideSelect->SetSelectIdx(0); }

void NewbieHelpPanel::NextTip() {
    const int32_t next = guideSelect->SelectIdx() + 1;
    // With a MaxIdx of 3, index 2 is the last one shown; the next press sets newbieGuideFlag and
    // closes.
    if (next < guideSelect->MaxIdx()) {
        guideSelect->SetSelectIdx(next);
        return;
    }
    if (auto* player = Base::MainGame::playerData.get()) player->newbieGuideFlag = true;
    ClosePanel();
}

VARNOK_SCREEN(NewbieHelpPanel) {
    screen.Field("guideRoot", &NewbieHelpPanel::guideRoot).Required()
        .Bind("NextTip", &NewbieHelpPanel::NextTip);
}

}  // namespace Varnok::Client
