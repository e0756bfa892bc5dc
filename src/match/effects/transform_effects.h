#pragma once

#include "engine/scene/component.h"

namespace Zorvan3D {

// A group of objects that appear at a moment of the game clock, and from then on drift and turn in their own space.
struct Zorvan3D_TransformEffects {
    void Describe(engine::Fields& fields) {
        ENGINE_FIELDS(fields, _effects, _delayTime, _movingSpeed, _rotationSpeed);
        fields.Need(_effects);
    }

    std::vector<engine::Ref<engine::SceneObject>> _effects;
    float _delayTime = 0.f;
    // Authored as a frame's worth at 60 frames a second, and taken by the frame's share of that, so that the drift is
    // the same at any frame rate.
    engine::Vector3 _movingSpeed;    // units
    engine::Vector3 _rotationSpeed;  // degrees
};

}  // namespace Zorvan3D
