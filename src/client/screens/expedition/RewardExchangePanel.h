// The loot exchange: what waits in the ship's camp (members who found the party full, equipment,
// strategy cards beyond the bag) beside the party's own of the same kind, moved either way within
// the ship's room. Whatever is still in the camp is discarded when the player leaves, after asking;
// a screen closed by a scene change discards nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "player/GoodsData.h"
#include "units/SerializableRoleData.h"

namespace Varnok::Base {
class PlayerBuilding;
}

namespace Varnok::Engine {
class Image;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Client {

class EquipListItem;
class StrategyCardItem;
class UISelect;

enum class ERewardExchangeType : int32_t {
    Actor = 0,
    Equipment = 1,
    Strategy = 2,
};

struct RewardExchangeData {
    Base::GoodsPtr goodsData;
    Base::RoleDataPtr role;
    RewardExchangeData() = default;
    explicit RewardExchangeData(Base::GoodsPtr goods) : goodsData(std::move(goods)) {}
    explicit RewardExchangeData(Base::RoleDataPtr record) : role(std::move(record)) {}
};
using RewardExchangeDataPtr = std::shared_ptr<RewardExchangeData>;

// One entry: a member's portrait (greyed when not hired), a piece of equipment or a card.
class RewardExchangeItem : public UIListItem<RewardExchangeDataPtr> {
public:
    UISelect* uiSelect = nullptr;
    Engine::Image* actorImg = nullptr;
    Engine::Text* actorName = nullptr;
    EquipListItem* equipRoot = nullptr;
    StrategyCardItem* strategyItem = nullptr;
    void DrawToDo(const RewardExchangeDataPtr& entry) override;
    // 0 a member, 1 equipment, 2 a card, -1 nothing to show.
    static int32_t KindIndex(const RewardExchangeData& entry);
};

// An equipment slot: the piece when there is one, nothing otherwise.
struct BlessSelectData {
    Base::EquipPtr equipData;
    bool hasData = false;
    void SetEquipData(Base::EquipPtr equip) {
        hasData = equip != nullptr;
        equipData = std::move(equip);
    }
};
using BlessSelectDataPtr = std::shared_ptr<BlessSelectData>;

class BlessSelectItem : public UIListItem<BlessSelectDataPtr> {
public:
    EquipListItem* equipItem = nullptr;
    void DrawToDo(const BlessSelectDataPtr& slot) override;
};

class RewardExchangePanel : public UIPanel {
public:
    UIListRoot* rewardLstRoot = nullptr;
    UIListRoot* selfLstRoot = nullptr;
    Engine::Text* roleCount = nullptr;
    Engine::Text* equipCount = nullptr;
    Engine::Text* strategyCount = nullptr;
    Engine::Text* curBagCount = nullptr;
    Engine::Text* sellGoldText = nullptr;
    ERewardExchangeType curExchangeType = ERewardExchangeType::Strategy;
    std::vector<RewardExchangeDataPtr> campEntries;
    std::vector<RewardExchangeDataPtr> selfEntries;

    void OnOpen() override;
    void AddListeners() override;
    // Leaving with something still in the camp asks first; confirmed, the camp is emptied.
    bool CanClose() override;

    void OnClickRole() { SetType(ERewardExchangeType::Actor); }
    void OnClickEquipment() { SetType(ERewardExchangeType::Equipment); }
    void OnClickStrategy() { SetType(ERewardExchangeType::Strategy); }
    void Refresh();
    // Takes a camp entry into the party; "已无空间!" and nothing moves when the party has no room.
    bool HandleOnClickGetReward(const RewardExchangeDataPtr& entry);
    // Leaves a party entry at the camp; a member not hired stays.
    bool HandleOnDropReward(const RewardExchangeDataPtr& entry);
    void ClickLeave() { ClosePanelWithCheck(); }
    // Empties the camp and closes, without asking.
    void DiscardAndClose();

    static Base::PlayerBuilding* Camp();
    static bool CampEmpty();

private:
    void SetType(ERewardExchangeType type);
    void ChooseType();
    std::unique_ptr<UIList<RewardExchangeDataPtr, RewardExchangeItem>> rewardLst_;
    std::unique_ptr<UIList<RewardExchangeDataPtr, RewardExchangeItem>> selfRewardLst_;
};

}  // namespace Varnok::Client
