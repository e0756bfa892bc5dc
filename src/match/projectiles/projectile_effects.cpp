/*
 * Places, shows and sounds the effects that projectiles leave behind, passing sound and shake on
 * to the shared sound manager and the camera.
 */
#include "match/projectiles/projectile_effects.h"

#include "core/sound/sound_manager.h"
#include "match/camera/camera_custom.h"
#include "match/effects/disable_gameobject.h"

namespace Zorvan3D::inline Entity {

void ShowAt(engine::SceneObject& effect, engine::Vector3 position) {
    // Moved first, so that it does not appear for a moment where it was last used.
    effect.SetPosition(position);
    effect.SetActive(true);
}

void ShowImpact(engine::Ref<Zorva3D_DisableGameobject> effect, engine::Vector3 position, engine::Vector3 flight) {
    // A flight along +x turns it to face -x.
    effect->Object().SetRotation(engine::LookRotation(-flight));
    ShowAt(effect->Object(), position);
    effect->Setup(true);
}

void PlaySoundAt(const Zorvan3D_AudioClipData& sound, engine::Vector3 position, float pitch) {
    Zorvan3D_SoundManager::Instance->Play2DEffectSound(sound, position, pitch);
}

void ShakeCameraForBlast(float intensity, float seconds, engine::Vector3 position) {
    constexpr float FREQUENCY_GAIN = 5.f;
    engine::Find<Zorva3D_CameraCustom>()->ShakeCamera(intensity, seconds, position, FREQUENCY_GAIN);
}

}  // namespace Zorvan3D::inline Entity
