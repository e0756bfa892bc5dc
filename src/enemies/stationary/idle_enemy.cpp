/*
 * Gives an enemy that stays in one place its own frame loop: find the hero, attack, count the
 * shots of a wave, look again. OnFrame here does not call the one of the base; it aims while the
 * state is Attack, and searches and idles otherwise. The flags for detection and lock are shared
 * by these steps, and CountAttack clears both at the end of a wave.
 */
#include "enemies/stationary/idle_enemy.h"

#include "core/utils/aiming.h"
#include "enemies/base/line_of_sight.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/scene/time.h"
#include "match/flow/gameplay_manager.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

void Zorvan3D_IdleEnemy::Describe(engine::Fields& fields) {
    Zorvan3D_BaseEnemy::Describe(fields);
    ENGINE_FIELDS(fields, _tfmEye, _aimRotationSpeed, _maxAngleToAllowTurretCanLockTarget,
                  _waitDurationsForSwitchToIdleState, _heightSize, _widthSize, _audioClipIfBeDestroyed);
    fields.Need(_tfmEye);
}

void Zorvan3D_IdleEnemy::OnCreate() {
    Zorvan3D_BaseEnemy::OnCreate();
    mEnemyHeight = _heightSize;
    mEnemyWidth = _widthSize;
    _isChaseBetweenPoints = false;
}

// An agent would let crowds push it off its plinth.
void Zorvan3D_IdleEnemy::Resetup() {
    Zorvan3D_BaseEnemy::Resetup();
    if (mNavigationAgent) mNavigationAgent->SetEnabled(false);
}

void Zorvan3D_IdleEnemy::OnFrame() {
    if (mIsDeath) return;
    ControlNavigatorSymbolWhenOutside();
    CheckForStateOfLockingTargetToAttack();
    CheckForContinuesAttack();
    ControlTurretState();
}

void Zorvan3D_IdleEnemy::ControlTurretState() {
    if (mCurrentState == State::Attack) return AimTarget();
    // The search may enter the attack state, and Idle still runs after it in this frame, so an
    // override of Idle must allow for that.
    CheckForStateOfDetectingTarget();
    Idle();
}

void Zorvan3D_IdleEnemy::ChangeCurrentState(State newState) {
    // Death wins over each request, chasing and other states are ignored, and a dead hero turns an
    // attack into idling.
    if (mIsDeath) {
        mCurrentState = State::Death;
    } else if (newState == State::Idle || newState == State::Attack) {
        mCurrentState = IsHeroDead() ? State::Idle : newState;
    }
}

bool Zorvan3D_IdleEnemy::IsHeroWithin(float distance) const {
    return GroundDistance(Object().Position(), mHero->Object().Position()) <= distance;
}

void Zorvan3D_IdleEnemy::CheckForStateOfDetectingTarget() {
    const auto hub = Zorvan3D_GameplayManager::Instance;
    if (IsHeroInvisible() || IsHeroDead() || !hub->IsReadyToPlay() || mIsDeath) return;

    const engine::Vector3 eye = GetPositionToCastARay();
    const engine::Vector3 target = GetTargetCastingPosition();
    const float distance = GroundDistance(eye, target);
    const bool isInView = distance < mRangeView;
    // A hero near enough but outside the viewing angle leaves the flag as it was, so one already
    // noticed stays noticed; one beyond the range clears it below.
    if (isInView && !Zorvan3D_GameUtils::IsLessThan_CompareArcDistance_3D(_tfmEye, &mHero->Object(), mAngleView))
        return;

    mIsDetectedTarget = isInView && !CheckCollisionWithStaticMapViaPhysicCast(eye, target, distance);
    if (!mIsDetectedTarget || distance >= mRangeAttack) return;
    ChangeCurrentState(State::Attack);
    DoAnimation(State::Attack, 1.f);
}

void Zorvan3D_IdleEnemy::CheckForStateOfLockingTargetToAttack() {
    // The lock holds until CountAttack clears it, even if the hero moves out of the angle.
    if (mIsLockedTargetToAttack) return;
    if (!mIsDetectedTarget && !IsHeroWithin(mRangeAttack)) return;
    const float offAim = GroundAngle(_tfmEye->Forward(), mHero->Object().Position() - Object().Position());
    mIsLockedTargetToAttack = offAim < _maxAngleToAllowTurretCanLockTarget;
}

bool Zorvan3D_IdleEnemy::CountAttack() {
    // With three shots to a wave, the calls give false, false, true, and the third resets the
    // count for the next wave.
    if (++mCountAmountOfTimesForAttackInAWave < mMultiShotsInAWave) return false;
    mIsDetectedTarget = mIsLockedTargetToAttack = false;
    mCountAmountOfTimesForAttackInAWave = 0;
    mStartTimeToWaitForNextAttackWave = engine::Time::Now();
    return true;
}

void Zorvan3D_IdleEnemy::LookAgain() {
    CheckForStateOfDetectingTarget();
    if (!mIsDetectedTarget)
        CallAfter(_waitDurationsForSwitchToIdleState, [this] {
            // One killed meanwhile keeps the pace of its death clip.
            if (!mIsDeath) FallBackToIdle();
        });
}

void Zorvan3D_IdleEnemy::SetupToChaseTargetIfTeammateBeingAttacked() {
    // A second alarm, or one for a hero already noticed, leaves the state alone.
    if (!std::exchange(mIsDetectedTarget, true)) ChangeCurrentState(State::Attack);
}

void Zorvan3D_IdleEnemy::BeingAttacked(Zorvan3D_DamageInfo damageInfo) {
    Zorvan3D_BaseEnemy::BeingAttacked(std::move(damageInfo));
    // The hit may have killed it, and the attack pose must not replace the death clip.
    if (mIsDeath) return;
    ChangeCurrentState(State::Attack);
    DoAnimation(State::Attack, 1.f);
}

void Zorvan3D_IdleEnemy::ActivateForAdverceEffect(const AdverseEffect& adverseEffect) {
    if (adverseEffect._adverseEffectKind != AdverseEffectKind::PoisonTouch) return;
    // Rounded up and less one: durations of 3.5 and 4 both give 3.
    Poison(adverseEffect, engine::CeilToInt(adverseEffect._existDurations) - 1);
}

void Zorvan3D_IdleEnemy::Dealth() {
    PlaySound(_audioClipIfBeDestroyed);
    // Takes effect only with mIsDeath already set, since ChangeCurrentState ignores Death for a
    // living one.
    ChangeCurrentState(State::Death);
    DealthEffect();
    LeaveTheMatch();
    SpawnLootItems();
}

}  // namespace Zorvan3D::inline Entity
