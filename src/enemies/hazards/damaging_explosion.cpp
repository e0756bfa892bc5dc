/*
 * Sets off a single blast after a delay. Activate stores the damage and radius and starts the
 * Explode routine, which waits, plays the particles, strikes everyone in reach and may then switch
 * its object off. Each enemy struck may also start damage bonuses from the hero's gear.
 */
#include "enemies/hazards/damaging_explosion.h"

#include "enemies/base/base_enemy.h"
#include "match/flow/gameplay_manager.h"
#include "match/gears/gear_base.h"
#include "match/hero/base_hero.h"
#include "match/weapons/base_weapon.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_DamagingExplosion);

void Zorvan3D_DamagingExplosion::Describe(engine::Fields& fields) {
    Hazard::Describe(fields);
    ENGINE_FIELDS(fields, _delayDurations, _explosionRadius, _autoDisableAfterExploded,
                  _durationsToDisableAfterExploded, _tfmObjectBeDisabledAfterExploded);
}

void Zorvan3D_DamagingExplosion::Activate(const Zorvan3D_DamageInfo& damageInfo, float explosionRadius) {
    // Comes before StartRoutine, which it would otherwise cancel. It ends a blast still waiting
    // from an earlier use, so activating twice within the delay gives one blast, and it finds the
    // hero that HitAllInReach needs.
    Restart();
    Resize(_explosionRadius, explosionRadius);
    mDamageInfo = damageInfo;
    StartRoutine(Explode());
}

engine::Routine Zorvan3D_DamagingExplosion::Explode() {
    // Shown again each time, because an earlier blast of the same object has hidden it.
    if (_tfmObjectBeDisabledAfterExploded) _tfmObjectBeDisabledAfterExploded->SetActive(true);
    co_await engine::Seconds(_delayDurations);
    if (_tfmObjectBeDisabledAfterExploded) _tfmObjectBeDisabledAfterExploded->SetActive(false);
    PlayParticles();
    HitAllInReach();
    // Without this flag the object stays active after the blast until something else switches it
    // off.
    if (!_autoDisableAfterExploded) co_return;
    co_await engine::Seconds(_durationsToDisableAfterExploded);
    Object().SetActive(false);
}

void Zorvan3D_DamagingExplosion::HitAllInReach() const {
    const engine::Vector3 center = Object().Position();
    const auto hit = [&](auto& victim) {
        // The third argument points from the centre to the victim and is not normalised: a victim
        // 3 units away along x gives (3, 0, 0).
        victim.BeingAttacked(mDamageInfo, center, victim.Object().Position() - center);
    };
    StrikeEnemiesWithin(_explosionRadius, [&](Zorvan3D_BaseEnemy& enemy) {
        Zorvan3D_GameplayManager::Instance->SetIsHeroMissedForDamaging(false);
        // Runs once for each enemy struck, so three enemies in reach start a matching gear's bonus
        // three times. This blast's own damage was fixed in Activate and does not change.
        BonusWeaponAttributesOfHero();
        hit(enemy);
    });
    if (IsWithin(mHero->Object().Position(), _explosionRadius)) StrikeHero(hit);
}

// The hero runs the bonus, since it lasts longer than any blast.
void Zorvan3D_DamagingExplosion::BonusWeaponAttributesOfHero() const {
    constexpr auto CAUSE = GearConditionToAffectForAbility::EnemyBeDamagedByExplosive;
    const auto weapon = mHero->GetUsingWeapon();
    if (!weapon) return;  // none is held yet
    for (const auto& gear : mHero->CollectionsForUsingGears()) {
        if (!gear->TryToGetAbilityBonusBasedOnProperty(GearAbilityType::Damage, CAUSE)) continue;
        const float seconds = gear->GetAffectValue(GearAbilityType::Damage, CAUSE);
        const int bonus = weapon->ShareOfDamage(gear->GetBonusValue(GearAbilityType::Damage, CAUSE));
        mHero->StartRoutine(
            gear->ChangeBonusValueForAPeriodOfTime_BonusImmediateDamageForWeapon(weapon, seconds, bonus, CAUSE));
    }
}

}  // namespace Zorvan3D::inline Entity
