/*
 * Fills the tavern with carts and travellers and carries out what the player accepts from them.
 * Carts live in two lists: counterdownLst holds the recruit carts, which go together at the next
 * refresh, and spCounterDownLst holds the special ones, which expire one by one. UpdateTavern
 * drives both from the game clock. Travellers are a separate short list on the player, filled by
 * AddTraveller and emptied through AcceptTraveller or RemoveTraller. Changes to the traveller list
 * and UpdateTavern's changes to the carts are announced by message.
 */
#include "world/Tavern.h"

#include <algorithm>

#include "battle/UnitFormulas.h"
#include "config/ConfigManager.h"
#include "config/EquipConfig.h"
#include "config/GameConsts.h"
#include "config/GuildTaskConfig.h"
#include "core/ModelClientServices.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "core/TimeManager.h"
#include "units/RewardDrop.h"
#include "world/CellBuilding.h"
#include "world/WorldManager.h"

namespace Varnok::Base::Tavern {

namespace {

constexpr int32_t SoldierPool = 119;
// Recruits bought with food: the price pool, the recruits' pool and how many come.
constexpr int32_t FoodRecruitPrice = 53;
constexpr int32_t FoodRecruitPool = 120;
constexpr int32_t FoodRecruitCount = 3;

int64_t HoursFromNow(int32_t hours) {
    return TimeManager::Instance().GetCurrentTimeTick() + Utils::SecondToTick(int64_t{hours} * Utils::SecondsPerHour);
}

RoleDataPtr FirstMember(int32_t poolId) {
    auto drop = Utils::GetRewardDrop(poolId, 0);
    // Null when the pool gives nothing or no member, so callers must check before using the role.
    return drop && !drop->members.empty() ? drop->members.front() : nullptr;
}

std::shared_ptr<TavernEventData> NewCart(int32_t row, ETavernEventType type, int32_t uses) {
    auto cart = std::make_shared<TavernEventData>();
    cart->eventType = type;
    cart->cart = CellBuilding::Create(row, 0, 1);
    cart->stamia = cart->maxStamia = uses;
    // Soldier carts get no expiry of their own because UpdateTavern clears their whole list. The
    // other types leave after three hours, even a Talent cart, which shares the Cart_Normal row.
    if (type != ETavernEventType::Soldier) cart->expiredTime = HoursFromNow(3);
    return cart;
}

// 2 to 4 distinct ids of the list; the whole list, in order, when it holds no more.
std::vector<int32_t> SomeOf(const std::vector<int32_t>& ids) {
    int32_t count = Utils::RandomTool::GetRandomIncludeMax(2, 4);
    // With 3 ids and a count of 4 all three come back; with 10 ids and a count of 2, two are
    // drawn. An empty list stays empty.
    if (ids.size() <= static_cast<std::size_t>(count)) return ids;
    return Utils::RandomTool::GetRandomListItemListNoSync(ids, count);
}

void GenerateNormalCart(PlayerData& player) {
    auto cart = NewCart(PlayerData::Cart_Normal, ETavernEventType::Soldier, 0);
    // Without a recruit the cart still arrives, only empty.
    if (auto role = FirstMember(SoldierPool)) {
        role->isTavern = true;
        // The cast is unchecked and relies on NewCart having made the cart with
        // CellBuilding::Create.
        static_cast<CellBuilding&>(*cart->cart).AddNonBattleRole(role);
    }
    player.tavernData->counterdownLst.push_back(cart);
}

void GenerateTradeCart(PlayerData& player) {
    auto task = GenerateTradeTask(player);
    // The task is made first, so when no trade task is on offer no cart appears.
    if (!task) return;
    auto cart = NewCart(PlayerData::Cart_Shop, ETavernEventType::Task, 0);
    cart->task = task;
    player.tavernData->spCounterDownLst.push_back(cart);
}

}  // namespace

void GenerateScoreTradeCart(PlayerData& player) {
    auto cart = NewCart(PlayerData::Cart_ScoreShop, ETavernEventType::ScoreTrade, 0);
    // The cart belongs to no stage, hence nullptr where a stage would pass itself.
    WorldManager::Instance().ApplyBuilding(nullptr, static_cast<CellBuilding&>(*cart->cart));
    player.tavernData->spCounterDownLst.push_back(cart);
}

void GenerateGemCart(PlayerData& player) {
    auto cart = NewCart(PlayerData::Cart_Gem, ETavernEventType::Gem, 6);
    std::vector<int32_t> gems;
    for (const auto* row : Config::EquipConfigManager::GetAllGemLst())
        if (row->rare != 0) gems.push_back(row->ID);
    cart->goodsLst = SomeOf(gems);
    player.tavernData->spCounterDownLst.push_back(cart);
}

void GenerateCraftCart(PlayerData& player) {
    auto cart = NewCart(PlayerData::Cart_Equip, ETavernEventType::Smith, 3);
    std::vector<int32_t> pieces;
    for (const auto* row : Config::EquipConfigManager::GetModifyByType(EModifyType::EquipTemp, -1))
        pieces.push_back(row->ID);
    cart->goodsLst = SomeOf(pieces);
    cart->level = 1;
    player.tavernData->spCounterDownLst.push_back(cart);
}

void GenerateOpenSlot(PlayerData& player) {
    player.tavernData->spCounterDownLst.push_back(NewCart(PlayerData::Cart_Equip, ETavernEventType::OpenSlot, 1));
}

void GenerateTalentCart(PlayerData& player) {
    player.tavernData->spCounterDownLst.push_back(NewCart(PlayerData::Cart_Normal, ETavernEventType::Talent, 2));
}

bool UpdateTavern(PlayerData& player) {
    bool refreshed = false;
    auto& due = player.counterDownData->NextTavernUpdateTime;
    auto& msg = MsgManager::Instance();
    if (Utils::IsTimerExpired(due)) {
        // This also drops the carts that AddCartRole added since the last refresh. Special carts
        // stay, as they have their own expiry.
        player.tavernData->counterdownLst.clear();
        GenerateNormalCart(player);
        GenerateTradeCart(player);
        // Each of these draws is separate, so one refresh may bring several special carts or none.
        if (Utils::RandomTool::GetRandomBoolNoSync(0.2f)) GenerateScoreTradeCart(player);
        if (Utils::RandomTool::GetRandomBoolNoSync(0.1f)) GenerateGemCart(player);
        if (Utils::RandomTool::GetRandomBoolNoSync(0.1f)) GenerateCraftCart(player);
        if (Utils::RandomTool::GetRandomBoolNoSync(0.1f)) GenerateOpenSlot(player);
        if (Utils::RandomTool::GetRandomBoolNoSync(0.1f)) GenerateTalentCart(player);
        player.counterDownData->SetTavernUpdateTime(HoursFromNow(12));
        msg.DispatchMsg(EEvent::TavernCartChanged);
        refreshed = true;
    }
    // Checked on every call, whether or not a refresh was due; carts added just above have three
    // hours left and stay.
    auto& special = player.tavernData->spCounterDownLst;
    // Walked backwards, so an erase moves only carts that were already checked.
    for (std::size_t i = special.size(); i-- > 0;) {
        if (!Utils::IsTimerExpired(special[i]->expiredTime)) continue;
        special.erase(special.begin() + static_cast<std::ptrdiff_t>(i));
        msg.DispatchMsg(EEvent::TavernCartChanged);
    }
    // True only for the full refresh; the departure of a special cart is announced by message but
    // does not count.
    return refreshed;
}

std::vector<std::shared_ptr<TavernEventData>> GetTavernEventLst(const PlayerData& player) {
    // The result is a new list, recruit carts first, so adding to it leaves the tavern alone; its
    // entries are still the tavern's own carts.
    auto out = player.tavernData->counterdownLst;
    out.insert(out.end(), player.tavernData->spCounterDownLst.begin(), player.tavernData->spCounterDownLst.end());
    return out;
}

void AddCartRole(PlayerData& player, const RoleDataPtr& roleData) {
    // The role is used at once, so it must not be null. Its cart stays until the next refresh
    // clears the list.
    roleData->isTavern = true;
    auto cart = NewCart(PlayerData::Cart_Normal, ETavernEventType::Soldier, 0);
    static_cast<CellBuilding&>(*cart->cart).AddNonBattleRole(roleData);
    player.tavernData->counterdownLst.push_back(cart);
}

GuildTaskPtr GenerateTradeTask(const PlayerData& player) {
    auto rows = player.GetAllTradeTask();
    // Null tells GenerateTradeCart to leave out its cart.
    if (rows.empty()) return nullptr;
    return std::make_shared<GuildTask>(Utils::RandomTool::GetRandomListItemNoSync(rows)->ID);
}

void AddTraveller(PlayerData& player, ETravellerType type) {
    // Settled before anything is stored, so a traveller in the list never has the type All.
    if (type == ETravellerType::All)
        type = Utils::RandomTool::GetRandomListItemNoSync(
            std::vector<ETravellerType>{ETravellerType::Task, ETravellerType::Reward, ETravellerType::Member});
    auto traveller = std::make_shared<TravellerData>();
    traveller->type = type;
    switch (type) {
        case ETravellerType::Member:
            traveller->roleData = FirstMember(GameConsts::Messager_Jail);
            // A member gets the fixed rate 1, while the other two types get theirs from the role's
            // formula, or keep the default when the pool gave no role.
            traveller->hireRate = 1.0f;
            break;
        case ETravellerType::Reward:
            traveller->reward = Utils::GetRewardDrop(GameConsts::Reward_Messager, 0);
            traveller->roleData = FirstMember(GameConsts::Messager_Member);
            if (traveller->roleData) traveller->hireRate = UnitFormulas::CalcBaseTravellerHire(*traveller->roleData);
            break;
        case ETravellerType::Task: {
            const auto* row = player.GetRandomGuildTask();
            // Leaves before the list is touched, so no waiting traveller is pushed out for one who
            // does not come.
            if (!row) return;  // no task to bring: nobody comes
            traveller->taskId = row->ID;
            traveller->roleData = FirstMember(GameConsts::Messager_Task);
            if (traveller->roleData) traveller->hireRate = UnitFormulas::CalcBaseTravellerHire(*traveller->roleData);
            break;
        }
        default: break;
    }
    // Holds the list at three: when three are waiting, the one who came first makes room.
    if (player.travellerLst.size() > 2) player.travellerLst.erase(player.travellerLst.begin());
    player.travellerLst.push_back(traveller);
    MsgManager::Instance().DispatchMsg(EEvent::TravellerChanged);
}

void RemoveTraller(PlayerData& player, const std::shared_ptr<TravellerData>& traveller) {
    // Removes by pointer; the message goes out even if the traveller was not in the list.
    std::erase(player.travellerLst, traveller);
    MsgManager::Instance().DispatchMsg(EEvent::TravellerChanged);
}

bool FoodAddTavernRole(PlayerData& player) {
    // The price is paid before any recruit is drawn, and a refused payment changes nothing.
    if (!player.CostRewardPoolConfig(FoodRecruitPrice)) return false;
    for (int32_t i = 0; i < FoodRecruitCount; ++i)
        if (auto role = FirstMember(FoodRecruitPool)) player.AddTavernRole(role);
    Raise(EEvent::FoodAddTavern, FoodRecruitCount);
    return true;
}

bool AcceptTraveller(PlayerData& player, const std::shared_ptr<TravellerData>& traveller) {
    // Only a traveller still in the list can be accepted, so accepting the same one twice does not
    // pay out twice.
    if (!traveller || std::find(player.travellerLst.begin(), player.travellerLst.end(), traveller) ==
                          player.travellerLst.end())
        return false;
    switch (traveller->type) {
        case ETravellerType::Member:
            // An accepted member does not join directly but waits in a recruit cart in the tavern.
            if (traveller->roleData) AddCartRole(player, traveller->roleData);
            break;
        case ETravellerType::Reward:
            if (traveller->reward) player.AddGlobalReward(traveller->reward);
            break;
        case ETravellerType::Task:
            // When the task cannot be generated the traveller stays in the list and nothing is
            // saved, so it can be accepted later.
            if (!player.GenerateGuildTask(traveller->taskId)) return false;
            break;
        default: break;
    }
    RemoveTraller(player, traveller);
    // Saved after both the gain and the removal, so the save never holds the gain with the
    // traveller still waiting.
    ModelClientServices().SavePlayerData();
    return true;
}

}  // namespace Varnok::Base::Tavern
