/*
 * Describes a gadget's fields on top of those common to gear, and works out the drone's fire rate,
 * the one special parameter that is computed and not stored.
 */
#include "core/config/gears/gadget_attributes.h"

#include "core/utils/fire_rate.h"

namespace Zorvan3D::inline Configuration {

void GadgetAttributes::Describe(engine::Fields& fields) {
    // The common gear fields come from the base class, which has to be called by name here.
    IGearAttributes::Describe(fields);
    ENGINE_FIELDS(fields, _bonusAttackRange, _bonusAttackRangeAllowance, _reduceWeaponRealizedRange,
                  _reduceWeaponRealizedRangeAllowance, _bonusMagnetRange, _bonusMagnetRangeAllowance, _damage,
                  _attackRange, _multiShotsInAWave, _waitDurationsForNextShotWave, _waitDurationsForNextShot,
                  _followRange, _damageAllowance, _attackRangeAllowance, _followRangeAllowance);
}

float GadgetAttributes::GetValueOfSpecialParam_2() const {
    // Follows the shot count and both waits, so a change to any of the three changes the rate that
    // is shown for the gadget.
    return static_cast<float>(
        Zorvan3D_GameUtils::GetFireRate(_multiShotsInAWave, _waitDurationsForNextShotWave, _waitDurationsForNextShot));
}

}  // namespace Zorvan3D::inline Configuration
