/*
 * Shows one piece of equipment and carries out the button pressed on it. OnOpen copies the
 * arguments into the members, fills the texts from the piece's config row and lets GetButtons pick
 * the buttons. Each press comes back through OnClickBtn, which works on those members, not on the
 * arguments. Putting on and taking off change the player's data, save it and then close the panel,
 * while Replace hands over to an equipment list.
 */
#include "client/screens/common/EquipInfoPanel.h"

#include <algorithm>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "client/texts/GameHelperTexts.h"
#include "config/EquipConfig.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "units/Adventurer.h"
#include "units/EquipData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

std::string EquipInfoBtnLabel(EquipInfoBtnType type) {
    switch (type) {
        case EquipInfoBtnType::Close: return "关闭";
        case EquipInfoBtnType::Select: return "选择";
        case EquipInfoBtnType::Replace: return "替换";
        case EquipInfoBtnType::Unequip: return "卸下";
        case EquipInfoBtnType::Recycle: return "拆解";
    }
    return {};
}

void EquipInfoBtnTypeItem::Init() {
    // A text that is already set is kept; otherwise it is looked up under the name "Text".
    if (!btnText) btnText = GetRefsText("Text");
}

void EquipInfoBtnTypeItem::DrawToDo(const EquipInfoBtnType& type) { btnText->SetText(EquipInfoBtnLabel(type)); }

// The reason and the owner decide together: Equiped with an owner gives Replace, Unequip and
// Close, while Equiped without one falls through to Close alone.
std::vector<EquipInfoBtnType> EquipInfoPanel::GetButtons(EquipListType type, bool hasOwner) {
    using B = EquipInfoBtnType;
    // Choosing and taking off need the unit; without one the piece can only be looked at.
    if (type == EquipListType::SelectEquip && hasOwner) return {B::Select};
    if (type == EquipListType::Equiped && hasOwner) return {B::Replace, B::Unequip, B::Close};
    return {B::Close};
}

void EquipInfoPanel::OnOpen() {
    equipData = args.equipData;
    const auto type = static_cast<EquipListType>(args.listType);
    // Owner and slot are taken over only for the two reasons that act on a unit. For any other
    // value, even one outside the enum, they are reset, so a reused panel cannot act on the unit
    // of an earlier opening.
    const bool forUnit = type == EquipListType::SelectEquip || type == EquipListType::Equiped;
    owner = forUnit ? args.owner : nullptr;
    equipIdx = forUnit ? args.equipIdx : 0;

    // Null when there is no piece or the piece has no config row. A non-null row therefore also
    // proves that equipData is set, which the dereferences below rely on.
    const Config::EquipConfig* row = equipData ? equipData->GetEquipConfig() : nullptr;
    // From here each field is written with or without a row, so nothing of a piece shown earlier
    // stays on a reused panel.
    legendRoot->SetActive(row && row->isLegend);
    equipName->SetText(row ? equipData->GetNameStr() : std::string());
    equipRank->SetText(row ? Common::StrFormat("{0}阶", equipData->GetEquipRank()) : std::string());
    equipIcon->SetSprite(row ? ResourceManager::Instance().GetEquipSprite(row->Icon) : nullptr);
    baseAttrs->SetText(row ? GameHelper::GetEquipAttrStr(*equipData, nullptr) : std::string());
    descText->SetText(row ? row->Desc : std::string());

    // The list object is made on the first opening and kept; Init gives it the buttons of the
    // current reason each time.
    if (!listInfo_) listInfo_ = UIList<EquipInfoBtnType, EquipInfoBtnTypeItem>::Create(btnRoot, false);
    // A piece without its row offers no more than closing.
    listInfo_->Init(row ? GetButtons(type, owner != nullptr) : GetButtons(EquipListType::OwnedList, false), nullptr,
                    [this](const EquipInfoBtnType& btn, EquipInfoBtnTypeItem*) { OnClickBtn(btn); });
}

void EquipInfoPanel::OnClickBtn(EquipInfoBtnType type) {
    const auto& player = Base::MainGame::playerData;
    const Config::EquipConfig* row = equipData ? equipData->GetEquipConfig() : nullptr;
    switch (type) {
        case EquipInfoBtnType::Close: ClosePanel(); break;
        case EquipInfoBtnType::Select: {
            // The search compares shared pointers, so it asks for this very object; another piece
            // with the same ID and level does not count.
            if (!player || !owner || !equipData) break;
            // Only a spare piece can be put on: one that left the spare list since the list was
            // drawn (worn meanwhile) would end up on two units.
            if (std::find(player->cityEquipLst.begin(), player->cityEquipLst.end(), equipData) == player->cityEquipLst.end()) {
                ClosePanel();
                break;
            }
            // The change comes before the save, so that the saved data already holds it.
            player->AdventurerEquip(owner, equipData, equipIdx);
            ClientCore::Instance().SavePlayerData();
            ClosePanel();
            break;
        }
        case EquipInfoBtnType::Unequip:
            if (!player || !owner) break;
            // The modify type tells which kind of piece to take off at that slot; without a row it
            // is None.
            player->AdventurerUnequip(owner, row ? row->modifyType : Base::EModifyType::None, equipIdx);
            ClientCore::Instance().SavePlayerData();
            ClosePanel();
            break;
        case EquipInfoBtnType::Replace: {
            if (!owner) break;
            // Local copies keep the unit alive and the slot fixed, whatever opening the list does
            // to this panel's members.
            const auto unit = owner;
            const int32_t slot = equipIdx;
            // The kind of the worn piece picks the list, so a toolsman's modification is exchanged
            // only for another modification. Nothing is taken off yet: the worn piece stays on if
            // the player leaves the list without choosing.
            if (row && row->modifyType == Base::EModifyType::ToolsmanModify)
                GameHelper::ShowToolsmanEquipmentLstPanel(unit, slot);
            else
                GameHelper::ShowEquipmentLstPanel(unit, slot);
            ClosePanel();
            break;
        }
        default: break;
    }
}

VARNOK_CLASSES(EquipInfoPanel) {
    Engine::Registry::Register<EquipInfoBtnTypeItem>("EquipInfoBtnTypeItem", "BaseUIItem");
}

VARNOK_SCREEN(EquipInfoPanel) {
    // The arguments stand in the order in which callers pass their values: piece, reason, unit,
    // slot, as in EquipListPanel::ClickEquip. Keep both sides in step.
    screen.Arg("equipData", &EquipInfoPanel::Args::equipData).Required()
        .Arg("listType", &EquipInfoPanel::Args::listType)
        .Arg("owner", &EquipInfoPanel::Args::owner)
        .Arg("equipIdx", &EquipInfoPanel::Args::equipIdx)
        .Field("equipIcon", &EquipInfoPanel::equipIcon).Required()
        .Field("bgImg", &EquipInfoPanel::bgImg)
        .Field("legendRoot", &EquipInfoPanel::legendRoot).Required()
        .Field("equipName", &EquipInfoPanel::equipName).Required()
        .Field("equipRank", &EquipInfoPanel::equipRank).Required()
        .Field("baseAttrs", &EquipInfoPanel::baseAttrs).Required()
        .Field("extraAttrs", &EquipInfoPanel::extraAttrs)
        .Field("descText", &EquipInfoPanel::descText).Required()
        .Field("btnRoot", &EquipInfoPanel::btnRoot).Required()
        .Bind("ClickClose", &EquipInfoPanel::ClickClose)
        .Preview([] {
            // A spare piece of the player's, or a new one of the first ordinary row.
            Base::EquipPtr piece;
            if (Base::MainGame::playerData && !Base::MainGame::playerData->cityEquipLst.empty())
                piece = Base::MainGame::playerData->cityEquipLst.front();
            if (!piece)
                if (auto rows = Config::EquipConfigManager::GetModifyByType(Base::EModifyType::EquipTemp, -1); !rows.empty())
                    piece = std::make_shared<Base::EquipData>(rows.front()->ID, 1, -1);
            // Opened as OwnedList, the preview has no owner and offers just Close, so its buttons
            // cannot change the player's data.
            return PanelArgs{piece, static_cast<int32_t>(EquipListType::OwnedList)};
        });
}

}  // namespace Varnok::Client
