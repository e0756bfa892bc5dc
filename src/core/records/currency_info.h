#pragma once

#include <span>

#include "core/game_consts.h"
#include "engine/base/ordered_map.h"
#include "engine/content/fields.h"

namespace Zorvan3D {

// An amount of one currency: the unit of prices and rewards.
struct Zorvan3D_CurrencyInfo {
    void Describe(engine::Fields& fields);
    bool operator==(const Zorvan3D_CurrencyInfo&) const = default;

    Currentcy _currencyKind = Currentcy::Coin;
    int _amountCurrency = 0;
};

// One line of what a weapon's or a hero's next step costs.
struct UpgradeCurrentcyInfo {
    void Describe(engine::Fields& fields);

    Currentcy _upgradeByCurrentcyKind = Currentcy::Coin;
    int _upgradePrice = 0;
};

// Amounts by currency, in the order in which each currency first came.
using CurrencyBag = engine::OrderedMap<Currentcy, int>;

void AddToBag(CurrencyBag& bag, Currentcy currency, int amount);
void AddToBag(CurrencyBag& bag, std::span<const Zorvan3D_CurrencyInfo> amounts);
void AddToBag(CurrencyBag& bag, std::span<const UpgradeCurrentcyInfo> costs);

}  // namespace Zorvan3D
