/*
 * Forwards shake requests to the camera component, adding a fixed frequency gain; the component is
 * looked up on the first frame, so requests must come after that.
 */
#include "match/camera/perlin_manager.h"

#include "engine/scene/scene.h"
#include "match/camera/camera_custom.h"

namespace Zorvan3D::inline Manager {

ENGINE_REGISTER(Zorvan3D_PerlinManager);

void Zorvan3D_PerlinManager::OnFirstFrame() {
    mCamera = engine::Find<Zorva3D_CameraCustom>();
}

void Zorvan3D_PerlinManager::ShakeCamera(float intensity, float shakeDurations) {
    constexpr float FREQUENCY_GAIN = 5.f;
    mCamera->ShakeCamera(intensity, shakeDurations, FREQUENCY_GAIN);
}

}  // namespace Zorvan3D::inline Manager
