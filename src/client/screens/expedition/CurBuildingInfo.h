// The pieces of the landed-expedition screen that show the stage's buildings and the party: the
// view of the building the party stands at (CurBuildingInfo, with its button row), one entry of
// the target list (TargetBuildingItem), the terrain-and-room badge (BuildingTerrainRoot), the
// expedition's mission equipment (HeroRoot), one formation role (EmbattledUnitItem) and the
// scouting grid of a building (CellInfo, over BuildingUnitInfo slots).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "client/screens/common/RoleCards.h"
#include "client/screens/expedition/BuildingInteract.h"
#include "units/SerializableRoleData.h"

namespace Varnok::Base {
class CellBuilding;
class CommonSingleReward;
class EquipData;
class FuncRoomData;
}  // namespace Varnok::Base

namespace Varnok::Client {

class CommonRewardItem;
class EquipListItem;
class LandMissionPanel;
class UISelect;

// Puts the building's model (the template "Prefab/Cell/<path>", else its picture) under root,
// in place of whatever root held.
void ShowBuildingModel(Engine::GameObject* root, const Base::CellBuilding& building);

class BuildingTerrainRoot : public Engine::Component {
public:
    Engine::GameObject* terrainObj = nullptr;
    UISelect* terrainSelect = nullptr;  // Normal, Forest, Mountain, Special
    Engine::Text* funcBuildingText = nullptr;
    void Init(const Base::FuncRoomData& roomData);
};

class CurBuildingInfo : public UIPanelItem, public BuildingInteractHost {
public:
    BuildingInteract* buildingInteract = nullptr;
    Engine::Text* buildingName = nullptr;
    Engine::Text* descText = nullptr;
    Engine::Text* simpleBuildingDescText = nullptr;
    Engine::GameObject* buildingRoot = nullptr;
    BuildingTerrainRoot* TerrainRoot = nullptr;
    std::shared_ptr<Base::CellBuilding> curBuilding;

    void SetUp(const std::shared_ptr<Base::CellBuilding>& building);
    void RegisterEvent() override;
    void TempLeave() override;
    void LeaveCurBuilding() override;
    // The button row again, as the screen asks when cards or the building's attributes change.
    void RedrawButtons();

private:
    void ShowRoom();
};

class TargetBuildingItem : public UIListItem<std::shared_ptr<Base::CellBuilding>> {
public:
    UISelect* titleBgSelect = nullptr;   // 0 an enemy's, 1 any other
    UISelect* hardLevelSelect = nullptr;  // 0 plain, 1 hard, 2 the stage's boss
    Engine::GameObject* eventFlag = nullptr;
    Engine::Text* buildingName = nullptr;
    Engine::GameObject* root = nullptr;
    Engine::GameObject* refreshBtnObj = nullptr;
    LandMissionPanel* panel = nullptr;
    Engine::GameObject* rewardPreviewRoot = nullptr;
    Engine::Text* explorePointText = nullptr;
    UIListRoot* rewardLstRoot = nullptr;
    BuildingTerrainRoot* terrainRoot = nullptr;

    void DrawToDo(const std::shared_ptr<Base::CellBuilding>& building) override;
    void ClickSelectBuilding();
    void ClickRefreshBtn();
    void SetupPanel(LandMissionPanel* p) { panel = p; }
    static int32_t HardLevelIndex(const Base::CellBuilding& building);

private:
    std::unique_ptr<UIList<std::shared_ptr<Base::CommonSingleReward>, CommonRewardItem>> rewardLst_;
};

class HeroRoot : public Engine::Component {
public:
    Engine::Text* effectText = nullptr;
    UIListRoot* equipLstRoot = nullptr;
    Engine::Text* equipBagText = nullptr;
    Engine::GameObject* selectRoot = nullptr;

    void Awake() override;
    void Refresh() { RefreshEquipLst(); }
    void RefreshHeroEquipment() { RefreshEquipLst(); }
    void RefreshEquipLst();
    void RefreshEffectText() {}
    void HandleOnClickEquip(const std::shared_ptr<Base::EquipData>& equipData);

private:
    std::unique_ptr<UIList<std::shared_ptr<Base::EquipData>, EquipListItem>> equipItemLst_;
};

class EmbattledUnitItem : public UIListItem<Base::RoleDataPtr> {
public:
    UISelect* bgSelect = nullptr;
    Engine::Image* img = nullptr;
    Engine::Slider* hpBar = nullptr;
    Engine::Text* hpValueText = nullptr;
    Engine::GameObject* shieldRoot = nullptr;
    Engine::Text* shieldText = nullptr;
    Engine::Text* attackText = nullptr;
    Engine::GameObject* lifeRoot = nullptr;
    Engine::Text* lifeText = nullptr;
    void DrawToDo(const Base::RoleDataPtr& role) override;
};

class CellInfo : public Engine::Component {
public:
    Engine::Text* cellName = nullptr;
    Engine::GameObject* scountInfoRoot = nullptr;
    UIListRoot* scoutInfoListRoot = nullptr;
    int32_t scoutedLevel = 0;
    std::shared_ptr<Base::CellBuilding> building;

    void SetCellInfo(const std::shared_ptr<Base::CellBuilding>& target);
    void redraw();
    // The nine slots, 3 rows of 3, as the grid shows them at that scouted level.
    static std::vector<ScoutInfoData> ScoutSlots(const Base::CellBuilding& target, int32_t level);

private:
    std::unique_ptr<UIList<ScoutInfoData, BuildingUnitInfo>> unitInfos_;
};

}  // namespace Varnok::Client
