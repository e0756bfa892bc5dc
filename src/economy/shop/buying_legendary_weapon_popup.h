#pragma once

#include <vector>

#include "core/config/economy/iap_package_configurations.h"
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

class Zorvan3D_TextCountRemainingTime;
class Zorvan3D_TouchOnImageToRotateModelUI;

// A legendary weapon on offer, one of a fixed list of packages, each naming its weapons. Bought, it gives the
// package's weapons and currencies and nine random weapons, revealed as an X-ray chest. It is rerolled free once a
// day or for rubies, and a reroll may offer the same weapon again.
class Zorvan3D_BuyingLegendaryWeaponPopup : public Zorvan3D_BasePopup {
public:
    using Packages = std::vector<engine::Ref<Zorvan3D_IAPPackageConfigurations>>;

    void Describe(engine::Fields& fields) override;

    // Valid when it holds packages, each with a weapon; else logs the first problem.
    static bool IsWeaponShopPackages(const Packages* list);
    // The package that holds the stored weapon, drawing and storing one when none is stored.
    static engine::Ref<Zorvan3D_IAPPackageConfigurations> PackageOfTheOffer(const Packages& list);
    static std::optional<int> OfferedWeaponID();

    void Setup(Packages list, engine::Callback<> rerollSuccessAction);
    void OnClose() override;
    void OnShowDetailsOfLegendaryWeapons();
    void OnReroll();
    void OnBuy();
    bool HasPassedWaitingTimeToFreeReroll() const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void UpdateUIs();
    void UpdateTextCooldownToReroll();
    void UpdateWeaponModel(const IAPPackage& package, int weaponID);
    void UpdateTextAmountRewards(const IAPPackage& package);
    void UpdateTextPriceToBuy(const IAPPackage& package);
    void BuySuccess(const IAPPackage& package);

    Packages mListIAPPackageSOsForLegendaryWeapons;
    engine::Ref<Zorvan3D_CurrencyConfiguration> _currencyConfiguration;
    engine::Ref<engine::Button> _buttonShowDetailOfLegendaryWeapon;
    engine::Ref<engine::Button> _buttonReroll;
    engine::Ref<engine::Button> _buttonCancel;
    engine::Ref<engine::Button> _buttonBuy;
    engine::Ref<Zorvan3D_TextCountRemainingTime> _textCooldownToReroll;
    engine::Ref<engine::Text> _textPriceToReroll;
    engine::Ref<engine::Text> _textAmountCoinsWillBeReceived;
    engine::Ref<engine::Text> _textAmountWeaponsWillBeReceived;
    engine::Ref<engine::Text> _textAmountTokensWillBeReceived;
    engine::Ref<engine::ModelPreview> _tfmPosToShowLegendaryWeapon;
    engine::Ref<Zorvan3D_CameraForRenderingTexture> _cameraIsUsedToRenderWeaponModel;
    engine::Ref<Zorvan3D_TouchOnImageToRotateModelUI> _touchOnImageToRotateModelUI;
    // On the buy button, so that the player sees what the purchase costs.
    engine::Ref<engine::Text> _textPriceToBuy;

    engine::Callback<> mRerollSuccessAction;
    engine::Ref<engine::SceneObject> mTfmWeapon;
};

}  // namespace Zorvan3D::inline UI
