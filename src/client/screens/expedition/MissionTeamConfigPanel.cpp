/*
 * Registers the panel's screen and binds ClickClose, which closes it.
 */
#include "client/screens/expedition/MissionTeamConfigPanel.h"

#include "client/ScreenRegistry.h"

namespace Varnok::Client {

VARNOK_SCREEN(MissionTeamConfigPanel) { screen.Bind("ClickClose", &MissionTeamConfigPanel::ClickClose); }

}  // namespace Varnok::Client
