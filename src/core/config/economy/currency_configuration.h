#pragma once

#include <string>
#include <vector>

#include "core/game_consts.h"
#include "engine/content/asset.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace Zorvan3D::inline Configuration {

// How currencies are named and drawn. What is not listed reads as empty.
class Zorvan3D_CurrencyConfiguration : public engine::Asset {
public:
    struct CurrencyName {
        void Describe(engine::Fields& fields);

        Currentcy _currencyKind = Currentcy::Coin;
        std::string _currencyName;
    };

    struct IconCurrency {
        void Describe(engine::Fields& fields);

        Currentcy _currencyKind = Currentcy::Coin;
        engine::Ref<engine::Sprite> _currencyIcon;
    };

    struct CurrencyTMPSymbol {
        void Describe(engine::Fields& fields);

        Currentcy _currencyKind = Currentcy::Coin;
        std::string _currencysymbol;
    };

    void Describe(engine::Fields& fields) override;

    engine::Ref<engine::Sprite> GetUnknowWeaponTokenIcon() const { return _unknowWeaponTokenSprite; }
    engine::Ref<engine::Sprite> GetUnknowGearTokenIcon() const { return _unknowGearTokenSprite; }

    const std::string& GetCurrencyName(Currentcy currencyKind) const;
    // The tag that draws the currency's icon inside a text, in front of an amount.
    const std::string& GetSymbolForTMPOfCurrency(Currentcy currencyKind) const;
    // Beside a price.
    engine::Ref<engine::Sprite> GetCurrencyIcon(Currentcy currencyKind) const;
    // As a reward, and the frame behind it.
    engine::Ref<engine::Sprite> GetTokenIcon(Currentcy currencyKind) const;
    engine::Ref<engine::Sprite> GetFrameIcon(Currentcy currencyKind) const;

private:
    std::vector<CurrencyName> _listCurrencyNames;
    std::vector<IconCurrency> _listCurrencyIcons;
    std::vector<IconCurrency> _listTokenIcons;
    std::vector<IconCurrency> _listFrameIcons;
    std::vector<CurrencyTMPSymbol> _listCurrencyTMPSymbols;
    engine::Ref<engine::Sprite> _unknowWeaponTokenSprite;  // a token whose kind is still to be chosen
    engine::Ref<engine::Sprite> _unknowGearTokenSprite;
};

}  // namespace Zorvan3D::inline Configuration
