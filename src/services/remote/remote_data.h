#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Fields;
}

namespace Zorvan3D::inline Ads {

// One place in the game at which an advert may show.
struct Zorvan3D_AdsConfigurations {
    void Describe(engine::Fields& fields);
    bool CanLoad() const { return isTurnOnAdsForThisEndPoint && !adsKey.empty(); }

    bool isTurnOnAdsForThisEndPoint = false;
    std::string endPoint;
    std::string adsKey;  // the network's id of the advert unit
};

// The advert end points, as the remote key "ads_data" lists them.
struct AdsData {
    void Describe(engine::Fields& fields);

    std::vector<Zorvan3D_AdsConfigurations> listConfigurations_RewardAds_Android;
    std::vector<Zorvan3D_AdsConfigurations> listConfigurations_InterstitialAds_Android;
    std::vector<Zorvan3D_AdsConfigurations> listConfigurations_BannerAds_Android;
};

}  // namespace Zorvan3D::inline Ads

namespace Zorvan3D::inline Manager {

// One remote replacement of a store product id, for the packages of one kind.
struct IAPPackageData {
    void Describe(engine::Fields& fields);

    std::string idOfPackage;
    std::string kindOfPackage;
};

// The store's product ids, as the remote key "iap_data" lists them.
struct IAPData {
    void Describe(engine::Fields& fields);
    // The product id that replaces the authored one of this kind of package, if any does.
    std::optional<std::string> FindPackageID(std::string_view packageKind) const;

    std::vector<IAPPackageData> listIAPPackageData;
};

// The values that the remote configuration may replace, at their defaults until it has.
struct DataFromFRC {
    int userSeasionToBecomeOldUser = 2;                       // launches
    float countdownToShowInterstitialAdsOfBeginUser = 900.f;  // seconds
    float countdownToShowInterstitialAdsOfOldUser = 300.f;
    bool isTurnOnTrialModeForUsingSuperWeapon = false;
    bool isShowClaimButtonOfResultPopup = true;
    int priceForBuyingTriedSuperWeapon = 10'000;
    int priceForTrialSuperWeapon = 30;  // rubies
    int priceRubyForFirstRevive = 30;
    int amountOfTimesToShowTrialWeaponInASession = 10;
    std::optional<AdsData> adsData;
    std::optional<IAPData> iapData;
};

// Lays the activated remote values over `data`. An unusable number keeps its field, but a malformed flag or record
// stops the reading: this gives its key, and the load never completes (its state stays None, so the adverts that wait
// for it stay off). Empty when all is read.
std::string ReadRemoteKeys(DataFromFRC& data);

}  // namespace Zorvan3D::inline Manager
