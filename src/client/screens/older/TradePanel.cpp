/*
 * Lets the player put a trade together before anything is settled. OnOpen copies the player's and
 * the trader's stock into two entry lists, so moves made here leave the warehouses alone. A click
 * goes to preTrade, directly or through the count picker, which shifts a count to the other list
 * and flips its state between own and moved. Redraw then shows the list of the chosen tab and
 * works the balance out anew from the moved entries. Cancelling or closing sends moved entries
 * back.
 */
#include "client/screens/older/TradePanel.h"

#include <algorithm>
#include <utility>

#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/Widgets.h"
#include "client/screens/common/SelectCountPanel.h"
#include "config/BuildingConfig.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "player/Warehouse.h"
#include "units/BaseItem.h"
#include "world/CellBuilding.h"
#include "world/MainGame.h"
#include "world/older/TradeManager.h"

namespace Varnok::Client {

namespace {

constexpr Engine::Color kMovedColor{0, 1, 0, 1};

// What the player pays for one piece; an entry without an item costs 0.
int32_t BuyPrice(const TradeData& entry) {
    return entry.data.item ? Base::TradeManager::Instance().CalcItemGhostBuyMoney(*entry.data.item) : 0;
}

// What the player receives for one piece; an entry without an item brings 0.
int32_t SellPrice(const TradeData& entry) {
    return entry.data.item ? Base::TradeManager::Instance().CalcItemGhostSellMoney(*entry.data.item) : 0;
}

std::vector<TradeDataPtr> EntriesOf(const Base::Warehouse& store) {
    // Missing stacks, stacks without an item and empty ones are left out. Two stacks of one item
    // stay two entries here; CancelTrade is where they get joined.
    std::vector<TradeDataPtr> out;
    for (const auto& stack : store.GetAllItemLst())
        if (stack && stack->item && stack->count > 0)
            out.push_back(std::make_shared<TradeData>(stack->ID(), stack->count, TradeData::kOwnSide));
    return out;
}

// The entry of that item in the list, or none.
TradeDataPtr FindItem(const std::vector<TradeDataPtr>& side, int32_t itemId, int32_t state) {
    // The state must match too, because a list can hold the same item twice: once as its own stock
    // and once as moved from the other side.
    auto it = std::find_if(side.begin(), side.end(),
                           [&](const TradeDataPtr& e) { return e->data.ID() == itemId && e->state == state; });
    return it == side.end() ? nullptr : *it;
}

// Adds the count to the list's entry of the same item and state, or appends the entry.
void JoinByItem(std::vector<TradeDataPtr>& side, const TradeDataPtr& entry) {
    if (auto same = FindItem(side, entry->data.ID(), entry->state)) same->data.count += entry->data.count;
    else side.push_back(entry);
}

}  // namespace

void TradeItemBtn::Awake() {
    UIListItem::Awake();
    // Kept before any drawing, so a row that once showed a moved entry in green can return to its
    // normal colour.
    if (valueText) valueColor_ = valueText->color;
}

void TradeItemBtn::DrawToDo(const TradeDataPtr& entry) {
    // An entry without an item leaves the row showing what it had before.
    if (!entry || !entry->data.item) return;
    const bool moved = entry->state == TradeData::kMoved;
    numText->SetText("x" + Common::ToText(entry->data.count));
    const std::string name = entry->data.item->GetName();
    nameText->SetText(moved ? "[+]" + name : name);
    if (iconImg) GameHelper::SetItemIcon(iconImg->gameObject(), entry->data.ID());
    // A moved entry shows the money for its whole count, an unmoved one the price of a single
    // piece. On the sell tab a moved entry is something just bought, so 3 pieces at a buy price of
    // 20 show "-60".
    if (moved) {
        // An item sold now waits on the trader's side, one bought on the player's.
        valueText->SetText(isSellTab ? "-" + Common::ToText(entry->data.count * BuyPrice(*entry))
                                     : "+" + Common::ToText(entry->data.count * SellPrice(*entry)));
        valueText->color = kMovedColor;
    } else {
        valueText->SetText(TradePanel::PriceText(isSellTab ? SellPrice(*entry) : BuyPrice(*entry),
                                                 entry->data.item->GetItemValue()));
        valueText->color = valueColor_;
    }
}

// A price of 15 for an item worth 20 gives 15 * 100.0 / 20, shown as 75.0%. The 100.0 keeps the
// division from dropping the fraction.
std::string TradePanel::PriceText(int32_t price, int32_t value) {
    // An item of no value has no share to show.
    const double percent = value > 0 ? price * 100.0 / value : 0.0;
    return Common::StrFormat("{0} ({1}%)", price, Common::FixedText(percent, 1));
}

// A positive balance is money the trader owes the player. A negative one is printed without its
// sign: -60 asks for 60.
std::string TradePanel::TraderWords(int32_t balance) {
    if (balance > 0) return "这交易不错，我会给你" + Common::ToText(balance) + "枚金币。";
    if (balance < 0) return "你得付我" + Common::ToText(-balance) + "枚金币,一个都不能少。";
    return "挑点什么吧。";
}

void TradePanel::Awake() {
    UIPanel::Awake();
    itemLst_ = UIList<TradeDataPtr, TradeItemBtn>::Create(lstRoot, false);
    if (tabRoot)
        tabRoot->indexChangedEvent = [this](int32_t index) {
            // Stored first, because Redraw and the click handlers read the side from selectedIdx.
            selectedIdx = index;
            Redraw();
        };
    if (selectCntRoot) {
        selectCntRoot->confirmEvent = [this] { OnCountConfirm(); };
        selectCntRoot->gameObject()->SetActive(false);
    }
}

void TradePanel::OnOpen() {
    cellBuilding = args.trader;
    if (marketInfoRoot) marketInfoRoot->SetActive(false);
    if (selectCntRoot) selectCntRoot->gameObject()->SetActive(false);
    // Forgets a pick left from an earlier opening, whose entry belongs to the old lists.
    selectedTrade.reset();
    moneyChanged = 0;
    const auto& player = Base::MainGame::playerData;
    ghostItems = player && player->warehouse ? EntriesOf(*player->warehouse) : std::vector<TradeDataPtr>{};
    // Without a trader the other side stays empty: the town's trade button names nobody yet.
    traderItems = cellBuilding ? EntriesOf(cellBuilding->warehouse) : std::vector<TradeDataPtr>{};
    if (tradePlaceName) {
        const auto* row = cellBuilding ? cellBuilding->GetBuildingConfig() : nullptr;
        tradePlaceName->SetText(!cellBuilding ? std::string("附近没有商人") : row ? row->Name : std::string());
    }
    // The tab chosen last time is kept, since selectedIdx is not reset on opening.
    if (tabRoot) tabRoot->SetActiveIndex(selectedIdx);
    // Called here as well, so the lists and the balance are shown whether or not setting the tab
    // reports a change.
    Redraw();
}

void TradePanel::OnClose() { CancelTrade(); }

void TradePanel::Redraw() {
    const bool sell = selectedIdx == kSellTab;
    // Each tab lists one side in full, including what was moved there, so clicking a moved entry
    // sends it back.
    itemLst_->Init(
        sell ? ghostItems : traderItems, [sell](TradeItemBtn* item) { item->isSellTab = sell; },
        [this](const TradeDataPtr& entry, TradeItemBtn*) { ClickEntry(entry); });
    redrawMoneyInfo();
}

void TradePanel::ClickEntry(const TradeDataPtr& entry) {
    if (!entry) return;
    const bool sell = selectedIdx == kSellTab;
    // A single piece, or a screen without a picker, needs no question: one piece moves at once.
    if (entry->data.count < 2 || !selectCntRoot) {
        preTrade(sell, entry, 1);
        return;
    }
    selectedTrade = entry;
    selectCntRoot->Init(entry->data.item ? entry->data.item->GetName() : std::string(), entry->data.count);
    selectCntRoot->gameObject()->SetActive(true);
}

void TradePanel::OnCountConfirm() {
    if (selectCntRoot) selectCntRoot->gameObject()->SetActive(false);
    // Takes the pick and empties it in one step, so a second confirm finds nothing to move.
    auto entry = std::exchange(selectedTrade, nullptr);
    if (!entry || !selectCntRoot) return;
    // The side is read from the tab as it is now. If the tab changed while the picker was open,
    // preTrade does not find the entry on that side and nothing moves.
    preTrade(selectedIdx == kSellTab, entry, selectCntRoot->GetCurValue());
}

void TradePanel::preTrade(bool isSell, const TradeDataPtr& entry, int32_t count) {
    auto& source = isSell ? ghostItems : traderItems;
    auto& destination = isSell ? traderItems : ghostItems;
    auto at = std::find(source.begin(), source.end(), entry);
    // A count of nothing, more than the entry holds, or an entry no longer on this side moves nothing.
    if (at == source.end() || count <= 0 || count > entry->data.count) return;
    // Holds its own reference, so the entry stays alive after it is erased from the source list.
    TradeDataPtr moving = entry;
    if (count == entry->data.count) {
        source.erase(at);
    } else {
        // Moving 5 of 12 leaves 7 in the old entry and puts 5 into a new one with the same state,
        // which is flipped below.
        entry->data.count -= count;
        moving = std::make_shared<TradeData>(entry->data.ID(), count, entry->state);
    }
    // The flip works both ways: own stock becomes moved, and a moved entry going home becomes own
    // stock again.
    const int32_t otherState = moving->state == TradeData::kOwnSide ? TradeData::kMoved : TradeData::kOwnSide;
    // Joins only an entry that already has the new state. Sending 2 of those 5 back raises the own
    // stock from 7 to 9 and leaves 3 moved; goods bought never mix with the other side's own
    // stock.
    if (auto same = FindItem(destination, moving->data.ID(), otherState)) {
        same->data.count += moving->data.count;
    } else {
        moving->state = otherState;
        destination.push_back(moving);
    }
    Redraw();
}

// Summed from nothing each time, so repeated moves cannot make it drift. Selling 2 at 15 and
// buying 1 at 20 gives 30 - 20 and shows "(+10)"; the minus of a negative sum comes from the
// number itself.
void TradePanel::redrawMoneyInfo() {
    moneyChanged = 0;
    for (const auto& e : traderItems)
        if (e->state == TradeData::kMoved) moneyChanged += e->data.count * SellPrice(*e);
    for (const auto& e : ghostItems)
        if (e->state == TradeData::kMoved) moneyChanged -= e->data.count * BuyPrice(*e);
    const auto& player = Base::MainGame::playerData;
    const std::string balance = Common::StrFormat("({0})", (moneyChanged > 0 ? "+" : "") + Common::ToText(moneyChanged));
    ghostInfo->SetText(Common::StrFormat("{0}持有：{1}{2}", "你的队伍", player ? player->Gold() : 0, balance));
    traderText->SetText(TraderWords(moneyChanged));
}

// Works in two steps: both lists are first split into own and moved entries, then the moved ones
// join the opposite side. Everything is back where it started, with entries of the same item
// merged into one.
void TradePanel::CancelTrade() {
    std::vector<TradeDataPtr> ghostKept, traderKept, fromGhost, fromTrader;
    const auto split = [](const std::vector<TradeDataPtr>& side, std::vector<TradeDataPtr>& kept,
                          std::vector<TradeDataPtr>& taken) {
        for (const auto& e : side) {
            if (e->state == TradeData::kOwnSide) {
                JoinByItem(kept, e);
            } else {
                // Must be reset before the joining below, because JoinByItem matches on state and
                // would otherwise leave the returned goods as a separate entry.
                e->state = TradeData::kOwnSide;
                taken.push_back(e);
            }
        }
    };
    split(ghostItems, ghostKept, fromGhost);
    split(traderItems, traderKept, fromTrader);
    for (const auto& e : fromGhost) JoinByItem(traderKept, e);
    for (const auto& e : fromTrader) JoinByItem(ghostKept, e);
    ghostItems = std::move(ghostKept);
    traderItems = std::move(traderKept);
    moneyChanged = 0;
    // The list widget exists only after Awake; before that there is nothing to redraw.
    if (itemLst_) Redraw();
}

// The icon is the one optional part, matching the null check in DrawToDo.
VARNOK_CLASSES(TradeItemBtn) {
    Engine::Registry::Register<TradeItemBtn>("TradeItemBtn", "BaseUIItem")
        .Field("numText", &TradeItemBtn::numText).Required()
        .Field("nameText", &TradeItemBtn::nameText).Required()
        .Field("valueText", &TradeItemBtn::valueText).Required()
        .Field("iconImg", &TradeItemBtn::iconImg);
}

// A trader with a little food and medicine beside a new game's run store.
static PanelArgs TradePreview() {
    auto trader = Base::CellBuilding::Create(1, 0, 0);
    trader->warehouse.AddItem(Base::ItemData(56, 12));
    trader->warehouse.AddItem(Base::ItemData(2, 3));
    return PanelArgs{trader};
}

// The trader is not required, since OnOpen handles a screen opened without one by leaving that
// side empty.
VARNOK_SCREEN(TradePanel) {
    screen.Arg("trader", &TradePanel::Args::trader)
        .Field("traderText", &TradePanel::traderText).Required()
        .Field("ghostInfo", &TradePanel::ghostInfo).Required()
        .Field("marketText", &TradePanel::marketText)
        .Field("tradePlaceName", &TradePanel::tradePlaceName)
        .Field("tabRoot", &TradePanel::tabRoot).Required()
        .Field("lstRoot", &TradePanel::lstRoot).Required()
        .Field("marketInfoRoot", &TradePanel::marketInfoRoot)
        .Field("selectCntRoot", &TradePanel::selectCntRoot).Required()
        .Bind("CancelTrade", &TradePanel::CancelTrade)
        .Bind("ConformTrade", &TradePanel::ConformTrade)
        .Bind("ClickEquipInfo", &TradePanel::ClickEquipInfo)
        .Bind("ClickMarketInfo", &TradePanel::ClickMarketInfo)
        .Bind("ClickClose", &TradePanel::ClickClose)
        .Preview(TradePreview);
}

}  // namespace Varnok::Client
