/*
 * Builds the start record of a battle and converts between formation slots and grid cells.
 * MakeBuildingBattle is the full path: the constructor takes the seed and mode and has InitData
 * copy the player's gods, strategy cards and settings, then the element balance, god level and
 * both formations are filled in. Formations are stored as new slot objects, not as the caller's
 * pointers. A replay record wraps such a start record and goes to and from JSON through the
 * reflected fields.
 */
#include "battle/BattleInitInfo.h"

#include <algorithm>

#include "battle/BattleActor.h"
#include "battle/BattlePlayerServices.h"
#include "units/Creature.h"
#include "config/BuildingConfig.h"
#include "config/ConfigManager.h"
#include "config/WeatherConfig.h"
#include "core/MsgManager.h"
#include "platform/base/DateTime.h"
#include "platform/base/Json.h"

namespace Varnok::Base {

// Reads neither clock nor player: the seed stays 0 and the lists empty until a reader fills them.
BattleInitInfo::BattleInitInfo() : attackerHero(std::make_shared<SerializableRoleData>()) {}

BattleInitInfo::BattleInitInfo(BattleBuildingPtr building) : BattleInitInfo(std::move(building), BattlePlayerServices()) {}

BattleInitInfo::BattleInitInfo(BattleBuildingPtr building, const IBattlePlayerServices& player)
    : attackerHero(std::make_shared<SerializableRoleData>()), battleBuilding(std::move(building)) {
    // Two battles made within one clock tick share their seed; only the low bits vary enough.
    seed = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(Common::DateTime::Now().ticks)));
    const auto* row = battleBuilding ? battleBuilding->GetBuildingConfig() : nullptr;
    // Without a building, or without a row for it, the battle is Normal.
    battleMode = row && row->isBattleField ? EBattleFieldMode::BattleField : EBattleFieldMode::Normal;
    InitData(player);
}

void BattleInitInfo::InitData() { InitData(BattlePlayerServices()); }

void BattleInitInfo::InitData(const IBattlePlayerServices& player) {
    godIdLst.clear();
    const auto completed = player.CompletedWarzoneLst();
    Config::ConfigManager<Config::WeatherConfig>::Instance().Foreach([&](const Config::WeatherConfig& row) {
        // A god qualifies with rare from 0 to 2 and its required warzone completed; a requirement
        // of 0 means none.
        if (row.rare < 0 || row.rare > 2) return;
        if (row.requireWarzoneId != 0 &&
            std::find(completed.begin(), completed.end(), row.requireWarzoneId) == completed.end())
            return;
        godIdLst.push_back(row.ID);
    });
    initStrategyLst = player.SPStrategyCardLst();
    baseStrategyLst = player.StrategyCardLst();
    // A new object each time, so a holder of the earlier settings does not see them change.
    playerSettings = std::make_shared<BattlePlayerSettings>();
    playerSettings->Capture(player);
}

void BattleInitInfo::SetActor(EBattleTeamType team, const std::vector<EmbattlePtr>& embattles) {
    if (team == EBattleTeamType::Defender) defenderEmbattles = NewEmbattle(embattles);
    else if (team == EBattleTeamType::Attacker) attackerEmbattles = NewEmbattle(embattles);
}

std::vector<EmbattlePtr> BattleInitInfo::NewEmbattle(const std::vector<EmbattlePtr>& embattles) {
    std::vector<EmbattlePtr> out;
    for (const auto& e : embattles) {
        auto copy = std::make_shared<EmbattleData>();
        // A null slot becomes a default one, so the copy has the same length and order as the
        // source and no null entries.
        if (e) copy->CopyFrom(*e);
        out.push_back(copy);
    }
    return out;
}

std::string BattleReplayInfo::ToJson() const { return Json::ToJson(*this); }

std::shared_ptr<BattleReplayInfo> BattleReplayInfo::FromJson(const std::string& text) {
    auto info = std::make_shared<BattleReplayInfo>();
    Json::FromJson(text, *info);
    return info;
}

namespace Utils {

Coordinate EmbattleIndexToCoord(int32_t index, EBattleTeamType team) {
    // Index 4 gives lane 4 % 3 - 1 = 0 and row 1 + 4 / 3 = 2, so the cell is (-2, 0) for the
    // attacker and (2, 0) for the defender. From index 6 on, the rows lie beyond the two of the
    // battle grid.
    const int32_t y = index % 3 - 1;
    return team == EBattleTeamType::Attacker ? Coordinate(-1 - index / 3, y) : Coordinate(1 + index / 3, y);
}

int32_t CoordToEmbattleIndex(Coordinate cell, EBattleTeamType team) {
    // Inverse of EmbattleIndexToCoord: (-2, 0) for the attacker gives 0 + 6 - 2 = 4, and so does
    // (2, 0) for the defender. The team has to match the cell's side, since it decides the sign of
    // x.
    return team == EBattleTeamType::Attacker ? cell.y - 3 * cell.x - 2 : cell.y + 3 * cell.x - 2;
}

std::vector<EmbattlePtr> GetOutsidePosLst(EBattleTeamType /*side*/, const std::vector<EmbattlePtr>& embattles) {
    std::vector<EmbattlePtr> out;
    for (int32_t index : {0, 3, 4, 7, 8, 9, 10, 11}) {
        const bool used = std::any_of(embattles.begin(), embattles.end(),
                                      [index](const EmbattlePtr& e) { return e && e->index == index; });
        if (!used) out.push_back(std::make_shared<EmbattleData>(index, nullptr));
    }
    return out;
}

std::vector<EmbattlePtr> GetOutsidePosLst() { return GetOutsidePosLst(EBattleTeamType::Attacker, {}); }

bool IsBattleActorType(EActorType type) {
    return type == EActorType::Actor || type == EActorType::Boss || type == EActorType::HQ;
}
bool IsBattleActorType(const SerializableRoleData& role) { return IsBattleActorType(role.actorType); }
bool IsBattleActorType(const BattleActor& actor) {
    // An actor without a creature counts as no battle type.
    return actor.creature && IsBattleActorType(actor.creature->actorType);
}

}  // namespace Utils

BattleInitInfoPtr MakeBuildingBattle(const BattleBuildingPtr& building, const std::vector<EmbattlePtr>& attackers,
                                     std::optional<int32_t> stageLight, int32_t areaGodLevel) {
    auto info = std::make_shared<BattleInitInfo>(building);
    info->battleBuilding = building;
    // Tests the mode the constructor derived from the building, so the stage and area values are
    // ignored on a battlefield.
    if (info->battleMode != EBattleFieldMode::BattleField) {
        if (stageLight) info->elementBalance = *stageLight;
        if (areaGodLevel != -1) info->godLevelOverride = areaGodLevel;
    }
    // Comes after the stage value so that the building wins: a stage light of 2 and a building
    // balance of 5 give 5. It applies on a battlefield as well.
    if (building && building->initElementOverride) info->elementBalance = building->initElementBalance;
    info->SetActor(EBattleTeamType::Attacker, attackers);
    info->SetActor(EBattleTeamType::Defender, building ? building->embattleConfigs : std::vector<EmbattlePtr>{});
    return info;
}

}  // namespace Varnok::Base
