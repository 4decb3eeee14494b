// The battle's result: who won, the player's fallen and retreated units, and the rewards the
// building offers to choose from.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/UIList.h"
#include "defs/WorldEnums.h"

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Base {
class BattleActor;
class CommonReward;
class CommonSingleReward;
}  // namespace Varnok::Base

namespace Varnok::Client {

class BaseBattleActorItem;
class CommonRewardItem;
class UISelect;

using CommonRewardPtr = std::shared_ptr<Base::CommonReward>;
using SingleRewardPtr = std::shared_ptr<Base::CommonSingleReward>;

// One reward the player may choose: its entries, and the names of its equipment.
class RewardChooseItem : public UIListItem<CommonRewardPtr> {
public:
    std::unique_ptr<UIList<SingleRewardPtr, CommonRewardItem>> rewardLst;
    UIListRoot* rewardLstRoot = nullptr;
    Engine::Text* rewardText = nullptr;

    void Awake() override;
    void DrawToDo(const CommonRewardPtr& reward) override;
    void HandleOnClickReward(const SingleRewardPtr& single, CommonRewardItem* item);

    // "【name】" for every piece of equipment, in entry order.
    static std::string GetRewardText(const Base::CommonReward& reward);
};

class BattleResultRoot : public Engine::Component {
public:
    using ActorList = std::vector<std::shared_ptr<Base::BattleActor>>;
    using ChooseReward = std::function<void(const CommonRewardPtr&, RewardChooseItem*)>;

    Engine::Text* resultText = nullptr;
    Engine::GameObject* deathRoot = nullptr;
    Engine::GameObject* chooseRoot = nullptr;
    Engine::GameObject* retreatRoot = nullptr;
    UISelect* winSelect = nullptr;  // 0 the attacker won, 1 otherwise
    UIListRoot* deathLstRoot = nullptr;
    UIListRoot* retreatLstRoot = nullptr;
    UIListRoot* chooseLstRoot = nullptr;
    std::unique_ptr<UIList<std::shared_ptr<Base::BattleActor>, BaseBattleActorItem>> deathActorLst;
    std::unique_ptr<UIList<std::shared_ptr<Base::BattleActor>, BaseBattleActorItem>> retreatActorLst;
    std::unique_ptr<UIList<CommonRewardPtr, RewardChooseItem>> chooseRewardLst;

    void Awake() override;
    // winTeam as the battle's side code: 0 the defender, 1 the attacker, anything else no winner.
    void Init(int32_t winTeam, const ActorList& playerDeathActors, const ActorList& retreatActors,
              ChooseReward onChooseReward);
    void Init(Base::EBattleTeamType winTeam, const ActorList& playerDeathActors, const ActorList& retreatActors,
              ChooseReward onChooseReward) {
        Init(static_cast<int32_t>(winTeam), playerDeathActors, retreatActors, std::move(onChooseReward));
    }
    // The building's reward choices, again after an advert refreshed them.
    void RefreshReward(ChooseReward onChooseReward);

    static std::string GetResultText(int32_t winTeam);

private:
    void Lists();
};

}  // namespace Varnok::Client
