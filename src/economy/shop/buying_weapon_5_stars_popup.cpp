/*
 * Shows one five-star weapon with its bonus package, exchanges it for another and sells it. The
 * offer lives in the save as a weapon id, not in the popup: OfferedWeapon reads that id, or draws
 * and stores one, so the display, the details and the purchase agree on the weapon. Setup supplies
 * the bonus package that pricing and buying read. A reroll draws a different weapon, takes rubies
 * if that way was chosen, stores the new id and only then calls Rerolled.
 */
#include "economy/shop/buying_weapon_5_stars_popup.h"

#include "core/config/weapons/weapon_configurations.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/utils/payment.h"
#include "core/utils/texts.h"
#include "economy/shop/weapon_offer_rules.h"
#include "engine/base/text.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"
#include "engine/ui/model_preview.h"
#include "engine/ui/text.h"
#include "services/adverts/end_points.h"
#include "ui/adverts/reward_advert.h"
#include "ui/popups/warning_popup.h"
#include "ui/widgets/close_ui_if_click_outside_ui.h"
#include "ui/widgets/on_click.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_BuyingWeapon5StarsPopup);

void Zorvan3D_BuyingWeapon5StarsPopup::Describe(engine::Fields& fields) {
    Zorvan3D_WeaponOfferPopup::Describe(fields);
    ENGINE_FIELDS(fields, _buttonShowDetailOfWeapon5Stars, _buttonRerollByRuby, _buttonRerollByWatchAds,
                  _textWeaponName, _tfmPosToShowWeapon5Stars, _closeUIIfClickOutsideUI);
    fields.Need(_buttonShowDetailOfWeapon5Stars, _buttonRerollByRuby, _buttonRerollByWatchAds, _textWeaponName,
                _tfmPosToShowWeapon5Stars, _closeUIIfClickOutsideUI);
}

void Zorvan3D_BuyingWeapon5StarsPopup::OnCreate() {
    Zorvan3D_WeaponOfferPopup::OnCreate();
    OnClick(_buttonShowDetailOfWeapon5Stars, this, &Zorvan3D_BuyingWeapon5StarsPopup::OnShowDetailsOfWeapon5Stars);
    // Both buttons share OnReroll; the flag counts only while no free reroll is due.
    OnClick(_buttonRerollByRuby, this, [this] { OnReroll(true); });
    OnClick(_buttonRerollByWatchAds, this, [this] { OnReroll(false); });
}

std::optional<engine::DateTime> Zorvan3D_BuyingWeapon5StarsPopup::LastReroll() const {
    return Zorvan3D_SaveAndLoadDataManager::Instance->GetBeganTimeRerolledForNewWeapon5StarsInShop();
}

void Zorvan3D_BuyingWeapon5StarsPopup::StampReroll() const {
    // Stamped in UTC, so a change of time zone neither shortens nor lengthens the wait.
    Zorvan3D_SaveAndLoadDataManager::Instance->UpdateBeganTimeRerolledForBuyingWeapon5Stars(
        engine::CurrentDevice().UtcNow());
}

Zorvan3D_BuyingWeapon5StarsPopup::Weapon Zorvan3D_BuyingWeapon5StarsPopup::OfferedWeapon() {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    const auto weapons = Zorvan3D_WeaponManager::Instance;
    // A stored id that names no weapon, as after a catalogue that dropped it, is replaced by a new pick: kept, the
    // offer could neither be shown nor bought until a reroll.
    if (const auto stored = save->GetConfigIDOfWeapon5StarsIsShowingInShop()) {
        if (auto weapon = weapons->GetWeaponSO_BasedOnID(*stored)) return weapon;
    }
    // The pick is stored at once, so that later calls return the same weapon. When the draw finds
    // none, nothing is stored and the null goes to the caller, and the next call draws again.
    auto weapon = weapons->GetRandomWeaponSO_BasedOnStar(OFFERED_STARS);
    if (weapon) save->UpdateConfigIDOfWeapon5StarsIsShowingInShop(weapon->ConfigID());
    return weapon;
}

void Zorvan3D_BuyingWeapon5StarsPopup::Setup(engine::Ref<Zorvan3D_IAPPackageConfigurations> bonusReward,
                                             engine::Callback<> rerollSuccessAction) {
    // Must not be null: UpdateUIs and OnBuy dereference it.
    mIAPPackageConfigurations_BonusReward = bonusReward;
    Open(std::move(rerollSuccessAction));
}

// Touches in the preview must not close the offer under it; closing the preview lets them again.
void Zorvan3D_BuyingWeapon5StarsPopup::OnShowDetailsOfWeapon5Stars() {
    // The border is switched off only when ShowDetails reports success. Otherwise there might be
    // no preview whose closing switches it on again, and a tap outside would no longer close the
    // offer.
    if (ShowDetails(OfferedWeapon(), {this, [this] { IsEnableForBorderCollider(true); }}))
        IsEnableForBorderCollider(false);
}

void Zorvan3D_BuyingWeapon5StarsPopup::IsEnableForBorderCollider(bool isEnabled) {
    _closeUIIfClickOutsideUI->SetEnabled(isEnabled);
}

int Zorvan3D_BuyingWeapon5StarsPopup::GetCurrentAmountOfCurrency(Currentcy kind) const {
    return Zorvan3D_SaveAndLoadDataManager::Instance->GetAmountCurrencies(kind);
}

void Zorvan3D_BuyingWeapon5StarsPopup::UpdateUIs() {
    const int rubies = GetCurrentAmountOfCurrency(Currentcy::Ruby);
    const std::string& symbol = _currencyConfiguration->GetSymbolForTMPOfCurrency(Currentcy::Ruby);
    if (HasPassedWaitingTimeToFreeReroll()) {
        _textPriceToReroll->SetText(symbol + " Free");
        _textPriceToReroll->SetColor(engine::Color::WHITE);
    } else {
        _textPriceToReroll->SetText(engine::Format("{} {}", symbol, mPriceToReroll));
        // At a price of 20, a balance of 19 turns the price red and a balance of 20 leaves it
        // white.
        _textPriceToReroll->SetColor(rubies < mPriceToReroll ? engine::Color::RED : engine::Color::WHITE);
    }
    const IAPPackage& package = mIAPPackageConfigurations_BonusReward->IAPPackage();
    UpdateTextPriceToBuy(package);
    // The offered weapon and the nine random ones.
    ShowRewardAmounts(package, mNumberRandomWeapons + 1, &Zorvan3D_GameUtils::GetValueShowInUI);
    // Showing the offer can write to the save: with no usable id stored, OfferedWeapon picks the
    // weapon here.
    UpdateWeaponModel(OfferedWeapon());
}

void Zorvan3D_BuyingWeapon5StarsPopup::UpdateTextPriceToBuy(const IAPPackage& package) {
    const int rubies = GetCurrentAmountOfCurrency(Currentcy::Ruby);
    _textPriceToBuy->SetText(
        engine::Format("{} {}", _currencyConfiguration->GetSymbolForTMPOfCurrency(Currentcy::Ruby), package.Price()));
    // A price equal to the balance stays white. The colour only informs; OnBuy makes its own check
    // through CanAfford.
    _textPriceToBuy->SetColor(package.Price() > static_cast<float>(rubies) ? engine::Color::RED : engine::Color::WHITE);
}

void Zorvan3D_BuyingWeapon5StarsPopup::UpdateWeaponModel(const Weapon& weapon) {
    // The old model goes before the null check, so that without a weapon the place is left empty
    // rather than showing the previous one.
    HideModel();
    if (!weapon) return;
    _textWeaponName->SetText(weapon->DisplayName());
    ShowModel(_tfmPosToShowWeapon5Stars, weapon);
}

// The new weapon is drawn before anything is paid: with no other five-star weapon, a reroll costs nothing.
void Zorvan3D_BuyingWeapon5StarsPopup::OnReroll(bool isUseRubyToReroll) {
    // Tested before the flag, so that neither rubies nor an advert is spent while a free reroll is
    // due, whichever button was pressed.
    if (HasPassedWaitingTimeToFreeReroll()) return AllowToReroll();
    // The draw happens inside the callback, so until that runs the current weapon stays on offer.
    if (!isUseRubyToReroll)
        return OfferRewardAdvert(EndPoint::RENEW_OFFER, _buttonRerollByWatchAds->Object(),
                                 {this, [this] { AllowToReroll(); }});
    if (!Zorvan3D_GameUtils::CanPay(Currentcy::Ruby, mPriceToReroll))
        return WeaponOfferRules::RefuseShortfall(_buttonRerollByRuby,
                                                 Zorvan3D_WarningPopup::GetOffsetAnchorPositionDefault());
    const auto next = DrawAnotherWeapon();
    if (!next) return;
    // The result is not read, as CanPay has just passed for the same amount.
    Zorvan3D_GameUtils::TryToPay(Currentcy::Ruby, mPriceToReroll);
    WeaponOfferRules::RebuildInventoryAndHeader();
    OfferInstead(next);
}

// Passes the stored id along as the weapon to leave out, so that a reroll brings a change. Unlike
// OfferedWeapon it stores nothing: on null the callers simply stop, and the present offer stands.
Zorvan3D_BuyingWeapon5StarsPopup::Weapon Zorvan3D_BuyingWeapon5StarsPopup::DrawAnotherWeapon() {
    const auto weapons = Zorvan3D_WeaponManager::Instance;
    const auto stored = Zorvan3D_SaveAndLoadDataManager::Instance->GetConfigIDOfWeapon5StarsIsShowingInShop();
    return stored ? weapons->GetRandomWeaponSO_BasedOnStar(OFFERED_STARS, *stored)
                  : weapons->GetRandomWeaponSO_BasedOnStar(OFFERED_STARS);
}

// The way for free and advert rerolls, which take no rubies.
void Zorvan3D_BuyingWeapon5StarsPopup::AllowToReroll() {
    if (const auto next = DrawAnotherWeapon()) OfferInstead(next);
}

void Zorvan3D_BuyingWeapon5StarsPopup::OfferInstead(const Weapon& next) {
    // Stored before Rerolled, so that a call of OfferedWeapon from there on gets the new weapon.
    // The argument must not be null; both callers check it.
    Zorvan3D_SaveAndLoadDataManager::Instance->UpdateConfigIDOfWeapon5StarsIsShowingInShop(next->ConfigID());
    Rerolled();
}

void Zorvan3D_BuyingWeapon5StarsPopup::OnBuy() {
    // With no id stored, the weapon would be drawn only now and sold without having been on offer.
    // So this tap just picks and stores one, and a later tap can buy it.
    if (!Zorvan3D_SaveAndLoadDataManager::Instance->GetConfigIDOfWeapon5StarsIsShowingInShop()) {
        OfferedWeapon();
        return;
    }
    const auto weapon = OfferedWeapon();
    if (!weapon) return;
    const IAPPackage& package = mIAPPackageConfigurations_BonusReward->IAPPackage();
    if (CanAfford(package)) BuySuccess(package, weapon);
}

// The offered weapon is revealed last.
void Zorvan3D_BuyingWeapon5StarsPopup::BuySuccess(const IAPPackage& package, const Weapon& weapon) {
    const auto weapons = Zorvan3D_WeaponManager::Instance;
    // The callback marks the weapon as owned and hands it back to Sell. It captures locals and
    // arguments by reference, so it is valid only while Sell is running.
    Sell(package, [&] {
        weapons->SetupForWeaponJustOwned(weapon);
        return Weapons{weapon};
    });
}

}  // namespace Zorvan3D::inline UI
