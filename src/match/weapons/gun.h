#pragma once

#include "core/utils/object_pooling.h"
#include "match/weapons/base_weapon.h"

namespace Zorvan3D {
class Zorvan3D_CartridgeCaseEffectGameObject;
class Zorvan3D_FollowTargetGameobject;
}  // namespace Zorvan3D

namespace Zorvan3D::inline Entity {

// A firearm. With exact aim it leads a moving target, and otherwise it scatters round where the target stands. A
// shotgun fires a fan of pellets, and every other kind one bullet.
class Zorvan3D_Gun : public Zorvan3D_BaseWeapon {
public:
    void Describe(engine::Fields& fields) override;

    void FireAt(engine::Ref<Zorvan3D_BaseEnemy> target) override;
    // `bulletDirection` is the hero's heading, in degrees, along which the casing lies.
    void Damaging(engine::Vector3 target, float bulletDirection, engine::Vector3 velocityOfTarget);
    Bullet SpawnBullet(const Zorvan3D_DamageInfo& damageInfo, engine::Vector3 direction,
                       engine::Vector3 posSpawn) override;
    Bullet SpawnSplittingBullet(const Zorvan3D_DamageInfo& damageInfo, engine::Vector3 direction,
                                engine::Vector3 posSpawn) override;

private:
    void OnFirstFrame() override;

    int BulletsInAShot() const;
    void HitPointBlank(Zorvan3D_BaseEnemy& target);
    engine::Vector3 Aim(engine::Vector3 origin, engine::Vector3 target, engine::Vector3 velocityOfTarget) const;
    Bullet Launch(Bullet bullet, const Zorvan3D_DamageInfo& damageInfo, engine::Vector3 direction,
                  engine::Vector3 posSpawn) const;
    void ShowShootEffect(engine::Vector3 direction);

    engine::Ref<engine::SceneObject> _tfmPosOfShoot;
    engine::Ref<engine::SceneObject> _tfmPosOfEffectForShoot;
    engine::Ref<engine::SceneObject> _prefabBullet;
    engine::Ref<engine::SceneObject> _prefabSplittingBullet;
    engine::Ref<engine::SceneObject> _prefabShootEffect;
    engine::Ref<Zorvan3D_CartridgeCaseEffectGameObject> _cartridgeCaseEffect;
    int _amountBulletsNeedToInit = 10;
    float _existDurationsForShootEffect = 0.25f;  // seconds

    Pool<Zorvan3D_BaseBullet> mListBullets;
    Pool<Zorvan3D_BaseBullet> mListSplittingBullets;
    Pool<Zorvan3D_FollowTargetGameobject> mListShootEffects;
};

}  // namespace Zorvan3D::inline Entity
