/*
 * Lights burning ground by fitting its object to the radius asked for, then leaves the turns and
 * the going out to LastingHazard.
 */
#include "enemies/hazards/burning_effect.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_BurningEffect);

void Zorvan3D_BurningEffect::Describe(engine::Fields& fields) {
    LastingHazard::Describe(fields);
    ENGINE_FIELDS(fields, _countdownEachTurnForBurn);
}

void Zorvan3D_BurningEffect::Activate(const Zorvan3D_DamageInfo& damageInfo, float burnRadius) {
    Resize(_burnRadius, burnRadius);
    const float turn = _countdownEachTurnForBurn;
    // With the default 4.5 and 1 seconds, turns come just after 1, 2, 3, 4 and 5 seconds, and it
    // goes out at 5.5.
    Begin(damageInfo, {.firstTurn = turn, .countdown = turn, .duration = _existDurations + turn});
}

}  // namespace Zorvan3D::inline Entity
