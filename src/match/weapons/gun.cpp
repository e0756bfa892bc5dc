/*
 * Fires at an enemy in one of two ways, chosen by the distance on the ground. A near target takes
 * its damage at once through HitPointBlank, and for others Damaging aims, sends out one or more
 * pooled bullets and plays the flash, the sound and the casing. Both ways use the damage with all
 * ability bonuses and reduce the ammunition once a shot, however many pellets it has. The pools
 * are filled on the first frame, and a bullet or flash that finds its pool at the limit is left
 * out.
 */
#include "match/weapons/gun.h"

#include "core/utils/aiming.h"
#include "core/utils/distances.h"
#include "enemies/base/base_enemy.h"
#include "match/effects/cartridge_case_effect.h"
#include "match/effects/follow_target_gameobject.h"
#include "match/hero/base_hero.h"
#include "match/projectiles/base_bullet.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_Gun);

using engine::Vector3;
using namespace Zorvan3D_GameUtils;

namespace {

// Accuracy from this value up turns the scatter off and the leading of targets on; 999 still
// scatters.
constexpr float EXACT_ACCURACY = 1000.f;
// On the ground, from the hero. A bullet would start behind a target as near as this.
constexpr float POINT_BLANK_DISTANCE = 15.f;

}  // namespace

void Zorvan3D_Gun::Describe(engine::Fields& fields) {
    Zorvan3D_BaseWeapon::Describe(fields);
    ENGINE_FIELDS(fields, _tfmPosOfShoot, _tfmPosOfEffectForShoot, _prefabBullet, _prefabSplittingBullet,
                  _prefabShootEffect, _cartridgeCaseEffect, _amountBulletsNeedToInit, _existDurationsForShootEffect);
    fields.Need(_tfmPosOfEffectForShoot, _prefabBullet, _prefabSplittingBullet, _prefabShootEffect,
                _cartridgeCaseEffect);
}

void Zorvan3D_Gun::OnFirstFrame() {
    Zorvan3D_BaseWeapon::OnFirstFrame();
    Zorvan3D_ObjectPooling::Init(_prefabBullet, _amountBulletsNeedToInit, mListBullets);
    Zorvan3D_ObjectPooling::Init(_prefabShootEffect, _amountBulletsNeedToInit, mListShootEffects);
    // Half the number, rounded down: 10 gives 5 splitting bullets, and 1 gives none.
    Zorvan3D_ObjectPooling::Init(_prefabSplittingBullet, _amountBulletsNeedToInit / 2, mListSplittingBullets);
}

void Zorvan3D_Gun::FireAt(engine::Ref<Zorvan3D_BaseEnemy> target) {
    const Vector3 body = target->GetBodyPosition();
    const Vector3 eye = OwnerHero()->GetPositionToCastARay();
    // Height is left out, so an enemy far above the hero still counts as near if he is close on
    // the ground.
    if (IsLessThan_CompareDistance_2D(GetAxisXAndZFromVector3(body), GetAxisXAndZFromVector3(eye),
                                      POINT_BLANK_DISTANCE)) {
        HitPointBlank(*target);
    } else {
        // The casings are thrown by the hero's heading in degrees, which is what their effect turns by; a component
        // of his rotation as a quaternion would leave them falling the same way whatever way he faced.
        Damaging(body, OwnerHero()->Object().EulerAngles().y, target->GetVelocity());
    }
}

// Shared by both ways of firing, so that a near shot and a far one carry the same number of
// pellets.
int Zorvan3D_Gun::BulletsInAShot() const {
    return WeaponKind() == WeaponKind::Shotgun ? TotalMultiBulletsInAShot() : 1;
}

void Zorvan3D_Gun::HitPointBlank(Zorvan3D_BaseEnemy& target) {
    Zorvan3D_DamageInfo damageInfo = GetDamageInfoWhileDamagingFromAllAbilityBonus();
    // One hit stands for all the pellets: 12 damage with 5 pellets becomes 60. The other fields of
    // the damage info are not multiplied. A product too large for the type stays at its limit and
    // does not wrap round to a negative number.
    damageInfo.mImmediateDamage = engine::SaturatingMultiply(damageInfo.mImmediateDamage, BulletsInAShot());
    // The last argument points from the hero to the enemy, the way a bullet would have flown.
    target.BeingAttacked(damageInfo, target.GetBodyPosition(),
                         target.Object().Position() - OwnerHero()->Object().Position());
    ReduceAMMO();
    PlayShotSound();
}

void Zorvan3D_Gun::Damaging(Vector3 target, float bulletDirection, Vector3 velocityOfTarget) {
    // An empty weapon stops here, before any bullet, flash or sound.
    if (RemainingAMMO() <= 0) return;
    const Vector3 origin = PositionOf(_tfmPosOfShoot);
    const Vector3 aim = Aim(origin, target, velocityOfTarget);
    const Zorvan3D_DamageInfo damageInfo = GetDamageInfoWhileDamagingFromAllAbilityBonus();

    // One bullet always flies true, so an even fan has one more on its left.
    const int count = BulletsInAShot();
    // With 5 bullets the middle is 2 and the steps run from -2 to 2. With 4 they are -2, -1, 0 and
    // 1, so an angle of 10 gives -20, -10, 0 and 10. A single bullet has step 0 and follows the
    // aim.
    const int middle = count / 2;
    for (int i = 0; i < count; ++i) {
        const float angle = TotalBulletAngle() * static_cast<float>(i - middle);
        SpawnBullet(damageInfo, GetNewDirectionFromJerkAngle_WithoutAxisY(aim, angle), origin);
    }

    ShowShootEffect(aim);
    PlayShotSound();
    ReduceAMMO();
    _cartridgeCaseEffect->PlayCartridgeEffectBasedOnDirection(bulletDirection);
}

// The exact result reaches from the origin to the aimed point and is not of unit length; the speed
// of the bullet is passed separately in Launch.
Vector3 Zorvan3D_Gun::Aim(Vector3 origin, Vector3 target, Vector3 velocityOfTarget) const {
    if (TotalAccuracy() < EXACT_ACCURACY) {
        return GetRandomDirectionWithAJerkAngle(origin, target, GetRandomJerkAngleForWeapon(TotalAccuracy()));
    }
    const float speed = MovementSpeedOfBullet();
    // The time is estimated from where the target is now, not from where the bullet will meet it.
    // At a distance of 30 and a speed of 60 it is 0.5 seconds, so an enemy moving at 4 is led by
    // 2. A speed of zero or less gives no lead and avoids the division.
    const float flightSeconds = speed > 0.f ? engine::Length(target - origin) / speed : 0.f;
    return target + velocityOfTarget * flightSeconds - origin;
}

Zorvan3D_Gun::Bullet Zorvan3D_Gun::SpawnBullet(const Zorvan3D_DamageInfo& damageInfo, Vector3 direction,
                                               Vector3 posSpawn) {
    const Bullet bullet = Zorvan3D_ObjectPooling::GetObjectToSpawn(_prefabBullet, mListBullets, MAX_POOLED);
    return Launch(bullet, damageInfo, direction, posSpawn);
}

Zorvan3D_Gun::Bullet Zorvan3D_Gun::SpawnSplittingBullet(const Zorvan3D_DamageInfo& damageInfo, Vector3 direction,
                                                        Vector3 posSpawn) {
    const Bullet bullet =
        Zorvan3D_ObjectPooling::GetObjectToSpawn(_prefabSplittingBullet, mListSplittingBullets, MAX_POOLED);
    return Launch(bullet, damageInfo, direction, posSpawn);
}

// The last step of both spawn methods. The position is set before the activation, so that the
// flight begins at the given point and not where the pooled copy was left.
Zorvan3D_Gun::Bullet Zorvan3D_Gun::Launch(Bullet bullet, const Zorvan3D_DamageInfo& damageInfo, Vector3 direction,
                                          Vector3 posSpawn) const {
    if (!bullet) return nullptr;  // every copy is in flight at the limit
    bullet->Object().SetPosition(posSpawn);
    bullet->ActivateNowWithMovementDirection(damageInfo, direction, MovementSpeedOfBullet());
    return bullet;
}

void Zorvan3D_Gun::ShowShootEffect(Vector3 direction) {
    const auto effect = Zorvan3D_ObjectPooling::GetObjectToSpawn(_prefabShootEffect, mListShootEffects, MAX_POOLED);
    if (!effect) return;  // every flash is showing at the limit
    effect->Object().SetPosition(PositionOf(_tfmPosOfEffectForShoot));
    // The flash follows the aim itself, which in a fan is the line of the middle bullet.
    effect->Object().SetForward(direction);
    effect->Setup(_tfmPosOfEffectForShoot, _existDurationsForShootEffect, engine::ZERO);
}

}  // namespace Zorvan3D::inline Entity
