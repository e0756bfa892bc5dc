/*
 * Lists the fields of a currency amount and of an upgrade price, and sums lists of either into a
 * bag through one single-amount overload.
 */
#include "core/records/currency_info.h"

#include "engine/base/math.h"

namespace Zorvan3D {

void Zorvan3D_CurrencyInfo::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _currencyKind, _amountCurrency);
}

void UpgradeCurrentcyInfo::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _upgradeByCurrentcyKind, _upgradePrice);
}

void AddToBag(CurrencyBag& bag, Currentcy currency, int amount) {
    int& total = bag[currency];
    // The sum stops at the limit of int instead of wrapping: 2147483647 plus 5 stays 2147483647.
    total = engine::SaturatingAdd(total, amount);
}

void AddToBag(CurrencyBag& bag, std::span<const Zorvan3D_CurrencyInfo> amounts) {
    for (const auto& line : amounts) AddToBag(bag, line._currencyKind, line._amountCurrency);
}

// Prices go in with their own sign, so costs and rewards put into one bag add up rather than
// cancel out.
void AddToBag(CurrencyBag& bag, std::span<const UpgradeCurrentcyInfo> costs) {
    for (const auto& line : costs) AddToBag(bag, line._upgradeByCurrentcyKind, line._upgradePrice);
}

}  // namespace Zorvan3D
