/*
 * The turret attacks through its animator: while that is switched on the attack clip plays, and
 * the clip's events fire a barrel, count the pass and switch it off again. State control and
 * DoAnimation decide when it may run, from the state and from whether the attack is allowed and
 * locked on. What a shot launches is left to the derived kind, through Fire. Death stops the clip,
 * bursts the wreckage and freezes its pieces later.
 */
#include "enemies/stationary/turret.h"

#include "engine/animation/animator.h"
#include "engine/scene/time.h"

namespace Zorvan3D::inline Entity {

namespace {

constexpr float SIXTIETHS_IN_A_SECOND = 60.f;

}  // namespace

void Turret::Describe(engine::Fields& fields) {
    Zorvan3D_IdleEnemy::Describe(fields);
    mGun.Describe(fields);
    mWreckage.Describe(fields);
    ENGINE_FIELDS(fields, _tfmRotationAroundComponent, _tfmRotationDownUpComponent, _left, _right, _idleRotationSpeed,
                  _tfmPlinth, _plinthCollider);
    fields.Need(_tfmRotationAroundComponent, _tfmRotationDownUpComponent, _tfmPlinth, _plinthCollider);
}

void Turret::OnCreate() {
    Zorvan3D_IdleEnemy::OnCreate();
    mWreckage.HideEffects();
}

void Turret::OnFirstFrame() {
    Zorvan3D_IdleEnemy::OnFirstFrame();
    mGun.Prepare();
    _plinthCollider->SetEnabled(true);
}

void Turret::SetFiring(bool isFiring) const {
    mAnimationStateMachine->SetEnabled(isFiring);
}

void Turret::ControlTurretState() {
    // A switched-off animator plays no events, so the clip cannot restart itself; this switches it
    // back on once the next wave is allowed and the aim is locked.
    if (mCurrentState == State::Attack && IsReadyToAttack()) SetFiring(true);
    Zorvan3D_IdleEnemy::ControlTurretState();
}

void Turret::Idle() {
    mIsLockedTargetToAttack = false;
    // The speed is in degrees per sixtieth of a second, so the default 0.5 times 60 gives 30
    // degrees a second at any frame rate.
    _tfmRotationAroundComponent->Rotate(_idleRotationSpeed * SIXTIETHS_IN_A_SECOND * engine::Time::SmoothDelta());
}

void Turret::DoAnimation(State state, float speedAnim) {
    // Without the death check, a late call could switch the animator on again after DealthEffect
    // had stopped it.
    if (state != State::Attack || mIsDeath) return;
    SetFiring(IsReadyToAttack());
    mAnimationStateMachine->SetSpeed(PoseWeapon(state) * speedAnim);
}

void Turret::StartToRunAttackAnimation_AnimationEvent() {
    // Stops a pass that begins while attacking is not allowed. The state stays Attack, so
    // ControlTurretState can resume it.
    if (!mIsAllowToContinueAttack && mCurrentState == State::Attack) SetFiring(false);
}

void Turret::Attack_AnimationEvent() {
    const Barrel& barrel = mIsAttackByRightGun ? _right : _left;
    engine::SceneObject& muzzle = barrel._tfmPosShoot ? *barrel._tfmPosShoot : Object();
    // With no point to fire towards, the target lies one step ahead of the muzzle, so the shot
    // follows the turret's own forward before scatter.
    const engine::Vector3 target =
        barrel._tfmShootDirection ? barrel._tfmShootDirection->Position() : muzzle.Position() + Object().Forward();
    const engine::Vector3 direction = ScatteredDirection(muzzle.Position(), target);
    if (barrel._psCartridgeCaseEffect) {
        // The casings fly off square to the barrel's heading, in degrees, so that they follow the mount round.
        barrel._psCartridgeCaseEffect->PlayCartridgeEffectBasedOnDirection(muzzle.EulerAngles().y);
    }
    Fire(muzzle, direction);
    mGun.Flash(muzzle, direction);
    mIsAttackByRightGun = !mIsAttackByRightGun;
    FinishUncountedAttack();
}

void Turret::LastFrameOfAttack_AnimationEvent() {
    if (!CountAttack()) return;
    LookAgain();
    // Switched off last, so that nothing LookAgain does at once can leave the clip running.
    SetFiring(false);
}

void Turret::FallBackToIdle() {
    // DoAnimation ignores every state but Attack, so going idle would not stop the clip by itself.
    SetFiring(false);
    ChangeCurrentState(State::Idle);
}

void Turret::DealthEffect() {
    SetFiring(false);
    ControlChildRigibodies(true, false, true);
    mWreckage.Burst();
    _plinthCollider->SetEnabled(false);
    _tfmPlinth->SetActive(false);
    CallAfter(Wreckage::TUMBLING_SECONDS, [this] {
        mWreckage.HideEffects();
        for (const auto& piece : mWreckage.Pieces()) {
            // Made kinematic before collisions go: a piece still under physics would drop through
            // the ground without them.
            piece->SetKinematic(true);
            piece->SetDetectCollisions(false);
        }
    });
}

}  // namespace Zorvan3D::inline Entity
