// The expedition's team set-up: a screen a building's function may name; it offers nothing yet
// beyond the way back.
#pragma once

#include "client/UIPanel.h"

namespace Varnok::Client {

class MissionTeamConfigPanel : public UIPanel {
public:
    void ClickClose() { ClosePanel(); }
};

}  // namespace Varnok::Client
