/*
 * Lists equipment and routes a click on a piece: to the caller's callback when there is one,
 * otherwise to the detail panel, where it can be chosen for the owner's slot. The GameHelper
 * functions open the list with the player's spare pieces, filtered by kind and, for toolsmen, by
 * slot and profession. An open list closes itself on either of two equipment events.
 */
#include "client/screens/common/EquipListPanel.h"

#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/screens/common/EquipInfoPanel.h"
#include "client/screens/common/EquipListItem.h"
#include "config/CreatureConfig.h"
#include "config/EquipConfig.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "units/Adventurer.h"
#include "units/EquipData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

void EquipListPanel::OnOpen() {
    // Created once and refilled on each opening, so a reused panel shows the pieces of its current
    // arguments.
    if (!itemLst_) itemLst_ = UIList<Base::EquipPtr, EquipListItem>::Create(lstRoot, false);
    itemLst_->Init(args.equipList, nullptr, [this](const Base::EquipPtr& equip, EquipListItem*) { ClickEquip(equip); });
    SetSelectHelperText("装备列表");
}

// A piece put on or chosen anywhere makes this list stale.
void EquipListPanel::AddListeners() {
    AddListener(Base::EEvent::AdventurerEquipChange, [this](const Base::MsgParam&) { ClosePanel(); });
    AddListener(Base::EEvent::AdventurerSelectEquip, [this](const Base::MsgParam&) { ClosePanel(); });
}

void EquipListPanel::SetSelectHelperText(const std::string& descStr) { helperDescText->SetText(descStr); }

void EquipListPanel::ClickEquip(const Base::EquipPtr& equip) {
    if (!equip) return;
    // The callback is copied, so it stays callable whatever closing does to args. Closing comes
    // first, so that a screen the callback opens is not followed by this panel's close.
    if (auto select = args.selectToDo) {
        ClosePanel();
        select(equip);
        return;
    }
    // Only a unit of the roster can wear what is chosen; any other owner just looks.
    if (auto unit = std::dynamic_pointer_cast<Base::Adventurer>(args.owner))
        UIManager::Instance().OpenTopPanel(UIPanelType::EquipInfoPanel, equip,
                                           static_cast<int32_t>(EquipListType::SelectEquip), unit, args.equipIdx);
    else
        UIManager::Instance().OpenTopPanel(UIPanelType::EquipInfoPanel, equip,
                                           static_cast<int32_t>(EquipListType::OwnedList));
}

namespace GameHelper {

namespace {

// Null pieces and pieces without a config row are skipped before keep is asked, so keep always
// gets a real row. Without player data the list still opens, but empty.
template <class Keep>
void ShowSpareEquipment(const std::shared_ptr<Base::Creature>& owner, int32_t index, Keep keep) {
    Base::EquipList pieces;
    if (const auto& player = Base::MainGame::playerData)
        for (const auto& piece : player->cityEquipLst)
            if (const auto* row = piece ? piece->GetEquipConfig() : nullptr; row && keep(*row)) pieces.push_back(piece);
    // No callback is passed, so a click in this list leads to the piece's details.
    UIManager::Instance().OpenPanel(UIPanelType::EquipListPanel, pieces, owner, index);
}

}  // namespace

// The index does not filter here; it only travels on as the slot the chosen piece will go into.
void ShowEquipmentLstPanel(const std::shared_ptr<Base::Creature>& owner, int32_t index) {
    ShowSpareEquipment(owner, index,
                       [](const Config::EquipConfig& row) { return row.modifyType == Base::EModifyType::EquipTemp; });
}

void ShowToolsmanEquipmentLstPanel(const std::shared_ptr<Base::Creature>& owner, int32_t index) {
    const Config::CreatureConfig* unitRow = owner ? owner->GetCreatureConfig() : nullptr;
    // An owner without a config row gets 0 and so sees only pieces with no profession limit.
    const int32_t profession = unitRow ? unitRow->ID : 0;
    // With index 2 only modifications whose type value is 2 pass, while -1 lets every type
    // through. A piece limited to profession 5 shows for an owner whose row ID is 5, and also when
    // there is no owner. Capturing by reference works because the filter is used up before this
    // function returns.
    ShowSpareEquipment(owner, index, [&](const Config::EquipConfig& row) {
        return row.modifyType == Base::EModifyType::ToolsmanModify &&
               (index == -1 || static_cast<int32_t>(row.toolsmanModifyType) == index) &&
               (row.limitProfession == 0 || !owner || row.limitProfession == profession);
    });
}

}  // namespace GameHelper

VARNOK_SCREEN(EquipListPanel) {
    screen.Arg("equipList", &EquipListPanel::Args::equipList).Required()
        .Arg("owner", &EquipListPanel::Args::owner)
        .Arg("equipIdx", &EquipListPanel::Args::equipIdx).Required()
        .Arg("selectToDo", &EquipListPanel::Args::selectToDo)
        .Field("lstRoot", &EquipListPanel::lstRoot).Required()
        .Field("helperDescText", &EquipListPanel::helperDescText).Required()
        .Bind("ClickClose", &EquipListPanel::ClickClose)
        .Preview([] {
            // The player's spare pieces, or a few new ones when a new game holds none.
            Base::EquipList pieces;
            // This copies the list but shares the pieces; the samples added below go into the
            // copy, not into the player's spare list.
            if (Base::MainGame::playerData) pieces = Base::MainGame::playerData->cityEquipLst;
            if (pieces.empty())
                for (auto type : {Base::EModifyType::EquipTemp, Base::EModifyType::ToolsmanModify})
                    for (const auto* row : Config::EquipConfigManager::GetModifyByType(type, -1))
                        pieces.push_back(std::make_shared<Base::EquipData>(row->ID, 1, -1));
            // With no owner and no callback, a click in the preview just opens the details for
            // looking.
            return PanelArgs{pieces, std::shared_ptr<Base::Creature>(), int32_t{0}};
        });
}

}  // namespace Varnok::Client
