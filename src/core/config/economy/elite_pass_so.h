#pragma once

#include <vector>

#include "core/records/iap_package.h"
#include "core/records/reward_info.h"
#include "engine/content/asset.h"

namespace Zorvan3D::inline Configuration {

// One tier of the elite pass, with a reward on the free track and one on the bought track. A track gives only the
// first of its rewards that is not empty.
class TierInfo {
public:
    void Describe(engine::Fields& fields);

    int AmountMedalTokensToUnlock() const { return _amountMedalTokensToUnlock; }
    const Zorvan3D_CurrencyInfo& CurrencyFreePass() const { return _currencyFreePass; }
    int AmountWeaponTokenFreePass() const { return _amountWeaponTokenFreePass; }
    int AmountGearTokenFreePass() const { return _amountGearTokenFreePass; }
    const AmountWeaponAndGear& NewWeaponFreePass() const { return _newWeaponFreePass; }
    const AmountWeaponAndGear& NewGearFreePass() const { return _newGearFreePass; }
    const IAPChest& NewChestFreePass() const { return _newChestFreePass; }
    const IAPHero& NewHeroFreePass() const { return _newHeroFreePass; }
    const Zorvan3D_CurrencyInfo& CurrencyElitePass() const { return _currencyElitePass; }
    int AmountWeaponTokenElitePass() const { return _amountWeaponTokenElitePass; }
    int AmountGearTokenElitePass() const { return _amountGearTokenElitePass; }
    const AmountWeaponAndGear& NewWeaponElitePass() const { return _newWeaponElitePass; }
    const AmountWeaponAndGear& NewGearElitePass() const { return _newGearElitePass; }
    const IAPChest& NewChestElitePass() const { return _newChestElitePass; }
    const IAPHero& NewHeroElitePass() const { return _newHeroElitePass; }

    int GetAmountFreePassRewards() const;
    int GetAmountElitePassRewards() const;

private:
    int _amountMedalTokensToUnlock = 0;  // on top of all earlier tiers
    Zorvan3D_CurrencyInfo _currencyFreePass;
    int _amountWeaponTokenFreePass = 0;
    int _amountGearTokenFreePass = 0;
    AmountWeaponAndGear _newWeaponFreePass;
    AmountWeaponAndGear _newGearFreePass;
    IAPChest _newChestFreePass;
    IAPHero _newHeroFreePass;
    Zorvan3D_CurrencyInfo _currencyElitePass;
    int _amountWeaponTokenElitePass = 0;
    int _amountGearTokenElitePass = 0;
    AmountWeaponAndGear _newWeaponElitePass;
    AmountWeaponAndGear _newGearElitePass;
    IAPChest _newChestElitePass;
    IAPHero _newHeroElitePass;
};

// The ladder of tiers that medal tokens climb. Tier levels count from 0, and one outside the ladder stands for the
// nearest tier.
class Zorvan3D_ElitePassSO : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    void Check(const engine::Report& report) const override;

    int GetAmountTierLevels() const;
    // The highest tier reached, and 0 when none is.
    int GetTierLevel(int amountMedalToken) const;
    // The medal tokens that it takes to reach the tier.
    int GetSpentedMedalToken(int tierLevel) const;

    const TierInfo& GetGetTierInfoBasedOnTierLevel(int tierLevel) const;
    int GetAmountFreePassRewards(int tierLevel) const;
    int GetAmountElitePassPassRewards(int tierLevel) const;

private:
    std::vector<TierInfo> _listTierInfo;
};

}  // namespace Zorvan3D::inline Configuration
