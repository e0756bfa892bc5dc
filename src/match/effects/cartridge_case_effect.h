#pragma once

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace Zorvan3D {

// Throws out one spent casing for each shot.
class Zorvan3D_CartridgeCaseEffectGameObject : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void PlayDropCartridgeEffect();
    // Turns the casing to lie along a barrel with that heading, in degrees.
    void PlayCartridgeEffectBasedOnDirection(float directionZ);

private:
    engine::Ref<engine::ParticleSystem> _psComponent;
};

}  // namespace Zorvan3D
