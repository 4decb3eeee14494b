/*
 * Shows the ship's camp and the party's own holdings side by side for one kind at a time, and
 * moves a chosen entry across. The camp and the party's lists hold the real state; campEntries and
 * selfEntries are wrappers that Refresh throws away and rebuilds, so changing them moves nothing.
 * Opening picks the kind and then refreshes, and a change of kind, a RewardExchange event and a
 * completed move end in Refresh too. A move makes its checks first, then takes from one side,
 * gives to the other, saves and redraws, so a refused move leaves both sides as they were.
 */
#include "client/screens/expedition/RewardExchangePanel.h"

#include <algorithm>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/Widgets.h"
#include "client/screens/common/EquipListItem.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "client/screens/expedition/LandMissionWidgets.h"
#include "client/screens/expedition/PreBattleInfoPanel.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "core/EEvent.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerBuilding.h"
#include "player/PlayerData.h"
#include "player/ShipData.h"
#include "units/Adventurer.h"
#include "units/UnitGeneration.h"
#include "world/MainGame.h"

namespace Varnok::Client {

namespace {

Base::PlayerData* Player() { return Base::MainGame::playerData.get(); }

// Equipment takes precedence: goods with both equipData and a strategyId count as equipment and
// not as strategy. A null pointer is neither, so callers can pass list elements unchecked.
bool HoldsEquipment(const Base::GoodsPtr& goods) { return goods && goods->equipData; }
bool HoldsStrategy(const Base::GoodsPtr& goods) { return goods && !goods->equipData && goods->strategyId != 0; }

// Marks the members whose IsHire is false, the same ones HandleOnDropReward refuses to move to the
// camp.
constexpr Engine::Color kNotHiredTint{0.45f, 0.45f, 0.45f, 1};

}  // namespace

// The result doubles as the index given to uiSelect, so the order 0, 1, 2 has to match both the
// children there and the switch in DrawToDo. A role wins over goods, and a default-built entry
// with neither gives -1.
int32_t RewardExchangeItem::KindIndex(const RewardExchangeData& entry) {
    if (entry.role) return 0;
    if (HoldsEquipment(entry.goodsData)) return 1;
    if (entry.goodsData && entry.goodsData->strategyId != 0) return 2;
    return -1;
}

// A null entry is drawn as kind -1, so an empty row selects nothing and touches none of the nested
// widgets. Past the switch's case labels the pointers need no further check, because KindIndex has
// already proved the role, equipData or goodsData it stands for.
void RewardExchangeItem::DrawToDo(const RewardExchangeDataPtr& entry) {
    const int32_t kind = entry ? KindIndex(*entry) : -1;
    uiSelect->SetSelectIdx(kind);
    switch (kind) {
        case 0: {
            auto unit = Base::Utils::GetAdventurerFromData(*entry->role);
            SetUnitPortrait(actorImg, unit.get(), true);
            // Both outcomes assign a color, so a tint left by an earlier draw of this row does not
            // stay on a hired member. A record that yields no unit gets the dark tint and an empty
            // name.
            actorImg->color = unit && unit->IsHire ? Engine::Color{1, 1, 1, 1} : kNotHiredTint;
            actorName->SetText(unit ? unit->Name : std::string());
            break;
        }
        case 1:
            // The nested item is drawn by hand here, so its data is set along with the draw to
            // keep the two in agreement.
            equipRoot->data = entry->goodsData->equipData;
            equipRoot->DrawToDo(entry->goodsData->equipData);
            break;
        case 2:
            strategyItem->data = entry->goodsData->strategyId;
            strategyItem->DrawToDo(entry->goodsData->strategyId);
            break;
        default: break;
    }
}

// The active flag is written in both directions, so a slot that was hidden while empty comes back
// once it holds a piece. A null slot is treated like one without data.
void BlessSelectItem::DrawToDo(const BlessSelectDataPtr& slot) {
    if (!equipItem) return;
    const bool shown = slot && slot->hasData;
    equipItem->gameObject()->SetActive(shown);
    if (!shown) return;
    equipItem->data = slot->equipData;
    equipItem->DrawToDo(slot->equipData);
}

// Null when there is no player, no ship data or no camp building, so callers test the result. The
// camp stays owned by the ship data; the methods here ask for it afresh instead of keeping the
// pointer.
Base::PlayerBuilding* RewardExchangePanel::Camp() {
    auto* player = Player();
    return player && player->shipData ? player->shipData->campBuilding.get() : nullptr;
}

// A missing camp counts as empty, which lets CanClose pass without a question when there is
// nothing to discard.
bool RewardExchangePanel::CampEmpty() {
    const auto* camp = Camp();
    return !camp || (camp->nonBattleRoles.empty() && camp->goodsLst.empty());
}

void RewardExchangePanel::OnOpen() {
    // The lists are built at the first opening and reused later. They must exist, and the kind
    // must be chosen, before Refresh, which uses both.
    if (!rewardLst_) rewardLst_ = UIList<RewardExchangeDataPtr, RewardExchangeItem>::Create(rewardLstRoot, false);
    if (!selfRewardLst_) selfRewardLst_ = UIList<RewardExchangeDataPtr, RewardExchangeItem>::Create(selfLstRoot, false);
    ChooseType();
    Refresh();
}

void RewardExchangePanel::AddListeners() {
    AddListener(Base::EEvent::RewardExchange, [this](const Base::MsgParam&) { Refresh(); });
}

// Picks the first kind that has something waiting, in the order members, equipment, cards. A camp
// with no members, one piece of equipment and two cards opens on equipment; an empty or missing
// camp falls through to cards. It runs at opening only, so taking the last entry of a kind does
// not switch the view.
void RewardExchangePanel::ChooseType() {
    const auto* camp = Camp();
    if (camp && !camp->nonBattleRoles.empty()) curExchangeType = ERewardExchangeType::Actor;
    else if (camp && std::any_of(camp->goodsLst.begin(), camp->goodsLst.end(), HoldsEquipment))
        curExchangeType = ERewardExchangeType::Equipment;
    else curExchangeType = ERewardExchangeType::Strategy;
}

void RewardExchangePanel::SetType(ERewardExchangeType type) {
    curExchangeType = type;
    Refresh();
}

// Rebuilds both sides from the player data. The three camp counts cover every kind whatever is
// selected, while the entry lists and the bag text follow curExchangeType. Without a player or
// camp the matching side is left empty and its counts stay at zero.
void RewardExchangePanel::Refresh() {
    campEntries.clear();
    selfEntries.clear();
    auto* player = Player();
    const auto* camp = Camp();
    int32_t roles = 0, equipment = 0, others = 0;
    if (camp) {
        roles = static_cast<int32_t>(camp->nonBattleRoles.size());
        // With two members, one piece of equipment and three cards in the camp, the totals come
        // out as 2, 1 and 3, even while only the members are listed.
        for (const auto& goods : camp->goodsLst) (HoldsEquipment(goods) ? equipment : others)++;
        switch (curExchangeType) {
            case ERewardExchangeType::Actor:
                for (const auto& role : camp->nonBattleRoles)
                    if (role) campEntries.push_back(std::make_shared<RewardExchangeData>(role));
                break;
            case ERewardExchangeType::Equipment:
                for (const auto& goods : camp->goodsLst)
                    if (HoldsEquipment(goods)) campEntries.push_back(std::make_shared<RewardExchangeData>(goods));
                break;
            case ERewardExchangeType::Strategy:
                for (const auto& goods : camp->goodsLst)
                    if (HoldsStrategy(goods)) campEntries.push_back(std::make_shared<RewardExchangeData>(goods));
                break;
        }
    }
    std::string bag;
    if (player) {
        const auto& ship = *player->shipData;
        switch (curExchangeType) {
            case ERewardExchangeType::Actor:
                // Formation slots may be null or hold no role; those give no entry. The bag text
                // uses CurPopulation instead of the number of entries.
                for (const auto& entry : player->embattleConfigs)
                    if (entry && entry->role) selfEntries.push_back(std::make_shared<RewardExchangeData>(entry->role));
                bag = Common::StrFormat("队伍:{0}/{1}", player->CurPopulation(), ship.MaxPopulation());
                break;
            case ERewardExchangeType::Equipment:
                for (const auto& equip : player->modifyList)
                    if (equip)
                        selfEntries.push_back(std::make_shared<RewardExchangeData>(std::make_shared<Base::GoodsData>(equip)));
                bag = Common::StrFormat("装备:{0}/{1}", player->modifyList.size(), ship.MaxEquipmentCount());
                break;
            case ERewardExchangeType::Strategy:
                for (int32_t id : player->spStrategyCardLst)
                    if (const auto* card = Config::ConfigManager<Config::CardConfig>::Instance().GetConfig(id))
                        selfEntries.push_back(std::make_shared<RewardExchangeData>(std::make_shared<Base::GoodsData>(*card, 1)));
                bag = Common::StrFormat("计策:{0}/{1}", player->spStrategyCardLst.size(), ship.MaxStrategyCount());
                break;
        }
    }
    roleCount->SetText(Common::StrFormat("暂置人员x{0}", roles));
    equipCount->SetText(Common::StrFormat("暂置装备x{0}", equipment));
    strategyCount->SetText(Common::StrFormat("暂置计策x{0}", others));
    curBagCount->SetText(bag);
    sellGoldText->SetText(Common::StrFormat("获得金币:{0}", 0));
    // The two callbacks are opposite moves: an entry on the camp side goes to the party, one on
    // the party side goes to the camp.
    rewardLst_->Init(campEntries, nullptr,
                     [this](const RewardExchangeDataPtr& entry, RewardExchangeItem*) { HandleOnClickGetReward(entry); });
    selfRewardLst_->Init(selfEntries, nullptr,
                         [this](const RewardExchangeDataPtr& entry, RewardExchangeItem*) { HandleOnDropReward(entry); });
}

// Room is tested before anything is removed, so a full party costs the camp nothing. A limit is
// reached at equality: with room for 5 cards, 4 held lets one more in and 5 held is refused.
// Returns true only when the entry has moved and the data was saved.
bool RewardExchangePanel::HandleOnClickGetReward(const RewardExchangeDataPtr& entry) {
    auto* player = Player();
    auto* camp = Camp();
    if (!player || !camp || !entry) return false;
    const auto& ship = *player->shipData;
    bool full = false;
    switch (curExchangeType) {
        case ERewardExchangeType::Strategy:
            full = static_cast<int32_t>(player->spStrategyCardLst.size()) >= ship.MaxStrategyCount();
            break;
        case ERewardExchangeType::Equipment:
            full = static_cast<int32_t>(player->modifyList.size()) >= ship.MaxEquipmentCount();
            break;
        case ERewardExchangeType::Actor:
            // A full formation would send the member straight back here.
            full = player->CurPopulation() >= ship.MaxPopulation() || player->IsRoomFull();
            break;
    }
    if (full) {
        GameHelper::ShowHint("已无空间!");
        return false;
    }
    if (curExchangeType == ERewardExchangeType::Actor) {
        const auto role = entry->role;
        // The entry may date from an earlier draw, so the member must still be in the camp by
        // guid; otherwise the same member could join twice.
        if (!role || !camp->GetRoleData(role->guid)) return false;
        camp->RemoveRole(role->guid, false);
        player->MemberJoin(*role, false);
    } else {
        // Compares pointers, not contents, so of two equal cards in the camp exactly the chosen
        // one is taken, and an entry already taken is not found again.
        auto it = std::find(camp->goodsLst.begin(), camp->goodsLst.end(), entry->goodsData);
        if (it == camp->goodsLst.end()) return false;
        // Copied out before the erase, which destroys the list's own pointer; the goods are still
        // needed for GetGoods.
        const Base::GoodsPtr goods = *it;
        camp->goodsLst.erase(it);
        player->GetGoods(*goods, 1);
    }
    ClientCore::Instance().SavePlayerData();
    Refresh();
    return true;
}

// Each kind first checks that the party still holds the thing, then removes it and adds it to the
// camp. The camp side has no limit here, so only a missing entry or a member not hired is refused.
bool RewardExchangePanel::HandleOnDropReward(const RewardExchangeDataPtr& entry) {
    auto* player = Player();
    auto* camp = Camp();
    if (!player || !camp || !entry) return false;
    switch (curExchangeType) {
        case ERewardExchangeType::Strategy: {
            const auto& cards = player->spStrategyCardLst;
            // Cards are matched by id: with 7, 7 and 9 in the bag, an entry for either 7 passes.
            if (!entry->goodsData || std::find(cards.begin(), cards.end(), entry->goodsData->strategyId) == cards.end())
                return false;
            player->RemoveSPStrategy(entry->goodsData->strategyId);
            camp->AddGoodsData(entry->goodsData);
            break;
        }
        case ERewardExchangeType::Equipment: {
            const auto& pieces = player->modifyList;
            if (!entry->goodsData || std::find(pieces.begin(), pieces.end(), entry->goodsData->equipData) == pieces.end())
                return false;
            player->RemoveModify(entry->goodsData->equipData);
            camp->AddGoodsData(entry->goodsData);
            break;
        }
        case ERewardExchangeType::Actor: {
            if (!entry->role) return false;
            Base::RoleDataPtr record;
            // Looks the member up by guid and goes on with the formation's current record, not the
            // one the entry was drawn from. The pointer is copied so the record is still at hand
            // for the camp after RemoveMember.
            for (const auto& slot : player->embattleConfigs)
                if (slot && slot->role && slot->role->guid == entry->role->guid) record = slot->role;
            if (!record) return false;
            auto unit = Base::Utils::GetAdventurerFromData(*record);
            // Whether a member is hired is read from the unit built out of the record, and the
            // test comes before the removal so that a refusal changes nothing.
            if (!unit || !unit->IsHire) return false;
            player->RemoveMember(record->guid, false);
            camp->AddNonBattleRole(record);
            break;
        }
    }
    ClientCore::Instance().SavePlayerData();
    Refresh();
    return true;
}

// With something left it refuses this attempt and leaves the closing to the confirmation, which
// looks the panel up again instead of capturing it, so no pointer to a closed panel is used.
bool RewardExchangePanel::CanClose() {
    if (CampEmpty()) return true;
    // The box outlives nothing: a scene change while it is up closes this screen, and then the
    // confirmation finds no open exchange and discards nothing.
    GameHelper::ShowConfirmMessageBox("暂置的人员、装备和计策将被丢弃，确定离开吗?", [] {
        auto& ui = UIManager::Instance();
        if (!ui.IsPanelOpening(UIPanelType::RewardExchangePanel)) return;
        if (auto* open = ui.GetCachedPanel<RewardExchangePanel>(UIPanelType::RewardExchangePanel)) open->DiscardAndClose();
    });
    return false;
}

// The camp is emptied before the save, so the discarded things do not come back with the saved
// data. ClosePanel is called directly, without going through CanClose again.
void RewardExchangePanel::DiscardAndClose() {
    if (auto* camp = Camp()) camp->ClearReward();
    ClientCore::Instance().SavePlayerData();
    ClosePanel();
}

VARNOK_CLASSES(RewardExchangePanel) {
    Engine::Registry::Register<RewardExchangeItem>("RewardExchangeItem", "BaseUIItem")
        .Field("uiSelect", &RewardExchangeItem::uiSelect).Required()
        .Field("actorImg", &RewardExchangeItem::actorImg).Required()
        .Field("actorName", &RewardExchangeItem::actorName).Required()
        .Field("equipRoot", &RewardExchangeItem::equipRoot).Required()
        .Field("strategyItem", &RewardExchangeItem::strategyItem).Required();
    Engine::Registry::Register<BlessSelectItem>("BlessSelectItem", "BaseUIItem")
        .Field("equipItem", &BlessSelectItem::equipItem).Required();
}

// The lists and texts are Required, which is what lets OnOpen and Refresh use them without null
// checks.
VARNOK_SCREEN(RewardExchangePanel) {
    screen.Field("rewardLstRoot", &RewardExchangePanel::rewardLstRoot).Required()
        .Field("selfLstRoot", &RewardExchangePanel::selfLstRoot).Required()
        .Field("roleCount", &RewardExchangePanel::roleCount).Required()
        .Field("equipCount", &RewardExchangePanel::equipCount).Required()
        .Field("strategyCount", &RewardExchangePanel::strategyCount).Required()
        .Field("curBagCount", &RewardExchangePanel::curBagCount).Required()
        .Field("sellGoldText", &RewardExchangePanel::sellGoldText).Required()
        .Bind("OnClickRole", &RewardExchangePanel::OnClickRole)
        .Bind("OnClickEquipment", &RewardExchangePanel::OnClickEquipment)
        .Bind("OnClickStrategy", &RewardExchangePanel::OnClickStrategy)
        .Bind("ClickLeave", &RewardExchangePanel::ClickLeave)
        .Preview([] {
            // The first area's run (its formation on the party side) and a new recruit waiting in
            // the camp, as when a member found the party full.
            // Members an earlier look left at the camp go back to the party first, so the party
            // side shows the same members at every opening.
            PreBattlePreviewBuilding();
            auto* player = Player();
            auto* camp = RewardExchangePanel::Camp();
            if (player && camp) {
                // A copy, because RemoveRole changes the camp's own list during the loop. It also
                // keeps each record available for MemberJoin after its removal.
                const auto left = camp->nonBattleRoles;
                for (const auto& role : left)
                    if (role) {
                        camp->RemoveRole(role->guid, false);
                        player->MemberJoin(*role, false);
                    }
                if (auto recruit = Base::Utils::GetSpecialRole(2000, 1, 1, true)) camp->AddNonBattleRole(*recruit);
            }
            return PanelArgs{};
        });
}

}  // namespace Varnok::Client
