#include "enemies/loot/trial_weapon_collectible.h"

#include "core/flow/game_manager.h"
#include "engine/physics/collider.h"
#include "home/trial/super_weapon_trial.h"
#include "match/effects/effect_manager.h"
#include "match/effects/navigator_symbols.h"
#include "match/flow/gameplay_manager.h"
#include "ui/popups/popup_manager.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_TrialWeaponCollectible);

namespace {

bool IsHero(const engine::Collider& collider) {
    return collider.Object().HasTag("Player");
}

}  // namespace

void Zorvan3D_TrialWeaponCollectible::OnFirstFrame() {
    const auto hub = Zorvan3D_GameplayManager::Instance;
    if (hub && !hub->IsTurnOnTrialModeForUsingSuperWeapon()) return Hide();
    if (const auto effects = Zorvan3D_EffectManager::Instance) {
        mNavigatorSymbolWhenOutsideCameraView = effects->InitAndGetNavigatorSymbolForItem();
    }
}

void Zorvan3D_TrialWeaponCollectible::OnAfterFrame() {
    if (mNavigatorSymbolWhenOutsideCameraView) mNavigatorSymbolWhenOutsideCameraView->PointAt(Object().Position());
}

void Zorvan3D_TrialWeaponCollectible::OnCollisionEnter(engine::Collider& other) {
    const bool hasStayedAway = engine::Time::Now() - mBeganCollisionExitTime > EXIT_DURATIONS_TO_CONTINUES_COLLISION;
    if (!IsHero(other) || mIsShowedTrialWeaponPopup || !hasStayedAway) return;
    mIsShowedTrialWeaponPopup = true;
    ShowTrialWeapon();
}

void Zorvan3D_TrialWeaponCollectible::OnCollisionExit(engine::Collider& other) {
    if (!IsHero(other) || !mIsShowedTrialWeaponPopup) return;
    mIsShowedTrialWeaponPopup = false;
    mBeganCollisionExitTime = engine::Time::Now();
}

void Zorvan3D_TrialWeaponCollectible::ShowTrialWeapon() {
    const auto popups = Zorvan3D_PopupManager::Instance;
    const auto game = Zorvan3D_GameManager::Instance;
    if (!popups || !game) return;

    const int offersLeft = game->RemainingOfTimesToShowTrialWeapon();
    if (offersLeft > 0) game->SetRemainingOfTimesToShowTrialWeapon(offersLeft - 1);
    game->SetCanShowBuyingTrialWeapon(offersLeft > 0);
    if (const auto offer = popups->ShowAndGetPopupComponent<Zorvan3D_SuperWeaponTrial>()) {
        offer->Setup({this, &Zorvan3D_TrialWeaponCollectible::Hide});
    }
}

void Zorvan3D_TrialWeaponCollectible::Hide() {
    if (mNavigatorSymbolWhenOutsideCameraView) mNavigatorSymbolWhenOutsideCameraView->Object().SetActive(false);
    Object().SetActive(false);
}

}  // namespace Zorvan3D::inline Entity
