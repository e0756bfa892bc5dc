#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Zorvan3D::inline Utils {

// Objects that move and turn alike, along and about their own axes.
struct Zorvan3D_TransformEffects {
    void Describe(engine::Fields& fields) { ENGINE_FIELDS(fields, _effects, _delayTime, _movingSpeed, _rotationSpeed); }

    std::vector<engine::Ref<engine::SceneObject>> _effects;
    float _delayTime = 0.f;          // game time since the launch, not since the scene's start
    engine::Vector3 _movingSpeed;    // units a frame, at 60 frames a second
    engine::Vector3 _rotationSpeed;  // degrees, likewise
};

// Shows each group of objects when its time has come, and keeps it moving from then on.
class Zorvan3D_TransformEffectTrigger : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { ENGINE_FIELDS(fields, effects); }

private:
    void OnFrame() override { UpdateTransformEffect(); }

    void UpdateTransformEffect();

    std::vector<Zorvan3D_TransformEffects> effects;
};

}  // namespace Zorvan3D::inline Utils
