// The player's waiting reinforcements and supply: deploying a role, pending groups counting down
// to their arrival, the supply state and supply cards; and gods and battle events joining or
// leaving the battle by their rows.
#include <algorithm>
#include <string>

#include "units/Adventurer.h"
#include "battle/BattleHero.h"
#include "battle/CellBattleField.h"
#include "config/BattleEventConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/ProfessionConfig.h"
#include "core/DebugInfo.h"
#include "core/MsgManager.h"
#include "units/SerializableRoleData.h"

namespace Varnok::Base {

namespace {

// The same buff id is defined in CellBattleFieldReinforce.cpp, where enemy calls spend its layers;
// the two constants must change together.
constexpr int32_t kReinforcePointBuffId = 47;

// The creature row may be of another config type, hence the dynamic_cast. Without a profession row
// the unit counts as Battle and so gets a cell when it arrives.
EProfessionType ProfessionTypeOf(const Adventurer& unit) {
    const auto* row = dynamic_cast<const Config::ProfessionConfig*>(unit.GetCreatureConfig());
    return row ? static_cast<EProfessionType>(row->ProfessionType) : EProfessionType::Battle;
}

// A role fights in front when its first card (its default attack, else its first base card) is a
// melee card.
bool IsMeleeRole(const Adventurer& unit) {
    const auto* row = unit.GetCreatureConfig();
    // A unit without a row, or whose card has no row, is taken as melee.
    if (!row) return true;
    int32_t cardId = row->DefaultAttackCard;
    if (cardId == 0 && !row->BaseCards.empty()) cardId = row->BaseCards.front();
    const auto* card = Config::GetConfig<Config::CardConfig>(cardId);
    return !card || card->skillTargetStrategy == ESkillTargetStrategy::Melee;
}

}  // namespace

// Takes the cost from the first HQ actor in the player's groups, removes the role from the waiting
// list and puts it on the field. The actor's team follows from the cell and not from playerTeam.
void CellBattleField::DeployReinforceRole(const std::shared_ptr<Adventurer>& role, Coordinate cell) {
    if (!role) return;
    const int32_t cost = MemberMPCost(*role);
    if (auto hero = GetCurHero(playerTeam)) {
        for (const auto& actor : hero->battleGroups) {
            if (!actor || !actor->IsHQ()) continue;
            actor->RemoveBuffDuration(kReinforcePointBuffId, cost);
            break;
        }
    }
    // The role is found by pointer, not by guid. It leaves the list before the event is sent, so
    // listeners already see the shorter list; a role that isn't waiting is still deployed.
    const auto it = std::find(reinforceRoleLst.begin(), reinforceRoleLst.end(), role);
    if (it != reinforceRoleLst.end()) reinforceRoleLst.erase(it);
    MsgManager::Instance().DispatchMsg(EEvent::BattleReinforce);
    auto actor = BattleFieldManager::Instance().DeployActor(role, cell, GetTeamByCoord(cell), isLogic);
    SummonActor(SummonData(actor, cell));
}

// Queues one role as a group of its own that arrives after time countdown calls. With time 2,
// ProcessRoundChanged lowers it to 1, then to 0, and the role joins on that second call. Null role
// data makes an empty group, which is dropped when it falls due.
void CellBattleField::AddReinforceRole(const RoleDataPtr& roleData, int32_t time, EBattleTeamType teamType) {
    SetSupplyReady(false);
    auto group = std::make_shared<CellState>();
    group->building = BattleFieldManager::Instance().settings ? BattleFieldManager::Instance().settings->building
                                                              : nullptr;
    if (roleData) group->reinforceData->roleLst.push_back(roleData);
    group->reinforceData->distance = time;
    group->reinforceData->teamType = teamType;
    reinforcements.push_back(group);
    if (!isLogic) MsgManager::Instance().DispatchMsg(EEvent::Client_ReinforceChange);
}

// Counts the groups down and brings in those that are due. With initFlag nothing is counted, so
// only groups already at 0 or below arrive. Both loops advance their index only past entries that
// stay, because an erase moves the next entry into the same place.
void CellBattleField::ProcessRoundChanged(bool initFlag) {
    for (std::size_t g = 0; g < reinforcements.size();) {
        // The shared pointer is copied, so the group and its data outlive any change to
        // reinforcements while its members join.
        const auto group = reinforcements[g];
        auto& data = *group->reinforceData;
        if (!initFlag) data.distance -= 1;
        if (data.distance > 0) {
            ++g;
            continue;
        }
        auto& roles = data.roleLst;
        for (std::size_t r = 0; r < roles.size();) {
            // The unit is built again on each attempt, and data that yields none is removed so it
            // can't hold the group for ever.
            auto unit = roles[r] ? Utils::GetAdventurerFromData(*roles[r]) : nullptr;
            if (!unit) {
                roles.erase(roles.begin() + static_cast<std::ptrdiff_t>(r));
                continue;
            }
            const EProfessionType type = ProfessionTypeOf(*unit);
            if (type != EProfessionType::Event) {
                if (GetAvailablePosLst(data.teamType).empty()) {
                    // The role stays in the group, whose distance is now 0 or below, so it is
                    // tried again on the next call.
                    ++r;  // waits for a free cell
                    continue;
                }
                // Only Battle units get a cell, chosen with regard to melee; other types join at
                // Coordinate::Void.
                const Coordinate cell = type == EProfessionType::Battle
                                            ? GetAvailablePos(data.teamType, IsMeleeRole(*unit))
                                            : Coordinate::Void;
                auto actor = BattleFieldManager::Instance().DeployActor(unit, cell, data.teamType, isLogic);
                BattleActorJoinBattleField(actor);
                if (type == EProfessionType::Battle) {
                    SendBattleFieldInfo({0, actor, nullptr, EBattleFieldInfoType::ReinforcementJoin});
                    if (!isLogic) MsgManager::Instance().DispatchMsg(EEvent::Client_ReinforcementsAdd);
                }
            } else if (unit->GetCreatureConfig() && unit->GetCreatureConfig()->ID == PlayerAssistantId()) {
                // An Event role is never deployed. If it is the player's assistant its arrival
                // makes supply ready, and either way it then leaves the group.
                SetSupplyReady(true);
            }
            roles.erase(roles.begin() + static_cast<std::ptrdiff_t>(r));
        }
        if (roles.empty()) reinforcements.erase(reinforcements.begin() + static_cast<std::ptrdiff_t>(g));
        else ++g;
    }
    if (!isLogic) MsgManager::Instance().DispatchMsg(EEvent::Client_ReinforceChange);
}

// Going to false also adds the assistant, whose arrival in ProcessRoundChanged sets the state to
// true again. The flag is stored first, so code run by AddAssistant already sees the new value.
void CellBattleField::SetSupplyReady(bool value) {
    isSupplyReady = value;
    if (!value) AddAssistant(PlayerAssistantId());
    if (!isLogic) MsgManager::Instance().DispatchMsg(EEvent::BattleSupplyReadyChange);
}

// Taking a card uses up the ready supply, so the state is cleared, and the assistant added, before
// the hero gets the card.
void CellBattleField::AddSupplyCard(int32_t cardId) {
    SetSupplyReady(false);
    if (auto hero = GetCurHero(playerTeam)) hero->AddSupplyCard(cardId);
}

// Pairs with RemoveBattleEvent: both use the row's missionMasterId as the event actor's id. An
// event without a row is logged and changes nothing.
void CellBattleField::ApplyBattleEvent(int32_t eventId) {
    const auto* row = Config::GetConfig<Config::BattleEventConfig>(eventId);
    if (!row) {
        DebugInfo::Error("ApplyBattleEvent: battle event " + std::to_string(eventId) + " has no row");
        return;
    }
    AddEventActor(row->missionMasterId);
}

void CellBattleField::RemoveBattleEvent(int32_t eventId) {
    const auto* row = Config::GetConfig<Config::BattleEventConfig>(eventId);
    if (!row) {
        DebugInfo::Error("RemoveBattleEvent: battle event " + std::to_string(eventId) + " has no row");
        return;
    }
    RemoveEventActor(row->missionMasterId);
}

}  // namespace Varnok::Base
