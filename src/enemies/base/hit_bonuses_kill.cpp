/*
 * Pays out what a kill earns. Healing by gears comes first and needs no weapon; everything after
 * it does. Whether the victim was the hero's locked target decides the speed, damage and ricochet
 * bonuses and the weapon's own chance of lightning or a bomb, while the hero's abilities get their
 * chance on any weapon kill. Each of the two rolls yields a damage, and 0 tells the step that
 * receives it to do nothing.
 */
#include "core/utils/chance.h"
#include "enemies/base/base_enemy.h"
#include "enemies/base/enemies_manager.h"
#include "enemies/base/hit_bonuses.h"
#include "match/effects/effect_manager.h"
#include "match/gears/gear_base.h"
#include "match/hero/base_hero.h"
#include "match/weapons/base_weapon.h"

namespace Zorvan3D::inline Entity {

using Zorvan3D_GameUtils::CheckLuckyFromRatio;

namespace {

using Enemy = engine::Ref<Zorvan3D_BaseEnemy>;

constexpr auto ON_KILL = ConditionToAffectForAbility::BeneficialEffectDurationsOfKillEnemy;
constexpr float LIGHTNING_RANGE = 50.f;
constexpr float LIGHTNING_DELAY = 0.2f;
constexpr float BOMB_HEIGHT = 3.f;
constexpr float BOMB_RADIUS = 20.f;

// The parameters are taken by value, so the routine still holds both enemies and the damage after
// the wait.
engine::Routine WaitForTransmissionTheDamageIntoAnotherEnemy(Enemy source, Enemy nextEnemy, int damageBonus) {
    co_await engine::Seconds(LIGHTNING_DELAY);
    const auto effects = Zorvan3D_EffectManager::Instance;
    effects->SpawnStrikeVFXOfHero(&source->Object(), &nextEnemy->Object(), source->GetOffsetToBodyPosition(),
                                  nextEnemy->GetOffsetToBodyPosition());
    nextEnemy->BeingDamaged(damageBonus);
}

}  // namespace

void HitBonuses::RewardKill() {
    const bool wasLocked = mHero->GetLockedEnemyTarget().Get() == &mVictim;
    if (wasLocked) mHero->HandleLogicBonusMaxSpeedAfterKillEnemy();
    HealByGears();
    if (!mWeapon) return;  // a blast or a poison has no weapon

    if (wasLocked) {
        // The hero keeps the bonus's time, not the fallen enemy: a wait cut short by putting that enemy away would
        // never take the bonus back.
        mHero->StartRoutine(mWeapon->ChangeBonusValueForAPeriodOfTime_BonusImmediateDamage(
            mWeapon->GetAffectValue(AbilityType::Damage, ON_KILL),
            mWeapon->ShareOfDamage(mWeapon->GetBonusValue(AbilityType::Damage, ON_KILL)), ON_KILL));
        mHit.mRicochetRatio += mWeapon->GetBonusValue(AbilityType::Ricochet, ON_KILL);
    }

    // The weapon and the hero roll separately and their damage adds up: 30 from one and 20 from
    // the other make 50. For the weapon, the bonus value is the chance and the affect value the
    // share of damage.
    const auto rollDamage = [&](AbilityType ofWeapon, HeroAbilityType ofHero) {
        int damage = 0;
        if (wasLocked && CheckLuckyFromRatio(mWeapon->GetBonusValue(ofWeapon, ON_KILL))) {
            damage += mWeapon->ShareOfDamage(mWeapon->GetAffectValue(ofWeapon, ON_KILL));
        }
        const auto abilities =
            mWeapon->GetAbilitiesOfHero(ofHero, HeroConditionToAffectForAbility::BeneficialEffectDurationsOfKillEnemy);
        // The abilities pool their chances into one roll, so 0.1 and 0.15 succeed a quarter of the
        // time. The share of damage comes from the last ability alone, and the test for an empty
        // list must stay ahead of back().
        if (!abilities.empty() && CheckLuckyFromRatio(SumOfBaseValues(abilities))) {
            damage += mWeapon->ShareOfDamage(abilities.back().AffectValue());
        }
        return damage;
    };
    StrikeNeighbours(rollDamage(AbilityType::StrikeLightning, HeroAbilityType::StrikeLightning));
    DropBomb(rollDamage(AbilityType::DeathBomb, HeroAbilityType::DeathBomb));
}

void HitBonuses::HealByGears() {
    for (const auto& gear : mHero->CollectionsForUsingGears()) {
        const float share =
            gear->GetBonusValue(GearAbilityType::Healing, GearConditionToAffectForAbility::KilledAnyEnemy);
        // Each gear heals on its own, by a share of the full health and not of what is missing:
        // 0.05 of 1000 gives 50.
        if (share != 0.f) mHero->IncreaseHealth(engine::ToInt(share * static_cast<float>(mHero->MaxHealth())));
    }
}

void HitBonuses::StrikeNeighbours(int damage) {
    const auto registry = Zorvan3D_EnemiesManager::Instance;
    if (damage <= 0) return;
    for (const Enemy& neighbour : registry->GetListEnemiesInRange(mVictim.Object().Position(), LIGHTNING_RANGE)) {
        mVictim.StartRoutine(WaitForTransmissionTheDamageIntoAnotherEnemy(&mVictim, neighbour, damage));
    }
}

void HitBonuses::DropBomb(int damage) {
    const auto effects = Zorvan3D_EffectManager::Instance;
    if (damage <= 0) return;
    Zorvan3D_DamageInfo blast;
    blast.mImmediateDamage = damage;
    effects->SpawnDeathBomb(mVictim.Object().Position() + engine::UP * BOMB_HEIGHT, blast, BOMB_RADIUS);
}

}  // namespace Zorvan3D::inline Entity
