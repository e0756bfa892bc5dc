#include "economy/shop/weapon_offer_popup.h"

#include "core/config/weapons/weapon_configurations.h"
#include "core/save/save_and_load_data_manager.h"
#include "economy/rewards/showing_rewards_from_chest.h"
#include "economy/shop/showing_detail_of_weapon_for_buying_popup.h"
#include "economy/shop/weapon_offer_rules.h"
#include "engine/ui/button.h"
#include "engine/ui/model_preview.h"
#include "engine/ui/text.h"
#include "home/weapon_detail/weapon_model_show_on_weapon_detail_popup.h"
#include "match/effects/decor/camera_for_rendering_texture.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/show.h"
#include "ui/widgets/text_count_remaining_time.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr engine::Vector2 BUY_REFUSAL_DRIFT = {0.f, 100.f};

}  // namespace

void Zorvan3D_WeaponOfferPopup::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _currencyConfiguration, _buttonCancel, _buttonBuy, _textCooldownToReroll, _textPriceToBuy,
                  _textPriceToReroll, _textAmountCoinsWillBeReceived, _textAmountWeaponsWillBeReceived,
                  _textAmountTokensWillBeReceived, _cameraIsUsedToRenderWeaponModel, _touchOnImageToRotateModelUI,
                  _hiddenUnderDetails);
    fields.Need(_currencyConfiguration, _buttonBuy, _textCooldownToReroll, _textPriceToBuy, _textPriceToReroll,
                _textAmountCoinsWillBeReceived, _textAmountWeaponsWillBeReceived, _textAmountTokensWillBeReceived,
                _cameraIsUsedToRenderWeaponModel, _touchOnImageToRotateModelUI);
}

void Zorvan3D_WeaponOfferPopup::OnCreate() {
    Zorvan3D_BasePopup::OnCreate();
    _cameraIsUsedToRenderWeaponModel->RegisterListTransformAreUsingThisCamera(
        engine::Ref<engine::SceneObject>(&Object()));
    OnClick(_buttonCancel, this, [this] { OnClose(); });
    OnClick(_buttonBuy, this, [this] { OnBuy(); });
}

void Zorvan3D_WeaponOfferPopup::Open(engine::Callback<> rerollSuccessAction) {
    mRerollSuccessAction = std::move(rerollSuccessAction);
    _cameraIsUsedToRenderWeaponModel->Object().SetActive(true);
    UpdateUIs();
    UpdateTextCooldownToReroll();
}

// The camera is asked while this popup still counts among those that use it, so it stays on here.
void Zorvan3D_WeaponOfferPopup::OnClose() {
    HideModel();
    if (!_cameraIsUsedToRenderWeaponModel->HasOtherTransformsAreUsingThisCamera())
        _cameraIsUsedToRenderWeaponModel->Object().SetActive(false);
    Zorvan3D_BasePopup::OnClose();
}

bool Zorvan3D_WeaponOfferPopup::HasPassedWaitingTimeToFreeReroll() const {
    const auto left = WeaponOfferRules::SecondsToFreeReroll(LastReroll());
    return left && *left <= 0.;
}

// The first opening starts the first day. A stored time that no longer reads as a date-time counts as none, and starts
// a day too: kept, it would withhold the free reroll for good.
void Zorvan3D_WeaponOfferPopup::UpdateTextCooldownToReroll() {
    const auto left = WeaponOfferRules::SecondsToFreeReroll(LastReroll());
    if (!left) {
        StampReroll();
        WeaponOfferRules::StartCountdown(_textCooldownToReroll, WeaponOfferRules::COOLDOWN_TO_REROLL);
    } else if (*left > 0.) {
        WeaponOfferRules::StartCountdown(_textCooldownToReroll, *left);
    }
}

// Every reroll, free or paid, restarts the day's clock.
void Zorvan3D_WeaponOfferPopup::Rerolled() {
    StampReroll();
    UpdateUIs();
    UpdateTextCooldownToReroll();
    if (mRerollSuccessAction) mRerollSuccessAction();
}

void Zorvan3D_WeaponOfferPopup::ShowModel(const engine::Ref<engine::ModelPreview>& place, const Weapon& weapon) {
    HideModel();
    const auto model = weapon ? weapon->PrefabOfThisWeaponIsUsedForWeaponDetailPopup() : nullptr;
    if (!model) return;
    mTfmWeapon = place->Show(model);
    if (const auto viewer = mTfmWeapon->GetComponent<Zorvan3D_WeaponModelShowOnWeaponDetailPopup>())
        viewer->SetTouchOnImageToRotateModelUI(_touchOnImageToRotateModelUI);
}

void Zorvan3D_WeaponOfferPopup::HideModel() {
    if (mTfmWeapon) std::exchange(mTfmWeapon, nullptr)->Destroy();
}

// A stored weapon that the catalogue no longer holds has no page: the sheet would keep an earlier weapon's, and the
// set-up that it refuses would never give back what this popup hid under it.
bool Zorvan3D_WeaponOfferPopup::ShowDetails(const Weapon& weapon, engine::Callback<> onClose) {
    if (!weapon) return false;
    const auto preview =
        Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_ShowingDetailOfWeaponForBuyingPopup>();
    if (!preview) return false;
    for (const auto& part : _hiddenUnderDetails) SetShown(part, false);
    engine::Callback<> closed(this, [this, onClose = std::move(onClose)] {
        for (const auto& part : _hiddenUnderDetails) SetShown(part, true);
        onClose();
    });
    preview->Setup(weapon, "", std::move(closed), false);
    if (const auto viewer =
            mTfmWeapon ? mTfmWeapon->GetComponent<Zorvan3D_WeaponModelShowOnWeaponDetailPopup>() : nullptr)
        viewer->SetTouchOnImageToRotateModelUI(preview->GetTouchOnImageToRotateModelUIComponent());
    return true;
}

// A package without currencies leaves the coin and token labels as they were.
void Zorvan3D_WeaponOfferPopup::ShowRewardAmounts(const IAPPackage& package, int weapons,
                                                  std::string (*text)(int)) const {
    if (!package.ListIAPCurrencies().empty()) {
        _textAmountTokensWillBeReceived->SetText(text(WeaponOfferRules::SumOfWeaponTokens(package)));
        const auto coins = WeaponOfferRules::LastCoinAmount(package);
        if (coins) _textAmountCoinsWillBeReceived->SetText(text(*coins));
    }
    _textAmountWeaponsWillBeReceived->SetText(text(weapons));
}

bool Zorvan3D_WeaponOfferPopup::CanAfford(const IAPPackage& package) const {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    if (package.Price() <= static_cast<float>(save->GetAmountCurrencies(package.BuyByCurrencyKind()))) return true;
    WeaponOfferRules::RefuseShortfall(_buttonBuy, BUY_REFUSAL_DRIFT);
    return false;
}

// The offer is not rerolled by a purchase: the same weapon can be bought again, priced against what is left.
void Zorvan3D_WeaponOfferPopup::Sell(const IAPPackage& package, const std::function<Weapons()>& grantOffered) {
    CurrencyBag credited = WeaponOfferRules::PayAndCredit(package);
    const Weapons offered = grantOffered();
    Weapons revealed = WeaponOfferRules::GrantRandomWeapons(WeaponOfferRules::NUMBER_RANDOM_WEAPONS);
    revealed.insert(revealed.end(), offered.begin(), offered.end());
    WeaponOfferRules::RebuildInventoryAndHeader();
    Zorvan3D_ShowingRewardsFromChest::Reveal(ChestKind::XRay_Chest, &credited, &revealed, nullptr, false);
    UpdateUIs();
}

}  // namespace Zorvan3D::inline UI
