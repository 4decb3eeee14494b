// Wave missions: a named mission on a named map with its waves of monsters and bosses and the gold
// each wave produces. The mission editor keeps them as files "Mission/<name>.txt" in the persistent
// data folder (one compact JSON object); the older world map's stages read them by the file name of
// a mission row, and its random mission builder makes them in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Reflect.h"

namespace Varnok::Base {

// A place of the older world map. The mission only remembers which place produced it.
class WorldMapInstance;

// So many units of one monster row.
struct MissionUnitData {
    int32_t id = 0;  // monster row
    int32_t count = 0;

    VARNOK_REFLECT(MissionUnitData, Varnok::Reflect::NoBase, id, count)
};

class MissionWaveData {
public:
    // Older files list one monster row id per unit here; Init moves them into the unit lists.
    std::vector<int32_t> idPools;
    std::vector<int32_t> bossIds;
    std::vector<MissionUnitData> unitDatas;
    std::vector<MissionUnitData> bossDatas;
    int32_t level = 0;
    int32_t productionGold = 0;

    // Editor-only, never written: the wave's number in the editor's list (from 1), and the mark of
    // the empty trailing wave that is never saved.
    int32_t Wave = 0;
    bool IsNew = false;

    // Turns the older form into units of count 1 (repeated ids stay separate entries), so that files
    // of either form load alike.
    void Init();

    VARNOK_REFLECT(MissionWaveData, Varnok::Reflect::NoBase, idPools, bossIds, unitDatas, bossDatas, level,
                   productionGold)
};

class MissionData {
public:
    // No list until the mission is filled.
    std::shared_ptr<std::vector<MissionWaveData>> waves;
    std::string missionName;
    std::string mapName;  // the map file the mission is played on
    // Never written: the world-map place that produced the mission.
    std::shared_ptr<WorldMapInstance> mapSource;
    int32_t missionLevel = 0;

    void SetBossSource(std::shared_ptr<WorldMapInstance> source, int32_t level);

    // The mission of "Mission/<fileName>.txt" in the persistent data folder, read as written (the
    // waves' older form is left to Init). Nothing when the file is missing or empty, when it is not
    // a mission record (logged), or when the name would lead out of the mission folder (logged).
    static std::shared_ptr<MissionData> LoadMissionFile(std::string_view fileName);

    VARNOK_REFLECT(MissionData, Varnok::Reflect::NoBase, waves, missionName, mapName, missionLevel)
};

}  // namespace Varnok::Base
