#include "app/AutoplayCommand.h"

#include <exception>
#include <string>
#include <vector>

#include "app/BattleCommand.h"
#include "battle/BattleInitInfo.h"
#include "config/AreaConfig.h"
#include "config/BuildingConfig.h"
#include "config/CardConfig.h"
#include "config/EquipConfig.h"
#include "config/ConfigManager.h"
#include "config/GameConsts.h"
#include "config/HQBuildingConfig.h"
#include "config/ItemConfig.h"
#include "config/StageConfig.h"
#include "config/WorldEventConfig.h"
#include "core/Random.h"
#include "core/TimeManager.h"
#include "platform/base/DateTime.h"
#include "player/PlayerData.h"
#include "player/SaveStore.h"
#include "units/Adventurer.h"
#include "units/EquipData.h"
#include "units/UnitGeneration.h"
#include "world/CellBuilding.h"
#include "world/Expedition.h"
#include "world/HomeTimers.h"
#include "world/StageWorld.h"
#include "world/Tavern.h"
#include "world/WorldPlayerServices.h"
#include "world/WorldServices.h"

namespace Varnok::App {

namespace {

using namespace Varnok::Base;

// A stage run never takes more marches than this; a run that does is reported, not looped on.
constexpr int32_t kMaxMarches = 64;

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

// Before a battle the player buys one offered supply with the ship's influence, as the pre-battle
// screen sells them: a modification for the whole formation first, else the dearest it can pay;
// one for the toolsmen only when there are toolsmen.
void TakeSupply(std::FILE* out, PlayerData& player, RoadResult& result) {
    const int32_t influence = Influence(player);
    const bool toolsmen = HasToolsmen(player);
    std::shared_ptr<CommonSingleReward> best;
    int32_t bestCost = -1;
    bool bestForAll = false;
    for (const auto& supply : player.shipData->selectableSupplyLst) {
        const int32_t cost = Utils::GetSupplyCost(*supply);
        if (cost > influence) continue;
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
            std::fprintf(out, "    no supply offered\n");
        else
            std::fprintf(out, "    no supply the influence (%d) can pay\n", influence);
        return;
    }
    const std::string name = SupplyName(*best);
    if (!Expedition::BuySelectableSupply(player, best)) return;
    ++result.supplies;
    result.influencePaid += bestCost;
    std::fprintf(out, "    supply taken: %s for %d influence (%d left)\n", name.c_str(), bestCost, Influence(player));
}

// At a shop the player buys, in the shop's order, every entry the run store can still pay for.
void Shop(std::FILE* out, PlayerData& player, CellBuilding& building, RoadResult& result) {
    std::fprintf(out, "    shop:");
    for (const auto& goods : building.goodsLst)
        if (goods) std::fprintf(out, " %s (%lld)", goods->GetGoodsName().c_str(), static_cast<long long>(goods->GetFixedPrice()));
    std::fprintf(out, "\n");
    for (const auto& goods : building.goodsLst) {
        if (!goods || goods->stock < 1) continue;
        const std::string name = goods->GetGoodsName();
        const auto price = goods->GetFixedPrice();
        if (!player.BuyGoods(*goods)) continue;
        ++result.goodsBought;
        std::fprintf(out, "    bought %s for %lld\n", name.c_str(), static_cast<long long>(price));
    }
}

// At a healer the player has the most wounded healed while its medicine and the gold last.
void Heal(std::FILE* out, PlayerData& player, CellBuilding& healer, RoadResult& result) {
    while (true) {
        AdventurerPtr worst;
        for (const auto& unit : player.GetNeedHealAdventurers())
            if (unit->HPRate < 100 && (!worst || unit->HPRate < worst->HPRate)) worst = unit;
        if (!worst) return;
        const int32_t before = worst->HPRate;
        if (!Expedition::HealAtBuilding(player, healer, *worst)) return;
        ++result.heals;
        std::fprintf(out, "    healed %d from hp%d%%\n", worst->ProfessionId, before);
    }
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

// One battle at the building with the player's formation; true when the player won.
bool Fight(std::FILE* out, PlayerData& player, const CellBuildingPtr& building, int32_t seed, RoadResult& result) {
    auto info = std::make_shared<BattleInitInfo>(building);
    info->seed = seed;
    info->SetActor(EBattleTeamType::Attacker, player.EmbattleConfigs());
    info->SetActor(EBattleTeamType::Defender, building->embattleConfigs);
    std::fprintf(out, "  battle at %s: %zu of ours against %zu\n", BuildingName(*building).c_str(),
                 info->attackerEmbattles.size(), info->defenderEmbattles.size());
    const auto run = PlayBattle(info);
    ++result.battles;
    if (!run.ended) throw std::runtime_error("the battle at building " + std::to_string(building->id) + " did not end");
    const bool won = run.winner == EBattleTeamType::Attacker;
    if (won) ++result.wins;
    std::fprintf(out, "  winner: %s after %d turns\n", won ? "the guild" : "the enemy", run.turns);
    return won;
}

void AtHome(std::FILE* out, PlayerData& player) {
    std::fprintf(out, "home base: %zu buildings, date %d/%d/%d hour %d\n", player.buildingLst.size(),
                 player.CurrentGameDate.Year, player.CurrentGameDate.Month, player.CurrentGameDate.Day,
                 player.CurrentGameDate.Hour);
    UpdateHomeTimers(player);
    for (const auto& entry : player.GetGatherProductionLst()) {
        if (entry->itemReward.count == 0) continue;
        std::fprintf(out, "  collected %s x%d\n", ItemName(entry->itemReward.itemId).c_str(), entry->itemReward.count);
        player.GetProductionReward(*entry);
    }
    // Builds the first building not yet standing whose room the global store can pay for.
    bool built = false;
    Config::ConfigManager<Config::HQBuildingConfig>::Instance().Foreach([&](const Config::HQBuildingConfig& row) {
        if (built || row.notBuild || row.MainTechnologyId == 0 ||
            player.GetBuildingByType(static_cast<EHQBuildingType>(row.ID)))
            return;
        if (player.Build(row, -1)) {
            built = true;
            std::fprintf(out, "  built %s\n", row.Name.c_str());
        }
    });
    if (!built) std::fprintf(out, "  nothing to build the store can pay for\n");
    player.Sleep();
    std::fprintf(out, "  the crew slept: %d/%d/%d hour %d\n", player.CurrentGameDate.Year,
                 player.CurrentGameDate.Month, player.CurrentGameDate.Day, player.CurrentGameDate.Hour);
}

// The player takes the first option of the first world event waiting at the building, when the
// run store can pay for it, and closes its result at once.
void TakeWorldEvent(std::FILE* out, PlayerData& player, CellBuilding& building) {
    for (int32_t eventId : std::vector<int32_t>(building.triggerEventLst)) {
        const auto* row = Config::GetConfig<Config::WorldEventConfig>(eventId);
        if (!row || row->worldEventOptionList.empty()) continue;
        const auto& option = row->worldEventOptionList.front();
        if (!player.warehouse->HasItem(option.requireItemLst)) continue;
        building.RemoveTriggerEvent(eventId);
        if (player.areaCareer) ++player.areaCareer->eventCount;
        const auto* result = player.TriggerWorldEventOption(*row, option);
        std::fprintf(out, "    took world event %d: %s -> %s\n", eventId, option.optionDialog.c_str(),
                     result ? result->endStr.c_str() : "nothing");
        player.TriggerEnd(result);
        return;
    }
}

// How a stage run ended for the road.
enum class StageEnd { BossBeaten, Fell, NoWayOn };

// The stage run walked building by building, marching on while the explore points allow it.
StageEnd WalkStage(std::FILE* out, PlayerData& player, int32_t& seed, RoadResult& result) {
    auto world = WorldPlayerServices().CurWorld();
    if (!world) throw std::runtime_error("no stage run to walk");
    const auto* stage = world->GetStageConfig();
    std::fprintf(out, "stage %d %s: %d marches, boss %d\n", world->configId, stage ? stage->Name.c_str() : "",
                 world->maxMoveTime, stage ? stage->bossBuilding : 0);
    for (int32_t marches = 0; marches < kMaxMarches; ++marches) {
        std::fprintf(out, " march %d of %d (alert %d)\n", world->moveTime, world->maxMoveTime, player.alertLevel);
        const auto buildings = world->buildingData.buildings;
        for (const auto& b : buildings) {
            if (!b || b->id == GameConsts::DeadEnd) continue;
            world->ChangeCurBuilding(b);
            std::fprintf(out, "  entered %s (owner %d)\n", BuildingName(*b).c_str(), b->owner);
            for (int32_t e : b->triggerEventLst) std::fprintf(out, "    world event %d\n", e);
            TakeWorldEvent(out, player, *b);
            if (!Hostile(*b)) {
                if (b->HasBuildingEvent(EBuildingEvent::Healer)) Heal(out, player, *b, result);
                if (!b->goodsLst.empty()) Shop(out, player, *b, result);
                continue;
            }
            TakeSupply(out, player, result);
            if (!Fight(out, player, b, seed++, result)) return StageEnd::Fell;
            // The player gathers what the building holds and takes the first reward offered.
            PrintReward(out, "gathered", *b->normalReward);
            b->GatherRewardLst();
            if (!b->chooseRewardLst.empty() && b->chooseRewardLst.front()) {
                PrintReward(out, "chosen", *b->chooseRewardLst.front());
                player.AddReward(b->chooseRewardLst.front());
                b->chooseRewardLst.clear();
            }
            PrintCrew(out, player);
            if (stage && b->id == stage->bossBuilding) {
                result.bossBeaten = true;
                std::fprintf(out, "  the boss is beaten\n");
                return StageEnd::BossBeaten;
            }
        }
        // The march is open only with the area's explore points gathered and marches left.
        const auto* area = player.GetAreaConfig();
        const int32_t need = area ? area->moveNeedExplorePoint : 0;
        if (world->moveTime >= world->maxMoveTime || world->explorePoint < need) {
            std::fprintf(out, "  no march open (explore points %d of %d, march %d of %d)\n", world->explorePoint, need,
                         world->moveTime, world->maxMoveTime);
            return StageEnd::NoWayOn;
        }
        const auto made = Expedition::March(player);
        ++result.marches;
        PrintBundle(out, "the march collected", *made);
        world = WorldPlayerServices().CurWorld();
    }
    throw std::runtime_error("the stage run did not end within " + std::to_string(kMaxMarches) + " marches");
}

}  // namespace

RoadResult PlayRoad(std::optional<int32_t> seed, std::FILE* out) {
    RoadResult result;
    int32_t battleSeed = seed ? *seed : static_cast<int32_t>(Common::DateTime::Now().ticks & 0x7fffffff);
    Utils::RandomTool::Reseed(battleSeed);
    auto& clock = TimeManager::Instance();
    if (!clock.syncServerTimer) clock.SetNewServerTimeSync(Common::DateTime::Now(), clock.clientElapsedTime);

    SaveStore store;
    auto opened = store.Open();
    auto player = opened.player;
    if (!player) {
        std::fprintf(out, "%s; starting a new game\n", opened.message.c_str());
        player = StartNewGame();
    } else {
        std::fprintf(out, "%s\n", opened.outcome == SaveLoadResult::Outcome::NoSave ? "new game" : opened.message.c_str());
    }
    player->FixShipData();
    if (player->shipData->HasCurWorld() && WorldPlayerServices().CurWorld()) {
        std::fprintf(out, "the saved expedition is called back first\n");
        Expedition::GameEnd(*player, EGameOverType::Retreat);
    }
    AtHome(out, *player);

    std::vector<std::string> soldiers;
    for (const auto& role : player->GetFreeCityRoleLst(false)) soldiers.push_back(role->guid);
    int32_t areaId = player->areaId > 0 ? player->areaId : 1;
    if (auto why = Expedition::StartArea(areaId, -1, soldiers); !why.empty())
        throw std::runtime_error("the expedition to area " + std::to_string(areaId) + " could not start: " + why);
    std::fprintf(out, "expedition to area %d with %zu city roles\n", areaId, soldiers.size());
    PrintCrew(out, *player);
    std::fprintf(out, "  supplies offered: %zu\n", player->shipData->selectableSupplyLst.size());

    StageEnd end = StageEnd::NoWayOn;
    while (true) {
        end = WalkStage(out, *player, battleSeed, result);
        if (end != StageEnd::BossBeaten) break;
        int32_t next = Expedition::GetNextStageId(*player);
        if (next == -1) break;
        result.bossBeaten = false;
        Expedition::StartStage(*player, next);
    }
    // Beaten bosses to the area's last stage win it; a stage with no way on is left through the ship.
    result.fell = end == StageEnd::Fell;
    const auto type = result.fell ? EGameOverType::Defeat
                      : end == StageEnd::BossBeaten ? EGameOverType::Win
                                                    : EGameOverType::Retreat;
    std::fprintf(out, "expedition ends: %s\n", result.fell                     ? "the guild fell"
                                               : type == EGameOverType::Win ? "the area is won"
                                                                            : "the guild leaves through the ship");
    std::fprintf(out, "  run store:");
    for (const auto& [id, stack] : player->warehouse->CarriedItems)
        std::fprintf(out, " %s x%d", ItemName(stack->ID()).c_str(), stack->count);
    std::fprintf(out, "\n");
    int64_t before = 0;
    for (const auto& [id, stack] : player->scoreWarehouse->CarriedItems) before += stack->count;
    Expedition::GameEnd(*player, type);
    int64_t after = 0;
    for (const auto& [id, stack] : player->scoreWarehouse->CarriedItems) after += stack->count;
    result.carriedHome = after - before;
    result.globalItems = after;
    std::fprintf(out, "carried home: %lld items into the global store\n", static_cast<long long>(after - before));
    store.Write(*player);
    std::fprintf(out, "saved: %d battles, %d won, %d supplies taken, %d goods bought, %d heals, %zu areas completed\n",
                 result.battles, result.wins, result.supplies, result.goodsBought, result.heals,
                 player->completedAreaLst.size());
    result.walked = true;
    return result;
}

int RunAutoplayCommand(std::optional<int32_t> seed, std::FILE* out, std::FILE* err) {
    try {
        return PlayRoad(seed, out).walked ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(err, "varnok: the road could not be walked: %s\n", e.what());
        return 1;
    }
}

}  // namespace Varnok::App
