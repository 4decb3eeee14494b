/*
 * Sells wish stones, either for gems or for a watched video, and leads on to the wish list in the
 * shop. Both ways of paying end in AddBlessItem, which gives the stone, uses up one of the ship's
 * purchases and saves. That method draws nothing; the open panel follows through the listeners for
 * the purchase count and the items. The player data is looked up anew in each handler, as a
 * video's reward may come much later than the click.
 */
#include "client/screens/management/GodCheatPanel.h"

#include <cstdlib>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/screens/common/ResBars.h"
#include "config/ItemConfig.h"
#include "core/EEvent.h"
#include "platform/base/Format.h"
#include "platform/base/Settings.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "player/ShipData.h"
#include "world/CellBuilding.h"
#include "world/MainGame.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Client {

namespace {

// A borrowed pointer, null when there is no player; it is fetched for each use and not stored.
Base::PlayerData* Player() { return Base::MainGame::playerData.get(); }

// A missing player or ship counts as 0 purchases, so a result above 0 also proves that shipData is
// set. AddBlessItem relies on this when it uses the ship.
int32_t PurchasesLeft() {
    auto* player = Player();
    return player && player->shipData ? player->shipData->missionHelpCount : 0;
}

}  // namespace

void GodCheatPanel::OnOpen() {
    // The list is created at the first opening and reused afterwards. It must exist before Redraw,
    // which fills it through RefreshRes.
    if (!resLst_) resLst_ = UIList<Base::ItemDataPtr, ResItem>::Create(resLstRoot, false);
    Redraw();
}

void GodCheatPanel::AddListeners() {
    // A changed count redraws the whole panel, while an item change needs only the resource list.
    AddListener(Base::EEvent::MissionHelpCountChanged, [this](const Base::MsgParam&) { Redraw(); });
    AddListener(Base::EEvent::ItemChange, [this](const Base::MsgParam&) { RefreshRes(); });
}

void GodCheatPanel::Redraw() {
    cheatHelpCount->SetText(Common::StrFormat("许愿石购买剩余次数:{0}", PurchasesLeft()));
    RefreshRes();
}

void GodCheatPanel::RefreshRes() {
    auto* player = Player();
    resLst_->Init(player ? player->GetGodCheatResItemDataLst() : std::vector<Base::ItemDataPtr>{});
}

bool GodCheatPanel::AddBlessItem() {
    auto* player = Player();
    // The count is checked again here because the video route arrives through a callback, when the
    // check made at the click may be out of date.
    if (!player || PurchasesLeft() <= 0) return false;
    player->AddOneItem(Config::ItemKVP(Base::SpecialItem::DivinationItem, 1));
    player->shipData->ChangeHelpCount(-1);
    GameHelper::ShowHint("获得许愿石!");
    ClientCore::Instance().SavePlayerData();
    return true;
}

void GodCheatPanel::ClickBuyItem(bool useAdCard) {
    auto* player = Player();
    if (!player) return;
    // Checked before either kind of payment, so no gems are taken and no video starts when nothing
    // is left to buy.
    if (PurchasesLeft() <= 0) {
        GameHelper::ShowHint("许愿石已无货!");
        return;
    }
    if (useAdCard) {
        // The stone is given only if the 200 gems were really taken; otherwise the hint names the
        // missing item from its config row, or leaves the name out if there is no row.
        if (player->CostScoreItem(Config::ItemKVP(Base::SpecialItem::ADCard, kGemPrice))) {
            AddBlessItem();
        } else {
            const auto* gem = Config::ItemConfigManager::GetConfig(Base::SpecialItem::ADCard);
            GameHelper::ShowHint((gem ? gem->Name : std::string()) + "不足!");
        }
        return;
    }
    // The video may end after the last purchase went another way: the reward looks again.
    ClientCore::Instance().WatchAds([] { AddBlessItem(); }, std::atoi(Common::Settings::Get("AdsConst.Daily").c_str()));
}

void GodCheatPanel::GetCheat() {
    auto world = Base::WorldPlayerServices().CurWorld();
    // The shop gets copies of shared pointers, so a purchase there changes the run's own entries.
    // No building is passed, which keeps the shop's advert redraw button hidden.
    UIManager::Instance().OpenPanel(UIPanelType::ShopPanel, Base::EShopType::GodCheat,
                                    world ? world->godCheatGoodLst : std::vector<Base::GoodsPtr>{});
    ClosePanel();
}

void GodCheatPanel::ClickDaily() { ClientCore::Instance().WatchDailyAds(); }

VARNOK_SCREEN(GodCheatPanel) {
    screen.Field("cheatHelpCount", &GodCheatPanel::cheatHelpCount).Required()
        .Field("resLstRoot", &GodCheatPanel::resLstRoot).Required()
        .Bind("ClickBuyItem", &GodCheatPanel::ClickBuyItem)
        .Bind("GetCheat", &GodCheatPanel::GetCheat)
        .Bind("ClickDaily", &GodCheatPanel::ClickDaily)
        .Bind("ClickClose", &GodCheatPanel::ClickClose);
}

}  // namespace Varnok::Client
