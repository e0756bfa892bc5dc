#include "core/config/economy/currency_configuration.h"
#include "core/game_consts.h"
#include "engine/base/enumeration.h"
#include "engine/ui/text.h"
#include "home/weapon_detail/upgrade_button_ui.h"
#include "support/config_test.h"

namespace {

using namespace Zorvan3D;
using CurrencySymbols = ConfigTest;

// Prices and rewards put one blank between a currency's icon and its amount themselves, so the shipped icons carry
// none of their own: with one, every price read with two.
TEST_F(CurrencySymbols, AnIconAndItsAmountAreOneBlankApart) {
    const auto currencies = Load<Zorvan3D_CurrencyConfiguration>("economy/currencies");
    for (const Currentcy currency : engine::ValuesOf<Currentcy>()) {
        const std::string& symbol = currencies->GetSymbolForTMPOfCurrency(currency);
        EXPECT_FALSE(!symbol.empty() && symbol.back() == ' ') << engine::ToString(currency);
    }
    const auto row = Spawn("Text: {}\nZorvan3D_ResourceUpgradeUI: {_resoureceText: ., _iconImage: null}")
                         ->GetComponent<Zorvan3D_ResourceUpgradeUI>();
    row->Setup(currencies->GetSymbolForTMPOfCurrency(Currentcy::Coin), "150", true);
    EXPECT_EQ(row->GetComponent<engine::Text>()->GetText(), "<sprite=0> 150");
}

}  // namespace
