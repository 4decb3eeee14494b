/*
 * Grid and plane helpers: neighbour cells, directions, distances, interpolation and the enemy test
 * between world teams. They are free functions without shared state, and up means a growing y
 * throughout.
 */
#include "core/GridUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/PathData.h"

namespace Varnok::Base::Utils {

// The order is up, down, left, right. No bounds are known here, so callers must drop cells off
// their grid.
std::vector<Coordinate> GetAroundCoordinates(Coordinate c) {
    return {{c.x, c.y + 1}, {c.x, c.y - 1}, {c.x - 1, c.y}, {c.x + 1, c.y}};
}

Coordinate GetAroundCoordinate(Coordinate c, Direction d) {
    switch (d) {
        case Direction::Up: return {c.x, c.y + 1};
        case Direction::Down: return {c.x, c.y - 1};
        case Direction::Left: return {c.x - 1, c.y};
        case Direction::Right: return {c.x + 1, c.y};
        // Nothing, or a value outside the enum, gives the cell itself.
        default: return c;
    }
}

Coordinate GetSameYCoordinate(int32_t, Coordinate c, bool isForward) {
    return isForward ? Coordinate{c.x + 1, c.y} : Coordinate{c.x - 1, c.y};
}

namespace {
template <class T>
Direction Juide(T fx, T fy, T tx, T ty) {
    if (fx == tx) return ty > fy ? Direction::Up : ty < fy ? Direction::Down : Direction::Nothing;
    // Equal x has already returned, so tx and fx differ here and Nothing cannot occur.
    if (fy == ty) return tx > fx ? Direction::Right : Direction::Left;
    T dx = tx - fx;
    T dy = ty - fy;
    T d = std::abs(dx) >= std::abs(dy) ? dx : dy;
    return d > 0 ? Direction::Right : d < 0 ? Direction::Left : Direction::Nothing;
}
}  // namespace

Direction JuideDirection(Coordinate from, Coordinate to) { return Juide(from.x, from.y, to.x, to.y); }
Direction JuideDirection(CoordFloat from, CoordFloat to) { return Juide(from.x, from.y, to.x, to.y); }

float CalcSqrMagnitude(CoordFloat a, CoordFloat b) {
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

float CalcMagnitude(CoordFloat a, CoordFloat b) { return std::sqrt(CalcSqrMagnitude(a, b)); }

// Comparing squares avoids the root, and the limit itself counts as near: offsets 3 and 4 with
// distance 5 give 25 <= 25.
bool IsNear(CoordFloat a, CoordFloat b, float distance) { return CalcSqrMagnitude(a, b) <= distance * distance; }

// Symmetric in its arguments. PlayerGuild and Task teams are enemies of no one, and two Monster
// teams are not enemies.
bool IsEnemy(EWorldTeamType own, EWorldTeamType other) {
    auto friendly = [](EWorldTeamType t) { return t == EWorldTeamType::Player || t == EWorldTeamType::Kindom; };
    if (friendly(own) && other == EWorldTeamType::Monster) return true;
    if (own == EWorldTeamType::Monster && friendly(other)) return true;
    return false;
}

bool IsCoordCanPass(int32_t layer) { return layer == 3 || layer == 6; }

// The cap at 1 stops an overshooting step on the target: 0 to 10 with p = 1.3 gives 10. There is
// no lower cap.
float Lerp(float from, float to, float p) { return from + (to - from) * std::min(p, 1.0f); }

CoordFloat Lerp(CoordFloat from, CoordFloat to, float p) { return {Lerp(from.x, to.x, p), Lerp(from.y, to.y, p)}; }

// Each item is reversed by itself; the list keeps its order.
std::vector<std::shared_ptr<PathItemData>> GetReversePath(const std::vector<std::shared_ptr<PathItemData>>& paths) {
    std::vector<std::shared_ptr<PathItemData>> out;
    for (const auto& p : paths) out.push_back(PathData::GetReversePath(p));
    return out;
}

}  // namespace Varnok::Base::Utils
