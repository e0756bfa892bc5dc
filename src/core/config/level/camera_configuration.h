#pragma once

#include "engine/base/math.h"
#include "engine/content/asset.h"

namespace Zorvan3D::inline Configuration {

// How the match camera looks at the hero and at a boss. Offsets are in world units, and angles in degrees.
class Zorvan3D_CameraConfiguration : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    engine::Vector3 OffsetCameraForBoss() const { return _offsetCameraForBoss; }
    engine::Vector3 AngleCameraForBoss() const { return _angleCameraForBoss; }
    engine::Vector3 OffsetCameraForHero() const { return _offsetCameraForHero; }
    engine::Vector3 AngleCameraForHero() const { return _angleCameraForHero; }
    float FovCameraForBoss() const { return _fovCameraForBoss; }
    float FovCameraForHero() const { return _fovCameraForHero; }

private:
    engine::Vector3 _offsetCameraForBoss;
    engine::Vector3 _angleCameraForBoss = {35.f, 0.f, 0.f};
    engine::Vector3 _offsetCameraForHero = {0.f, 36.3f, -38.4f};
    engine::Vector3 _angleCameraForHero = {35.f, 0.f, 0.f};
    float _fovCameraForBoss = 45.f;
    float _fovCameraForHero = 45.f;
};

}  // namespace Zorvan3D::inline Configuration
