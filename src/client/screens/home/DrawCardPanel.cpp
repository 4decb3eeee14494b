/*
 * Runs the recruit draws: each draw handler takes rewards from the player data and passes them to
 * ShowResult, which fills the list, swaps the draw buttons for the result and saves. The gem ten
 * also depends on NextGemDrawCardTime, which decides between a free draw and a paid one. Tavern
 * names arrive by message during a draw and wait in nameStrLst until the result is closed.
 * Callbacks from boxes, stories and adverts look the panel up again through OpenDrawCard instead
 * of holding a pointer to it.
 */
#include "client/screens/home/DrawCardPanel.h"

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/Widgets.h"
#include "client/screens/common/CommonRewardItem.h"
#include "client/screens/common/CounterDownItem.h"
#include "client/screens/common/ResBars.h"
#include "client/screens/common/RoleCards.h"
#include "client/screens/common/RoleSideWidgets.h"
#include "config/CommonRewardConfig.h"
#include "config/ConfigManager.h"
#include "config/ProfessionConfig.h"
#include "core/DebugInfo.h"
#include "core/EEvent.h"
#include "core/MsgManager.h"
#include "core/TimeManager.h"
#include "platform/base/DateTime.h"
#include "platform/base/Format.h"
#include "platform/engine/Ui.h"
#include "player/ItemData.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "player/ShipData.h"
#include "units/CommonReward.h"
#include "units/SerializableRoleData.h"
#include "units/UnitGeneration.h"
#include "world/MainGame.h"
#include "world/WorldUtils.h"

namespace Varnok::Client {

namespace {

Base::PlayerData* Player() { return Base::MainGame::playerData.get(); }

// Null when the screen is not open, which a late callback has to expect, so each caller tests the
// result before using it.
DrawCardPanel* OpenDrawCard() {
    auto& ui = UIManager::Instance();
    return ui.IsPanelOpening(UIPanelType::DrawCardPanel) ? ui.GetCachedPanel<DrawCardPanel>(UIPanelType::DrawCardPanel)
                                                         : nullptr;
}

int64_t Now() { return Base::TimeManager::Instance().GetCurrentTimeTick(); }

// A gem ten that would draw nothing (no draw slots yet) is neither free nor worth paying for.
bool GemTenDrawsSomething(const Base::PlayerData& player) {
    return player.shipData && player.shipData->MaxDrawCardCount() > 0;
}

}  // namespace

// Both bounds are inclusive: 9 adverts still give the first name, 10 and 100 the second, 101 the
// third.
std::string DrawCardPanel::GetWelcomName(int32_t watchAdsCount) {
    if (watchAdsCount <= 9) return "陌生人";
    if (watchAdsCount <= 100) return "军团长";
    return "谢谢你的贡献";
}

// Without a player, a row for the day or a member entry the list is empty; an id with no
// profession row is skipped, so the strip can be shorter than limitIdLst.
std::vector<const Config::ProfessionConfig*> DrawCardPanel::RaisedProfessions() {
    std::vector<const Config::ProfessionConfig*> rows;
    auto* player = Player();
    if (!player) return rows;
    const auto* day = Config::ConfigManager<Config::CommonRewardConfig>::Instance().GetConfig(player->GetCurrentDayRewardId());
    if (!day || day->memberRewardLst.empty()) return rows;
    for (int32_t id : day->memberRewardLst.front().limitIdLst)
        if (const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(id)) rows.push_back(row);
    return rows;
}

void DrawCardPanel::OnOpen() {
    auto* player = Player();
    // With 100 adverts watched and the gate task open, the screen closes itself and plays the
    // story instead; 99 still opens it. The return comes before the lists are created, so on a
    // first opening they stay null.
    if (player && !player->IsStoryComplete(kGateStoryTask) && player->watchAdsCount >= kGateAdverts) {
        ClosePanel();
        Base::Utils::TriggerStory(kGateStoryTask, nullptr);
        return;
    }
    // The lists are created once and kept for later openings; Init below only refills them.
    if (!rewardLst_) rewardLst_ = UIList<std::shared_ptr<Base::CommonSingleReward>, CommonRewardItem>::Create(rewardLstRoot, false);
    if (!rolePoolUpLst_) rolePoolUpLst_ = UIList<const Config::ProfessionConfig*, RolePoolUpItem>::Create(rolePoolUpLstRoot, false);
    // ClickNewbieRole ignores clicks while this is set, so an offer that never called back would
    // block the button until the next opening clears it.
    offerPending_ = false;

    // Narrows the bar to the ADCard and BatteryRes stacks. The player is looked up on each call,
    // so the event holds no pointer that could go stale.
    resBarRoot->customRefreshEvent = [] {
        std::vector<Base::ItemDataPtr> shown;
        if (auto* p = Player())
            for (const auto& stack : p->GetGlobalScoreItemLst())
                if (stack && (stack->ID() == Base::SpecialItem::ADCard || stack->ID() == Base::SpecialItem::BatteryRes))
                    shown.push_back(stack);
        return shown;
    };
    resBarRoot->Refresh();
    shopkeeper->Init(Base::Utils::GetSpecialRole(kShopkeeperRole, 1, 1, true));

    // One centred row: an odd count sits in the middle by itself, nothing needs moving.
    rolePoolUpLst_->Init(RaisedProfessions(), [](RolePoolUpItem* item) {
        item->ResetPos();
    });

    // Emptied before the list's Init, so the previous visit's rewards are not drawn again.
    curRewardLst.clear();
    ShopkeeperWelcome();
    rewardLst_->Init(curRewardLst);
    resultRoot->SetActive(false);
    drawButtons->SetActive(true);
    // Drops names left over when the screen was closed with a result still showing.
    nameStrLst.clear();
    RefreshCounterDown();
    newbieRoleBtn->SetActive(player && !player->IsStoryComplete(kOfferStoryTask));
}

void DrawCardPanel::AddListeners() {
    resBarRoot->Init(this);
    AddListener(Base::EEvent::AddTavernRole, [this](const Base::MsgParam& p) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a
        // message with another payload is ignored.
        const auto* roles = std::any_cast<std::vector<Base::RoleDataPtr>>(&p.p1());
        if (!roles) return;
        for (const auto& role : *roles) {
            if (!role) continue;
            const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(role->profession);
            nameStrLst.push_back(row ? row->Name : std::string());
        }
    });
}

void DrawCardPanel::ShopkeeperWelcome() {
    auto* player = Player();
    dialogText->SetText(GetWelcomName(player ? player->watchAdsCount : 0) + ",这次要运点什么？");
}

void DrawCardPanel::ShopkeeperDrawResult() { dialogText->SetText("小菜一碟，立马就到!"); }

// Shows the counter while the timer runs and hides it once expired. The price index is then read
// from the counter's own active flag, 1 for waiting and 0 for free, so the two cannot disagree.
void DrawCardPanel::RefreshCounterDown() {
    auto* player = Player();
    const int64_t due = player ? player->GetCounterDownData().NextGemDrawCardTime : 0;
    if (Base::Utils::IsTimerExpired(due)) {
        counterDownItem->SetCounterDownDone();
        counterDownItem->gameObject()->SetActive(false);
    } else {
        counterDownItem->gameObject()->SetActive(true);
        // When the countdown ends this method runs again, finds the timer expired and switches the
        // price while the screen stays open.
        counterDownItem->CounterDownEndEvent = [this] { RefreshCounterDown(); };
        counterDownItem->Init(due);
    }
    gemPriceSelect->SetSelectIdx(counterDownItem->gameObject()->activeSelf() ? 1 : 0);
}

void DrawCardPanel::OnClickDrawOne() {
    auto* player = Player();
    if (!player) return;
    auto result = player->DrawOne();
    // The emptiness test has to come before the move below, after which result can't be relied on.
    // An empty draw is not logged but still goes to ShowResult, which gives the hint.
    if (!result.empty()) player->AddLogEvent(Base::ELogActionType::DrawOne, "");
    ShowResult(std::move(result));
}

void DrawCardPanel::OnClickDrawTen() {
    auto* player = Player();
    if (!player) return;
    auto result = player->DrawTen(false);
    if (!result.empty()) player->AddLogEvent(Base::ELogActionType::DrawTenBattery, "");
    ShowResult(std::move(result));
}

void DrawCardPanel::ShowResult(std::vector<std::shared_ptr<Base::CommonSingleReward>> result) {
    curRewardLst = std::move(result);
    RefreshResult();
}

void DrawCardPanel::RefreshResult() {
    // An empty draw leaves the screen as it stood and saves nothing.
    if (curRewardLst.empty()) {
        GameHelper::ShowHint("物资不足!");
        return;
    }
    rewardLst_->Init(curRewardLst);
    // Activated before the next call, which sets the draw buttons to the opposite of this flag; in
    // the other order they would stay visible beside the result.
    resultRoot->SetActive(true);
    PlayDrawCardResultAnim();
    ShopkeeperDrawResult();
    ClientCore::Instance().SavePlayerData();
}

void DrawCardPanel::PlayDrawCardResultAnim() { drawButtons->SetActive(!resultRoot->activeSelf()); }

void DrawCardPanel::OnClickDrawTenGem() {
    auto* player = Player();
    if (!player) return;
    // The wait is measured on the clock, so the draw is refused until that clock is synced, before
    // the timer is read.
    if (!Base::TimeManager::Instance().syncServerTimer) {
        GameHelper::ShowHint("未同步时间，无法使用该功能!");
        return;
    }
    if (!GemTenDrawsSomething(*player)) {
        GameHelper::ShowHint("物资不足!");
        return;
    }
    auto& timers = player->GetCounterDownData();
    if (Base::Utils::IsTimerExpired(timers.NextGemDrawCardTime)) {
        // The new wait of two days' ticks is set before the draw, because ShowResult saves: the
        // save then holds both the recruits and the timer.
        timers.NextGemDrawCardTime = Now() + Common::DateTime::TicksPerDay * kGemTenDays;
        RefreshCounterDown();
        ShowResult(player->DrawTen(true));
        return;
    }
    GameHelper::ShowConfirmMessageBox(Common::StrFormat("是否使用{0}绚辉石加速？", kGemTenPrice), [] {
        auto* open = OpenDrawCard();
        auto* p = Player();
        // The box may outlive the screen, or the clock or the draw slots may have changed under it.
        if (!open || !p || !Base::TimeManager::Instance().syncServerTimer || !GemTenDrawsSomething(*p)) return;
        // A failed payment stops here, before the log and the timer are touched.
        if (!p->CostScoreItem(Config::ItemKVP(Base::SpecialItem::ADCard, kGemTenPrice))) return;
        p->AddLogEvent(Base::ELogActionType::DrawTenGem, "");
        // Paying draws nothing by itself: it makes the timer due now and calls the handler again,
        // whose free branch draws and starts the next two-day wait. This relies on IsTimerExpired
        // accepting a due time of the current tick; otherwise the box would come up again after
        // the payment.
        p->GetCounterDownData().NextGemDrawCardTime = Now();
        open->RefreshCounterDown();
        open->OnClickDrawTenGem();
    });
}

void DrawCardPanel::OnClickCloseDrawResult() {
    if (!nameStrLst.empty()) {
        std::string names;
        // The comma goes before every name but the first, so A and B give "A,B". Clearing the list
        // afterwards keeps the next close from naming them again.
        for (std::size_t i = 0; i < nameStrLst.size(); ++i) names += (i ? "," : "") + nameStrLst[i];
        GameHelper::ShowHint(names + "因兵营已满而入住酒馆!");
        nameStrLst.clear();
    }
    resultRoot->SetActive(false);
    drawButtons->SetActive(true);
    ShopkeeperWelcome();
}

void DrawCardPanel::OnClickRank() { UIManager::Instance().OpenPanel(UIPanelType::RankListPanel); }

void DrawCardPanel::ClickNewbieRole() {
    auto* player = Player();
    if (!player || offerPending_ || player->IsStoryComplete(kOfferStoryTask)) return;
    // Set from the click until the advert's callback or a refusal of the box clears it, so further
    // clicks cannot start the story twice.
    offerPending_ = true;
    // Typed as std::function rather than auto: a receiver that asks for the parameter by exact
    // type would not match a lambda's own type.
    std::function<void()> afterStory = [] {
        if (auto* open = OpenDrawCard()) open->AskForOfferAdvert();
    };
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::TriggerEvent, Base::MsgParam::Of(kOfferStory, afterStory));
}

void DrawCardPanel::AskForOfferAdvert() {
    GameHelper::ShowConfirmMessageBox(
        "是否观看广告获得强力士兵?",
        [] {
            ClientCore::Instance().WatchAds(
                [] {
                    auto* open = OpenDrawCard();
                    // Cleared before the early return below, so the flag does not stay set when
                    // there is nothing to give.
                    if (open) open->offerPending_ = false;
                    auto* p = Player();
                    // Tested again because the task may have been completed while the video
                    // played, and the soldier comes once.
                    if (!p || p->IsStoryComplete(kOfferStoryTask)) return;
                    if (!open) {
                        // The screen went while the video played: the soldier still comes, quietly.
                        p->CompleteEvent(kOfferStoryTask);
                        ClientCore::Instance().SavePlayerData();
                        return;
                    }
                    // The button is hidden only if the screen is still open when the story ends;
                    // the save happens either way.
                    Base::Utils::TriggerStory(kOfferStoryTask, [] {
                        if (auto* shown = OpenDrawCard()) shown->newbieRoleBtn->SetActive(false);
                        ClientCore::Instance().SavePlayerData();
                    });
                },
                -1);
        },
        [] {
            // A refusal leaves the task incomplete, so the offer can be taken up again later.
            if (auto* open = OpenDrawCard()) open->offerPending_ = false;
        });
}

VARNOK_SCREEN(DrawCardPanel) {
    // The code above uses these fields without null tests, so each is marked Required; a new field
    // used the same way needs the mark too.
    screen.Field("rewardLstRoot", &DrawCardPanel::rewardLstRoot).Required()
        .Field("rolePoolUpLstRoot", &DrawCardPanel::rolePoolUpLstRoot).Required()
        .Field("shopkeeper", &DrawCardPanel::shopkeeper).Required()
        .Field("dialogText", &DrawCardPanel::dialogText).Required()
        .Field("resBarRoot", &DrawCardPanel::resBarRoot).Required()
        .Field("counterDownItem", &DrawCardPanel::counterDownItem).Required()
        .Field("gemPriceSelect", &DrawCardPanel::gemPriceSelect).Required()
        .Field("newbieRoleBtn", &DrawCardPanel::newbieRoleBtn).Required()
        .Field("resultRoot", &DrawCardPanel::resultRoot).Required()
        .Field("drawButtons", &DrawCardPanel::drawButtons).Required()
        .Bind("OnClickDrawOne", &DrawCardPanel::OnClickDrawOne)
        .Bind("OnClickDrawTen", &DrawCardPanel::OnClickDrawTen)
        .Bind("OnClickDrawTenGem", &DrawCardPanel::OnClickDrawTenGem)
        .Bind("OnClickCloseDrawResult", &DrawCardPanel::OnClickCloseDrawResult)
        .Bind("PlayDrawCardResultAnim", &DrawCardPanel::PlayDrawCardResultAnim)
        .Bind("ShopkeeperDrawResult", &DrawCardPanel::ShopkeeperDrawResult)
        .Bind("OnClickRank", &DrawCardPanel::OnClickRank)
        .Bind("ClickNewbieRole", &DrawCardPanel::ClickNewbieRole)
        .Bind("ClickClose", &DrawCardPanel::ClickClose);
}

}  // namespace Varnok::Client
