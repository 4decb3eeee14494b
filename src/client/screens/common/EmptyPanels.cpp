/*
 * Registers the five content-less screens by class name, each with a preview that opens it without
 * arguments; only the guard task screen also ties layout texts and a button handler to its
 * members.
 */
#include "client/screens/common/EmptyPanels.h"

#include "client/ScreenRegistry.h"
#include "platform/engine/Ui.h"
#include "player/Task.h"

namespace Varnok::Client {

VARNOK_SCREEN(GMPanel) { screen.Preview([] { return PanelArgs{}; }); }

VARNOK_SCREEN(GuardTaskPanel) {
    screen.Field("taskName", &GuardTaskPanel::taskName)
        .Field("leftDay", &GuardTaskPanel::leftDay)
        .Field("content", &GuardTaskPanel::content)
        .Bind("DoTask", &GuardTaskPanel::DoTask)
        .Preview([] { return PanelArgs{}; });
}

VARNOK_SCREEN(CraftPanel) { screen.Preview([] { return PanelArgs{}; }); }

VARNOK_SCREEN(TempRewardPanel) { screen.Preview([] { return PanelArgs{}; }); }

VARNOK_SCREEN(UnitUnlockPanel) { screen.Preview([] { return PanelArgs{}; }); }

}  // namespace Varnok::Client
