/*
 * Offers the records of the list passed in args, shows the one picked and moves it into the
 * barracks when bought. Refresh drops a selection no longer in the list, redraws the items and
 * ends in RefreshRole, which fills or hides the detail part. BuyRole tests the offer and the room
 * before payment, then edits the list through its shared reference, so the owner's data changes
 * with the screen.
 */
#include "client/screens/home/TavernPanel.h"

#include <algorithm>

#include "battle/BattleBuilding.h"
#include "battle/UnitFormulas.h"
#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/screens/common/ResBars.h"
#include "client/screens/common/RoleCards.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "config/ProfessionConfig.h"
#include "platform/base/Format.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "player/ShipData.h"
#include "units/Adventurer.h"
#include "world/MainGame.h"

namespace Varnok::Client {

RoleListRef TavernPanel::PlayerTavernList() {
    const auto& player = Base::MainGame::playerData;
    // Shares ownership of the player data while pointing at its list member, so the list cannot
    // dangle while the reference is held.
    return player ? RoleListRef(player, &player->tavernRoleLst) : nullptr;
}

RoleListRef TavernPanel::CartList(const std::shared_ptr<Base::TavernEventData>& cart) {
    // The same sharing with the cart as owner; no event or no cart gives a null list, shown as
    // nothing on offer.
    return cart && cart->cart ? RoleListRef(cart->cart, &cart->cart->nonBattleRoles) : nullptr;
}

int32_t TavernPanel::PriceOf(const Base::SerializableRoleData& role) {
    auto unit = Base::Utils::GetAdventurerFromData(role);
    return unit ? Base::UnitFormulas::CalcOldSoldierCostId(*unit) : 0;
}

bool TavernPanel::Offered(const Base::RoleDataPtr& role) const {
    const auto& list = args.tavernRoleLst;
    // Compares pointers, not guids: a copy of a listed record does not count as offered.
    return role && list && std::find(list->begin(), list->end(), role) != list->end();
}

void TavernPanel::OnOpen() {
    // Built once and kept, so a reopened panel fills the same list widget.
    if (!roleLst_) roleLst_ = UIList<Base::RoleDataPtr, UnitInfoExItem>::Create(roleLstRoot, false);
    // A choice left from an earlier opening may belong to another list.
    selectedRole.reset();
    Refresh();
}

void TavernPanel::AddListeners() {
    AddListener(Base::EEvent::DisbandTavernRole, [this](const Base::MsgParam&) { Refresh(); });
}

void TavernPanel::Refresh() {
    if (!Offered(selectedRole)) selectedRole.reset();
    std::vector<Base::RoleDataPtr> shown;
    if (args.tavernRoleLst) shown = *args.tavernRoleLst;
    roleLst_->Init(shown, nullptr, [this](const Base::RoleDataPtr& role, UnitInfoExItem*) { SelectRole(role); });
    RefreshRole();
}

void TavernPanel::SelectRole(const Base::RoleDataPtr& role) {
    if (!Offered(role)) return;
    selectedRole = role;
    RefreshRole();
}

void TavernPanel::RefreshRole() {
    selectedRoot->SetActive(selectedRole != nullptr);
    if (!selectedRole) return;
    const auto& player = Base::MainGame::playerData;
    auto unit = Base::Utils::GetAdventurerFromData(*selectedRole);
    SetUnitPortrait(portrait, unit.get(), false);
    const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(selectedRole->profession);
    // A missing profession row leaves the name blank, and missing player data shows (0/0).
    contentText->SetText(Common::StrFormat("{0} 当前兵营:({1}/{2})", row ? row->Name : std::string(),
                                           player ? player->cityRoleLst.size() : 0,
                                           player ? player->shipData->MaxBarracksRoleCount() : 0));
    // The same flag exempts the role from payment in BuyRole, so no price is drawn that would not
    // be charged.
    costRoot->gameObject()->SetActive(!selectedRole->isCitySoldier);
    if (!selectedRole->isCitySoldier) costRoot->SetConfig(PriceOf(*selectedRole));
}

void TavernPanel::BuyRole() {
    auto& player = Base::MainGame::playerData;
    if (!player || !Offered(selectedRole)) return;
    if (player->IsCityRoleFull()) {
        GameHelper::ShowHint("兵营已满!");
        return;
    }
    // Holds the record itself, since it leaves the list and selectedRole is cleared before this
    // method ends.
    const auto role = selectedRole;
    // The flag is tested first, so a barracks role never reaches the payment.
    if (!role->isCitySoldier && !GameHelper::CostScoreItem(PriceOf(*role))) {
        GameHelper::ShowHint("物资不足!");
        return;
    }
    auto& list = *args.tavernRoleLst;
    // Offered found the record above; without that test find could return the end, which must not
    // be erased.
    list.erase(std::find(list.begin(), list.end(), role));
    player->AddCityRole(role, false);
    selectedRole.reset();
    Refresh();
    GameHelper::ShowHint("招募成功!");
    // Saved after the payment, the list and the barracks have changed, so they are stored
    // together.
    ClientCore::Instance().SavePlayerData();
}

void TavernPanel::ClickDetail() {
    if (!selectedRole) return;
    if (auto unit = Base::Utils::GetAdventurerFromData(*selectedRole))
        UIManager::Instance().OpenTopPanel(UIPanelType::RoleSimpleInfoPanel, unit);
}

void TavernPanel::ClickDisband() { ClientCore::Instance().ShowDisbandPanel(); }

void TavernPanel::ClickDisband2() { ClientCore::Instance().ShowTavernDisbandPanel(); }

VARNOK_SCREEN(TavernPanel) {
    screen.Arg("tavernRoleLst", &TavernPanel::Args::tavernRoleLst)
        .Field("roleLstRoot", &TavernPanel::roleLstRoot).Required()
        .Field("selectedRoot", &TavernPanel::selectedRoot).Required()
        .Field("portrait", &TavernPanel::portrait).Required()
        .Field("contentText", &TavernPanel::contentText).Required()
        .Field("costRoot", &TavernPanel::costRoot).Required()
        .Bind("ClickDetail", &TavernPanel::ClickDetail)
        .Bind("BuyRole", &TavernPanel::BuyRole)
        .Bind("ClickDisband", &TavernPanel::ClickDisband)
        .Bind("ClickDisband2", &TavernPanel::ClickDisband2)
        .Bind("ClickClose", &TavernPanel::ClickClose)
        .Preview([] {
            // The tavern's own list with two travellers staying.
            const auto& player = Base::MainGame::playerData;
            // Skipped if the tavern has guests already or there is no soldier to copy.
            if (player && player->tavernRoleLst.empty() && !player->cityRoleLst.empty())
                for (int i = 0; i < 2; ++i) {
                    // A new record, so changing the guid and the flag leaves the barracks soldier
                    // as it is; the two guids end in 0 and 1.
                    auto record = std::make_shared<Base::SerializableRoleData>(*player->cityRoleLst.front());
                    record->guid = Common::StrFormat("preview-traveller-{0}", i);
                    record->isCitySoldier = false;
                    player->tavernRoleLst.push_back(record);
                }
            return PanelArgs{TavernPanel::PlayerTavernList()};
        });
}

}  // namespace Varnok::Client
