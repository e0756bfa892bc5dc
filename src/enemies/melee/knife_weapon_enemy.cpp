/*
 * Deals one stab for each attack event of the clip: a hero in reach takes the full blow and bleeds
 * every time, while mIsImpact keeps the force effect and the shake to one a swing. The swing's
 * last frame clears that flag.
 */
#include "enemies/melee/knife_weapon_enemy.h"

#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

namespace {

constexpr float SHAKE_SECONDS = 0.3f;

}  // namespace

ENGINE_REGISTER(Zorvan3D_KnifeWeaponEnemy);

void Zorvan3D_KnifeWeaponEnemy::Describe(engine::Fields& fields) {
    Zorvan3D_MeleeEnemy::Describe(fields);
    ENGINE_FIELDS(fields, _bloodDropKind);
}

void Zorvan3D_KnifeWeaponEnemy::Attack_AnimationEvent() {
    StandDownIfHeroIsDead();
    if (IsHeroInReach()) {
        mHero->BeingAttacked(FullBlow());
        SpawnDropBloodEffect();
        // The exchange returns the old value: the first hit reads false and shows the effect, a
        // second reads true and skips it.
        if (!std::exchange(mIsImpact, true)) SpawnForceEffectHitByKnife();
    }
    SetLockRotationWhileAttack(true);
    FinishUncountedAttack();
}

void Zorvan3D_KnifeWeaponEnemy::LastFrameOfAttack_AnimationEvent() {
    Zorvan3D_MeleeEnemy::LastFrameOfAttack_AnimationEvent();
    // Left set, it would keep the force effect from later swings.
    mIsImpact = false;
}

void Zorvan3D_KnifeWeaponEnemy::SpawnDropBloodEffect() const {
    const auto effects = Zorvan3D_EffectManager::Instance;
    effects->SpawnDropBloodEffectByKindAccordingDirection(_bloodDropKind, mHero->GetBodyPosition(),
                                                          Object().EulerAngles(), BLOW_EFFECT_SECONDS);
}

void Zorvan3D_KnifeWeaponEnemy::SpawnForceEffectHitByKnife() const {
    const auto effects = Zorvan3D_EffectManager::Instance;
    effects->SpawnAverageForceEffectHitByMeeleeDamage(&mHero->Object(), mHero->GetOffsetToBodyPosition(),
                                                      BLOW_EFFECT_SECONDS);
    ShakeCamera(SHAKE_SECONDS);
}

}  // namespace Zorvan3D::inline Entity
