// Actors leaving the battle, the battle's one ending, and the player's switching of members: a
// member switched out keeps its buffs and balance points for a later return.
#include <algorithm>

#include "units/Adventurer.h"
#include "battle/BattleActor.h"
#include "battle/BattlePlayerServices.h"
#include "battle/CellBattleField.h"
#include "units/Creature.h"
#include "battle/TriggerBuffManager.h"
#include "config/BuildingConfig.h"
#include "config/CreatureConfig.h"
#include "config/ProfessionConfig.h"
#include "config/Formulas.h"
#include "core/MsgManager.h"
#include "platform/base/Log.h"

namespace Varnok::Base {

namespace {

// Takes actors off the field, decides whether that ends the battle, and swaps members in and out.
// A fall runs from OnActorLeave to BattleEnd, which takes effect once per battle through
// IsBattleEnd. SwitchActor stores a leaving member's state in creature2BattleTempData under its
// creature's guid, and ApplyBattleTempData reads it back when that creature is deployed again.
bool HasOtherPart(const BattleActor& actor) {
    const auto* row = actor.creature ? actor.creature->GetCreatureConfig() : nullptr;
    return row && actor.creature->HasOtherPart();
}

}  // namespace

int32_t CellBattleField::MemberMPCost(const Adventurer& member) {
    // A config that is not a ProfessionConfig casts to null and is priced as rank -1.
    const auto* row = dynamic_cast<const Config::ProfessionConfig*>(member.GetCreatureConfig());
    return Formulas::CalcActorMPCost(row ? row->Rank : -1, member.IsHire);
}

void CellBattleField::OnActorLeave(const ActorPtr& actor) {
    events.BattleActorDeathEvent(actor);
    UnsubscribeActorEvents(actor);
    RemoveActorPos(actor, actor->Coord, true);
    grid.RemoveFromSide(actor);
    auto hero = GetCurHero(actor->curTeam);
    if (hero) hero->LogicBattleActorDeath(actor);
    // An actor can also leave alive: it is off the field by now, but joins no death list and
    // cannot end the battle.
    if (actor->AliveFlag()) return;
    if (actor->curTeam == playerTeam) playerDeathActors.push_back(actor);
    else if (Utils::IsBattleActorType(*actor)) enemyDeathActors.push_back(actor);
    else enemyAreaNetralDeathActors.push_back(actor);
    // One part of a many-part unit falling leaves the rest of it fighting.
    if (HasOtherPart(*actor) || !hero) return;
    const auto& groups = hero->battleGroups;
    const bool hqLeft =
        std::any_of(groups.begin(), groups.end(), [](const ActorPtr& a) { return a && a->IsHQ(); });
    // A side loses when its groups are empty, or when an HQ falls and no other is left: with two,
    // the first to fall does not lose the battle while the second is still in the groups.
    if (groups.empty() || (actor->IsHQ() && !hqLeft)) BattleEnd(actor->curTeam);
}

void CellBattleField::BattleEnd(EBattleTeamType lose) {
    if (IsBattleEnd) return;
    // Set before the calls below, so that a nested BattleEnd returns at once and the first loser
    // stands.
    IsBattleEnd = true;
    loseTeam = lose;
    TriggerBuffManager::Instance().Clean();
    ReleaseRecordedHeroEquipment();
    auto& manager = BattleFieldManager::Instance();
    // A replay gets the cleanup above but reports no result and completes no warzone.
    if (manager.isReplaying) return;
    if (manager.isHQBattle) manager.HQBattleEnd(lose, *this);
    else manager.BattleEndBuilding(lose, *this);
    if (lose != EBattleTeamType::Defender) return;
    const auto* row = setting && setting->building ? setting->building->GetBuildingConfig() : nullptr;
    if (row && row->completeWarzoneId != 0) manager.CompleteWarzone(row->completeWarzoneId);
}

void CellBattleField::StopReplay() {
    // Has no effect if the battle has already ended; the message below goes out either way.
    BattleEnd(EBattleTeamType::Defender);
    MsgManager::Instance().DispatchMsg(EEvent::BattleEnd, MsgParam::Of(EBattleTeamType::Attacker));
}

void CellBattleField::SwitchActor(const ActorPtr& preActor, const std::shared_ptr<Adventurer>& newMember,
                                  Coordinate cell) {
    if (!newMember) return;
    if (auto hero = GetCurHero(playerTeam); hero && hero->shipActor)
        hero->shipActor->MPChange(-MemberMPCost(*newMember));
    if (preActor) {
        // Filled before DoLeaveBattle, while the actor is still in the battle. Switching the same
        // creature out again overwrites its record.
        BattleTempData kept;
        kept.buffLst = preActor->buffDic.Values();
        kept.bp = preActor->BalancePoint;
        kept.UIDisplayShield = preActor->battleAttr.GetBattleAttribute(EBattleAttribute::Shield);
        creature2BattleTempData[preActor->creature->guid] = kept;
        preActor->DoLeaveBattle();
        const int32_t rate = Formulas::GetHPRate(preActor->CurrentHp, preActor->MaxHp);
        if (auto role = BattlePlayerServices().EmbattleRole(preActor->creature->guid)) role->hpRate = rate;
        preActor->creature->SetHPRate(rate);
        if (auto member = std::dynamic_pointer_cast<Adventurer>(preActor->creature)) switchActorLst.push_back(member);
    }
    switchActorLst.erase(std::remove(switchActorLst.begin(), switchActorLst.end(), newMember), switchActorLst.end());
    auto actor = BattleFieldManager::Instance().DeployActor(newMember, cell, playerTeam, isLogic);
    ApplyBattleTempData(actor);
    // The newcomer gains as much Mp as its predecessor had, 3 for 3, or 1 when nobody was
    // replaced.
    actor->MPChange(preActor ? preActor->Mp : 1);
    BattleActorJoinBattleField(actor);
    MsgManager::Instance().DispatchMsg(EEvent::SwitchActor);
}

void CellBattleField::ApplyBattleTempData(const ActorPtr& actor) {
    auto it = creature2BattleTempData.find(actor->creature->guid);
    if (it == creature2BattleTempData.end()) return;
    const BattleTempData& kept = it->second;
    // BPChange takes a difference: 7 kept against 10 now gives -3.
    actor->BPChange(kept.bp - actor->BalancePoint, false);
    actor->initShield = 0;
    // New buffs are built from id and duration; the kept objects are not attached again.
    for (const auto& buff : kept.buffLst)
        if (buff) actor->AddBuff(Utils::GetBuff(buff->buffId, buff->duration, nullptr));
}

}  // namespace Varnok::Base
