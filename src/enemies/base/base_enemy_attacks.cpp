/*
 * Paces attacks in waves, driven by clip events. The start event pauses the clip if the waits are
 * not over, the attack event sounds and counts the attack, and the last frame moves to the reload
 * once the wave is full. CheckForContinuesAttack turns the two stored start times into the
 * permission that the start event reads.
 */
#include "core/utils/aiming.h"
#include "core/utils/units.h"
#include "enemies/base/base_enemy.h"
#include "engine/scene/time.h"

namespace Zorvan3D::inline Entity {

using namespace Zorvan3D_GameUtils;

namespace {

constexpr int EXACT_ACCURACY = 1000;
constexpr float PITCH_OF_EVERY_SECOND_ATTACK = 1.25f;

}  // namespace

Zorvan3D_DamageInfo Zorvan3D_BaseEnemy::GetDamageInfo(bool isDamageCausedByMelee) const {
    Zorvan3D_DamageInfo damageInfo;
    damageInfo.mImmediateDamage = mDamage;
    damageInfo.mDamageOverTime = mDamageOverTime;
    damageInfo.mIsDamageCausedByMelee = isDamageCausedByMelee;
    return damageInfo;
}

engine::Vector3 Zorvan3D_BaseEnemy::ScatteredDirection(engine::Vector3 origin, engine::Vector3 target) const {
    // Full accuracy skips the random jerk. The result is the plain difference, so its length is
    // the distance to the target and not 1.
    if (mAccuracy == EXACT_ACCURACY) return target - origin;
    return GetRandomDirectionWithAJerkAngle(origin, target, GetRandomJerkAngleForWeapon(static_cast<float>(mAccuracy)));
}

float Zorvan3D_BaseEnemy::ExplosionRadius() const {
    return GetRealDistanceFromCellDistance(LevelInfo().ExplosionRadius());
}

void Zorvan3D_BaseEnemy::CheckForContinuesAttack() {
    const float now = engine::Time::Now();
    // Both waits must be over. With waits of 0.1 and 0.5 seconds that both start at 10.0, attacks
    // resume at 10.5. The start times of minus infinity set by Resetup pass at once.
    mIsAllowToContinueAttack = now - mStartTimeToWaitForNextAttack >= mWaitForNextAttack &&
                               now - mStartTimeToWaitForNextAttackWave >= mWaitForNextAttackWave;
}

void Zorvan3D_BaseEnemy::PlaySoundForHitTargetByNormalAttack() {
    // Attack_AnimationEvent raises the count after the sound, so a wave's attacks are heard at
    // pitch 1, 1.25, 1 and so on.
    const bool isOdd = mCountAmountOfTimesForAttackInAWave % 2 != 0;
    PlaySound(_audioclipForHitTarget, isOdd ? PITCH_OF_EVERY_SECOND_ATTACK : 1.f);
}

void Zorvan3D_BaseEnemy::StartToRunAttackAnimation_AnimationEvent() {
    if (!mIsAllowToContinueAttack && mCurrentState == State::Attack) {
        ControlPauseStateForAnimationToAimOrReloadAMMO(true);
    }
    SetLockRotationWhileAttack(false);
}

void Zorvan3D_BaseEnemy::FinishUncountedAttack() {
    PlaySoundForHitTargetByNormalAttack();
    mStartTimeToWaitForNextAttack = engine::Time::Now();
}

void Zorvan3D_BaseEnemy::Attack_AnimationEvent() {
    FinishUncountedAttack();
    ++mCountAmountOfTimesForAttackInAWave;
}

void Zorvan3D_BaseEnemy::LastFrameOfAttack_AnimationEvent() {
    // In a wave of three, the third attack brings the count to 3, and this frame resets it and
    // starts the longer wait. With a lower count the state is left as it is.
    if (mCountAmountOfTimesForAttackInAWave >= mMultiShotsInAWave) {
        mCountAmountOfTimesForAttackInAWave = 0;
        mStartTimeToWaitForNextAttackWave = engine::Time::Now();
        ChangeCurrentState(State::ReloadAttack);
    }
    SetLockRotationWhileAttack(false);
}

void Zorvan3D_BaseEnemy::CompletedForReloadAttackAndCheckNextState_Animation() {
    // Only an enemy that need not finish its reload, and cannot reach the hero now, goes straight
    // back to running.
    if (!_isMustBeReloadedAttackUntilContinueChase && !CanAttackHero()) return StartRunning();
    ChangeCurrentState(State::ReloadAttack);
}

void Zorvan3D_BaseEnemy::EndReloadAttack_AnimationEvent() {
    AttackOrChase();
}

}  // namespace Zorvan3D::inline Entity
