#pragma once

#include <vector>

#include "core/records/reward_info.h"
#include "engine/content/asset.h"

namespace Zorvan3D::inline Configuration {

// The gifts of the daily round.
class Zorvan3D_DailyGiftSO : public engine::Asset {
public:
    // A day gives only the first of these that is not empty.
    class DailyGiftInfo {
    public:
        void Describe(engine::Fields& fields);

        const Zorvan3D_CurrencyInfo& CurrencyInfo() const { return _currencyInfo; }
        int AmountWeaponToken() const { return _amountWeaponToken; }
        int AmountGearToken() const { return _amountGearToken; }
        int AmountEnergy() const { return _amountEnergy; }
        const AmountWeaponAndGear& AmountWeapon() const { return _amountWeapon; }
        const AmountWeaponAndGear& AmountGear() const { return _amountGear; }

    private:
        Zorvan3D_CurrencyInfo _currencyInfo;
        int _amountWeaponToken = 0;  // of a kind that the player chooses
        int _amountGearToken = 0;    // likewise
        int _amountEnergy = 0;
        AmountWeaponAndGear _amountWeapon;
        AmountWeaponAndGear _amountGear;
    };

    void Describe(engine::Fields& fields) override;
    void Check(const engine::Report& report) const override;

    // Days count from 0. Null outside the list.
    const DailyGiftInfo* GetDailyGiftInfo(int dayIndex) const;

private:
    std::vector<DailyGiftInfo> _listDailyGift;
};

}  // namespace Zorvan3D::inline Configuration
