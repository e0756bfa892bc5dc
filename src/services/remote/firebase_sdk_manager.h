#pragma once

#include "core/game_consts.h"
#include "engine/online/backend.h"
#include "engine/scene/single_instance.h"
#include "services/remote/remote_data.h"

namespace Zorvan3D::inline Manager {

// Brings the game online: fetches the remote configuration, once and with no retry, registers for push messages, and
// reports what the player does. Until the fetch has succeeded, the configuration holds its defaults. A retry after a
// lost connection destroys it at the end of a frame and the boot scene makes it again: only the old screens' teardown,
// which runs in between, can find none.
class Zorvan3D_FirebaseSDKManager : public engine::SingleInstance<Zorvan3D_FirebaseSDKManager, engine::Lifetime::Run> {
public:
    enum class LoadDataStatus { None, Success, Failed };

    // Raised just before the state becomes Success.
    engine::Event<const std::optional<IAPData>&> OnCallBackIfLoadIAPDataSuccessfully;

    LoadDataStatus LoadDataStateOfFirebase() const { return mLoadDataStateOfFirebase; }
    bool HasLoaded() const { return mLoadDataStateOfFirebase == LoadDataStatus::Success; }
    const DataFromFRC& DataFromFirebaseRemoteConfig() const { return mDataFromFirebaseRemoteConfig; }

    // Analytics. An event is lost while the services are not known to be available. Buying a tried five-star weapon
    // sends no event of its own, so it has no method here.
    void TrackEvent_UserPlayScene(const std::string& mapName, int level, int area) const;
    void TrackEvent_UsingBackpack(int indexOfUsingBackpack) const;
    void TrackEvent_FinishedTutorial(const std::string& tutorialName) const;
    void TrachEvent_Revive(const std::string& mapName, int level, int area, int reviveCount, bool isUsedGem) const;
    void TrackEvent_ClickOnAds() const;
    void TrackEvent_WatchAdsAtResultPopup() const;
    void TrackEvent_BuyIAPPackageSuccessfully(const std::string& packageID) const;
    void TrackEvent_TrackPackageKindOfIAPPackageHasBoughtSuccessfully(const std::string& packageKind) const;
    void TrackEvent_OpenShopChest(ChestKind chestKind) const;
    void TrackEvent_TrialWeapon(WeaponKind weaponKind) const;
    void TrackEvent_UpgradeWeapon(WeaponKind weaponKind, int upgradeLevel, int limitBreakLevel, int rankLevel) const;
    void TrackEvent_SalvageWeapon(WeaponKind weaponKind, int upgradeLevel, int limitBreakLevel, int rankLevel) const;
    void TrackEvent_SellGear(GearKind gearKind, int amountStars) const;
    void TrackEvent_CraftGear(GearKind gearKind, int amountStars) const;
    void TrackEvent_BuyHero(const std::string& heroID) const;
    void TrackEvent_UpgradeHero(const std::string& heroID, int upgradeLevel) const;
    void TrackEvent_TonggleABOfHero(const std::string& heroID, int indexOfTongleAB, int choosedIndexOfHeroAB) const;

private:
    using DependencyStatus = engine::Backend::DependencyStatus;

    void OnBecomeInstance() override;
    void LoadFirebaseDependencies();
    void StartServices(DependencyStatus status);
    void FetchComplete(const engine::RemoteConfig::FetchReport& report);
    void GetDataFromFirebaseRemoteConfig();

    void InitializeFirebaseCloudMessaging();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const std::string& sender);

    void Track(std::string_view event, const engine::EventParameters& parameters = {}) const;

    DependencyStatus mDependencyStatus = DependencyStatus::UnavailableOther;
    LoadDataStatus mLoadDataStateOfFirebase = LoadDataStatus::None;
    DataFromFRC mDataFromFirebaseRemoteConfig;
};

}  // namespace Zorvan3D::inline Manager
