// Story characters (NPCs) that fight as units of a profession, and their placements on maps.
// Both documents load together in NPCConfigManager, which links every placement to its NPC.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/BaseConfig.h"
#include "config/ConfigTable.h"
#include "core/Singleton.h"

namespace Varnok::Config {

struct NPCConfig : BaseConfig {
    int32_t InitLevel = 0;  // level of the unit made from it; 0 gives level 1
    int32_t Rare = 0;
    std::vector<int32_t> Abilitys;
    std::vector<float> Grows;
    std::vector<std::string> Portraits;   // empty: the profession's portraits
    std::vector<std::string> MapAvators;  // empty: the profession's first map sprite
    int32_t Kind = 0;
    std::string Model;
    int32_t Profession = 0;  // the profession of its unit; must exist
    int32_t GuildID = 0;
    std::string Description;

    void SetProfession(int32_t profession) { Profession = profession; }
    void SetDescription(std::string description) { Description = std::move(description); }

    VARNOK_REFLECT(NPCConfig, BaseConfig, InitLevel, Rare, Abilitys, Grows, Portraits, MapAvators, Kind, Model,
                   Profession, GuildID, Description)
};

struct MapNPCConfig : BaseConfig {
    int32_t NPCId = 0;          // must name an NPC row
    int32_t OverrideLevel = 0;  // 0: the NPC's InitLevel

    // The NPC row, linked while the tables load; not part of the document.
    void SetNPCConfig(const NPCConfig* npc) { npcConfig_ = npc; }
    const NPCConfig* GetNPCConfig() const { return npcConfig_; }

    VARNOK_REFLECT(MapNPCConfig, BaseConfig, NPCId, OverrideLevel)

private:
    const NPCConfig* npcConfig_ = nullptr;
};

class NPCConfigManager : public Base::Singleton<NPCConfigManager> {
public:
    // The manager, its tables loaded (again, when the last attempt failed).
    static NPCConfigManager& Instance();

    // Loads both documents and links the placements; a placement naming no NPC fails the load of
    // both tables.
    void Init() override;

    const NPCConfig* GetConfig(int32_t id) const { return id2ConfigTable.Get(id); }
    const MapNPCConfig* GetMapNPC(int32_t id) const { return id2MapNpcTable.Get(id); }

    ConfigTable<NPCConfig> id2ConfigTable;
    ConfigTable<MapNPCConfig> id2MapNpcTable;
    bool loaded = false;
};

}  // namespace Varnok::Config
