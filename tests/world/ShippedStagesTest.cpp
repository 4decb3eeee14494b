#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "config/AreaConfig.h"
#include "config/ConfigManager.h"
#include "config/StageConfig.h"
#include "config/WorldEventConfig.h"
#include "core/Random.h"
#include "support/TestSupport.h"
#include "world/CellBuilding.h"
#include "world/StageWorld.h"
#include "world/WorldManager.h"
#include "world/WorldPlayerServices.h"

using namespace Varnok;
using namespace Varnok::Base;

namespace {

int32_t AreaOf(int32_t stageId) {
    int32_t found = 0;
    Config::ConfigManager<Config::AreaConfig>::Instance().Foreach([&](const Config::AreaConfig& area) {
        for (int32_t id : area.stageLst)
            if (id == stageId && found == 0) found = area.ID;
    });
    return found;
}

// What a player sees of a stage: every building as prepared (id, owner, level, formation, goods,
// recruits, services), march by march to the end. No guid or name drawn from elsewhere.
std::string WalkStage(int32_t stageId, int32_t seed) {
    auto player = std::make_shared<DefaultWorldPlayerServices>();
    player->areaId = AreaOf(stageId);
    RegisterWorldPlayerServices(player);
    Utils::RandomTool::Reseed(seed);
    std::string text;
    WorldManager::Instance().buildingPrepared = [&](const CellBuilding& b) {
        text += std::to_string(b.id) + " o" + std::to_string(b.owner) + " L" + std::to_string(b.level) + " [";
        for (const auto& e : b.embattleConfigs)
            text += std::to_string(e->index) + ":" + std::to_string(e->role->profession) + "/" +
                    std::to_string(e->role->level) + " ";
        text += "] g" + std::to_string(b.goodsLst.size());
        for (const auto& g : b.goodsLst) text += " " + g->GetGoodsName();
        text += " r";
        for (const auto& r : b.nonBattleRoles) text += " " + std::to_string(r->profession);
        for (int32_t e : b.triggerEventLst) text += " e" + std::to_string(e);
        text += "\n";
    };
    auto world = Utils::StartStageWorld(-1, stageId, player->areaId);
    while (world->moveTime < world->maxMoveTime) {
        text += "march\n";
        world->RefreshAllBuilding();
    }
    WorldManager::Instance().buildingPrepared = nullptr;
    RegisterWorldPlayerServices(nullptr);
    return text;
}

TEST(ShippedStagesTest, EveryStageBuildsForANewPlayerUnderSeveralSeeds) {
    Testing::TempDataDir data;
    std::vector<int32_t> stages;
    Config::ConfigManager<Config::StageConfig>::Instance().Foreach(
        [&](const Config::StageConfig& row) { stages.push_back(row.ID); });
    ASSERT_FALSE(stages.empty());
    for (int32_t stage : stages)
        for (int32_t seed : {1, 2, 3, 17, 99}) {
            SCOPED_TRACE("stage " + std::to_string(stage) + " seed " + std::to_string(seed));
            std::string text;
            ASSERT_NO_THROW(text = WalkStage(stage, seed));
            EXPECT_FALSE(text.empty());
        }
}

TEST(ShippedStagesTest, TheSameSeedWalksTheSameStageInTwoProcesses) {
    Testing::TempDataDir data;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        const std::string text = WalkStage(103, 5);
        const ssize_t n = write(fds[1], text.data(), text.size());
        _exit(n == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    close(fds[1]);
    std::string fromChild;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) fromChild.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(WalkStage(103, 5), fromChild);
    EXPECT_NE(WalkStage(103, 6), fromChild);
}

// A prediction (a building's event tag) fills its slot with the predicted building at the next
// march and leaves the queue as it was, so one made in the march before a boss's would push the
// boss past the last march's buildings. Every prediction the first area's buildings can make is
// made here, and each boss must still stand among its last march's buildings.
TEST(ShippedStagesTest, EachBossOfTheFirstAreaStandsInItsLastMarchWhateverThePredictions) {
    Testing::TempDataDir data;
    const auto* area = Config::GetConfig<Config::AreaConfig>(1);
    ASSERT_TRUE(area);
    for (int32_t stageId : area->stageLst)
        for (int32_t seed : {1, 2, 3, 4, 5, 6}) {
            SCOPED_TRACE("stage " + std::to_string(stageId) + " seed " + std::to_string(seed));
            const auto* stage = Config::GetConfig<Config::StageConfig>(stageId);
            ASSERT_TRUE(stage);
            auto player = std::make_shared<DefaultWorldPlayerServices>();
            player->areaId = area->ID;
            RegisterWorldPlayerServices(player);
            Utils::RandomTool::Reseed(seed);
            auto world = Utils::StartStageWorld(-1, stageId, area->ID);
            for (; world->moveTime < world->maxMoveTime; world->RefreshAllBuilding())
                for (const auto& b : world->buildingData.buildings)
                    for (int32_t eventId : b->triggerEventLst)
                        if (const auto* event = Config::GetConfig<Config::WorldEventConfig>(eventId))
                            for (const auto& option : event->worldEventOptionList)
                                for (const auto& result : option.effectResultList)
                                    if (result.addEventTag != 0) b->AddEventTag(result.addEventTag);
            bool bossInView = false;
            for (const auto& b : world->buildingData.buildings) bossInView = bossInView || b->id == stage->bossBuilding;
            EXPECT_TRUE(bossInView);
            RegisterWorldPlayerServices(nullptr);
        }
}

// The training post only trains professions a room has unlocked; a new player has none of them,
// so the post offers its blessings alone instead of failing the stage that holds it.
TEST(ShippedStagesTest, ATrainingPostOfANewPlayerSellsItsGoodsWithoutRecruits) {
    Testing::TempDataDir data;
    auto post = CellBuilding::Create(236, 0, 1, 0);
    ASSERT_TRUE(post->HasBuildingEvent(EBuildingEvent::Train));
    ASSERT_NO_THROW(WorldManager::Instance().ApplyBuilding(nullptr, *post));
    EXPECT_TRUE(post->nonBattleRoles.empty());
    EXPECT_EQ(post->goodsLst.size(), 3u);
    EXPECT_EQ(post->owner, 10);  // the row is friendly, which the preparation applies last
}

}  // namespace
