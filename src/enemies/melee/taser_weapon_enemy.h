#pragma once

#include "enemies/melee/melee_enemy.h"

namespace Zorvan3D::inline Entity {

// Its shock rides on the hero for a while and goes on hurting him. A miss only sparks on the weapon.
class Zorvan3D_TaserWeaponEnemy : public Zorvan3D_MeleeEnemy {
public:
    void Describe(engine::Fields& fields) override;

private:
    void CheckHeroInRangeBeforeStartAnimation_AnimationEvent() override { CallOffSwingAtAHeroGoneOrDead(); }
    void Attack_AnimationEvent() override;

    void SpawnElectronicEffect(engine::Ref<engine::SceneObject> targetFollow, engine::Vector3 offset,
                               int damageOvertime) const;

    engine::Ref<engine::SceneObject> _tfmPosElectronic;  // without it there is no shock
    float _lifeTimeOverTime = 0.f;                       // seconds
};

}  // namespace Zorvan3D::inline Entity
