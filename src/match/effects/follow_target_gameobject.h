#pragma once

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace Zorvan3D {

// A pooled effect that keeps beside a target for a while, without turning with it, and then deactivates itself. It
// stays where it is when the target is gone. One that was never set up ends on its first frame.
class Zorvan3D_FollowTargetGameobject : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Setup(engine::Ref<engine::SceneObject> target, float followDurations, engine::Vector3 followOffset);

private:
    void OnAfterFrame() override;
    void Follow();

    engine::Ref<engine::ParticleSystem> _psComponent;

    engine::Ref<engine::SceneObject> mTarget;
    engine::Vector3 mFollowOffset;
    float mFollowDurations = 0.f;
    float mStartFollowTime = 0.f;
};

}  // namespace Zorvan3D
