#include "match/effects/disable_gameobject.h"

#include "core/utils/particles.h"

namespace Zorvan3D {

ENGINE_REGISTER(Zorva3D_DisableGameobject);

void Zorva3D_DisableGameobject::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _psComponent, _existDurations);
    fields.Need(_psComponent);
}

void Zorva3D_DisableGameobject::Setup(float existDurations, bool isAutoDisable) {
    _existDurations = existDurations;
    Setup(isAutoDisable);
}

void Zorva3D_DisableGameobject::Setup(bool isAutoDisable) {
    Zorvan3D_GameUtils::ReplayParticleSystemEffect(_psComponent);
    mIsCountingDown = isAutoDisable;
    if (isAutoDisable) CallAfter(_existDurations, [this] { Object().SetActive(false); });
}

// What it rode on was deactivated, which ends the countdown. It must not stay busy, nor come back with its carrier.
void Zorva3D_DisableGameobject::OnDisable() {
    if (std::exchange(mIsCountingDown, false)) Object().SetActive(false);
}

}  // namespace Zorvan3D
