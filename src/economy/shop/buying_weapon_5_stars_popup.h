#pragma once

#include "economy/shop/weapon_offer_popup.h"

namespace Zorvan3D::inline UI {

class Zorvan3D_CloseUIIfClickOutsideUI;

// One five-star weapon on offer, kept in the save, with a bonus package: bought, it gives that weapon, nine random
// ones and the package's currencies, revealed as an X-ray chest. It can be exchanged for another five-star weapon,
// free once a day, else for rubies or an advert.
class Zorvan3D_BuyingWeapon5StarsPopup : public Zorvan3D_WeaponOfferPopup {
public:
    static constexpr int mNumberRandomWeapons = 9;
    static constexpr int mPriceToReroll = 20;
    static constexpr double mCooldownDurationsToReroll = 86'400.;
    static constexpr int OFFERED_STARS = 5;

    void Describe(engine::Fields& fields) override;

    void Setup(engine::Ref<Zorvan3D_IAPPackageConfigurations> bonusReward, engine::Callback<> rerollSuccessAction);

    void OnShowDetailsOfWeapon5Stars();
    void OnReroll(bool isUseRubyToReroll);
    void OnBuy() override;

    // The weapon on offer; the first to ask picks and stores one.
    static Weapon OfferedWeapon();

private:
    void OnCreate() override;

    std::optional<engine::DateTime> LastReroll() const override;
    void StampReroll() const override;
    void UpdateUIs() override;

    void AllowToReroll();
    static Weapon DrawAnotherWeapon();
    void OfferInstead(const Weapon& next);
    int GetCurrentAmountOfCurrency(Currentcy kind) const;
    void UpdateTextPriceToBuy(const IAPPackage& package);
    void UpdateWeaponModel(const Weapon& weapon);
    void IsEnableForBorderCollider(bool isEnabled);
    void BuySuccess(const IAPPackage& package, const Weapon& weapon);

    engine::Ref<engine::Button> _buttonShowDetailOfWeapon5Stars;
    engine::Ref<engine::Button> _buttonRerollByRuby;
    engine::Ref<engine::Button> _buttonRerollByWatchAds;
    engine::Ref<engine::Text> _textWeaponName;
    engine::Ref<engine::ModelPreview> _tfmPosToShowWeapon5Stars;
    engine::Ref<Zorvan3D_CloseUIIfClickOutsideUI> _closeUIIfClickOutsideUI;

    engine::Ref<Zorvan3D_IAPPackageConfigurations> mIAPPackageConfigurations_BonusReward;
};

}  // namespace Zorvan3D::inline UI
