/*
 * Tests each frame whether the hero is within reach of the stand, and acts only when the answer
 * changes: arriving may open the offer, and leaving an opened one draws a new weapon. The drawn
 * weapon is both the model on show and what the popup is set up with, so the two agree. The first
 * frame finds the hero and makes the marker that the frame methods use, or hides the stand if
 * trial mode is off. The popup gets Hide as its callback.
 */
#include "enemies/loot/trial_weapon_collectible.h"

#include "core/config/weapons/weapon_configurations.h"
#include "core/flow/game_manager.h"
#include "core/items/weapon_manager.h"
#include "enemies/base/line_of_sight.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "home/trial/super_weapon_trial.h"
#include "home/weapon_detail/weapon_model_show_on_weapon_detail_popup.h"
#include "match/effects/effect_manager.h"
#include "match/effects/navigator_symbols.h"
#include "match/flow/gameplay_manager.h"
#include "ui/popups/popup_manager.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_TrialWeaponCollectible);

void Zorvan3D_TrialWeaponCollectible::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _customDistanceToPickUp, _weaponOnShow);
    fields.Need(_weaponOnShow);
}

void Zorvan3D_TrialWeaponCollectible::OnFirstFrame() {
    if (!Zorvan3D_GameplayManager::Instance->IsTurnOnTrialModeForUsingSuperWeapon()) return Hide();
    // Placed in an area, where the hero's spawner made him before any first frame.
    mHero = engine::FindWithTag("Player")->GetComponent<engine::Collider>();
    mBody = GetComponent<engine::CapsuleCollider>();
    const auto effects = Zorvan3D_EffectManager::Instance;
    mNavigatorSymbolWhenOutsideCameraView = effects->InitAndGetNavigatorSymbolForItem();
    DrawWeaponOnShow();
}

// The stand turns the model itself, so the copy's own turn, made for popups, is switched off.
void Zorvan3D_TrialWeaponCollectible::DrawWeaponOnShow() {
    // The reference is emptied as the old copy is destroyed, so a draw that finds no weapon leaves
    // no stale model behind.
    if (mWeaponModel) std::exchange(mWeaponModel, nullptr)->Destroy();
    mOfferedWeapon =
        Zorvan3D_WeaponManager::Instance->GetRandomWeaponSO_BasedOnStar(Zorvan3D_SuperWeaponTrial::OFFERED_STARS);
    if (!mOfferedWeapon) return;
    mWeaponModel =
        engine::Instantiate(mOfferedWeapon->PrefabOfThisWeaponIsUsedForWeaponDetailPopup(), {.parent = _weaponOnShow});
    mWeaponModel->GetComponent<Zorvan3D_WeaponModelShowOnWeaponDetailPopup>()->SetEnabled(false);
}

void Zorvan3D_TrialWeaponCollectible::OnAfterFrame() {
    mNavigatorSymbolWhenOutsideCameraView->PointAt(Object().Position());
}

void Zorvan3D_TrialWeaponCollectible::OnFrame() {
    const bool isBeside = IsHeroBeside();
    if (isBeside == std::exchange(mIsHeroBeside, isBeside)) return;
    isBeside ? OnHeroArrives() : OnHeroLeaves();
}

bool Zorvan3D_TrialWeaponCollectible::IsHeroBeside() {
    // A hero whose collider is switched off counts as away, so switching it off also ends his stay
    // beside the stand.
    return mHero->IsEnabled() && Reaches(mHero->WorldBounds());
}

bool Zorvan3D_TrialWeaponCollectible::Reaches(const engine::Bounds& body) const {
    const engine::Vector3 middle = Object().Position();
    return GroundDistance(middle, body.ClosestPoint(middle)) <= Reach();
}

float Zorvan3D_TrialWeaponCollectible::Reach() const {
    // Before the first frame mBody is still empty, so the capsule is looked up instead. A radius
    // of 1.5 with the default 5 gives 6.5; with no capsule the reach is 5.
    const auto body = mBody ? mBody : GetComponent<engine::CapsuleCollider>();
    return (body ? body->Radius() : 0.f) + _customDistanceToPickUp;
}

void Zorvan3D_TrialWeaponCollectible::OnHeroArrives() {
    // Only leaving an opened offer sets the exit time. After leaving at 10 s, coming back at 11.5
    // opens nothing, and waiting there does not retry; a new approach at 12.5 opens it, as 2.5
    // exceeds 2.
    const bool hasStayedAway = engine::Time::Now() - mBeganCollisionExitTime > EXIT_DURATIONS_TO_CONTINUES_COLLISION;
    if (mIsShowedTrialWeaponPopup || !hasStayedAway) return;
    mIsShowedTrialWeaponPopup = true;
    ShowTrialWeapon();
}

void Zorvan3D_TrialWeaponCollectible::OnHeroLeaves() {
    if (!mIsShowedTrialWeaponPopup) return;
    mIsShowedTrialWeaponPopup = false;
    mBeganCollisionExitTime = engine::Time::Now();
    DrawWeaponOnShow();
}

void Zorvan3D_TrialWeaponCollectible::ShowTrialWeapon() {
    const auto popups = Zorvan3D_PopupManager::Instance;
    const auto game = Zorvan3D_GameManager::Instance;

    const int offersLeft = game->RemainingOfTimesToShowTrialWeapon();
    // The flag uses the count from before the decrement: with 1 left, the count becomes 0 and the
    // flag is true; with 0 it stays 0 and the flag is false.
    if (offersLeft > 0) game->SetRemainingOfTimesToShowTrialWeapon(offersLeft - 1);
    game->SetCanShowBuyingTrialWeapon(offersLeft > 0);
    if (const auto offer = popups->ShowAndGetPopupComponent<Zorvan3D_SuperWeaponTrial>()) {
        offer->Setup({this, &Zorvan3D_TrialWeaponCollectible::Hide}, mOfferedWeapon);
    }
}

// With the trial off it hides at its first frame, before it has a marker.
void Zorvan3D_TrialWeaponCollectible::Hide() {
    if (mNavigatorSymbolWhenOutsideCameraView) mNavigatorSymbolWhenOutsideCameraView->Object().SetActive(false);
    Object().SetActive(false);
}

}  // namespace Zorvan3D::inline Entity
