/*
 * Opens the alert when the network manager's hook fires and handles its retry button. A retry
 * without a connection only bounces the panel and leaves the popup open; one with a connection
 * destroys the long-lived managers, restores the clock and loads the boot scene.
 */
#include "ui/popups/internet_connection_alerter_popup.h"

#include "core/flow/game_manager.h"
#include "core/flow/internet_network_manager.h"
#include "core/flow/load_scene_manager.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "services/adverts/ads_manager.h"
#include "services/remote/firebase_sdk_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/on_click.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_InternetConnectionAlerterPopup);

ENGINE_ON_HOOK(Zorvan3D_InternetNetworkManager::OnShowConnectionAlerter, [] {
    const auto popups = Zorvan3D_PopupManager::Instance;  // the registry the watcher sits on
    // ShowPopup looks for a hidden popup, so with two of this class in the list a repeated alert
    // would open the second over the first.
    if (popups->IsShowingForPopup<Zorvan3D_InternetConnectionAlerterPopup>()) return;
    popups->ShowPopup<Zorvan3D_InternetConnectionAlerterPopup>();
});

void Zorvan3D_InternetConnectionAlerterPopup::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _btnTryAgain, _tfmAnimationIfFailedToTryAgain, _startScale, _midScale, _originalScale);
    fields.Need(_btnTryAgain, _tfmAnimationIfFailedToTryAgain);
}

void Zorvan3D_InternetConnectionAlerterPopup::OnCreate() {
    Zorvan3D_BasePopup::OnCreate();
    OnClick(_btnTryAgain, this, &Zorvan3D_InternetConnectionAlerterPopup::OnTryAgain);
}

void Zorvan3D_InternetConnectionAlerterPopup::OnTryAgain() {
    // Nothing is torn down until the connection is back, so a failed retry can be repeated as
    // often as the player likes.
    if (!Zorvan3D_InternetNetworkManager::HasInternetConnection()) return PerformAnimationIfFailedToTryAgain();
    const engine::Ref<engine::Component> startingAfresh[] = {
        Zorvan3D_FirebaseSDKManager::Instance, Zorvan3D_AdsManager::Instance, Zorvan3D_GameManager::Instance};
    // The game manager is not up yet while the boot screen shows.
    for (const auto& manager : startingAfresh) {
        // Destroyed before the load, so that the boot scene does not start beside the old
        // instances.
        if (manager) manager->Object().Destroy();
    }
    // The boot screen waits in game time, and this may be a frozen match.
    engine::Time::SetScale(1.f);
    Zorvan3D_LoadSceneManager::LoadScene(Zorvan3D_LoadSceneManager::BOOT_SCENE);
}

void Zorvan3D_InternetConnectionAlerterPopup::PerformAnimationIfFailedToTryAgain() {
    constexpr float SECONDS = 0.08f;
    const auto panel = _tfmAnimationIfFailedToTryAgain;
    // Finishes the bounce of an earlier tap first, or two sequences would drive the panel's scale
    // at once.
    engine::CompleteTweens(panel);
    panel->SetLocalScale(_originalScale * _startScale);
    // With the default fields the panel jumps to 0.7, grows to 1.1 and settles at 1, in 0.16
    // seconds altogether. It runs in real time because a frozen match has a time scale of 0, at
    // which a game-time tween would stand still.
    engine::Sequence(panel)
        .Append(engine::TweenScale(panel, _originalScale * _midScale, SECONDS))
        .Append(engine::TweenScale(panel, _originalScale, SECONDS))
        .RealTime();
}

}  // namespace Zorvan3D::inline UI
