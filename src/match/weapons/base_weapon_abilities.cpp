/*
 * Looks up what abilities add, for the set-up of the stats and for each shot. A weapon's own bonus
 * is found by type and condition, valued at its saved rarity, and then scaled for the weapon;
 * questions about the hero go to the hero's configurations with its ID, level and this weapon's
 * kind. The answers rest on the hero, kind, levels and collection that SetupWeapon stores, so it
 * has to run first.
 */
#include "core/config/heroes/hero_ab_configurations.h"
#include "core/config/heroes/hero_configurations.h"
#include "core/utils/ability_values.h"
#include "core/utils/managers.h"
#include "match/hero/base_hero.h"
#include "match/weapons/base_weapon.h"
#include "match/weapons/gear_bonuses.h"

namespace Zorvan3D::inline Entity {

using namespace Zorvan3D_GameUtils;

float Zorvan3D_BaseWeapon::GetBonusValue(AbilityType abilityType, Condition condition) const {
    return GetBonusValueFromAbilityBonus_ForWeapon(mWeaponKind, GetAbilityValue(abilityType, condition), mRankingLevel,
                                                   mLimitBreakLevel);
}

float Zorvan3D_BaseWeapon::GetAffectValue(AbilityType abilityType, Condition condition) const {
    // Rank and limit breaks are not passed on here, so a better weapon gets a larger amount but
    // not a longer time or a higher threshold.
    return GetAffectValueFromAbilityBonus_ForWeapon(mWeaponKind, GetAbilityValue(abilityType, condition));
}

// At the rarity that this weapon rolled for the first such bonus; all zero when there is none.
const AbilityValue& Zorvan3D_BaseWeapon::GetAbilityValue(AbilityType abilityType, Condition condition) const {
    const AbilityBonus* bonus = FindIf(mCollectionForBonusAbilities, [&](const AbilityBonus& owned) {
        return owned.AbilityType() == abilityType && owned.ConditionToAffectForAbility() == condition;
    });
    const auto save = SaveAndLoadDataManager();
    // A bonus without a saved rarity for this weapon ends up as zero too, just like one that is
    // not owned. A rarity therefore implies a bonus, which makes the dereference below sound.
    const auto rarity =
        bonus ? save->TryToGetRarityOfWeaponAbilityBonus(bonus->AblityBonusID(), WeaponID()) : std::nullopt;
    return OrZero(rarity ? &bonus->GetAbilityValueInfo(*rarity) : nullptr);
}

float Zorvan3D_BaseWeapon::GetBonusValueOfHero(HeroAbilityType abilityType,
                                               HeroConditionToAffectForAbility condition) const {
    return mOwnerHero->HeroABConfigurations()->GetBonusValueFromAbilityBonus_BasedOnWeaponKind(
        mOwnerHero->HeroConfigurations()->HeroID(), mOwnerHero->UpgradeLevel(), mWeaponKind, abilityType, condition);
}

std::vector<HeroAB> Zorvan3D_BaseWeapon::GetAbilitiesOfHero(HeroAbilityType abilityType,
                                                            HeroConditionToAffectForAbility condition) const {
    return mOwnerHero->HeroABConfigurations()->GetListUsingHeroAB_BasedOnWeaponKind(
        mOwnerHero->HeroConfigurations()->HeroID(), mOwnerHero->UpgradeLevel(), mWeaponKind, abilityType, condition);
}

void Zorvan3D_BaseWeapon::ReduceCooldownDurationsFromGearABIfEnemyBeHitCritChance() {
    for (const GearBonus& bonus : GearBonusesOf(mOwnerHero)) {
        if (bonus.type == GearAbilityType::CooldownForReloadAMMO &&
            bonus.condition == GearConditionToAffectForAbility::EnemyBeHitCritChance) {
            // The share is of the base cooldown, so each hit takes off the same time: with 4
            // seconds and a value of 0.25, one hit leaves 3 seconds and two leave 2.
            mBonus.mReduceValueForCooldown += mBase.mCooldown * bonus.value;
        }
    }
}

}  // namespace Zorvan3D::inline Entity
