// The player's strategy cards: winning, removing and spending them, and their use outside battle
// on a world event or straight on an enemy building's roles.
#include <algorithm>
#include <stdexcept>

#include "units/Adventurer.h"
#include "defs/BattleEnums.h"
#include "battle/UnitFormulas.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/SkillConfig.h"
#include "config/StrategyConfig.h"
#include "config/StrategyEffectConfig.h"
#include "core/DebugInfo.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "player/PlayerData.h"

namespace Varnok::Base {

namespace {
// Keeps the player's strategy cards and plays them on a world building. New cards go to
// spStrategyCardLst while there is room and to the ship's camp after that, while the cards played
// here are looked up in strategyCardLst. Playing one on a building spends it, picks the targets,
// applies the effect entries to their role records, then moves or removes the survivors and last
// shifts the element balance. Everything is written to the building's own data, so the result is
// there when its battle starts.
void RaiseChanged() { MsgManager::Instance().DispatchMsg(EEvent::StrategyCardChanged); }

// The rate of value out of max; a unit without that pool (max 0) keeps a rate of 0.
int32_t RateOf(int32_t value, int32_t max) { return max <= 0 ? 0 : Formulas::GetHPRate(std::max(0, value), max); }


// The building operations a strategy card needs, on the battle's building record until the
// campaign world's building carries them.
void AddReinforce(BattleBuilding& building, std::vector<RoleDataPtr> roles, EBattleTeamType side, int32_t distance) {
    auto group = std::make_shared<ReinforceData>();
    group->roleLst = std::move(roles);
    group->teamType = side;
    // The callers here pass 0 for a group on the attacker's side and 1 for one on the defender's
    // side.
    group->distance = distance;
    building.reinforceDatas.push_back(group);
}

// Keeps the balance between -5 and 5. From 3 a change of 4 makes 7, which is cut to 5; from -3 a
// change of -4 makes -7, which becomes -5, while a sum of exactly -4 stays.
void ElementBalanceChange(BattleBuilding& building, int32_t change) {
    int32_t balance = std::min(building.initElementBalance + change, 5);
    building.initElementBalance = balance < -4 ? -5 : balance;
    MsgManager::Instance().DispatchMsg(EEvent::BuildingAttrChange);
}

// Gives one of each listed item to the current player, so an id listed twice is added twice. A
// chest without a loot list still passes an empty reward and is removed.
void LootChest(BattleBuilding& building, const RoleDataPtr& chest) {
    auto reward = std::make_shared<CommonReward>();
    if (chest->lootItems)
        for (int32_t id : *chest->lootItems) reward->AddItem(id, 1);
    CurrentPlayer().AddReward(reward);
    building.RemoveRole(chest->guid, true);
}
}  // namespace

// Read as rows of three, index / 3 is the row and index % 3 the place in it. Cross is then the row
// 3 to 5 plus the centre column 1, 4, 7, and MiddleWay is that column alone. AreaAll and Teamll
// give false here, because GetTargetRoleLst picks those without asking for a position.
bool Utils::IsEmbattleTarget(int32_t index, Config::EStrategyTarget target) {
    using Config::EStrategyTarget;
    switch (target) {
        case EStrategyTarget::Back: return index >= 3 && index <= 5;
        case EStrategyTarget::Front: return index >= 0 && index <= 2;
        case EStrategyTarget::MiddleBack: return index >= 3 && index <= 8;
        case EStrategyTarget::MiddleFront: return index >= 0 && index <= 5;
        case EStrategyTarget::Cross: return index == 1 || (index >= 3 && index <= 5) || index == 7;
        case EStrategyTarget::MiddleWay: return index == 1 || index == 4 || index == 7;
        default: return false;
    }
}

void PlayerData::AddStrategyCard(int32_t strategyId) {
    // The limit is raised to at least 0 before the cast, since a negative number would turn into a
    // huge unsigned one and the hand would seem to have endless room.
    if (spStrategyCardLst.size() < static_cast<std::size_t>(std::max(0, shipData->MaxStrategyCount()))) {
        AddSPStrategy(strategyId);
        return;
    }
    const auto* card = Config::ConfigManager<Config::CardConfig>::Instance().GetConfig(strategyId);
    if (!card) throw std::invalid_argument("no card row " + std::to_string(strategyId));
    // With a limit of 3 and three cards held, the fourth lands here as one piece of goods. The
    // hand is unchanged, so RewardExchange is sent and not StrategyCardChanged.
    shipData->campBuilding->AddGoodsData(std::make_shared<GoodsData>(*card, 1));
    MsgManager::Instance().DispatchMsg(EEvent::RewardExchange);
}

void PlayerData::AddStrategyCardLst(const std::vector<int32_t>& ids) {
    // Each card checks the room again, so the order of the ids decides which ones get the last
    // free places and which go to the camp.
    for (int32_t id : ids) AddStrategyCard(id);
}

void PlayerData::AddSPStrategy(int32_t strategyId) {
    spStrategyCardLst.push_back(strategyId);
    RaiseChanged();
}

// Takes out one copy only: with 8, 8, 3 in the list, removing 8 leaves 8, 3. The message goes out
// even when the id was not found.
void PlayerData::RemoveSPStrategy(int32_t strategyId) {
    auto it = std::find(spStrategyCardLst.begin(), spStrategyCardLst.end(), strategyId);
    if (it != spStrategyCardLst.end()) spStrategyCardLst.erase(it);
    RaiseChanged();
}

void PlayerData::RemoveStrategy(int32_t strategyId) {
    auto it = std::find(strategyCardLst.begin(), strategyCardLst.end(), strategyId);
    if (it != strategyCardLst.end()) strategyCardLst.erase(it);
    RaiseChanged();
}

// A card held twice is listed twice. The pointers lead to the config's rows and are not owned by
// the caller.
std::vector<const Config::StrategyConfig*> PlayerData::GetEventStrategyLst() const {
    std::vector<const Config::StrategyConfig*> out;
    for (int32_t id : strategyCardLst) {
        const auto* row = Config::ConfigManager<Config::StrategyConfig>::Instance().GetConfig(id);
        if (!row) throw std::invalid_argument("no strategy row " + std::to_string(id));
        if (row->cardType == Config::EStrategyCardType::Event) out.push_back(row);
    }
    return out;
}

// Only spends the card, and only if it is in hand. The effect on the event is not applied here.
void PlayerData::UseEventStrategy(const Config::StrategyConfig& row) {
    if (std::find(strategyCardLst.begin(), strategyCardLst.end(), row.ID) != strategyCardLst.end())
        CostStrategyCard(row.ID);
}

// Works in three steps: pick by range, filter by actor type, then draw at random if the effect
// asks for it. A range that is not handled gives an empty list.
std::vector<RoleDataPtr> PlayerData::GetTargetRoleLst(const BattleBuilding& building,
                                                      const Config::StrategyEffectConfig& effect) const {
    using Config::EStrategyTarget;
    std::vector<RoleDataPtr> list;
    switch (effect.targetSelectRange) {
        case EStrategyTarget::AreaAll: list = building.nonBattleRoles; break;
        case EStrategyTarget::Teamll:
            for (const auto& e : building.embattleConfigs)
                if (e && e->role && e->role->actorType == EActorType::Actor) list.push_back(e->role);
            break;
        case EStrategyTarget::Back:
        case EStrategyTarget::Front:
        case EStrategyTarget::MiddleBack:
        case EStrategyTarget::MiddleFront:
        case EStrategyTarget::Cross:
        case EStrategyTarget::MiddleWay:
            // The positions come from the formation, but the role is fetched again by guid, so
            // that later changes reach the building's own record. A role the building does not
            // know is left out.
            for (const auto& e : building.embattleConfigs)
                if (e && e->role && Utils::IsEmbattleTarget(e->index, effect.targetSelectRange))
                    if (auto r = building.GetRoleData(e->role->guid)) list.push_back(r);
            break;
        default: break;
    }
    if (effect.actorTypeFilter != EActorType::None)
        std::erase_if(list, [&](const RoleDataPtr& r) { return r->actorType != effect.actorTypeFilter; });
    // The draw comes after the filter, so it works only on roles of the wanted type and no pick is
    // spent on others.
    if (effect.targetRedirect == Config::EStrategyTargetRedirect::Random)
        return Utils::RandomTool::GetRandomListItemListNoSync(list, effect.unitEffectParam);
    return list;
}

// Returns how many targets were picked, including those it killed. A card that is not in hand
// gives 0 and changes nothing; a card that finds no target also gives 0 but is spent.
int32_t PlayerData::UseBattleFieldStrategy(const Config::StrategyConfig& row, BattleBuilding& building) {
    if (std::find(strategyCardLst.begin(), strategyCardLst.end(), row.ID) == strategyCardLst.end()) return 0;
    // The effect row is looked up before the card is spent: a card without its effect stays in hand.
    const auto* effect = Config::ConfigManager<Config::StrategyEffectConfig>::Instance().GetConfig(row.strategyEffect);
    if (!effect) throw std::invalid_argument("no strategy effect row " + std::to_string(row.strategyEffect));
    CostStrategyCard(row.ID);
    auto targets = GetTargetRoleLst(building, *effect);
    std::vector<std::string> killed;
    for (const auto& entry : effect->EffectList) {
        for (const auto& role : targets) {
            // The unit is built anew from the role for each entry, so a second entry starts from
            // the rates the first one wrote.
            auto unit = Utils::GetAdventurerFromData(*role);
            if (!unit) continue;
            switch (entry.type) {
                case EBaseSkillEffectType::Damage: {
                    int32_t max = unit->GetFixedMaxHP();
                    // Damage is counted in points while the role stores a rate, so the rate is
                    // turned into points, reduced and turned back. A hit of 70 on a unit with 70
                    // points left gives 0 and kills it.
                    int32_t hp = Formulas::GetCurHP(max, unit->HPRate) - entry.value;
                    if (hp <= 0) {
                        role->hpRate = 0;
                        building.RemoveRole(role->guid, true);
                        killed.push_back(role->guid);
                    } else {
                        role->hpRate = RateOf(hp, max);
                    }
                    break;
                }
                case EBaseSkillEffectType::BPDamage: {
                    int32_t max = unit->GetFixedMaxBP();
                    // Stops at 0 and leaves the role in the building: running out of this pool
                    // does not remove anyone, unlike health.
                    int32_t bp = std::max(0, Formulas::GetCurHP(max, unit->BPRate) - entry.value);
                    role->bpRate = RateOf(bp, max);
                    break;
                }
                case EBaseSkillEffectType::AddBuff: role->AddBuff(entry.key, entry.buffDuration); break;
                default: DebugInfo::Log("还没做"); break;
            }
        }
    }
    // A role the card killed stays dead: the role effects below never bring it back.
    auto alive = targets;
    std::erase_if(alive, [&](const RoleDataPtr& r) {
        return std::find(killed.begin(), killed.end(), r->guid) != killed.end();
    });
    switch (effect->roleEffect) {
        case Config::EBuildingRoleEffect::Remove:
            for (const auto& r : alive) building.RemoveRole(r->guid, true);
            break;
        case Config::EBuildingRoleEffect::Free: {
            // All freed prisoners join as one group. Chests are opened on the way, and targets of
            // any other actor type stay as they are.
            std::vector<RoleDataPtr> freed;
            for (const auto& r : alive) {
                if (r->actorType == EActorType::Prisoner) {
                    // The flag is false for roles that go on to a reinforcement group and true for
                    // those that are gone for good. The pointer in alive keeps the record in
                    // existence after it has left the building.
                    building.RemoveRole(r->guid, false);
                    r->actorType = EActorType::Actor;
                    freed.push_back(r);
                } else if (r->actorType == EActorType::Chest) {
                    LootChest(building, r);
                }
            }
            if (!freed.empty()) AddReinforce(building, freed, EBattleTeamType::Attacker, 0);
            break;
        }
        case Config::EBuildingRoleEffect::Reinforce:
        case Config::EBuildingRoleEffect::ChangeTeam: {
            for (const auto& r : alive) building.RemoveRole(r->guid, false);
            // Reinforce sends the targets to the defenders at distance 1, and ChangeTeam sends
            // them to the attackers at distance 0.
            bool defender = effect->roleEffect == Config::EBuildingRoleEffect::Reinforce;
            if (!alive.empty())
                AddReinforce(building, alive, defender ? EBattleTeamType::Defender : EBattleTeamType::Attacker,
                             defender ? 1 : 0);
            break;
        }
        default: break;
    }
    // Happens whether or not there were targets. A change of 0 is skipped and so sends no message.
    if (effect->elementChange != 0) ElementBalanceChange(building, effect->elementChange);
    return static_cast<int32_t>(targets.size());
}

}  // namespace Varnok::Base
