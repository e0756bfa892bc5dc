/*
 * Rates weapons and heroes as a base power from their stats, raised by the share that their
 * ability bonuses add, while gear yields only a percentage. Configurations supply stats and
 * weights; the save manager supplies which bonuses, rarities, allowances and hero level apply.
 * Nothing is written back. Units differ between the parts: the weapon bonus is a fraction, whereas
 * hero and gear bonuses are percentage points, so each total has to scale its own kind. Invalid
 * infos and null heroes give 0 before any configuration is read.
 */
#include "core/utils/combat_power.h"

#include <algorithm>
#include <array>

#include "core/config/allowance.h"
#include "core/items/gear_manager.h"
#include "core/items/weapon_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/utils/ability_values.h"
#include "core/utils/fire_rate.h"

namespace Zorvan3D::Zorvan3D_GameUtils {

namespace {

constexpr float PERCENT = 100.f;
// Bonus orders start at 0, so at most three bonuses of a gear count.
constexpr int LAST_COUNTED_GEAR_BONUS = 2;

// An explosive counts as one throw a minute, so its power comes from its blast and its burn.
int ShotsPerMinute(WeaponKind kind, const Zorvan3D_WeaponAttributes& stats) {
    if (kind == WeaponKind::Explosive) return 1;
    return GetFireRate(static_cast<float>(stats.mMultiShotsInAWave), stats.mWaitDurationsForNextShotWave,
                       stats.mWaitDurationsForNextShot);
}

}  // namespace

int GetWeaponCPFromStaticAttributes(const Zorvan3D_WeaponInfo& weaponInfo, const AllowanceOfWeaponAttributes& allowance,
                                    int upgradeLevel) {
    // This check has to come first, because the configuration is dereferenced right below.
    if (!IsValidForWeaponInfo(weaponInfo)) return 0;
    const Zorvan3D_WeaponConfigurations& weapon = *weaponInfo.WeaponConfiguration();
    const Zorvan3D_WeaponAttributes stats = weapon.GetWeaponAttributes(upgradeLevel, allowance);
    const WeaponRatioCPFromStaticAttributes weights = weapon.GetRatioCombatPowerConfigurations();

    const auto shots = static_cast<float>(ShotsPerMinute(weapon.WeaponKind(), stats));
    const float weightedDamage = weights.DamagePerMinRatioCP() * static_cast<float>(stats.mDamage);
    // Each term is a stat times its weight, except the cooldown, which divides its weight so that
    // a shorter one scores higher. The added 1 keeps a cooldown of 0 from dividing by zero: a
    // weight of 30 gives 30 at cooldown 0 and 10 at cooldown 2.
    const std::array terms{
        weights.AccuracyRatioCP() * stats.mAccuracy,
        shots * weightedDamage * static_cast<float>(stats.mMultiBulletsInAShot),
        weights.DamageOverTimeRatioCP() * static_cast<float>(stats.mDamageOverTime),
        weights.ExplosionRadiusRatioCP() * stats.mExplosionRadius,
        weights.RangeAttackRatioCP() * stats.mAttackRange,
        weights.CritChangeRatioCP() * stats.mCritChange,
        weights.CritDamageRatioCP() * stats.mCritDamage,
        weights.AMMORatioCP() * static_cast<float>(stats.mAMMO),
        weights.CooldownRatioCP() / (stats.mCooldown + 1.f),
    };
    // Summed in double, so that small terms are not rounded away beside a large damage term.
    double sum = 0;
    for (const float term : terms) sum += static_cast<double>(term);
    return engine::ToInt(sum);
}

float GetTotalPercentFromWeaponAbilityBonus(const Zorvan3D_WeaponInfo& weaponInfo, int rankUp, int limitBreak) {
    if (!IsValidForWeaponInfo(weaponInfo)) return 0.f;
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    const auto weapons = Zorvan3D_WeaponManager::Instance;

    float fraction = 0.f;
    // The star count sets how many bonus orders are looked up, starting at 0.
    for (int order = 0; order < weaponInfo.WeaponConfiguration()->AmountStars(); ++order) {
        const auto id = save->TryToGetAbilityBonusIDOfWeapon(order, weaponInfo.WeaponID());
        const auto rarity = id ? save->TryToGetRarityOfWeaponAbilityBonus(*id, weaponInfo.WeaponID()) : std::nullopt;
        // The rarity is empty both when the order holds no bonus and when the bonus has no stored
        // rarity. Past this line the id is therefore known to be present.
        if (!rarity) continue;
        const AbilityValue value = weapons->GetAbilityBonusForWeapon(*id).GetAbilityValueInfo(*rarity);
        fraction += GetUpgradeAttributeValueFromAbilityBonus(value, rankUp, limitBreak);
    }
    return fraction;
}

int GetTotalWeaponCP(const Zorvan3D_WeaponInfo& weaponInfo, const AllowanceOfWeaponAttributes& allowance,
                     int currentUpgrade, int rankUp, int limitBreak) {
    const auto power = static_cast<float>(GetWeaponCPFromStaticAttributes(weaponInfo, allowance, currentUpgrade));
    // The bonus is a fraction, so adding 1 keeps the base power: 0.25 on a power of 400 gives 500.
    return engine::ToInt((GetTotalPercentFromWeaponAbilityBonus(weaponInfo, rankUp, limitBreak) + 1.f) * power);
}

// A stored hero id that names no hero of the catalogue gives no configuration, and counts for nothing.
int GetCPFromHeroStatic(engine::Ref<Zorvan3D_HeroConfigurations> hero, int currentUpgradeLevel) {
    return hero ? OrZero(hero->GetHeroLevelInfo(currentUpgradeLevel)).CP() : 0;
}

float GetTotalPercentFromHeroAbilityBonus(engine::Ref<Zorvan3D_HeroConfigurations> hero) {
    if (!hero) return 0.f;
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;

    const Zorvan3D_HeroABConfigurations& abilities = *hero->HeroABConfigurations();
    const std::vector<TonggleHeroAB>& toggles = abilities.ListTonggleHeroA();
    // The level comes from the save, not from the caller. GetTotalHeroCP with another level
    // therefore changes the base power but not the abilities counted.
    const int level = save->GetHeroUpgradeLevel(hero->HeroID());
    float percent = 0.f;
    // Stops at the first toggle still locked, so the list has to run in order of unlocking; an
    // unlocked toggle behind a locked one would not count.
    for (int index = 0; index < Count(toggles) && toggles[index].IsUnlockedAt(level); ++index) {
        // An index without a chosen ability falls back to the zero entry instead of dereferencing
        // null.
        const HeroAB& chosen = OrZero(abilities.GetChosenHeroAB(hero->HeroID(), index));
        // A base value of 0.1 with a ratio of 0.5 adds 5 points.
        percent += chosen.BaseValue() * chosen.RatioCP() * PERCENT;
    }
    return percent;
}

int GetTotalHeroCP(engine::Ref<Zorvan3D_HeroConfigurations> hero, int currentUpgradeLevel) {
    const auto power = static_cast<float>(GetCPFromHeroStatic(hero, currentUpgradeLevel));
    // Points go back to a fraction here: 10 points on a power of 500 add 50, giving 550.
    return engine::ToInt(GetTotalPercentFromHeroAbilityBonus(hero) / PERCENT * power + power);
}

float GetTotalPercentFromGearStaticAttributes(const Zorvan3D_GearInfo& gearInfo) {
    if (!IsValidForGearInfo(gearInfo)) return 0.f;
    const Zorvan3D_GearConfigurations& gear = *gearInfo.GearConfigurations();
    const auto allowances = Zorvan3D_SaveAndLoadDataManager::Instance->GetAllowanceOfGearAttributes(gearInfo.GearID())
                                .value_or(AllowanceOfGearAttributes{});
    const auto weights = gear.GetGearRatioCPFromStaticAttributes(gear.GearKind());

    // Weights and allowances go by position among the parameters that are not 0.
    float percent = 0.f;
    for (int param = 0, position = 0; param < GEAR_STATIC_PARAMS; ++param) {
        const float value = gear.GetGearStaticAttributeValue(gear.GearKind(), param);
        // A skipped parameter must not advance the position, or every later value would take its
        // neighbour's weight and allowance. With values 5, 0 and 8, the 8 is parameter 2 but uses
        // position 1.
        if (value == 0.f) continue;
        percent += weights.GetRatioCP(position) * AfterAllowance(value, allowances.GetAllowance(position)) * PERCENT;
        ++position;
    }
    return percent;
}

float GetTotalPercentFromGearAbilityBonus(const Zorvan3D_GearInfo& gearInfo) {
    if (!IsValidForGearInfo(gearInfo)) return 0.f;
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    // Integer division gives one more bonus for every two stars up to the cap: 1 star reads order
    // 0, 2 or 3 stars read orders 0 and 1, and 4 or more read 0 to 2.
    const int lastOrder = std::min(gearInfo.GearConfigurations()->GearStar() / 2, LAST_COUNTED_GEAR_BONUS);

    float percent = 0.f;
    for (int order = 0; order <= lastOrder; ++order) {
        const auto id = save->TryToGetAbilityBonusIDOfGear(order, gearInfo.GearID());
        const auto rarity = id ? save->TryToGetRarityOfGearAbilityBonus(*id, gearInfo.GearID()) : std::nullopt;
        if (!rarity) continue;
        percent +=
            Zorvan3D_GearManager::Instance->GetAbilityBonusForGear(*id).GetGearAbilityValue(*rarity).BaseValue() *
            PERCENT;
    }
    return percent;
}

// Gives percentage points like the other gear parts, despite its name, and 0 for every kind but
// gadgets.
float GetTotalCPFromGearSpecialAttributes(const Zorvan3D_GearInfo& gearInfo) {
    if (!IsValidForGearInfo(gearInfo) || gearInfo.GearConfigurations()->GearKind() != GearKind::Gadget) return 0.f;
    const Zorvan3D_GearConfigurations& gear = *gearInfo.GearConfigurations();
    const auto allowances =
        Zorvan3D_SaveAndLoadDataManager::Instance->GetAllowanceOfGearSpecialAttributes(gearInfo.GearID())
            .value_or(AllowanceOfGearSpecialAttributes{});
    const auto weights = gear.GetGearRatioCPFromSpecialAttributes(GearKind::Gadget);
    // Unlike the static attributes, special ones use the parameter's own number for weight and
    // allowance, so a value of 0 shifts nothing.
    const auto rolled = [&](int param) {
        return AfterAllowance(gear.GetGearSpecialAttributeValue(GearKind::Gadget, param),
                              allowances.GetAllowance(param));
    };

    float percent = 0.f;
    for (int param = 0; param < GEAR_SPECIAL_PARAMS; ++param)
        percent += weights.GetRatioCP(param) * rolled(param) * PERCENT;
    // Parameter 0 counts twice: alone in the loop above, and here multiplied by the fire rate
    // under a weight of its own, so that a gain in either raises the worth of the other.
    const float damage = rolled(0);
    const float fireRate = gear.GetGadgetAttributes().GetValueOfSpecialParam_2();
    return percent + damage * fireRate * weights.RatioCPForMultiParams() * PERCENT;
}

float GetTotalPercentOfGear(const Zorvan3D_GearInfo& gearInfo) {
    // All three parts are in points and add up directly; each checks the gear itself, so an
    // invalid one totals 0.
    return GetTotalPercentFromGearStaticAttributes(gearInfo) + GetTotalPercentFromGearAbilityBonus(gearInfo) +
           GetTotalCPFromGearSpecialAttributes(gearInfo);
}

}  // namespace Zorvan3D::Zorvan3D_GameUtils
