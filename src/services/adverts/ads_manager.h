#pragma once

#include "engine/scene/single_instance.h"
#include "services/adverts/end_points.h"
#include "services/remote/remote_data.h"

namespace Zorvan3D::inline Ads {

class Zorvan3D_AdmobAds;

// Where the game asks for adverts, by the names in `EndPoint`. It has none to give until the remote configuration has
// brought the list of end points. No time passes for the game, not even real time, while an advert covers the screen.
// A retry after a lost connection destroys it at the end of a frame and the boot scene makes it again: only the old
// screens' teardown, which runs in between, can find none, and callers ask for it each time rather than keep it.
class Zorvan3D_AdsManager : public engine::SingleInstance<Zorvan3D_AdsManager, engine::Lifetime::Run> {
public:
    void Describe(engine::Fields& fields) override;

    bool IsLoadedAdsDataSuccessfully() const { return mAdsDataFromFRC.has_value(); }

    bool IsTurnOnRewardAds(const std::string& endPoint) const;
    // The fallback runs inside this call, when no advert is ready. Closing the advert early runs neither action.
    void ShowRewardAds(const std::string& endPoint, engine::Callback<> earnedRewardAction,
                       const engine::Callback<>& callbackIfHasNotAdsToShow);
    // Shows none to a player who has ever paid, nor too soon after the last one. No screen asks beforehand whether an
    // interstitial end point is switched on, as screens do of rewarded ones to show or hide their advert buttons: the
    // interstitial has no button, and this call alone decides, so there is no such question to ask.
    void ShowInterstitialAds(const std::string& endPoint);

    // The first action is given the banner's height in pixels. There is one size and one place, the network's
    // standard strip along the bottom of the screen, so neither is asked for.
    void RequestAndShowBannerAds(const std::string& endPoint, engine::Callback<float> callbackIfShowSuccessfully,
                                 engine::Callback<> callbackIfFailToShow);
    // These three do nothing when the end point has no banner.
    void HideBannerAds(const std::string& endPoint);
    void ShowBannerAds(const std::string& endPoint);
    void DestroyBanenrAds(const std::string& endPoint);

private:
    void OnFirstFrame() override;
    engine::Routine WaitFirebaseLoadDataSuccessToInitAds();

    // An end point that is not listed counts as switched off.
    Zorvan3D_AdsConfigurations GetAdsConfigurations_RewardAd(const std::string& endPoint) const;
    Zorvan3D_AdsConfigurations GetAdsConfigurations_InterstitialAd(const std::string& endPoint) const;
    Zorvan3D_AdsConfigurations GetAdsConfigurations_BannerAd(const std::string& endPoint) const;

    engine::Ref<Zorvan3D_AdmobAds> _admobAds;

    std::optional<AdsData> mAdsDataFromFRC;
};

}  // namespace Zorvan3D::inline Ads
