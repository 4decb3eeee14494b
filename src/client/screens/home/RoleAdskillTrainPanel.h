// Adventure-skill training: a barracks soldier's one or two adventure-skill slots; an empty slot
// learns a skill from one guide book, a filled one gains experience from books and scrolls.
#pragma once

#include <memory>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "player/ItemData.h"
#include "units/UnitRecords.h"

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Base {
class Adventurer;
}

namespace Varnok::Client {

class AdSkillItem;
class ResItem;
class ShadowPortrait;

// A book of the global store with how many of it are chosen.
class AdSkillBookSelectItem : public UIListItem<std::shared_ptr<Base::SelectItemData>> {
public:
    ResItem* resItem = nullptr;
    Engine::GameObject* selectedObj = nullptr;
    void DrawToDo(const std::shared_ptr<Base::SelectItemData>& datum) override;
};

class RoleAdskillTrainPanel : public UIPanel {
public:
    std::shared_ptr<Base::Adventurer> selected;
    std::vector<Base::SelectItemData> selectItemLst;
    UIListRoot* roleLstRoot = nullptr;
    UIListRoot* adSkillLstRoot = nullptr;
    UIListRoot* adSkillSelectRoot = nullptr;
    ShadowPortrait* shadowPortrait = nullptr;
    Engine::Text* name = nullptr;
    Engine::Text* expText = nullptr;

    void Awake() override;
    void OnOpen() override;
    void OnClose() override;
    void ClickLearn();
    void ClickClose() { ClosePanel(); }

    // The slot chosen: its index, -1 for none.
    int32_t SelectedSlot() const { return selectedSlot_; }

private:
    void RefreshRoleLst();
    void SelectRole(const Base::RoleDataPtr& record);
    void RedrawRole();
    void RefreshAdSkillSelectLst();
    void RefreshBookSelectLst();
    void SelectSlot(int32_t index);
    void ClickBook(const std::shared_ptr<Base::SelectItemData>& datum);
    void SetChosenCount(int32_t itemId, const Base::SelectItemData& chosen);
    std::shared_ptr<Base::AdventureSkillData> SlotSkill(int32_t index) const;
    void RefreshSelectedRole();
    int32_t selectedSlot_ = -1;
    std::vector<std::shared_ptr<Base::AdventureSkillData>> slots_;
    std::unique_ptr<UIList<SimpleUnitInfoData, SimpleUnitInfo>> roleLst_;
    std::unique_ptr<UIList<std::shared_ptr<Base::AdventureSkillData>, AdSkillItem>> adSkillLst_;
    std::unique_ptr<UIList<std::shared_ptr<Base::SelectItemData>, AdSkillBookSelectItem>> bookSelectLst_;
};

}  // namespace Varnok::Client
