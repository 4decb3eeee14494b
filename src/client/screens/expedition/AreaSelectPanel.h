// The expedition's preparation, while the ship is home: a warzone and one of its areas, the hero
// who leads, the soldiers within the leadership slots, the food and ticket cost, and the start.
// The rules of the start are the expedition's; this screen builds the lists and the cost.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "client/screens/home/HealBedItem.h"
#include "config/BaseConfig.h"

namespace Varnok::Config {
struct AreaConfig;
struct WarzoneConfig;
}  // namespace Varnok::Config

namespace Varnok::Base {
class Adventurer;
class TeamTemplate;
}  // namespace Varnok::Base

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Client {

class UISelect;
class SimpleUnitInfo;
class ItemCostResBarRoot;

struct AreaSelectData {
    const Config::AreaConfig* config = nullptr;
    bool isLock = false;
    std::string lockStr;  // why it is locked
    bool operator==(const AreaSelectData&) const = default;
};

class AreaItem : public UIListItem<AreaSelectData> {
public:
    Engine::Text* nameText = nullptr;
    Engine::Text* distanceText = nullptr;
    Engine::Text* levelText = nullptr;
    UISelect* typeSelect = nullptr;  // 0 story, 1 farm or task, 2 locked
    Engine::Text* lockText = nullptr;
    Engine::GameObject* completedFlag = nullptr;
    void DrawToDo(const AreaSelectData& data) override;
};

class AreaSelectPanel : public UIPanel {
public:
    UIListRoot* campaignLstRoot = nullptr;
    UIListRoot* roleLstRoot = nullptr;
    Engine::GameObject* heroRoot = nullptr;
    SimpleUnitInfo* heroInfo = nullptr;
    Engine::GameObject* selectRoleRoot = nullptr;
    Engine::Text* stageInfoText = nullptr;
    Engine::Text* descText = nullptr;
    Engine::Text* wazoneText = nullptr;
    ItemCostResBarRoot* itemCostResBarRoot = nullptr;
    Engine::GameObject* startAreaBtn = nullptr;

    const Config::WarzoneConfig* selectedWarzone = nullptr;
    std::optional<AreaSelectData> selectedData;
    int32_t selectedHeroIdx = 0;
    // Which tab was pressed last; both tabs list the same areas.
    bool isStory = true;
    std::vector<HealBedData> unitInfoDataLst;

    void Awake() override;
    void OnOpen() override;
    void AddListeners() override;

    void StartArea();
    void StartAreaWithRole();
    void ClickSelectHero();
    void ClickStory();
    void ClickOther();
    void ClickChangeWarzoneSelect();
    void OpenTeamTemplate();
    void SaveToTeamTemplate();
    void Refresh() { RefreshCampaignLst(); }
    void RefreshCampaignLst();
    void ChangeWarzone(int32_t warzoneId);
    void ChangeArea(const AreaSelectData& data);
    void ApplyTeamTemplate(const Base::TeamTemplate& teamTemplate);
    static std::string GetRewardStr(int32_t itemId, int32_t count);

    std::vector<AreaSelectData> GetAreaLst() const;
    // Food for the soldiers by their professions' ranks; the hero eats for free.
    static int32_t GetFoodCost(const std::vector<std::shared_ptr<Base::Adventurer>>& soldiers, int32_t foodCostPerRole);
    std::vector<std::shared_ptr<Base::Adventurer>> GetNeedFoodActorLst() const;
    // What the cost bar shows, and what a start pays.
    std::vector<Config::ItemKVP> GetCostLst(bool forStart) const;
    void HandleOnClickChangeRole(const HealBedData& slot);
    std::string GetStageInfo(const Config::AreaConfig& area) const;

private:
    void RefreshInitSoldierLst();
    void ShowArea(bool shown);
    std::shared_ptr<Base::Adventurer> SelectedHero() const;
    // The start itself; true when the run began (the cost paid, the game saved).
    bool DoStartArea();
    std::unique_ptr<UIList<AreaSelectData, AreaItem>> campaignLst_;
    std::unique_ptr<UIList<HealBedData, HealBedItem>> roleLst_;
    // Set by a start that went through: the screen starts no second run while it stays up.
    bool started_ = false;
};

}  // namespace Varnok::Client
