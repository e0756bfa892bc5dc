/*
 * Lands a plain blow on a hero in reach and leaves the damage over time to the electric effect
 * attached to him. A miss still shows the effect, but at the enemy's own point.
 */
#include "enemies/melee/taser_weapon_enemy.h"

#include "match/effects/effect_manager.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_TaserWeaponEnemy);

void Zorvan3D_TaserWeaponEnemy::Describe(engine::Fields& fields) {
    Zorvan3D_MeleeEnemy::Describe(fields);
    ENGINE_FIELDS(fields, _tfmPosElectronic, _lifeTimeOverTime);
    fields.Need(_tfmPosElectronic);
}

void Zorvan3D_TaserWeaponEnemy::Attack_AnimationEvent() {
    StandDownIfHeroIsDead();
    if (IsHeroInReach()) {
        mHero->BeingAttacked(PlainBlow());
        SpawnElectronicEffect(&mHero->Object(), mHero->GetOffsetToBodyPosition(), mDamageOverTime);
        // The shake lasts half the effect's life: an effect of 1.6 seconds gives 0.8 of shaking.
        ShakeCamera(_lifeTimeOverTime * 0.5f);
        SetLockRotationWhileAttack(true);
    } else {
        // Zero damage over time makes the effect of a miss mere show.
        SpawnElectronicEffect(_tfmPosElectronic, engine::ZERO, 0);
    }
    FinishUncountedAttack();
}

void Zorvan3D_TaserWeaponEnemy::SpawnElectronicEffect(engine::Ref<engine::SceneObject> targetFollow,
                                                      engine::Vector3 offset, int damageOvertime) const {
    const auto effects = Zorvan3D_EffectManager::Instance;
    effects->SpawnElectronicEffectAccordingDirection(targetFollow, _tfmPosElectronic->Rotation(), offset,
                                                     _lifeTimeOverTime, damageOvertime);
}

}  // namespace Zorvan3D::inline Entity
