// Recycling spare equipment: the player marks pieces of the spare list and turns them into the
// score item; the yield is previewed while marking.
#pragma once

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
class ResBarRoot;

struct RecycleData {
    Base::EquipPtr equip;
    bool isSelected = false;
};
using RecycleDataPtr = std::shared_ptr<RecycleData>;

class RecycleItem : public UIListItem<RecycleDataPtr> {
public:
    EquipListItem* equip = nullptr;
    Engine::GameObject* selectedObj = nullptr;
    void DrawToDo(const RecycleDataPtr& datum) override;
};

class RecycleEquipRecipePanel : public UIPanel {
public:
    Engine::Text* rewardCountTxt = nullptr;
    ResBarRoot* resBarRoot = nullptr;
    UIListRoot* recipeLstRoot = nullptr;

    void Awake() override;
    void OnOpen() override { Refresh(); }
    void AddListeners() override;
    void Refresh();
    void ClickRecycle();

    // What recycling the marked pieces yields, summed per item (first seen first).
    std::vector<Config::ItemKVP> CalcExp() const;

private:
    std::vector<RecycleDataPtr> datas_;
    std::unique_ptr<UIList<RecycleDataPtr, RecycleItem>> recipeLst_;
};

}  // namespace Varnok::Client
