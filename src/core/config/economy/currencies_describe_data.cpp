/*
 * Answers questions about currencies from a text table held in an asset. Each getter wraps the
 * asset reference in a TextTable at the moment of the call and keeps no result, so nothing here
 * has to be refreshed or called in order.
 */
#include "core/config/economy/currencies_describe_data.h"

#include "core/tables/text_table.h"

namespace Zorvan3D::inline Configuration {

ENGINE_REGISTER(Zorvan3D_CurrenciesDescribeData);

namespace {

// The column headings as the data file must spell them. CurrencyType is the key column and the
// other two hold the answers.
constexpr std::string_view COLUMN_CURRENCY_TYPE = "CurrencyType";
constexpr std::string_view COLUMN_GET_FROM = "GetFromDescription";
constexpr std::string_view COLUMN_USE_FOR = "UseForDescription";

}  // namespace

void Zorvan3D_CurrenciesDescribeData::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _importDataFileForCurrenciesData);
    fields.Need(_importDataFileForCurrenciesData);
}

std::string Zorvan3D_CurrenciesDescribeData::GetFromDescription(Currentcy currency) const {
    // The key is the text that ToString gives for the currency, so a cell under CurrencyType has
    // to be spelled the same way to be found.
    return TextTable(_importDataFileForCurrenciesData)
        .LookUp(COLUMN_CURRENCY_TYPE, engine::ToString(currency), COLUMN_GET_FROM);
}

std::string Zorvan3D_CurrenciesDescribeData::GetUseForDescription(Currentcy currency) const {
    return TextTable(_importDataFileForCurrenciesData)
        .LookUp(COLUMN_CURRENCY_TYPE, engine::ToString(currency), COLUMN_USE_FOR);
}

std::vector<std::string> Zorvan3D_CurrenciesDescribeData::GetCurrencyType() const {
    return TextTable(_importDataFileForCurrenciesData).Column(COLUMN_CURRENCY_TYPE);
}

int Zorvan3D_CurrenciesDescribeData::GetLengthAbility() const {
    return TextTable(_importDataFileForCurrenciesData).RowCount();
}

}  // namespace Zorvan3D::inline Configuration
