// The war leaders: the list of the player's leaders, the chosen one's values, morale and soldiers,
// and the two training views (the leader's values with training items and the soldier kind it
// leads; its soldiers' attack and health).
#pragma once

#include <memory>

#include "client/UIList.h"
#include "client/UIPanel.h"

namespace Varnok::Base {
class LeaderData;
}

namespace Varnok::Config {
struct WarUnitConfig;
}

namespace Varnok::Engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Client {

class UISelect;
class LeaderTrain;

using LeaderPtr = std::shared_ptr<Base::LeaderData>;

// The five values of a leader.
class LeaderAttr : public Engine::Component {
public:
    Engine::Text* attackText = nullptr;
    Engine::Text* hpText = nullptr;
    Engine::Text* leaderShipText = nullptr;
    Engine::Text* charmText = nullptr;
    Engine::Text* moraleText = nullptr;

    void Refresh(const Base::LeaderData& leader);
};

class LeaderDataItem : public UIListItem<LeaderPtr> {
public:
    Engine::Image* headIcon = nullptr;
    Engine::Text* nameText = nullptr;
    Engine::Text* attackText = nullptr;
    Engine::Text* hpText = nullptr;
    Engine::GameObject* unitRoot = nullptr;
    Engine::Text* moraleText = nullptr;
    Engine::Slider* moraleBar = nullptr;
    UISelect* unitType = nullptr;

    void DrawToDo(const LeaderPtr& leader) override;
};

// One soldier kind a leader may change to, with the item it takes.
class WarUnitChangeItem : public UIListItem<const Config::WarUnitConfig*> {
public:
    UISelect* typeSelect = nullptr;
    Engine::Text* nameText = nullptr;
    Engine::Text* itemText = nullptr;
    LeaderTrain* _leaderTrain = nullptr;

    void Setup(LeaderTrain* train) { _leaderTrain = train; }
    void DrawToDo(const Config::WarUnitConfig* const& row) override;
    void ClickChange();
};

class LeaderTrain : public Engine::Component {
public:
    // The training items, in the order of the five rows, and the gain each shows.
    struct TrainRow {
        int32_t itemId;
        int32_t gain;
    };
    static const TrainRow kRows[5];

    LeaderAttr* attr = nullptr;
    Engine::Text* itemAttack = nullptr;
    Engine::Text* itemHP = nullptr;
    Engine::Text* itemLeaderShip = nullptr;
    Engine::Text* itemCharm = nullptr;
    Engine::Text* itemMorale = nullptr;
    Engine::Button* attackUpgrade = nullptr;
    Engine::Button* hpUpgrade = nullptr;
    Engine::Button* leaderShipUpgrade = nullptr;
    Engine::Button* charmUpgrade = nullptr;
    Engine::Button* moraleUpgrade = nullptr;
    UIListRoot* warUnitLstRoot = nullptr;
    Engine::GameObject* selectUnitLstRoot = nullptr;
    Engine::Text* curSoldierText = nullptr;
    LeaderPtr _leaderData;

    void Refresh(const LeaderPtr& leader);
    void UseLeaderItem(int32_t itemId);
    void ClickShowChange();
    void ChangeSoldier(int32_t warUnitId);
    void ClickClose();

private:
    std::unique_ptr<UIList<const Config::WarUnitConfig*, WarUnitChangeItem>> warUnitUILst_;
};

class SoldierTrain : public Engine::Component {
public:
    Engine::Text* attackText = nullptr;
    Engine::Text* hpText = nullptr;
    Engine::Text* costText = nullptr;
    LeaderPtr _leaderData;

    void Refresh(const LeaderPtr& leader);
    void ClickClose();
};

class LeaderLstPanel : public UIPanel {
public:
    Engine::Image* leaderHeadIcon = nullptr;
    Engine::Text* leaderName = nullptr;
    LeaderAttr* leaderAttr = nullptr;
    Engine::Slider* moraleBar = nullptr;
    Engine::Text* moraleText = nullptr;
    Engine::GameObject* unitInfoRoot = nullptr;
    Engine::Text* unitText = nullptr;
    Engine::Text* unitAttackText = nullptr;
    Engine::Text* unitHPText = nullptr;
    Engine::GameObject* leaderInfoRoot = nullptr;
    LeaderTrain* leaderTrain = nullptr;
    SoldierTrain* solderTrain = nullptr;
    UIListRoot* leaderLstRoot = nullptr;
    LeaderPtr _selectedLeader;

    void OnOpen() override;
    void AddListeners() override;
    void Refresh();
    void ClickLeaderTrain();
    void ClickSoldierTrain();

    // Morale over its maximum, 0 when the maximum is 0.
    static float MoraleFraction(const Base::LeaderData& leader);

private:
    void RefreshLeader();
    std::unique_ptr<UIList<LeaderPtr, LeaderDataItem>> leaderUILst_;
};

}  // namespace Varnok::Client
