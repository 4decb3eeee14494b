/*
 * Looks up the building, professions, weather and strategy cards that a start record names in the
 * config tables and stops at the first problem. The answer is the reason as text, and an empty
 * string means none was found, so callers test for empty rather than for true. A record with
 * several gaps reports just the earliest in the order of the checks.
 */
#include "battle/ReplayCheck.h"

#include "battle/BattlePlayerSettings.h"
#include "config/BuildingConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/ProfessionConfig.h"
#include "config/WeatherConfig.h"

namespace Varnok::Base {

namespace {

std::string CheckRole(const RoleDataPtr& role, const std::string& where) {
    // An absent role passes, because the ship and the chess hero may be missing; callers that need
    // a role must test for it first.
    if (!role) return "";
    if (!Config::ProfessionConfigManager::Instance().GetConfig(role->profession))
        return where + " names profession " + std::to_string(role->profession) + ", which has no row";
    return "";
}

}  // namespace

std::string CheckReplay(const BattleReplayInfo& replay) { return CheckStartRecord(replay.initInfo); }

std::string CheckStartRecord(const BattleInitInfoPtr& info) {
    if (!info) return "it holds no start record (initInfo)";
    if (!info->battleBuilding) return "its start record names no building";
    if (!Config::GetConfig<Config::BuildingConfig>(info->battleBuilding->id))
        return "it names building " + std::to_string(info->battleBuilding->id) + ", which has no row";
    for (const auto* side : {&info->attackerEmbattles, &info->defenderEmbattles})
        for (const auto& slot : *side) {
            // Formation slots are stricter than the other roles: a null slot or a slot without a
            // role already fails, before CheckRole could let it through.
            if (!slot || !slot->role) return "a formation slot holds no role";
            if (auto why = CheckRole(slot->role, "a formation role"); !why.empty()) return why;
        }
    for (int32_t id : info->godIdLst)
        if (!Config::GetConfig<Config::WeatherConfig>(id))
            return "it names weather " + std::to_string(id) + ", which has no row";
    for (const auto* list : {&info->initStrategyLst, &info->baseStrategyLst})
        for (int32_t id : *list)
            if (!Config::GetConfig<Config::CardConfig>(id))
                return "it names strategy card " + std::to_string(id) + ", which has no row";
    // Player settings are optional; a record without them has passed once the checks above are
    // done.
    if (const auto& player = info->playerSettings) {
        if (auto why = CheckRole(player->ship, "its ship"); !why.empty()) return why;
        if (auto why = CheckRole(player->chessHero, "its chess hero"); !why.empty()) return why;
        for (const auto& role : player->chessRoles)
            if (auto why = CheckRole(role, "a chess role"); !why.empty()) return why;
        for (const auto& role : player->guildMembers)
            if (auto why = CheckRole(role, "a guild member"); !why.empty()) return why;
        // The assistant's id is looked up just when captured is set; otherwise an id without a row
        // does not matter.
        if (player->captured && !Config::ProfessionConfigManager::Instance().GetConfig(player->assistantId))
            return "it names assistant " + std::to_string(player->assistantId) + ", which has no row";
    }
    return "";
}

}  // namespace Varnok::Base
