#include "app/AutoplayCommand.h"

#include <exception>
#include <string>
#include <vector>

#include "app/BattleCommand.h"
#include "battle/BattleInitInfo.h"
#include "config/AreaConfig.h"
#include "config/BuildingConfig.h"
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
#include "world/CellBuilding.h"
#include "world/Expedition.h"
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
    Tavern::UpdateHomeTimers(player);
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

// The stage run walked building by building; false when the guild fell.
bool WalkStage(std::FILE* out, PlayerData& player, int32_t& seed, RoadResult& result) {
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
            if (!b->goodsLst.empty()) {
                std::fprintf(out, "    shop:");
                for (const auto& goods : b->goodsLst)
                    if (goods) std::fprintf(out, " %s (%d)", goods->GetGoodsName().c_str(), goods->price);
                std::fprintf(out, "\n");
            }
            for (int32_t e : b->triggerEventLst) std::fprintf(out, "    world event %d\n", e);
            TakeWorldEvent(out, player, *b);
            if (!Hostile(*b)) continue;
            if (!Fight(out, player, b, seed++, result)) return false;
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
                return true;
            }
        }
        if (world->moveTime >= world->maxMoveTime) return true;
        world->RefreshAllBuilding();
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

    bool fell = false;
    while (true) {
        if (!WalkStage(out, *player, battleSeed, result)) {
            fell = true;
            break;
        }
        int32_t next = Expedition::GetNextStageId(*player);
        if (next == -1 || !result.bossBeaten) break;
        result.bossBeaten = false;
        Expedition::StartStage(*player, next);
    }
    const auto type = fell ? EGameOverType::Defeat : EGameOverType::Win;
    std::fprintf(out, "expedition ends: %s\n", fell ? "the guild fell" : "the area is won");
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
    std::fprintf(out, "saved: %d battles, %d won, %zu areas completed\n", result.battles, result.wins,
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
