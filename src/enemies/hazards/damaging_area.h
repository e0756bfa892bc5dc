#pragma once

#include "enemies/hazards/lasting_hazard.h"

namespace Zorvan3D::inline Entity {

// The reach of a running blade: it cuts from the next frame on, at the pace that its owner gives.
class Zorvan3D_DamagingArea : public LastingHazard {
public:
    // Also activates its object.
    void Activate(const Zorvan3D_DamageInfo& damageInfo, float burnRadius, float countdownTimeForDamaigng,
                  float duration);

private:
    void HurtHero(Zorvan3D_BaseHero& hero) const override;
};

}  // namespace Zorvan3D::inline Entity
