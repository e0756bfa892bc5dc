#pragma once

#include "engine/scene/component.h"

namespace engine {
class BlendListCamera;
class CameraNoise;
class NoiseProfile;
class VirtualCamera;
}  // namespace engine

namespace Zorvan3D::inline Configuration {
class Zorvan3D_CameraConfiguration;
}

namespace Zorvan3D::inline Entity {

// Directs the camera rig on its object: it follows the hero, shows a boss first where there is one, and shakes. It has
// no slow motion of its own, since the hero and the bosses slow the game themselves and nothing else would call one;
// nor does another camera of the scene carry a mark, since nothing looks for one.
class Zorva3D_CameraCustom : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // Also vibrates the device. A shake that is asked for during another is dropped.
    void ShakeCamera(float amplitudeGain, float shakeDurations, engine::Vector3 offset, float frequencyGain);
    void ShakeCamera(float amplitudeGain, float shakeDurations, float frequencyGain) {
        ShakeCamera(amplitudeGain, shakeDurations, {}, frequencyGain);
    }
    void SetFollowerForCamera(engine::Ref<engine::SceneObject> follower);

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void ApplyConfiguration();
    void IntroduceBoss();
    void StopShaking();

    engine::Ref<Zorvan3D_CameraConfiguration> _cameraConfiguration;
    engine::Ref<engine::NoiseProfile> _noiseCustom;
    engine::Ref<engine::VirtualCamera> _followCamera;  // with a CameraNoise beside it
    engine::Ref<engine::VirtualCamera> _bossCamera;
    engine::Ref<engine::BlendListCamera> _blendList;  // the boss's introduction, which ends on the follow camera

    engine::Ref<engine::CameraNoise> mNoise;
    engine::RoutineHandle mShake;
};

}  // namespace Zorvan3D::inline Entity
