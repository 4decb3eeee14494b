#include "client/screens/expedition/BuildingInteract.h"

#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "world/CellBuilding.h"

namespace Varnok::Client {

void BuildingInteract::Awake() { initInteractData(); }

void BuildingInteract::Init(std::shared_ptr<Base::CellBuilding> building, BuildingInteractHost* buildingInfo) {
    cellBuilding = std::move(building);
    builidngInfo = buildingInfo;
    if (btnRoot) btnLst = UIList<TeamInteractDataPtr, TeamInteractBtnItem>::Create(btnRoot, false);
    redraw();
}

void BuildingInteract::redraw() {}

void BuildingInteract::initInteractData() {}

void BuildingInteract::AddInteractEvent(const std::string& name, EBuildingInteractType interactType,
                                        std::function<void()> clickEvent) {
    name2InteractDic[interactType] = std::make_shared<TeamInteractData>(name, std::move(clickEvent));
}

void BuildingInteract::SetupShip(InteractList&) {}
void BuildingInteract::SetupTriggerEventLst(InteractList&) {}
void BuildingInteract::SetupItemEventLst(InteractList&) {}
void BuildingInteract::SetupSimpleBuilding(InteractList&) {}
void BuildingInteract::SetupRoomEvent(InteractList&) {}
void BuildingInteract::GetRoomReward() {}
void BuildingInteract::CampRelax() {}
void BuildingInteract::ChangeRoleFunc() {}

std::string BuildingInteract::getTeamInfo() const { return {}; }

VARNOK_CLASSES(BuildingInteract) {
    Engine::Registry::Register<BuildingInteract>("BuildingInteract")
        .Field("descText", &BuildingInteract::descText)
        .Field("btnRoot", &BuildingInteract::btnRoot);
}

}  // namespace Varnok::Client
