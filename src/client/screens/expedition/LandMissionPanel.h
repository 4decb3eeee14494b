// The landed-expedition screen, the main screen of an expedition while the ship stands on a stage:
// the stage's visible buildings as targets, the formation and the rest of the party, the run's
// resources and quest items, the march progress, the search bar (or the engine points of an abyss
// area), the strategy cards, and the building the party stands at with its buttons. Choosing a
// target goes to the stage world; from there a battle, an occupation or the building's events.
#pragma once

#include <memory>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "client/screens/common/RoleCards.h"
#include "player/ItemData.h"
#include "units/SerializableRoleData.h"
#include "player/PlayerEnums.h"

namespace Varnok::Base {
class CellBuilding;
class PlayerData;
class StageWorld;
}  // namespace Varnok::Base

namespace Varnok::Client {

class AbyssInfo;
class CurBuildingInfo;
class EmbattledUnitItem;
class EventTaskResItem;
class HeroRoot;
class ResItem;
class StrategyCardRoot;
class TargetBuildingItem;

class LandMissionPanel : public UIPanel {
public:
    static constexpr const char* kRetreatHint = "燃料不足！";

    UIListRoot* targetBuildingLstRoot = nullptr;
    UIListRoot* embattledUnitLstRoot = nullptr;
    UIListRoot* teamUnitLstRoot = nullptr;
    UIListRoot* resLstRoot = nullptr;
    UIListRoot* eventItemLstRoot = nullptr;
    CurBuildingInfo* curBuildingRoot = nullptr;
    HeroRoot* heroRoot = nullptr;
    StrategyCardRoot* strategyCardRoot = nullptr;
    AbyssInfo* abyssInfo = nullptr;
    Engine::Text* missionInfoText = nullptr;
    Engine::Text* stageProcessText = nullptr;
    Engine::Text* helpText = nullptr;
    Engine::Slider* stageProcess = nullptr;
    UIProcess* searchProcess = nullptr;
    Engine::GameObject* saveInfoRoot = nullptr;
    Engine::GameObject* equipmentRoot = nullptr;
    Engine::GameObject* retreatBtnObj = nullptr;
    Engine::GameObject* HelpObj = nullptr;
    Engine::GameObject* AdsReadyBtnObj = nullptr;
    Engine::GameObject* marchBtnObj = nullptr;
    Engine::GameObject* searchProcessObj = nullptr;
    Engine::GameObject* godCheatBtnObj = nullptr;
    Engine::GameObject* gmBtnObj = nullptr;  // the test control, shown only where they are allowed
    std::vector<Engine::GameObject*> hiddenOnNewbieLst;

    void Awake() override;
    void AddListeners() override;
    void FixedUpdate() override;

    // Called by the target items and the stage's events.
    // Under a 1 s black screen, the building's slot gets a new building.
    static void RefreshBuilding(const std::shared_ptr<Base::CellBuilding>& building);
    void CheckCurBuilding(const std::shared_ptr<Base::CellBuilding>& building);
    void ShowPreBattleInfo(const std::shared_ptr<Base::CellBuilding>& building);
    void ShowBuildingOperation(const std::shared_ptr<Base::CellBuilding>& building);

    // The redraws.
    void RefreshTargets();
    void RefreshTeam();
    void RefreshStageText();
    void RefreshGodCheatBtn();
    void RefreshRes();
    void RefreshHelp();
    void RefreshAdsBtn();
    void RefreshSearch();
    void RefreshMarch();
    // Whether the march may start now: enough explore points and moves left.
    static bool CanMarch();

    // The buttons.
    void ClickMarch();
    void ClickRetreat();
    void ClickForceRetreat();
    void NeedMoreFuel();
    void ClickExitMission();
    void OnClickSave();
    void ClickWatchAds();
    void ClickMember();
    void ClickSiegeConfig();
    void ClickShip();
    void ClickWarehouse();
    void OnClickUpgrade();
    void ClickSettings();
    void ClickGodCheat();
    void OnClickTempTrader();
    void ShowEquipmentLst();
    void ClickShipEncounter();
    void OnClickGM();

private:
    void OnShowBuildingOperation(const Base::MsgParam& p);
    void CollectBattleBuilding();
    // GameOver with that outcome while the ship is landed: the game-over screen takes it from there.
    void EndRun(Base::EGameOverType type);
    std::shared_ptr<Base::PlayerData> player_;
    std::unique_ptr<UIList<std::shared_ptr<Base::CellBuilding>, TargetBuildingItem>> targetBuildingLst_;
    std::unique_ptr<UIList<Base::RoleDataPtr, EmbattledUnitItem>> embattledUnitLst_;
    std::unique_ptr<UIList<ScoutInfoData, BuildingUnitInfo>> teamUnitInfos_;
    std::unique_ptr<UIList<Base::ItemDataPtr, ResItem>> resLst_;
    std::unique_ptr<UIList<Base::ItemDataPtr, EventTaskResItem>> eventItemLst_;
    bool marching_ = false;  // a march under way: a second press waits for it
};

}  // namespace Varnok::Client
