/*
 * Maps a currency kind to its name, its text symbol and its pictures. The getters that take a kind
 * go through EntryFor, which searches one list by kind and falls back to an empty entry, so no
 * caller has to handle a missing one. The lists are independent: a kind can have a name and still
 * lack an icon.
 */
#include "core/config/economy/currency_configuration.h"

#include "core/utils/lookup.h"
#include "engine/ui/sprite.h"

namespace Zorvan3D::inline Configuration {

ENGINE_REGISTER(Zorvan3D_CurrencyConfiguration);

namespace {

// Works for the three entry types because each names its key _currencyKind. The result is a
// reference and not a copy, so one that points into the list holds only while that list is
// unchanged.
template <class Entry>
const Entry& EntryFor(const std::vector<Entry>& list, Currentcy kind) {
    return OrZero(FindBy(list, &Entry::_currencyKind, kind));
}

}  // namespace

void Zorvan3D_CurrencyConfiguration::CurrencyName::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _currencyKind, _currencyName);
}

void Zorvan3D_CurrencyConfiguration::IconCurrency::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _currencyKind, _currencyIcon);
}

void Zorvan3D_CurrencyConfiguration::CurrencyTMPSymbol::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _currencyKind, _currencysymbol);
}

void Zorvan3D_CurrencyConfiguration::Describe(engine::Fields& fields) {
    // The currency, token and frame icons share one entry type but stay in separate lists, so the
    // same kind can have a different picture in each.
    ENGINE_FIELDS(fields, _listCurrencyNames, _listCurrencyIcons, _listTokenIcons, _listFrameIcons,
                  _listCurrencyTMPSymbols, _unknowWeaponTokenSprite, _unknowGearTokenSprite);
}

const std::string& Zorvan3D_CurrencyConfiguration::GetCurrencyName(Currentcy currencyKind) const {
    return EntryFor(_listCurrencyNames, currencyKind)._currencyName;
}

const std::string& Zorvan3D_CurrencyConfiguration::GetSymbolForTMPOfCurrency(Currentcy currencyKind) const {
    return EntryFor(_listCurrencyTMPSymbols, currencyKind)._currencysymbol;
}

engine::Ref<engine::Sprite> Zorvan3D_CurrencyConfiguration::GetCurrencyIcon(Currentcy currencyKind) const {
    return EntryFor(_listCurrencyIcons, currencyKind)._currencyIcon;
}

engine::Ref<engine::Sprite> Zorvan3D_CurrencyConfiguration::GetTokenIcon(Currentcy currencyKind) const {
    return EntryFor(_listTokenIcons, currencyKind)._currencyIcon;
}

engine::Ref<engine::Sprite> Zorvan3D_CurrencyConfiguration::GetFrameIcon(Currentcy currencyKind) const {
    return EntryFor(_listFrameIcons, currencyKind)._currencyIcon;
}

}  // namespace Zorvan3D::inline Configuration
