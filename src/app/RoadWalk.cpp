#include "app/RoadWalk.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/UnitFormulas.h"
#include "config/AreaConfig.h"
#include "config/BuildingConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/EquipConfig.h"
#include "config/GameConsts.h"
#include "config/HQBuildingConfig.h"
#include "config/ItemConfig.h"
#include "config/StageConfig.h"
#include "config/WorldEventConfig.h"
#include "core/MsgManager.h"
#include "player/GoodsData.h"
#include "player/PlayerBuilding.h"
#include "player/PlayerData.h"
#include "player/ShipData.h"
#include "units/Adventurer.h"
#include "units/EquipData.h"
#include "units/SerializableRoleData.h"
#include "units/UnitGeneration.h"
#include "world/CellBuilding.h"
#include "world/Expedition.h"
#include "world/HomeTimers.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::App {

namespace {

using namespace Varnok::Base;

// A stage run never takes more marches than this; a run that does is reported, not looped on.
constexpr int32_t kMaxMarches = 64;
// A new game's leader, as the road names it.
constexpr const char* kLeaderName = "晨星";
constexpr int32_t kLeaderPortrait = 0;

std::string ItemName(int32_t id) {
    const auto* row = Config::ItemConfigManager::GetConfig(id);
    return row ? row->Name : std::to_string(id);
}

std::string BuildingName(const CellBuilding& b) {
    const auto* row = b.GetBuildingConfig();
    return std::to_string(b.id) + (row ? " " + row->Name : std::string());
}

void PrintReward(std::FILE* out, const char* what, const CommonReward& reward) {
    if (reward.items.empty()) return;
    std::fprintf(out, "    %s:", what);
    for (const auto& item : reward.items) std::fprintf(out, " %s x%d", ItemName(item.itemId).c_str(), item.count);
    std::fprintf(out, "\n");
}

// What a march's production or a bundle brought besides items: cards, pieces and members.
void PrintBundle(std::FILE* out, const char* what, const CommonReward& reward) {
    std::string text;
    for (const auto& item : reward.items) text += " " + ItemName(item.itemId) + " x" + std::to_string(item.count);
    for (int32_t card : reward.strategyLst) {
        const auto* row = Config::GetConfig<Config::CardConfig>(card);
        text += " card " + (row ? row->Name : std::to_string(card));
    }
    for (const auto& piece : reward.equipDatas)
        if (piece) text += " " + piece->GetNameStr();
    for (const auto& member : reward.members)
        if (member) text += " member " + std::to_string(member->profession) + " Lv" + std::to_string(member->level);
    std::fprintf(out, "    %s:%s\n", what, text.empty() ? " nothing" : text.c_str());
}

std::string SupplyName(const CommonSingleReward& supply) {
    if (supply.type == ECommonRewardType::Card) {
        const auto* row = Config::GetConfig<Config::CardConfig>(supply.cardId);
        return "card " + (row ? row->Name : std::to_string(supply.cardId));
    }
    const auto* row = supply.roleModify && supply.roleModify->modifyData ? supply.roleModify->modifyData->GetEquipConfig()
                                                                          : nullptr;
    if (row)
        return row->Name +
               (supply.roleModify->modifyOnly == ERoleModifyType::All ? " for all" : " for the toolsmen");
    return "supply";
}

int32_t Influence(const PlayerData& player) {
    return player.shipData->shipBuilding ? player.shipData->shipBuilding->warehouse.GetItemCount(SpecialItem::TurnActionPoint)
                                         : 0;
}

bool HasToolsmen(const PlayerData& player) {
    if (!player.shipData->toolsmanLst.empty()) return true;
    for (const auto& slot : player.embattleConfigs)
        if (slot && slot->role && Utils::IsToolman(*Utils::GetAdventurerFromData(*slot->role))) return true;
    return false;
}

bool Hostile(const CellBuilding& b) { return b.owner != GameConsts::PlayerGuild && !b.embattleConfigs.empty(); }

// The formation's members alive and at what health.
void PrintCrew(std::FILE* out, const PlayerData& player) {
    std::fprintf(out, "  crew:");
    for (const auto& slot : player.embattleConfigs)
        if (slot && slot->role)
            std::fprintf(out, " [%d] %d Lv%d hp%d%%", slot->index, slot->role->profession, slot->role->level,
                         slot->role->hpRate);
    std::fprintf(out, "\n");
}

// How a stage run ended for the road.
enum class StageEnd { BossBeaten, Fell, NoWayOn };

class Walk {
public:
    Walk(RoadHands& hands, int32_t battleSeed, std::FILE* out) : hands_(hands), seed_(battleSeed), out_(out) {}

    RoadResult Run();

private:
    void AtHome(PlayerData& player);
    void TakeSupply(PlayerData& player, CellBuilding& building);
    void Shop(PlayerData& player, CellBuilding& building);
    void Heal(PlayerData& player, CellBuilding& healer);
    void Recruit(PlayerData& player, CellBuilding& post);
    bool Fight(PlayerData& player, const CellBuildingPtr& building);
    bool TakeBuilding(PlayerData& player, const CellBuildingPtr& building);
    bool TakeEventAt(PlayerData& player, CellBuilding& building);
    void LeaveSpare(PlayerData& player);
    void WalkArea(PlayerData& player);
    CellBuildingPtr TakeWorldEvent(PlayerData& player, CellBuilding& building);
    StageEnd WalkStage(PlayerData& player);

    RoadHands& hands_;
    int32_t seed_;
    std::FILE* out_;
    RoadResult result_;
};

// A fight worth the influence: a boss, or an enemy formation that outnumbers ours.
bool HardFight(const PlayerData& player, const CellBuilding& b) {
    return b.type == ECellBuildingType::Base || b.embattleConfigs.size() > player.EmbattleConfigs().size();
}

// Before a battle the player buys one offered supply with the ship's influence, as the pre-battle
// screen sells them: a modification for the whole formation first, else the dearest it can pay;
// one for the toolsmen only when there are toolsmen. The run's influence is small, so it is kept
// for the hard fights: an easy one takes only what is free.
void Walk::TakeSupply(PlayerData& player, CellBuilding& building) {
    const int32_t influence = Influence(player);
    const int32_t spend = HardFight(player, building) ? influence : 0;
    const bool toolsmen = HasToolsmen(player);
    std::shared_ptr<CommonSingleReward> best;
    int32_t bestCost = -1;
    bool bestForAll = false;
    for (const auto& supply : player.shipData->selectableSupplyLst) {
        const int32_t cost = Utils::GetSupplyCost(*supply);
        if (cost > spend) continue;
        const bool modify = supply->type == ECommonRewardType::Modify && supply->roleModify;
        if (modify && supply->roleModify->modifyOnly == ERoleModifyType::Toolsman && !toolsmen) continue;
        const bool forAll = modify && supply->roleModify->modifyOnly == ERoleModifyType::All;
        if (!best || (forAll && !bestForAll) || (forAll == bestForAll && cost > bestCost)) {
            best = supply;
            bestCost = cost;
            bestForAll = forAll;
        }
    }
    if (!best) {
        if (player.shipData->selectableSupplyLst.empty())
            std::fprintf(out_, "    no supply offered\n");
        else if (spend < influence)
            std::fprintf(out_, "    influence kept for the hard fights (%d)\n", influence);
        else
            std::fprintf(out_, "    no supply the influence (%d) can pay\n", influence);
        return;
    }
    const std::string name = SupplyName(*best);
    if (!hands_.BuySupply(player, building, best)) return;
    ++result_.supplies;
    result_.influencePaid += bestCost;
    std::fprintf(out_, "    supply taken: %s for %d influence (%d left)\n", name.c_str(), bestCost, Influence(player));
}

// At a shop the player buys, in the shop's order, every entry the run store can still pay for.
void Walk::Shop(PlayerData& player, CellBuilding& building) {
    std::fprintf(out_, "    shop:");
    for (const auto& goods : building.goodsLst)
        if (goods) std::fprintf(out_, " %s (%lld)", goods->GetGoodsName().c_str(), static_cast<long long>(goods->GetFixedPrice()));
    std::fprintf(out_, "\n");
    for (const auto& goods : std::vector(building.goodsLst)) {
        if (!goods || goods->stock < 1) continue;
        const std::string name = goods->GetGoodsName();
        const auto price = goods->GetFixedPrice();
        if (!hands_.Buy(player, building, *goods)) continue;
        ++result_.goodsBought;
        std::fprintf(out_, "    bought %s for %lld\n", name.c_str(), static_cast<long long>(price));
        LeaveSpare(player);
    }
}

// At a healer the player has the most wounded healed while its medicine and the gold last.
void Walk::Heal(PlayerData& player, CellBuilding& healer) {
    while (true) {
        AdventurerPtr worst;
        for (const auto& unit : player.GetNeedHealAdventurers())
            if (unit->HPRate < 100 && (!worst || unit->HPRate < worst->HPRate)) worst = unit;
        if (!worst) return;
        const int32_t before = worst->HPRate;
        if (!hands_.Heal(player, healer, *worst)) return;
        ++result_.heals;
        std::fprintf(out_, "    healed %d from hp%d%%\n", worst->ProfessionId, before);
    }
}

// At a recruiting post the player hires, in the post's order, each recruit the gold can pay for
// while the formation has a free slot.
void Walk::Recruit(PlayerData& player, CellBuilding& post) {
    for (const auto& record : std::vector(post.nonBattleRoles)) {
        if (player.IsRoomFull()) return;
        if (!record || record->actorType == EActorType::Chest) continue;
        auto unit = Utils::GetAdventurerFromData(*record);
        if (!unit) continue;
        const int32_t price = UnitFormulas::CalcAdventurerPrice(*unit);
        if (price > player.Gold() || !hands_.Hire(player, post, unit)) continue;
        ++result_.hires;
        std::fprintf(out_, "    hired %d Lv%d for %d gold (%d left)\n", unit->ProfessionId, unit->Level, price,
                     player.Gold());
    }
}

// One battle at the building with the player's formation; true when the player won.
bool Walk::Fight(PlayerData& player, const CellBuildingPtr& building) {
    std::fprintf(out_, "  battle at %s: %zu of ours against %zu\n", BuildingName(*building).c_str(),
                 player.EmbattleConfigs().size(), building->embattleConfigs.size());
    const auto run = hands_.Fight(player, building, seed_++);
    ++result_.battles;
    if (!run.ended) throw std::runtime_error("the battle at building " + std::to_string(building->id) + " did not end");
    if (run.won) ++result_.wins;
    std::fprintf(out_, "  winner: %s after %d turns\n", run.won ? "the guild" : "the enemy", run.turns);
    return run.won;
}

void Walk::AtHome(PlayerData& player) {
    std::fprintf(out_, "home base: %zu buildings, date %d/%d/%d hour %d\n", player.buildingLst.size(),
                 player.CurrentGameDate.Year, player.CurrentGameDate.Month, player.CurrentGameDate.Day,
                 player.CurrentGameDate.Hour);
    UpdateHomeTimers(player);
    for (const auto& entry : player.GetGatherProductionLst()) {
        if (entry->itemReward.count == 0) continue;
        std::fprintf(out_, "  collected %s x%d\n", ItemName(entry->itemReward.itemId).c_str(), entry->itemReward.count);
        hands_.Collect(player, *entry);
    }
    // Builds the first building not yet standing whose room the global store can pay for.
    bool built = false;
    Config::ConfigManager<Config::HQBuildingConfig>::Instance().Foreach([&](const Config::HQBuildingConfig& row) {
        if (built || row.notBuild || row.MainTechnologyId == 0 ||
            player.GetBuildingByType(static_cast<EHQBuildingType>(row.ID)))
            return;
        if (hands_.Build(player, row)) {
            built = true;
            std::fprintf(out_, "  built %s\n", row.Name.c_str());
        }
    });
    if (!built) std::fprintf(out_, "  nothing to build the store can pay for\n");
    hands_.Sleep(player);
    std::fprintf(out_, "  the crew slept: %d/%d/%d hour %d\n", player.CurrentGameDate.Year,
                 player.CurrentGameDate.Month, player.CurrentGameDate.Day, player.CurrentGameDate.Hour);
}

// The player takes the first option of the first world event waiting at the building, when the
// run store can pay for it, and closes its result at once. The battle the event brings, if any
// (there is no leaving it).
CellBuildingPtr Walk::TakeWorldEvent(PlayerData& player, CellBuilding& building) {
    for (int32_t eventId : std::vector<int32_t>(building.triggerEventLst)) {
        const auto* row = Config::GetConfig<Config::WorldEventConfig>(eventId);
        if (!row || row->worldEventOptionList.empty()) continue;
        const auto& option = row->worldEventOptionList.front();
        if (!player.warehouse->HasItem(option.requireItemLst)) continue;
        CellBuildingPtr battle;
        MsgManager::Instance().AddListener(
            this, EEvent::PreBattleStart,
            [&battle](const MsgParam& p) {
                if (const auto* b = std::any_cast<std::shared_ptr<BattleBuilding>>(&p.p1()))
                    battle = std::dynamic_pointer_cast<CellBuilding>(*b);
                else if (const auto* c = std::any_cast<CellBuildingPtr>(&p.p1()))
                    battle = *c;
            },
            -1, false);
        const std::string end = hands_.TakeWorldEvent(player, building, *row, option);
        MsgManager::Instance().RemoveListener(this, EEvent::PreBattleStart);
        std::fprintf(out_, "    took world event %d: %s -> %s\n", eventId, option.optionDialog.c_str(),
                     end.empty() ? "nothing" : end.c_str());
        LeaveSpare(player);
        return battle;
    }
    return nullptr;
}

// What found no room in the party or the strategy cards (a member, a card) is left behind at the
// camp rather than traded for what the party has.
void Walk::LeaveSpare(PlayerData& player) {
    const auto& camp = player.shipData ? player.shipData->campBuilding : nullptr;
    if (!camp || (camp->nonBattleRoles.empty() && camp->goodsLst.empty())) return;
    std::string text;
    for (const auto& role : camp->nonBattleRoles)
        if (role) text += " member " + std::to_string(role->profession) + " Lv" + std::to_string(role->level);
    for (const auto& goods : camp->goodsLst)
        if (goods) text += " " + goods->GetGoodsName();
    hands_.LeaveSpare(player);
    std::fprintf(out_, "    no room, left behind:%s\n", text.c_str());
}

// The world event waiting at the building, and the battle it brings; false when that battle is lost.
bool Walk::TakeEventAt(PlayerData& player, CellBuilding& building) {
    auto battle = TakeWorldEvent(player, building);
    if (!battle) return true;
    std::fprintf(out_, "  the event brings a battle at %s\n", BuildingName(*battle).c_str());
    return TakeBuilding(player, battle);
}

// A hostile building fought: the supply bought, the battle, then what it holds gathered and the
// first reward offered taken. Whether the player won.
bool Walk::TakeBuilding(PlayerData& player, const CellBuildingPtr& b) {
    TakeSupply(player, *b);
    if (!Fight(player, b)) return false;
    PrintReward(out_, "gathered", *b->normalReward);
    std::shared_ptr<CommonReward> chosen;
    if (!b->chooseRewardLst.empty() && b->chooseRewardLst.front()) {
        chosen = b->chooseRewardLst.front();
        PrintReward(out_, "chosen", *chosen);
    }
    hands_.Gather(player, *b, chosen);
    LeaveSpare(player);
    PrintCrew(out_, player);
    return true;
}

// The stage run walked building by building, marching on while the explore points allow it.
StageEnd Walk::WalkStage(PlayerData& player) {
    auto world = WorldPlayerServices().CurWorld();
    if (!world) throw std::runtime_error("no stage run to walk");
    const auto* stage = world->GetStageConfig();
    std::fprintf(out_, "stage %d %s: %d marches, boss %d\n", world->configId, stage ? stage->Name.c_str() : "",
                 world->maxMoveTime, stage ? stage->bossBuilding : 0);
    // The march is open only with the area's explore points gathered and marches left.
    const auto* area = player.GetAreaConfig();
    const int32_t need = area ? area->moveNeedExplorePoint : 0;
    for (int32_t marches = 0; marches < kMaxMarches; ++marches) {
        std::fprintf(out_, " march %d of %d (alert %d)\n", world->moveTime, world->maxMoveTime, player.alertLevel);
        const auto buildings = world->buildingData.buildings;
        for (const auto& b : buildings) {
            if (!b || b->id == GameConsts::DeadEnd) continue;
            // Health carries over from fight to fight and little of it comes back, so the player
            // fights only what the way on needs: the enemy buildings until the march is open, then
            // the boss. The others are passed by.
            const bool boss = stage && b->id == stage->bossBuilding;
            const bool lastMarch = world->moveTime >= world->maxMoveTime;
            if (Hostile(*b) && !boss && (lastMarch || world->explorePoint >= need)) {
                std::fprintf(out_, "  passed by %s (owner %d)\n", BuildingName(*b).c_str(), b->owner);
                continue;
            }
            hands_.Enter(player, b);
            std::fprintf(out_, "  entered %s (owner %d)\n", BuildingName(*b).c_str(), b->owner);
            for (int32_t e : b->triggerEventLst) std::fprintf(out_, "    world event %d\n", e);
            if (!Hostile(*b)) {
                if (!TakeEventAt(player, *b)) return StageEnd::Fell;
                if (b->HasBuildingEvent(EBuildingEvent::Healer)) Heal(player, *b);
                if (Expedition::OffersHire(*b)) Recruit(player, *b);
                if (Expedition::OffersTrade(*b)) Shop(player, *b);
                continue;
            }
            if (!TakeBuilding(player, b)) return StageEnd::Fell;
            if (stage && b->id == stage->bossBuilding) {
                result_.bossBeaten = true;
                ++result_.bosses;
                std::fprintf(out_, "  the boss is beaten\n");
                return StageEnd::BossBeaten;
            }
            // A defended building's events wait behind its battle: its buttons show once it is taken.
            if (!TakeEventAt(player, *b)) return StageEnd::Fell;
        }
        if (world->moveTime >= world->maxMoveTime || world->explorePoint < need) {
            std::fprintf(out_, "  no march open (explore points %d of %d, march %d of %d)\n", world->explorePoint, need,
                         world->moveTime, world->maxMoveTime);
            return StageEnd::NoWayOn;
        }
        const auto made = hands_.March(player);
        ++result_.marches;
        PrintBundle(out_, "the march collected", *made);
        LeaveSpare(player);
        world = WorldPlayerServices().CurWorld();
    }
    throw std::runtime_error("the stage run did not end within " + std::to_string(kMaxMarches) + " marches");
}

// The expedition out now walked stage by stage to its end, and the way home.
void Walk::WalkArea(PlayerData& player) {
    StageEnd end = StageEnd::NoWayOn;
    while (true) {
        end = WalkStage(player);
        if (end != StageEnd::BossBeaten) break;
        int32_t next = Expedition::GetNextStageId(player);
        if (next == -1) break;
        result_.bossBeaten = false;
        hands_.NextStage(player, next);
    }
    // Beaten bosses to the area's last stage win it; a stage with no way on is left through the ship.
    result_.fell = end == StageEnd::Fell;
    const auto type = result_.fell ? EGameOverType::Defeat
                      : end == StageEnd::BossBeaten ? EGameOverType::Win
                                                    : EGameOverType::Retreat;
    std::fprintf(out_, "expedition ends: %s\n", result_.fell                  ? "the guild fell"
                                                : type == EGameOverType::Win ? "the area is won"
                                                                             : "the guild leaves through the ship");
    std::fprintf(out_, "  run store:");
    for (const auto& [id, stack] : player.warehouse->CarriedItems)
        std::fprintf(out_, " %s x%d", ItemName(stack->ID()).c_str(), stack->count);
    std::fprintf(out_, "\n");
    int64_t before = 0;
    for (const auto& [id, stack] : player.scoreWarehouse->CarriedItems) before += stack->count;
    hands_.EndExpedition(player, type);
    int64_t after = 0;
    for (const auto& [id, stack] : player.scoreWarehouse->CarriedItems) after += stack->count;
    result_.carriedHome = after - before;
    result_.globalItems = after;
    std::fprintf(out_, "carried home: %lld items into the global store\n", static_cast<long long>(after - before));
}

RoadResult Walk::Run() {
    auto opened = hands_.OpenGame();
    auto player = opened.player;
    if (!player) throw std::runtime_error("no game to play");
    std::fprintf(out_, "%s\n", opened.message.c_str());
    if (player->portraitIndex == -1) {
        hands_.CreateLeader(*player, kLeaderName, kLeaderPortrait);
        std::fprintf(out_, "  the leader wakes: %s, portrait %d\n", player->userName.c_str(), player->portraitIndex);
        // Waking up sets out on the tutorial night, unless this device has been through it.
        if (player->shipData->HasCurWorld() && WorldPlayerServices().CurWorld()) {
            std::fprintf(out_, "the tutorial night: area %d\n", player->areaId);
            PrintCrew(out_, *player);
            WalkArea(*player);
        }
    }
    player->FixShipData();
    if (player->shipData->HasCurWorld() && WorldPlayerServices().CurWorld()) {
        std::fprintf(out_, "the saved expedition is called back first\n");
        hands_.CallBackExpedition(*player);
    }
    AtHome(*player);

    // As many city roles as the ship's leadership leaves room for, as the area choice allows.
    std::vector<std::string> soldiers;
    const auto room = static_cast<std::size_t>(std::max(0, player->shipData->MaxSoldierCount()));
    for (const auto& role : player->GetFreeCityRoleLst(false))
        if (soldiers.size() < room) soldiers.push_back(role->guid);
    int32_t areaId = player->areaId > 0 ? player->areaId : 1;
    if (auto why = hands_.StartArea(*player, areaId, soldiers); !why.empty())
        throw std::runtime_error("the expedition to area " + std::to_string(areaId) + " could not start: " + why);
    std::fprintf(out_, "expedition to area %d with %zu city roles\n", areaId, soldiers.size());
    PrintCrew(out_, *player);
    std::fprintf(out_, "  supplies offered: %zu\n", player->shipData->selectableSupplyLst.size());

    WalkArea(*player);
    hands_.Save(*player);
    std::fprintf(out_, "saved: %d battles, %d won, %d supplies taken, %d goods bought, %d heals, %zu areas completed\n",
                 result_.battles, result_.wins, result_.supplies, result_.goodsBought, result_.heals,
                 player->completedAreaLst.size());
    result_.walked = true;
    return result_;
}

}  // namespace

RoadResult WalkRoad(RoadHands& hands, int32_t battleSeed, std::FILE* out) { return Walk(hands, battleSeed, out).Run(); }

}  // namespace Varnok::App
