/*
 * Prices the trial weapon, reports the end of its free use, and takes it back once the player is
 * home. The saved list of lent IDs and the weapon info held in memory are cleared separately, each
 * by its own check on every frame.
 */
#include "core/flow/game_manager.h"
#include "core/flow/load_scene_manager.h"
#include "core/utils/economy.h"
#include "core/utils/managers.h"
#include "services/remote/firebase_sdk_manager.h"

namespace Zorvan3D::inline Manager {

namespace {

using namespace Zorvan3D_GameUtils;

bool IsAtHome() {
    return Zorvan3D_LoadSceneManager::GetCurrentActiveScene() == Zorvan3D_LoadSceneManager::HOME_SCENE;
}

}  // namespace

int Zorvan3D_GameManager::GetAmountRubyToBuyTrialWeapon() const {
    constexpr int UNAFFORDABLE = 1'000'000;
    // Without a valid trial weapon the price is a million rubies. Otherwise the base of 700 grows
    // with the levels: an extra 300 gives 1000, and a sum too large for an int stops at the limit
    // instead of wrapping.
    if (!IsValidForWeaponInfo(mTrialWeaponInfo)) return UNAFFORDABLE;
    const int forItsLevels =
        GetPayingRubyToBuyTrialWeaponBasedOnBestUsingWeaponInCurrentBackpack(mTrialWeaponInfo.WeaponConfiguration());
    return engine::SaturatingAdd(mOriginalAmountRubyToBuyTrialWeapon, forItsLevels);
}

void Zorvan3D_GameManager::CheckAndShowButtonBuyingTrialWeapon() {
    if (IsFirstArea() || !mCanShowBuyingTrialWeapon || !IsValidForWeaponInfo(mTrialWeaponInfo)) return;
    OnEndOfTimeUsingTrialWeapon.Raise(mUsingLoadoutForTrialWeapon);
}

void Zorvan3D_GameManager::ClearDataOfTrialWeapon() {
    mIsUsingTrialWeapon = false;
    const auto save = SaveAndLoadDataManager();
    // The IDs are copied first, since the loop still needs them after RemoveTrialWeapon. Working
    // from the save also lets the call at launch take back weapons that this manager never lent.
    const std::vector<std::string> lent = save->GetTrialWeaponIDs();
    save->RemoveTrialWeapon();
    for (const std::string& weaponID : lent) {
        save->RemoveOwnershipStatusForWeapon(weaponID);
        WeaponManager()->RemoveElementFromCollectionOwnedWeapons(weaponID);
    }
}

engine::Routine Zorvan3D_GameManager::WaitToGetDataFromFRC_RemainingOfTimesToShowTrialWeapon() {
    const auto remote = Zorvan3D_FirebaseSDKManager::Instance;  // none in a scene started without the boot managers
    while (remote && !remote->HasLoaded()) co_await engine::NextFrame();
    if (!remote) co_return;
    mRemainingOfTimesToShowTrialWeapon =
        remote->DataFromFirebaseRemoteConfig().amountOfTimesToShowTrialWeaponInASession;
}

void Zorvan3D_GameManager::CheckOverTimeForTrialWeapon() {
    // Clearing resets the flag, so this runs once per trial and not on each frame spent at home.
    if (mIsUsingTrialWeapon && IsAtHome()) ClearDataOfTrialWeapon();
}

void Zorvan3D_GameManager::ClearTrialWeaponIDExitedGameplay() {
    if (IsValidForWeaponInfo(mTrialWeaponInfo) && IsAtHome()) mTrialWeaponInfo = {};
}

}  // namespace Zorvan3D::inline Manager
