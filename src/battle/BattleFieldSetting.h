// The settings record of the older mission battles (a mission row and its editor data, the
// player's faction, the kind of battle, defence towers, the task and the two world-map teams).
// Nothing in the running game constructs one; it is kept so the mission tools and older saves
// keep their shape. The task, towers and teams belong to the player and world layers, which the
// battle does not include: they are held as opaque shared objects.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "defs/WorldEnums.h"

namespace Varnok::Config {
struct MissionConfig;
}

namespace Varnok::Base {

class MissionData;
class DefenseArmy;
class Task;
class WorldMapTeam;

enum class EBattleFieldType : int32_t { Story = 0, Side = 1, Task = 2, Siege = 3, WorldWide = 4 };

class BattleFieldSetting {
public:
    const Config::MissionConfig* missionCfg = nullptr;
    std::shared_ptr<MissionData> missionData;
    EBattleTeamType playerFaction = EBattleTeamType::Attacker;
    EBattleFieldType battleFieldType = EBattleFieldType::Story;
    bool canRetreat = true;
    bool useWaveData = true;
    std::vector<std::shared_ptr<DefenseArmy>> defenserTowers;
    std::shared_ptr<Task> task;
    std::shared_ptr<WorldMapTeam> attackerTeam;
    std::shared_ptr<WorldMapTeam> defenderTeam;

    BattleFieldSetting(const Config::MissionConfig* mission, std::shared_ptr<MissionData> data,
                       EBattleTeamType faction)
        : missionCfg(mission), missionData(std::move(data)), playerFaction(faction) {}
};

}  // namespace Varnok::Base
