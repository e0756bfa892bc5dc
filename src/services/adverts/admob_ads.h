#pragma once

#include "engine/base/ordered_map.h"
#include "engine/online/adverts.h"
#include "engine/scene/component.h"
#include "services/remote/remote_data.h"

namespace Zorvan3D::inline Ads {

// The advert manager's side that faces the network. It keeps one advert loaded for each end point, so that showing
// never waits, and loads another once that is spent. A load that fails is not tried again.
class Zorvan3D_AdmobAds : public engine::Component {
public:
    engine::Event<> OnInterstitialShown;

    void InitAdmobAd();

    void RequestRewardAds(const Zorvan3D_AdsConfigurations& adsConfigurations);
    void ShowRewardAds(const Zorvan3D_AdsConfigurations& adsConfigurations, engine::Callback<> earnedRewardAction,
                       const engine::Callback<>& callbackIfHasNotAdsToShow);

    void RequestInterstitialAds(const Zorvan3D_AdsConfigurations& adsConfigurations);
    void ShowInterstitialAds(const Zorvan3D_AdsConfigurations& adsConfigurations);

    void RequestBannerAds(const Zorvan3D_AdsConfigurations& adsConfigurations, engine::Callback<float> shown,
                          engine::Callback<> failed);
    void SetBannerVisible(const std::string& endPoint, bool isVisible);
    void DestroyBannerAds(const std::string& endPoint) { mCollectionBannerAds.Remove(endPoint); }

private:
    using Happening = engine::Adverts::Happening;
    using Adverts = engine::OrderedMap<std::string, std::shared_ptr<engine::Adverts::FullScreenAdvert>>;

    // Each action runs once at most, however often the banner refreshes.
    struct AdmobBannerViewCustom {
        std::shared_ptr<engine::Adverts::Banner> bannerView;
        engine::Callback<float> callbackIfShowSuccessfully;
        engine::Callback<> callbackIfFailToShow;
    };

    void OnFrame() override;
    void OnRewardAd(const Zorvan3D_AdsConfigurations& adsConfigurations, Happening happening);
    void OnInterstitialAd(const Zorvan3D_AdsConfigurations& adsConfigurations, Happening happening,
                          const std::string& error);
    void OnBanner(AdmobBannerViewCustom& banner, Happening happening, const std::string& error);

    // All three go by end point.
    Adverts mCollectionRewardAds;
    Adverts mCollectionInterstitialAds;
    engine::OrderedMap<std::string, AdmobBannerViewCustom> mCollectionBannerAds;

    engine::Callback<> mEarnedRewardAction;
    bool mIsCanEarnedRewardFromRewardAds = false;
};

}  // namespace Zorvan3D::inline Ads
