/*
 * Keeps a row of resource slots whose two halves meet at size / 2, and spends from it by walking
 * outward from that middle. Spending empties slots in place and then runs one recentring pass,
 * which shifts resources inward through the move helpers. The methods that work by halves rely on
 * size matching the length of resLst, which SetSize establishes.
 */
#include "battle/ElementResource.h"

#include <stdexcept>

namespace Varnok::Base {

// A negative n gives an empty list, though size keeps n itself.
void ElementResource::SetSize(int32_t n) {
    size = n;
    resLst.assign(static_cast<std::size_t>(n > 0 ? n : 0), EResBarType::None);
}

int32_t ElementResource::GetResCount() const {
    int32_t count = 0;
    for (EResBarType t : resLst)
        if (t != EResBarType::None) ++count;
    return count;
}

// For size 6 the attacker's half is slots 0 to 2 and the defender's 3 to 5. The early return comes
// before the side check, so a tiny bar never throws.
bool ElementResource::IsCurTeamFull(EBattleTeamType side) const {
    if (size <= 1) return true;
    const int32_t h = size / 2;
    int32_t first;
    switch (side) {
        case EBattleTeamType::Attacker: first = 0; break;
        case EBattleTeamType::Defender: first = h; break;
        default: throw std::invalid_argument("ElementResource::IsCurTeamFull: not a side");
    }
    for (int32_t i = first; i < first + h; ++i)
        if (resLst[static_cast<std::size_t>(i)] == EResBarType::None) return false;
    return true;
}

// Both indexes pass through at() before the source is cleared, so a bad index throws with the bar
// unchanged.
void ElementResource::MoveItem(int32_t from, int32_t to) {
    resLst.at(static_cast<std::size_t>(to)) = resLst.at(static_cast<std::size_t>(from));
    resLst[static_cast<std::size_t>(from)] = EResBarType::None;
}

void ElementResource::RecenterItem(int32_t from, int32_t to) {
    if (resLst.at(static_cast<std::size_t>(to)) == EResBarType::None) MoveItem(from, to);
}

void ElementResource::Recenter() {
    const int32_t h = size / 2;
    // Works from the middle outward, so a slot just vacated can be filled by its outer neighbour
    // in the next step. For size 6 the moves are 1 to 2, 4 to 3, 0 to 1, 5 to 4.
    for (int32_t i = 0; i < h - 1; ++i) {
        RecenterItem(h - i - 2, h - i - 1);
        RecenterItem(h + i + 1, h + i);
    }
}

void ElementResource::CosRes(int32_t slot, EResBarType type, int32_t& remaining) {
    auto& s = resLst.at(static_cast<std::size_t>(slot));
    if (s == type) {
        s = EResBarType::None;
        --remaining;
    }
}

void ElementResource::CosRes(EBattleTeamType side, int32_t light, int32_t dark) {
    const int32_t h = size / 2;
    const bool attacker = side == EBattleTeamType::Attacker;
    for (int32_t i = 0; i < size && (light > 0 || dark > 0); ++i) {
        // For size 6 the attacker's walk is 2, 3, 1, 4, 0, 5 and the defender's 3, 2, 4, 1, 5, 0.
        const bool attackerHalf = (i % 2 == 0) == attacker;
        const int32_t slot = attackerHalf ? h - 1 - i / 2 : h + i / 2;
        // A bar of an odd size has one slot beyond both halves; the walk may point past its end.
        if (slot < 0 || slot >= size) continue;
        if (dark > 0)
            CosRes(slot, EResBarType::Dark, dark);
        else
            CosRes(slot, EResBarType::Light, light);
    }
    Recenter();
}

}  // namespace Varnok::Base
