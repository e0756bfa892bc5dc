/*
 * Holds the stats of a gadget and offers them in two ways. Code that knows it has a gadget reads
 * them by name, while code that holds only an IGearAttributes reads them by number through the
 * overrides. The plain parameters cover the hero's bonuses and the special ones cover the drone.
 */
#pragma once

#include "core/config/gears/gear_attributes.h"

namespace Zorvan3D::inline Configuration {

// A gadget extends the hero's reach, by fractions, and brings a drone, whose stats are its special parameters.
class GadgetAttributes : public IGearAttributes {
public:
    void Describe(engine::Fields& fields);

    float BonusAttackRange() const { return _bonusAttackRange; }
    float ReduceWeaponRealizedRange() const { return _reduceWeaponRealizedRange; }
    float BonusMagnetRange() const { return _bonusMagnetRange; }
    float Damage() const { return _damage; }
    float AttackRange() const { return _attackRange; }
    float MultiShotsInAWave() const { return _multiShotsInAWave; }
    float WaitDurationsForNextShotWave() const { return _waitDurationsForNextShotWave; }
    float WaitDurationsForNextShot() const { return _waitDurationsForNextShot; }
    float FollowRange() const { return _followRange; }

    // The numbers are a contract with the allowance getters below: a value and its allowance must
    // keep the same number, or a stat would be paired with the allowance of another.
    float GetValueOfParam_0() const override { return _bonusAttackRange; }
    float GetValueOfParam_1() const override { return _reduceWeaponRealizedRange; }
    float GetValueOfParam_2() const override { return _bonusMagnetRange; }
    float GetAllowanceOfParam_0() const override { return _bonusAttackRangeAllowance; }
    float GetAllowanceOfParam_1() const override { return _reduceWeaponRealizedRangeAllowance; }
    float GetAllowanceOfParam_2() const override { return _bonusMagnetRangeAllowance; }

    // The special parameters are numbered from 0 again, apart from the plain ones: 0 is damage
    // here, and the attack range bonus above.
    float GetValueOfSpecialParam_0() const override { return _damage; }
    float GetValueOfSpecialParam_1() const override { return _attackRange; }
    // Shots a minute.
    float GetValueOfSpecialParam_2() const override;
    float GetValueOfSpecialParam_3() const override { return _followRange; }
    // Number 2 is left to the base class, since the fire rate is derived from three fields and has
    // no allowance field of its own.
    float GetAllowanceOfSpecialParam_0() const override { return _damageAllowance; }
    float GetAllowanceOfSpecialParam_1() const override { return _attackRangeAllowance; }
    float GetAllowanceOfSpecialParam_3() const override { return _followRangeAllowance; }

private:
    float _bonusAttackRange = 0.f;
    float _bonusAttackRangeAllowance = 0.f;
    float _reduceWeaponRealizedRange = 0.f;
    float _reduceWeaponRealizedRangeAllowance = 0.f;
    float _bonusMagnetRange = 0.f;
    float _bonusMagnetRangeAllowance = 0.f;
    float _damage = 0.f;
    float _attackRange = 0.f;  // cells
    // A count of shots, though kept as a float. Together with the two waits below it feeds the
    // fire rate.
    float _multiShotsInAWave = 0.f;
    float _waitDurationsForNextShotWave = 0.f;  // seconds
    float _waitDurationsForNextShot = 0.f;      // seconds
    float _followRange = 0.f;                   // cells
    // The allowances of the drone's stats, which pair with the special parameters 0, 1 and 3.
    float _damageAllowance = 0.f;
    float _attackRangeAllowance = 0.f;
    float _followRangeAllowance = 0.f;
};

}  // namespace Zorvan3D::inline Configuration
