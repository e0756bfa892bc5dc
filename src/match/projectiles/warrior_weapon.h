#pragma once

#include "match/projectiles/thrown_bullet.h"

namespace Zorvan3D {
class Zorva3D_DisableGameobject;
class Zorvan3D_WarningAreaOfExplosion;
}  // namespace Zorvan3D

namespace Zorvan3D::inline Entity {

// A weapon hurled at a marked spot, where it sticks for a while and then cracks the ground. Until then it can hit the
// hero once, unless it has brushed the static map first.
class Zorvan3D_WarriorWeapon : public ThrownBullet {
public:
    void Describe(engine::Fields& fields) override;

    // Its reach is its own, whatever radius is given.
    void ActivateNowWithTargetPosition(const Zorvan3D_DamageInfo& damageInfo, engine::Vector3 targetPosition,
                                       float explosionRadius) override;

private:
    void OnCreate() override;
    void OnFrame() override;

    void Damaging(const engine::Collider& targetCollider, engine::Vector3 hitPoint);
    engine::Routine Land() override;

    engine::Ref<engine::ParticleSystem> _psEffectForMovementOfWarriorWeapon;
    engine::Ref<engine::ParticleSystem> _psCrackedHitGround;                 // a template
    engine::Ref<Zorvan3D_WarningAreaOfExplosion> _warningRadiusOfExplosion;  // a template
    engine::Ref<Zorva3D_DisableGameobject> _prefabEffectOfWarriorWeaponCollidedWithStaticMap;
    engine::LayerMask _layerMaskForAllowingToCollision;

    engine::Ref<Zorva3D_DisableGameobject> mEffectOfWarriorWeaponCollidedWithStaticMap;
    engine::Ref<engine::ParticleSystem> mPsCrackedHitGround;
    engine::Ref<Zorvan3D_WarningAreaOfExplosion> mWarningRadiusOfExplosion;
};

}  // namespace Zorvan3D::inline Entity
