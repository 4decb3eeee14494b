/*
 * Builds places from a name or a configuration row, each with a new guid, and lets teams harvest
 * the resource places. A harvest draws the items first and then charges the place for the draws;
 * once its points are used up, the place is handed to WorldMapServices.
 */
#include "world/older/WorldEventPlace.h"

#include "config/ResourceConfig.h"
#include "config/StoryTaskConfig.h"
#include "core/Guid.h"
#include "core/Random.h"
#include "world/older/WarDraws.h"
#include "world/older/WorldMapInstance.h"
#include "world/older/WorldMapServices.h"
#include "world/older/WorldMapTeam.h"
#include "world/older/WorldMapUtils.h"

namespace Varnok::Base {

Fort::Fort(std::string name_, CoordFloat position) {
    guid = Utils::GetGuid();
    name = std::move(name_);
    coord = position;
    defendArmies = Utils::CreateMonsterArmy(1, 0);
    targetPower = Utils::CalcTotalPower(defendArmies);
}

ResourcePlace::ResourcePlace(const Config::ResourceConfig& row) {
    guid = Utils::GetGuid();
    resourceConfigId = row.ID;
    type = row.PlaceType;
    hp = maxHp = row.HP;
    // A row with 0 HP makes an endless place: CostResource returns before it touches hp, so the 0
    // is not taken for a spent place.
    foreverFlag = row.HP == 0;
}

std::map<int32_t, int32_t> ResourcePlace::GatherResource(const WorldMapTeam& team) {
    std::map<int32_t, int32_t> harvest;
    const auto* row = Config::ConfigManager<Config::ResourceConfig>::Instance().GetConfig(resourceConfigId);
    if (!row || row->ItemReward.empty()) return harvest;
    // One gathering amount for every siege army of the team: its soldiers.
    std::vector<int32_t> amounts;
    for (const auto& army : team.armies)
        if (army)
            for (const auto& siege : army->siegeArmies)
                if (siege && siege->soldierNum > 0) amounts.push_back(siege->soldierNum);
    for (int32_t n : amounts) {
        const int32_t item = Utils::RandomTool::GetRoundTableRandomNoSync(row->ItemReward, row->ItemRate);
        // A draw without an item adds nothing to the harvest but is still charged, since the cost
        // counts amounts.
        if (item < 0) continue;
        harvest[item] += WarDraws::NextRange(1, n + 1);
    }
    // Charged after the draws and not limited by hp: with 1 point left, three armies still draw
    // three times and leave hp at -2.
    CostResource(static_cast<int32_t>(amounts.size()));
    return harvest;
}

void ResourcePlace::CostResource(int32_t cost) {
    if (foreverFlag) return;
    hp -= cost;
    if (hp <= 0) WorldMapServices::Instance().ResourcePlaceRunout(*this);
}

MissionBattlePlace::MissionBattlePlace(const Config::MissionConfig& row) {
    guid = Utils::GetGuid();
    missionId = row.ID;
    coord = {row.coordX * WorldPlaneWidth, row.coordY * WorldPlaneHeight};
}

}  // namespace Varnok::Base
