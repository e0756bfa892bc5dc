/*
 * Lets the player pick one kind of token and reports the choice to a callback. Setup must run each
 * time before the popup is used: it stores the amount and callback, shows the buttons on offer and
 * preselects one. Taps then go through OnSelectToken, and OnConfirm passes on the last selection.
 */
#include "ui/popups/select_token_popup.h"

#include "core/config/economy/currency_configuration.h"
#include "core/utils/economy.h"
#include "engine/base/text.h"
#include "engine/ui/text.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_SelectTokenPopup);

void TokenUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _currencyKind, _btnSelectThisToken, _tfmSelectedIcon);
}

void Zorvan3D_SelectTokenPopup::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _listTokenUI, _currencyConfiguration, _btnOK, _textAmountCurrencies,
                  _layerSelectGunTokenYouWant, _layerSelectGearTokenYouWant);
    fields.Need(_listTokenUI, _currencyConfiguration, _btnOK, _textAmountCurrencies, _layerSelectGunTokenYouWant,
                _layerSelectGearTokenYouWant);
}

void Zorvan3D_SelectTokenPopup::OnCreate() {
    Zorvan3D_BasePopup::OnCreate();
    OnClick(_btnOK, this, &Zorvan3D_SelectTokenPopup::OnConfirm);
    for (const TokenUI& token : _listTokenUI) {
        // The kind is copied into the handler, since the loop's reference is gone by the time of a
        // tap.
        OnClick(token._btnSelectThisToken, this, [this, kind = token._currencyKind] { OnSelectToken(kind); });
    }
}

void Zorvan3D_SelectTokenPopup::Setup(int amount, bool isShowWeaponToken, bool isShowGearToken,
                                      engine::Callback<Currentcy> selectAction) {
    using namespace Zorvan3D_GameUtils;
    mAmountCurrencies = amount;
    mSelectAction = std::move(selectAction);
    SetShown(_layerSelectGunTokenYouWant, isShowWeaponToken);
    SetShown(_layerSelectGearTokenYouWant, isShowGearToken);

    Currentcy first = Currentcy::None;
    for (const TokenUI& token : _listTokenUI) {
        const Currentcy kind = token._currencyKind;
        // A token needs both its flag and its group. With only isShowWeaponToken set, gear tokens
        // are hidden, and so is any kind in neither group.
        const bool isOffered = (isShowWeaponToken && IsWeaponToken(kind)) || (isShowGearToken && IsGearToken(kind));
        SetShown(token._btnSelectThisToken, isOffered);
        // The first offered kind in list order becomes the preselection; later ones leave it
        // alone.
        if (isOffered && first == Currentcy::None) first = kind;
    }
    // Called even when nothing is offered, so that None replaces the choice left from an earlier
    // opening.
    OnSelectToken(first);
}

void Zorvan3D_SelectTokenPopup::OnSelectToken(Currentcy kind) {
    mSelectedCurrencyKind = kind;
    // Goes through the whole list, which clears the previous mark while setting the new one.
    for (const TokenUI& token : _listTokenUI) SetShown(token._tfmSelectedIcon, token._currencyKind == kind);
    _textAmountCurrencies->SetText(
        engine::Format("{} {}", _currencyConfiguration->GetSymbolForTMPOfCurrency(kind), mAmountCurrencies));
}

void Zorvan3D_SelectTokenPopup::OnConfirm() {
    // With nothing selected the popup just closes and the callback is not called. Otherwise the
    // callback runs first, while the popup is still open.
    if (mSelectedCurrencyKind != Currentcy::None) mSelectAction(mSelectedCurrencyKind);
    OnClose();
}

}  // namespace Zorvan3D::inline UI
