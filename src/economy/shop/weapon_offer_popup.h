#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/config/economy/iap_package_configurations.h"
#include "core/items/weapon_manager.h"
#include "engine/base/date_time.h"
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

// What the shop's two weapon offers share: a weapon model that a drag turns, on a camera that the offers and the
// previews take turns on; what comes with the weapon; a day between free rerolls, on a clock that each offer keeps in
// the save; and a purchase that pays, grants and reveals the goods as an X-ray chest. Each offer says what it sells,
// how its labels read, and how it rerolls.
class Zorvan3D_WeaponOfferPopup : public Zorvan3D_BasePopup {
public:
    using Weapon = Zorvan3D_WeaponManager::ConfigurationRef;
    using Weapons = std::vector<Weapon>;

    void Describe(engine::Fields& fields) override;
    void OnClose() override;

    virtual void OnBuy() = 0;
    bool HasPassedWaitingTimeToFreeReroll() const;

protected:
    void OnCreate() override;

    // The time of the last reroll, and its stamp with the time now.
    virtual std::optional<engine::DateTime> LastReroll() const = 0;
    virtual void StampReroll() const = 0;
    virtual void UpdateUIs() = 0;

    // Keeps the action that the tile follows rerolls by, switches the model's camera on, and brings the popup up to
    // date.
    void Open(engine::Callback<> rerollSuccessAction);
    void UpdateTextCooldownToReroll();
    // The offer has changed: the clock restarts, the popup and the tile show the new weapon.
    void Rerolled();

    void ShowModel(const engine::Ref<engine::ModelPreview>& place, const Weapon& weapon);
    void HideModel();
    // The preview of the weapon for buying, over this popup; its drags turn this popup's model too, and what it would
    // cut hides until it closes. False without it, or without the weapon.
    bool ShowDetails(const Weapon& weapon, engine::Callback<> onClose);
    // The package's weapon tokens and coins, and the number of weapons that come, each in the offer's own writing.
    void ShowRewardAmounts(const IAPPackage& package, int weapons, std::string (*text)(int)) const;

    // Refuses, at the buy button, a package that the player cannot pay.
    bool CanAfford(const IAPPackage& package) const;
    // Pays the package, credits its currencies, grants what `grantOffered` grants, then the random weapons, and reveals
    // the random weapons followed by those that `grantOffered` names.
    void Sell(const IAPPackage& package, const std::function<Weapons()>& grantOffered);

    engine::Ref<Zorvan3D_CurrencyConfiguration> _currencyConfiguration;
    engine::Ref<engine::Button> _buttonCancel;
    engine::Ref<engine::Button> _buttonBuy;
    engine::Ref<Zorvan3D_TextCountRemainingTime> _textCooldownToReroll;
    engine::Ref<engine::Text> _textPriceToBuy;
    engine::Ref<engine::Text> _textPriceToReroll;
    engine::Ref<engine::Text> _textAmountCoinsWillBeReceived;
    engine::Ref<engine::Text> _textAmountWeaponsWillBeReceived;
    engine::Ref<engine::Text> _textAmountTokensWillBeReceived;
    engine::Ref<Zorvan3D_CameraForRenderingTexture> _cameraIsUsedToRenderWeaponModel;
    engine::Ref<Zorvan3D_TouchOnImageToRotateModelUI> _touchOnImageToRotateModelUI;
    // What the preview's sheet would cut or double while it is up: the offer's close button beside the sheet's own,
    // and the name line that its ribbon repeats.
    std::vector<engine::Ref<engine::SceneObject>> _hiddenUnderDetails;

private:
    engine::Callback<> mRerollSuccessAction;
    engine::Ref<engine::SceneObject> mTfmWeapon;
};

}  // namespace Zorvan3D::inline UI
