/*
 * Works out where the camera stands at each late update. CameraBrain picks one enabled
 * VirtualCamera, has it pose its own object, then copies that object's position, orientation and
 * field of view. The pose comes from the TargetGroup when it has a member to frame, otherwise from
 * the follow and look-at targets. Destroyed or inactive targets are passed over.
 */
#include "platform/engine/CameraRig.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Engine.h"

namespace Varnok::Engine {

namespace {
bool Live(const GameObject* o) { return o && !o->IsDestroyed() && o->activeInHierarchy(); }
int64_t gEnableCount = 0;
}  // namespace

void TargetGroup::AddMember(GameObject* target, float weight, float radius) {
    if (!target) return;
    for (auto& m : members)
        if (m.target == target) {
            m.weight = weight;
            m.radius = radius;
            return;
        }
    members.push_back({target, weight, radius});
}

void TargetGroup::RemoveMember(GameObject* target) {
    std::erase_if(members, [&](const Member& m) { return m.target == target; });
}

bool TargetGroup::IsEmpty() const {
    return std::none_of(members.begin(), members.end(), [](const Member& m) { return Live(m.target) && m.weight > 0; });
}

Vec3 TargetGroup::Center() const {
    Vec3 sum{};
    float w = 0;
    for (auto& m : members)
        if (Live(m.target) && m.weight > 0) {
            sum = sum + m.target->WorldPosition() * m.weight;
            w += m.weight;
        }
    // Weights 1 and 3 at x 0 and x 4 sum to 12 over a weight of 4, giving x 3.
    return w > 0 ? sum * (1 / w) : gameObject()->WorldPosition();
}

float TargetGroup::Radius() const {
    Vec3 c = Center();
    float r = 0;
    for (auto& m : members)
        if (Live(m.target) && m.weight > 0) r = std::max(r, Distance(c, m.target->WorldPosition()) + m.radius);
    return r;
}

// A later enable gets a higher number, which live() compares when priorities tie.
void VirtualCamera::OnEnable() { enabledAt_ = ++gEnableCount; }

void VirtualCamera::UpdatePose() {
    GameObject& self = *gameObject();
    if (group && !group->IsEmpty()) {
        Vec3 c = group->Center();
        // The floor of 0.5 keeps the camera off the centre when the group has no extent, as with
        // one member of radius 0.
        float r = std::max(0.5f, group->Radius() * framingPadding);
        float half = fieldOfView * 0.5f * std::numbers::pi_v<float> / 180;
        // At this distance a sphere of radius r just touches the cone of the lens: 60 degrees
        // gives a half angle of 30 and a sine of 0.5, so r 2.4 needs 4.8.
        float distance = r / std::sin(half);
        Vec3 dir = Length(followOffset) > 0 ? Normalized(followOffset) : Vec3{0, 0, -1};
        self.SetWorldPosition(c + dir * distance);
        LookAt(self, c);
        return;
    }
    // Moves before turning, because the look direction depends on the new position.
    if (Live(follow)) self.SetWorldPosition(follow->WorldPosition() + followOffset);
    if (Live(lookAt)) LookAt(self, lookAt->WorldPosition());
}

VirtualCamera* CameraBrain::live() const {
    VirtualCamera* best = nullptr;
    for (auto* v : Engine::Get().FindObjectsOfType<VirtualCamera>())
        if (v->enabled() &&
            (!best || v->priority > best->priority || (v->priority == best->priority && v->enabledAt() > best->enabledAt())))
            best = v;
    return best;
}

void CameraBrain::LateUpdate() {
    VirtualCamera* v = live();
    if (!v) return;
    v->UpdatePose();
    GameObject& cam = *gameObject();
    GameObject& src = *v->gameObject();
    cam.SetWorldPosition(src.WorldPosition());
    SetForward(cam, Forward(src), Up(src));
    if (auto* c = cam.GetComponent<Camera>()) c->fieldOfView = v->fieldOfView;
}

}  // namespace Varnok::Engine
