// What a buff needs of the actor that holds it: the attribute store it adds its bundle to, and the
// removal of a buff by id when its layers run out. BattleActor implements it; tests drive buffs
// through small holders of their own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Coordinate.h"

namespace Varnok::Base {

class BattleAttribute;
struct PathItemData;

class IBuffHolder {
public:
    virtual ~IBuffHolder() = default;

    virtual BattleAttribute& GetBattleAttr() = 0;
    // Takes the buff of that id off the holder (its contribution back, the removal announced).
    virtual void RemoveBuff(int32_t buffId) = 0;

    // Used only by the map-scene path re-routing buff.
    virtual std::string GetHolderName() const { return {}; }
    virtual Coordinate GetHolderCoord() const { return Coordinate::Void; }
    virtual void SetHolderPath(std::shared_ptr<PathItemData> /*current*/, std::shared_ptr<PathItemData> /*path*/) {}
};

}  // namespace Varnok::Base
