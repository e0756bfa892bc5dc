#pragma once

#include <vector>

#include "core/records/currency_info.h"
#include "engine/content/asset.h"

namespace Zorvan3D::inline Configuration {

// An offer of currencies for watching an advert, a few times a day.
class Zorvan3D_WatchAdsRewardSO : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    int WatchAdsID() const { return _watchAdsID; }
    int AmountAdsCanWatchInOneDay() const { return _amountAdsCanWatchInOneDay; }
    const std::vector<Zorvan3D_CurrencyInfo>& ListCurrencyRewards() const { return _listCurrencyRewards; }

    // No coins, when the offer does not pay that currency.
    Zorvan3D_CurrencyInfo GetCurrencyInfo(Currentcy currencyKind) const;

private:
    int _watchAdsID = 0;  // the views left today are stored under it
    int _amountAdsCanWatchInOneDay = 5;
    std::vector<Zorvan3D_CurrencyInfo> _listCurrencyRewards;
};

}  // namespace Zorvan3D::inline Configuration
