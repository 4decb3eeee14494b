/*
 * Lists the trades opened by completed warzones and carries them out. Trades builds the rows from
 * the player's completed warzones and the config, and each row draws its reward and its cost.
 * Confirm checks, pays, grants and saves, then sends ItemExchange, which the panel answers by
 * building the whole list again.
 */
#include "client/screens/home/ItemExchangePanel.h"

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/screens/common/ResBars.h"
#include "config/ConfigManager.h"
#include "config/GuildTaskConfig.h"
#include "config/WarzoneConfig.h"
#include "core/EEvent.h"
#include "core/MsgManager.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "player/Warehouse.h"
#include "world/MainGame.h"

namespace Varnok::Client {

// Ids without a config row are skipped. Duplicates are kept, so a task listed by two completed
// warzones appears twice. The result points at config rows and owns nothing.
std::vector<const Config::GuildTaskConfig*> ItemExchangePanel::Trades() {
    std::vector<const Config::GuildTaskConfig*> rows;
    const auto& player = Base::MainGame::playerData;
    if (!player) return rows;
    for (int32_t warzoneId : player->completedWarzoneLst) {
        const auto* warzone = Config::GetConfig<Config::WarzoneConfig>(warzoneId);
        if (!warzone) continue;
        for (int32_t id : warzone->shopTaskLst)
            if (const auto* row = Config::GetConfig<Config::GuildTaskConfig>(id)) rows.push_back(row);
    }
    return rows;
}

void ItemExchangeItem::DrawToDo(const Config::GuildTaskConfig* const& row) {
    if (!row) return;
    if (nameText) nameText->SetText(row->Name);
    resBar->SetConfig(row->itemReward);
    costItemRoot->SetConfig(row->CostItemLst);
}

bool ItemExchangeItem::Confirm() {
    const auto& player = Base::MainGame::playerData;
    // A local copy of the row pointer: the message sent at the end redraws the list, which may
    // give this item other data.
    const auto* row = data;
    if (!player || !row) return false;
    if (!player->scoreWarehouse->HasItem(row->CostItemLst)) {
        GameHelper::ShowHint("所需物品不足！");
        return false;
    }
    // The check above exists for the hint; this call takes the items, and its result still decides
    // whether the reward is granted. Saving after the grant puts cost and reward into the same
    // save.
    if (!GameHelper::CostScoreItem(row->CostItemLst)) return false;
    player->CompleteGuildTask(Base::GuildTask(row->ID), false);
    ClientCore::Instance().SavePlayerData();
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::ItemExchange);
    return true;
}

void ItemExchangePanel::OnOpen() {
    // Created on the first opening and reused later; Refresh relies on it being there.
    if (!exchangeLst_) exchangeLst_ = UIList<const Config::GuildTaskConfig*, ItemExchangeItem>::Create(lstRoot, false);
    Refresh();
}

void ItemExchangePanel::AddListeners() {
    AddListener(Base::EEvent::ItemExchange, [this](const Base::MsgParam&) { Refresh(); });
}

void ItemExchangePanel::Refresh() {
    const auto rows = Trades();
    emptyText->SetActive(rows.empty());
    // Every trade redraws the whole list, so the cost bars need no listeners of their own.
    exchangeLst_->Init(rows);
}

VARNOK_CLASSES(ItemExchangePanel) {
    Engine::Registry::Register<ItemExchangeItem>("ItemExchangeItem", "BaseUIItem")
        .Field("resBar", &ItemExchangeItem::resBar).Required()
        .Field("costItemRoot", &ItemExchangeItem::costItemRoot).Required()
        .Field("nameText", &ItemExchangeItem::nameText)
        .Bind("Confirm", &ItemExchangeItem::ClickConfirm);
}

VARNOK_SCREEN(ItemExchangePanel) {
    screen.Field("lstRoot", &ItemExchangePanel::lstRoot).Required()
        .Field("emptyText", &ItemExchangePanel::emptyText).Required()
        .Bind("ClickClose", &ItemExchangePanel::ClickClose);
}

}  // namespace Varnok::Client
