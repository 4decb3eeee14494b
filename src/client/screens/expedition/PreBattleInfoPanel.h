// The last screen before a building battle on the road: the element balance and the building's
// name, its battle description, the player's formation of two rows of three, the enemy's, the
// ship's toolsmen and reserve, and the supplies for sale for influence. The player arranges the
// formation by dragging rows between the lists, buys supplies, rerolls the conscripts and marches.
// Every change goes through the player data and comes back as EmbattleChaned; the screen keeps no
// formation of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "client/screens/common/DragRootComponent.h"
#include "client/screens/common/SimpleUnitInfo.h"

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Base {
class CellBuilding;
class CommonSingleReward;
class PlayerData;
}  // namespace Varnok::Base

namespace Varnok::Client {

class CommonRewardItem;
class ShipResBarRoot;

// What the pictures open the expedition's screens over: the first enemy building with soldiers of
// the current stage, the new game's first area started (with the free city roles) when no run is on.
std::shared_ptr<Base::CellBuilding> PreBattlePreviewBuilding();

// The element text of a building: forced value with its mark, else the stage's light count.
std::string ElementBalanceText(bool forced, int32_t value);

class SelectableSupplyItem : public UIListItem<std::shared_ptr<Base::CommonSingleReward>> {
public:
    CommonRewardItem* rewardItem = nullptr;
    Engine::Text* costText = nullptr;
    void DrawToDo(const std::shared_ptr<Base::CommonSingleReward>& reward) override;
};

class PreBattleInfoPanel : public UIPanel {
public:
    using SupplyPtr = std::shared_ptr<Base::CommonSingleReward>;
    struct Args {
        std::shared_ptr<Base::CellBuilding> building;
    };
    Args args;

    Engine::Text* cellName = nullptr;
    Engine::Text* battleInfoText = nullptr;
    std::shared_ptr<Base::CellBuilding> building;
    int32_t scoutedLevel = 0;
    UIListRoot* scoutInfoListRoot = nullptr;
    UIListRoot* playerUnitLstRoot = nullptr;
    UIListRoot* toolsmanLstRoot = nullptr;
    UIListRoot* reinforceLstRoot = nullptr;
    UIListRoot* selectableModifyLstRoot = nullptr;
    DragRootComponent* dragRootComponent = nullptr;
    ShipResBarRoot* shipResBarRoot = nullptr;
    std::shared_ptr<Base::Adventurer> draggingRole;
    EDragUnitType DragUnitType = EDragUnitType::None;
    bool forbidenQuit = false;

    void Awake() override;
    void OnOpen() override;
    void AddListeners() override;
    // Refused while the building forbids leaving, unless the player could place no unit to march
    // with: a forced battle never locks the player in.
    bool CanClose() override;
    void OnClose() override;

    void March();
    void ClickRefresh();
    void ClickClose() { ClosePanelWithCheck(); }
    void HandleClickBuildingUnitInfo(const SimpleUnitInfoData& data);
    void HandleOnConfirmBuyModify(const SupplyPtr& reward);
    void HandleOnDragStart(Engine::GameObject* obj);
    void HandleOnDragEnd(Engine::Vec2 position);
    void redraw();
    void RecoveryTurnActionPoint();

    // The shown rows (for tests and the drop's hit test).
    std::vector<DragSimpleUnitInfo*> PlayerSlots() const;

private:
    void DrawPlayerUnits();
    void DrawEnemyUnits();
    void DrawToolsmen();
    void DrawReserve();
    void DrawSupplies();
    // The slot under the point: -1 outside the formation list, -2 inside it on no slot.
    int32_t SlotAt(Engine::Vec2 position) const;
    // Whether the dragged unit still stands where its drag began.
    bool DraggedUnitStillThere() const;
    void FormationDrop(int32_t slot);
    void ReserveDrop(int32_t slot);
    void ToolsmanDrop(int32_t slot);
    // The occupant of a slot leaves the formation: a toolsman back to the ship (one influence
    // back when asked), any other unit to the ship members.
    void SendOccupantBack(const std::shared_ptr<Base::Adventurer>& occupant);
    std::vector<Base::RoleDataPtr> ShownToolsmen() const;
    bool LeadershipFull() const;

    std::vector<SimpleUnitInfoData> playerRecords_;
    std::vector<bool> reinforcementSlots_;
    std::string dragGuid_;
    int32_t dragSlot_ = -1;
    std::unique_ptr<UIList<SimpleUnitInfoData, SimpleUnitInfo>> enemyUnitInfos_;
    std::unique_ptr<UIList<SimpleUnitInfoData, DragSimpleUnitInfo>> playerUnitInfos_;
    std::unique_ptr<UIList<SimpleUnitInfoData, DragSimpleUnitInfo>> toolsmanLst_;
    std::unique_ptr<UIList<SimpleUnitInfoData, DragSimpleUnitInfo>> reinforeLst_;
    std::unique_ptr<UIList<SupplyPtr, SelectableSupplyItem>> selectableModifyLst_;
};

}  // namespace Varnok::Client
