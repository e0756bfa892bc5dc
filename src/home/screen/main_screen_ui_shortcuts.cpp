// The buttons that lead to other screens.

#include "core/flow/backbutton_manager.h"
#include "core/flow/game_manager.h"
#include "core/sound/sound_manager.h"
#include "economy/daily_gift/daily_gift_popup.h"
#include "economy/elite_pass/elite_pass_ui.h"
#include "economy/shop/shop_ui.h"
#include "economy/shop/special_offer_bundle_iap_popup.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "home/heroes/heroes_ui.h"
#include "home/screen/main_screen_ui.h"
#include "home/screen/refusal.h"
#include "ui/popups/popup_manager.h"
#include "ui/settings/setting_popup.h"
#include "ui/widgets/screen_point.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr float OFFLINE_FONT_SIZE = 27.f;

// A popup that already shows is left as it is.
template <class Popup>
bool OpenAndSetUp() {
    // The reference can be empty, so Setup runs only on a popup that was really obtained, and the
    // result tells the caller which case it was.
    const auto popup = Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Popup>();
    if (popup) popup->Setup();
    return static_cast<bool>(popup);
}

}  // namespace

// A screen without an overlay counts as one with no tutorial running.
bool Zorvan3D_MainScreenUI::IsShowingTutorial() const {
    return _homeScreenTutorial && _homeScreenTutorial->IsActive();
}

// Clears what could cover the shop before switching: first the popups, then the heroes screen if
// it is open. Scrolling comes last, after the page change has been requested.
void Zorvan3D_MainScreenUI::OnGoShop(ShopKind section) {
    if (IsShowingTutorial()) return;
    Zorvan3D_PopupManager::Instance->HideAllPopups();
    if (const auto heroes = engine::Find<Zorvan3D_HeroesUI>(); heroes && heroes->IsOpeningHeroesUI()) {
        heroes->OnClose();
        // The entry on the back button's stack goes by the class name. It is removed together with
        // the screen, or the back button would still count a closed screen.
        Zorvan3D_BackbuttonManager::PopUIFromStack(std::string(heroes->Class().name));
    }
    SwitchScreenUIsOfHomeScreen(ScreenUIKind::ShopUI);
    // The shop's list is put away while the shop is locked, and the switch above was then refused.
    if (const auto shop = engine::Find<Zorvan3D_ShopUI>()) shop->ScrollToCurrencyPackage(section);
}

void Zorvan3D_MainScreenUI::OnGoSettingsPopup() {
    if (!IsShowingTutorial()) Zorvan3D_PopupManager::Instance->ShowPopup<Zorvan3D_SettingPopup>();
}

void Zorvan3D_MainScreenUI::OnGoSpecialOfferBundleIAPPopup() {
    if (IsShowingTutorial()) return;
    // The preview camera goes off only if the popup was obtained; otherwise the preview would
    // vanish with nothing in front of it.
    if (OpenAndSetUp<Zorvan3D_SpecialOfferBundleIAPPopup>()) TurnOnOrTurnOffCameraViewModelUI(false);
}

// Has no tutorial check, unlike the shop, settings and offer shortcuts, and the click sounds even
// if no popup is obtained.
void Zorvan3D_MainScreenUI::OnShowElitePassUI() {
    Zorvan3D_SoundManager& sounds = *Zorvan3D_SoundManager::Instance;
    sounds.Play2DEffectSound(sounds._audioClipSelectUI);
    OpenAndSetUp<Zorvan3D_ElitePassUI>();
}

void Zorvan3D_MainScreenUI::OnShowDailyGift() {
    // A default DateTime means that no start time has been set for the session. That is taken as
    // being offline, and the player gets a message at the button in place of the popup.
    const bool hasInternetTime = Zorvan3D_GameManager::BeganTimeOfCurrentSeasion() != engine::DateTime();
    if (hasInternetTime) {
        OpenAndSetUp<Zorvan3D_DailyGiftPopup>();
    } else {
        ShowRefusal("Please check your internet connection", ScreenPointOf(_btnShowDailyGift->Object()),
                    OFFLINE_FONT_SIZE);
    }
}

}  // namespace Zorvan3D::inline UI
