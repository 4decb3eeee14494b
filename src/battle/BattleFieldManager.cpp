/*
 * Holds the current battle field between scenes, makes the actors to be placed on it and writes a
 * finished building battle back to the player and the building. SetSettings names the building
 * whose level SummonActor uses and whose roles and reward BattleEndBuilding changes, so it comes
 * before both. The field is made by Init, or by GetBattleField on first need, and stays current
 * until ClearBattleField or the next Init. BattleEndBuilding settles the player's own side first,
 * then the fallen enemies, and last the building's owner.
 */
#include "battle/BattleFieldManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "units/Adventurer.h"
#include "battle/BattleActor.h"
#include "battle/BattlePlayerServices.h"
#include "battle/CellBattleField.h"
#include "units/UnitGeneration.h"
#include "config/ProfessionConfig.h"
#include "config/Formulas.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "units/RewardDrop.h"

namespace Varnok::Base {

namespace {
// Null when the unit has no config row or one of another type, so callers test the result before
// reading it.
const Config::ProfessionConfig* ProfessionRow(const Adventurer& unit) {
    return dynamic_cast<const Config::ProfessionConfig*>(unit.GetCreatureConfig());
}
}  // namespace

void BattleFieldManager::SetSettings(BattleSettingPtr setting, bool replay) {
    settings = std::move(setting);
    isReplaying = replay;
}

void BattleFieldManager::Init() {
    // Code that still shares the previous field keeps that object alive; only the field handed out
    // from here on changes.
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
    // Without settings or a building the unit is made at level 1.
    const int32_t level = settings && settings->building ? settings->building->level : 1;
    auto unit = Utils::GetAdventurer(*row, level, 1, true);
    unit->guid = Utils::NewBattleActorGuid();
    if (row->ProfessionType == static_cast<int32_t>(EProfessionType::Rune)) unit->SetActorType(EActorType::AutoActor);
    return DeployActor(unit, cell, team, isLogic);
}

void BattleFieldManager::BattleEndBuilding(EBattleTeamType loseTeam, CellBattleField& field) {
    IsAttackerWin = loseTeam == EBattleTeamType::Defender;
    IBattlePlayerServices& player = BattlePlayerServices();
    BattleBuildingPtr building = settings ? settings->building : nullptr;
    // The defender's defeat alone is not enough: isPlayerTeam must hold too, otherwise the
    // building is not occupied below.
    const bool win = IsAttackerWin && isPlayerTeam;
    // A building outside the stage world (home base, warzone) has no stage values to read or write.
    const bool inStage = !building || player.BuildingInStage(*building);

    if (inStage) player.SetStageLightCount(field.elementBalance);

    // Units that retreat are only collected here. They leave playerDeathActors in the next loop,
    // since erasing from the vector while walking it would invalidate the iterators.
    for (const auto& actor : field.playerDeathActors) {
        auto unit = std::dynamic_pointer_cast<Adventurer>(actor->creature);
        if (unit && player.RemoveMemberWithRetreat(unit)) field.retreatActors.push_back(actor);
    }
    for (const auto& actor : field.retreatActors)
        field.playerDeathActors.erase(
            std::remove(field.playerDeathActors.begin(), field.playerDeathActors.end(), actor),
            field.playerDeathActors.end());

    if (auto hero = field.GetCurHero(field.playerTeam)) {
        for (const auto& actor : hero->battleGroups) {
            auto unit = std::dynamic_pointer_cast<Adventurer>(actor->creature);
            if (actor->summonFlag || !unit) continue;
            const int32_t rate = Formulas::GetHPRate(actor->CurrentHp, actor->MaxHp);
            // The rate goes to the player's embattle role when one has this guid, and to the unit
            // itself only when none does.
            if (auto role = player.EmbattleRole(unit->guid)) role->hpRate = rate;
            else unit->SetHPRate(rate);
        }
    }

    for (const auto& group : field.Reinforcements()) {
        if (!group || !group->reinforceData) continue;
        for (const auto& role : group->reinforceData->roleLst) {
            auto unit = role ? Utils::GetAdventurerFromData(*role) : nullptr;
            const auto* row = unit ? ProfessionRow(*unit) : nullptr;
            if (row && row->ProfessionType == static_cast<int32_t>(EProfessionType::Battle)) player.MemberJoin(unit);
        }
    }

    // Used strategies are spent on a win and a loss alike, and also when there is no building.
    for (int32_t id : field.Strategy().Used()) player.RemoveSPStrategy(id);

    if (!building) return;

    const auto enemyCount = static_cast<int32_t>(field.enemyDeathActors.size());
    const bool boss = inStage && player.CurrentStageBossBuilding() == building->id;
    // The rounds go into one of two arguments: after 7 rounds a boss building passes 7 and 0, any
    // other building 0 and 7.
    player.AddAreaCareer(1, enemyCount, boss ? field.round : 0, boss ? 0 : field.round);

    for (const auto& actor : field.enemyDeathActors) {
        auto unit = std::dynamic_pointer_cast<Adventurer>(actor->creature);
        if (!unit) continue;
        const std::string& guid = unit->guid;
        // A fallen reinforcement leaves its group, and the group goes once it is empty. The
        // continue skips the sparing roll and the reward, so it never yields a drop.
        if (auto group = building->GetReinforceData(guid)) {
            group->RemoveRole(guid);
            if (group->roleLst.empty()) building->RemoveReinforceData(group);
            continue;
        }
        if (building->GetRoleData(guid)) {
            // Only the Actor type gets the sparing roll; other types keep kill true. The role is
            // taken out through RemoveRole either way.
            bool kill = true;
            if (unit->actorType == EActorType::Actor) {
                const auto level = static_cast<float>(player.TeamAdventureSkillLevel(SparingAdventureSkill));
                kill = !Utils::RandomTool::GetRandomBoolNoSync(level);
            }
            building->RemoveRole(guid, kill);
        }
        const auto* row = ProfessionRow(*unit);
        if (row && row->rewardPoolId != 0) {
            auto drop = Utils::GetRewardDrop(row->rewardPoolId, player.CurWorldScore());
            if (drop) {
                // The stage rate is applied before the merge, so it scales this drop alone and not
                // what normalReward has already gathered.
                if (inStage) drop->ApplyRewardRate(player.CurrentStageRewardRate());
                building->normalReward->Merge(*drop);
            }
        }
    }

    player.CleanOneBattleModify();
    if (win) {
        player.RefreshBuildingReward(*building, enemyCount);
        player.OccupyBuilding(*building, PlayerOwner);
    } else {
        player.ClearStageBattleBuilding();
    }
    // Sent last, so that listeners reading the building find its roles, reward and owner already
    // changed.
    MsgManager::Instance().DispatchMsg(EEvent::BuildingAttrChange, MsgParam::Of(building));
}

void BattleFieldManager::HQBattleEnd(EBattleTeamType loseTeam, CellBattleField& field) {
    IsAttackerWin = loseTeam == EBattleTeamType::Defender;
    BattlePlayerServices().HQBattleEnd(loseTeam, field);
}

std::shared_ptr<BattleReplayInfo> BattleFieldManager::StoreReplay(
    const std::vector<std::shared_ptr<PlayerOperation>>& operations, const std::string& version) {
    // Without settings the record gets a null start record. The caller and replayInfo share one
    // object, so a later change through either shows in both.
    auto replay = std::make_shared<BattleReplayInfo>(operations, settings ? settings->battleInitInfo : nullptr);
    replay->version = version;
    replayInfo = replay;
    return replay;
}

}  // namespace Varnok::Base
