#pragma once

#include "core/utils/object_pooling.h"
#include "match/weapons/base_weapon.h"

namespace Zorvan3D::inline Entity {

// A weapon that is thrown. A grenade is lobbed, without a sound, to where the target stands, however near that is.
class Zorvan3D_GrenadeBag : public Zorvan3D_BaseWeapon {
public:
    void Describe(engine::Fields& fields) override;

    void FireAt(engine::Ref<Zorvan3D_BaseEnemy> target) override;
    void Damaging(engine::Vector3 target);
    Bullet SpawnBullet(const Zorvan3D_DamageInfo& damageInfo, engine::Vector3 target,
                       engine::Vector3 posSpawn) override;

private:
    void OnFirstFrame() override;

    engine::Ref<engine::SceneObject> _tfmThrowGrenade;
    engine::Ref<engine::SceneObject> _prefabGrenade;
    int _amountGernadesNeedToInit = 3;

    Pool<Zorvan3D_BaseBullet> mListGrenade;
};

}  // namespace Zorvan3D::inline Entity
