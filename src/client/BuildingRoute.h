// The home base's building models and the screens their buildings lead to: WorldBuildingObject
// sits on each building model (its record and its click area), BuildingRouteManager opens the
// screen of a building type.
#pragma once

#include "client/SceneSingleton.h"
#include "core/Singleton.h"
#include "defs/HomeEnums.h"
#include "platform/engine/Scene3D.h"
#include "player/ShipData.h"

namespace Varnok::Client {

class WorldBuildingObject : public Engine::Component {
public:
    Engine::GameObject* HandObj = nullptr;
    // The click area of the overlay button; a model whose template gave none takes its own.
    Engine::BoxCollider* boxCollider = nullptr;
    Base::HQBuildingPtr HQBuilding;
    bool isBasePlace = false;

    void Awake() override;
};

// Opens every screen on the normal layer. Screens not built yet open their stand-in.
class BuildingRouteManager : public Base::Singleton<BuildingRouteManager> {
public:
    void DoSystem(int32_t buildingId);
    void ClickHQ();
    void ClickShop();
    void ClickHospital();
    void ClickArena();
    void ClickTavern();
    void ClickGuild();
    void ClickWarehouse();
    void ClickBaseBuilding(Base::EHQBuildingType buildingType);
};

}  // namespace Varnok::Client
