#pragma once

#include "core/sound/audio_clip_data.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace Zorvan3D::inline Entity {

// What the furniture of an area shows and plays. Each part is one that its prop cannot work without.

void SetPartShown(engine::Ref<engine::SceneObject> part, bool isShown);
void SetPartShown(engine::Ref<engine::Component> part, bool isShown);
// Activates it, and plays it from the beginning.
void ShowAndReplay(engine::Ref<engine::ParticleSystem> effect);
void PlayPropSound(const Zorvan3D_AudioClipData& sound, const engine::SceneObject& prop, float pitch = 1.f);

// Spins are authored in degrees for each sixtieth of a second.
engine::Vector3 SpinOfThisFrame(engine::Vector3 speed);

}  // namespace Zorvan3D::inline Entity
