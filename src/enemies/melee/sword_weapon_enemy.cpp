/*
 * Uses one reach test for the whole outcome of a swing: a hit deals the full blow and shows the
 * splash, while a miss hides it and sends the enemy running.
 */
#include "enemies/melee/sword_weapon_enemy.h"

#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_SwordWeaponEnemy);

void Zorvan3D_SwordWeaponEnemy::Describe(engine::Fields& fields) {
    Zorvan3D_MeleeEnemy::Describe(fields);
    ENGINE_FIELDS(fields, tfmSplashAttack);
    fields.Need(tfmSplashAttack);
}

void Zorvan3D_SwordWeaponEnemy::CheckHeroInRangeBeforeStartAnimation_AnimationEvent() {
    if (!IsHeroInReach()) ChangeCurrentState(State::Running);
}

void Zorvan3D_SwordWeaponEnemy::Attack_AnimationEvent() {
    const bool isHit = IsHeroInReach();
    ShowSplashEffect(isHit);
    if (isHit) {
        mHero->BeingAttacked(FullBlow());
    } else {
        ChangeCurrentState(State::Running);
    }
    FinishUncountedAttack();
}

void Zorvan3D_SwordWeaponEnemy::EndReloadAttack_AnimationEvent() {
    // A hit leaves the splash showing, so the end of the reload hides it before the base goes on.
    ShowSplashEffect(false);
    Zorvan3D_MeleeEnemy::EndReloadAttack_AnimationEvent();
}

void Zorvan3D_SwordWeaponEnemy::ShowSplashEffect(bool isShow) const {
    tfmSplashAttack->SetActive(isShow);
}

}  // namespace Zorvan3D::inline Entity
