#pragma once

#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
}

namespace Zorvan3D {

// The mark on the ground under an incoming explosive. It grows to the blast's radius, and deactivates itself as soon
// as the projectile's object is inactive.
class Zorvan3D_WarningAreaOfExplosion : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Setup(float radius, engine::Ref<engine::SceneObject> projectile, engine::Vector3 position);
    float Radius() const { return mRadius; }

private:
    void OnCreate() override;
    void OnFrame() override;

    float _speedLerp = 1.f;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;  // its own, when null
    bool _isLerpSpriteColor = false;                      // it fades as it grows

    engine::Ref<engine::SceneObject> mTarget;
    float mRadius = 0.f;
    engine::Vector3 mNewLocalScale;
};

}  // namespace Zorvan3D
