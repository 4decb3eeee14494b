// Grants of reward bundles to the run and to the home base, card draws, boxes and goods.
#include <algorithm>
#include <limits>
#include <stdexcept>

#include "units/Adventurer.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/EquipConfig.h"
#include "config/ItemConfig.h"
#include "config/RewardPoolConfig.h"
#include "core/DebugInfo.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "core/TimeManager.h"
#include "units/EquipData.h"
#include "player/PlayerData.h"
#include "units/RewardDrop.h"
#include "platform/base/DateTime.h"

namespace Varnok::Base {

namespace {
// The two cost constants are row ids passed to CostRewardPoolConfig, not amounts to pay.
constexpr int32_t SingleDrawCost = 41;
constexpr int32_t BatchDrawCost = 42;
// DrawTen also uses the id after this one (75) for gem batches, so the two ids belong together.
constexpr int32_t ItemDrawPool = 74;
constexpr int32_t GemShopPool = 35;
constexpr int32_t GemShopSize = 6;
constexpr int32_t GemItem = SpecialItem::ADCard;
constexpr int32_t ScorePriceItem = SpecialItem::Score;
constexpr int32_t WishStoneItem = SpecialItem::DivinationItem;
}  // namespace

// Grants to the running game; the false in the message tells listeners so, where AddGlobalReward
// sends true.
void PlayerData::AddReward(const std::shared_ptr<CommonReward>& reward) {
    addReward(*reward);
    MsgManager::Instance().DispatchMsg(EEvent::GetReward, MsgParam::Of(reward, false));
}

// Raises no GetReward itself. Members come as records and are rebuilt by MemberJoin, which may
// divert them to the camp when the room is full.
void PlayerData::addReward(const CommonReward& reward) {
    if (!reward.items.empty()) AddItems(reward.items);
    for (const auto& m : reward.members)
        if (m) MemberJoin(*m, false);
    for (const auto& e : reward.equipDatas) AddModify(e);
    for (int32_t card : reward.strategyLst) AddStrategyCard(card);
}

// Grants to the home base. Stacks of one item are summed first, so counts 3 and 4 of the same id
// reach the store as a single 7.
void PlayerData::AddGlobalReward(const std::shared_ptr<CommonReward>& reward) {
    Warehouse::ItemCountMap sums;
    for (const auto& s : reward->items) {
        // Checked while summing, before the store is touched, so a refused reward has granted
        // nothing.
        if (s.count < 0) throw std::invalid_argument("a reward holds a negative count of item " + std::to_string(s.itemId));
        if (sums.Contains(s.itemId))
            sums.Set(s.itemId, Utils::MergedCount(sums.Get(s.itemId), s.count));  // the store caps it anyway
        else
            sums.Add(s.itemId, s.count);
    }
    scoreWarehouse->AddItems(sums);
    if (!reward->items.empty()) MsgManager::Instance().DispatchMsg(EEvent::ItemChange);
    // Pieces the home store keeps go there; any other piece waits with the run's loose pieces,
    // so a paid draw or a mail never loses what it gave.
    for (const auto& e : reward->equipDatas) {
        if (!e) continue;
        const auto* row = e->GetEquipConfig();
        // A piece without a configuration row counts as None and therefore goes to AddModify.
        auto type = row ? row->modifyType : EModifyType::None;
        if (type == EModifyType::EquipTemp || type == EModifyType::ToolsmanModify)
            AddCityEquipment(e);
        else
            AddModify(e);
    }
    for (const auto& m : reward->roleModifys)
        if (m && m->modifyData) AddModify(m->modifyData);
    for (int32_t card : reward->strategyLst) AddStrategyCard(card);
    // AddCityRole returns false when it sent the role to the tavern instead of the barracks; those
    // roles are gathered for the message below.
    std::vector<RoleDataPtr> refused;
    for (const auto& m : reward->members)
        if (m && !AddCityRole(m, false)) refused.push_back(m);
    // Sent on each grant, so listeners must accept an empty list.
    MsgManager::Instance().DispatchMsg(EEvent::AddTavernRole, MsgParam::Of(refused));
    MsgManager::Instance().DispatchMsg(EEvent::GetReward, MsgParam::Of(reward, true));
}

void PlayerData::AddSingleReward(const std::shared_ptr<CommonSingleReward>& single) {
    AddSingleReward(std::vector<std::shared_ptr<CommonSingleReward>>{single});
}

// Null entries are skipped and the rest becomes one bundle, so a batch of draws raises one
// GetReward instead of one for each draw.
void PlayerData::AddSingleReward(const std::vector<std::shared_ptr<CommonSingleReward>>& singles) {
    auto bundle = std::make_shared<CommonReward>();
    for (const auto& s : singles)
        if (s) bundle->AddSingleReward(*s);
    bundle->showFlag = false;
    AddGlobalReward(bundle);
}

// Price after team skills 4 (discount) and 5 (markup), both in percent. With price 250, discount
// 20 and markup 10 the factor is 80 + 10 = 90, giving 225; fractions are cut off.
int32_t PlayerData::GetFixedPrice(int32_t price) const {
    int32_t discount = GetTeamAdventureSkillLevel(4);
    int32_t markup = GetTeamAdventureSkillLevel(5);
    // A discount below 1 counts as none and a negative markup as 0. The outer max stops a discount
    // above 100 from making the price negative.
    int32_t f = std::max(0, (discount < 1 ? 100 : 100 - discount) + std::max(0, markup));
    return static_cast<int32_t>(static_cast<int64_t>(price) * f / 100);
}

// The pool is looked up before the old list is cleared, so a missing pool throws and leaves the
// present goods in place.
void PlayerData::RefreshCatGoodsLst() {
    const auto* pool = Config::ConfigManager<Config::RewardPoolConfig>::Instance().GetConfig(GemShopPool);
    if (!pool) throw std::invalid_argument("no reward pool " + std::to_string(GemShopPool));
    catGemShopLst.clear();
    for (int32_t i = 0; i < GemShopSize; ++i) {
        auto [ids, rates] = pool->GetRoundTableIndex(0);
        int32_t pick = Utils::RandomTool::GetRoundTableRandomNoSync(ids, rates);
        // A failed pick is skipped, not rolled again, so the shop can hold fewer than GemShopSize
        // goods. Passes are independent, so the same item may appear twice.
        if (pick < 0 || static_cast<std::size_t>(pick) >= pool->items.size()) continue;
        auto stack = pool->items[static_cast<std::size_t>(pick)].itemKvp.GenerateRandomDrop();
        catGemShopLst.push_back(std::make_shared<GoodsData>(ItemData(stack), EPriceType::Gem));
    }
}

// Only items and strategy cards are multiplied by count; a piece or a role is handed over once.
void PlayerData::GetGoods(const GoodsData& goods, int32_t count) {
    switch (goods.goodsType) {
        case EGoodsType::Item: AddItems({{goods.itemId, count}}); break;
        case EGoodsType::Strategy:
            for (int32_t i = 0; i < count; ++i) AddStrategyCard(goods.strategyId);
            break;
        case EGoodsType::Equipment: AddModify(goods.equipData); break;
        case EGoodsType::Role:
            if (goods.roleData) MemberJoin(*goods.roleData, true);
            break;
    }
}

// Buys the whole remaining stock at once. Nothing is granted and the stock is unchanged unless the
// payment succeeded.
bool PlayerData::BuyGoods(GoodsData& goods) {
    const int32_t n = goods.stock;
    if (n < 1) return false;
    const int64_t price = goods.GetFixedPrice();
    // The price is computed in 64 bits; one that does not fit the 32-bit cost is refused here,
    // before the cast could change it.
    if (price < 0 || price > std::numeric_limits<int32_t>::max()) return false;
    const auto cost = static_cast<int32_t>(price);
    bool paid = false;
    switch (goods.GetPriceType()) {
        case EPriceType::Gem: paid = CostScoreItem(Config::ItemKVP(GemItem, cost)); break;
        case EPriceType::Score: paid = CostScoreItem(Config::ItemKVP(ScorePriceItem, cost)); break;
        // Goods flagged isGodCheat take the same number in wish stones instead of money.
        case EPriceType::Gold: paid = goods.isGodCheat ? CostItem(WishStoneItem, cost) : UseMoney(cost); break;
    }
    if (!paid) return false;
    goods.stock -= n;
    // The currency decides the destination: gold purchases go to the run, gem and score purchases
    // to the home base.
    if (goods.GetPriceType() == EPriceType::Gold)
        GetGoods(goods, n);
    else
        AddHQGoods(goods, n);
    return true;
}

// A count of 0 or less leaves the bundle empty, which gives false and raises no event.
bool PlayerData::AddHQGoods(const GoodsData& goods, int32_t count) {
    auto bundle = std::make_shared<CommonReward>();
    if (count > 0) bundle->AddGoods(goods, count);
    if (bundle->IsEmpty()) return false;
    AddGlobalReward(bundle);
    return true;
}

int32_t PlayerData::GetDayRewardId(int64_t ticks) {
    // Day 0 of the clock (1 January of year 1) was a Monday; Sunday is 0 below.
    int64_t days = ticks / Common::DateTime::TicksPerDay;
    // Adding 1 puts Monday at 1: day 0 gives 1 and id 77, day 5 (Saturday) gives 6 and 79, day 6
    // gives 0 and 80.
    switch ((days + 1) % 7) {
        case 0: return 80;
        case 1: return 77;
        case 2: return 78;
        case 3: return 79;
        case 4: return 77;
        case 5: return 78;
        default: return 79;
    }
}

int32_t PlayerData::GetCurrentDayRewardId() const {
    return GetDayRewardId(TimeManager::Instance().GetCurrentTimeTick());
}

// ItemChange is sent even when the cost could not be paid.
bool PlayerData::CostRewardPoolConfig(int32_t rewardPoolId) {
    bool ok = scoreWarehouse->CostRewardPoolConfig(rewardPoolId);
    MsgManager::Instance().DispatchMsg(EEvent::ItemChange);
    return ok;
}

// The drop is rolled before payment; when payment fails the roll is discarded and the result is
// empty.
std::vector<std::shared_ptr<CommonSingleReward>> PlayerData::DrawOne() {
    auto drop = Utils::GetRewardDrop(GetCurrentDayRewardPoolLst(ItemDrawPool), 0);
    auto single = std::make_shared<CommonSingleReward>(*drop);
    if (!CostRewardPoolConfig(SingleDrawCost)) return {};
    AddSingleReward(single);
    return {single};
}

std::vector<std::shared_ptr<CommonSingleReward>> PlayerData::DrawTen(bool isGem) {
    int32_t count = shipData->MaxDrawCardCount();
    // A batch that would draw nothing is not paid for.
    if (count <= 0) return {};
    // Gem batches skip this payment altogether, so this method charges nothing for them.
    if (!isGem && !CostRewardPoolConfig(BatchDrawCost)) return {};
    std::vector<std::shared_ptr<CommonSingleReward>> out;
    auto pools = GetCurrentDayRewardPoolLst(ItemDrawPool + (isGem ? 1 : 0));
    for (int32_t i = 0; i < count; ++i)
        out.push_back(std::make_shared<CommonSingleReward>(*Utils::GetRewardDrop(pools, 0)));
    AddSingleReward(out);
    return out;
}

bool PlayerData::OpenBox(int32_t itemId, int32_t count) {
    const auto* row = Config::ItemConfigManager::GetConfig(itemId);
    // Rows without a reward id are not boxes. This must be settled before CostScoreItem takes the
    // items.
    if (!row || row->commonRewardId == 0 || count <= 0) return false;
    if (!CostScoreItem({itemId, count})) return false;
    auto bundle = std::make_shared<CommonReward>();
    // Each box is rolled separately, but all drops are granted as one reward.
    for (int32_t i = 0; i < count; ++i) bundle->Merge(*Utils::GetRewardDrop(row->commonRewardId, 0));
    AddGlobalReward(bundle);
    return true;
}

// Uses the same commonRewardId test as OpenBox, so whatever is listed here passes its row check.
std::vector<ItemDataPtr> PlayerData::GetOpenBoxLst() const {
    std::vector<ItemDataPtr> out;
    for (const auto& s : scoreWarehouse->GetAllItemLst()) {
        const auto* row = Config::ItemConfigManager::GetConfig(s->ID());
        if (row && row->commonRewardId != 0) out.push_back(s);
    }
    return out;
}

}  // namespace Varnok::Base
