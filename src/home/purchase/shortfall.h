#pragma once

#include <string>

#include "core/records/currency_info.h"

namespace Zorvan3D::inline Configuration {
class Zorvan3D_CurrencyConfiguration;
}  // namespace Zorvan3D::inline Configuration

namespace Zorvan3D::inline Manager {
class Zorvan3D_SaveAndLoadDataManager;
}  // namespace Zorvan3D::inline Manager

namespace Zorvan3D::inline UI {

// What a purchase lacks of each currency, and what the player can put in of each. A currency counts once, however
// many cost lines name it, so that no balance is asked twice for the same coins.
struct Shortfall {
    CurrencyBag missing;
    CurrencyBag using_;  // at most the cost of each currency

    bool IsShort() const { return !missing.IsEmpty(); }
    // What the quick-buy offer asks for the missing part: at least one ruby.
    int RubyPrice() const;
    // The price, and the rubies that the cost itself takes, which are paid besides.
    int RubiesNeeded() const { return RubyPrice() + using_.Get(Currentcy::Ruby); }
};

Shortfall ShortfallOf(const CurrencyBag& costs, const Zorvan3D_SaveAndLoadDataManager& save);

// A line for each missing currency: its symbol and the amount, grouped in threes.
std::string DescribeMissing(const CurrencyBag& missing, const Zorvan3D_CurrencyConfiguration& currencies);

}  // namespace Zorvan3D::inline UI
