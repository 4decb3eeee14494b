// What one card battle starts from and what a stored replay holds: the battle's start record
// (formations, towers, reinforcement groups, the building, the gods and strategy cards, the seed),
// the replay record of the player's operations, and the settings the battle manager hands to the
// field. Also the formation-slot geometry every battle places its sides with.
//
// The building, formation slot and reinforcement records are in BattleBuilding.h.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleBuilding.h"
#include "battle/BattlePlayerSettings.h"
#include "battle/IBattleField.h"
#include "battle/PlayerOperation.h"
#include "core/Coordinate.h"
#include "units/SerializableRoleData.h"
#include "platform/base/Reflect.h"
#include "defs/WorldEnums.h"

namespace Varnok::Base {

class BattleActor;

class BattleInitInfo {
public:
    EBattleFieldMode battleMode = EBattleFieldMode::Normal;
    int32_t godLevelOverride = -1;
    int32_t elementBalance = 0;
    int32_t seed = 0;
    std::vector<EmbattlePtr> attackerEmbattles;
    std::vector<EmbattlePtr> defenderEmbattles;
    std::vector<RoleDataPtr> attackerTowers;
    std::vector<RoleDataPtr> defenderTowers;
    RoleDataPtr attackerHero;  // never filled; written in its empty form
    std::vector<std::shared_ptr<CellState>> reinforcementLst;
    BattleBuildingPtr battleBuilding;
    std::vector<int32_t> godIdLst;
    std::vector<int32_t> initStrategyLst;
    std::vector<int32_t> baseStrategyLst;
    // What the battle reads from the player at its set-up, taken with the strategy lists.
    std::shared_ptr<BattlePlayerSettings> playerSettings = std::make_shared<BattlePlayerSettings>();

    // The reader's form.
    BattleInitInfo();
    // The battle at that building: its mode from the building's row, the seed from the clock,
    // then InitData.
    explicit BattleInitInfo(BattleBuildingPtr building);
    // The same for the player given rather than the registered one (a command's new player).
    BattleInitInfo(BattleBuildingPtr building, const IBattlePlayerServices& player);

    // The gods this battle may choose, copies of the player's strategy lists and of the rest of
    // what the battle reads from the player (the registered one, or the one given).
    void InitData();
    void InitData(const IBattlePlayerServices& player);
    // Defender or Attacker formation replaced by copies of the given slots; other values do nothing.
    void SetActor(EBattleTeamType team, const std::vector<EmbattlePtr>& embattles);
    static std::vector<EmbattlePtr> NewEmbattle(const std::vector<EmbattlePtr>& embattles);

    VARNOK_REFLECT(BattleInitInfo, Varnok::Reflect::NoBase, battleMode, godLevelOverride, elementBalance, seed,
                   attackerEmbattles, defenderEmbattles, attackerTowers, defenderTowers, attackerHero,
                   reinforcementLst, battleBuilding, godIdLst, initStrategyLst, baseStrategyLst, playerSettings)
};
using BattleInitInfoPtr = std::shared_ptr<BattleInitInfo>;

// A recorded battle: its start record and the player's operations in the order they were made.
class BattleReplayInfo {
public:
    BattleInitInfoPtr initInfo;
    std::vector<std::shared_ptr<PlayerOperation>> operations;
    std::string version;
    bool uploadFlag = false;

    BattleReplayInfo() = default;
    BattleReplayInfo(std::vector<std::shared_ptr<PlayerOperation>> ops, BattleInitInfoPtr info)
        : initInfo(std::move(info)), operations(std::move(ops)) {}

    // The record's saved JSON text, and a record read back from it (referring to no live object).
    std::string ToJson() const;
    static std::shared_ptr<BattleReplayInfo> FromJson(const std::string& text);

    VARNOK_REFLECT(BattleReplayInfo, Varnok::Reflect::NoBase, initInfo, operations, version, uploadFlag)
};

// The settings of one battle.
class CellBattleFieldSetting {
public:
    std::vector<std::shared_ptr<BattleActor>> neutralActors;  // read by no rule
    BattleInitInfoPtr battleInitInfo;
    BattleBuildingPtr building;  // the init info's battleBuilding

    explicit CellBattleFieldSetting(BattleInitInfoPtr info)
        : battleInitInfo(std::move(info)), building(battleInitInfo ? battleInitInfo->battleBuilding : nullptr) {}
};
using BattleSettingPtr = std::shared_ptr<CellBattleFieldSetting>;

// The start record of a battle at a building, the attackers against the building's defenders:
// outside a battlefield, the stage's element balance (none outside a stage) and the area's god
// level (-1: none) come in; a building that sets its own element balance keeps it.
BattleInitInfoPtr MakeBuildingBattle(const BattleBuildingPtr& building, const std::vector<EmbattlePtr>& attackers,
                                     std::optional<int32_t> stageLight, int32_t areaGodLevel);

namespace Utils {

// Formation slot to cell: the attacker's columns run left, the defender's right, three lanes a column.
Coordinate EmbattleIndexToCoord(int32_t index, EBattleTeamType team);
int32_t CoordToEmbattleIndex(Coordinate cell, EBattleTeamType team);
// The outside slots 0, 3, 4, 7, 8, 9, 10, 11 less those the formation uses (the side is not read).
std::vector<EmbattlePtr> GetOutsidePosLst(EBattleTeamType side, const std::vector<EmbattlePtr>& embattles);
std::vector<EmbattlePtr> GetOutsidePosLst();
// Actor, Boss or HQ: the types that fight in a battle group.
bool IsBattleActorType(EActorType type);
bool IsBattleActorType(const SerializableRoleData& role);
bool IsBattleActorType(const BattleActor& actor);

}  // namespace Utils

}  // namespace Varnok::Base
