#include <algorithm>

#include "core/flow/game_manager.h"
#include "core/flow/tutorial_manager.h"
#include "core/items/weapon_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "match/effects/effect_manager.h"
#include "match/flow/gameplay_manager.h"
#include "match/hero/base_hero.h"
#include "match/weapons/base_weapon.h"

namespace Zorvan3D::inline Entity {

ENGINE_ON_HOOK(Zorvan3D_TutorialManager::OnFirstWeaponGranted,
               [](Zorvan3D_TutorialManager& tutorial, const std::string& weaponID, bool isCalledFromStartMethod) {
                   const auto hero = engine::Find<Zorvan3D_BaseHero>();
                   if (hero) tutorial.StartRoutine(hero->CheckForPickupNewWeapon(weaponID, isCalledFromStartMethod));
               });

namespace {

// Empty for an id that names no owned weapon.
Zorvan3D_BaseHero::Weapon NewWeapon(const std::string& weaponID) {
    const Zorvan3D_WeaponInfo info = Zorvan3D_WeaponManager::Instance->GetWeaponInfo(weaponID);
    if (!Zorvan3D_GameUtils::IsValidForWeaponInfo(info)) return nullptr;
    const auto weapon =
        engine::Instantiate(info.WeaponConfiguration()->PrefabOfThisWeapon())->GetComponent<Zorvan3D_BaseWeapon>();
    weapon->SetupWeapon(info);
    weapon->ControlShowForThisWeapon(false);
    return weapon;
}

}  // namespace

void Zorvan3D_BaseHero::InitWeapons() {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    for (const auto slot : engine::ValuesOf<LoadoutButton>())
        AddWeaponToDictionary(save->GetIdOfUsingWeapon(slot), slot);
}

// The weapon takes the place of any that the slot holds.
Zorvan3D_BaseHero::Weapon Zorvan3D_BaseHero::AddWeaponToDictionary(const std::string& weaponID, LoadoutButton slot) {
    const Weapon weapon = NewWeapon(weaponID);
    if (!weapon) return nullptr;
    mDicWeaponsInCurrentLayout[slot] = weapon;
    ShowAMMO(slot, true);
    const auto hub = Zorvan3D_GameplayManager::Instance;
    const auto model = weapon->GetWeaponInfo().WeaponConfiguration();
    hub->UpdateLoadoutButtonIcon(slot, model->SpriteForWeaponIcon(), model->AmountStars());
    return weapon;
}

engine::Routine Zorvan3D_BaseHero::CheckForPickupNewWeapon(std::string weaponID, bool isCalledFromStartMethod) {
    co_await engine::Seconds(isCalledFromStartMethod ? TELEPORT_IN_DURATIONS : 0.f);
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    if (save->HasUsedWeaponForBackpack(weaponID, save->GetIndexOfUsingBackpack())) co_return;
    for (const auto slot : engine::ValuesOf<LoadoutButton>()) {
        if (mDicWeaponsInCurrentLayout.Contains(slot)) continue;
        EquipInSlot(slot, weaponID);
        break;
    }
}

// The old weapon goes only once the bought one stands in its slot: an id that names no owned weapon leaves the
// player the weapon he had, not an empty slot.
void Zorvan3D_BaseHero::ReplaceUsingWeapon(LoadoutButton usingLoadoutButton, const std::string& newUsingWeaponID) {
    const Weapon replaced = mDicWeaponsInCurrentLayout.Get(usingLoadoutButton);
    if (EquipInSlot(usingLoadoutButton, newUsingWeaponID) && replaced) replaced->Object().Destroy();
}

// The weapon is taken in hand at once, and stored in the slot of the same number of the backpack in play, so that it
// comes back in the next area and on the home screen.
bool Zorvan3D_BaseHero::EquipInSlot(LoadoutButton slot, const std::string& weaponID) {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    if (!AddWeaponToDictionary(weaponID, slot)) return false;
    OnSwitchWeapon(slot);
    save->UpdateUsingWeapon(slot, weaponID);
    const auto game = Zorvan3D_GameManager::Instance;
    save->UpdateUsingWeaponForBackpackSlot(BackpackSlotOf(slot), game->CurrentIndexOfBackpack(), weaponID, true);
    return true;
}

// Nothing is stored, so the next area brings the displaced weapon back.
void Zorvan3D_BaseHero::OnInitTrialWeapon(LoadoutButton slot, const std::string& trialWeaponID) {
    const Weapon trialWeapon = NewWeapon(trialWeaponID);
    if (!trialWeapon) return;
    if (const Weapon displaced = mDicWeaponsInCurrentLayout.Get(slot)) displaced->ControlShowForThisWeapon(false);
    mDicWeaponsInCurrentLayout[slot] = trialWeapon;
    ShowAMMO(slot, true);
    Zorvan3D_GameplayManager::Instance->ChangeUsingWeapon(slot);
}

engine::Routine Zorvan3D_BaseHero::FindWeaponSlotWillBeUsedForFirstTime(float waitDurations) {
    co_await engine::Seconds(waitDurations);
    if (mDicWeaponsInCurrentLayout.IsEmpty()) co_return;
    LoadoutButton slot = std::ranges::min(mDicWeaponsInCurrentLayout.Keys());
    const auto game = Zorvan3D_GameManager::Instance;
    if (!game->IsFirstArea() || game->IsUsingTrialWeapon()) {
        const auto wanted = game->IsFirstArea() ? game->UsingLoadoutForTrialWeapon() : game->LoadoutOfUsingWeapon();
        // A slot that holds nothing leaves the hero the first weapon he has, not empty hands.
        if (mDicWeaponsInCurrentLayout.Contains(wanted)) slot = wanted;
    }
    OnSwitchWeapon(slot);
}

void Zorvan3D_BaseHero::OnSwitchWeapon(LoadoutButton slot) {
    const auto hub = Zorvan3D_GameplayManager::Instance;
    const Weapon weapon = mDicWeaponsInCurrentLayout.Get(slot);
    if (!weapon) return;
    // An empty weapon that a trial has displaced has no button any more: the trial in its slot is loaded.
    if (mUsingWeapon && mUsingWeapon->RemainingAMMO() <= 0) {
        if (const auto itsSlot = TryToGetLoadoutButtonOfUsingWeapon(mUsingWeapon)) {
            hub->ShowUIForReloadingAMMOState(*itsSlot, mUsingWeapon->TotalCooldown());
        }
    }
    if (weapon->IsWaitingForCooldownState() || weapon == mUsingWeapon) return;

    const bool isFirstOfArea = !mUsingWeapon;
    TakeInHand(slot);
    AnnounceUsingWeapon();
    if (isFirstOfArea) ChangeAttributesOfHeroFromWeaponAbilityBonusWhenBeganGameplay();
}

void Zorvan3D_BaseHero::TakeInHand(LoadoutButton slot) {
    mLoadoutButtonOfUsingWeapon = slot;
    mUsingWeapon = mDicWeaponsInCurrentLayout.Get(slot);
    for (const auto& [itsSlot, weapon] : mDicWeaponsInCurrentLayout) weapon->ControlShowForThisWeapon(itsSlot == slot);
    mUsingWeapon->Object().AttachTo(_tfmContainWeapons);
    ChangeTheTransformOfWeaponBasedOnCurrentStateAnimation();
    CaculateForMaxMovementSpeedDefaultBasedOnWeaponMass();
    mAttackRange = mUsingWeapon->TotalAttackRange();

    // It may fire at once, unless it has to be aimed. A clip held at its first frame is not set going here but by the
    // next attack step, once the cadence allows: let go now, it would reach its firing frame with a sniper's rifle that
    // has not aimed, or with a weapon that a boss has locked.
    mBeganTimeToWaitForNextAttack = mBeganTimeToWaitForNextAttackWave = -engine::INFINITE;
    mBeganTimeToAIM = engine::Time::Now();
    mUsingWeapon->SetCountAmountOfTimesForShotInAWave(0);
    CheckForContinuesAttack();
    mAnimator->SetOverrides(mUsingWeapon->GetAnimatorControllerForThisWeapon());
}

void Zorvan3D_BaseHero::AnnounceUsingWeapon() {
    ShowAttackRange(!mUsingWeapon->IsLockedAttack(), true);
    const auto hub = Zorvan3D_GameplayManager::Instance;
    hub->ShowAnimationForLoadoutButtonsWhenChangedForUsingWeapon(mLoadoutButtonOfUsingWeapon);
    ShowAMMO(mLoadoutButtonOfUsingWeapon, true);
    const auto effects = Zorvan3D_EffectManager::Instance;
    effects->ShowEffectForSwapWeapon(&Object(), Object().Position(),
                                     mUsingWeapon->GetWeaponInfo().WeaponConfiguration()->AmountStars());
    const auto sound = Zorvan3D_SoundManager::Instance;
    sound->Play2DEffectSound(mUsingWeapon->ChangeAudioClip(), Object().Position());
}

void Zorvan3D_BaseHero::SetLockingForAttackStateOfWeapon(LoadoutButton loadoutButtonNeedToLock, bool isLock) {
    const Weapon weapon = mDicWeaponsInCurrentLayout.Get(loadoutButtonNeedToLock);
    if (!weapon) return;
    weapon->SetIsLockedAttack(isLock);
    if (mUsingWeapon && mUsingWeapon->IsLockedAttack()) ShowAttackRange(false, false);
    const auto hub = Zorvan3D_GameplayManager::Instance;
    hub->ControlShowOrHideForLockedIcon(loadoutButtonNeedToLock, isLock);
}

float Zorvan3D_BaseHero::GetRealizedRangeOfWeapon() const {
    return mUsingWeapon ? mUsingWeapon->TotalRealizedRange() : 0.f;
}

}  // namespace Zorvan3D::inline Entity
