#include "battle/BattleFieldManager.h"

#include <stdexcept>
#include <string>

#include "battle/Adventurer.h"
#include "battle/BattleActor.h"
#include "battle/BattlePlayerServices.h"
#include "battle/CellBattleField.h"
#include "battle/UnitGeneration.h"
#include "config/ProfessionConfig.h"

namespace Varnok::Base {

void BattleFieldManager::SetSettings(BattleSettingPtr setting, bool replay) {
    settings = std::move(setting);
    isReplaying = replay;
}

void BattleFieldManager::Init() {
    renderField = std::make_shared<CellBattleField>(false);
    cachedActorDic.clear();
    cachedFloorDic.clear();
}

std::shared_ptr<CellBattleField> BattleFieldManager::GetBattleField() {
    if (!renderField) renderField = std::make_shared<CellBattleField>(false);
    return renderField;
}

void BattleFieldManager::ClearBattleField() { renderField.reset(); }

std::shared_ptr<BattleActor> BattleFieldManager::DeployActor(const std::shared_ptr<Creature>& creature,
                                                             Coordinate cell, EBattleTeamType team,
                                                             bool /*isLogic*/) {
    auto actor = std::make_shared<BattleActor>(cell, creature, team);
    actor->binding.isSelfLogic = false;
    return actor;
}

std::shared_ptr<BattleActor> BattleFieldManager::SummonActor(int32_t professionId, Coordinate cell,
                                                             EBattleTeamType team, bool isLogic) {
    const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(professionId);
    if (!row) throw std::invalid_argument("SummonActor: profession " + std::to_string(professionId) + " has no row");
    const int32_t level = settings && settings->building ? settings->building->level : 1;
    auto unit = Utils::GetAdventurer(*row, level, 1, true);
    if (row->ProfessionType == static_cast<int32_t>(EProfessionType::Rune)) unit->SetActorType(EActorType::AutoActor);
    return DeployActor(unit, cell, team, isLogic);
}

void BattleFieldManager::BattleEndBuilding(EBattleTeamType loseTeam, CellBattleField& field) {
    IsAttackerWin = loseTeam == EBattleTeamType::Defender;
    if (!settings) return;
    BattlePlayerServices().BuildingBattleEnd(loseTeam, field, *settings, isPlayerTeam);
}

void BattleFieldManager::HQBattleEnd(EBattleTeamType loseTeam, CellBattleField& field) {
    IsAttackerWin = loseTeam == EBattleTeamType::Defender;
    BattlePlayerServices().HQBattleEnd(loseTeam, field);
}

std::shared_ptr<BattleReplayInfo> BattleFieldManager::StoreReplay(
    const std::vector<std::shared_ptr<PlayerOperation>>& operations, const std::string& version) {
    auto replay = std::make_shared<BattleReplayInfo>(operations, settings ? settings->battleInitInfo : nullptr);
    replay->version = version;
    replayInfo = replay;
    return replay;
}

}  // namespace Varnok::Base
