// Three-dimensional placement of scene objects: an object's transform (position, rotation as
// Euler angles in degrees, scale) composed up its parents into a world matrix. Axes: x right,
// y up, z forward; a rotation turns about z, then x, then y (roll, pitch, yaw).
#pragma once

#include <cmath>

#include "platform/engine/Math.h"

namespace Varnok::Engine {

class GameObject;

inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float Length(Vec3 v) { return std::sqrt(Dot(v, v)); }
inline Vec3 Normalized(Vec3 v) {
    float l = Length(v);
    return l > 1e-6f ? v * (1 / l) : Vec3{};
}
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }

// An affine map: a 3x3 linear part (columns are the images of x, y and z) and a translation.
struct Affine {
    Vec3 cx{1, 0, 0}, cy{0, 1, 0}, cz{0, 0, 1};
    Vec3 t{};

    Vec3 Point(Vec3 p) const { return cx * p.x + cy * p.y + cz * p.z + t; }
    Vec3 Direction(Vec3 d) const { return cx * d.x + cy * d.y + cz * d.z; }
    Affine operator*(const Affine& o) const {
        Affine r;
        r.cx = Direction(o.cx);
        r.cy = Direction(o.cy);
        r.cz = Direction(o.cz);
        r.t = Point(o.t);
        return r;
    }
    Affine Inverse() const;
    static Affine TRS(Vec3 position, Vec3 eulerDegrees, Vec3 scale);
};

// The rotation of Euler angles (degrees) as a matrix, and back (angles in [-180, 180]).
Affine RotationOf(Vec3 eulerDegrees);
Vec3 EulerOf(Vec3 forward, Vec3 up);

// The object's local-to-world map, through all its parents.
Affine WorldMatrix(const GameObject& obj);
Vec3 Forward(const GameObject& obj);
Vec3 Up(const GameObject& obj);
Vec3 Right(const GameObject& obj);
// Turns the object so that its forward axis points along `forward` (world), up as near `up` as
// it can be.
void SetForward(GameObject& obj, Vec3 forward, Vec3 up = {0, 1, 0});
void LookAt(GameObject& obj, Vec3 worldTarget, Vec3 up = {0, 1, 0});

}  // namespace Varnok::Engine
