#include "config/NPCConfig.h"

#include "config/ConfigLoader.h"
#include "config/OwnTableInfo.h"

namespace Varnok::Config {

template <>
TableInfo ShippedTable<NPCConfig>() {
    return OwnTableInfo<NPCConfig>(&NPCConfigManager::id2ConfigTable);
}
template <>
TableInfo ShippedTable<MapNPCConfig>() {
    return OwnTableInfo<MapNPCConfig>(&NPCConfigManager::id2MapNpcTable);
}

NPCConfigManager& NPCConfigManager::Instance() {
    auto& m = Base::Singleton<NPCConfigManager>::Instance();
    if (!m.loaded) m.Init();
    return m;
}

void NPCConfigManager::Init() {
    loaded = false;
    // Both tables are kept only when every placement finds its NPC, so a broken placement never
    // leaves half a pair loaded.
    ConfigTable<NPCConfig> npcs = LoadConfigs<NPCConfig>();
    ConfigTable<MapNPCConfig> placements = LoadConfigs<MapNPCConfig>();
    for (const MapNPCConfig& placement : placements) {
        const NPCConfig* npc = npcs.Get(placement.NPCId);
        if (!npc)
            throw ConfigLoadError("MapNPCConfig " + std::to_string(placement.ID) + ": no NPC " +
                                  std::to_string(placement.NPCId));
        // The table hands rows out read-only; the link is the one member set after reading.
        const_cast<MapNPCConfig&>(placement).SetNPCConfig(npc);
    }
    id2ConfigTable = std::move(npcs);
    id2MapNpcTable = std::move(placements);
    loaded = true;
}

}  // namespace Varnok::Config
