/*
 * Runs the enemy's state machine and keeps the animator in step with it. ControlState acts on
 * mCurrentState, and ChangeCurrentState is where the enemy's own death, and after it the hero's,
 * overrides the state asked for. DoAnimation poses the weapon, passes the state to the animator
 * and sets its speed. A speed of zero also serves as the mark of a paused animation, so code that
 * writes the speed must respect it.
 */
#include "core/utils/lookup.h"
#include "enemies/base/base_enemy.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation_agent.h"

namespace Zorvan3D::inline Entity {

void Zorvan3D_BaseEnemy::ControlState() {
    switch (mCurrentState) {
        case State::Idle:
            // This may change the state, yet the Idle animation is still requested below; the new
            // state is acted on at the next call.
            Idle();
            DoAnimation(State::Idle, mRandomSpeedForIdleAnim);
            break;
        case State::Walk:
            PatrolWhenJustNotDetectedTarget();
            DoAnimation(State::Walk, 1.f);
            break;
        case State::Running:
            // The legs slow down with the enemy: 20 out of a maximum of 40 plays at half speed. A
            // maximum of zero plays at 1 and avoids the division.
            DoAnimation(State::Running, mMaxRunningSpeed > 0.f ? mCurrentRunningSpeed / mMaxRunningSpeed : 1.f);
            // One that has lost the hero, say while it rolled past him as he hid, looks for him on patrol.
            if (mIsDetectedTarget) {
                ChaseTargetWhenJustDetected();
            } else {
                SwitchToIdleOrWalkStateIfHasNotPathOrHeroIsInvisibling();
            }
            break;
        case State::Attack:
            if (!mIsLockRotation) TurnToHero();
            ClearPath();
            // DoAnimation does not lift a pause for Attack, so it has to be lifted here once the
            // attack may go on.
            if (mIsAllowToContinueAttack) ControlPauseStateForAnimationToAimOrReloadAMMO(false);
            DoAnimation(State::Attack, 1.f);
            break;
        case State::ReloadAttack:
            TurnToHero();
            DoAnimation(State::ReloadAttack, 1.f);
            break;
        case State::Jump:
            // Cleared before the routine starts, or the next call would find Jump again and start
            // a second one over the first.
            mCurrentState = State::None;
            StartRoutine(Jump());
            break;
        default:
            break;
    }
}

void Zorvan3D_BaseEnemy::ChangeCurrentState(State newState) {
    if (mIsDeath) {
        mCurrentState = State::Death;
        ControlPauseStateForAnimationToAimOrReloadAMMO(false);
    } else if (IsHeroDead()) {
        // The requested state is dropped: while the hero is dead, a living enemy goes back to the
        // state it began with.
        ReturnToBeganState();
    } else {
        mCurrentState = newState;
    }
}

void Zorvan3D_BaseEnemy::ReturnToBeganState() {
    if (HasAgent()) {
        // An enemy that began by walking keeps its agent running, since it is sent to mIdlePos_0
        // below.
        if (mBeganState != State::Walk) mNavigationAgent->SetStopped(true);
        mIsDetectedTarget = false;
    }
    mCurrentState = mBeganState;
    if (mCurrentState == State::Walk) {
        mPatrolDestination = mIdlePos_0;
        Walk(mIdlePos_0);
    }
    DoAnimation(mCurrentState, mRandomSpeedForIdleAnim);
}

void Zorvan3D_BaseEnemy::DoAnimation(State state, float speedAnim) {
    // Attack is left out so that an animation paused for aiming is not set going again by each
    // request for the same state.
    if (state != State::Attack && !IsHoldingAim()) ControlPauseStateForAnimationToAimOrReloadAMMO(false);
    if (mIsDeath) state = State::Death;
    const float factor = PoseWeapon(state);
    // The enum's number goes straight to the animator, so the values of State must match those its
    // transitions expect.
    mAnimationStateMachine->SetInteger(engine::Animator::STATE_PARAMETER, static_cast<int>(state));
    // Writing a speed during a pause would end it, because the pause is nothing but a speed of
    // zero.
    if (IsEndedForPauseAnimState() && CanChangeAnimationSpeed()) mAnimationStateMachine->SetSpeed(factor * speedAnim);
}

bool Zorvan3D_BaseEnemy::CanChangeAnimationSpeed() const {
    return !mAnimationStateMachine->IsInTransition();
}

float Zorvan3D_BaseEnemy::PoseWeapon(State state, float extraSeconds) {
    const auto* setup =
        FindBy(_listWeaponSetupForEachAnimationType, &WeaponSetupForEachAnimationType::_stateAnim, state);
    if (!setup) return 1.f;
    if (setup->_isChangedPositionAndRotationOfWeapon && _tfmWeapon) {
        _tfmWeapon->SetLocalPosition(setup->_localPosition);
        _tfmWeapon->SetLocalEulerAngles(setup->_localEulerAngles);
    }
    if (!setup->_isOverridedAnimSpeed || setup->_animClipDuration == 0.f) return 1.f;
    // Stretches or squeezes the clip to the wanted time: a clip of 2 seconds with a duration of 1
    // gives a factor of 2, and one extra second brings it back to 1.
    return mAnimationStateMachine->ClipLength() / (setup->_animClipDuration + extraSeconds);
}

void Zorvan3D_BaseEnemy::ControlPauseStateForAnimationToAimOrReloadAMMO(bool isPause) {
    // A dead enemy cannot be paused, so its death animation always gets a speed of 1 here.
    mAnimationStateMachine->SetSpeed(isPause && !mIsDeath ? 0.f : 1.f);
}

bool Zorvan3D_BaseEnemy::IsEndedForPauseAnimState() const {
    return mAnimationStateMachine->Speed() > 0.f;
}

}  // namespace Zorvan3D::inline Entity
