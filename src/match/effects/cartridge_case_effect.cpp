/*
 * Emits one casing particle per call, optionally turned to a heading first.
 */
#include "match/effects/cartridge_case_effect.h"

#include "engine/particles/particle_system.h"

namespace Zorvan3D {

ENGINE_REGISTER(Zorvan3D_CartridgeCaseEffectGameObject);

void Zorvan3D_CartridgeCaseEffectGameObject::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _psComponent);
    fields.Need(_psComponent);
}

void Zorvan3D_CartridgeCaseEffectGameObject::PlayDropCartridgeEffect() {
    _psComponent->Emit(1);
}

void Zorvan3D_CartridgeCaseEffectGameObject::PlayCartridgeEffectBasedOnDirection(float directionZ) {
    // Set before emitting, so that the new casing gets it: a heading of 30 gives 60 about the y
    // axis.
    _psComponent->SetStartRotation({0.f, 90.f - directionZ, 90.f});
    PlayDropCartridgeEffect();
}

}  // namespace Zorvan3D
