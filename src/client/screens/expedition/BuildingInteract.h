// The row of action buttons of the stage building the party stands at, inside the current-building
// view of the landed expedition: loot, recruit, rescue, heal, trade, guild task, messages, world
// events, the ship's and the room's buttons, leave, advance, attack, and at the completed boss
// building the next stage or the end of the expedition. The buttons offered are chosen again from
// the building each time it is shown and after most actions.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/UIList.h"
#include "client/screens/common/TeamInteractBtnItem.h"
#include "platform/engine/Object.h"

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Base {
class CellBuilding;
}

namespace Varnok::Client {

enum class EBuildingInteractType : int32_t {
    NextStage = 0,
    Recruit = 1,
    RecruitEx = 2,
    Loot = 3,
    Attack = 4,
    Leave = 5,
    Heal = 6,
    Trade = 7,
    Occupy = 8,
    ForceLoot = 9,
    Bribe = 10,
    Divination = 11,
    Blacksmith = 12,
    TechUpgrade = 13,
    Advertisement = 14,
    GMTrade1 = 15,
    GMTrade2 = 16,
    GMTrade3 = 17,
    GMTrade4 = 18,
    ExtraMoney = 19,
    Tavern = 20,
    TempLeave = 21,
    Task = 22,
    GatherRes = 23,
    Heal2 = 24,
};

// What the row asks of the view that hosts it (the current-building view).
class BuildingInteractHost {
public:
    virtual ~BuildingInteractHost() = default;
    // Hides the view; the party stays at the building.
    virtual void TempLeave() = 0;
    // Hides the view and, under a short black screen, replaces the building with a new one.
    virtual void LeaveCurBuilding() = 0;
};

class BuildingInteract : public Engine::Component {
public:
    using InteractList = std::vector<TeamInteractDataPtr>;

    Engine::Text* descText = nullptr;
    UIListRoot* btnRoot = nullptr;  // holds the buttons and their template
    std::unique_ptr<UIList<TeamInteractDataPtr, TeamInteractBtnItem>> btnLst;
    std::shared_ptr<Base::CellBuilding> cellBuilding;
    std::map<EBuildingInteractType, TeamInteractDataPtr> name2InteractDic;
    BuildingInteractHost* builidngInfo = nullptr;

    void Awake() override;
    void OnDestroy() override { *alive_ = false; }
    // Shows the building's buttons; the host's TempLeave and LeaveCurBuilding serve leave and advance.
    void Init(std::shared_ptr<Base::CellBuilding> building, BuildingInteractHost* buildingInfo);
    // Chooses the building's buttons again and shows them.
    void redraw();

    void initInteractData();
    void AddInteractEvent(const std::string& name, EBuildingInteractType interactType, std::function<void()> clickEvent);

    // The groups of buttons made afresh on each redraw, appended in this order.
    void SetupShip(InteractList& lst);
    void SetupTriggerEventLst(InteractList& lst);
    void SetupItemEventLst(InteractList& lst);
    void SetupSimpleBuilding(InteractList& lst);
    void SetupRoomEvent(InteractList& lst);
    void SetupTrain(InteractList&) {}
    void SetupEventStrategyLst(InteractList&) {}

    // The room's functions.
    void GetRoomReward();
    void CampRelax();
    void ChangeRoleFunc();

    std::string getTeamInfo() const;

    // The gather hazard table: health changes in percent of the unit's fixed maximum health, and
    // their weights (built with the button table).
    std::vector<int32_t> gatherHpChanges;
    std::vector<float> gatherHpRates;

    // Asks the web service for a hero another player shares, for one of the building's calls.
    void OtherPlayerRole();
    // Picks one of the shared heroes the stage run already downloaded, for one of the calls.
    void ShowChooseOtherPlayerRole();

    // The buttons last drawn, in order (what the row shows).
    const InteractList& ShownButtons() const { return shown_; }

private:
    InteractList shown_;
    // Cleared when the row goes, so a box or a screen it opened and that outlives it does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    void AddFromTable(InteractList& lst, EBuildingInteractType type) const;
    InteractList ChooseButtons(bool& nothingHere);
    void Loot(const std::shared_ptr<Base::CellBuilding>& b);
    void Recruit(const std::shared_ptr<Base::CellBuilding>& b);
    void Rescue(const std::shared_ptr<Base::CellBuilding>& b);
    void Heal(const std::shared_ptr<Base::CellBuilding>& b);
    void AirDropHeal(const std::shared_ptr<Base::CellBuilding>& b);
    void Trade(const std::shared_ptr<Base::CellBuilding>& b);
    void ForceLoot(const std::shared_ptr<Base::CellBuilding>& b);
    void Bribe(const std::shared_ptr<Base::CellBuilding>& b);
    void Attack(const std::shared_ptr<Base::CellBuilding>& b);
    void ReadMessage(const std::shared_ptr<Base::CellBuilding>& b);
    void GuildTask(const std::shared_ptr<Base::CellBuilding>& b);
    void NextStage(const std::shared_ptr<Base::CellBuilding>& b);
    // BuildingInteractActions.cpp: gather, teach, dispatch and the god's buttons.
    void Gather(const std::shared_ptr<Base::CellBuilding>& b);
    void GatherWith(const std::shared_ptr<Base::CellBuilding>& b, const std::string& guid);
    void Teach(const std::shared_ptr<Base::CellBuilding>& b);
    void Dispatch(const std::shared_ptr<Base::CellBuilding>& b);
    void DispatchSoldiers(const std::shared_ptr<Base::CellBuilding>& b);
    void DispatchHero(const std::shared_ptr<Base::CellBuilding>& b);
    void GMStrategyShop(const std::shared_ptr<Base::CellBuilding>& b);
    void GMBlessShop(const std::shared_ptr<Base::CellBuilding>& b);
    void GMAllRoles(const std::shared_ptr<Base::CellBuilding>& b);
    void GMBattleTest(const std::shared_ptr<Base::CellBuilding>& b);
    void GMGreedy(const std::shared_ptr<Base::CellBuilding>& b);
};

}  // namespace Varnok::Client
