#pragma once

#include "engine/particles/particle_system.h"

// Each reaches the systems on the object and the active objects below it. The two that take a system leave a missing
// one alone, since many kinds go without some of their effects; the object whose clock is switched is always there.
namespace Zorvan3D::Zorvan3D_GameUtils {

void SetUnscaleTimeForAllChildParticleSystems(engine::Ref<engine::SceneObject> parent, bool isRealTime);
void ReplayParticleSystemEffect(engine::Ref<engine::ParticleSystem> effect);
void ControlEnableEmissionModule(engine::Ref<engine::ParticleSystem> effect, bool isOn);

}  // namespace Zorvan3D::Zorvan3D_GameUtils
