/*
 * Takes a log through rest, warning, rolling and breaking, one way only. OnPhysicsStep waits for
 * the hero, then calls Move on each step, whose clock starts below zero so that the log first
 * shudders on the spot. Two routines run beside it, one for the shudder and one that starts the
 * spin and the dust. Once mIsStoppedMovement is raised, movement and damage end, and a spin still
 * to come is dropped.
 */
#include "enemies/obstacles/rolling_wood.h"

#include "enemies/base/line_of_sight.h"
#include "enemies/props/prop_effects.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/tween/transform_tweens.h"
#include "match/effects/effect_random.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_RollingWood);

namespace {

constexpr float SHUDDER_DISTANCE = 1.2f;
constexpr float SHUDDER_DEGREES = 1.5f;
constexpr int JOLTS_PER_SECOND = 200;
constexpr float SPIN_DELAY = 0.5f;     // seconds after it sets off
constexpr float KNOCKED_SPIN = 0.5f;   // radians a second
constexpr float BLOCKED_SHARE = 0.1f;  // of its speed
constexpr float BREAKING_SECONDS = 2.f;

}  // namespace

void Zorvan3D_RollingWood::Describe(engine::Fields& fields) {
    Zorvan3D_Obstacle::Describe(fields);
    ENGINE_FIELDS(fields, _distanceToActiveFollowAxis_Z, _distanceToActiveFollowAxis_X, _movementSpeed,
                  _maxDistanceToBeBraked, _customGravity, _maxRotationSpeed, _tfmBody, _layerMaskCanDamaging,
                  _tfmCapsuleCollider_StartPoint, _tfmCapsuleCollider_EndPoint, _capsuleRadius);
    ENGINE_FIELDS(fields, _psDirtyEffectWhileMoving, _templateBreakingEffect, _durationsForWarningState,
                  _durationsForWait_Warning_State, _audioClipActivatingObstacle, _audioClipBeBreak);
    fields.Need(_tfmBody, _tfmCapsuleCollider_StartPoint, _tfmCapsuleCollider_EndPoint, _psDirtyEffectWhileMoving,
                _templateBreakingEffect);
}

void Zorvan3D_RollingWood::Check(const engine::Report& report) const {
    report.Require(static_cast<bool>(_tfmBody), "a log needs a '_tfmBody'");
    RequireBeside<engine::Rigidbody>(report, "a log needs a Rigidbody");
}

void Zorvan3D_RollingWood::Setup() {
    Zorvan3D_Obstacle::Setup();
    mRigidbody = GetComponent<engine::Rigidbody>();
    // Move adds the time of each step to this, so with the default of 2 s it starts at -2 and the
    // log sets off about 2 s after it wakes.
    mPassedTimeForActivatingState = -_durationsForWait_Warning_State;
    SetAnimatorPlaying(false);
    SetPartShown(_psDirtyEffectWhileMoving, false);
}

// The roll is drawn by the body's spin and the dust. A log may bring an Animator for a motion of its own, which plays
// only while it rolls; the shipped log has none, since its clip would drive the body that the shake and the spin
// already place.
void Zorvan3D_RollingWood::SetAnimatorPlaying(bool isPlaying) {
    if (const auto animator = GetComponent<engine::Animator>()) animator->SetEnabled(isPlaying);
}

void Zorvan3D_RollingWood::OnFirstFrame() {
    Zorvan3D_Obstacle::OnFirstFrame();
    mOriginalPosition = Object().Position();
}

void Zorvan3D_RollingWood::OnPhysicsStep() {
    if (mIsStoppedMovement) return;
    mIsActivated ? Move() : CheckToActivate();
    if (!mIsStoppedMovement) Damage();
}

void Zorvan3D_RollingWood::CheckToActivate() {
    const engine::Vector3 offset = Object().Position() - mHero->Object().Position();
    // Only x is taken as a distance; z keeps its sign. With the defaults, a log at z 200 sleeps
    // while the hero is at 60 (140 away) and wakes at 70 (130 away), if he is less than 16 to the
    // side.
    if (offset.z >= _distanceToActiveFollowAxis_Z || std::abs(offset.x) >= _distanceToActiveFollowAxis_X) return;
    mIsActivated = true;
    PlayPropSound(_audioClipActivatingObstacle, Object());
    // Both routines and Move's clock start together. By default the log shudders from 0 to 3 s,
    // rolls from 2 s, and spins and raises dust from 2.5 s.
    StartRoutine(PerformWarningEffectWhenJustActived());
    StartRoutine(PlayBodyAnimation());
}

// Each jolt is taken back again, since the body begins to spin before the shudder is over.
engine::Routine Zorvan3D_RollingWood::PerformWarningEffectWhenJustActived() {
    engine::TweenShake(_tfmBody, _durationsForWarningState, engine::Vector3(SHUDDER_DISTANCE), JOLTS_PER_SECOND);
    for (float left = _durationsForWarningState; left > 0.f; left -= engine::Time::Delta()) {
        // The jolts fade out: halfway through, the limit is 0.75 degrees. A frame in which no time
        // passes gets none. The divisor is above zero here, since the loop is not entered
        // otherwise.
        const float most = engine::Time::Delta() > 0.f ? SHUDDER_DEGREES * left / _durationsForWarningState : 0.f;
        const auto angle = [most] { return EffectRandom().Range(-most, most); };
        const engine::Quaternion jolt = engine::FromEuler({angle(), angle(), angle()});
        _tfmBody->SetLocalRotation(jolt * _tfmBody->LocalRotation());
        co_await engine::NextFrame();
        // The jolt sits on the left of the rotation and a turn about the body's own axes on the
        // right, so this removes the jolt and keeps the turn.
        _tfmBody->SetLocalRotation(glm::inverse(jolt) * _tfmBody->LocalRotation());
    }
}

engine::Routine Zorvan3D_RollingWood::PlayBodyAnimation() {
    const float wait = _durationsForWait_Warning_State + SPIN_DELAY;
    co_await engine::Seconds(wait);
    if (mIsStoppedMovement) co_return;
    mRotationSpeed = _maxRotationSpeed * engine::Clamp01(wait);
    SetAnimatorPlaying(true);
    ShowAndReplay(_psDirtyEffectWhileMoving);
}

void Zorvan3D_RollingWood::Move() {
    mPassedTimeForActivatingState += engine::Time::Delta();
    if (mPassedTimeForActivatingState < 0.f) return;
    // It breaks once, and a broken log neither turns nor rolls on.
    if (IsKnocked() || GroundDistance(Object().Position(), mOriginalPosition) > _maxDistanceToBeBraked) {
        StartRoutine(ShowBreakingEffect());
        return;
    }
    _tfmBody->Rotate(SpinOfThisFrame(mRotationSpeed));
    // Set afresh on each step, so the downward part is a steady fall that does not build up: by
    // default (0, -100, -5).
    mRigidbody->SetVelocity(engine::BACK * _movementSpeed + _customGravity);
    // Raised only after a velocity was given; otherwise a log still at rest would count as
    // blocked.
    mIsRolling = true;
}

// A wall that it meets squarely stops it without tipping it.
bool Zorvan3D_RollingWood::IsKnocked() const {
    // At the default speed of 5, less than 0.5 along -z counts as blocked.
    const bool isBlocked = mIsRolling && -mRigidbody->Velocity().z < _movementSpeed * BLOCKED_SHARE;
    return isBlocked || mRigidbody->AngularVelocity().x > KNOCKED_SPIN;
}

void Zorvan3D_RollingWood::Damage() {
    // Counts from the last hit, which starts at minus infinity, so the first touch hurts at once.
    if (engine::Time::Now() - mBeganTimeForDamaging <= mWaitForNextAttackWave) return;
    if (engine::CheckCapsule(_tfmCapsuleCollider_StartPoint->Position(), _tfmCapsuleCollider_EndPoint->Position(),
                             _capsuleRadius, _layerMaskCanDamaging)) {
        HitHero();
        mBeganTimeForDamaging = engine::Time::Now();
    }
}

engine::Routine Zorvan3D_RollingWood::ShowBreakingEffect() {
    // Raised before anything else, so that no later step moves the log, hurts the hero or breaks
    // it again.
    mIsStoppedMovement = true;
    const auto splinters = engine::Instantiate(_templateBreakingEffect);
    splinters->SetPosition(Object().Position());
    splinters->DestroyAfter(BREAKING_SECONDS);
    _tfmBody->SetActive(false);
    SetAnimatorPlaying(false);
    mRigidbody->SetKinematic(true);
    PlayPropSound(_audioClipBeBreak, Object());
    co_await engine::Seconds(BREAKING_SECONDS);
    Object().SetActive(false);
}

}  // namespace Zorvan3D::inline Entity
