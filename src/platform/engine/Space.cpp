/*
 * Composes an object's position, Euler angles and scale into matrices and turns world directions
 * back into angles. WorldMatrix builds on TRS, and TRS on RotationOf; SetForward goes the other
 * way, through the parent's Inverse and EulerOf. RotationOf and EulerOf must keep the same axis
 * order and signs, or an object would not face where it was turned.
 */
#include "platform/engine/Space.h"

#include <algorithm>
#include <numbers>

#include "platform/engine/Object.h"

namespace Varnok::Engine {

namespace {
constexpr float kDeg = std::numbers::pi_v<float> / 180;
}

// The rows of the inverse are cross products of the columns, divided by the determinant. A
// flattened map, such as one with a zero scale, gets a zero linear part, so its inverse sends
// everything to the origin instead of dividing by nearly zero.
Affine Affine::Inverse() const {
    Vec3 r0 = Cross(cy, cz), r1 = Cross(cz, cx), r2 = Cross(cx, cy);
    float det = Dot(cx, r0);
    Affine inv;
    if (std::abs(det) < 1e-12f) {
        inv.cx = inv.cy = inv.cz = {};
    } else {
        float k = 1 / det;
        r0 = r0 * k;
        r1 = r1 * k;
        r2 = r2 * k;
        inv.cx = {r0.x, r1.x, r2.x};
        inv.cy = {r0.y, r1.y, r2.y};
        inv.cz = {r0.z, r1.z, r2.z};
    }
    inv.t = inv.Direction(t) * -1;
    return inv;
}

Affine RotationOf(Vec3 e) {
    float ca = std::cos(e.x * kDeg), sa = std::sin(e.x * kDeg);
    float cb = std::cos(e.y * kDeg), sb = std::sin(e.y * kDeg);
    float cg = std::cos(e.z * kDeg), sg = std::sin(e.z * kDeg);
    // The axes after pitch and yaw only; roll then mixes right0 and up0 and leaves forward alone.
    // A positive pitch tips forward down: 90 degrees gives (0, -1, 0).
    Vec3 right0{cb, 0, -sb}, up0{sa * sb, ca, sa * cb}, fwd{ca * sb, -sa, ca * cb};
    Affine r;
    r.cx = right0 * cg + up0 * sg;
    r.cy = up0 * cg - right0 * sg;
    r.cz = fwd;
    return r;
}

Affine Affine::TRS(Vec3 position, Vec3 euler, Vec3 scale) {
    Affine r = RotationOf(euler);
    r.cx = r.cx * scale.x;
    r.cy = r.cy * scale.y;
    r.cz = r.cz * scale.z;
    r.t = position;
    return r;
}

Vec3 EulerOf(Vec3 forward, Vec3 up) {
    Vec3 f = Normalized(forward);
    if (Length(f) == 0) return {};
    float yaw = std::atan2(f.x, f.z);
    float pitch = std::asin(std::clamp(-f.y, -1.f, 1.f));
    Vec3 right0{std::cos(yaw), 0, -std::sin(yaw)};
    Vec3 up0{std::sin(pitch) * std::sin(yaw), std::cos(pitch), std::sin(pitch) * std::cos(yaw)};
    // Roll is the angle of `up` measured against the axes that yaw and pitch alone would give.
    float roll = Length(up) > 0 ? std::atan2(-Dot(up, right0), Dot(up, up0)) : 0;
    return {pitch / kDeg, yaw / kDeg, roll / kDeg};
}

Affine WorldMatrix(const GameObject& obj) {
    Affine m = Affine::TRS(obj.localPosition, obj.localEuler, obj.localScale);
    for (auto* p = obj.parent(); p; p = p->parent()) m = Affine::TRS(p->localPosition, p->localEuler, p->localScale) * m;
    return m;
}

Vec3 Forward(const GameObject& obj) { return Normalized(WorldMatrix(obj).cz); }
Vec3 Up(const GameObject& obj) { return Normalized(WorldMatrix(obj).cy); }
Vec3 Right(const GameObject& obj) { return Normalized(WorldMatrix(obj).cx); }

void SetForward(GameObject& obj, Vec3 forward, Vec3 up) {
    // The angles are local, so both world directions are first taken into the parent's space.
    if (obj.parent()) {
        Affine inv = WorldMatrix(*obj.parent()).Inverse();
        forward = inv.Direction(forward);
        up = inv.Direction(up);
    }
    obj.localEuler = EulerOf(forward, up);
}

void LookAt(GameObject& obj, Vec3 target, Vec3 up) {
    Vec3 d = target - obj.WorldPosition();
    if (Length(d) > 1e-6f) SetForward(obj, d, up);
}

}  // namespace Varnok::Engine
