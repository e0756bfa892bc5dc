#pragma once

#include "engine/physics/contacts.h"
#include "match/projectiles/normal_bullet.h"

namespace Zorvan3D::inline Entity {

// A straight shot that is spent by its first hit: nobody dodges it, and it pierces nothing. One that is wider than a
// bullet also hits with a trigger of its own.
class Zorvan3D_DirectionalSkill : public Zorvan3D_NormalBullet, public engine::TriggerListener {
public:
    void Describe(engine::Fields& fields) override;

    void ActivateNowWithMovementDirection(const Zorvan3D_DamageInfo& damageInfo, engine::Vector3 movementDirection,
                                          float movementSpeed) override;

private:
    void OnTriggerEnter(engine::Collider& other) override;

    void Damaging(engine::Collider& targetCollider, engine::Vector3 hitPoint) override;

    engine::Ref<engine::ParticleSystem> _psEffectOfSkill;
    bool _isCanDamagingByCollision = false;
};

}  // namespace Zorvan3D::inline Entity
