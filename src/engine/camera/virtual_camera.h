#pragma once

#include "engine/camera/viewpoint.h"

namespace engine {

// Keeps a fixed offset from what it follows, turned as its own object is. A BoxConfiner on or above its object limits
// how far it follows, and a CameraNoise beside it shakes it. With nothing to follow it stays where it is.
class VirtualCamera : public Viewpoint {
public:
    void Describe(Fields& fields) override { ENGINE_OPTIONAL_FIELDS(fields, follow, offset, fieldOfView, damping); }

    Ref<SceneObject> Follow() const { return follow; }
    void SetFollow(Ref<SceneObject> target) { follow = target; }
    void SetOffset(const Vector3& worldOffset) { offset = worldOffset; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }

    Shot Advance(float seconds) override;

private:
    void Pursue(float seconds);

    Ref<SceneObject> follow;
    Vector3 offset;
    float fieldOfView = 45.f;
    float damping = 0.12f;  // seconds in which it makes up about two thirds of its lag

    std::optional<Vector3> mFocus;  // none until it has seen its target, which it then jumps to
};

}  // namespace engine
