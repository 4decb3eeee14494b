/*
 * Fills in the rider mode on top of the shared target panel: Awake builds the list of nearby
 * buildings, and OnOpen draws the level, the target and that list. With a target that is always
 * null, the shared code shows its no-target object and ClickBattle stops at the hint.
 */
#include "client/screens/older/RiderModePanel.h"

#include "client/screens/expedition/CurBuildingInfo.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "world/CellBuilding.h"

namespace Varnok::Client {

void AroundDataItem::DrawToDo(const std::shared_ptr<Base::CellBuilding>& building) {
    // A null building reads "远征" as well.
    typeText->SetText(building && building->HasBuildingEvent(Base::EBuildingEvent::Hire) ? "搜索" : "远征");
}

void RiderModePanel::Awake() {
    ModeTargetPanel::Awake();
    aroundDataItemLst_ = UIList<std::shared_ptr<Base::CellBuilding>, AroundDataItem>::Create(aroundLstRoot, false);
}

void RiderModePanel::OnOpen() {
    RefreshLevel();
    RefreshTargetBuilding();
    RefreshAroundData();
}

// The mode keeps no resources of its own to show, so only the building events redraw it.
void RiderModePanel::AddListeners() { ListenToBuildings(); }

// The mode gathers no buildings around the party yet.
void RiderModePanel::RefreshAroundData() {
    // The list is empty, so the rows are cleared and noAroundObj is shown on each refresh.
    const std::vector<std::shared_ptr<Base::CellBuilding>> around;
    if (aroundDataItemLst_) aroundDataItemLst_->Init(around);
    noAroundObj->SetActive(around.empty());
}

VARNOK_CLASSES(RiderModePanel) {
    Engine::Registry::Register<AroundDataItem>("AroundDataItem", "BaseUIItem")
        .Field("typeText", &AroundDataItem::typeText).Required()
        .Field("resType", &AroundDataItem::resType)
        .Field("costTurnText", &AroundDataItem::costTurnText);
}

VARNOK_SCREEN(RiderModePanel) {
    // The shared fields and buttons are bound first, then this screen's own two fields.
    ModeTargetPanel::Describe(screen)
        .Field("aroundLstRoot", &RiderModePanel::aroundLstRoot).Required()
        .Field("noAroundObj", &RiderModePanel::noAroundObj).Required()
        .Preview([] { return PanelArgs{}; });
}

}  // namespace Varnok::Client
