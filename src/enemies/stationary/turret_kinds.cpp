/*
 * Two kinds of turret that differ in how they aim and in what a shot does. The machine gun keeps
 * both axes on the hero's body and shoots along its barrels. The rocket launcher works out a point
 * high above the ground between itself and the hero, locks on once its tubes are near enough to
 * that heading, and hands the hero to each rocket as its target.
 */
#include "enemies/stationary/turret_kinds.h"

#include "core/utils/aiming.h"
#include "match/hero/base_hero.h"
#include "match/projectiles/move_up_and_then_follow_target_bullet.h"

namespace Zorvan3D::inline Entity {

using namespace Zorvan3D_GameUtils;

namespace {

constexpr float POINT_BLANK_RANGE = 15.f;
// A launcher tilts this many times more slowly than it turns.
constexpr float LOWERING_SLOWNESS = 2.5f;
constexpr float RAISING_SLOWNESS = 3.5f;

}  // namespace

ENGINE_REGISTER(Zorvan3D_MachineGunTurret);
ENGINE_REGISTER(Zorvan3D_RocketTurret);

void Zorvan3D_MachineGunTurret::AimTarget() {
    RotateGameObjectFollowTarget_OnlyAxisY(_tfmRotationAroundComponent, mHero->GetBodyPosition(), _aimRotationSpeed);
    RotateGameObjectFollowTarget_OnlyAxisX(_tfmRotationDownUpComponent, mHero->GetBodyPosition(), _aimRotationSpeed);
}

void Zorvan3D_MachineGunTurret::Fire(const engine::SceneObject& muzzle, engine::Vector3 direction) {
    // Within this range no bullet is spawned and the hero takes the damage directly. The muzzle
    // flash still plays, since Turret calls it after Fire either way.
    if (IsHeroWithin(POINT_BLANK_RANGE))
        return mHero->BeingAttacked(GetDamageInfo(), mHero->GetBodyPosition(), direction);
    mGun.Fire(muzzle, direction, GetDamageInfo());
}

void Zorvan3D_RocketTurret::Describe(engine::Fields& fields) {
    Turret::Describe(fields);
    ENGINE_FIELDS(fields, _aimOffset, _waitDurationsForMoveToTarget);
}

void Zorvan3D_RocketTurret::Idle() {
    Turret::Idle();
    // With the default aim speed of 1.5, the tubes tilt at 0.6 here and at about 0.43 when
    // AimTarget raises them.
    RotateGameObjectFollowTarget_OnlyAxisX(_tfmRotationDownUpComponent, engine::ZERO,
                                           _aimRotationSpeed / LOWERING_SLOWNESS);
}

void Zorvan3D_RocketTurret::CheckForStateOfLockingTargetToAttack() {
    // Worked out before the early returns, so that the aim keeps following the hero after the
    // lock. With the turret at the origin and the hero at (40, 0, 0), the default offset gives
    // (20, 600, 0), about 2 degrees off vertical.
    mAimPosition = (mHero->Object().Position() + Object().Position()) / 2.f + _aimOffset;
    if (mIsLockedTargetToAttack) return;
    if (!mIsDetectedTarget && !IsHeroWithin(mRangeAttack)) return;
    const float offAim = engine::Angle(_tfmRotationDownUpComponent->Forward(), mAimPosition - Object().Position());
    // By default 29 degrees off locks and exactly 30 does not. Later frames do not undo the lock
    // here; Idle clears it.
    mIsLockedTargetToAttack = offAim < _maxAngleToAllowTurretCanLockTarget;
}

void Zorvan3D_RocketTurret::AimTarget() {
    RotateGameObjectFollowTarget_OnlyAxisX(_tfmRotationDownUpComponent, mAimPosition,
                                           _aimRotationSpeed / RAISING_SLOWNESS);
    RotateGameObjectFollowTarget_OnlyAxisY(_tfmRotationAroundComponent, mAimPosition, _aimRotationSpeed);
}

void Zorvan3D_RocketTurret::Fire(const engine::SceneObject& muzzle, engine::Vector3 direction) {
    const auto bullet = mGun.Fire(muzzle, direction, GetDamageInfo());
    // The gun may yield no bullet, and a bullet without the rocket's component is given no target.
    if (!bullet) return;
    const auto rocket = bullet->Object().GetComponent<Zorvan3D_MoveUpAndThenFollowTargetBullet>();
    if (rocket) rocket->SetTargetPosition(&mHero->Object(), _waitDurationsForMoveToTarget, ExplosionRadius());
}

void Zorvan3D_RocketTurret::LastFrameOfAttack_AnimationEvent() {
    if (!CountAttack()) return;
    SetFiring(false);
    // Unlike the plain turret, it does not look for the hero again after a wave. Unless he is
    // invisible the state stays as it is, and ControlTurretState starts the next wave once it is
    // allowed and locked.
    if (IsHeroInvisible()) ChangeCurrentState(State::Idle);
}

}  // namespace Zorvan3D::inline Entity
