/*
 * Turns a building's number into an open screen: DoSystem picks the matching Click method, which
 * asks UIManager for its panel. The arena and the base building screens also receive the building
 * type, while the others need only their panel.
 */
#include "client/BuildingRoute.h"

#include "client/UIManager.h"

namespace Varnok::Client {

using Base::EHQBuildingType;

void WorldBuildingObject::Awake() {
    // A collider assigned beforehand is kept; otherwise the field stays null if the model has none
    // of its own.
    if (!boxCollider) boxCollider = gameObject()->GetComponent<Engine::BoxCollider>();
}

void BuildingRouteManager::DoSystem(int32_t buildingId) {
    switch (static_cast<EHQBuildingType>(buildingId)) {
        case EHQBuildingType::HQ: ClickHQ(); break;
        case EHQBuildingType::Shop: ClickShop(); break;
        case EHQBuildingType::Hospital: ClickHospital(); break;
        case EHQBuildingType::Arena: ClickArena(); break;
        case EHQBuildingType::Tavern: ClickTavern(); break;
        case EHQBuildingType::Guild: ClickGuild(); break;
        // The smithy goes through the warehouse method, which opens SmithyPanel.
        case EHQBuildingType::smithy: ClickWarehouse(); break;
        // Any number without a case above, even one that names no building type, lands here and is
        // handed on unchecked.
        default: ClickBaseBuilding(static_cast<EHQBuildingType>(buildingId)); break;
    }
}

void BuildingRouteManager::ClickHQ() { UIManager::Instance().OpenPanel(UIPanelType::HQPanel); }
void BuildingRouteManager::ClickShop() { UIManager::Instance().OpenPanel(UIPanelType::HQShopPanel); }
void BuildingRouteManager::ClickHospital() { UIManager::Instance().OpenPanel(UIPanelType::HospitalPanel); }
// The arena trains roles: the training screen, told which building it serves.
void BuildingRouteManager::ClickArena() { UIManager::Instance().OpenPanel(UIPanelType::TrainRolePanel, EHQBuildingType::Arena); }
void BuildingRouteManager::ClickTavern() { UIManager::Instance().OpenPanel(UIPanelType::InnPanel); }
void BuildingRouteManager::ClickGuild() { UIManager::Instance().OpenPanel(UIPanelType::GuildPanel); }
void BuildingRouteManager::ClickWarehouse() { UIManager::Instance().OpenPanel(UIPanelType::SmithyPanel); }
void BuildingRouteManager::ClickBaseBuilding(EHQBuildingType buildingType) {
    // The type goes along because this one panel serves every building without a case of its own.
    UIManager::Instance().OpenPanel(UIPanelType::BaseBuildingPanel, buildingType);
}

}  // namespace Varnok::Client
