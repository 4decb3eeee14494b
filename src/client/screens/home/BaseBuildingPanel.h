// The screen of a home-base building that has none of its own: its name and description, the
// buttons its row configures (led by the upgrade), and for a producing building the time to the
// next production and the item that refills it. The training screen derives from it.
#pragma once

#include <memory>
#include <string>

#include "client/ScreenRegistry.h"
#include "client/UIList.h"
#include "client/UIPanel.h"
#include "config/HQBuildingConfig.h"
#include "player/ItemData.h"
#include "defs/HomeEnums.h"

namespace Varnok::Base {
class HQBuilding;
}

namespace Varnok::Client {

class CounterDownItem;
class ResItem;

// One function button: its text.
class BaseBuildingBtnItem : public UIListItem<Config::BuildingFunction> {
public:
    Engine::Text* nameText = nullptr;
    void DrawToDo(const Config::BuildingFunction& function) override;
};

class BaseBuildingPanel : public UIPanel {
public:
    static constexpr const char* kUpgradeBtnName = "升级";

    struct Args {
        Base::EHQBuildingType buildingType = Base::EHQBuildingType::EmptyLand;
    };
    Args args;
    Engine::Text* titleText = nullptr;
    Engine::Text* contentText = nullptr;
    UIListRoot* buildingBtnLstRoot = nullptr;
    std::unique_ptr<UIList<Config::BuildingFunction, BaseBuildingBtnItem>> buildingBtnItemLst;
    Engine::GameObject* productionRoot = nullptr;  // optional: a layout without it shows no production
    CounterDownItem* leftTimeCounter = nullptr;  // optional, with the production group
    ResItem* reloadResItem = nullptr;            // optional, with the production group
    Engine::GameObject* reloadRoot = nullptr;  // optional: the refill item and its button
    Base::EHQBuildingType curType = Base::EHQBuildingType::EmptyLand;

    void Awake() override;
    void OnOpen() override;
    void AddListeners() override;
    // Takes the building from the arguments and draws it; a derived screen adds its own opening.
    virtual void OnOpenEvent();
    virtual void Refresh();
    void ClickUpgradeMain();
    void DoFunction(const std::string& functionName);
    void ClickReloadRes();
    // The stack that refills the building's production: the first held in the global store, else
    // an empty stack of the first item row that refills it; none when no item does.
    Base::ItemDataPtr GetRelativeReloadItem() const;
    void ClickClose() { ClosePanel(); }

    // Binds the base's argument, fields and buttons on this screen's or a derived screen's description.
    template <class S>
    static ScreenBuilder<S>& Describe(ScreenBuilder<S>& screen) {
        return screen.Arg("buildingType", &BaseBuildingPanel::Args::buildingType).Required()
            .Field("titleText", &BaseBuildingPanel::titleText).Required()
            .Field("contentText", &BaseBuildingPanel::contentText).Required()
            .Field("buildingBtnLstRoot", &BaseBuildingPanel::buildingBtnLstRoot).Required()
            .Field("productionRoot", &BaseBuildingPanel::productionRoot)
            .Field("leftTimeCounter", &BaseBuildingPanel::leftTimeCounter)
            .Field("reloadResItem", &BaseBuildingPanel::reloadResItem)
            .Field("reloadRoot", &BaseBuildingPanel::reloadRoot)
            .Bind("ClickReloadRes", &BaseBuildingPanel::ClickReloadRes)
            .Bind("ClickUpgradeMain", &BaseBuildingPanel::ClickUpgradeMain)
            .Bind("ClickClose", &BaseBuildingPanel::ClickClose);
    }

protected:
    std::shared_ptr<Base::HQBuilding> Building() const;

private:
    void ClickFunction(const Config::BuildingFunction& function);
    void RefreshProduction(const Config::HQBuildingConfig& row);
};

}  // namespace Varnok::Client
