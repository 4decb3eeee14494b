// Setting a gem into a slot of one piece: the player picks a slot and a gem kind and pays the kind's
// cost from the score store; a gem already in the slot is replaced. At the home smithy the common
// kinds are offered; a travelling gem craftsman offers his own and spends his magic power on each.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "player/PlayerRecords.h"
#include "units/UnitRecords.h"

namespace Varnok::Config {
struct EquipAttrConfig;
}

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Base {
// A slot is the same slot by its position, whatever gem it holds now.
inline bool operator==(const GemSetupSlot& a, const GemSetupSlot& b) { return a.index == b.index; }
}  // namespace Varnok::Base

namespace Varnok::Client {

class GemSetupPanel;
class ItemCostResBarRoot;
class RewardCostResBarRoot;

class GemGoodSelectItem : public UIListItem<const Config::EquipAttrConfig*> {
public:
    Engine::Text* nameText = nullptr;
    RewardCostResBarRoot* costItemRoot = nullptr;
    GemSetupPanel* _panel = nullptr;
    void SetUp(GemSetupPanel* panel) { _panel = panel; }
    void DrawToDo(const Config::EquipAttrConfig* const& kind) override;
};

class GemSetupSlotItem : public UIListItem<Base::GemSetupSlot> {
public:
    Engine::Text* slotText = nullptr;
    void DrawToDo(const Base::GemSetupSlot& slot) override;
};

class GemSetupPanel : public UIPanel {
public:
    struct Args {
        Base::EquipPtr equip;
        std::shared_ptr<Base::TavernEventData> tavernEventData;  // none: the home smithy
    };
    Args args;

    UIListRoot* gemGoodLstRoot = nullptr;
    UIListRoot* gemSetupSlotLstRoot = nullptr;
    Engine::Text* attrText = nullptr;
    ItemCostResBarRoot* costResBarRoot = nullptr;
    Engine::Text* stamiaText = nullptr;
    Base::EquipPtr _selected;
    const Config::EquipAttrConfig* _selectedGemGood = nullptr;
    std::optional<Base::GemSetupSlot> _selectedSlot;
    std::shared_ptr<Base::TavernEventData> _tavernEventData;

    void Awake() override;
    void OnOpen() override;
    void OnClose() override;
    void ClickSetup();

    // The piece's slots, each with the gem it holds.
    static std::vector<Base::GemSetupSlot> SlotsOf(const Base::EquipData& piece);
    // The gem kinds offered: the craftsman's own, else every common one.
    std::vector<const Config::EquipAttrConfig*> GemGoodLst() const;

private:
    void RefreshEquip();
    void RefreshCost();
    std::unique_ptr<UIList<const Config::EquipAttrConfig*, GemGoodSelectItem>> gemGoodLst_;
    std::unique_ptr<UIList<Base::GemSetupSlot, GemSetupSlotItem>> gemSetupSlotLst_;
};

}  // namespace Varnok::Client
