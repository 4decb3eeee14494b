// The siege army compositions of the old town: each composition is a list of armies, each army a
// leader from the party and up to four soldiers of one kind from the player's pool. Soldiers move
// between the pool and the armies at once; leaders leave the party when the screen closes with
// them assigned, and come back when they no longer lead.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "player/PlayerData.h"

namespace Varnok::Engine {
class Image;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Client {

class SiegeArmyPanel;
class SiegeArmyConfigItem;

using LeaderMap = std::map<std::string, Base::AdventurerPtr>;

class SiegeArmyItem : public UIListItem<Base::SiegeArmyPtr> {
public:
    Engine::Text* professionName = nullptr;
    Engine::Text* leaderName = nullptr;
    Engine::Image* monsterImg = nullptr;
    Engine::Image* leaderImg = nullptr;
    bool useSoldierCount = false;
    SiegeArmyConfigItem* configItem = nullptr;
    const LeaderMap* guid2RoleData = nullptr;  // leaders held aside; none: nobody

    void SetConfigItem(const LeaderMap* leaders, SiegeArmyConfigItem* item);
    void DrawToDo(const Base::SiegeArmyPtr& army) override;
    void OnShowLeaderSelect();
    void OnShowSoldierSelect();
};

class SiegeArmyConfigItem : public UIListItem<Base::SiegeArmyConfigPtr> {
public:
    SiegeArmyPanel* panel = nullptr;
    UIListRoot* armyRoot = nullptr;
    Engine::Text* titleText = nullptr;

    void DrawToDo(const Base::SiegeArmyConfigPtr& config) override;
    void ShowSelect(bool isLeader, const Base::SiegeArmyPtr& army);
    void AddNewItem();
    void DeleteItem();
    void Refresh();
    void RefreshPreviewLst() { Refresh(); }

private:
    std::unique_ptr<UIList<Base::SiegeArmyPtr, SiegeArmyItem>> soldierLst_;
};

class SiegeArmySelectItem : public UIListItem<std::shared_ptr<Base::SiegeUnit>> {
public:
    Engine::Text* professionName = nullptr;
    Engine::Image* monsterImg = nullptr;
    Engine::Text* numText = nullptr;
    void DrawToDo(const std::shared_ptr<Base::SiegeUnit>& unit) override;
};

class SiegeLeaderSelectItem : public UIListItem<Base::AdventurerPtr> {
public:
    Engine::Text* professionName = nullptr;
    Engine::Image* monsterImg = nullptr;
    Engine::GameObject* selected = nullptr;
    SiegeArmyPanel* panel = nullptr;
    void DrawToDo(const Base::AdventurerPtr& member) override;
};

class SiegeArmyPanel : public UIPanel {
public:
    static constexpr int32_t kMaxSoldiers = 4;

    struct Args {
        bool fromTown = false;  // the town's button passes true; nothing reads it
    };
    Args args;

    UIListRoot* listRoot = nullptr;
    Engine::GameObject* selectPanel = nullptr;
    UIListRoot* selectRoot = nullptr;
    Engine::GameObject* leaderSelectPanel = nullptr;
    UIListRoot* leaderSelectRoot = nullptr;
    Engine::Text* poolText = nullptr;

    LeaderMap guid2RoleData;
    std::vector<Base::SiegeArmyConfigPtr> siegeArmyConfigs;

    void Awake() override;
    void OnOpen() override;
    void OnClose() override;
    std::vector<Base::SiegeArmyConfigPtr>& GetConfigs() { return siegeArmyConfigs; }

    void OnShowSelectPanel(const Base::SiegeArmyPtr& army, SiegeArmyConfigItem* item);
    void OnShowLeaderSelectPanel(const Base::SiegeArmyPtr& army, SiegeArmyConfigItem* item);
    void ChooseSoldier(const Base::SiegeArmyPtr& army, SiegeArmyConfigItem* item, int32_t soldierId);
    void ChooseLeader(const Base::SiegeArmyPtr& army, SiegeArmyConfigItem* item, const Base::AdventurerPtr& member);
    // Whether the unit leads any army of any composition on the screen.
    bool IsLeading(const std::string& guid) const;
    void ClickAddConfig();
    void HideSelect();
    void HideLeaderSelect();
    void ClickClose() { ClosePanel(); }
    void Refresh();
    void RedrawPool();

    // The soldiers an army gives back to the pool (none without a kind); the army keeps its kind.
    static void ReturnSoldiers(Base::SiegeArmy& army);

private:
    std::unique_ptr<UIList<Base::SiegeArmyConfigPtr, SiegeArmyConfigItem>> list_;
    std::unique_ptr<UIList<std::shared_ptr<Base::SiegeUnit>, SiegeArmySelectItem>> selectItems_;
    std::unique_ptr<UIList<Base::AdventurerPtr, SiegeLeaderSelectItem>> leaderSelectItems_;
    bool editing_ = false;  // opened and not closed since
};

}  // namespace Varnok::Client
