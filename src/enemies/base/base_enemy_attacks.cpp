#include "enemies/base/base_enemy.h"
#include "engine/scene/time.h"

namespace Zorvan3D::inline Entity {

namespace {

constexpr float PITCH_OF_EVERY_SECOND_ATTACK = 1.25f;

}  // namespace

void Zorvan3D_BaseEnemy::CheckForContinuesAttack() {
    const float now = engine::Time::Now();
    mIsAllowToContinueAttack = now - mStartTimeToWaitForNextAttack >= mWaitForNextAttack &&
                               now - mStartTimeToWaitForNextAttackWave >= mWaitForNextAttackWave;
}

void Zorvan3D_BaseEnemy::PlaySoundForHitTargetByNormalAttack() {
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
    if (mCountAmountOfTimesForAttackInAWave >= mMultiShotsInAWave) {
        mCountAmountOfTimesForAttackInAWave = 0;
        mStartTimeToWaitForNextAttackWave = engine::Time::Now();
        ChangeCurrentState(State::ReloadAttack);
    }
    SetLockRotationWhileAttack(false);
}

void Zorvan3D_BaseEnemy::CompletedForReloadAttackAndCheckNextState_Animation() {
    if (!mHero) return;
    if (!_isMustBeReloadedAttackUntilContinueChase && !CanAttackHero()) return StartRunning();
    ChangeCurrentState(State::ReloadAttack);
}

void Zorvan3D_BaseEnemy::EndReloadAttack_AnimationEvent() {
    if (mHero) AttackOrChase();
}

}  // namespace Zorvan3D::inline Entity
