// The smithy's level-up: one spare piece (or a toolsman's modification) one level up, to level 5,
// paid in score-store items from the level's reward pool row. The screen does not save: the next
// save carries the new level.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "config/BaseConfig.h"
#include "units/UnitRecords.h"

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Client {

class EquipListItem;
class RewardCostResBarRoot;

enum class EEquipLevelUpType : int32_t { Equip = 0, Toolsman = 1 };

class EquipLevelUpPanel : public UIPanel {
public:
    struct Args {
        int32_t levelUpType = 0;  // an EEquipLevelUpType
    };
    Args args;

    UIListRoot* equipLstRoot = nullptr;
    Engine::GameObject* selectedRoot = nullptr;
    Engine::Text* selectedNameText = nullptr;
    Engine::Text* selectedAttrBefore = nullptr;
    Engine::Text* selectedAttrAfter = nullptr;
    RewardCostResBarRoot* rewardCostBarRoot = nullptr;
    Base::EquipPtr _selected;
    EEquipLevelUpType levelUpType = EEquipLevelUpType::Equip;

    void Awake() override;
    void OnOpen() override;
    void OnClose() override { _selected.reset(); }
    void OnClickUpgrade();
    void Refresh();

    // The reward pool row that prices the next level of the piece; 0 when it has none.
    static int32_t CostPoolId(const Base::EquipData& piece);

private:
    Base::EquipList ShownPieces() const;
    std::unique_ptr<UIList<Base::EquipPtr, EquipListItem>> equipLst_;
};

}  // namespace Varnok::Client
