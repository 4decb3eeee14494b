/*
 * Fills an adventurer from an NPC row and keeps a pointer to that row for its sprite.
 */
#include "units/NPCCreature.h"

#include "config/NPCConfig.h"
#include "config/ProfessionConfig.h"

namespace Varnok::Base {

// The row is read before the body runs, so npc must not be null.
NPCCreature::NPCCreature(const Config::NPCConfig* npc, int32_t rare, int32_t curExp, const std::string& guid_)
    : Adventurer(npc->Name, npc->Profession, rare, curExp, guid_) {
    npcConfig = npc;
    CurCreatureType = CreatureType::Npc;
    guildID = npc->GuildID;
}

std::string NPCCreature::getModelName() const {
    if (!npcConfig->MapAvators.empty()) return npcConfig->MapAvators.front();
    return professionConfig->GetMapAvator();
}

}  // namespace Varnok::Base
