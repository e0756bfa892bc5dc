/*
 * Starts the damaging area at each attack event that finds the hero in reach, and then gives him
 * one direct cut. The damage is split: the area carries the damage over time, and the cut does
 * not. Death switches the area off and removes it, so that it cannot outlast the enemy.
 */
#include "enemies/melee/saw_weapon_enemy.h"

#include "core/utils/units.h"
#include "enemies/hazards/damaging_area.h"
#include "match/effects/effect_manager.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_SawWeaponEnemy);

void Zorvan3D_SawWeaponEnemy::Describe(engine::Fields& fields) {
    Zorvan3D_MeleeEnemy::Describe(fields);
    ENGINE_FIELDS(fields, _tfmPosDropBleed, _damagingArea, _areaDamaging, _countdownEachTurnForDamaging, _duration);
    fields.Need(_damagingArea);
}

void Zorvan3D_SawWeaponEnemy::Attack_AnimationEvent() {
    StandDownIfHeroIsDead();
    if (IsHeroInReach()) Cut();
    SetLockRotationWhileAttack(true);
    FinishUncountedAttack();
}

void Zorvan3D_SawWeaponEnemy::Cut() {
    Zorvan3D_DamageInfo grind = PlainBlow();
    grind.mDamageOverTime = mDamageOverTime;
    // The authored radius is in cells, so it is turned into a world distance first.
    _damagingArea->Activate(grind, Zorvan3D_GameUtils::GetRealDistanceFromCellDistance(_areaDamaging),
                            _countdownEachTurnForDamaging, _duration);
    // The area has already been started by now; a dead hero is spared only the direct cut and its
    // effects.
    if (IsHeroDead()) return;
    mHero->BeingAttacked(PlainBlow());
    ShowCut();
}

void Zorvan3D_SawWeaponEnemy::ShowCut() const {
    const auto effects = Zorvan3D_EffectManager::Instance;
    effects->SpawnDropBloodEffectByBleedAccordingDirection(
        _tfmPosDropBleed ? _tfmPosDropBleed->Position() : mHero->GetBodyPosition(),
        _tfmPosDropBleed ? _tfmPosDropBleed->Rotation() : mHero->Object().Rotation(), BLOW_EFFECT_SECONDS);
    effects->SpawnStrongForceEffectHitByMeeleeDamage(&mHero->Object(), mHero->GetOffsetToBodyPosition(),
                                                     BLOW_EFFECT_SECONDS);
}

void Zorvan3D_SawWeaponEnemy::Dealth() {
    Zorvan3D_MeleeEnemy::Dealth();
    if (!_damagingArea) return;  // the area goes with the first death
    // The area is switched off while its component still exists to be called.
    _damagingArea->Deactivate();
    _damagingArea->DestroyComponent();
}

}  // namespace Zorvan3D::inline Entity
