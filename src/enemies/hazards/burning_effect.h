#pragma once

#include "enemies/hazards/lasting_hazard.h"

namespace Zorvan3D::inline Entity {

// Burning or poisonous ground. Its first turn comes one countdown after it is lit, and it lasts that much longer.
class Zorvan3D_BurningEffect : public LastingHazard {
public:
    void Describe(engine::Fields& fields) override;

    // Its object must be active.
    void Activate(const Zorvan3D_DamageInfo& damageInfo, float burnRadius);

private:
    float _countdownEachTurnForBurn = 1.f;  // seconds
};

}  // namespace Zorvan3D::inline Entity
