#include "home/trial/super_weapon_trial.h"

#include "core/items/weapon_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/utils/payment.h"
#include "economy/shop/showing_detail_of_weapon_for_buying_popup.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/trial/replacing_trial_weapon.h"
#include "home/weapon_detail/weapon_model_show_on_weapon_detail_popup.h"
#include "match/flow/gameplay_manager.h"
#include "services/adverts/end_points.h"
#include "services/remote/firebase_sdk_manager.h"
#include "ui/adverts/reward_advert.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/warning_popup.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/screen_point.h"
#include "ui/widgets/show.h"
#include "ui/widgets/touch_on_image_to_rotate_model_ui.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_SuperWeaponTrial);

void Zorvan3D_SuperWeaponTrial::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _buttonShowWeaponDetail, _buttonTrialByRuby, _buttonTrialWatchAds, _textAmountRubyToTrial,
                  _textWeaponName, _containerWeaponModel, _touchOnImageToRotateModelUI);
    fields.Need(_buttonShowWeaponDetail, _buttonTrialByRuby, _buttonTrialWatchAds, _textAmountRubyToTrial,
                _textWeaponName, _containerWeaponModel, _touchOnImageToRotateModelUI);
}

void Zorvan3D_SuperWeaponTrial::OnCreate() {
    Zorvan3D_BasePopup::OnCreate();
    OnClick(_buttonShowWeaponDetail, this, &Zorvan3D_SuperWeaponTrial::OnShowWeaponDetail);
    OnClick(_buttonTrialByRuby, this, &Zorvan3D_SuperWeaponTrial::OnTryWeaponByRuby);
    OnClick(_buttonTrialWatchAds, this, &Zorvan3D_SuperWeaponTrial::OnTryWeaponByWatchAds);
}

// A new weapon is drawn at every opening. A stand draws it itself, before the opening, so as to show the player the
// weapon it offers; the draw is the same.
void Zorvan3D_SuperWeaponTrial::Setup(engine::Callback<> callbackIfUseTrialWeapon,
                                      engine::Ref<Zorvan3D_WeaponConfigurations> weapon) {
    mCallBackIfUseTrialWeapon = std::move(callbackIfUseTrialWeapon);
    StartRoutine(WaitToSetTransparencySortMode());
    mSupperWeaponSO = weapon ? weapon : Zorvan3D_WeaponManager::Instance->GetRandomWeaponSO_BasedOnStar(OFFERED_STARS);
    for (const auto& button : {_buttonShowWeaponDetail, _buttonTrialByRuby, _buttonTrialWatchAds})
        button->SetInteractable(static_cast<bool>(mSupperWeaponSO));
    UpdateTrialWeaponUI();
    HoldFight();
}

int Zorvan3D_SuperWeaponTrial::PriceToTry() const {
    return Zorvan3D_FirebaseSDKManager::Instance->DataFromFirebaseRemoteConfig().priceForTrialSuperWeapon;
}

void Zorvan3D_SuperWeaponTrial::UpdateTrialWeaponUI() {
    if (mTfmWeaponModel) std::exchange(mTfmWeaponModel, nullptr)->Destroy();
    if (!mSupperWeaponSO) return;
    const int price = PriceToTry();
    _textAmountRubyToTrial->SetText("<sprite=1> " + std::to_string(price));
    const bool isShort = Zorvan3D_SaveAndLoadDataManager::Instance->GetAmountCurrencies(Currentcy::Ruby) < price;
    _textAmountRubyToTrial->SetColor(isShort ? engine::Color::RED : engine::Color::WHITE);
    _textWeaponName->SetText(mSupperWeaponSO->DisplayName());
    mTfmWeaponModel = ShowWeaponModel(_containerWeaponModel, *mSupperWeaponSO, _touchOnImageToRotateModelUI);
}

// With no five-star weapon to lend, paying or watching would buy nothing: the offer takes neither.
bool Zorvan3D_SuperWeaponTrial::RefuseWithoutWeapon() const {
    if (mSupperWeaponSO) return false;
    Zorvan3D_SoundManager::PlaySoundForNotEnoughResource();
    return true;
}

void Zorvan3D_SuperWeaponTrial::OnTryWeaponByRuby() {
    if (RefuseWithoutWeapon()) return;
    const int price = PriceToTry();
    if (!Zorvan3D_GameUtils::TryToPay(Currentcy::Ruby, price)) {
        return Zorvan3D_WarningPopup::RefuseForResources(ScreenPointOf(_buttonTrialByRuby->Object()));
    }
    Zorvan3D_GameplayManager::Instance->UpdateCurrencyOnGamePlay();
    AllowToTryWeapon();
}

// The advert's reward arrives on a later frame, with the match still frozen.
void Zorvan3D_SuperWeaponTrial::OnTryWeaponByWatchAds() {
    if (RefuseWithoutWeapon()) return;
    OfferRewardAdvert(EndPoint::TRIAL_WEAPON, _buttonTrialWatchAds->Object(), {this, [this] { AllowToTryWeapon(); }});
}

// The slot choice takes over with the match still frozen, so this closes without its sound or the resume.
void Zorvan3D_SuperWeaponTrial::AllowToTryWeapon() {
    // An advert's reward that arrives once the offer has closed lends nothing: the match has already resumed.
    if (!mSupperWeaponSO || !IsShowing()) return;
    // None while the slot choice already shows.
    if (const auto slots = Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_ReplacingTrialWeapon>()) {
        slots->Setup(mSupperWeaponSO);
    }
    TrackEventTrialWeaponKind();
    RestoreCanvasCamera();
    ShowMarkers(true);
    if (mCallBackIfUseTrialWeapon) std::exchange(mCallBackIfUseTrialWeapon, nullptr)();
    Zorvan3D_GameplayManager::PauseGame();
    Object().SetActive(false);
}

// The preview makes a model of its own for its sheet, which leaves this popup's model in sight above it: that one turns
// with the sheet's touch area too. While the sheet is up, its own close button is the one on screen, and this popup's
// comes back when the sheet goes. So does the name, which the sheet's ribbon bears and would cut in half.
void Zorvan3D_SuperWeaponTrial::OnShowWeaponDetail() {
    const auto preview =
        Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_ShowingDetailOfWeaponForBuyingPopup>();
    if (!preview) return;  // already showing
    const auto showOwnParts = [this](bool isShown) {
        SetShown(_buttonClose, isShown);
        SetShown(_textWeaponName, isShown);
    };
    showOwnParts(false);
    preview->Setup(mSupperWeaponSO, "UI", {this, [showOwnParts] { showOwnParts(true); }}, true);
    const auto viewer =
        mTfmWeaponModel ? mTfmWeaponModel->GetComponent<Zorvan3D_WeaponModelShowOnWeaponDetailPopup>() : nullptr;
    if (viewer) viewer->SetTouchOnImageToRotateModelUI(preview->GetTouchOnImageToRotateModelUIComponent());
}

void Zorvan3D_SuperWeaponTrial::TrackEventTrialWeaponKind() const {
    const auto remote = Zorvan3D_FirebaseSDKManager::Instance;
    if (mSupperWeaponSO && remote) remote->TrackEvent_TrialWeapon(mSupperWeaponSO->WeaponKind());
}

// The pickup stays in the level, to be taken up again later.
void Zorvan3D_SuperWeaponTrial::OnClose() {
    ResumeFight();
    Zorvan3D_BasePopup::OnClose();
}

}  // namespace Zorvan3D::inline UI
