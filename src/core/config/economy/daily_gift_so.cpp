/*
 * Holds the daily gifts in the order of their days, checks the weapon and gear grants inside them,
 * and hands out a gift by its day index.
 */
#include "core/config/economy/daily_gift_so.h"

#include "core/utils/lookup.h"

namespace Zorvan3D::inline Configuration {

ENGINE_REGISTER(Zorvan3D_DailyGiftSO);

void Zorvan3D_DailyGiftSO::DailyGiftInfo::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _currencyInfo, _amountWeaponToken, _amountGearToken, _amountEnergy, _amountWeapon,
                  _amountGear);
}

void Zorvan3D_DailyGiftSO::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _listDailyGift);
}

void Zorvan3D_DailyGiftSO::Check(const engine::Report& report) const {
    for (const DailyGiftInfo& gift : _listDailyGift) {
        gift.AmountWeapon().Check(report);
        gift.AmountGear().Check(report);
    }
}

const Zorvan3D_DailyGiftSO::DailyGiftInfo* Zorvan3D_DailyGiftSO::GetDailyGiftInfo(int dayIndex) const {
    // With seven gifts, index 6 is the last day and 7 gives null. The pointer leads into the list
    // itself, so it must not outlive it.
    return ElementAt(_listDailyGift, dayIndex);
}

}  // namespace Zorvan3D::inline Configuration
