// The promotion of a barracks soldier whose experience is full at its level cap: what each level
// will add, the growth talent this promotion grants, and its price from the global store.
#pragma once

#include <memory>
#include <vector>

#include "client/UIPanel.h"
#include "config/BaseConfig.h"

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Base {
class Adventurer;
}

namespace Varnok::Client {

class EquipListItem;
class ResBarRoot;

class SoldierLevelUpPanel : public UIPanel {
public:
    static constexpr int32_t kBreakTrainRow = 4;

    struct Args {
        std::shared_ptr<Base::Adventurer> adventurer;
    };
    Args args;
    std::shared_ptr<Base::Adventurer> adventurer;
    Engine::Text* attackText = nullptr;
    Engine::Text* shieldText = nullptr;
    Engine::Text* hpText = nullptr;
    EquipListItem* talentModify = nullptr;
    ResBarRoot* costRoot = nullptr;

    // The price of the unit's next promotion: the promotion row's step at its break count, each
    // count times its profession's resource rate; empty past the row's last step.
    static std::vector<Config::ItemKVP> GetSoldierBreakCost(const Base::Adventurer& unit);

    void OnOpen() override;
    void ClickBreak();
    void ClickClose() { ClosePanel(); }
};

}  // namespace Varnok::Client
