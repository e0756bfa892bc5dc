#include "economy/shop/special_offer_bundle_iap_popup.h"

#include "engine/scene/scene.h"
#include "home/screen/main_screen_ui.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_SpecialOfferBundleIAPPopup);

void Zorvan3D_SpecialOfferBundleIAPPopup::OnEnable() {
    PlayEnableUISound();
}

void Zorvan3D_SpecialOfferBundleIAPPopup::Setup() {
    PushBackAction({this, [this] { OnClose(); }});
}

// The home screen hid its weapon preview while the offer covered it.
void Zorvan3D_SpecialOfferBundleIAPPopup::OnClose() {
    engine::Find<Zorvan3D_MainScreenUI>()->TurnOnOrTurnOffCameraViewModelUI(true);
    Zorvan3D_BasePopup::OnClose();
}

}  // namespace Zorvan3D::inline UI
