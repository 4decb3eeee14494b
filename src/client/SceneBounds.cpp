#include "client/SceneBounds.h"

#include "client/GameHelper.h"
#include "platform/engine/Scene3D.h"
#include "platform/engine/Space.h"

namespace Varnok::Client {
namespace {

Engine::Vec3 Corner(const Engine::BoxCollider* box, float sign) {
    if (!box) return {};
    const Engine::GameObject& obj = *box->gameObject();
    const Engine::Vec3 local = box->center + box->size * (0.5f * sign);
    return obj.WorldPosition() + Engine::Right(obj) * local.x + Engine::Up(obj) * local.y + Engine::Forward(obj) * local.z;
}

}  // namespace

namespace ExtendTools {
Engine::Vec3 GetBoxColliderBoundsMin(const Engine::BoxCollider* box) { return Corner(box, -1); }
Engine::Vec3 GetBoxColliderBoundsMax(const Engine::BoxCollider* box) { return Corner(box, 1); }
}  // namespace ExtendTools

namespace GameHelper {
Engine::Vec3 ScreenPointToWorldPoint(const Engine::Camera* camera, float x, float y) {
    if (!camera) return {x, y, 0};
    // The camera's own depth: the point lies on the plane through the camera, where an orthographic
    // view maps the pointer one to one.
    return camera->ScreenToWorldPoint({x, y, 0});
}
}  // namespace GameHelper

}  // namespace Varnok::Client
