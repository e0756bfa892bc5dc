/*
 * Turns a count of medal tokens into a tier of the elite pass and tells what each tier costs and
 * gives. A tier stores only its own cost, so GetSpentedMedalToken adds the costs up and
 * GetTierLevel compares those totals with the player's tokens. Single tiers are read through
 * GetGetTierInfoBasedOnTierLevel, which also copes with levels outside the ladder.
 */
#include "core/config/economy/elite_pass_so.h"

#include <initializer_list>

#include "core/utils/lookup.h"
#include "engine/base/math.h"

namespace Zorvan3D::inline Configuration {

ENGINE_REGISTER(Zorvan3D_ElitePassSO);

namespace {

// For 0, 0, 5, 2 the answer is 5, neither the sum nor the largest. When none is above zero it is
// 0, which Check takes as a track without a reward.
int FirstAboveZero(std::initializer_list<int> amounts) {
    return OrZero(FindIf(amounts, [](int amount) { return amount > 0; }));
}

}  // namespace

void TierInfo::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _amountMedalTokensToUnlock, _currencyFreePass, _amountWeaponTokenFreePass,
                  _amountGearTokenFreePass, _newWeaponFreePass, _newGearFreePass, _newChestFreePass, _newHeroFreePass,
                  _currencyElitePass, _amountWeaponTokenElitePass, _amountGearTokenElitePass, _newWeaponElitePass,
                  _newGearElitePass, _newChestElitePass, _newHeroElitePass);
}

void Zorvan3D_ElitePassSO::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _listTierInfo);
}

void Zorvan3D_ElitePassSO::Check(const engine::Report& report) const {
    // The total for level 0 is just the first tier's own cost. GetTierLevel starts at level 0
    // without comparing that cost, so any other value would be ignored there.
    report.Require(GetSpentedMedalToken(0) == 0, "the first tier must need no medals, since everyone starts in it");
    for (const TierInfo& tier : _listTierInfo) {
        report.Require(tier.GetAmountFreePassRewards() > 0 && tier.GetAmountElitePassRewards() > 0,
                       "each tier needs a reward on both tracks");
        for (const AmountWeaponAndGear* grant :
             {&tier.NewWeaponFreePass(), &tier.NewGearFreePass(), &tier.NewWeaponElitePass(), &tier.NewGearElitePass()})
            grant->Check(report);
    }
}

int TierInfo::GetAmountFreePassRewards() const {
    // The order of this list decides which amount is reported when a tier has several rewards
    // filled in. The elite track below uses the same order, and the two should change together.
    return FirstAboveZero({_currencyFreePass._amountCurrency, _amountWeaponTokenFreePass, _amountGearTokenFreePass,
                           _newWeaponFreePass.Amount(), _newGearFreePass.Amount(), _newChestFreePass.Amount(),
                           _newHeroFreePass.Amount()});
}

int TierInfo::GetAmountElitePassRewards() const {
    return FirstAboveZero({_currencyElitePass._amountCurrency, _amountWeaponTokenElitePass, _amountGearTokenElitePass,
                           _newWeaponElitePass.Amount(), _newGearElitePass.Amount(), _newChestElitePass.Amount(),
                           _newHeroElitePass.Amount()});
}

int Zorvan3D_ElitePassSO::GetAmountTierLevels() const {
    return Count(_listTierInfo);
}

int Zorvan3D_ElitePassSO::GetTierLevel(int amountMedalToken) const {
    // With tier costs 0, 10 and 20 the totals are 0, 10 and 30, so 25 tokens pass the 10, stop at
    // the 30 and give level 1. The bound on the count is needed because a level past the end reads
    // as the last tier again and could be returned as a level of its own.
    int level = 0;
    while (level + 1 < GetAmountTierLevels() && GetSpentedMedalToken(level + 1) <= amountMedalToken) ++level;
    return level;
}

int Zorvan3D_ElitePassSO::GetSpentedMedalToken(int tierLevel) const {
    int total = 0;
    // The tier's own cost is included, hence the <=. The saturating sum stays at the limit of int
    // for huge costs, where a plain one would overflow.
    for (int level = 0; level <= tierLevel; ++level)
        total = engine::SaturatingAdd(total, GetGetTierInfoBasedOnTierLevel(level).AmountMedalTokensToUnlock());
    return total;
}

const TierInfo& Zorvan3D_ElitePassSO::GetGetTierInfoBasedOnTierLevel(int tierLevel) const {
    // In a ladder of three tiers, level -1 reads tier 0 and level 7 reads tier 2. An empty ladder
    // gives a tier with no cost and no rewards.
    return OrZero(ClampedElementAt(_listTierInfo, tierLevel));
}

int Zorvan3D_ElitePassSO::GetAmountFreePassRewards(int tierLevel) const {
    return GetGetTierInfoBasedOnTierLevel(tierLevel).GetAmountFreePassRewards();
}

int Zorvan3D_ElitePassSO::GetAmountElitePassPassRewards(int tierLevel) const {
    return GetGetTierInfoBasedOnTierLevel(tierLevel).GetAmountElitePassRewards();
}

}  // namespace Zorvan3D::inline Configuration
