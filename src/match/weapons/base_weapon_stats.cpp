/*
 * Builds the weapon's stats in layers. SetupWeapon reads the base attributes for the saved levels,
 * lays the weapon's own immediate bonuses on them, adds the hero's, and then fills the magazine.
 * The gears come last, through a separate call. The order matters: the weapon's layer replaces
 * mBonus as a whole, while the hero and the gears add to what is there.
 */
#include "core/config/heroes/hero_configurations.h"
#include "core/utils/managers.h"
#include "core/utils/units.h"
#include "engine/scene/scene.h"
#include "match/hero/base_hero.h"
#include "match/weapons/base_weapon.h"
#include "match/weapons/gear_bonuses.h"

namespace Zorvan3D::inline Entity {

using namespace Zorvan3D_GameUtils;

namespace {

// Each share is cut to a whole number by itself, so a small one can vanish: 0.25 of 3 bullets is
// 0.75, which adds none.
int ShareOf(int whole, float share) {
    return engine::ToInt(share * static_cast<float>(whole));
}

// Works on its own copy of the attributes. Ranges and the radius come in as cells and the bullet's
// speed in design units; the other stats pass through as they are.
Zorvan3D_WeaponAttributes InWorldUnits(Zorvan3D_WeaponAttributes stats) {
    stats.mAttackRange = GetRealDistanceFromCellDistance(stats.mAttackRange);
    stats.mRealizedRange = GetRealDistanceFromCellDistance(stats.mRealizedRange);
    stats.mExplosionRadius = GetRealDistanceFromCellDistance(stats.mExplosionRadius);
    stats.mMovementSpeedOfBullet = GetRealSpeedInWorldFromSpeedOfGameDesignDocument(stats.mMovementSpeedOfBullet);
    return stats;
}

}  // namespace

void Zorvan3D_BaseWeapon::SetupWeapon(const Zorvan3D_WeaponInfo& weaponInfo) {
    mOwnerHero = engine::Find<Zorvan3D_BaseHero>();
    if (!IsValidForWeaponInfo(weaponInfo)) return;
    mWeaponInfo = weaponInfo;
    mWeaponKind = weaponInfo.WeaponConfiguration()->WeaponKind();

    const auto weapons = WeaponManager();
    // The manager is asked to set up the abilities just once for a weapon ID. This must precede
    // the next line, which copies the collection that GetAbilityValue searches.
    if (!weapons->HasSetuppedBonusAbilitiesForThisWeapon(WeaponID())) weapons->SetupAbilityBonusForWeapon(weaponInfo);
    mCollectionForBonusAbilities = weapons->GetCollectionsForBonusAbilitiesOfWeapon(weaponInfo);
    SetupForBaseAttributes();
    SetupBonusForImmediatesFromWeaponAB_WhenBeginGameplay();
    SetupBonusFromHero();
    // Filled after both layers, because each may enlarge the magazine: with 20 rounds, 0.25 from
    // the weapon and 0.5 from the hero, it holds 20 + 5 + 10 = 35. The gear step changes no ammo
    // count, so the magazine is still full after it.
    mRemainingAMMO = TotalAMMO();
}

void Zorvan3D_BaseWeapon::SetupForBaseAttributes() {
    AllowanceOfWeaponAttributes allowance;
    const auto save = SaveAndLoadDataManager();
    mUpgradeLevel = save->GetWeaponUpgradeLevel(WeaponID());
    mRankingLevel = save->GetWeaponRankingLevel(WeaponID());
    mLimitBreakLevel = save->GetWeaponLimitBreakLevel(WeaponID());
    // A weapon with no saved allowance uses the default one.
    allowance = save->GetAllowanceOfWeaponAttributes(WeaponID()).value_or(allowance);
    // Converting here means that later shares of a range or radius are already in world units.
    mBase = InWorldUnits(mWeaponInfo.WeaponConfiguration()->GetWeaponAttributes(mUpgradeLevel, allowance));
}

void Zorvan3D_BaseWeapon::SetupBonusForImmediatesFromWeaponAB_WhenBeginGameplay() {
    using enum AbilityType;
    // Bonuses to amounts such as damage, ammo or cooldown are shares of the base stat, while
    // critical stats and chances are added as they come.
    const auto bonus = [this](AbilityType type) { return GetBonusValue(type, Condition::AffectImmediate); };
    // Assigning the whole struct keeps a repeated set-up from adding up. It also drops what gears
    // and critical hits had added, and a field that is not named, such as the reduction of the
    // realized range, returns to 0.
    mBonus = {
        .mBonusDamageForImmediateDamage = ShareOfDamage(bonus(Damage)),
        .mBonusAMMO = ShareOf(mBase.mAMMO, bonus(AMMO)),
        .mBonusMultiBulletsInAShot = ShareOf(mBase.mMultiBulletsInAShot, bonus(MultiBulletsInAShot)),
        .mBonusCritChange = bonus(CritChange),
        .mBonusCritDamage = bonus(CritDamage),
        .mBonusForceOfFightOff = mBase.mForceOfFightOff * bonus(Fightoff),
        .mBonusAccuracy = mBase.mAccuracy * bonus(Accuracy),
        .mBonusExplosionRadius = mBase.mExplosionRadius * bonus(ExplosionRadius),
        .mBonusAttackRange = mBase.mAttackRange * bonus(AttackRange),
        .mReduceValueForBulletAngle = mBase.mBulletAngle * bonus(BulletsAngle),
        .mReduceValueForWaitDurationsForNextShot = mBase.mWaitDurationsForNextShot * bonus(FireRate),
        .mReduceValueForCooldown = mBase.mCooldown * bonus(CooldownForReloadAMMO),
        .mBonusChanceToPierceRatio = bonus(ChanceToPierce),
        .mChanceToPreserveAMMORatio = bonus(ChanceToPreserveAMMO),
        .mChanceToInstantReloadRatio = bonus(ChanceToInstantReload),
        .mHeadshotRatio = bonus(Headshot),
        .mDoubleShotRatio = bonus(DoubleShot),
        .mArmorPiecingRatio = bonus(ArmorPiecing),
        .mStunRatio = bonus(Stun),
        .mSlowRatio = bonus(Slow),
        .mRicochetRatio = bonus(Ricochet),
        .mPoisonTouchRatio = bonus(PoisonTouch),
    };
}

void Zorvan3D_BaseWeapon::SetupBonusFromHero() {
    using enum HeroAbilityType;
    const auto bonus = [this](HeroAbilityType type) {
        return GetBonusValueOfHero(type, HeroConditionToAffectForAbility::AffectImmediate);
    };
    mBonus.mBonusDamageForImmediateDamage += ShareOfDamage(bonus(Damage));
    mBonus.mBonusAccuracy += mBase.mAccuracy * bonus(Accuracy);
    mBonus.mBonusCritChange += bonus(CritChange);
    mBonus.mBonusCritDamage += bonus(CritDamage);
    mBonus.mReduceValueForBulletAngle += mBase.mBulletAngle * bonus(BulletsAngle);
    mBonus.mBonusChanceToPierceRatio += bonus(ChanceToPierce);
    mBonus.mChanceToPreserveAMMORatio += bonus(ChanceToPreserveAMMO);
    mBonus.mBonusAMMO += ShareOf(mBase.mAMMO, bonus(AMMO));
    mBonus.mReduceValueForCooldown += mBase.mCooldown * bonus(CooldownForReloadAMMO);
    mBonus.mBonusAttackRange += mBase.mAttackRange * bonus(AttackRange);
    mBonus.mArmorPiecingRatio += bonus(ArmorPiecing);
    mBonus.mRicochetRatio += bonus(Ricochet);
    mBonus.mDoubleShotRatio += bonus(DoubleShot);
    // This one scales the base itself, after the weapon's share was taken from the unscaled value.
    // With a base of 10, 0.2 from the weapon and 0.5 from the hero, the total is 15 + 2 = 17. A
    // new set-up reads mBase afresh, so the factor does not compound.
    mBase.mForceOfFightOff *= 1.f + bonus(Fightoff);

    if (const auto* level = mOwnerHero->HeroConfigurations()->GetHeroLevelInfo(mOwnerHero->UpgradeLevel())) {
        // Rounded apart from the hero's ability above: with a base damage of 10, two shares of
        // 0.25 add 2 + 2 = 4, where a single share of 0.5 would add 5. A level without a record
        // adds nothing.
        mBonus.mBonusDamageForImmediateDamage += ShareOfDamage(level->DamageBonusPercent());
    }
}

void Zorvan3D_BaseWeapon::SetupBonusForAttributesFromGearAB_WhenBeginGameplay() {
    using enum GearAbilityType;
    // These amounts are added on top of mBonus, so a second call without a new SetupWeapon would
    // count each gear twice.
    for (const GearBonus& bonus : GearBonusesOf(mOwnerHero)) {
        const bool isForAll = bonus.condition == GearConditionToAffectForAbility::AffectImmediate;
        const bool isForKind =
            bonus.condition == GearConditionToAffectForAbility::WeaponKind && bonus.Names(mWeaponKind);
        // Damage bonuses under conditions that depend on the moment, such as enemies in range or a
        // missed shot, are left out here and worked out for each pull in
        // GetBonusDamageFromGearWhileDamaging.
        if (!isForAll && !isForKind) continue;
        if (bonus.type == Damage) mBonus.mBonusDamageForImmediateDamage += ShareOfDamage(bonus.value);
        if (bonus.type == ChanceToPierce) mBonus.mBonusChanceToPierceRatio += bonus.value;
        // Unlike damage and piercing, a critical chance counts here just when it applies to all
        // weapons.
        if (bonus.type == CritChange && isForAll) mBonus.mBonusCritChange += bonus.value;
    }
}

}  // namespace Zorvan3D::inline Entity
