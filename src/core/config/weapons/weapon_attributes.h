#pragma once

#include "engine/content/fields.h"

namespace Zorvan3D {

// How far one owned weapon falls short of its model: a stat is its base times (1 - allowance). It is rolled when the
// weapon is obtained, and stored as JSON under these names.
struct AllowanceOfWeaponAttributes {
    void Describe(engine::Fields& fields) {
        ENGINE_FIELDS(fields, allowanceDamage, allowanceCritChange, allowanceCritDamage, allowanceAccuracy,
                      allowanceExplosionRadius);
    }

    float allowanceDamage = 0.f;
    float allowanceCritChange = 0.f;
    float allowanceCritDamage = 0.f;
    float allowanceAccuracy = 0.f;
    float allowanceExplosionRadius = 0.f;
};

// The stats of one weapon at one upgrade level, in the units of its WeaponBaseInfo.
struct Zorvan3D_WeaponAttributes {
    int mDamage = 0;
    int mDamageOverTime = 0;
    int mAMMO = 0;
    int mMultiBulletsInAShot = 0;
    int mMultiShotsInAWave = 0;
    float mAttackRange = 0.f;
    float mCooldown = 0.f;
    float mWaitDurationsForNextShotWave = 0.f;
    float mCritDamage = 0.f;
    float mCritChange = 0.f;
    float mMovementSpeedOfBullet = 0.f;
    float mRealizedRange = 0.f;
    float mForceOfFightOff = 0.f;
    float mAIMDurations = 0.f;
    float mAccuracy = 0.f;
    float mBulletAngle = 0.f;
    float mWaitDurationsForNextShot = 0.f;
    float mExplosionRadius = 0.f;
};

}  // namespace Zorvan3D
