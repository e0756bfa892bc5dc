#pragma once

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace Zorvan3D {

// A pooled effect that plays where it is put, and deactivates itself when its time is over.
class Zorva3D_DisableGameobject : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // Without `isAutoDisable` it stays until somebody else deactivates it.
    void Setup(float existDurations, bool isAutoDisable);
    void Setup(bool isAutoDisable);
    float ExistDurations() const { return _existDurations; }

private:
    void OnDisable() override;

    engine::Ref<engine::ParticleSystem> _psComponent;
    float _existDurations = 0.f;  // seconds

    bool mIsCountingDown = false;
};

}  // namespace Zorvan3D
