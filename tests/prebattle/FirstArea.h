// A new game with its first area started, for the pre-battle screen's tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/GameConsts.h"
#include "core/Random.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "world/CellBuilding.h"
#include "world/Expedition.h"
#include "world/MainGame.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"
#include "world/WorldServices.h"

namespace Varnok::Testing {

// The first enemy building with soldiers of the stage goes to `building`.
inline void StartFirstArea(std::shared_ptr<Base::CellBuilding>& building) {
    // The seed is set before the game is built and started, so whatever those steps draw from
    // RandomTool begins from the same state on each run.
    Base::Utils::RandomTool::Reseed(25);
    Base::MainGame::InitGame();
    Base::RegisterPlayerServices();
    Base::RegisterWorldServices();
    Base::StartNewGame();
    std::vector<std::string> soldiers;
    // Only as many guids are taken as the ship has soldier places; free roles beyond that stay in
    // the city.
    for (const auto& role : Base::MainGame::playerData->GetFreeCityRoleLst(false))
        if (static_cast<int32_t>(soldiers.size()) < Base::MainGame::playerData->shipData->MaxSoldierCount()) soldiers.push_back(role->guid);
    // An empty string is success. A failed ASSERT leaves only this function, so the caller must
    // look at HasFatalFailure() itself.
    ASSERT_EQ(Base::Expedition::StartArea(1, -1, soldiers), "");
    ASSERT_GE(Base::MainGame::playerData->embattleConfigs.size(), 3u);
    auto world = Base::WorldPlayerServices().CurWorld();
    ASSERT_TRUE(world);
    // The `!building` test keeps the first match, so the caller must pass an empty pointer.
    for (const auto& b : world->buildingData.buildings)
        if (!building && b && b->owner != Base::GameConsts::PlayerGuild && !b->embattleConfigs.empty()) building = b;
    ASSERT_TRUE(building);
}

}  // namespace Varnok::Testing
