/*
 * Offers two actions for one weapon, upgrade plus either use or remove, and sends each tap to the
 * inventory or to the weapon's detail popup. Setup stores the weapon and picks the pair of
 * buttons, while the followed card and the backpack slot arrive through their own setters. The
 * three button actions run in a callback given to PulseThen and read the stored weapon or slot
 * when that callback runs, not when the button is tapped. A tap on the body skips the pulse and
 * opens the detail directly.
 */
#include "home/item_popups/confirm_upgrade_or_use_weapon_popup.h"

#include "core/sound/sound_manager.h"
#include "engine/ui/button.h"
#include "home/inventory/inventory_ui.h"
#include "home/weapon_detail/weapon_detail_popup_ui.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/screen_point.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_ConfirmUpgradeOrUseWeaponPopup);

void Zorvan3D_ConfirmUpgradeOrUseWeaponPopup::Describe(engine::Fields& fields) {
    Zorvan3D_ItemBubble::Describe(fields);
    ENGINE_FIELDS(fields, _btnConfirmToUpgrade, _btnConfirmToUseWeapon, _btnConfirmToRemoveWeaponFromBackpackWeapon,
                  _audioClipShowWeapon, _homeScreenTutorial);
    fields.Need(_btnConfirmToUpgrade, _btnConfirmToUseWeapon, _btnConfirmToRemoveWeaponFromBackpackWeapon);
}

void Zorvan3D_ConfirmUpgradeOrUseWeaponPopup::OnFirstFrame() {
    // Setup assigns the same list, so its contents do not depend on which of the two runs first.
    mActionButtons = {_btnConfirmToUpgrade, _btnConfirmToUseWeapon, _btnConfirmToRemoveWeaponFromBackpackWeapon};
    OnClick(_btnConfirmToUpgrade, this, &Zorvan3D_ConfirmUpgradeOrUseWeaponPopup::OnConfirmToUpgrade);
    OnClick(_btnConfirmToUseWeapon, this, &Zorvan3D_ConfirmUpgradeOrUseWeaponPopup::OnConfirmToUseWeapon);
    OnClick(_btnConfirmToRemoveWeaponFromBackpackWeapon, this,
            &Zorvan3D_ConfirmUpgradeOrUseWeaponPopup::OnConfirmToRemoveWeaponFromBackpackWeapon);
    OnClick(_btnClickOnThisPopup, this, &Zorvan3D_ConfirmUpgradeOrUseWeaponPopup::OnClickOnThisPopup);
}

bool Zorvan3D_ConfirmUpgradeOrUseWeaponPopup::IgnoresOutsideTouches() const {
    // The overlay is not among the needed fields: without one the answer is false, as it is while
    // the overlay is inactive.
    return _homeScreenTutorial && _homeScreenTutorial->IsActiveInHierarchy();
}

void Zorvan3D_ConfirmUpgradeOrUseWeaponPopup::Setup(const Zorvan3D_WeaponInfo& weaponInfo, bool isEquip) {
    // Cleared before the validity test, so a bad weapon leaves the bubble holding none instead of
    // the one from the previous card.
    mCurrentWeaponInfoNeedToUseOrUpgrade = {};
    mActionButtons = {_btnConfirmToUpgrade, _btnConfirmToUseWeapon, _btnConfirmToRemoveWeaponFromBackpackWeapon};
    BeginSetup({_btnConfirmToUpgrade, isEquip ? _btnConfirmToUseWeapon : _btnConfirmToRemoveWeaponFromBackpackWeapon});
    if (!Zorvan3D_GameUtils::IsValidForWeaponInfo(weaponInfo)) return;
    mCurrentWeaponInfoNeedToUseOrUpgrade = weaponInfo;
    FitOnScreen();
}

bool Zorvan3D_ConfirmUpgradeOrUseWeaponPopup::HasShowingThisPopupForThisWeapon(const std::string* weaponID) const {
    return weaponID && HoldsWeapon() && mCurrentWeaponInfoNeedToUseOrUpgrade.WeaponID() == *weaponID;
}

void Zorvan3D_ConfirmUpgradeOrUseWeaponPopup::OpenWeaponDetail(bool isFilledFirst, engine::Ref<engine::Button> button) {
    // The two flags are always opposite. Filled first, the detail gets its weapon before its
    // object is activated here; otherwise the weapon follows after the sound. Without a detail
    // nothing is played.
    const auto detail = Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_WeaponDetailPopupUI>(
        !isFilledFirst, isFilledFirst);
    if (!detail) return;
    if (isFilledFirst) {
        detail->Setup(mCurrentWeaponInfoNeedToUseOrUpgrade.WeaponID());
        detail->Object().SetActive(true);
    }
    Zorvan3D_SoundManager::Instance->Play2DEffectSound(_audioClipShowWeapon, button->Object().Position());
    if (!isFilledFirst) detail->Setup(mCurrentWeaponInfoNeedToUseOrUpgrade.WeaponID());
}

void Zorvan3D_ConfirmUpgradeOrUseWeaponPopup::OnConfirmToUpgrade() {
    PulseThen(_btnConfirmToUpgrade, engine::Callback<>(this, [this] {
                  // Only the opening depends on a valid weapon; the bubble closes either way.
                  if (Zorvan3D_GameUtils::IsValidForWeaponInfo(mCurrentWeaponInfoNeedToUseOrUpgrade)) {
                      OpenWeaponDetail(true, _btnConfirmToUpgrade);
                  }
                  CloseThisPopup();
              }));
}

void Zorvan3D_ConfirmUpgradeOrUseWeaponPopup::OnConfirmToUseWeapon() {
    PulseThen(_btnConfirmToUseWeapon, engine::Callback<>(this, [this] {
                  // The card's position is read before the card is hidden and the bubble closed,
                  // so this call has to stay first.
                  mInventoryUI->CheckAndShowUIForEquipWeaponForCurrentBackpack(mCurrentWeaponInfoNeedToUseOrUpgrade,
                                                                               FollowedPosition());
                  HideFollowedCard();
                  CloseThisPopup();
              }));
}

void Zorvan3D_ConfirmUpgradeOrUseWeaponPopup::OnConfirmToRemoveWeaponFromBackpackWeapon() {
    PulseThen(_btnConfirmToRemoveWeaponFromBackpackWeapon, engine::Callback<>(this, [this] {
                  // Removal goes by slot, not by the stored weapon. Setup does not touch the slot,
                  // so the caller has to set it for the tapped card.
                  mInventoryUI->RemoveEquipedWeaponFromBackpack(mCurrentWeaponBackpackSlotNeedToRemove);
                  CloseThisPopup();
              }));
}

void Zorvan3D_ConfirmUpgradeOrUseWeaponPopup::OnClickOnThisPopup() {
    if (!Zorvan3D_GameUtils::IsValidForWeaponInfo(mCurrentWeaponInfoNeedToUseOrUpgrade)) return;
    OpenWeaponDetail(false, _btnClickOnThisPopup);
    CloseThisPopup();
}

}  // namespace Zorvan3D::inline UI
