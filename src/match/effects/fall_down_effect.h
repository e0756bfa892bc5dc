#pragma once

#include "engine/scene/component.h"

namespace engine {
class Rigidbody;
}

namespace Zorvan3D {

// The pieces of something broken. They scatter when it is activated, lie for a while, and then sink through the floor.
class Zorvan3D_FallDownEffect : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnEnable() override;
    void Scatter();
    engine::Routine SinkAndVanish();

    std::vector<engine::Ref<engine::Rigidbody>> _listChildRigidbodies;
    engine::Layer _layerMaskThatNotCollisionWithStaticMap;
    float _minForceSpeed = -50.f;
    float _maxForceSpeed = 50.f;
    float _minToggleSpeed = -50.f;  // of the spin
    float _maxTogglepeed = 50.f;
    float _waitDurationsToDisableChildGameobjects = 3.8f;
};

}  // namespace Zorvan3D
