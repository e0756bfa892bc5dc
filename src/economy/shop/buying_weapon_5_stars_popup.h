#pragma once

#include <optional>

#include "core/config/economy/iap_package_configurations.h"
#include "core/items/weapon_manager.h"
#include "ui/popups/base_popup.h"

namespace Zorvan3D {
class Zorvan3D_CameraForRenderingTexture;
}  // namespace Zorvan3D

namespace engine {
class Button;
class ModelPreview;
class Text;
}  // namespace engine

namespace Zorvan3D::inline UI {

class Zorvan3D_CloseUIIfClickOutsideUI;
class Zorvan3D_TextCountRemainingTime;
class Zorvan3D_TouchOnImageToRotateModelUI;

// One five-star weapon on offer, kept in the save, with a bonus package: bought, it gives that weapon, nine random
// ones and the package's currencies, revealed as an X-ray chest. It can be exchanged for another five-star weapon,
// free once a day, else for rubies or an advert.
class Zorvan3D_BuyingWeapon5StarsPopup : public Zorvan3D_BasePopup {
public:
    static constexpr int mNumberRandomWeapons = 9;
    static constexpr int mPriceToReroll = 20;
    static constexpr double mCooldownDurationsToReroll = 86'400.;
    static constexpr int OFFERED_STARS = 5;

    using Weapon = Zorvan3D_WeaponManager::ConfigurationRef;

    void Describe(engine::Fields& fields) override;

    void Setup(engine::Ref<Zorvan3D_IAPPackageConfigurations> bonusReward, engine::Callback<> rerollSuccessAction);
    void OnClose() override;

    void OnShowDetailsOfWeapon5Stars();
    void OnReroll(bool isUseRubyToReroll);
    void OnBuy();
    bool HasPassedWaitingTimeToFreeReroll() const;

    // The weapon on offer; the first to ask picks and stores one.
    static Weapon OfferedWeapon();

private:
    void OnCreate() override;
    void OnDestroy() override;

    void AllowToReroll();
    static Weapon DrawAnotherWeapon();
    void OfferInstead(const Weapon& next);
    void UpdateUIs();
    void UpdateTextCooldownToReroll();
    int GetCurrentAmountOfCurrency(Currentcy kind) const;
    void UpdateTextPriceToBuy(const IAPPackage& package);
    void UpdateWeaponModel(const Weapon& weapon);
    void UpdateTextAmountRewards(const IAPPackage& package);
    void IsEnableForBorderCollider(bool isEnabled);
    void BuySuccess(const IAPPackage& package, const Weapon& weapon);

    engine::Ref<Zorvan3D_CurrencyConfiguration> _currencyConfiguration;
    engine::Ref<engine::Button> _buttonShowDetailOfWeapon5Stars;
    engine::Ref<engine::Button> _buttonRerollByRuby;
    engine::Ref<engine::Button> _buttonRerollByWatchAds;
    engine::Ref<engine::Button> _buttonCancel;
    engine::Ref<engine::Button> _buttonBuy;
    engine::Ref<Zorvan3D_TextCountRemainingTime> _textCooldownToReroll;
    engine::Ref<engine::Text> _textPriceToBuy;
    engine::Ref<engine::Text> _textPriceToReroll;
    engine::Ref<engine::Text> _textAmountCoinsWillBeReceived;
    engine::Ref<engine::Text> _textAmountWeaponsWillBeReceived;
    engine::Ref<engine::Text> _textAmountTokensWillBeReceived;
    engine::Ref<engine::Text> _textWeaponName;
    engine::Ref<engine::ModelPreview> _tfmPosToShowWeapon5Stars;
    engine::Ref<Zorvan3D_CameraForRenderingTexture> _cameraIsUsedToRenderWeaponModel;
    engine::Ref<Zorvan3D_TouchOnImageToRotateModelUI> _touchOnImageToRotateModelUI;
    engine::Ref<Zorvan3D_CloseUIIfClickOutsideUI> _closeUIIfClickOutsideUI;

    engine::Ref<Zorvan3D_IAPPackageConfigurations> mIAPPackageConfigurations_BonusReward;
    engine::Callback<> mRerollSuccessAction;
    engine::Ref<engine::SceneObject> mTfmWeapon;
};

}  // namespace Zorvan3D::inline UI
