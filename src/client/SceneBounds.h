// Scene geometry the home base's overlays need: the corners of a model's click box in the scene,
// and the scene point under a screen point.
#pragma once

#include "platform/engine/Math.h"

namespace Varnok::Engine {
class BoxCollider;
class Camera;
}  // namespace Varnok::Engine

namespace Varnok::Client::ExtendTools {

// The box's local minimum (centre - size/2) or maximum (centre + size/2) corner carried through
// its object's position and axes; the object's scale is left out, as the overlays are sized by the
// box the model declares. A null box gives the origin.
Engine::Vec3 GetBoxColliderBoundsMin(const Engine::BoxCollider* box);
Engine::Vec3 GetBoxColliderBoundsMax(const Engine::BoxCollider* box);

}  // namespace Varnok::Client::ExtendTools
