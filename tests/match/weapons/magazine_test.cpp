/*
 * Follows a three-round magazine through firing, free shots, reloading by a hold and its
 * two-second cooldown, checking rounds left and readiness as the clock moves.
 */
#include "match/weapons/weapon_test.h"

namespace Zorvan3D {
namespace {

using Magazine = WeaponTest;

TEST_F(Magazine, RefillsAfterItsCooldownOfGameTimeEvenWhenHidden) {
    Arm({});
    Shoot(4);
    EXPECT_EQ(NotedBullet::sLaunches.size(), 3u);
    mWeapon->ControlShowForThisWeapon(false);
    RunSeconds(1.9f);
    // At scale 0 the second that runs adds nothing to the 1.9 already waited; the last 0.2
    // completes the two.
    engine::Time::SetScale(0.f);
    RunSeconds(1.f);
    EXPECT_FALSE(mWeapon->IsReadyToFire());
    engine::Time::SetScale(1.f);
    RunSeconds(0.2f);
    EXPECT_TRUE(mWeapon->IsReadyToFire());
    EXPECT_EQ(mWeapon->RemainingAMMO(), 3);
}

TEST_F(Magazine, ADoubleShotIsFreeAndUncounted) {
    Arm({.weapon = {{"DoubleShot", "AffectImmediate", 1.f}}});
    Shoot(4);
    // Four shots pay for two rounds, and the free ones stay out of the count as well.
    EXPECT_EQ(mWeapon->RemainingAMMO(), 1);
    EXPECT_EQ(mWeapon->CountAmountOfTimesForShotInAWave(), 2);
}

TEST_F(Magazine, APreservedShotIsFreeButCounted) {
    Arm({.weapon = {{"ChanceToPreserveAMMO", "AffectImmediate", 1.f}}});
    Shoot(4);
    EXPECT_EQ(mWeapon->RemainingAMMO(), 3);
    EXPECT_EQ(mWeapon->CountAmountOfTimesForShotInAWave(), 4);
}

TEST_F(Magazine, OnlyAFullHoldRefillsItAndThatCostsACooldown) {
    Arm({});
    Shoot();
    mWeapon->SetIsHoldingToReloadBullet(true);
    RunSeconds(0.7f);
    // Letting go discards the first 0.7 seconds; otherwise the two holds would add up to 1.4 and
    // refill the magazine.
    mWeapon->SetIsHoldingToReloadBullet(false);
    mWeapon->SetIsHoldingToReloadBullet(true);
    RunSeconds(0.7f);
    EXPECT_EQ(mWeapon->RemainingAMMO(), 2);

    RunSeconds(0.2f);
    EXPECT_EQ(mWeapon->RemainingAMMO(), 3);
    RunSeconds(1.8f);
    EXPECT_FALSE(mWeapon->IsReadyToFire());
    RunSeconds(0.2f);
    EXPECT_TRUE(mWeapon->IsReadyToFire());
}

TEST_F(Magazine, RunningDryDuringAHoldCostsOneCooldownOnly) {
    Arm({});
    Shoot(2);
    mWeapon->SetIsHoldingToReloadBullet(true);
    Shoot();
    // Had the hold restarted the cooldown on completing, the weapon would still be waiting at 2.1
    // seconds.
    RunSeconds(2.1f);
    EXPECT_TRUE(mWeapon->IsReadyToFire());
}

}  // namespace
}  // namespace Zorvan3D
