/*
 * Changes the building's waiting roles and goods and raises the message only after the lists have
 * changed, so listeners find the new state.
 */
#include "player/PlayerBuilding.h"

#include "units/Adventurer.h"
#include "core/MsgManager.h"

namespace Varnok::Base {

PlayerBuilding::PlayerBuilding(int32_t buildingId, int32_t ownerCode) : BattleBuilding(buildingId) {
    owner = ownerCode;
}

void PlayerBuilding::AddNonBattleRole(RoleDataPtr role) {
    nonBattleRoles.push_back(std::move(role));
    // The lock gives a null building, without throwing, when no shared_ptr owns this one.
    MsgManager::Instance().DispatchMsg(EEvent::BuildingActorChange, MsgParam::Of(weak_from_this().lock()));
}

void PlayerBuilding::AddNonBattleRole(const Adventurer& unit) {
    AddNonBattleRole(std::make_shared<SerializableRoleData>(unit));
}

void PlayerBuilding::ClearReward() {
    nonBattleRoles.clear();
    goodsLst.clear();
    MsgManager::Instance().DispatchMsg(EEvent::BuildingAttrChange, MsgParam());
}

}  // namespace Varnok::Base
