// Virtual cameras: a VirtualCamera places itself after a target (follow, at an offset), turns to
// look at one, or frames a TargetGroup (its weighted centre, far enough back that every member's
// radius fits the lens); a CameraBrain on a real camera copies the live virtual camera (the enabled
// one of the highest priority, the latest enabled on a tie) and its lens every frame, late.
#pragma once

#include <vector>

#include "platform/engine/Scene3D.h"

namespace Varnok::Engine {

class TargetGroup : public Component {
public:
    struct Member {
        GameObject* target = nullptr;
        float weight = 1;
        float radius = 0;
    };
    std::vector<Member> members;
    void AddMember(GameObject* target, float weight, float radius);
    void RemoveMember(GameObject* target);
    void Clear() { members.clear(); }
    bool IsEmpty() const;
    // The weighted centre of the live members (the group's own position when none).
    Vec3 Center() const;
    // The radius of a sphere round the centre holding every member with its radius.
    float Radius() const;
};

class VirtualCamera : public Component {
public:
    int priority = 10;
    GameObject* follow = nullptr;
    GameObject* lookAt = nullptr;
    TargetGroup* group = nullptr;  // framed when set (instead of follow and look-at)
    Vec3 followOffset{0, 5, -10};
    float fieldOfView = 60;
    float framingPadding = 1.2f;
    // Places the camera's own object now (the brain calls it too, so the order of late updates
    // does not matter).
    void UpdatePose();
    void OnEnable() override;
    void LateUpdate() override { UpdatePose(); }
    int64_t enabledAt() const { return enabledAt_; }

private:
    int64_t enabledAt_ = 0;
};

class CameraBrain : public Component {
public:
    VirtualCamera* live() const;
    void LateUpdate() override;
};

}  // namespace Varnok::Engine
