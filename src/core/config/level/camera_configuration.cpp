/*
 * Registers the match camera's settings as an asset and lists its offsets, angles and fields of
 * view for the engine.
 */
#include "core/config/level/camera_configuration.h"

namespace Zorvan3D::inline Configuration {

ENGINE_REGISTER(Zorvan3D_CameraConfiguration);

void Zorvan3D_CameraConfiguration::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _offsetCameraForBoss, _angleCameraForBoss, _offsetCameraForHero, _angleCameraForHero,
                  _fovCameraForBoss, _fovCameraForHero);
}

}  // namespace Zorvan3D::inline Configuration
