/*
 * Puts slow, stun, poison, freeze and push-back on an enemy and takes them off again.
 * ActivateForAdverceEffect raises a flag and stores an end time, and BeingSlowed, BeingStuned and
 * BeingFreezed lower the flag once they are called after that time. Poison needs no flag, as its
 * hits are scheduled up front. A push lends the rigidbody to physics for a while, and the
 * navigation agent is given the same velocity.
 */
#include "enemies/base/base_enemy.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/time.h"
#include "match/effects/effect_manager.h"

namespace Zorvan3D::inline Entity {

namespace {

constexpr engine::Vector3 EFFECT_LIFT{0.f, 5.f, 0.f};

}  // namespace

void Zorvan3D_BaseEnemy::ActivateForAdverceEffect(const AdverseEffect& adverseEffect) {
    const auto effects = Zorvan3D_EffectManager::Instance;
    const float seconds = adverseEffect._existDurations;
    // The end counts from now and replaces the earlier one, so durations do not add up: 3 seconds
    // taken at 10 and again at 11 end at 14, not at 16.
    const float end = engine::Time::Now() + seconds;
    switch (adverseEffect._adverseEffectKind) {
        case AdverseEffectKind::None:
            break;
        case AdverseEffectKind::Slow:
            mBeingSlowed = true;
            mEndTimeForBeingSlowedState = end;
            // Worked out from the maximum and not from the current speed, so repeated slows do not
            // multiply: with a maximum of 40 and a value of 0.5, a second hit still gives 20.
            mCurrentRunningSpeed = mMaxRunningSpeed * adverseEffect._affectValue;
            break;
        case AdverseEffectKind::Stun:
            ClearPath();
            mBeingStuned = true;
            mEndTimeForBeingStunedState = end;
            if (!IsShowing(mTfmStunEffect)) {
                mTfmStunEffect =
                    effects->SpawnAndGetStunEffect(&Object(), seconds, GetOffsetToHeadPosition() + EFFECT_LIFT);
            }
            break;
        case AdverseEffectKind::PoisonTouch:
            // Rounded up, so 2.5 seconds give three hits, at 1, 2 and 3 seconds.
            Poison(adverseEffect, engine::CeilToInt(seconds));
            effects->SpawnPoisonTouchEffect(mRootBone ? mRootBone : &Object(), seconds, EFFECT_LIFT);
            break;
        case AdverseEffectKind::Freeze:
            ClearPath();
            mBeingFreezed = true;
            mEndTimeForBeingFreezedState = end;
            if (!IsShowing(mTfmFreezeEffect)) {
                mTfmFreezeEffect = effects->SpawnAndGetFreezeEffect(&Object(), seconds, engine::ZERO);
            }
            break;
    }
}

// Effects are pooled, so one that has run out here may be on someone else by now.
bool Zorvan3D_BaseEnemy::IsShowing(engine::Ref<engine::SceneObject> effect) const {
    return effect && effect->IsActive() && effect->IsInside(Object());
}

void Zorvan3D_BaseEnemy::Poison(const AdverseEffect& poison, int ticks) {
    const int damage = engine::ToInt(poison._affectValue);
    for (int second = 1; second <= ticks; ++second) {
        CallAfter(static_cast<float>(second), [this, damage] { BeingDamaged(damage); });
    }
}

void Zorvan3D_BaseEnemy::BeingFreezed() {
    // The call that finds the time over still pauses the animation. The pause is lifted later, by
    // ControlState in an attack or by DoAnimation for another state when no aim is held.
    ControlPauseStateForAnimationToAimOrReloadAMMO(true);
    mBeingFreezed = engine::Time::Now() <= mEndTimeForBeingFreezedState;
}

void Zorvan3D_BaseEnemy::BeingStuned() {
    DoAnimation(State::Idle, mRandomSpeedForIdleAnim);
    mBeingStuned = engine::Time::Now() <= mEndTimeForBeingStunedState;
}

void Zorvan3D_BaseEnemy::BeingSlowed() {
    mBeingSlowed = engine::Time::Now() <= mEndTimeForBeingSlowedState;
    // Full speed returns in the same call that finds the time over.
    if (!mBeingSlowed) mCurrentRunningSpeed = mMaxRunningSpeed;
}

engine::Routine Zorvan3D_BaseEnemy::AddForceToRigidbody(engine::Vector3 forceDirection, float force,
                                                        float waitDurations) {
    // While this is true, OnPhysicsStep copies the body's velocity to the agent. The body must
    // stop being kinematic before the impulse, since a kinematic one does not react to forces.
    mIsBeingFightOff = true;
    mRigidbody->SetUseGravity(false);
    mRigidbody->SetKinematic(false);
    mRigidbody->AddImpulse(engine::Normalized(forceDirection) * force);
    // At a high frame rate the push may be over before any physics step.
    CarryAgentAlong();
    co_await engine::Seconds(waitDurations);
    mIsBeingFightOff = false;
    mRigidbody->SetUseGravity(true);
    mRigidbody->SetKinematic(true);
}

void Zorvan3D_BaseEnemy::OnPhysicsStep() {
    if (mIsBeingFightOff) CarryAgentAlong();
}

void Zorvan3D_BaseEnemy::CarryAgentAlong() {
    if (HasAgent()) mNavigationAgent->SetVelocity(mRigidbody->Velocity());
}

}  // namespace Zorvan3D::inline Entity
