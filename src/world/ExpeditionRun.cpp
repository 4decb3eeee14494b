// The stage run between its start and its end: the march with the stage production of the rooms
// the guild holds, the supplies bought with influence, and the ship's search and its finds.
#include <algorithm>
#include <stdexcept>

#include "battle/UnitFormulas.h"
#include "config/AreaConfig.h"
#include "config/BuildingConfig.h"
#include "config/CardConfig.h"
#include "config/CommonRewardConfig.h"
#include "config/ConfigManager.h"
#include "config/GameConsts.h"
#include "config/GuildTaskConfig.h"
#include "config/ProfessionConfig.h"
#include "config/RewardPoolConfig.h"
#include "config/SimpleBuildingConfig.h"
#include "config/StageConfig.h"
#include "core/DebugInfo.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "player/PlayerData.h"
#include "units/Adventurer.h"
#include "units/EquipData.h"
#include "units/UnitGeneration.h"
#include "world/Expedition.h"
#include "world/StageWorld.h"
#include "world/WorldData.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Base::Expedition {

namespace {

// Hands back the current world or throws a logic_error that opens with the caller's `what`, so
// callers may dereference the result unchecked. Functions that must put up with no stage run, such
// as StartLandMission and GetCurWorldBuilding, ask CurWorld themselves instead.
StageWorldPtr RequireWorld(const char* what) {
    auto world = WorldPlayerServices().CurWorld();
    if (!world) throw std::logic_error(std::string(what) + " needs a stage run");
    return world;
}

// What the rooms the guild holds add up to.
struct RoomOutput {
    int32_t cards = 0, modifies = 0, roles = 0;
    // Role power starts at 1 and the other two at 0, so rooms without any power attribute still
    // make members at power 1, while cards and blessings begin at rank 0.
    int32_t cardPower = 0, modifyPower = 0, rolePower = 1;
};

RoomOutput CountRooms(const StageWorld& world) {
    RoomOutput out;
    for (const auto& building : world.buildingData.buildings) {
        if (!building || building->owner != GameConsts::PlayerGuild) continue;
        const auto& room = building->RoomData;
        // A ruined room drops out whole: it neither produces nor lends its power attributes to the
        // other rooms.
        if (room.IsEmpty() || room.RoomState != EFuncRoomState::Normal) continue;
        const auto* row = room.GetRoomConfig();
        if (!row) {
            DebugInfo::Error("room " + std::to_string(room.RoomId) + " has no SimpleBuildingConfig row");
            continue;
        }
        switch (row->Production) {
            case EFuncRoomProduction::Profession: ++out.roles; break;
            case EFuncRoomProduction::Modify: ++out.modifies; break;
            case EFuncRoomProduction::Card: ++out.cards; break;
            case EFuncRoomProduction::None: break;
        }
        // Powers are summed over every counted room whatever it produces, so a room of production
        // None still strengthens the others, and a card room with a ModifyPower attribute raises
        // the blessings.
        out.rolePower += row->GetAttr("EasyBuilding.Attr.RolePower");
        out.modifyPower += row->GetAttr("EasyBuilding.Attr.ModifyPower");
        out.cardPower += row->GetAttr("EasyBuilding.Attr.CardPower");
    }
    return out;
}

// The tables are meant to hold a candidate for every power the rooms reach; a gap costs the
// player that draw, not the march.
bool HasCandidates(bool any, const char* what, int32_t start, int32_t end) {
    // `end` is exclusive, as in the callers' filters, hence the end - 1 in the message.
    if (!any)
        DebugInfo::Error(std::string("stage production: no ") + what + " of ranks " + std::to_string(start) + " to " +
                         std::to_string(end - 1));
    return any;
}

void ProduceCards(CommonReward& reward, const RoomOutput& rooms) {
    if (rooms.cards <= 0) return;
    // The summed power picks exactly one rank, as the range is half open: power 0 gives 0 to 1, so
    // rank 0 only; power 5 is capped to 3 to 4, so rank 3 only. More card rooms mean more draws,
    // not better ones, unless they carry CardPower.
    const int32_t start = std::min(3, rooms.cardPower), end = std::min(4, start + 1);
    std::vector<int32_t> candidates;
    Config::ConfigManager<Config::CardConfig>::Instance().Foreach([&](const Config::CardConfig& card) {
        if (card.strategyFlag && start <= card.rank && card.rank < end) candidates.push_back(card.ID);
    });
    if (!HasCandidates(!candidates.empty(), "strategy card", start, end)) return;
    // Each room draws from the full candidate list, so the same card can come up more than once in
    // one march.
    for (int32_t i = 0; i < rooms.cards; ++i)
        reward.strategyLst.push_back(Utils::RandomTool::GetRandomListItemNoSync(candidates));
}

void ProduceModifies(CommonReward& reward, const RoomOutput& rooms) {
    if (rooms.modifies <= 0) return;
    // The pool item is filled by hand and serves only as a filter for GetAllEquipmentLst; it
    // follows the same one-rank rule as the cards, with the blessing type fixed.
    Config::EquipmentPoolItem pool;
    pool.modifyType = EModifyType::Bless;
    pool.startRare = std::min(3, rooms.modifyPower);
    pool.endRare = std::min(4, pool.startRare + 1);
    const auto candidates = pool.GetAllEquipmentLst();
    if (!HasCandidates(!candidates.empty(), "blessing", pool.startRare, pool.endRare)) return;
    for (int32_t i = 0; i < rooms.modifies; ++i)
        reward.equipDatas.push_back(Utils::GenerateEquip(Utils::RandomTool::GetRandomListItemNoSync(candidates), 1, -1));
}

// Unlike cards and blessings, power does not narrow the candidates here: the rank bounds stay 0
// and 3, and power shapes the drawn member instead.
void ProduceRoles(CommonReward& reward, const RoomOutput& rooms) {
    constexpr int32_t PowerLife = 99;  // a member of drawn power
    Config::MemberRewardPoolItem pool;
    pool.guildId = GameConsts::PlayerGuild;
    pool.startRank = 0;
    pool.endRank = 3;
    pool.life = PowerLife;
    if (rooms.roles <= 0) return;
    const auto candidates = Config::ProfessionConfigManager::Instance().GetConfigsByConfig(pool);
    if (!HasCandidates(!candidates.empty(), "profession", pool.startRank, pool.endRank)) return;
    // Capped at 3, so the value handed to GetAdventurer below is 4 for power 1, 7 for power 2 and
    // 10 for power 3 or more.
    const int32_t power = std::min(rooms.rolePower, 3);
    for (int32_t i = 0; i < rooms.roles; ++i) {
        const auto* profession = Utils::RandomTool::GetRandomListItemNoSync(candidates);
        auto unit = Utils::GetAdventurer(*profession, power * 3 + 1, 1, true);
        unit->ApplyRolePower(power);
        unit->ToolsmanLife = PowerLife;
        // The record is built from the unit as it stands, so the role power and ToolsmanLife have
        // to be set before this line to be part of it.
        reward.members.push_back(std::make_shared<SerializableRoleData>(*unit));
    }
}

}  // namespace

void StartLandMission(PlayerData& /*player*/) {
    auto world = WorldPlayerServices().CurWorld();
    // A missing world, a missing stage row and a startEventId of 0 all end quietly without a
    // story.
    const auto* stage = world ? world->GetStageConfig() : nullptr;
    if (stage && stage->startEventId != 0)
        MsgManager::Instance().DispatchMsg(EEvent::TriggerEvent, {stage->startEventId});
}

void StartLand(PlayerData& player) {
    // InitWorld comes first so that the opening story is raised on a stage whose buildings exist.
    // Without a stage run this throws, although StartLandMission alone would just do nothing.
    RequireWorld("StartLand")->InitWorld();
    StartLandMission(player);
}

std::shared_ptr<CommonReward> March(PlayerData& player) {
    auto world = RequireWorld("the march");
    // Both points are written before either message goes out, so a listener that reads the two
    // together never sees a half-updated pair.
    world->explorePoint = 0;
    world->enginePoint = PlayerData::MaxEnginePoint;
    MsgManager::Instance().DispatchMsg(EEvent::ExplorePointChanged);
    MsgManager::Instance().DispatchMsg(EEvent::EnginePointChange);
    // Production has to run before RefreshAllBuilding: it counts the rooms as the guild holds them
    // now, and the refresh may change the buildings.
    auto made = Production(player);
    world->RefreshAllBuilding();
    return made;
}

std::shared_ptr<CommonReward> Production(PlayerData& player) {
    const auto rooms = CountRooms(*RequireWorld("the stage production"));
    auto reward = std::make_shared<CommonReward>();
    ProduceCards(*reward, rooms);
    ProduceModifies(*reward, rooms);
    ProduceRoles(*reward, rooms);
    // The returned bundle is the very object already given to the player here, so a caller may
    // show it but must not add it again.
    player.AddReward(reward);
    return reward;
}

// Null means either no stage run or nothing at that coordinate; callers cannot tell the two apart.
CellBuildingPtr GetCurWorldBuilding(Coordinate coord) {
    auto world = WorldPlayerServices().CurWorld();
    if (!world) return nullptr;
    for (const auto& building : world->buildingData.buildings)
        if (building && building->coord == coord) return building;
    return nullptr;
}

bool BuySelectableSupply(PlayerData& player, const std::shared_ptr<CommonSingleReward>& supply) {
    // The ship building's warehouse is what pays, so without that building there is nothing to buy
    // with.
    if (!supply || !player.shipData->shipBuilding) return false;
    const int32_t cost = Utils::GetSupplyCost(*supply);
    // CostItem is check and payment in one: when it returns false the purchase ends here, before
    // the message and before the supply is applied.
    if (!player.shipData->shipBuilding->warehouse.CostItem(SpecialItem::TurnActionPoint, cost)) return false;
    MsgManager::Instance().DispatchMsg(EEvent::ShipItemChanged);
    player.ApplySelectableSupply(supply);
    return true;
}

bool TakeUndefended(CellBuilding& building) {
    if (building.owner != GameConsts::EvilGuild || building.HasSoldier()) return false;
    building.Occupy(GameConsts::PlayerGuild);
    return true;
}

bool GatherBeforeForcedEvent(CellBuilding& building) {
    const auto* row = building.GetBuildingConfig();
    // With no events left the function returns before gathering, so the building's reward stays
    // where it is.
    if (!row || !row->forceEvent || building.triggerEventLst.empty()) return false;
    building.GatherRewardLst();
    return true;
}

bool HealAtBuilding(PlayerData& player, CellBuilding& healer, const Adventurer& unit) {
    constexpr int32_t HealGold = 100;
    constexpr int32_t FullHeal = 9999;
    AdventurerPtr target;
    // The unit passed in is matched by guid and never changed itself; the heal goes to the
    // player's own member. Ship members are looked up first, and the formation only when none of
    // them matches.
    for (const auto& member : player.shipMembers)
        if (member->guid == unit.guid) target = member;
    if (!target && player.IsMemberEmbattle(unit.guid)) target = Utils::GetAdventurerFromData(*player.GetEmbattleActor(unit.guid));
    // All three conditions are tested before the first payment, so a refusal cannot leave the
    // medicine spent and the gold kept. The medicine comes from the healer's warehouse, the gold
    // from the player.
    if (!target || player.Gold() < HealGold || !healer.warehouse.HasItem(SpecialItem::Medicine, 1)) return false;
    healer.warehouse.CostItem(SpecialItem::Medicine, 1);
    player.UseMoney(HealGold);
    player.ChangeRoleHP(target, FullHeal);
    return true;
}

bool OffersHire(const CellBuilding& building) {
    if (!WorldData::IsAlliesOwner(building.owner) || !building.HasRecruitSoldier()) return false;
    return building.HasBuildingEvent(EBuildingEvent::Hire) || building.HasBuildingEvent(EBuildingEvent::HireSP) ||
           building.HasBuildingEvent(EBuildingEvent::Train);
}

// Ownership is not looked at here, unlike in OffersHire; a training post can pass both tests, one
// for its recruits and one for its goods.
bool OffersTrade(const CellBuilding& building) {
    return (building.HasBuildingEvent(EBuildingEvent::Trader) || building.HasBuildingEvent(EBuildingEvent::Train)) &&
           !building.goodsLst.empty();
}

HireResult HireAtBuilding(PlayerData& player, CellBuilding& building, const AdventurerPtr& recruit, bool toolsman) {
    if (!recruit) return HireResult::NotOffered;
    // A recruit that left the building meanwhile (a refresh, another screen) cannot be hired.
    auto& roles = building.nonBattleRoles;
    // Compared by guid, since the caller's Adventurer and the building's record are different
    // objects for the same recruit.
    const auto offered =
        std::find_if(roles.begin(), roles.end(), [&](const RoleDataPtr& r) { return r && r->guid == recruit->guid; });
    if (offered == roles.end()) return HireResult::NotOffered;
    const int32_t price = UnitFormulas::CalcAdventurerPrice(*recruit);
    // The checks run in a fixed order and the first to fail names the result: a poor player with a
    // full party hears NoGold. Gold equal to the price is enough.
    if (player.Gold() < price) return HireResult::NoGold;
    if (player.IsRoomFull()) return HireResult::PartyFull;
    if (toolsman) {
        const auto& toolsmen = player.shipData->toolsmanLst;
        const bool same = std::any_of(toolsmen.begin(), toolsmen.end(),
                                      [&](const RoleDataPtr& r) { return r && r->profession == recruit->ProfessionId; });
        // Only a profession new to the ship needs a place. With MaxPopulation 3 and three toolsmen
        // aboard, a fourth profession is refused, while another recruit of a held one goes
        // through.
        if (!same && static_cast<int32_t>(toolsmen.size()) >= player.shipData->MaxPopulation()) return HireResult::NoRoom;
    }
    // Everything above only reads. `offered` is an iterator into the building's list, so nothing
    // may alter that list between the search and this erase.
    roles.erase(offered);
    recruit->SetGuild(GameConsts::PlayerGuild);
    player.GoldChange(-price);
    player.MemberJoin(recruit, true);
    return HireResult::Hired;
}

void ProcessStudyDone(PlayerData& player, SearchProcessData& searchData) {
    if (searchData.studyType == EStudyType::ShipAction) ProcessShipAction(player, searchData);
}

void ProcessShipAction(PlayerData& player, SearchProcessData& /*searchData*/) {
    MsgManager::Instance().DispatchMsg(EEvent::TriggerSearch, MsgParam::Of(GenerateSearchResult(player)));
}

std::vector<ItemDataPtr> GenerateSearchResult(const PlayerData& player) {
    const auto* area = player.GetAreaConfig();
    // A missing area and a missing pool row both end as a null pool, so the single check below
    // covers both.
    const auto* pool = area ? Config::GetConfig<Config::RewardPoolConfig>(area->searchRewardPoolId) : nullptr;
    if (!pool) {
        DebugInfo::Error("search of area " + std::to_string(player.areaId) + ": no search reward pool");
        return {};
    }
    std::vector<ItemDataPtr> candidates;
    std::vector<float> rates;
    // indices and weights run in parallel, and each index is a position in pool->items. The loop
    // keeps candidates and rates parallel in the same way; pushing to one without the other would
    // shift every later weight.
    const auto [indices, weights] = pool->GetRoundTableIndex(GetCurWorldScore());
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const auto& entry = pool->items[static_cast<std::size_t>(indices[i])];
        candidates.push_back(std::make_shared<ItemData>(entry.itemKvp.GenerateRandomDrop()));
        rates.push_back(weights[i]);
    }
    for (const auto& task : player.guildTaskLst) {
        if (!task || task->State != ETaskState::Accept) continue;
        if (const int32_t extra = task->GetTaskConfig().searchPhaseExtraItem; extra != 0) {
            candidates.push_back(std::make_shared<ItemData>(extra, 1));
            // A task item competes at weight 1 beside the pool's own weights, so it is not
            // guaranteed once there are more than three candidates.
            rates.push_back(1.0f);
        }
    }
    constexpr int32_t Finds = 3;
    if (candidates.size() <= static_cast<std::size_t>(Finds)) return candidates;
    // The draw is made over positions 0 to n-1, not over the items, so that each pick leads back
    // to its candidate and lines up with its rate.
    std::vector<int32_t> order(candidates.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int32_t>(i);
    std::vector<ItemDataPtr> result;
    for (int32_t pick : Utils::RandomTool::GetRoundTableLstNoSync(order, rates, Finds))
        result.push_back(candidates[static_cast<std::size_t>(pick)]);
    return result;
}

}  // namespace Varnok::Base::Expedition
