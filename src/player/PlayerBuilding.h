// The player's own buildings of a stage run: the camp (members who found the formation full, and
// strategy cards that found the bag full, as goods) and the ship (the store of ordinary items and
// the ship's non-battle roles).
//
// The campaign world owns the full building; until its building carries a store and goods of its
// own, this adds them to the battle's building record under the members the full building uses
// ("warehouse", "goodsLst"), so a save written now reads the same once the world's building takes
// over.
#pragma once

#include <cstdint>
#include <memory>

#include "battle/BattleInitInfo.h"
#include "player/GoodsData.h"
#include "player/Warehouse.h"
#include "platform/base/Reflect.h"

namespace Varnok::Base {

class Adventurer;

class PlayerBuilding : public BattleBuilding {
public:
    Warehouse warehouse;
    std::vector<GoodsPtr> goodsLst;

    PlayerBuilding() = default;
    // A building of that row, held by owner.
    PlayerBuilding(int32_t buildingId, int32_t ownerCode);

    // Appends the record and raises BuildingActorChange with the building.
    void AddNonBattleRole(RoleDataPtr role);
    void AddNonBattleRole(const Adventurer& unit);
    void AddGoodsData(GoodsPtr goods) { goodsLst.push_back(std::move(goods)); }
    // The members and goods waiting here are dropped; raises BuildingAttrChange.
    void ClearReward();
    // The store's live stacks from its saved list, and back.
    void LoadDatas() { warehouse.LoadItems(); }
    void SaveDatas() { warehouse.SaveItems(); }

    VARNOK_REFLECT(PlayerBuilding, BattleBuilding, warehouse, goodsLst)
};
using PlayerBuildingPtr = std::shared_ptr<PlayerBuilding>;

}  // namespace Varnok::Base
