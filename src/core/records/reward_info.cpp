#include "core/records/reward_info.h"

namespace Zorvan3D {

void AmountWeaponAndGear::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _rarity, _amount);
}

void Zorvan3D_RewardInfo::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _currencyInfo, _amountRandomWeaponToken, _amountRandomGearToken, _amountEnergy,
                  _amountMedalToken, _amountWeapon, _amountGear);
}

}  // namespace Zorvan3D
