#pragma once

#include "engine/particles/particle_system.h"

// Each of these leaves a missing effect alone, and reaches the systems on the active objects below it.
namespace Zorvan3D::Zorvan3D_GameUtils {

void SetUnscaleTimeForAllChildParticleSystems(engine::Ref<engine::SceneObject> parent, bool isRealTime);
void ReplayParticleSystemEffect(engine::Ref<engine::ParticleSystem> effect);
void ControlEnableEmissionModule(engine::Ref<engine::ParticleSystem> effect, bool isOn);

}  // namespace Zorvan3D::Zorvan3D_GameUtils
