// The endless mode's main screen: gold and food, the world level, the enemy building of the mode,
// the role list, the formation, a reset for gold, a new enemy and the battle. A reset with no
// enemy to reset against takes nothing.
#pragma once

#include "client/screens/older/ModeTargetPanel.h"

namespace Varnok::Client {

class EndlessModePanel : public ModeTargetPanel {
public:
    static constexpr int32_t kResetGold = 10;

    std::shared_ptr<Base::CellBuilding> GetTargetBuilding() const override;
    void OnOpen() override;
    void AddListeners() override;

    void RefreshRes();
    void ClickRole();
    void ClickReset();
    void ClickRefresh();
};

}  // namespace Varnok::Client
