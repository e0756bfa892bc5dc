/*
 * Builds a driving, two-barrelled vehicle on the base enemy by overriding its patrol, chase, aim
 * and death. In the attack state the turret turns toward the hero frame by frame, the angle check
 * may withdraw leave to fire, and the clip's left and right events each fire one barrel. The gun's
 * pools are filled at the first frame, before any shot. Death bursts the wreckage and hides its
 * pieces after a delay.
 */
#include "enemies/machines/cano_enemy.h"

#include "core/utils/aiming.h"
#include "enemies/base/line_of_sight.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_surface.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

using namespace Zorvan3D_GameUtils;

namespace {

constexpr float SINKING_SECONDS = 2.f;

}  // namespace

ENGINE_REGISTER(Zorvan3D_CanoEnemy);

void Zorvan3D_CanoEnemy::Describe(engine::Fields& fields) {
    Zorvan3D_BaseEnemy::Describe(fields);
    mGun.Describe(fields);
    mWreckage.Describe(fields);
    ENGINE_FIELDS(fields, _bodyWeapon, _tfmEye, _tfmLeftShootPos, _tfmRightShootPos, _tfmRotationAroundComponent,
                  _tfmRotationDownUpComponent, _tfmListMovePos, _heightSize, _widthSize, _aimRotationSpeed,
                  _maxAngleToAllowTurretCanLockTarget, _audioClipIfBeDestroyed);
    fields.Need(_tfmEye, _tfmLeftShootPos, _tfmRightShootPos, _tfmRotationAroundComponent, _tfmRotationDownUpComponent,
                _tfmListMovePos);
}

void Zorvan3D_CanoEnemy::DescribeClipEvents(engine::ClipEvents& events) {
    Zorvan3D_BaseEnemy::DescribeClipEvents(events);
    ENGINE_CLIP_EVENT(events, LeftShoot_AnimationEvent);
    ENGINE_CLIP_EVENT(events, RightShoot_AnimationEvent);
}

void Zorvan3D_CanoEnemy::OnCreate() {
    Zorvan3D_BaseEnemy::OnCreate();
    mEnemyHeight = _heightSize;
    mEnemyWidth = _widthSize;
    mWreckage.HideEffects();
}

void Zorvan3D_CanoEnemy::OnFirstFrame() {
    Zorvan3D_BaseEnemy::OnFirstFrame();
    // Positions are copied once, so points that move later, even along with the vehicle, do not
    // shift the loop.
    for (const auto& point : _tfmListMovePos) mListPatrolsPaths.push_back(point->Position());
    mGun.Prepare();
}

void Zorvan3D_CanoEnemy::OnFrame() {
    Zorvan3D_BaseEnemy::OnFrame();
    // A frozen or stunned vehicle does not turn its turret either.
    if (mCurrentState != State::Attack || mBeingFreezed || mBeingStuned) return;
    Rotate(GetTargetCastingPosition() - Object().Position(), _aimRotationSpeed);
}

engine::Vector3 Zorvan3D_CanoEnemy::GetBodyPosition() const {
    return _bodyWeapon ? _bodyWeapon->Position() : Object().Position();
}

void Zorvan3D_CanoEnemy::PatrolWhenJustNotDetectedTarget() {
    if (LookForHero() || mListPatrolsPaths.empty()) return;
    // The index wraps: with three points, 2 goes to (2 + 1) % 3 = 0. The empty check above keeps
    // the lookup and the modulo from an empty list.
    if (GroundDistance(Object().Position(), mListPatrolsPaths[mCurrentPatrolPathIndex]) <= OFFSET_DESTINATION) {
        mCurrentPatrolPathIndex = (mCurrentPatrolPathIndex + 1) % mListPatrolsPaths.size();
    }
    Walk(mListPatrolsPaths[mCurrentPatrolPathIndex]);
}

void Zorvan3D_CanoEnemy::ChaseTargetWhenJustDetected() {
    Zorvan3D_BaseEnemy::ChaseTargetWhenJustDetected();
    if (mCurrentState != State::Running || !HasAgent() || mNavigationAgent->HasPath()) return;
    // With no path to the hero, it heads for the mesh point nearest him, searched for within
    // attack range of him.
    if (const auto nearby = engine::NearestMeshPoint(mHero->Object().Position(), mRangeAttack)) {
        SetPathsToTargetPosition(*nearby);
    }
}

void Zorvan3D_CanoEnemy::Rotate(engine::Vector3 direction, float rotateSpeed) {
    // Yaw follows the given direction, but pitch aims at the hero's body whatever direction is
    // passed.
    RotateGameObject_OnlyAxisY(_tfmRotationAroundComponent, direction, rotateSpeed);
    RotateGameObjectFollowTarget_OnlyAxisX(_tfmRotationDownUpComponent, mHero->GetBodyPosition(), rotateSpeed);
}

void Zorvan3D_CanoEnemy::CheckForContinuesAttack() {
    Zorvan3D_BaseEnemy::CheckForContinuesAttack();
    const float offAim = GroundAngle(_tfmEye->Forward(), mHero->Object().Position() - Object().Position());
    // This can only withdraw leave, not grant it: at the default 15, an aim 14 degrees off keeps
    // the base's answer, and one of 15 refuses.
    if (offAim >= _maxAngleToAllowTurretCanLockTarget) mIsAllowToContinueAttack = false;
}

void Zorvan3D_CanoEnemy::PerformDamagging(engine::Ref<engine::SceneObject> gun) {
    Attack_AnimationEvent();
    // The shot leaves along the muzzle's forward, not toward the hero; without a gun the vehicle
    // itself is the muzzle.
    engine::SceneObject& muzzle = gun ? *gun : Object();
    mGun.Fire(muzzle, muzzle.Forward(), GetDamageInfo());
    mGun.Flash(muzzle, muzzle.Forward());
}

void Zorvan3D_CanoEnemy::Dealth() {
    mAnimationStateMachine->SetEnabled(false);
    PlaySound(_audioClipIfBeDestroyed);
    ControlChildRigibodies(true, false, true);
    // Freed from the vehicle, the pieces tumble on their own. Burst needs them already under
    // physics, so it comes after.
    for (const auto& piece : mWreckage.Pieces()) piece->Object().SetParent(nullptr);
    mWreckage.Burst();
    StartRoutine(TurnOffChildsColliders());
    ChangeCurrentState(State::Death);
    LeaveTheMatch();
}

engine::Routine Zorvan3D_CanoEnemy::TurnOffChildsColliders() {
    co_await engine::Seconds(Wreckage::TUMBLING_SECONDS);
    // After 3 seconds of tumbling the pieces stop colliding, so the ground no longer holds them; 2
    // seconds later, 5 after death, they are hidden.
    for (const auto& piece : mWreckage.Pieces()) piece->SetDetectCollisions(false);
    co_await engine::Seconds(SINKING_SECONDS);
    for (const auto& piece : mWreckage.Pieces()) piece->Object().SetActive(false);
}

}  // namespace Zorvan3D::inline Entity
