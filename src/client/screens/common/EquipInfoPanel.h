// One piece of equipment in detail (name, rank, icon, attributes, description) with the buttons
// of why it was opened: just looking, choosing it for a unit's slot, or a piece the unit wears.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "units/UnitRecords.h"

namespace Varnok::Engine {
class Image;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Base {
class Adventurer;
}

namespace Varnok::Client {

// Why the details are open; travels as its int32_t value.
enum class EquipListType : int32_t { OwnedList = 0, SelectEquip = 1, Equiped = 2 };
enum class EquipInfoBtnType : int32_t { Close = 0, Select = 1, Replace = 2, Unequip = 3, Recycle = 4 };

// "关闭", "选择", "替换", "卸下", "拆解"; another value has no label.
std::string EquipInfoBtnLabel(EquipInfoBtnType type);

class EquipInfoBtnTypeItem : public UIListItem<EquipInfoBtnType> {
public:
    Engine::Text* btnText = nullptr;
    void Init() override;
    void DrawToDo(const EquipInfoBtnType& type) override;
};

class EquipInfoPanel : public UIPanel {
public:
    struct Args {
        Base::EquipPtr equipData;
        int32_t listType = 0;  // an EquipListType
        std::shared_ptr<Base::Adventurer> owner;  // for SelectEquip and Equiped
        int32_t equipIdx = 0;
    };
    Args args;
    Engine::Image* equipIcon = nullptr;
    Engine::Image* bgImg = nullptr;  // optional
    Engine::GameObject* legendRoot = nullptr;
    Engine::Text* equipName = nullptr;
    Engine::Text* equipRank = nullptr;
    Engine::Text* baseAttrs = nullptr;
    Engine::Text* extraAttrs = nullptr;  // optional
    Engine::Text* descText = nullptr;
    UIListRoot* btnRoot = nullptr;

    Base::EquipPtr equipData;
    int32_t equipIdx = 0;
    std::shared_ptr<Base::Adventurer> owner;

    void OnOpen() override;
    void ClickClose() { ClosePanel(); }
    void OnClickBtn(EquipInfoBtnType type);
    // The buttons a reason for opening offers.
    static std::vector<EquipInfoBtnType> GetButtons(EquipListType type, bool hasOwner);

private:
    std::unique_ptr<UIList<EquipInfoBtnType, EquipInfoBtnTypeItem>> listInfo_;
};

}  // namespace Varnok::Client
