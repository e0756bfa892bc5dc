/*
 * Sets up the match's cameras and shakes them on request. On creation the follow camera gets its
 * noise, silenced, and a first target; on the first frame it turns to the hero, both cameras take
 * their configured views, and the rig is given either the boss's introduction or the follow
 * camera. Shakes act on the follow camera's noise alone, and one timer ends each of them.
 */
#include "match/camera/camera_custom.h"

#include "core/config/level/camera_configuration.h"
#include "core/utils/vibration.h"
#include "enemies/bosses/base_boss.h"
#include "engine/camera/blend_list_camera.h"
#include "engine/camera/camera_noise.h"
#include "engine/camera/camera_rig.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "match/flow/hero_spawner.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorva3D_CameraCustom);

namespace {

void Aim(engine::VirtualCamera& camera, engine::Vector3 angles, engine::Vector3 offset, float fieldOfView) {
    camera.Object().SetEulerAngles(angles);
    camera.SetOffset(offset);
    camera.SetFieldOfView(fieldOfView);
}

}  // namespace

void Zorva3D_CameraCustom::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _cameraConfiguration, _noiseCustom, _followCamera, _bossCamera, _blendList);
    fields.Need(_cameraConfiguration, _noiseCustom, _followCamera, _bossCamera, _blendList);
}

void Zorva3D_CameraCustom::OnCreate() {
    mNoise = _followCamera->GetComponent<engine::CameraNoise>();
    mNoise->SetProfile(_noiseCustom);
    // Needs mNoise from above. With both gains at zero the profile is in place but moves nothing
    // until a shake.
    StopShaking();
    // The spawner is a provisional target; if no object is tagged "Player" on the first frame, it
    // remains the one followed.
    if (const auto spawner = engine::Find<Zorvan3D_HeroSpawner>()) SetFollowerForCamera(&spawner->Object());
}

// The confiner stays as the area fitted it on every screen, however tall: the lens keeps the width of a 9:16 picture
// and sees more ahead and behind on a taller one, so a confiner widened for it would show what lies beyond the walls.
void Zorva3D_CameraCustom::OnFirstFrame() {
    if (const auto hero = engine::FindWithTag("Player")) SetFollowerForCamera(hero);
    ApplyConfiguration();
    IntroduceBoss();
}

void Zorva3D_CameraCustom::SetFollowerForCamera(engine::Ref<engine::SceneObject> follower) {
    _followCamera->SetFollow(follower);
}

void Zorva3D_CameraCustom::ApplyConfiguration() {
    const Zorvan3D_CameraConfiguration& view = *_cameraConfiguration;
    Aim(*_followCamera, view.AngleCameraForHero(), view.OffsetCameraForHero(), view.FovCameraForHero());
    Aim(*_bossCamera, view.AngleCameraForBoss(), view.OffsetCameraForBoss(), view.FovCameraForBoss());
}

void Zorva3D_CameraCustom::IntroduceBoss() {
    const auto rig = GetComponent<engine::CameraRig>();
    if (const auto boss = engine::Find<Zorvan3D_BaseBoss>()) {
        _bossCamera->SetFollow(&boss->Object());
        rig->SetSolo(_blendList);
    } else {
        _blendList->SetEnabled(false);
        rig->SetSolo(_followCamera);
    }

    float seconds = 0.f;
    // Adds up the whole introduction: entries with blend 0 and hold 2, then blend 1.5 and hold 0,
    // give 3.5 seconds, after which the boss camera's object is switched off. The timer is set
    // with or without a boss.
    for (const auto& entry : _blendList->Entries()) seconds += entry.blend + entry.hold;
    CallAfter(seconds, [this] { _bossCamera->Object().SetActive(false); });
}

void Zorva3D_CameraCustom::ShakeCamera(float amplitudeGain, float shakeDurations, engine::Vector3 offset,
                                       float frequencyGain) {
    // A running shake keeps its own strength and end: during one of 0.5 seconds, a request at 0.2
    // changes nothing and doesn't vibrate.
    if (mShake.IsRunning()) return;
    mNoise->SetAmplitudeGain(amplitudeGain);
    mNoise->SetFrequencyGain(frequencyGain);
    mNoise->SetPivotOffset(offset);
    mShake = CallAfter(shakeDurations, [this] { StopShaking(); });
    Zorvan3D_Vibration::Vibrate();
}

void Zorva3D_CameraCustom::StopShaking() {
    // The pivot offset is left as it was, since the next accepted shake sets it again.
    mNoise->SetAmplitudeGain(0.f);
    mNoise->SetFrequencyGain(0.f);
}

}  // namespace Zorvan3D::inline Entity
