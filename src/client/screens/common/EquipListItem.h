// The equipment icon that many lists share: a piece's icon on its rank colour with its level and
// legend mark, or, for a toolsman's modification, the modification's slot face with its name and
// level; hovering shows the piece's tooltip.
#pragma once

#include <memory>
#include <string>

#include "client/UIList.h"
#include "units/UnitRecords.h"

namespace Varnok::Engine {
class Image;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Base {
class Creature;
class RoleModify;
}  // namespace Varnok::Base

namespace Varnok::Client {

class TooltipElement;
class UISelect;

// The face of a toolsman's modification: one child per slot kind, the name and the level.
class ToolsmanModifyRoot : public Engine::Component {
public:
    UISelect* typeSelect = nullptr;
    Engine::Text* nameText = nullptr;
    Engine::Text* levelText = nullptr;
    void SetEquip(const Base::EquipPtr& equip);
};

class EquipListItem : public UIListItem<Base::EquipPtr> {
public:
    static constexpr const char* kOneBattleMark = "<color=red>持续一次战斗</color>";

    Engine::Image* equipImg = nullptr;
    Engine::Image* equipImgBg = nullptr;
    Engine::Text* equipText = nullptr;
    Engine::GameObject* legendRoot = nullptr;
    UISelect* typeSelect = nullptr;  // 0 the plain piece, 1 a toolsman's modification
    ToolsmanModifyRoot* toolsmanModifyRoot = nullptr;
    TooltipElement* _tooltip = nullptr;

    void Awake() override;
    void DrawToDo(const Base::EquipPtr& equip) override;
    // The piece's tooltip, its attributes worked out for the owner (none: as they stand).
    void RefreshTooltipText(const Base::EquipPtr& equip, const std::shared_ptr<Base::Creature>& owner);
    void RefreshModifyTooltipText(const Base::RoleModify& roleModify);

    static std::string GetTooltipText(const Base::EquipData& equip, const std::shared_ptr<Base::Creature>& owner);
    static std::string GetModifyTooltipText(const Base::RoleModify& roleModify);
};

}  // namespace Varnok::Client
