/*
 * Finds and removes a building's roles by guid and its reinforcement groups by pointer. The
 * searches skip null entries and return the shared records themselves, so a caller that changes a
 * found role changes the building's own data. Removing a role edits the lists first and then tells
 * listeners.
 */
#include "battle/BattleBuilding.h"

#include <algorithm>

#include "config/BuildingConfig.h"
#include "config/ConfigManager.h"
#include "core/MsgManager.h"

namespace Varnok::Base {

void EmbattleData::CopyFrom(const EmbattleData& other) {
    index = other.index;
    // A new record object replaces the pointer, so the two slots never share one role; an empty
    // source slot clears the role held here.
    role = other.role ? std::make_shared<SerializableRoleData>(*other.role) : nullptr;
}

bool ReinforceData::HasRole(const std::string& guid) const {
    return std::any_of(roleLst.begin(), roleLst.end(), [&](const RoleDataPtr& r) { return r && r->guid == guid; });
}

RoleDataPtr ReinforceData::GetRole(const std::string& guid) const {
    for (const auto& r : roleLst)
        if (r && r->guid == guid) return r;
    return nullptr;
}

void ReinforceData::RemoveRole(const std::string& guid) {
    auto it = std::find_if(roleLst.begin(), roleLst.end(), [&](const RoleDataPtr& r) { return r && r->guid == guid; });
    if (it != roleLst.end()) roleLst.erase(it);
}

const Config::BuildingConfig* BattleBuilding::GetBuildingConfig() const {
    return Config::GetConfig<Config::BuildingConfig>(id);
}

RoleDataPtr BattleBuilding::GetRoleData(const std::string& guid) const {
    for (const auto& r : nonBattleRoles)
        if (r && r->guid == guid) return r;
    for (const auto& e : embattleConfigs)
        if (e && e->role && e->role->guid == guid) return e->role;
    return nullptr;
}

void BattleBuilding::RemoveRole(const std::string& guid, bool kill) {
    // Taken before the erasures: this pointer keeps the record alive for deathRoles once both
    // lists have dropped it.
    RoleDataPtr role = GetRoleData(guid);
    if (!role) return;
    // Every non-battle entry with the guid goes, while below only the first matching slot does.
    nonBattleRoles.erase(std::remove_if(nonBattleRoles.begin(), nonBattleRoles.end(),
                                        [&](const RoleDataPtr& r) { return r && r->guid == guid; }),
                         nonBattleRoles.end());
    auto slot = std::find_if(embattleConfigs.begin(), embattleConfigs.end(),
                             [&](const EmbattlePtr& e) { return e && e->role && e->role->guid == guid; });
    if (slot != embattleConfigs.end()) embattleConfigs.erase(slot);
    if (kill) deathRoles.push_back(role);
    // Sent after the lists have changed. A building not owned by a shared_ptr sends a null pointer
    // here instead of throwing.
    MsgManager::Instance().DispatchMsg(EEvent::BuildingActorChange, MsgParam::Of(weak_from_this().lock()));
}

std::shared_ptr<ReinforceData> BattleBuilding::GetReinforceData(const std::string& guid) const {
    for (const auto& d : reinforceDatas)
        if (d && d->HasRole(guid)) return d;
    return nullptr;
}

void BattleBuilding::RemoveReinforceData(const std::shared_ptr<ReinforceData>& data) {
    // Compares pointers, not contents, so a copied group with the same roles is not removed.
    reinforceDatas.erase(std::remove(reinforceDatas.begin(), reinforceDatas.end(), data), reinforceDatas.end());
}

}  // namespace Varnok::Base
