/*
 * Small helpers shared by props and obstacles to show parts, replay effects, play sounds at a
 * prop's place and scale spins; parts are used without a null check.
 */
#include "enemies/props/prop_effects.h"

#include "core/sound/sound_manager.h"
#include "core/utils/particles.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/time.h"

namespace Zorvan3D::inline Entity {

void SetPartShown(engine::Ref<engine::SceneObject> part, bool isShown) {
    part->SetActive(isShown);
}

void SetPartShown(engine::Ref<engine::Component> part, bool isShown) {
    part->Object().SetActive(isShown);
}

void ShowAndReplay(engine::Ref<engine::ParticleSystem> effect) {
    SetPartShown(effect, true);
    Zorvan3D_GameUtils::ReplayParticleSystemEffect(effect);
}

void PlayPropSound(const Zorvan3D_AudioClipData& sound, const engine::SceneObject& prop, float pitch) {
    Zorvan3D_SoundManager::Instance->Play2DEffectSound(sound, prop.Position(), pitch);
}

engine::Vector3 SpinOfThisFrame(engine::Vector3 speed) {
    constexpr float STANDARD_FRAME_RATE = 60.f;
    // A speed of 2 gives 2 degrees at 60 frames a second and 4 at 30, so 120 degrees a second
    // either way.
    return speed * STANDARD_FRAME_RATE * engine::Time::SmoothDelta();
}

}  // namespace Zorvan3D::inline Entity
