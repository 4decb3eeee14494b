// Small value types of the engine: vectors, colours and rectangles in canvas units or pixels.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

namespace Varnok::Engine {

struct Vec2 {
    float x = 0, y = 0;
    Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Multiplies axis by axis, as layout needs for scales and anchor shares; it is not a dot
    // product.
    Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    bool operator==(const Vec3&) const = default;
};

// Colour with channels from 0 to 1.
struct Color {
    // The default is opaque white, which leaves a colour unchanged when multiplied with it.
    float r = 1, g = 1, b = 1, a = 1;
    Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // The weights add up to 1, so white yields 1 and black 0; alpha plays no part.
    float Luminance() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // `t` is not clamped, so values outside 0 to 1 extrapolate beyond both colours.
    static Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

// "#RRGGBB", "#RRGGBBAA" or a few colour names ("white", "red" ...). False when unreadable.
bool ParseColor(const std::string& text, Color& out);
// Always writes eight digits including alpha, so opaque red is "#FF0000FF".
std::string ColorToHex(Color c);

// Axis-aligned rectangle: x, y is its minimum corner.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    float xMax() const { return x + w; }
    float yMax() const { return y + h; }
    Vec2 Center() const { return {x + w / 2, y + h / 2}; }
    // All four edges count as inside, so a point on the border shared by two touching rectangles
    // is in both.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    // Rectangles that do not meet give zero width or height, never a negative one: x ranges 0 to
    // 10 and 20 to 30 give x 20 and width 0.
    Rect Intersect(const Rect& o) const {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
        return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    bool operator==(const Rect&) const = default;
};

inline float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
// Also extrapolates: Lerp(2, 4, 1.5) is 5.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace Varnok::Engine
