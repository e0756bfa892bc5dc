#pragma once

#include "core/sound/audio_clip_data.h"
#include "engine/scene/scene.h"

namespace Zorvan3D {
class Zorva3D_DisableGameobject;
}

// What projectiles show and sound besides themselves. The sound service and the area's camera are there all through
// play, and the effects are needed by their templates, so none of these looks first whether its piece is missing.
namespace Zorvan3D::inline Entity {

// An inactive copy of a template, which is a root of the scene and so outlives the flight. None for a template that a
// kind may go without, such as a grenade's burning ground.
template <class T>
engine::Ref<T> MakeSpare(engine::Ref<T> original) {
    if (!original) return nullptr;
    const engine::Ref<T> copy = engine::Instantiate(original);
    copy->Object().SetActive(false);
    return copy;
}

void ShowAt(engine::SceneObject& effect, engine::Vector3 position);
// It faces back along the flight, and puts itself away.
void ShowImpact(engine::Ref<Zorva3D_DisableGameobject> effect, engine::Vector3 position, engine::Vector3 flight);
void PlaySoundAt(const Zorvan3D_AudioClipData& sound, engine::Vector3 position, float pitch = 1.f);
void ShakeCameraForBlast(float intensity, float seconds, engine::Vector3 position);

}  // namespace Zorvan3D::inline Entity
