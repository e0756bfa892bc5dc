/*
 * A projectile that plays a particle effect as it flies and can hurt by touch. OnTriggerEnter
 * filters the contacts and passes them to Damaging, which deals the damage and ends the flight, so
 * one skill hurts one opponent by touch.
 */
#include "match/projectiles/directional_skill.h"

#include "core/utils/particles.h"
#include "engine/particles/particle_system.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_DirectionalSkill);

void Zorvan3D_DirectionalSkill::Describe(engine::Fields& fields) {
    Zorvan3D_NormalBullet::Describe(fields);
    ENGINE_FIELDS(fields, _psEffectOfSkill, _isCanDamagingByCollision);
    fields.Need(_psEffectOfSkill);
}

void Zorvan3D_DirectionalSkill::ActivateNowWithMovementDirection(const Zorvan3D_DamageInfo& damageInfo,
                                                                 engine::Vector3 movementDirection,
                                                                 float movementSpeed) {
    Zorvan3D_NormalBullet::ActivateNowWithMovementDirection(damageInfo, movementDirection, movementSpeed);
    // Started afresh at each launch, since a pooled skill may have played its effect before.
    Zorvan3D_GameUtils::ReplayParticleSystemEffect(_psEffectOfSkill);
}

// A skill that has hit is over, and so is one whose time has run out: fading, it touches nobody.
void Zorvan3D_DirectionalSkill::OnTriggerEnter(engine::Collider& other) {
    // The trigger supplies no point of contact, so the skill's own position stands in for it.
    if (_isCanDamagingByCollision && !mIsDisabled && IsOpponent(other)) Damaging(other, Object().Position());
}

// Does not look at mIsDisabled itself, so the caller must. Whatever is neither map nor opponent is
// ignored, and the skill flies on.
void Zorvan3D_DirectionalSkill::Damaging(engine::Collider& targetCollider, engine::Vector3 hitPoint) {
    if (IsStaticMap(targetCollider)) {
        SpawnEffectIfCollidedWithStaticMap(targetCollider, hitPoint);
        DisableGameobject();
    } else if (IsOpponent(targetCollider)) {
        Hurt(targetCollider, hitPoint);
        DisableGameobject();
    }
}

}  // namespace Zorvan3D::inline Entity
