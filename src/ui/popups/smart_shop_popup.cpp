/*
 * Runs a popup with two faces, a ruby price for the missing resources or a list of ruby packages,
 * and shows one at a time. Setup stores the purchase action, picks the face, fills in the texts
 * and then filters the packages by the price. The buy button and the offered packages all lead to
 * that one action.
 */
#include "ui/popups/smart_shop_popup.h"

#include "core/utils/texts.h"
#include "economy/shop/shop_package_ui.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/ruby_price.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_SmartShopPopup);

void Zorvan3D_SmartShopPopup::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _textAmountRubyToBuyMissingResources, _textMissingResources, _buttonBuy,
                  _tfmContainerMissingResources, _tfmContainerIAPPackagesToBuy);
    fields.Need(_textAmountRubyToBuyMissingResources, _textMissingResources, _buttonBuy, _tfmContainerMissingResources,
                _tfmContainerIAPPackagesToBuy);
}

void Zorvan3D_SmartShopPopup::OnCreate() {
    Zorvan3D_BasePopup::OnCreate();
    OnClick(_buttonBuy, this, &Zorvan3D_SmartShopPopup::OnBuy);
}

void Zorvan3D_SmartShopPopup::Setup(int amountRubiesNeedToBuyMissingResouces, const std::string& missingResouces,
                                    engine::Callback<> buyAction, bool isShowImmediateShopPackage) {
    const int price = amountRubiesNeedToBuyMissingResouces;
    // Kept first, because the package filter at the end of this method hands the stored action to
    // the tiles it offers.
    mOnBuyAction = std::move(buyAction);
    ShowListShopRubyPackage(isShowImmediateShopPackage);
    _textMissingResources->SetText(missingResouces);
    ShowRubyPrice(*_textAmountRubyToBuyMissingResources, price,
                  Zorvan3D_GameUtils::ConvertAmountIntoStringHasSeparatorCharacter(price, " "));
    OfferPackagesOfAtLeast(price);
}

// The first three that are large enough, and the last of all. Each currency of a package decides afresh.
void Zorvan3D_SmartShopPopup::OfferPackagesOfAtLeast(int rubies) {
    constexpr int MOST_SHOWN = 3;
    // Inactive tiles are included: their container may just have been hidden, and an earlier
    // filter may have hidden single tiles.
    const auto tiles =
        _tfmContainerIAPPackagesToBuy->GetComponentsInChildren<Zorvan3D_ShopPackageUI>(engine::Inactive::Include);
    int shown = 0;
    for (const auto& tile : tiles) {
        if (!tile->_IAPPackageConfigurations) continue;
        for (const IAPCurrency& entry : tile->_IAPPackageConfigurations->IAPPackage().ListIAPCurrencies()) {
            const bool isTooSmall = entry.CurrencyKind() == Currentcy::Ruby && entry.Amount() < rubies;
            // For a price of 300 and packages of 100, 400, 500, 900, 1500 and 3000 rubies, 100 is
            // too small, 400 to 900 fill the three places, 1500 is hidden, and 3000 shows as the
            // last tile.
            const bool isOffered = !isTooSmall && (tile == tiles.back() || shown < MOST_SHOWN);
            SetShown(tile, isOffered);
            if (!isOffered) continue;
            ++shown;
            tile->mAccompanyingActionIfBuyIAPSuccessfully = mOnBuyAction;
        }
    }
}

void Zorvan3D_SmartShopPopup::ShowListShopRubyPackage(bool isTurnOn) {
    SetShown(_tfmContainerMissingResources, !isTurnOn);
    SetShown(_tfmContainerIAPPackagesToBuy, isTurnOn);
}

void Zorvan3D_SmartShopPopup::OnBuy() {
    // The member is emptied before the action runs, so an action that sets this popup up again
    // keeps its new one.
    std::exchange(mOnBuyAction, nullptr)();
}

}  // namespace Zorvan3D::inline UI
