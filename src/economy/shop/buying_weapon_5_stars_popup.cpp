#include "economy/shop/buying_weapon_5_stars_popup.h"

#include "core/config/weapons/weapon_configurations.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/utils/texts.h"
#include "economy/rewards/showing_rewards_from_chest.h"
#include "economy/shop/showing_detail_of_weapon_for_buying_popup.h"
#include "economy/shop/weapon_offer_rules.h"
#include "engine/base/text.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/model_preview.h"
#include "engine/ui/text.h"
#include "home/inventory/inventory_ui.h"
#include "home/screen/main_screen_ui.h"
#include "home/weapon_detail/weapon_model_show_on_weapon_detail_popup.h"
#include "match/effects/decor/camera_for_rendering_texture.h"
#include "ui/adverts/reward_advert.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/warning_popup.h"
#include "ui/widgets/close_ui_if_click_outside_ui.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/screen_point.h"
#include "ui/widgets/text_count_remaining_time.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr auto REROLL_END_POINT = "renew_iap_chest_offer_reward_ads";
constexpr engine::Vector2 BUY_REFUSAL_DRIFT = {0.f, 100.f};

}  // namespace

ENGINE_REGISTER(Zorvan3D_BuyingWeapon5StarsPopup);

void Zorvan3D_BuyingWeapon5StarsPopup::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _currencyConfiguration, _buttonShowDetailOfWeapon5Stars, _buttonRerollByRuby,
                  _buttonRerollByWatchAds, _buttonCancel, _buttonBuy, _textCooldownToReroll, _textPriceToBuy,
                  _textPriceToReroll, _textAmountCoinsWillBeReceived, _textAmountWeaponsWillBeReceived,
                  _textAmountTokensWillBeReceived, _textWeaponName, _tfmPosToShowWeapon5Stars,
                  _cameraIsUsedToRenderWeaponModel, _touchOnImageToRotateModelUI, _closeUIIfClickOutsideUI);
    fields.Need(_currencyConfiguration, _buttonShowDetailOfWeapon5Stars, _buttonRerollByRuby, _buttonRerollByWatchAds,
                _buttonBuy, _textCooldownToReroll, _textPriceToBuy, _textPriceToReroll, _textAmountCoinsWillBeReceived,
                _textAmountWeaponsWillBeReceived, _textAmountTokensWillBeReceived, _textWeaponName,
                _tfmPosToShowWeapon5Stars, _cameraIsUsedToRenderWeaponModel, _touchOnImageToRotateModelUI,
                _closeUIIfClickOutsideUI);
}

void Zorvan3D_BuyingWeapon5StarsPopup::OnCreate() {
    Zorvan3D_BasePopup::OnCreate();
    if (_cameraIsUsedToRenderWeaponModel)
        _cameraIsUsedToRenderWeaponModel->RegisterListTransformAreUsingThisCamera(
            engine::Ref<engine::SceneObject>(&Object()));
    OnClick(_buttonShowDetailOfWeapon5Stars, this, &Zorvan3D_BuyingWeapon5StarsPopup::OnShowDetailsOfWeapon5Stars);
    OnClick(_buttonRerollByRuby, this, [this] { OnReroll(true); });
    OnClick(_buttonRerollByWatchAds, this, [this] { OnReroll(false); });
    OnClick(_buttonCancel, this, [this] { OnClose(); });
    OnClick(_buttonBuy, this, &Zorvan3D_BuyingWeapon5StarsPopup::OnBuy);
}

void Zorvan3D_BuyingWeapon5StarsPopup::OnDestroy() {
    for (const auto& button :
         {_buttonShowDetailOfWeapon5Stars, _buttonRerollByRuby, _buttonRerollByWatchAds, _buttonCancel, _buttonBuy})
        if (button) button->OnClick().RemoveAll(this);
}

Zorvan3D_BuyingWeapon5StarsPopup::Weapon Zorvan3D_BuyingWeapon5StarsPopup::OfferedWeapon() {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    const auto weapons = Zorvan3D_WeaponManager::Instance;
    if (!save || !weapons) return nullptr;
    if (const auto stored = save->GetConfigIDOfWeapon5StarsIsShowingInShop()) {
        if (auto weapon = weapons->GetWeaponSO_BasedOnID(*stored)) return weapon;
    }
    auto weapon = weapons->GetRandomWeaponSO_BasedOnStar(OFFERED_STARS);
    if (weapon) save->UpdateConfigIDOfWeapon5StarsIsShowingInShop(weapon->ConfigID());
    return weapon;
}

void Zorvan3D_BuyingWeapon5StarsPopup::Setup(engine::Ref<Zorvan3D_IAPPackageConfigurations> bonusReward,
                                             engine::Callback<> rerollSuccessAction) {
    mIAPPackageConfigurations_BonusReward = bonusReward;
    mRerollSuccessAction = std::move(rerollSuccessAction);
    if (_cameraIsUsedToRenderWeaponModel) _cameraIsUsedToRenderWeaponModel->Object().SetActive(true);
    UpdateUIs();
    UpdateTextCooldownToReroll();
}

void Zorvan3D_BuyingWeapon5StarsPopup::OnClose() {
    if (mTfmWeapon) std::exchange(mTfmWeapon, nullptr)->Destroy();
    if (_cameraIsUsedToRenderWeaponModel && !_cameraIsUsedToRenderWeaponModel->HasOtherTransformsAreUsingThisCamera())
        _cameraIsUsedToRenderWeaponModel->Object().SetActive(false);
    Zorvan3D_BasePopup::OnClose();
}

// Touches in the preview must not close the offer under it; closing the preview lets them again.
void Zorvan3D_BuyingWeapon5StarsPopup::OnShowDetailsOfWeapon5Stars() {
    const auto popups = Zorvan3D_PopupManager::Instance;
    if (!popups) return;
    const auto preview = popups->ShowAndGetPopupComponent<Zorvan3D_ShowingDetailOfWeaponForBuyingPopup>();
    if (!preview) return;
    IsEnableForBorderCollider(false);
    preview->Setup(OfferedWeapon(), "", {this, [this] { IsEnableForBorderCollider(true); }}, false);
    if (const auto viewer =
            mTfmWeapon ? mTfmWeapon->GetComponent<Zorvan3D_WeaponModelShowOnWeaponDetailPopup>() : nullptr)
        viewer->SetTouchOnImageToRotateModelUI(preview->GetTouchOnImageToRotateModelUIComponent());
}

void Zorvan3D_BuyingWeapon5StarsPopup::IsEnableForBorderCollider(bool isEnabled) {
    if (_closeUIIfClickOutsideUI) _closeUIIfClickOutsideUI->SetEnabled(isEnabled);
}

int Zorvan3D_BuyingWeapon5StarsPopup::GetCurrentAmountOfCurrency(Currentcy kind) const {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    return save ? save->GetAmountCurrencies(kind) : 0;
}

bool Zorvan3D_BuyingWeapon5StarsPopup::HasPassedWaitingTimeToFreeReroll() const {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    const auto left = WeaponOfferRules::SecondsToFreeReroll(save ? save->GetBeganTimeRerolledForNewWeapon5StarsInShop()
                                                                 : std::nullopt);
    return left && *left <= 0.;
}

void Zorvan3D_BuyingWeapon5StarsPopup::UpdateUIs() {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    const int rubies = GetCurrentAmountOfCurrency(Currentcy::Ruby);
    if (_textPriceToReroll && _currencyConfiguration) {
        const std::string& symbol = _currencyConfiguration->GetSymbolForTMPOfCurrency(Currentcy::Ruby);
        if (HasPassedWaitingTimeToFreeReroll()) {
            _textPriceToReroll->SetText(symbol + " Free");
            _textPriceToReroll->SetColor(engine::Color::WHITE);
        } else {
            _textPriceToReroll->SetText(engine::Format("{} {}", symbol, mPriceToReroll));
            _textPriceToReroll->SetColor(rubies < mPriceToReroll ? engine::Color::RED : engine::Color::WHITE);
        }
    }
    if (!save || !Zorvan3D_WeaponManager::Instance || !mIAPPackageConfigurations_BonusReward) return;
    const IAPPackage& package = mIAPPackageConfigurations_BonusReward->IAPPackage();
    UpdateTextPriceToBuy(package);
    UpdateTextAmountRewards(package);
    UpdateWeaponModel(OfferedWeapon());
}

void Zorvan3D_BuyingWeapon5StarsPopup::UpdateTextPriceToBuy(const IAPPackage& package) {
    if (!_textPriceToBuy || !_currencyConfiguration) return;
    const int rubies = GetCurrentAmountOfCurrency(Currentcy::Ruby);
    _textPriceToBuy->SetText(
        engine::Format("{} {}", _currencyConfiguration->GetSymbolForTMPOfCurrency(Currentcy::Ruby), package.Price()));
    _textPriceToBuy->SetColor(package.Price() > static_cast<float>(rubies) ? engine::Color::RED : engine::Color::WHITE);
}

void Zorvan3D_BuyingWeapon5StarsPopup::UpdateTextAmountRewards(const IAPPackage& package) {
    using Zorvan3D_GameUtils::GetValueShowInUI;
    if (!package.ListIAPCurrencies().empty()) {
        if (_textAmountTokensWillBeReceived)
            _textAmountTokensWillBeReceived->SetText(GetValueShowInUI(WeaponOfferRules::SumOfWeaponTokens(package)));
        const auto coins = WeaponOfferRules::LastCoinAmount(package);
        if (_textAmountCoinsWillBeReceived && coins) _textAmountCoinsWillBeReceived->SetText(GetValueShowInUI(*coins));
    }
    if (_textAmountWeaponsWillBeReceived)
        _textAmountWeaponsWillBeReceived->SetText(GetValueShowInUI(mNumberRandomWeapons + 1));
}

void Zorvan3D_BuyingWeapon5StarsPopup::UpdateWeaponModel(const Weapon& weapon) {
    if (mTfmWeapon) std::exchange(mTfmWeapon, nullptr)->Destroy();
    if (!weapon) return;
    if (_textWeaponName) _textWeaponName->SetText(weapon->DisplayName());
    const auto model = weapon->PrefabOfThisWeaponIsUsedForWeaponDetailPopup();
    if (!model || !_tfmPosToShowWeapon5Stars) return;
    mTfmWeapon = _tfmPosToShowWeapon5Stars->Show(model);
    if (const auto viewer = mTfmWeapon->GetComponent<Zorvan3D_WeaponModelShowOnWeaponDetailPopup>())
        viewer->SetTouchOnImageToRotateModelUI(_touchOnImageToRotateModelUI);
}

void Zorvan3D_BuyingWeapon5StarsPopup::UpdateTextCooldownToReroll() {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    if (!save) return;
    const auto left = WeaponOfferRules::SecondsToFreeReroll(save->GetBeganTimeRerolledForNewWeapon5StarsInShop());
    if (!left) {
        save->UpdateBeganTimeRerolledForBuyingWeapon5Stars(engine::CurrentDevice().UtcNow());
        WeaponOfferRules::StartCountdown(_textCooldownToReroll, mCooldownDurationsToReroll);
    } else if (*left > 0.) {
        WeaponOfferRules::StartCountdown(_textCooldownToReroll, *left);
    }
}

// The new weapon is drawn before anything is paid: with no other five-star weapon, a reroll costs nothing.
void Zorvan3D_BuyingWeapon5StarsPopup::OnReroll(bool isUseRubyToReroll) {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    const auto weapons = Zorvan3D_WeaponManager::Instance;
    if (!save || !weapons) return;
    if (HasPassedWaitingTimeToFreeReroll()) return AllowToReroll();
    if (!isUseRubyToReroll) {
        if (_buttonRerollByWatchAds)
            OfferRewardAdvert(REROLL_END_POINT, _buttonRerollByWatchAds->Object(), {this, [this] { AllowToReroll(); }});
        return;
    }
    if (save->GetAmountCurrencies(Currentcy::Ruby) < mPriceToReroll)
        return WeaponOfferRules::RefuseShortfall(_buttonRerollByRuby,
                                                 Zorvan3D_WarningPopup::GetOffsetAnchorPositionDefault());
    const auto next = DrawAnotherWeapon();
    if (!next) return;
    save->SaveCurrency(Currentcy::Ruby, mPriceToReroll, false, save->GetSecurityCompareValueInRuntimeFor_Currency());
    WeaponOfferRules::RebuildInventoryAndHeader();
    OfferInstead(next);
}

Zorvan3D_BuyingWeapon5StarsPopup::Weapon Zorvan3D_BuyingWeapon5StarsPopup::DrawAnotherWeapon() {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    const auto weapons = Zorvan3D_WeaponManager::Instance;
    if (!save || !weapons) return nullptr;
    const auto stored = save->GetConfigIDOfWeapon5StarsIsShowingInShop();
    return stored ? weapons->GetRandomWeaponSO_BasedOnStar(OFFERED_STARS, *stored)
                  : weapons->GetRandomWeaponSO_BasedOnStar(OFFERED_STARS);
}

void Zorvan3D_BuyingWeapon5StarsPopup::AllowToReroll() {
    if (const auto next = DrawAnotherWeapon()) OfferInstead(next);
}

// Every reroll, free or paid, restarts the day's clock.
void Zorvan3D_BuyingWeapon5StarsPopup::OfferInstead(const Weapon& next) {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    if (!save || !next) return;
    save->UpdateConfigIDOfWeapon5StarsIsShowingInShop(next->ConfigID());
    save->UpdateBeganTimeRerolledForBuyingWeapon5Stars(engine::CurrentDevice().UtcNow());
    UpdateUIs();
    UpdateTextCooldownToReroll();
    if (mRerollSuccessAction) mRerollSuccessAction();
}

void Zorvan3D_BuyingWeapon5StarsPopup::OnBuy() {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    if (!save || !mIAPPackageConfigurations_BonusReward || !Zorvan3D_WeaponManager::Instance) return;
    if (!save->GetConfigIDOfWeapon5StarsIsShowingInShop()) {
        OfferedWeapon();
        return;
    }
    const auto weapon = OfferedWeapon();
    if (!weapon) return;
    const IAPPackage& package = mIAPPackageConfigurations_BonusReward->IAPPackage();
    if (package.Price() > static_cast<float>(save->GetAmountCurrencies(package.BuyByCurrencyKind())))
        return WeaponOfferRules::RefuseShortfall(_buttonBuy, BUY_REFUSAL_DRIFT);
    BuySuccess(package, weapon);
}

void Zorvan3D_BuyingWeapon5StarsPopup::BuySuccess(const IAPPackage& package, const Weapon& weapon) {
    const auto weapons = Zorvan3D_WeaponManager::Instance;
    if (!Zorvan3D_SaveAndLoadDataManager::Instance || !weapons || !weapon) return;
    CurrencyBag credited = WeaponOfferRules::PayAndCredit(package);
    weapons->SetupForWeaponJustOwned(weapon);
    auto revealed = WeaponOfferRules::GrantRandomWeapons(mNumberRandomWeapons);
    revealed.push_back(weapon);
    WeaponOfferRules::RebuildInventoryAndHeader();
    const auto popups = Zorvan3D_PopupManager::Instance;
    if (const auto reveal = popups ? popups->ShowAndGetPopupComponent<Zorvan3D_ShowingRewardsFromChest>() : nullptr)
        reveal->SetupRewards(ChestKind::XRay_Chest, &credited, &revealed, nullptr, false);
    // The same weapon stays on offer, now priced against what the purchase left.
    UpdateUIs();
}

}  // namespace Zorvan3D::inline UI
