// The player's siege soldiers of the older modes.
#include "core/MsgManager.h"
#include "player/PlayerData.h"

namespace Varnok::Base {

void PlayerData::AddSiegeUnit(int32_t id, int32_t num) {
    if (!siegeArmy) siegeArmy = std::make_shared<SiegeArmyData>();
    siegeArmy->AddSiegeUnit(id, num);
    MsgManager::Instance().DispatchMsg(EEvent::SoldierJoin, MsgParam::Of(id, num));
}

void PlayerData::CostSiegeUnit(int32_t id, int32_t num) {
    if (siegeArmy) siegeArmy->CostSiegeUnit(id, num);
}

}  // namespace Varnok::Base
