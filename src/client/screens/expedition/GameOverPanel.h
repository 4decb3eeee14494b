// The end of an expedition: the outcome, what the run carried and how much of it comes home, the
// party that took part and the run's figures. A defeat or a surrender may be turned into a rescue
// by the airship (an advert or 100 gems) and a win doubled by an advert before leaving; leaving
// takes the crew back to the home base and ends the run there, once.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "client/screens/common/ResBars.h"
#include "player/PlayerEnums.h"

namespace Varnok::Engine {
class GameObject;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Base {
class Adventurer;
class PlayerData;
}  // namespace Varnok::Base

namespace Varnok::Client {

class RoleReviewItem;
class UISelect;

// The gems a rescue costs, from the global store.
inline constexpr int32_t kGameOverRescueGems = 100;

// One item of the run: what comes home of what is held.
class GameOverResItem : public ResItem {
public:
    Base::EGameOverType gameOverType = Base::EGameOverType::Defeat;
    void SetupGameOver(Base::EGameOverType type) { gameOverType = type; }
    void DrawToDo(const Base::ItemDataPtr& stack) override;
};

class GameOverPanel : public UIPanel {
public:
    struct Args {
        Base::EGameOverType type = Base::EGameOverType::Defeat;
    };
    Args args;

    Base::EGameOverType gameOverType = Base::EGameOverType::Defeat;
    Engine::Text* titleText = nullptr;
    Engine::Text* statisticsText = nullptr;
    UISelect* AdsSelect = nullptr;
    UIListRoot* rewardItemLstRoot = nullptr;
    UIListRoot* roleLeftLstRoot = nullptr;
    UIListRoot* roleRightLstRoot = nullptr;

    void Awake() override;
    void OnOpen() override;
    bool CanClose() override { return CanCancel(); }
    void OnDestroy() override;

    void ClickLeave();
    void ClickCancel();
    void ClickWatchAds();
    void ClickGem();
    void ClickScoreDouble();

    // The run's stacks of the score kind in table order, then those of the city kind.
    static std::vector<Base::ItemDataPtr> RunItems(const Base::PlayerData& player);
    // The party of the run, the hero in front, split in two halves (the second the larger).
    static std::pair<std::vector<std::shared_ptr<Base::Adventurer>>, std::vector<std::shared_ptr<Base::Adventurer>>>
    PartyHalves(const Base::PlayerData& player);
    static std::string StatisticsText(const Base::PlayerData& player);
    bool HasLeft() const { return left_; }

private:
    bool RescueAllowed() const;
    bool DoubleAllowed() const;
    bool CanCancel() const;
    bool CanLeave() const;
    void Leave(Base::EGameOverType type);
    // An advert's reward that changes the outcome, kept only while this screen still offers it.
    void WatchAdsFor(bool (GameOverPanel::*allowed)() const, Base::EGameOverType outcome);
    void Draw();

    bool left_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::unique_ptr<UIList<Base::ItemDataPtr, GameOverResItem>> gameOverResLst_;
    std::unique_ptr<UIList<std::shared_ptr<Base::Adventurer>, RoleReviewItem>> roleLeftLst_;
    std::unique_ptr<UIList<std::shared_ptr<Base::Adventurer>, RoleReviewItem>> roleRightLst_;
};

}  // namespace Varnok::Client
