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

const Zorvan3D_DailyGiftSO::DailyGiftInfo* Zorvan3D_DailyGiftSO::GetDailyGiftInfo(int dayIndex) const {
    return ElementAt(_listDailyGift, dayIndex);
}

}  // namespace Zorvan3D::inline Configuration
