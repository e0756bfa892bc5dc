/*
 * Offers two actions for one gear, its info plus either use or remove, and passes them on to the
 * inventory or the gear's detail popup. Setup stores the gear and picks the buttons, while the
 * followed tile and the backpack slot come through separate setters. Use and remove act inside the
 * callback given to PulseThen, and the detail opens without one.
 */
#include "home/item_popups/confirm_use_or_remove_gear_popup.h"

#include "engine/ui/button.h"
#include "home/inventory/inventory_ui.h"
#include "home/item_popups/gear_detail_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/on_click.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_ConfirmUseOrRemoveGearPopup);

void Zorvan3D_ConfirmUseOrRemoveGearPopup::Describe(engine::Fields& fields) {
    Zorvan3D_ItemBubble::Describe(fields);
    ENGINE_FIELDS(fields, _btnShowGearInfo, _btnConfirmToUseGear, _btnConfirmToRemoveGearFromBackpack);
    fields.Need(_btnShowGearInfo, _btnConfirmToUseGear, _btnConfirmToRemoveGearFromBackpack);
}

void Zorvan3D_ConfirmUseOrRemoveGearPopup::OnFirstFrame() {
    mActionButtons = {_btnShowGearInfo, _btnConfirmToUseGear, _btnConfirmToRemoveGearFromBackpack};
    OnClick(_btnConfirmToUseGear, this, &Zorvan3D_ConfirmUseOrRemoveGearPopup::OnConfirmToUseGear);
    OnClick(_btnConfirmToRemoveGearFromBackpack, this,
            &Zorvan3D_ConfirmUseOrRemoveGearPopup::OnConfirmToRemoveGearFromBackpack);
    OnClick(_btnClickOnThisPopup, this, &Zorvan3D_ConfirmUseOrRemoveGearPopup::OnClickOnThisPopup);
    // The info button shares the body's handler, so both open the detail and close the bubble in
    // the same way.
    OnClick(_btnShowGearInfo, this, &Zorvan3D_ConfirmUseOrRemoveGearPopup::OnClickOnThisPopup);
}

void Zorvan3D_ConfirmUseOrRemoveGearPopup::Setup(const Zorvan3D_GearInfo& gearInfo, bool isEquip) {
    // An invalid gear leaves this empty, and a tap on the body or the info button then does
    // nothing.
    mCurrentGearInfoNeedToUseOrRemove = {};
    mActionButtons = {_btnShowGearInfo, _btnConfirmToUseGear, _btnConfirmToRemoveGearFromBackpack};
    BeginSetup({_btnShowGearInfo, isEquip ? _btnConfirmToUseGear : _btnConfirmToRemoveGearFromBackpack});
    if (!Zorvan3D_GameUtils::IsValidForGearInfo(gearInfo)) return;
    FitOnScreen();
    mCurrentGearInfoNeedToUseOrRemove = gearInfo;
}

void Zorvan3D_ConfirmUseOrRemoveGearPopup::OnConfirmToUseGear() {
    PulseThen(_btnConfirmToUseGear, engine::Callback<>(this, [this] {
                  // The tile's position has to be read before the tile is hidden below.
                  mInventoryUI->CheckAndShowUIForEquipGearForCurrentBackpack(mCurrentGearInfoNeedToUseOrRemove,
                                                                             FollowedPosition());
                  HideFollowedCard();
                  CloseThisPopup();
              }));
}

void Zorvan3D_ConfirmUseOrRemoveGearPopup::OnConfirmToRemoveGearFromBackpack() {
    PulseThen(_btnConfirmToRemoveGearFromBackpack, engine::Callback<>(this, [this] {
                  // The slot alone names what is removed; it keeps its last value until its setter
                  // is called again.
                  mInventoryUI->RemoveEquipedGearFromBackpack(mCurrentBackpackSlotNeedToRemove);
                  CloseThisPopup();
              }));
}

void Zorvan3D_ConfirmUseOrRemoveGearPopup::OnClickOnThisPopup() {
    if (!Zorvan3D_GameUtils::IsValidForGearInfo(mCurrentGearInfoNeedToUseOrRemove)) return;
    // If no detail comes back, the bubble still closes.
    if (const auto detail = Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_GearDetailPopup>()) {
        detail->Setup(mCurrentGearInfoNeedToUseOrRemove);
    }
    CloseThisPopup();
}

}  // namespace Zorvan3D::inline UI
