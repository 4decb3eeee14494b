// The player's side of a stage run: the ship's building data renewed at every move and march,
// the player phase and the older world map's search phase, and the area queries.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "config/AreaConfig.h"
#include "config/ConfigManager.h"
#include "config/ItemConfig.h"
#include "config/ProfessionConfig.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "player/PlayerData.h"
#include "player/PlayerWorldServices.h"
#include "units/Adventurer.h"
#include "units/UnitGeneration.h"

namespace Varnok::Base {

// Renews the supplies between steps of a stage run, moves the player through the phases and
// answers questions about areas. The renewal takes the toolsmen out of the formation before it
// rebuilds the offer through GenerateSupplyLst. The search phase pays out a random reward and then
// hands over to the deploy phase through ChangePlayerPhase, which stores the phase and tells the
// listeners. The area queries only read completedAreaLst, areaId and the area rows.
void PlayerData::UpdateShipBuildingData(bool clearToolMan) {
    auto& world = PlayerWorldServices();
    if (clearToolMan && world.CurWorldConfigId() != -1) ClearToolman();
    world.ClearServerHelpData();
    // The guids are gathered first and removed in a second loop, so that embattleConfigs is not
    // walked while RemoveEmbattledRole may be changing it.
    std::vector<std::string> toolsmen;
    for (const auto& slot : embattleConfigs)
        if (slot && slot->role)
            if (auto unit = Utils::GetAdventurerFromData(*slot->role); unit && Utils::IsToolman(*unit))
                toolsmen.push_back(slot->role->guid);
    for (const auto& guid : toolsmen) RemoveEmbattledRole(guid, true);
    GenerateSupplyLst();
}

void PlayerData::PlayerDefeat() { MsgManager::Instance().DispatchMsg(EEvent::GameOver, MsgParam::Of(EGameOverType::Defeat)); }
void PlayerData::PlayerSurrender() { MsgManager::Instance().DispatchMsg(EEvent::GameOver, MsgParam::Of(EGameOverType::Surrender)); }

void PlayerData::ChangePlayerPhase(EPlayerPhase phase) {
    // The message carries no phase, so the field is set first: a listener that reads playerPhase
    // then finds the new value.
    playerPhase = phase;
    MsgManager::Instance().DispatchMsg(EEvent::PlayerPhaseChange);
}

// Works only in the Discovery phase and leaves it at the end, so a second call returns at once and
// pays nothing.
void PlayerData::ProcessSearchPhase() {
    if (playerPhase != EPlayerPhase::Discovery) return;
    auto reward = std::make_shared<CommonReward>();
    // A 3 gives one random item and a 2 gives a new member. Any other draw, or an empty config
    // list, leaves the reward empty, and the phase still moves on.
    switch (Utils::RandomTool::GetRandom(0, 4)) {
        case 3: {
            const auto goods = Config::ItemConfigManager::GetRandomGoodsByType(ItemType::Item, 1);
            if (!goods.empty()) reward->AddItem(goods.front(), 1);
            break;
        }
        case 2: {
            const auto professions = Config::ProfessionConfigManager::Instance().GetConfigsByGuild(-1, 1);
            if (!professions.empty()) {
                const auto* row = Utils::RandomTool::GetRandomListItemNoSync(professions);
                reward->members.push_back(std::make_shared<SerializableRoleData>(*Utils::GetAdventurer(*row, 1, 1, true)));
            }
            break;
        }
        default: break;
    }
    AddReward(reward);
    ChangePlayerPhase(EPlayerPhase::Deploy);
}

const Config::AreaConfig* PlayerData::GetAreaConfig() const { return Config::GetConfig<Config::AreaConfig>(areaId); }

// The parameter hides the member areaId, so the answer is about the area asked for and not the
// current one.
bool PlayerData::IsAreaCompleted(int32_t areaId) const {
    return std::find(completedAreaLst.begin(), completedAreaLst.end(), areaId) != completedAreaLst.end();
}

// Ids without a row and areas that are not Story do not count. With 3, 5 and 7 completed and 7 of
// another type, the result is 5; with no completed story area it is 0.
int32_t PlayerData::GetMaxAreaId() const {
    std::optional<int32_t> best;
    for (int32_t id : completedAreaLst) {
        const auto* row = Config::GetConfig<Config::AreaConfig>(id);
        if (row && row->areaType == AreaType::Story && (!best || id > *best)) best = id;
    }
    return best.value_or(0);
}

// A level of -1 is passed through as -1. Levels 0, 1 and 2 give 5, 4 and 2 days, and every other
// value gives 1.
int32_t PlayerData::CalcStageWorldLeftDay(int32_t alertLevel) {
    switch (alertLevel) {
        case -1: return -1;
        case 0: return 5;
        case 1: return 4;
        case 2: return 2;
        default: return 1;
    }
}

}  // namespace Varnok::Base
