// The headquarters: who serves in the barracks and among the heroes, the two leadership
// technologies, and the ways on to the barracks list, hero training, the leadership level-up and
// the warzones.
#pragma once

#include <memory>

#include "client/UIList.h"
#include "client/screens/home/HQBuildingPanel.h"

namespace Varnok::Config {
struct ProfessionConfig;
}

namespace Varnok::Client {

class RolePoolUpItem;

class HQPanel : public HQBuildingPanel {
public:
    static constexpr int32_t kBarracksTech = 13;
    static constexpr int32_t kLeadershipTech = 14;

    UIListRoot* soldierLstRoot = nullptr;
    UIListRoot* heroLstRoot = nullptr;
    Engine::Text* battleSoliderCountText = nullptr;
    Engine::Text* soliderCountText = nullptr;
    Engine::GameObject* battleSoliderBtnObj = nullptr;
    Engine::GameObject* soliderBtnObj = nullptr;

    Base::EHQBuildingType BuildingType() const override { return Base::EHQBuildingType::HQ; }
    void Refresh() override;

    void ClickLeaderShip();
    // The barracks' own technology, beside the leadership one.
    void ClickSoldierCount();
    void ClickHero();
    void ClickBarracks();
    void ClickWarzoneBattle();

private:
    std::unique_ptr<UIList<const Config::ProfessionConfig*, RolePoolUpItem>> soldierLst_;
    std::unique_ptr<UIList<const Config::ProfessionConfig*, RolePoolUpItem>> heroLst_;
};

}  // namespace Varnok::Client
