/*
 * Makes a straight bullet into a rocket that changes course once and bursts on the static map. The
 * base class launches it and sweeps its path each frame; SetTargetPosition starts the timer for
 * the turn, and TurnTowards marks the ground and sets the new heading. Damaging, which the base
 * calls on a contact, sets off the blast.
 */
#include "match/projectiles/move_up_and_then_follow_target_bullet.h"

#include "enemies/hazards/damaging_explosion.h"
#include "engine/base/random.h"
#include "match/effects/warning_area_of_explosion.h"
#include "match/projectiles/projectile_effects.h"

namespace Zorvan3D::inline Entity {
namespace {

constexpr engine::Vector3 OFF_THE_FLOOR{0.f, 0.35f, 0.f};

// Each axis is drawn on its own between minus and plus its reach: {10, 0, 10} spreads the points
// over a square of 20 by 20 at the target's height.
engine::Vector3 Scatter(engine::Vector3 reach) {
    const auto draw = [](float most) { return engine::Random().Range(-most, most); };
    return {draw(reach.x), draw(reach.y), draw(reach.z)};
}

}  // namespace

ENGINE_REGISTER(Zorvan3D_MoveUpAndThenFollowTargetBullet);

void Zorvan3D_MoveUpAndThenFollowTargetBullet::Describe(engine::Fields& fields) {
    Zorvan3D_NormalBullet::Describe(fields);
    ENGINE_FIELDS(fields, _isAutoRandomPositionBasedOnTarget, _prefabExplosionEffect,
                  _prefabEffectForWarningAreaOfExplosion, _explosionRadius, _shakeIntensity, _shakeDurations,
                  _offsetRandomPosition, _explosionAudioClip);
    fields.Need(_prefabExplosionEffect, _prefabEffectForWarningAreaOfExplosion);
}

void Zorvan3D_MoveUpAndThenFollowTargetBullet::OnCreate() {
    mExplosionEffect = MakeSpare(_prefabExplosionEffect);
    mWarningAreaOfExplosion = MakeSpare(_prefabEffectForWarningAreaOfExplosion);
}

void Zorvan3D_MoveUpAndThenFollowTargetBullet::SetTargetPosition(engine::Ref<engine::SceneObject> target,
                                                                 float waitDurationsToFollowTarget,
                                                                 float explosionRadius) {
    _explosionRadius = explosionRadius;
    // A rocket that has already burst turns no more, and marks no ground for a blast that has been.
    CallAfter(waitDurationsToFollowTarget, [this, target] {
        // The target's position is read when the wait is over, so its movement until then counts.
        // If it is gone, the rocket keeps its launch heading.
        if (target && !mIsDisabled) TurnTowards(target->Position());
    });
}

void Zorvan3D_MoveUpAndThenFollowTargetBullet::TurnTowards(engine::Vector3 targetPosition) {
    if (_isAutoRandomPositionBasedOnTarget) targetPosition += Scatter(_offsetRandomPosition);
    mWarningAreaOfExplosion->Object().SetActive(true);
    mWarningAreaOfExplosion->Setup(_explosionRadius, &Object(), targetPosition + OFF_THE_FLOOR);
    // Aims at the same scattered point that was marked, without the lift.
    Head(targetPosition - Object().Position());
}

void Zorvan3D_MoveUpAndThenFollowTargetBullet::Damaging(engine::Collider& targetCollider, engine::Vector3 hitPoint) {
    // Returning without disabling is what lets it fly on through a victim.
    if (!IsStaticMap(targetCollider)) return;
    ShowAt(mExplosionEffect->Object(), hitPoint + OFF_THE_FLOOR);
    mExplosionEffect->Activate(mDamageInfo, _explosionRadius);
    // The rocket may stand a step past the hit point here; the base sets it back after this
    // returns.
    ShakeCameraForBlast(_shakeIntensity, _shakeDurations, Object().Position());
    PlaySoundAt(_explosionAudioClip, Object().Position());
    DisableGameobject();
}

}  // namespace Zorvan3D::inline Entity
