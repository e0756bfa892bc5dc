/*
 * Turns a weapon model's stored numbers into stats for an upgrade level and into prices for its
 * progress. Check ties the length of each cost list to the star count, and the price getters and
 * the cumulative sums rely on that shape: entry n pays for the step from n to n + 1. The three
 * kinds of progress differ only in their list and in the member function that reads its prices, so
 * they share AddCostsUpTo and CheckCosts.
 */
#include "core/config/weapons/weapon_configurations.h"

#include <cmath>

#include "core/config/allowance.h"
#include "core/utils/economy.h"
#include "core/utils/lookup.h"
#include "core/utils/weapon_progression.h"
#include "engine/animation/clip_overrides.h"
#include "engine/base/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/sprite.h"

namespace Zorvan3D::inline Configuration {

ENGINE_REGISTER(Zorvan3D_WeaponConfigurations);
// The gun type adds no members, so the base class's Describe and Check serve it unchanged.
ENGINE_REGISTER(Zorvan3D_GunConfigurations);

namespace {

// The last level counts too: a weapon at its highest level has paid for every step. Answering false for it would leave
// those steps out of the trial weapon's price, or price a fully advanced one out of reach. Only a level past the last
// is refused.
template <class Step, class Costs>
bool AddCostsUpTo(int level, const std::vector<Step>& steps, Costs costs, CurrencyBag& used) {
    // This test has to come before the loop: first(level) is undefined for more entries than the
    // list holds, and a refused call must leave the bag as it was.
    if (level < 0 || level > Count(steps)) return false;
    // Level 3 adds entries 0, 1 and 2. Level 0 adds nothing and still succeeds.
    for (const Step& step : std::span(steps).first(level)) AddToBag(used, std::invoke(costs, step));
    return true;
}

// The weapon screens have symbols for these currencies only.
bool IsPayable(const UpgradeCurrentcyInfo& cost) {
    const Currentcy currency = cost._upgradeByCurrentcyKind;
    return cost._upgradePrice > 0 &&
           (currency == Currentcy::Coin || currency == Currentcy::Ruby || Zorvan3D_GameUtils::IsWeaponToken(currency));
}

// A step without costs would be free, and a step with fewer than the one before would leave a stale row on screen.
template <class Step, class Costs>
void CheckCosts(const engine::Report& report, std::string_view field, const std::vector<Step>& steps, Costs costs,
                int count) {
    if (Count(steps) != count)
        report.Error(engine::Format("'{}' needs {} entries, not {}", field, count, Count(steps)));
    // The first entry sets the number of prices that the others must match. On an empty list
    // all_of does not call this at all, so front() is reached only when there is an entry.
    const auto isSound = [&](const Step& step) {
        const auto& lines = std::invoke(costs, step);
        return !lines.empty() && lines.size() == std::invoke(costs, steps.front()).size() &&
               std::ranges::all_of(lines, IsPayable);
    };
    if (!std::ranges::all_of(steps, isSound)) {
        report.Error(
            engine::Format("the entries of '{}' need equally many prices, in coins, rubies or weapon tokens", field));
    }
}

}  // namespace

void Zorvan3D_WeaponConfigurations::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _configID, _name, _displayName, _weaponKind, _amountStars, _mass,
                  _increaseRatioWhenUpgradeForDamage, _ratioCombatPowerConfigurations, _animatorOverrideControler,
                  _prefabOfThisWeapon, _prefabOfThisWeaponIsUsedForShowOffOnInventoryUI,
                  _prefabOfThisWeaponIsUsedForWeaponDetailPopup, _spriteForWeaponIcon, _listWeaponForEachAnimationType,
                  _weaponBaseInfo, _allowanceWeaponAttributes, _listLimitBreakLevel, _listRankingLevels,
                  _listUpgradeLevels);
    // Every screen that lists a weapon scores it, so the weights are needed with its clips, its models and its icon.
    fields.Need(_ratioCombatPowerConfigurations, _animatorOverrideControler, _prefabOfThisWeapon,
                _prefabOfThisWeaponIsUsedForShowOffOnInventoryUI, _prefabOfThisWeaponIsUsedForWeaponDetailPopup,
                _spriteForWeaponIcon);
}

void Zorvan3D_WeaponConfigurations::Check(const engine::Report& report) const {
    report.Require(_configID != 0, "'_configID' must not be 0, which is what an unreadable save gives");
    report.Require(IsStarCount(_amountStars), "'_amountStars' must be from 1 to 5");
    // The star count is also the highest limit break, so passing it here gives the highest rank
    // that the model can reach.
    const int ranks = Zorvan3D_GameUtils::GetMaximumRankUpBasedOnLimitBreak(_amountStars);
    CheckCosts(report, "_listUpgradeLevels", _listUpgradeLevels, &UpgradeLevel::ListCurrenciesInfoForUpgrade,
               GetMaxUpgradeLevel());
    CheckCosts(report, "_listRankingLevels", _listRankingLevels, &RankingLevel::ListCurrenciesInfoForRankingLevel,
               ranks);
    CheckCosts(report, "_listLimitBreakLevel", _listLimitBreakLevel, &LimitBreakLevel::ListCurrenciesInfoForLimitBreak,
               _amountStars);
}

WeaponRatioCPFromStaticAttributes Zorvan3D_WeaponConfigurations::GetRatioCombatPowerConfigurations() const {
    return _ratioCombatPowerConfigurations->WeaponStaticRatioCP();
}

const WeaponSetupForEachAnimationType* Zorvan3D_WeaponConfigurations::GetWeaponSetup(HeroState animState) const {
    return FindBy(_listWeaponForEachAnimationType, &WeaponSetupForEachAnimationType::State, animState);
}

Zorvan3D_WeaponAttributes Zorvan3D_WeaponConfigurations::GetWeaponAttributes(
    int upgradeLevel, const AllowanceOfWeaponAttributes& allowance) const {
    const WeaponBaseInfo& base = _weaponBaseInfo;
    // Only damage grows with the upgrade level, and only five stats take an allowance: a base of
    // 80 with an allowance of 0.25 comes to 60. The initializers must keep the order in which the
    // struct declares its members, and a stat left out here would stay 0.
    return {
        .mDamage = DamageAt(upgradeLevel, allowance.allowanceDamage),
        .mDamageOverTime = base.DamageOverTime(),
        .mAMMO = base.AMMO(),
        .mMultiBulletsInAShot = base.MultiBulletsInAShot(),
        .mMultiShotsInAWave = base.MultiShotsInAWave(),
        .mAttackRange = base.AttackRange(),
        .mCooldown = base.Cooldown(),
        .mWaitDurationsForNextShotWave = base.WaitDurationsForNextShotWave(),
        .mCritDamage = AfterAllowance(base.CritDamage(), allowance.allowanceCritDamage),
        .mCritChange = AfterAllowance(base.CritChange(), allowance.allowanceCritChange),
        .mMovementSpeedOfBullet = base.MovementSpeedOfBullet(),
        .mRealizedRange = base.RealizedRange(),
        .mForceOfFightOff = base.ForceOfFightOff(),
        .mAIMDurations = base.AIMDurations(),
        .mAccuracy = AfterAllowance(base.Accuracy(), allowance.allowanceAccuracy),
        .mBulletAngle = base.BulletAngle(),
        .mWaitDurationsForNextShot = base.WaitDurationsForNextShot(),
        .mExplosionRadius = AfterAllowance(base.ExplosionRadius(), allowance.allowanceExplosionRadius),
    };
}

int Zorvan3D_WeaponConfigurations::DamageAt(int upgradeLevel, float allowance) const {
    const int base = _weaponBaseInfo.Damage();
    // The allowance becomes a whole number before any growth, so every level builds on the same
    // rolled damage. Base 80 with allowance 0.25 loses 20 and leaves 60.
    const int rolled = base - engine::ToInt(static_cast<float>(base) * allowance);
    // At level 0 the formula below would use the power -1 and return to the rolled value only
    // within float error.
    if (upgradeLevel <= 0) return rolled;

    // The first level's factor stands apart from the power, which decides how the product rounds.
    const float growth = 1.f + _increaseRatioWhenUpgradeForDamage;
    // With a ratio of 0.5 growth is 1.5, so a rolled 60 gives 90 at level 1, where the power is 1,
    // and 1.5 * 60 * 1.5 = 135 at level 2.
    return engine::ToInt(growth * static_cast<float>(rolled) * std::pow(growth, static_cast<float>(upgradeLevel - 1)));
}

// Levels run from 0 up to and including this one, so the last upgrade entry has the index one
// below it.
int Zorvan3D_WeaponConfigurations::GetMaxUpgradeLevel() const {
    return Zorvan3D_GameUtils::GetMaximumLevelBasedOnLimitBreak(_amountStars);
}

std::span<const UpgradeCurrentcyInfo> Zorvan3D_WeaponConfigurations::GetCurrenciesInfoForUpgrade(
    int levelOfUpgrade) const {
    // At the highest level the index equals the list's length and the result is empty. Check
    // rejects entries without prices, so in a model that passes it an empty result means there is
    // no such step, not a free one.
    return OrZero(ElementAt(_listUpgradeLevels, levelOfUpgrade)).ListCurrenciesInfoForUpgrade();
}

std::span<const UpgradeCurrentcyInfo> Zorvan3D_WeaponConfigurations::GetCurrenciesInfoForRankup(int rankupLevel) const {
    return OrZero(ElementAt(_listRankingLevels, rankupLevel)).ListCurrenciesInfoForRankingLevel();
}

std::span<const UpgradeCurrentcyInfo> Zorvan3D_WeaponConfigurations::GetCurrenciesInfoForLimitBreak(
    int limitBreakLevel) const {
    return OrZero(ElementAt(_listLimitBreakLevel, limitBreakLevel)).ListCurrenciesInfoForLimitBreak();
}

// One bag can go through this and the next two methods to gather a weapon's whole cost. If a later
// call refuses its level, what the earlier ones added stays in the bag.
bool Zorvan3D_WeaponConfigurations::TryToGetCollectionOfCurrenciesAreUsedForUpgrade(int upgradeLevel,
                                                                                    CurrencyBag& used) const {
    return AddCostsUpTo(upgradeLevel, _listUpgradeLevels, &UpgradeLevel::ListCurrenciesInfoForUpgrade, used);
}

bool Zorvan3D_WeaponConfigurations::TryToGetCollectionOfCurrenciesAreUsedForRankingUp(int rankingLevel,
                                                                                      CurrencyBag& used) const {
    return AddCostsUpTo(rankingLevel, _listRankingLevels, &RankingLevel::ListCurrenciesInfoForRankingLevel, used);
}

bool Zorvan3D_WeaponConfigurations::TryToGetCollectionOfCurrenciesAreUsedForLimitBreak(int limitBreakLevel,
                                                                                       CurrencyBag& used) const {
    // A three-star model that passes Check has three entries here, so level 3 sums them all and
    // level 4 is refused.
    return AddCostsUpTo(limitBreakLevel, _listLimitBreakLevel, &LimitBreakLevel::ListCurrenciesInfoForLimitBreak, used);
}

}  // namespace Zorvan3D::inline Configuration
