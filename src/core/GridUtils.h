// Neighbour, direction and distance helpers shared by every grid of the game.
#pragma once

#include <memory>
#include <vector>

#include "core/Coordinate.h"

namespace Varnok::Base {
struct PathItemData;
}

namespace Varnok::Base::Utils {

// Up (y + 1), down (y - 1), left (x - 1), right (x + 1), in that order.
std::vector<Coordinate> GetAroundCoordinates(Coordinate c);
// The neighbour in that direction; Nothing gives the cell itself.
Coordinate GetAroundCoordinate(Coordinate c, Direction d);
// The right neighbour when isForward, else the left one (the side does not matter).
Coordinate GetSameYCoordinate(int32_t side, Coordinate c, bool isForward);
// The direction to face: along an axis when the cells share one, otherwise only left or right.
Direction JuideDirection(Coordinate from, Coordinate to);
Direction JuideDirection(CoordFloat from, CoordFloat to);
float CalcMagnitude(CoordFloat a, CoordFloat b);
float CalcSqrMagnitude(CoordFloat a, CoordFloat b);
bool IsNear(CoordFloat a, CoordFloat b, float distance);
bool IsEnemy(EWorldTeamType own, EWorldTeamType other);
// The cell layers teams can walk on.
bool IsCoordCanPass(int32_t layer);
// from + (to - from) * min(p, 1); p is not bounded below.
float Lerp(float from, float to, float p);
CoordFloat Lerp(CoordFloat from, CoordFloat to, float p);
std::vector<std::shared_ptr<PathItemData>> GetReversePath(const std::vector<std::shared_ptr<PathItemData>>& paths);

}  // namespace Varnok::Base::Utils
