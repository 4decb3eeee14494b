/*
 * Walks one stage run from its first march to its last without fighting and prints what each march
 * holds. RunStageCommand puts default player services and a printing hook in place, starts the
 * world, then alternates between entering the march's buildings and refreshing them until the
 * march count is used up. The building details reach the output through WorldManager's
 * buildingPrepared hook, so PrintBuilding runs from inside the world's own work, between the lines
 * of the loop. Both the hook and the services are global and are taken back before the function
 * returns.
 */
#include "app/StageCommand.h"

#include <exception>
#include <string>

#include "config/AreaConfig.h"
#include "config/BuildingConfig.h"
#include "config/ConfigManager.h"
#include "config/GameConsts.h"
#include "config/ProfessionConfig.h"
#include "config/StageConfig.h"
#include "core/Random.h"
#include "world/CellBuilding.h"
#include "world/MainGame.h"
#include "world/StageWorld.h"
#include "world/WorldManager.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::App {

namespace {

using namespace Varnok::Base;

const char* KindName(ECellBuildingType type) {
    switch (type) {
    case ECellBuildingType::SupplyPoint: return "SupplyPoint";
    case ECellBuildingType::AttackTower: return "AttackTower";
    case ECellBuildingType::Camp: return "Camp";
    case ECellBuildingType::Base: return "Base";
    case ECellBuildingType::HQ: return "HQ";
    case ECellBuildingType::Other: return "Other";
    }
    // Reached by a value outside the named kinds, such as a number cast to the enum.
    return "?";
}

// The id is printed even when no row has it: 7 without a row gives just "7".
std::string ProfessionName(int32_t id) {
    const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(id);
    return std::to_string(id) + (row ? " " + row->Name : std::string());
}

// The area whose stage list holds the stage; 0 when none does.
int32_t AreaOfStage(int32_t stageId) {
    // 0 also stands for not found yet, so the first area visited wins when several list the stage.
    int32_t found = 0;
    Config::ConfigManager<Config::AreaConfig>::Instance().Foreach([&](const Config::AreaConfig& area) {
        for (int32_t id : area.stageLst)
            if (id == stageId && found == 0) found = area.ID;
    });
    return found;
}

void PrintBuilding(std::FILE* out, const CellBuilding& b) {
    const auto* row = b.GetBuildingConfig();
    std::fprintf(out, "  prepared (%d,%d) building %d %s kind %s owner %d level %d alert %d\n", b.coord.x, b.coord.y,
                 b.id, row ? row->Name.c_str() : "", KindName(b.type), b.owner, b.level,
                 WorldPlayerServices().AlertLevel());
    // The budget is the manager's record of its last siege, not part of the building, so it has to
    // be read here, before another preparation replaces it.
    const auto budget = WorldManager::Instance().lastSiegeBudget;
    std::fprintf(out, "    formation (budget %d, spent %d):", budget.budget, budget.spent);
    for (const auto& slot : b.embattleConfigs)
        if (slot && slot->role)
            std::fprintf(out, " [%d] %s Lv%d", slot->index, ProfessionName(slot->role->profession).c_str(),
                         slot->role->level);
    std::fprintf(out, "\n");
    if (!b.goodsLst.empty()) {
        std::fprintf(out, "    goods:");
        for (const auto& goods : b.goodsLst)
            if (goods) std::fprintf(out, " %s (%d)", goods->GetGoodsName().c_str(), goods->price);
        std::fprintf(out, "\n");
    }
    if (!b.nonBattleRoles.empty()) {
        std::fprintf(out, "    recruits:");
        for (const auto& role : b.nonBattleRoles)
            if (role) std::fprintf(out, " %s", ProfessionName(role->profession).c_str());
        std::fprintf(out, "\n");
    }
    if (!b.events.empty() || !b.triggerEventLst.empty()) {
        std::fprintf(out, "    events:");
        for (auto e : b.events) std::fprintf(out, " service %d", static_cast<int32_t>(e));
        for (int32_t e : b.triggerEventLst) std::fprintf(out, " world event %d", e);
        std::fprintf(out, "\n");
    }
}

void PrintMarch(std::FILE* out, const StageWorld& world) {
    std::fprintf(out, "march %d of %d (alert %d, world score %d)\n", world.moveTime, world.maxMoveTime,
                 WorldPlayerServices().AlertLevel(), GetCurWorldScore());
    for (const auto& b : world.buildingData.buildings)
        if (b) std::fprintf(out, "  slot (%d,%d): building %d kind %s owner %d\n", b->coord.x, b->coord.y, b->id,
                            KindName(b->type), b->owner);
}

}  // namespace

int RunStageCommand(int32_t stageId, std::optional<int32_t> seed, std::FILE* out, std::FILE* err) {
    MainGame::InitGame();
    // Seeding comes before the world is started, so that its draws from the shared generator
    // follow from the seed. Without a seed the generator is left as it stands.
    if (seed) Utils::RandomTool::Reseed(*seed);
    const auto* stage = Config::GetConfig<Config::StageConfig>(stageId);
    if (!stage) {
        std::fprintf(err, "varnok: stage %d: no such stage row\n", stageId);
        return 1;
    }
    // Registered before the world starts, because the printing functions read the alert level
    // through WorldPlayerServices().
    auto services = std::make_shared<DefaultWorldPlayerServices>();
    services->areaId = AreaOfStage(stageId);
    RegisterWorldPlayerServices(services);
    auto& manager = WorldManager::Instance();
    manager.buildingPrepared = [out](const CellBuilding& b) { PrintBuilding(out, b); };
    std::fprintf(out, "stage %d %s: %d buildings, %d a march, boss %d, area %d\n", stageId, stage->Name.c_str(),
                 stage->size, stage->GetSelectCountPerMarch(), stage->bossBuilding, services->areaId);
    int status = 0;
    try {
        auto world = Utils::StartStageWorld(-1, stageId, services->areaId);
        while (true) {
            PrintMarch(out, *world);
            for (const auto& b : world->buildingData.buildings) {
                if (!b || b->id == GameConsts::DeadEnd) continue;
                world->ChangeCurBuilding(b);
                std::fprintf(out, "  entered building %d\n", b->id);
            }
            // The limit is tested after the march was printed and entered, so the march at
            // maxMoveTime is walked too: with a limit of 3, the march at moveTime 3 is printed and
            // then the loop ends.
            if (world->moveTime >= world->maxMoveTime) break;
            std::fprintf(out, "march on\n");
            world->RefreshAllBuilding();
        }
        std::fprintf(out, "stage walked: %d marches, %zu buildings left in the queue\n", world->maxMoveTime,
                     world->cacheBuildingPool.size());
    } catch (const std::exception& e) {
        std::fprintf(err, "varnok: stage %d cannot be built: %s\n", stageId, e.what());
        status = 1;
    }
    // Reached after a failure too, since the catch above does not return. The hook holds this
    // call's out pointer and must not outlive it.
    manager.buildingPrepared = nullptr;
    RegisterWorldPlayerServices(nullptr);
    return status;
}

}  // namespace Varnok::App
