// The airship of an expedition: its two cores raised with gears, and medicine for the party, all
// taken from the ship's own store.
#pragma once

#include <cstdint>
#include <memory>

#include "client/UIPanel.h"

namespace Varnok::Base {
class Adventurer;
class PlayerBuilding;
}  // namespace Varnok::Base

namespace Varnok::Client {

class ResBarRoot;

// One core: its level (the count of the core item held) and the gears toward the next one.
class ShipCoreUpgradeBar : public Engine::Component {
public:
    int32_t coreId = 0, gearId = 0;
    Engine::Image* coreImg = nullptr;
    Engine::Image* gearImg = nullptr;
    Engine::Text* levelText = nullptr;
    UIProcess* gearProcess = nullptr;
    void Awake() override;
    void Init(int32_t core, int32_t gear);
    void Refresh();
    void ClickUpgrade();
};

class ConnectShipPanel : public UIPanel {
public:
    Engine::Text* simpleInfoText = nullptr;
    ResBarRoot* resBarRoot = nullptr;
    ShipCoreUpgradeBar* scienceProcess = nullptr;
    ShipCoreUpgradeBar* magicProcess = nullptr;

    void OnOpen() override;
    void AddListeners() override;
    void Refresh();
    void ClickHeal();
    void ClickWarehouse();
    void ClickTask();

    // The medicine's work on one unit once the player confirmed: false, with nothing paid, when
    // the unit is at full health or no longer with the party, or the medicine is gone.
    static bool HealWithMedicine(const std::string& guid);

private:
    std::shared_ptr<Base::PlayerBuilding> cellBuilding_;
};

}  // namespace Varnok::Client
