// Crafting a new piece from a recipe: at the home smithy every ordinary piece up to the craft rank
// the warzones unlocked, or through a travelling craftsman (a tavern cart), whose own recipes ask
// forge stones on top, use up his stamina and give better ranks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "config/BaseConfig.h"

namespace Varnok::Config {
struct EquipConfig;
}

namespace Varnok::Base {
struct TavernEventData;
}

namespace Varnok::Engine {
class Image;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Client {

class EquipCraftPanel;
class ItemCostResBarRoot;
class TooltipElement;

class EquipRecipeItem : public UIListItem<const Config::EquipConfig*> {
public:
    Engine::Text* equipName = nullptr;
    Engine::Image* icon = nullptr;
    ItemCostResBarRoot* CostResBarRoot = nullptr;
    TooltipElement* _tooltip = nullptr;
    EquipCraftPanel* _panel = nullptr;

    void Awake() override;
    void DrawToDo(const Config::EquipConfig* const& recipe) override;
    void SetupPanel(EquipCraftPanel* panel) { _panel = panel; }
    void OnClickCraft();
};

class EquipCraftPanel : public UIPanel {
public:
    static constexpr int32_t kForgeStone = 124;

    struct Args {
        std::shared_ptr<Base::TavernEventData> tavernEventData;  // none: the home smithy
    };
    Args args;

    UIListRoot* recipeLstRoot = nullptr;
    Engine::Text* stamiaText = nullptr;
    ItemCostResBarRoot* CostResBarRoot = nullptr;
    Engine::Text* craftLevelText = nullptr;
    std::shared_ptr<Base::TavernEventData> _tavernEventData;
    std::vector<Config::ItemKVP> extraCostLst;

    void Awake() override;
    void OnOpen() override;
    void AddListeners() override;
    void OnClose() override { _tavernEventData.reset(); }
    void Refresh();
    void ClickCraft(const Config::EquipConfig* recipe);

    // The recipes offered: the craftsman's own, else the home smithy's.
    std::vector<const Config::EquipConfig*> RecipeLst() const;
    // The title of the craftsman of that level (0: the home smithy's own).
    static std::string CraftLevelName(int32_t craftsmanLevel);

private:
    std::unique_ptr<UIList<const Config::EquipConfig*, EquipRecipeItem>> recipeLst_;
};

}  // namespace Varnok::Client
