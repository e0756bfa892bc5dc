#pragma once

#include "engine/scene/single_instance.h"

namespace Zorvan3D::inline Entity {
class Zorva3D_CameraCustom;
}

namespace Zorvan3D::inline Manager {

// Lets an enemy shake the camera without knowing it.
class Zorvan3D_PerlinManager : public engine::SingleInstance<Zorvan3D_PerlinManager> {
public:
    void ShakeCamera(float intensity, float shakeDurations);

private:
    void OnFirstFrame() override;

    engine::Ref<Zorva3D_CameraCustom> mCamera;
};

}  // namespace Zorvan3D::inline Manager
