/*
 * Holds an advert offer, with its daily limit and the currencies it pays, and finds the payment in
 * one currency.
 */
#include "core/config/economy/watch_ads_reward_so.h"

#include "core/utils/lookup.h"

namespace Zorvan3D::inline Configuration {

ENGINE_REGISTER(Zorvan3D_WatchAdsRewardSO);

void Zorvan3D_WatchAdsRewardSO::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _watchAdsID, _amountAdsCanWatchInOneDay, _listCurrencyRewards);
}

Zorvan3D_CurrencyInfo Zorvan3D_WatchAdsRewardSO::GetCurrencyInfo(Currentcy currencyKind) const {
    // A currency that is not in the list gives a default record, returned by value.
    return OrZero(FindBy(_listCurrencyRewards, &Zorvan3D_CurrencyInfo::_currencyKind, currencyKind));
}

}  // namespace Zorvan3D::inline Configuration
