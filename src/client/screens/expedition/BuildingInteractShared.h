// What the button row's two source files share: the building checks every action makes before it
// acts, and the items of a building's store the row reads. Only BuildingInteract*.cpp include it.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "player/CurrentPlayer.h"
#include "player/GoodsData.h"
#include "player/PlayerData.h"
#include "world/CellBuilding.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Client::BuildingInteractDetail {

// Items of a building's store.
constexpr int32_t kHeroCall = 46;  // borrowed-hero calls

// The building shown is no longer where the party stands (the view outlived a march, a battle or
// a load): its buttons must not act on it.
constexpr const char* kNotHereHint = "已不在这座建筑了!";

inline Base::PlayerData& Player() { return Base::CurrentPlayer(); }

// The action, run only while the row that made it is still there.
template <class F>
auto WhileAlive(const std::shared_ptr<bool>& alive, F action) {
    return [alive, action](auto&&... args) mutable {
        if (*alive) action(std::forward<decltype(args)>(args)...);
    };
}

inline Base::CellBuildingPtr CurrentBuilding() {
    auto world = Base::WorldPlayerServices().CurWorld();
    return world ? world->curBuilding : nullptr;
}

inline bool IsHere(const Base::CellBuildingPtr& building) { return building && building == CurrentBuilding(); }

inline bool StillHere(const Base::CellBuildingPtr& building) {
    if (IsHere(building)) return true;
    GameHelper::ShowHint(kNotHereHint);
    return false;
}

inline void Save() { ClientCore::Instance().SavePlayerData(); }

inline bool HasGoods(const Base::CellBuilding& b) { return !b.goodsLst.empty(); }
inline bool HasEvent(const Base::CellBuilding& b, Base::EBuildingEvent e) { return b.HasBuildingEvent(e); }
inline int32_t StoreCount(const Base::CellBuilding& b, int32_t itemId) { return b.warehouse.GetItemCount(itemId); }

// The piece a trainer teaches: the equipment of its first goods entry (none when that holds none).
inline Base::EquipPtr TeachablePiece(const Base::CellBuilding& b) {
    return b.goodsLst.empty() || !b.goodsLst.front() ? nullptr : b.goodsLst.front()->equipData;
}

}  // namespace Varnok::Client::BuildingInteractDetail
