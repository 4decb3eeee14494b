// A bar of light and dark resource slots split between the two sides: the first half belongs to
// the attacker and is counted outward from the centre (index size/2 - 1 down to 0), the second
// half to the defender (index size/2 upward). Each side's bar has 3 slots and the field's 6; the
// balance the battle rules use is the field's integer element balance, not these bars.
#pragma once

#include <cstdint>
#include <vector>

#include "defs/WorldEnums.h"

namespace Varnok::Base {

enum class EResBarType : int32_t { None = 0, Light = 1, Dark = 2 };

class ElementResource {
public:
    std::vector<EResBarType> resLst;

    ElementResource() = default;
    explicit ElementResource(int32_t size) { SetSize(size); }

    // A new bar of that many empty slots.
    void SetSize(int32_t size);
    int32_t GetSize() const { return size; }

    // Slots that hold a resource.
    int32_t GetResCount() const;
    // Every slot of the side's half holds a resource (always true for a bar of at most one slot).
    bool IsCurTeamFull(EBattleTeamType side) const;

    void MoveItem(int32_t from, int32_t to);
    // MoveItem only into an empty slot.
    void RecenterItem(int32_t from, int32_t to);
    // One pass: each resource moves at most one slot toward the centre.
    void Recenter();

    // Takes the slot's resource when it is of that type, counting `remaining` down.
    void CosRes(int32_t slot, EResBarType type, int32_t& remaining);
    // Takes `dark` Dark and then `light` Light resources, the side's own half first, alternating
    // outward from the centre; then recentres.
    void CosRes(EBattleTeamType side, int32_t light, int32_t dark);

private:
    int32_t size = 0;
};

}  // namespace Varnok::Base
