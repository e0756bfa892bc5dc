#include "core/utils/particles.h"

namespace Zorvan3D::Zorvan3D_GameUtils {

void SetUnscaleTimeForAllChildParticleSystems(engine::Ref<engine::SceneObject> parent, bool isRealTime) {
    for (const auto& system : parent->GetComponentsInChildren<engine::ParticleSystem>())
        system->SetRealTime(isRealTime);
}

// Many kinds go without some of their effects, and content leaves those null.
void ReplayParticleSystemEffect(engine::Ref<engine::ParticleSystem> effect) {
    if (effect) effect->Replay();
}

void ControlEnableEmissionModule(engine::Ref<engine::ParticleSystem> effect, bool isOn) {
    if (!effect) return;
    for (const auto& system : effect->Object().GetComponentsInChildren<engine::ParticleSystem>()) {
        system->SetEmission(isOn);
    }
}

}  // namespace Zorvan3D::Zorvan3D_GameUtils
