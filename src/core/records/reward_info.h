#pragma once

#include "core/records/currency_info.h"

namespace Zorvan3D {

// A number of new weapons or gears of one star count.
class AmountWeaponAndGear {
public:
    void Describe(engine::Fields& fields);
    void Read(const engine::Node& node, engine::Reader& reader);
    // The catalogue holds every kind at every star count, so a grant of a star count outside them is the one way
    // that its draw can find nothing: it is refused here, at its own line.
    void Check(const engine::Report& report) const;

    int Rarity() const { return _rarity; }
    int Amount() const { return _amount; }

private:
    int _rarity = 0;  // stars
    int _amount = 0;

    engine::Origin mOrigin;
};

// One bundle of what a boss leaves behind.
class Zorvan3D_RewardInfo {
public:
    void Describe(engine::Fields& fields);
    void Check(const engine::Report& report) const;

    const Zorvan3D_CurrencyInfo& CurrencyInfo() const { return _currencyInfo; }
    int AmountRandomWeaponToken() const { return _amountRandomWeaponToken; }
    int AmountRandomGearToken() const { return _amountRandomGearToken; }
    int AmountEnergy() const { return _amountEnergy; }
    int AmountMedalToken() const { return _amountMedalToken; }
    const AmountWeaponAndGear& AmountWeapon() const { return _amountWeapon; }
    const AmountWeaponAndGear& AmountGear() const { return _amountGear; }

private:
    Zorvan3D_CurrencyInfo _currencyInfo;
    int _amountRandomWeaponToken = 0;
    int _amountRandomGearToken = 0;
    int _amountEnergy = 0;
    int _amountMedalToken = 0;
    AmountWeaponAndGear _amountWeapon;
    AmountWeaponAndGear _amountGear;
};

}  // namespace Zorvan3D
