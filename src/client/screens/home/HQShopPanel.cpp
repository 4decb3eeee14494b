/*
 * Adds a restock countdown to the common building frame and leads on to the gem trade, hero and
 * exchange screens. The countdown is set from the player's NextGemRefreshTime at each Refresh,
 * which also runs on GemGoodsRefresh.
 */
#include "client/screens/home/HQShopPanel.h"

#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/screens/common/CounterDownItem.h"
#include "core/EEvent.h"
#include "core/TimeManager.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "world/CellBuilding.h"
#include "world/MainGame.h"

namespace Varnok::Client {

void HQShopPanel::AddListeners() {
    // Keeps the base's technology listener; without this call only the gem message would redraw
    // the screen.
    HQBuildingPanel::AddListeners();
    AddListener(Base::EEvent::GemGoodsRefresh, [this](const Base::MsgParam&) { Refresh(); });
}

void HQShopPanel::Refresh() {
    HQBuildingPanel::Refresh();
    leftTimeCounter->SetPrefix("【进货倒计时】");
    // Set before the counter starts, so its end already has a handler.
    leftTimeCounter->CounterDownEndEvent = [this] { HandleOnCounterDownEnd(); };
    const auto& player = Base::MainGame::playerData;
    const int64_t due = player ? player->GetCounterDownData().NextGemRefreshTime : 0;
    // A time already past goes straight to the finished state and starts no countdown.
    if (Base::Utils::IsTimerExpired(due)) leftTimeCounter->SetCounterDownDone();
    else leftTimeCounter->Init(due);
}

void HQShopPanel::ClickGemTrade() {
    const auto& player = Base::MainGame::playerData;
    if (!player) return;
    // This screen closes before the shop opens, unlike in the two handlers below. The player is
    // reached through a reference to MainGame's pointer and not through the panel, so it can still
    // be used afterwards.
    ClosePanel();
    UIManager::Instance().OpenPanel(UIPanelType::ShopPanel, Base::EShopType::HQGem, player->catGemShopLst);
}

void HQShopPanel::ClickBuyHero() { UIManager::Instance().OpenPanel(UIPanelType::HeroUnlockPanel); }

void HQShopPanel::ClickExchange() { UIManager::Instance().OpenPanel(UIPanelType::ItemExchangePanel); }

VARNOK_SCREEN(HQShopPanel) {
    // The counter is required because Refresh uses it without a null test.
    HQBuildingPanel::Describe(screen)
        .Field("leftTimeCounter", &HQShopPanel::leftTimeCounter).Required()
        .Field("contentText", &HQShopPanel::contentText)
        .Bind("ClickGemTrade", &HQShopPanel::ClickGemTrade)
        .Bind("ClickBuyHero", &HQShopPanel::ClickBuyHero)
        .Bind("ClickExchange", &HQShopPanel::ClickExchange);
}

}  // namespace Varnok::Client
