/*
 * Opening and each technology change both call the virtual Refresh, so a derived screen's override
 * runs in both cases; an override of AddListeners must call this one to keep that.
 */
#include "client/screens/home/HQBuildingPanel.h"

#include "client/GameHelper.h"
#include "client/texts/GameHelperTexts.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {

void HQBuildingPanel::OnOpen() { Refresh(); }

void HQBuildingPanel::AddListeners() {
    AddListener(Base::EEvent::TechnologyChange, [this](const Base::MsgParam&) { Refresh(); });
}

void HQBuildingPanel::Refresh() {
    if (buildingDescText) buildingDescText->SetText(GameHelper::GetHQBuildingDesc(static_cast<int32_t>(BuildingType())));
}

void HQBuildingPanel::ClickUpgrade() { GameHelper::UpgradeMainTechnology(BuildingType()); }

}  // namespace Varnok::Client
