// Grid cells: the battle field's cells, the stage world's building slots, the world map.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Reflect.h"

namespace Varnok::Base {

struct Coordinate {
    int32_t x = 0;
    int32_t y = 0;

    constexpr Coordinate() = default;
    constexpr Coordinate(int32_t x_, int32_t y_) : x(x_), y(y_) {}

    static const Coordinate Zero;
    static const Coordinate Void;  // (-99, -99): no cell

    friend constexpr bool operator==(Coordinate a, Coordinate b) { return a.x == b.x && a.y == b.y; }
    friend constexpr Coordinate operator+(Coordinate a, Coordinate b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Coordinate operator-(Coordinate a, Coordinate b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Coordinate operator*(Coordinate a, int32_t k) { return {a.x * k, a.y * k}; }

    std::string ToString() const;

    VARNOK_REFLECT(Coordinate, Varnok::Reflect::NoBase, x, y)
};

inline constexpr Coordinate Coordinate::Zero{0, 0};
inline constexpr Coordinate Coordinate::Void{-99, -99};

struct CoordFloat {
    float x = 0;
    float y = 0;

    constexpr CoordFloat() = default;
    constexpr CoordFloat(float x_, float y_) : x(x_), y(y_) {}
    constexpr explicit CoordFloat(Coordinate c) : x(static_cast<float>(c.x)), y(static_cast<float>(c.y)) {}

    friend constexpr bool operator==(CoordFloat a, CoordFloat b) { return a.x == b.x && a.y == b.y; }

    // Each component with two decimals.
    std::string ToString() const;

    VARNOK_REFLECT(CoordFloat, Varnok::Reflect::NoBase, x, y)
};

enum class Direction : int32_t { Nothing = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

// The 3 x 3 neighbourhood of a cell, row by row from the lower left: (dy + 1) * 3 + (dx + 1).
namespace CoordIndex {
constexpr int Left_Down = 0;
constexpr int Down = 1;
constexpr int Right_Down = 2;
constexpr int Left = 3;
constexpr int Center = 4;
constexpr int Right = 5;
constexpr int Left_Up = 6;
constexpr int Up = 7;
constexpr int Right_Up = 8;
}  // namespace CoordIndex

// Owner of a team on the world map.
enum class EWorldTeamType : int32_t { Player = 0, PlayerGuild = 1, Monster = 2, Task = 3, Kindom = 4 };

}  // namespace Varnok::Base

template <>
struct std::hash<Varnok::Base::Coordinate> {
    std::size_t operator()(Varnok::Base::Coordinate c) const noexcept {
        return std::hash<int64_t>{}((static_cast<int64_t>(c.x) << 32) ^ static_cast<uint32_t>(c.y));
    }
};
