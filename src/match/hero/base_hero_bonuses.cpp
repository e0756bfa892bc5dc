/*
 * Turns the ability values of the weapon in hand and of the worn gears into shield, speed, damage
 * reduction and timed weapon bonuses. Lasting bonuses are added straight to the hero's fields,
 * while the passing ones are routines that the weapon or gear supplies and the hero starts. The
 * methods for being hit run from BeingAttacked, before the damage reaches his health.
 */
#include "core/utils/chance.h"
#include "match/flow/base_health.h"
#include "match/gears/gear_base.h"
#include "match/hero/base_hero.h"
#include "match/weapons/base_weapon.h"

namespace Zorvan3D::inline Entity {
namespace {

using Condition = ConditionToAffectForAbility;
using GearCondition = GearConditionToAffectForAbility;

// Seconds, for the bonuses whose affect value is a chance or is unused.
constexpr float BONUS_DURATIONS = 3.f;

// The affect value is a fraction here, and the lucky check is given a percentage: 0.25 is passed
// on as 25.
bool RollFor(const Zorvan3D_BaseWeapon& weapon, AbilityType type, Condition condition) {
    return Zorvan3D_GameUtils::CheckLuckyFromFactor(weapon.GetAffectValue(type, condition) * 100.f);
}

}  // namespace

// The first weapon of an area gives these, and the hero keeps them whatever it holds afterwards.
void Zorvan3D_BaseHero::ChangeAttributesOfHeroFromWeaponAbilityBonusWhenBeganGameplay() {
    // The bonus is a share of full health: 0.25 with 400 health gives 100 points. A weapon must
    // already be in hand, which OnSwitchWeapon ensures by calling TakeInHand first.
    const int shield =
        engine::ToInt(mUsingWeapon->GetBonusValue(AbilityType::HeroShield, Condition::AffectImmediate) * mMaxHealth);
    mBonusShield += shield;
    // Kept apart from mBonusShield, which hits wear down, because a revive restores the shield
    // from this amount.
    mBeganShield += shield;
    _healthBar->SetupShieldBar(mBonusShield);
    mBonusMaxSpeed += mOriginalMaxMovementSpeedDefault *
                      mUsingWeapon->GetBonusValue(AbilityType::HeroSpeed, Condition::AffectImmediate);
}

// A gear's speed when hit is a speed of its own, not a share of the hero's as the weapons' are.
void Zorvan3D_BaseHero::ActivateAbilityBonusIfBeingAttacked_GearAB(Zorvan3D_DamageInfo& damageInfo) {
    for (const auto& gear : mCollectionsForUsingGears) {
        if (gear->TryToGetAbilityBonusBasedOnProperty(GearAbilityType::HeroSpeed, GearCondition::BeHit)) {
            const float speed = gear->GetBonusValue(GearAbilityType::HeroSpeed, GearCondition::BeHit);
            const float seconds = gear->GetAffectValue(GearAbilityType::HeroSpeed, GearCondition::BeHit);
            StartRoutine(gear->ChangeBonusValueForAPeriodOfTime_IncreaseMovementSpeedForHero(this, seconds, speed,
                                                                                             GearCondition::BeHit));
        }
        // The affect value is a selector here, not an amount: zero means the gear guards against
        // melee hits, and anything else means it guards against the other hits.
        const bool guardsAgainstMelee =
            gear->GetAffectValue(GearAbilityType::HeroShield, GearCondition::BeHitByEnemyKind) == 0.f;
        if (guardsAgainstMelee == damageInfo.mIsDamageCausedByMelee) {
            const float share = gear->GetBonusValue(GearAbilityType::HeroShield, GearCondition::BeHitByEnemyKind);
            // The caller's damage is changed in place, so gears work on what the earlier ones
            // left. Two gears with a share of 0.5 bring 100 down to 50 and then to 25, not to 0.
            damageInfo.mImmediateDamage -= engine::ToInt(share * damageInfo.mImmediateDamage);
        }
    }
}

void Zorvan3D_BaseHero::ActivateAbilityBonusIfBeingAttacked_WeaponAB() {
    if (!mUsingWeapon) return;
    using enum AbilityType;
    constexpr Condition HIT = Condition::BeHit;
    Zorvan3D_BaseWeapon& weapon = *mUsingWeapon;
    // For the abilities that use this, the affect value is the length of the bonus in seconds.
    const auto seconds = [&](AbilityType type) { return weapon.GetAffectValue(type, HIT); };
    const auto bonus = [&](AbilityType type) { return weapon.GetBonusValue(type, HIT); };

    // The damage bonus is a share, which the weapon turns into whole points before the routine
    // gets it.
    const int damage = weapon.ShareOfDamage(bonus(Damage));
    StartRoutine(weapon.ChangeBonusValueForAPeriodOfTime_BonusImmediateDamage(seconds(Damage), damage, HIT));
    StartRoutine(weapon.ChangeBonusValueForAPeriodOfTime_BonusCritChange(seconds(CritChange), bonus(CritChange), HIT));
    StartRoutine(weapon.ChangeBonusValueForAPeriodOfTime_BonusHeadshotRatio(seconds(Headshot), bonus(Headshot), HIT));
    StartRoutine(
        weapon.ChangeBonusValueForAPeriodOfTime_BonusDoubleShotRatio(seconds(DoubleShot), bonus(DoubleShot), HIT));
    // Stun, slow and pierce run for the fixed BONUS_DURATIONS, since their affect value is not a
    // time.
    StartRoutine(weapon.ChangeBonusValueForAPeriodOfTime_BonusStunRatio(BONUS_DURATIONS, bonus(Stun), HIT));
    StartRoutine(weapon.ChangeBonusValueForAPeriodOfTime_BonusSlowRatio(BONUS_DURATIONS, bonus(Slow), HIT));
    StartRoutine(
        weapon.ChangeBonusValueForAPeriodOfTime_BonusChanceToPierceRatio(BONUS_DURATIONS, bonus(ChanceToPierce), HIT));
}

void Zorvan3D_BaseHero::HandleLogicBonusMaxSpeedByHitMiniBosseOrBoss() {
    RollForBonusMaxSpeed(Condition::MiniBossOrBoss);
}

void Zorvan3D_BaseHero::HandleLogicBonusMaxSpeedAfterKillEnemy() {
    RollForBonusMaxSpeed(Condition::BeneficialEffectDurationsOfKillEnemy);
}

void Zorvan3D_BaseHero::RollForBonusMaxSpeed(Condition condition) {
    // The test for a weapon must stay first, as the roll dereferences it.
    if (!mUsingWeapon || !RollFor(*mUsingWeapon, AbilityType::HeroSpeed, condition)) return;
    // The share is taken from the original speed, not the present one, so overlapping bonuses do
    // not multiply. A default of 5 with a bonus of 0.2 adds 1 each time.
    const float speed =
        mOriginalMaxMovementSpeedDefault * mUsingWeapon->GetBonusValue(AbilityType::HeroSpeed, condition);
    StartRoutine(mUsingWeapon->ChangeBonusValueForAPeriodOfTime_BonusHeroSpeed(BONUS_DURATIONS, speed, condition));
}

void Zorvan3D_BaseHero::HandleLogicBonusShieldByLastBulletWeapon() {
    if (!RollFor(*mUsingWeapon, AbilityType::HeroShield, Condition::LastBullet)) return;
    // A share of full health, so a wounded hero gets as much shield as a healthy one.
    const float shield = mUsingWeapon->GetBonusValue(AbilityType::HeroShield, Condition::LastBullet) * mMaxHealth;
    StartRoutine(
        mUsingWeapon->ChangeBonusValueForAPeriodOfTime_BonusHeroShield(BONUS_DURATIONS, shield, Condition::LastBullet));
}

}  // namespace Zorvan3D::inline Entity
