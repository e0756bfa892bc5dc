/*
 * Flies a weapon out and back along one line, with the sign of the step as the difference between
 * the two legs. Activation starts the outward leg; each frame moves the weapon, tests the path for
 * a hit, and then sees whether to turn or to end the throw. Acceleration and distance must be set
 * up before the first frame of flight: with the distance still at zero the weapon turns at once.
 */
#include "match/projectiles/kimono_weapon.h"

#include "core/utils/particles.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/time.h"
#include "match/effects/disable_gameobject.h"
#include "match/projectiles/projectile_effects.h"
#include "match/projectiles/sweep.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_KimonoWeapon);

void Zorvan3D_KimonoWeapon::Describe(engine::Fields& fields) {
    Zorvan3D_BaseBullet::Describe(fields);
    ENGINE_FIELDS(fields, _renderer, _throwPs, _turnBackPs, _rotateSpeed,
                  _prefabEffectOfKimonoWeaponCollidedWithStaticMap, _layerMaskForAllowingToCollision);
    fields.Need(_renderer, _throwPs, _turnBackPs, _prefabEffectOfKimonoWeaponCollidedWithStaticMap);
}

void Zorvan3D_KimonoWeapon::OnFirstFrame() {
    // One copy serves all throws and is moved to each new impact.
    mEffectOfKimonoWeaponCollidedWithStaticMap = MakeSpare(_prefabEffectOfKimonoWeaponCollidedWithStaticMap);
}

void Zorvan3D_KimonoWeapon::ActivateNowWithMovementDirection(const Zorvan3D_DamageInfo& damageInfo,
                                                             engine::Vector3 movementDirection, float movementSpeed) {
    BeginFlight(damageInfo);
    Head(movementDirection);
    _movementSpeed = movementSpeed;
    mCurrentDistance = 0.f;
    BeginLeg(false);
    ShowFlying(true);
}

void Zorvan3D_KimonoWeapon::OnFrame() {
    if (mIsDisabled) return;
    const engine::Vector3 before = Object().Position();
    Move();
    if (!mIsCausedDamage) {
        // Skipped once the leg has had its hit, so a victim that the weapon passes through is not
        // struck every frame.
        const Sweep sweep{.from = before, .to = Object().Position(), .layers = _layerMaskForAllowingToCollision};
        if (const auto contact = sweep.FirstContact()) Damaging(*contact->collider, contact->point);
    }
    if (!mIsTurnBack && mCurrentDistance >= mDistanceNeedToReach) BeginLeg(true);
    // Back in the hand it is spent: resting unseen, it must not hurt a hero who walks through where it stopped.
    if (mCurrentDistance < 0.f && mOwnedKimonoWeaponEnemy) {
        // The distance drops below zero on the first step past the start: with 0.2 left, a step of
        // 0.5 gives -0.3.
        mIsDisabled = true;
        ShowFlying(false);
    }
}

// A step counts for the leg on which it was flown, also when a wall turns the weapon in that frame, so that it comes
// back exactly as far as it went.
void Zorvan3D_KimonoWeapon::Move() {
    const float seconds = engine::Time::Delta();
    mMoveTime += seconds;
    // Speed grows with the time of the leg: 10 with an acceleration of 20 becomes 20 after half a
    // second. The way back starts again from the base speed.
    const float step = (_movementSpeed + mAcceleration * mMoveTime) * seconds * (mIsTurnBack ? -1.f : 1.f);
    mCurrentDistance += step;
    Object().Move(mMovementDirection * step);
    Object().Rotate(engine::UP * (_rotateSpeed * seconds));
}

void Zorvan3D_KimonoWeapon::Damaging(const engine::Collider& targetCollider, engine::Vector3 hitPoint) {
    // Set before BeginLeg, which clears it again, so that striking a wall does not use up the hit
    // of the way back.
    mIsCausedDamage = true;
    if (IsStaticMap(targetCollider)) {
        BeginLeg(true);
        ShowImpact(mEffectOfKimonoWeaponCollidedWithStaticMap, hitPoint, mMovementDirection);
    } else if (!_isBulletSpanwedByHero && IsOpponent(targetCollider)) {
        HurtHero(targetCollider, hitPoint);
    }
}

void Zorvan3D_KimonoWeapon::BeginLeg(bool isTurnBack) {
    mIsTurnBack = isTurnBack;
    mIsCausedDamage = false;
    mMoveTime = 0.f;
}

void Zorvan3D_KimonoWeapon::ShowFlying(bool isFlying) const {
    for (const auto& part : _renderer) part->SetEnabled(isFlying);
    // Emission is switched first, so that the replay below starts with it on.
    Zorvan3D_GameUtils::ControlEnableEmissionModule(_throwPs, isFlying);
    Zorvan3D_GameUtils::ControlEnableEmissionModule(_turnBackPs, !isFlying);
    Zorvan3D_GameUtils::ReplayParticleSystemEffect(isFlying ? _throwPs : _turnBackPs);
}

}  // namespace Zorvan3D::inline Entity
