/*
 * Draws a piece of equipment as an icon with one of two faces and writes its tooltip. DrawToDo
 * picks the face by the piece's modify type, fills that face and finishes with a tooltip that
 * knows no owner. Code that knows the wearer calls RefreshTooltipText after drawing to replace it.
 * The static text builders use no item state, so they work without an icon.
 */
#include "client/screens/common/EquipListItem.h"

#include "client/GameHelper.h"
#include "client/Popups.h"
#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "client/Widgets.h"
#include "client/texts/GameHelperTexts.h"
#include "config/EquipConfig.h"
#include "config/GameConsts.h"
#include "config/ProfessionConfig.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "units/CommonReward.h"
#include "units/Creature.h"
#include "units/EquipData.h"

namespace Varnok::Client {

namespace {

// A piece without a config row counts as plain equipment.
bool IsToolsmanModify(const Config::EquipConfig* row) {
    return row && row->modifyType == Base::EModifyType::ToolsmanModify;
}

// Gives an empty string rather than null, because the result is put straight into longer texts.
const char* OneBattleMark(const Base::EquipData& equip) {
    return equip.lifeType == Base::EModifyLifeType::OneBattle ? EquipListItem::kOneBattleMark : "";
}

}  // namespace

// No piece leaves the face as it was last drawn; EquipListItem::DrawToDo handles the empty slot
// before it gets here.
void ToolsmanModifyRoot::SetEquip(const Base::EquipPtr& equip) {
    if (!equip) return;
    // The enum value serves directly as the child index, so the order of the children in the
    // layout has to follow the enum's values.
    if (const auto* row = equip->GetEquipConfig(); row && typeSelect)
        typeSelect->SetSelectIdx(static_cast<int32_t>(row->toolsmanModifyType));
    if (nameText) nameText->SetText(equip->GetNameStr());
    if (levelText) levelText->SetText(Common::ToText(equip->level));
}

// Reuses a tooltip element already on the object or adds one. Until this has run _tooltip is null,
// which is why each use tests it.
void EquipListItem::Awake() { _tooltip = GameHelper::GetOrAddComponent<TooltipElement>(gameObject()); }

void EquipListItem::DrawToDo(const Base::EquipPtr& equip) {
    if (!equip) {
        // An empty slot draws as a bare frame.
        if (typeSelect) typeSelect->SetSelectIdx(0);
        if (equipImg) equipImg->SetSprite(nullptr);
        if (equipText) equipText->SetText("");
        if (legendRoot) legendRoot->SetActive(false);
        if (_tooltip) _tooltip->TooltipText.clear();
        return;
    }
    const Config::EquipConfig* row = equip->GetEquipConfig();
    const bool modify = IsToolsmanModify(row);
    if (typeSelect) typeSelect->SetSelectIdx(modify ? 1 : 0);
    // Only the chosen face is filled. The other keeps its old content and relies on typeSelect to
    // stay hidden.
    if (modify) {
        if (toolsmanModifyRoot) toolsmanModifyRoot->SetEquip(equip);
    } else {
        const Base::Color rank = Base::Utils::GetRankColor(equip->GetEquipRank());
        if (equipImgBg) equipImgBg->color = Engine::Color(rank.r, rank.g, rank.b, rank.a);
        if (equipText) equipText->SetText(Common::ToText(equip->level));
        if (equipImg && row) equipImg->SetSprite(ResourceManager::Instance().GetEquipSprite(row->Icon));
        if (legendRoot) legendRoot->SetActive(row && row->isLegend);
    }
    // This overwrites any tooltip set earlier, so an owner's version has to be set after drawing,
    // not before.
    RefreshTooltipText(equip, nullptr);
}

// Three parts on separate lines: name with level, the one-battle mark, the attributes. For a level
// 3 piece that lasts longer than one battle, the first line ends in "Lv.3" and the second stays
// blank.
std::string EquipListItem::GetTooltipText(const Base::EquipData& equip, const std::shared_ptr<Base::Creature>& owner) {
    return Common::StrFormat("{0} Lv.{1}\r\n{2}\r\n{3}", equip.GetNameStr(), equip.level, OneBattleMark(equip),
                             GameHelper::GetEquipAttrStr(equip, owner));
}

// The target starts as all friendly troops and is narrowed for toolsmen or for one profession;
// other kinds keep the wide text. A profession without a row gives an empty name, and a
// modification without a piece gives the target alone.
std::string EquipListItem::GetModifyTooltipText(const Base::RoleModify& roleModify) {
    std::string target = "全体友军";
    if (roleModify.modifyOnly == Base::ERoleModifyType::Toolsman) {
        target = "征召兵";
    } else if (roleModify.modifyOnly == Base::ERoleModifyType::Profession) {
        const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(roleModify.professionId);
        target = row ? row->Name : std::string();
    }
    const auto& piece = roleModify.modifyData;
    if (!piece) return target;
    // The target stands before the attributes on the last line, so a toolsman's modification reads
    // "征召兵", a space, then its attributes.
    return piece->GetNameStr() + "\r\n" + OneBattleMark(*piece) + "\r\n" + target + " " +
           GameHelper::GetEquipAttrStr(*piece, nullptr);
}

// Without a piece the old tooltip stays; clearing it is left to DrawToDo's empty-slot branch.
void EquipListItem::RefreshTooltipText(const Base::EquipPtr& equip, const std::shared_ptr<Base::Creature>& owner) {
    if (_tooltip && equip) _tooltip->TooltipText = GetTooltipText(*equip, owner);
}

void EquipListItem::RefreshModifyTooltipText(const Base::RoleModify& roleModify) {
    if (_tooltip) _tooltip->TooltipText = GetModifyTooltipText(roleModify);
}

VARNOK_CLASSES(EquipListItem) {
    Engine::Registry::Register<ToolsmanModifyRoot>("ToolsmanModifyRoot")
        .Field("typeSelect", &ToolsmanModifyRoot::typeSelect).Required()
        .Field("nameText", &ToolsmanModifyRoot::nameText).Required()
        .Field("levelText", &ToolsmanModifyRoot::levelText).Required();
    Engine::Registry::Register<EquipListItem>("EquipListItem", "BaseUIItem")
        .Field("equipImg", &EquipListItem::equipImg).Required()
        .Field("equipImgBg", &EquipListItem::equipImgBg).Required()
        .Field("equipText", &EquipListItem::equipText).Required()
        .Field("legendRoot", &EquipListItem::legendRoot).Required()
        .Field("typeSelect", &EquipListItem::typeSelect).Required()
        .Field("ToolsmanModifyRoot", &EquipListItem::toolsmanModifyRoot).Required();
}

}  // namespace Varnok::Client
