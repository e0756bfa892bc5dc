/*
 * Turns the hero towards his locked enemy and fires in step with the attack clip. Attack chooses
 * the state and sets a held clip going; the animation events hold the clip, fire the shot and
 * close the pass. They meet in mIsAllowToContinueAttack, which CheckForContinuesAttack works out
 * from the time stamps that the other methods leave.
 */
#include "core/utils/aiming.h"
#include "enemies/base/base_enemy.h"
#include "engine/scene/time.h"
#include "match/hero/base_hero.h"
#include "match/weapons/base_weapon.h"

namespace Zorvan3D::inline Entity {
namespace {

constexpr float MAX_ALLOWABLE_ANGLE_TO_ATTACK = 30.f;  // degrees

}  // namespace

// The hero attacks only while it stands.
void Zorvan3D_BaseHero::Attack() {
    if (mUsingWeapon->IsLockedAttack()) return;
    if (mCurrentAnimationType == State::Idle) {
        // Aiming is timed from this change of state, so the stamp must be set before the check
        // reads it.
        mBeganTimeToAIM = engine::Time::Now();
        CheckForContinuesAttack();
        mCurrentAnimationType = State::Attack;
    }
    if (mCurrentAnimationType != State::Attack) return;
    Zorvan3D_GameUtils::RotateGameObject_OnlyAxisY(
        &Object(), mLockedEnemyTarget->Object().Position() - Object().Position(), _rotateSpeedWhenAttack);

    if (mUsingWeapon->RemainingAMMO() <= 0) {
        if (mIsEndedAttackProcess) DoActionsIfOverBullets();
    } else if (mUsingWeapon->IsWaitingForCooldownState()) {
        Enter(State::Idle);
    } else {
        // The release comes before Enter, which leaves a speed of zero alone: the other way round,
        // this step would play the clip without the weapon's own speed ratio.
        if (mIsAllowToContinueAttack) ControlPauseStateForAnimationToAimOrReloadAMMO(false);
        mIsAllowShowWarningNoAMMO = true;
        Enter(State::Attack);
    }
}

void Zorvan3D_BaseHero::CheckForContinuesAttack() {
    if (!mUsingWeapon) return;
    const float now = engine::Time::Now();
    const bool hasAimed =
        mUsingWeapon->WeaponKind() != WeaponKind::Snip || now - mBeganTimeToAIM >= mUsingWeapon->AIMDurations();
    // All the waits must be over together. With 2 seconds between waves and 0.5 between shots, a
    // wave that ended 1 second ago still blocks a shot whose own wait has passed.
    mIsAllowToContinueAttack =
        hasAimed && now - mBeganTimeToWaitForNextAttackWave >= mUsingWeapon->WaitDurationsForNextShotWave() &&
        now - mBeganTimeToWaitForNextAttack >= mUsingWeapon->TotalWaitDurationsForNextShot();
}

// One pass of the attack clip is one pull of the trigger. The clip is held here until the next shot is due.
void Zorvan3D_BaseHero::StartToRunAttackAnimation_AnimationEvent() {
    // The clip wraps once more after the pass that ended the attack.
    if (mCurrentAnimationType != State::Attack) return;
    mIsAimingTarget = true;
    mIsEndedAttackProcess = false;
    if (!mIsCanDoubleShot && !mIsAllowToContinueAttack) ControlPauseStateForAnimationToAimOrReloadAMMO(true);
}

void Zorvan3D_BaseHero::Attack_AnimationEvent() {
    mIsAimingTarget = false;
    if (mLockedEnemyTarget && mLockedEnemyTarget->IsDeath()) mLockedEnemyTarget = nullptr;
    if (!mLockedEnemyTarget || !IsFacing(*mLockedEnemyTarget) || !mUsingWeapon->IsReadyToFire()) return;

    mBeganTimeToWaitForNextAttack = engine::Time::Now();
    // No time has passed since the new stamp, so a positive wait between shots shuts the gate
    // until a later check.
    CheckForContinuesAttack();
    mIsAllowShowWarningNoAMMO = true;
    mUsingWeapon->FireAt(mLockedEnemyTarget);
    if (!mUsingWeapon->IsHoldingToReloadBullet()) ShowAMMO(mLoadoutButtonOfUsingWeapon, true);
}

void Zorvan3D_BaseHero::LastFrameOfAttack_AnimationEvent() {
    if (!mUsingWeapon) return;
    mRecentTimeForEndAttack = engine::Time::Now();
    // With three shots to a wave, the pass that finds the count at 3 resets it and starts the
    // longer wait.
    if (mUsingWeapon->CountAmountOfTimesForShotInAWave() >= mUsingWeapon->MultiShotsInAWave()) {
        mUsingWeapon->SetCountAmountOfTimesForShotInAWave(0);
        mBeganTimeToWaitForNextAttackWave = mRecentTimeForEndAttack;
    }
    mIsAllowToContinueAttack = false;
    mIsEndedAttackProcess = true;
    if (mUsingWeapon->RemainingAMMO() <= 0) DoActionsIfOverBullets();
}

// Height is left out, so an enemy above or below can still be faced. The limit holds to either
// side, which makes a cone 60 degrees wide.
bool Zorvan3D_BaseHero::IsFacing(const Zorvan3D_BaseEnemy& enemy) const {
    const engine::Vector3 bearing = engine::WithY(enemy.GetBodyPosition() - GetBodyPosition(), 0.f);
    return engine::Angle(bearing, Object().Forward()) <= MAX_ALLOWABLE_ANGLE_TO_ATTACK;
}

}  // namespace Zorvan3D::inline Entity
