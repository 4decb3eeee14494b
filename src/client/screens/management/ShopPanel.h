// The shop: a list of goods handed over by whoever opens it (a building's stock, the stage run's
// wish list, the headquarters' gem shop, a fresh draw), bought whole through the confirm box. The
// screen works on that very list, so a purchase sells the entry out wherever else it is shown.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "player/GoodsData.h"
#include "world/CellBuilding.h"

namespace Varnok::Engine {
class Slider;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Client {

class CommonRewardItem;
class ShopPanel;
class SimpleUnitInfo;
class UISelect;

// The price faces of a shop entry: gold, gems, score, and wish stones for the wish list's goods
// (a gold-kind entry the game charges in wish stones, so the player is not shown a gold price).
int32_t PriceFaceIndex(const Base::GoodsData& goods);

class GoodsItem : public UIListItem<Base::GoodsPtr> {
public:
    CommonRewardItem* rewardItem = nullptr;
    Engine::Text* nameText = nullptr;
    Engine::Text* priceText = nullptr;
    UISelect* costSelect = nullptr;
    void DrawToDo(const Base::GoodsPtr& goods) override;
    static std::shared_ptr<Base::CommonSingleReward> GetSingleReward(const Base::GoodsData& goods);
};

// The box that asks before a purchase. It shows the whole stock and its price: a purchase always
// takes the whole entry, so the count is never offered as a choice.
class BuyGoodsConfirm : public Engine::Component {
public:
    Engine::Text* nameText = nullptr;
    Engine::Text* descText = nullptr;
    Engine::Slider* countSlider = nullptr;
    Engine::Text* countText = nullptr;
    Engine::Text* costText = nullptr;
    SimpleUnitInfo* roleInfo = nullptr;
    Engine::GameObject* roleInfoRoot = nullptr;
    UISelect* costSelect = nullptr;

    void Init(ShopPanel* panel, Base::GoodsPtr goods);
    void RefreshCost();
    void OnClickConfirm();
    void ClickShowInfo();
    void ClickCancel();
    const Base::GoodsPtr& goods() const { return goods_; }

private:
    Base::GoodsPtr goods_;
    ShopPanel* panel_ = nullptr;
};

class ShopPanel : public UIPanel {
public:
    struct Args {
        Base::EShopType shopType = Base::EShopType::Shop;
        std::vector<Base::GoodsPtr> goods;     // may be absent: an empty shop
        Base::CellBuildingPtr building;        // the building whose stock an advert may redraw
    };
    Args args;

    Engine::Text* titleText = nullptr;
    Engine::Text* dialogText = nullptr;
    UIListRoot* goodsLstRoot = nullptr;
    UISelect* sellerSelect = nullptr;
    BuyGoodsConfirm* buyGoodsConfirm = nullptr;
    Engine::GameObject* goldRefreshBtn = nullptr;
    Engine::GameObject* adsRefreshBtn = nullptr;
    Engine::GameObject* emptyText = nullptr;
    Base::EShopType curShopType = Base::EShopType::Shop;

    void OnOpen() override;
    void Redraw();
    // Pays the whole entry's price in its currency, then delivers it; false when nothing was bought.
    bool ConfirmBuyGoods(const Base::GoodsPtr& goods);
    void RefreshGodCheatByGold();
    void RefreshGodCheatByAds();
    void WatchAdsRefreshSellerGoods() {}
    void ClickClose() { ClosePanel(); }

    static std::string TitleOf(Base::EShopType type);

private:
    std::unique_ptr<UIList<Base::GoodsPtr, GoodsItem>> goodsLst_;
};

}  // namespace Varnok::Client
