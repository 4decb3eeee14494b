/*
 * Draws rows of item icons with counts, for what the player holds and for what something costs.
 * The bar classes turn their source (player data, ship stores, a reward pool or a list from their
 * owner) into stacks or id and count pairs and pass them to a UIList, whose rows ResItem and
 * ResCostItem draw. ResBarRoot and ResCostRoot redraw on ItemChange through the virtual Refresh,
 * so a derived bar mostly needs to override only that. The lists are created in Awake, and filling
 * a bar before then does nothing.
 */
#include "client/screens/common/ResBars.h"

#include <limits>

#include "client/Popups.h"
#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "config/ConfigManager.h"
#include "config/ItemConfig.h"
#include "config/RewardPoolConfig.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "player/Warehouse.h"
#include "units/BaseItem.h"
#include "world/MainGame.h"

namespace Varnok::Client {
namespace {

// Stands for "no upper limit". It is used when an item has no config row, and a row whose
// GetMaxCount gives this same value is treated alike: the maximum is not printed.
constexpr int32_t kNoMaximum = std::numeric_limits<int32_t>::max();

// Reuses a tooltip already on the icon's object or adds one, so the screen data need not carry it.
// Without an icon there is no tip, and SetTip accepts that.
TooltipElement* TipOn(Engine::Image* icon) {
    return icon ? GameHelper::GetOrAddComponent<TooltipElement>(icon->gameObject()) : nullptr;
}

// When the row or its sprite is missing the image keeps the sprite it had.
void DrawIcon(Engine::Image* image, const Config::ItemConfig* row) {
    if (!image || !row) return;
    if (const auto* sprite = ResourceManager::Instance().GetItemSprite(row->Icon)) image->SetSprite(sprite);
}

void SetTip(TooltipElement* tip, const std::string& name, const Config::ItemConfig* row) {
    if (tip) tip->TooltipText = "【" + name + "】 " + (row ? row->desc : std::string());
}

// Makes new stacks for display only; changing them does not touch the player's stores.
std::vector<Base::ItemDataPtr> Stacks(const std::vector<Config::ItemKVP>& items) {
    std::vector<Base::ItemDataPtr> out;
    for (const auto& kv : items) out.push_back(std::make_shared<Base::ItemData>(kv.itemId, kv.count));
    return out;
}

}  // namespace

void ResItem::Awake() { tip = TipOn(resImg); }

void ResItem::DrawToDo(const Base::ItemDataPtr& stack) {
    if (!stack || !stack->item) return;
    const auto* row = stack->item->GetConfig();
    DrawIcon(resImg, row);
    const int32_t maximum = row ? row->GetMaxCount() : kNoMaximum;
    // With 30 held and a maximum of 99 this prints "30/99" when needShowMaxCount is set, and "30"
    // otherwise or when the item has no maximum.
    if (resText)
        resText->SetText(maximum != kNoMaximum && needShowMaxCount ? Common::StrFormat("{0}/{1}", stack->count, maximum)
                                                                   : Common::ToText(stack->count));
    const std::string name = stack->item->GetName();
    if (nameText) nameText->SetText(name);
    SetTip(tip, name, row);
}

void ResCostItem::Awake() { tip = TipOn(resImg); }

// Compares the cost with what the player owns at this moment, so the row has to be drawn again
// when the counts change; ResCostRoot does that by listening for ItemChange.
void ResCostItem::DrawToDo(const Config::ItemKVP& cost) {
    const auto* row = Config::ItemConfigManager::GetConfig(cost.itemId);
    DrawIcon(resImg, row);
    int32_t owned = 0;
    if (const auto& player = Base::MainGame::playerData) {
        // isBattleRes picks the store the cost is paid from. Either store may be absent, and then
        // owned stays 0 and any positive cost shows red.
        const auto& store = isBattleRes ? player->warehouse : player->scoreWarehouse;
        if (store) owned = store->GetItemCount(cost.itemId);
    }
    // Only the needed number is coloured. For a cost of 5 with 3 owned it is a red 5, while 5
    // owned is enough and stays plain.
    const std::string needed =
        owned < cost.count ? Common::StrFormat("<color=red>{0}</color>", cost.count) : Common::ToText(cost.count);
    const int32_t maximum = row ? row->GetMaxCount() : kNoMaximum;
    std::string text = needed;
    // The needed count comes first and the owned count second, so a cost of 5 with 3 owned reads
    // "5/3". The owned count wins over the maximum when both flags are set.
    if (needShowWarehouseCount) text = Common::StrFormat("{0}/{1}", needed, owned);
    else if (maximum != kNoMaximum && needShowMaxCount) text = Common::StrFormat("{0}/{1}", needed, maximum);
    if (resText) resText->SetText(text);
    SetTip(tip, row ? row->Name : std::string(), row);
}

void ResBarRoot::Awake() { resLst_ = UIList<Base::ItemDataPtr, ResItem>::Create(resLstRoot, false); }

void ResBarRoot::RegisterEvent() {
    // Refresh is virtual, so this one listener also serves the score and ship bars with their own
    // sources.
    AddListener(Base::EEvent::ItemChange, [this](const Base::MsgParam&) { Refresh(); });
}

void ResBarRoot::Refresh() {
    // A custom source replaces the default one completely and is used even without player data.
    if (customRefreshEvent) return Show(customRefreshEvent());
    if (const auto& player = Base::MainGame::playerData) Show(player->GetResItemDataLst());
}

void ResBarRoot::RefreshItemLst(const std::vector<Config::ItemKVP>& items) { Show(Stacks(items)); }

void ResBarRoot::Show(const std::vector<Base::ItemDataPtr>& items) {
    if (resLst_) resLst_->Init(items);
}

void ScoreResBarRoot::Refresh() {
    if (const auto& player = Base::MainGame::playerData) Show(player->GetLandMissionScoreItemDataLst());
}

// Reads the counts from the ship building's own warehouse, not from the player's stores.
void ShipResBarRoot::Refresh() {
    const auto& player = Base::MainGame::playerData;
    const auto building = player && player->shipData ? player->shipData->shipBuilding : nullptr;
    std::vector<Base::ItemDataPtr> items;
    // There is one entry for each ShipRes row in the config, so an item the ship has none of still
    // shows with 0, and without a ship building they all show 0.
    for (const auto* row : Config::ItemConfigManager::GetConfigLst(Base::ItemType::ShipRes))
        items.push_back(std::make_shared<Base::ItemData>(row->ID, building ? building->warehouse.GetItemCount(row->ID) : 0));
    Show(items);
}

// Shows the contents of the chosen reward pool. No pool gives an empty list, which clears the bar.
// This class overrides RegisterEvent with nothing, since the contents do not depend on what the
// player holds.
void RewardCostResBarRoot::Refresh() {
    std::vector<Config::ItemKVP> items;
    if (rewardConfig)
        for (const auto& pooled : rewardConfig->items) items.emplace_back(pooled.itemKvp.itemId, pooled.itemKvp.count);
    RefreshItemLst(items);
}

void RewardCostResBarRoot::SetConfig(int32_t rewardPoolId) { SetConfig(Config::GetConfig<Config::RewardPoolConfig>(rewardPoolId)); }

void RewardCostResBarRoot::SetConfig(const Config::RewardPoolConfig* row) {
    // The bar keeps the plain pointer and reads it at each Refresh, so the row must outlive its
    // use here.
    rewardConfig = row;
    Refresh();
}

void CostResBarRoot::Awake() { resLst_ = UIList<Base::ItemDataPtr, ResItem>::Create(resLstRoot, false); }

void CostResBarRoot::Init(const std::vector<Config::ItemKVP>& items) { Init(Stacks(items)); }

void CostResBarRoot::Init(const std::vector<Base::ItemDataPtr>& items) {
    if (resLst_) resLst_->Init(items);
}

void ResCostRoot::Awake() { resLst_ = UIList<Config::ItemKVP, ResCostItem>::Create(resLstRoot, false); }

void ResCostRoot::RegisterEvent() {
    AddListener(Base::EEvent::ItemChange, [this](const Base::MsgParam&) { Refresh(); });
}

void ResCostRoot::Refresh() {
    // Without a custom source this base class has nothing to draw and keeps the present rows.
    if (customRefreshEvent) RefreshItemLst(customRefreshEvent());
}

void ResCostRoot::RefreshItemLst(const std::vector<Config::ItemKVP>& items) {
    if (resLst_) resLst_->Init(items);
}

void ItemCostResBarRoot::SetConfig(const std::vector<Config::ItemKVP>& costs) {
    // The costs are copied, so a later Refresh does not depend on the caller's list.
    itemCostLst = costs;
    Refresh();
}

// The costs are the same each time, but filling the list again lets the rows compare them with the
// new counts.
void ItemCostResBarRoot::Refresh() { RefreshItemLst(itemCostLst); }

VARNOK_CLASSES(ResBars) {
    using Engine::Registry;
    Registry::Register<ResItem>("ResItem", "BaseUIItem")
        .Field("resImg", &ResItem::resImg).Required()
        .Field("resText", &ResItem::resText).Required()
        .Field("nameText", &ResItem::nameText)
        .Field("needShowMaxCount", &ResItem::needShowMaxCount);
    Registry::Register<ResCostItem>("ResCostItem", "BaseUIItem")
        .Field("resImg", &ResCostItem::resImg).Required()
        .Field("resText", &ResCostItem::resText).Required()
        .Field("isBattleRes", &ResCostItem::isBattleRes)
        .Field("needShowMaxCount", &ResCostItem::needShowMaxCount)
        .Field("needShowWarehouseCount", &ResCostItem::needShowWarehouseCount);
    Registry::Register<ResBarRoot>("ResBarRoot", "UIPanelItem").Field("resLstRoot", &ResBarRoot::resLstRoot).Required();
    // Each derived bar names resLstRoot again with its own member pointer, beside naming
    // ResBarRoot as its base.
    Registry::Register<ScoreResBarRoot>("ScoreResBarRoot", "ResBarRoot").Field("resLstRoot", &ScoreResBarRoot::resLstRoot).Required();
    Registry::Register<ShipResBarRoot>("ShipResBarRoot", "ResBarRoot").Field("resLstRoot", &ShipResBarRoot::resLstRoot).Required();
    Registry::Register<RewardCostResBarRoot>("RewardCostResBarRoot", "ResBarRoot")
        .Field("resLstRoot", &RewardCostResBarRoot::resLstRoot).Required();
    Registry::Register<CostResBarRoot>("CostResBarRoot").Field("resLstRoot", &CostResBarRoot::resLstRoot).Required();
    Registry::Register<ItemCostResBarRoot>("ItemCostResBarRoot", "UIPanelItem")
        .Field("resLstRoot", &ItemCostResBarRoot::resLstRoot).Required();
}

}  // namespace Varnok::Client
