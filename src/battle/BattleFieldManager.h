// The hand-over between the scenes of a card battle: the settings of the next battle, the replay
// flag and record, the current battle field, and the write-back of a finished battle. Every rule
// reaches its field through GetBattleField (the actor is never consulted).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "battle/BattleGrid.h"
#include "battle/BattleInitInfo.h"
#include "battle/BattlePlayerServices.h"
#include "core/Coordinate.h"
#include "core/Singleton.h"
#include "defs/WorldEnums.h"

namespace Varnok::Base {

class BattleActor;
class CellBattleField;
class Creature;

class BattleFieldManager : public Singleton<BattleFieldManager> {
public:
    static constexpr int32_t PlayerOwner = 10;          // owner code of a building the guild holds
    static constexpr int32_t SparingAdventureSkill = 2;  // spares fallen enemies from death

    bool isSilentMode = false;  // never set or read
    BattleSettingPtr settings;
    std::shared_ptr<BattleReplayInfo> replayInfo;
    bool isReplaying = false;
    bool isPlayerTeam = true;
    bool isHQBattle = false;
    bool IsAttackerWin = false;
    std::map<Coordinate, std::shared_ptr<BattleActor>, CoordinateLess> cachedActorDic, cachedFloorDic;

    void SetSettings(BattleSettingPtr setting, bool replay);
    // A new field in render mode becomes the current one; the battle scene calls it at its start.
    void Init();
    // The current field; one in render mode is made and kept when there is none.
    std::shared_ptr<CellBattleField> GetBattleField();
    // Drops the current field (the battle scene ends).
    void ClearBattleField();

    // A new actor of the unit at the cell for the team, not yet on the field.
    std::shared_ptr<BattleActor> DeployActor(const std::shared_ptr<Creature>& creature, Coordinate cell,
                                             EBattleTeamType team, bool isLogic);
    // An adventurer of the profession at the building's level, rarity 1, hired; a Rune profession
    // becomes an AutoActor. Throws std::invalid_argument for a profession without a row.
    std::shared_ptr<BattleActor> SummonActor(int32_t professionId, Coordinate cell, EBattleTeamType team,
                                             bool isLogic);

    // The player completes a warzone after a won battle at a building that names one.
    void CompleteWarzone(int32_t warzoneId) { BattlePlayerServices().CompleteWarzone(warzoneId); }

    void BattleEndBuilding(EBattleTeamType loseTeam, CellBattleField& field);
    void HQBattleEnd(EBattleTeamType loseTeam, CellBattleField& field);

    // The replay record of the field's recorded operations and the settings' start record, kept as
    // replayInfo and returned (the caller stores it in the player data).
    std::shared_ptr<BattleReplayInfo> StoreReplay(const std::vector<std::shared_ptr<PlayerOperation>>& operations,
                                                  const std::string& version);

    // The current field without making one: none outside a battle (the inspectors look, never start).
    std::shared_ptr<CellBattleField> CurrentBattleField() const { return renderField; }

private:
    std::shared_ptr<CellBattleField> renderField;
};

}  // namespace Varnok::Base
