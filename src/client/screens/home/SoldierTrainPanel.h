// Soldier training: one barracks soldier is fed other barracks and tavern soldiers for profession
// points and, from soldiers of its own profession, the talents it lacks. The fed soldiers leave.
#pragma once

#include <memory>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "client/screens/home/DogFoodItem.h"

namespace Varnok::Engine {
class Image;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Base {
class Adventurer;
}

namespace Varnok::Client {

class ShadowPortrait;
class UISelect;

// The barracks soldiers free for training (none on a guild task), in stored order.
std::vector<Base::RoleDataPtr> GetTrainableRoles();

class SoldierTrainPanel : public UIPanel {
public:
    static constexpr int32_t kMaxPoints = 500;

    std::shared_ptr<Base::Adventurer> selected;
    UIListRoot* roleLstRoot = nullptr;
    UIListRoot* dogFoodLstRoot = nullptr;
    ShadowPortrait* shadowPortrait = nullptr;
    Engine::Text* roleNameText = nullptr;
    Engine::Image* expBar = nullptr;
    UISelect* uiSelect = nullptr;  // 0 points below the maximum, 1 full
    Engine::Text* expChangeText = nullptr;

    void Awake() override;
    void OnOpen() override;
    void AddListeners() override;
    void OnClose() override;
    void RedrawRole();
    void ClickTrain();
    void ClickClose() { ClosePanel(); }

    // The chosen fodder, in list order.
    std::vector<Base::DogFoodData> SelectedFood() const;

private:
    void RefreshRoleLst();
    void ClickFood(const std::shared_ptr<Base::DogFoodData>& food, DogFoodItem* item);
    void RefreshResult();
    void Train(const std::vector<Base::DogFoodData>& food);
    std::vector<std::shared_ptr<Base::DogFoodData>> foods_;
    std::unique_ptr<UIList<SimpleUnitInfoData, SimpleUnitInfo>> roleLst_;
    std::unique_ptr<UIList<std::shared_ptr<Base::DogFoodData>, DogFoodItem>> dogFoodLst_;
};

}  // namespace Varnok::Client
