/*
 * Shows a list of goods and sells entries whole. A tap on an entry in stock opens the confirm box,
 * whose confirm button calls back into ConfirmBuyGoods; that takes the payment, empties the stock,
 * delivers, saves and redraws. The entries are shared pointers held by the opener as well, so the
 * stock set to 0 here is seen there too. A redraw of the stock, for gold or a video, makes a new
 * list, and the shop is opened again with it because args still holds the old one.
 */
#include "client/screens/management/ShopPanel.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/Widgets.h"
#include "client/screens/common/CommonRewardItem.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "client/texts/GameHelperTexts.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "units/CommonReward.h"
#include "units/UnitGeneration.h"
#include "world/MainGame.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Client {

namespace {

// Borrowed from the running game and possibly null, so callers test it before use.
Base::PlayerData* Player() { return Base::MainGame::playerData.get(); }

constexpr int32_t kGoldRedrawPrice = 500;
// The selector position for wish stones; PriceFaceIndex uses 0 to 2 for gold, gems and score.
constexpr int32_t kWishStoneFace = 3;

// What a purchase costs in the payer's 32-bit count; none when the price cannot be paid at all.
std::optional<int32_t> PayableCost(const Base::GoodsData& goods) {
    // The price is 64-bit but the paying calls take 32 bits. Unchecked, a price of 3000000000
    // would wrap to -1294967296; here it yields no cost and the purchase is refused.
    const int64_t cost = goods.GetFixedPrice();
    if (cost < 0 || cost > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(cost);
}

}  // namespace

int32_t PriceFaceIndex(const Base::GoodsData& goods) {
    // The numbers are positions in the costSelect of the list entry and of the confirm box, so
    // both must keep their faces in this order. The wish-stone flag matters only for gold-kind
    // goods: gem and score entries keep their own face.
    switch (goods.GetPriceType()) {
        case Base::EPriceType::Score: return 2;
        case Base::EPriceType::Gem: return 1;
        case Base::EPriceType::Gold: break;
    }
    return goods.isGodCheat ? kWishStoneFace : 0;
}

std::shared_ptr<Base::CommonSingleReward> GoodsItem::GetSingleReward(const Base::GoodsData& goods) {
    // An item reward carries the entire stock as its count, matching what a purchase delivers.
    // Equipment or a role without its data gives null, and DrawToDo then hides the reward icon.
    switch (goods.goodsType) {
        case Base::EGoodsType::Item:
            return std::make_shared<Base::CommonSingleReward>(Config::ItemKVP(goods.itemId, goods.stock));
        case Base::EGoodsType::Strategy: return std::make_shared<Base::CommonSingleReward>(goods.strategyId);
        case Base::EGoodsType::Equipment:
            return goods.equipData ? std::make_shared<Base::CommonSingleReward>(goods.equipData) : nullptr;
        case Base::EGoodsType::Role:
            return goods.roleData ? std::make_shared<Base::CommonSingleReward>(goods.roleData) : nullptr;
    }
    return nullptr;
}

void GoodsItem::DrawToDo(const Base::GoodsPtr& goods) {
    if (!goods) return;
    const bool named = goods->goodsType == Base::EGoodsType::Equipment || goods->goodsType == Base::EGoodsType::Role;
    // Visibility is set both ways, not just switched on, so an entry object drawn again with other
    // goods does not keep the earlier state.
    nameText->gameObject()->SetActive(named);
    if (named) nameText->SetText(goods->GetGoodsName());
    auto single = GetSingleReward(*goods);
    rewardItem->gameObject()->SetActive(single != nullptr);
    if (single) {
        rewardItem->data = single;
        rewardItem->DrawToDo(single);
    }
    // A sold-out entry stays in the list with the sold-out text in place of its price; a price of
    // 500 is shown as x500.
    priceText->SetText(goods->stock != 0 ? Common::StrFormat("x{0}", goods->GetFixedPrice()) : std::string("售罄"));
    costSelect->SetSelectIdx(PriceFaceIndex(*goods));
}

// ---------------- the confirm box ----------------

void BuyGoodsConfirm::Init(ShopPanel* panel, Base::GoodsPtr goods) {
    // Both members are set before the null test, so a null entry replaces the previous one and
    // OnClickConfirm then buys nothing.
    panel_ = panel;
    goods_ = std::move(goods);
    if (!goods_) return;
    nameText->SetText(goods_->GetGoodsName());
    descText->SetText(GameHelper::GetGoodStr(*goods_));
    // The whole stock is what is bought: the slider stands at it and cannot be moved.
    countSlider->onValueChanged.RemoveAllListeners();
    countSlider->minValue = 0;
    // The range is set before the value, so the value meets this entry's limits and not those of
    // the entry shown before. A stock of 5 gives 0 to 5 with the handle at 5; the lower bound of 1
    // keeps the range from collapsing at stock 0.
    countSlider->maxValue = static_cast<float>(std::max(goods_->stock, 1));
    countSlider->SetValue(static_cast<float>(goods_->stock), false);
    countSlider->interactable = false;
    const bool role = goods_->goodsType == Base::EGoodsType::Role && goods_->roleData;
    // The role block is switched off for other goods, since the same box serves one entry after
    // another.
    roleInfoRoot->SetActive(role);
    if (role) {
        SimpleUnitInfoData datum(goods_->roleData);
        roleInfo->data = datum;
        roleInfo->DrawToDo(datum);
    }
    costSelect->SetSelectIdx(PriceFaceIndex(*goods_));
    RefreshCost();
}

void BuyGoodsConfirm::RefreshCost() {
    if (!goods_) return;
    countText->SetText(Common::StrFormat("x{0}", goods_->stock));
    costText->SetText(Common::StrFormat("x{0}", goods_->GetFixedPrice()));
}

void BuyGoodsConfirm::OnClickConfirm() {
    // The local copy keeps the entry alive through the purchase, whatever happens to goods_
    // meanwhile. The box closes first and stays closed even if the payment fails.
    auto goods = goods_;
    gameObject()->SetActive(false);
    if (panel_ && goods) panel_->ConfirmBuyGoods(goods);
}

void BuyGoodsConfirm::ClickShowInfo() {
    if (!goods_ || !goods_->roleData) return;
    // Builds a unit from the stored role data for the info screen; if none comes back, nothing
    // opens.
    if (auto unit = Base::Utils::GetAdventurerFromData(*goods_->roleData))
        UIManager::Instance().OpenPanel(UIPanelType::RoleSimpleInfoPanel, unit);
}

void BuyGoodsConfirm::ClickCancel() { gameObject()->SetActive(false); }

// ---------------- the shop ----------------

std::string ShopPanel::TitleOf(Base::EShopType type) {
    switch (type) {
        case Base::EShopType::Shop: return "商店";
        case Base::EShopType::Smith: return "铁匠铺";
        case Base::EShopType::Tavern: return "酒馆";
        case Base::EShopType::HQGem: return "邪暗兽王的宝藏";
        case Base::EShopType::Score: return "军团补给";
        case Base::EShopType::GodCheat: return "愿望列表";
    }
    // Reached only by a value outside the listed kinds, which gets an empty title.
    return {};
}

void ShopPanel::OnOpen() {
    if (!goodsLst_) goodsLst_ = UIList<Base::GoodsPtr, GoodsItem>::Create(goodsLstRoot, false);
    // Kept apart from args because the advert redraw reopens the shop under the same kind.
    curShopType = args.shopType;
    // The enum value itself is the position of the seller, so the order of EShopType and that of
    // the selector's faces must stay in step.
    sellerSelect->SetSelectIdx(static_cast<int32_t>(curShopType));
    titleText->SetText(TitleOf(curShopType));
    const bool wishList = curShopType == Base::EShopType::GodCheat;
    if (wishList) dialogText->SetText("万物皆有价码");
    dialogText->gameObject()->SetActive(wishList);
    // The wish list is the stage run's own: redrawn only while a run is on.
    goldRefreshBtn->SetActive(wishList && Base::WorldPlayerServices().CurWorld() != nullptr);
    // Only the building whose stock is shown can have it redrawn.
    adsRefreshBtn->SetActive(args.building != nullptr && args.building->goodsLst == args.goods);
    // A box left open from before would still hold an entry of the previous list.
    buyGoodsConfirm->gameObject()->SetActive(false);
    Redraw();
}

void ShopPanel::Redraw() {
    emptyText->SetActive(args.goods.empty());
    goodsLst_->Init(args.goods, nullptr, [this](const Base::GoodsPtr& goods, GoodsItem*) {
        // Sold-out entries remain visible but do not open the box.
        if (!goods || goods->stock <= 0) return;
        buyGoodsConfirm->gameObject()->SetActive(true);
        buyGoodsConfirm->Init(this, goods);
    });
}

bool ShopPanel::ConfirmBuyGoods(const Base::GoodsPtr& goods) {
    auto* player = Player();
    if (!player || !goods) return false;
    // Taken before the stock changes, because the delivery below still needs it: a stock of 3
    // becomes 0 while 3 are handed over.
    const int32_t n = goods->stock;
    if (n < 1) return false;
    // The price is also worked out before the stock is reduced. With no payable cost, paid stays
    // false and the player sees the same hint as for too little money.
    const auto cost = PayableCost(*goods);
    bool paid = false;
    if (cost) {
        switch (goods->GetPriceType()) {
            case Base::EPriceType::Gem: paid = GameHelper::CostPlayerGem(*cost); break;
            case Base::EPriceType::Score:
                paid = GameHelper::CostScoreItem(Config::ItemKVP(Base::SpecialItem::Score, *cost));
                break;
            case Base::EPriceType::Gold:
                // Wish-list goods are of the gold kind but are paid in wish stones, which matches
                // the face shown by PriceFaceIndex.
                paid = goods->isGodCheat ? GameHelper::CostPlayerGodCheat(*cost) : GameHelper::CostPlayerGold(*cost);
                break;
        }
    }
    if (!paid) {
        GameHelper::ShowHint("物资不足！");
        return false;
    }
    // Reached only after a successful payment, so a refused one leaves the stock and the player's
    // goods untouched.
    goods->stock -= n;
    // The price kind also chooses the destination: gold-kind goods, wish-stone ones included, go
    // through GetGoods, while gem and score goods go to the headquarters.
    if (goods->GetPriceType() == Base::EPriceType::Gold) player->GetGoods(*goods, n);
    else player->AddHQGoods(*goods, n);
    ClientCore::Instance().SavePlayerData();
    Redraw();
    return true;
}

void ShopPanel::RefreshGodCheatByGold() {
    auto world = Base::WorldPlayerServices().CurWorld();
    // Tested before the 500 gold are taken, so nobody pays when there is no run whose list could
    // be redrawn.
    if (!world) return;
    if (!GameHelper::CostPlayerGold(kGoldRedrawPrice)) return;
    world->RefreshGoodsLst(false);
    ClientCore::Instance().SavePlayerData();
    // Passes the new list on, since args.goods still points to the old entries.
    UIManager::Instance().OpenPanel(UIPanelType::ShopPanel, Base::EShopType::GodCheat, world->godCheatGoodLst);
}

void ShopPanel::RefreshGodCheatByAds() {
    auto building = args.building;
    // Comparing the vectors compares the pointers in them, so this holds only if the shop shows
    // the building's very entries in the same order; equal-looking goods in other objects do not
    // match.
    if (!building || building->goodsLst != args.goods) return;
    const auto type = curShopType;
    // The callback captures the building and the shop kind by value and not the panel, as the shop
    // may be closed or show something else when the video ends.
    ClientCore::Instance().WatchAds(
        [building, type] {
            building->ClearGoodsLst();
            building->RefreshConfigGoodsLst();
            ClientCore::Instance().SavePlayerData();
            // A reward that comes after the shop went keeps the new stock for the next visit.
            auto& ui = UIManager::Instance();
            auto* open = ui.IsPanelOpening(UIPanelType::ShopPanel) ? ui.GetCachedPanel<ShopPanel>(UIPanelType::ShopPanel)
                                                                    : nullptr;
            // A shop since opened for another building, or for none, is left alone; the new stock
            // has already been saved by then.
            if (!open || open->args.building != building) return;
            ui.OpenPanel(UIPanelType::ShopPanel, type, building->goodsLst, building);
            GameHelper::ShowHint("刷新成功");
        },
        -1);
}

VARNOK_CLASSES(ShopPanel) {
    Engine::Registry::Register<GoodsItem>("GoodsItem", "BaseUIItem")
        .Field("rewardItem", &GoodsItem::rewardItem).Required()
        .Field("nameText", &GoodsItem::nameText).Required()
        .Field("priceText", &GoodsItem::priceText).Required()
        .Field("costSelect", &GoodsItem::costSelect).Required();
    Engine::Registry::Register<BuyGoodsConfirm>("BuyGoodsConfirm")
        .Field("nameText", &BuyGoodsConfirm::nameText).Required()
        .Field("descText", &BuyGoodsConfirm::descText).Required()
        .Field("countSlider", &BuyGoodsConfirm::countSlider).Required()
        .Field("countText", &BuyGoodsConfirm::countText).Required()
        .Field("costText", &BuyGoodsConfirm::costText).Required()
        .Field("roleInfo", &BuyGoodsConfirm::roleInfo).Required()
        .Field("roleInfoRoot", &BuyGoodsConfirm::roleInfoRoot).Required()
        .Field("costSelect", &BuyGoodsConfirm::costSelect).Required()
        .Bind("OnClickConfirm", &BuyGoodsConfirm::OnClickConfirm)
        .Bind("ClickShowInfo", &BuyGoodsConfirm::ClickShowInfo)
        .Bind("ClickCancel", &BuyGoodsConfirm::ClickCancel);
}

VARNOK_SCREEN(ShopPanel) {
    // The arguments stand in the order in which OpenPanel is given them: kind, goods, building.
    // Only the kind is required, so a shop can be opened without goods or a building.
    screen.Arg("shopType", &ShopPanel::Args::shopType).Required()
        .Arg("goods", &ShopPanel::Args::goods)
        .Arg("building", &ShopPanel::Args::building)
        .Field("titleText", &ShopPanel::titleText).Required()
        .Field("dialogText", &ShopPanel::dialogText).Required()
        .Field("goodsLstRoot", &ShopPanel::goodsLstRoot).Required()
        .Field("sellerSelect", &ShopPanel::sellerSelect).Required()
        .Field("buyGoodsConfirm", &ShopPanel::buyGoodsConfirm).Required()
        .Field("goldRefreshBtn", &ShopPanel::goldRefreshBtn).Required()
        .Field("adsRefreshBtn", &ShopPanel::adsRefreshBtn).Required()
        .Field("emptyText", &ShopPanel::emptyText).Required()
        .Bind("RefreshGodCheatByGold", &ShopPanel::RefreshGodCheatByGold)
        .Bind("RefreshGodCheatByAds", &ShopPanel::RefreshGodCheatByAds)
        .Bind("WatchAdsRefreshSellerGoods", &ShopPanel::WatchAdsRefreshSellerGoods)
        .Bind("ClickClose", &ShopPanel::ClickClose)
        .Preview([] {
            // The headquarters' gem shop of a new game, stocked as the client core stocks it.
            auto* player = Player();
            // Without a player only the kind is given, and the preview shows the empty shop.
            if (!player) return PanelArgs{Base::EShopType::HQGem};
            // Stock is drawn only when the list is empty, so a preview does not replace goods the
            // player already has.
            if (player->catGemShopLst.empty()) player->RefreshCatGoodsLst();
            return PanelArgs{Base::EShopType::HQGem, player->catGemShopLst};
        });
}

}  // namespace Varnok::Client
