/*
 * Splits the cost of a purchase into the part that the balances cover and the part that is
 * missing, and words the missing part for display.
 */
#include "home/purchase/shortfall.h"

#include "core/config/economy/currency_configuration.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/utils/economy.h"
#include "core/utils/texts.h"

namespace Zorvan3D::inline UI {

// A missing part worth less than one ruby still costs one.
int Shortfall::RubyPrice() const {
    return std::max(1, Zorvan3D_GameUtils::GetRubyFromOtherCurrency(missing));
}

Shortfall ShortfallOf(const CurrencyBag& costs, const Zorvan3D_SaveAndLoadDataManager& save) {
    Shortfall shortfall;
    for (const auto& [currency, price] : costs) {
        const int balance = save.GetAmountCurrencies(currency);
        // A price of 100 against a balance of 30 gives 70 missing and 30 used; a covered price
        // adds nothing to missing, so IsShort stays false.
        if (price > balance) AddToBag(shortfall.missing, currency, price - balance);
        AddToBag(shortfall.using_, currency, std::min(price, balance));
    }
    return shortfall;
}

std::string DescribeMissing(const CurrencyBag& missing, const Zorvan3D_CurrencyConfiguration& currencies) {
    std::string text;
    for (const auto& [currency, amount] : missing) {
        text += currencies.GetSymbolForTMPOfCurrency(currency) + " " +
                Zorvan3D_GameUtils::ConvertAmountIntoStringHasSeparatorCharacter(amount, " ") + "\n";
    }
    return text;
}

}  // namespace Zorvan3D::inline UI
