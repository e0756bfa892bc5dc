/*
 * Throws pooled grenades at a point instead of along a direction. FireAt passes on where the
 * target stands, and Damaging checks the ammunition, launches a grenade from the throw point with
 * the damage of the moment, and then takes the ammunition off. The pool is filled on the first
 * frame, before SpawnBullet draws on it.
 */
#include "match/weapons/grenade_bag.h"

#include "enemies/base/base_enemy.h"
#include "match/projectiles/base_bullet.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_GrenadeBag);

void Zorvan3D_GrenadeBag::Describe(engine::Fields& fields) {
    Zorvan3D_BaseWeapon::Describe(fields);
    ENGINE_FIELDS(fields, _tfmThrowGrenade, _prefabGrenade, _amountGernadesNeedToInit);
    fields.Need(_tfmThrowGrenade, _prefabGrenade);
}

void Zorvan3D_GrenadeBag::OnFirstFrame() {
    Zorvan3D_BaseWeapon::OnFirstFrame();
    Zorvan3D_ObjectPooling::Init(_prefabGrenade, _amountGernadesNeedToInit, mListGrenade);
}

void Zorvan3D_GrenadeBag::FireAt(engine::Ref<Zorvan3D_BaseEnemy> target) {
    Damaging(target->Object().Position());
}

void Zorvan3D_GrenadeBag::Damaging(engine::Vector3 target) {
    if (RemainingAMMO() <= 0) return;
    SpawnBullet(GetDamageInfoWhileDamagingFromAllAbilityBonus(), target, PositionOf(_tfmThrowGrenade));
    ReduceAMMO();
}

// The second argument is the point to reach, whereas the gun's override of this method takes a
// direction there.
Zorvan3D_GrenadeBag::Bullet Zorvan3D_GrenadeBag::SpawnBullet(const Zorvan3D_DamageInfo& damageInfo,
                                                             engine::Vector3 target, engine::Vector3 posSpawn) {
    const Bullet grenade = Zorvan3D_ObjectPooling::GetObjectToSpawn(_prefabGrenade, mListGrenade, MAX_POOLED);
    if (!grenade) return nullptr;  // every grenade is in the air at the limit
    grenade->Object().SetPosition(posSpawn);
    grenade->ActivateNowWithTargetPosition(damageInfo, target, TotalExplosionRadius());
    return grenade;
}

}  // namespace Zorvan3D::inline Entity
