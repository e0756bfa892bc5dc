/*
 * Loads banners, keeps one record for each end point and handles their events. A record holds the
 * view and two callbacks, one for the first load that succeeds and one for the first that fails;
 * later refreshes only log. Hiding a banner keeps its record, so it can be made visible again
 * without a new load.
 */
#include "engine/base/log.h"
#include "services/adverts/admob_ads.h"
#include "services/remote/firebase_sdk_manager.h"

namespace Zorvan3D::inline Ads {

void Zorvan3D_AdmobAds::RequestBannerAds(const Zorvan3D_AdsConfigurations& adsConfigurations,
                                         engine::Callback<float> shown, engine::Callback<> failed) {
    // Neither callback runs if the configuration cannot load.
    if (!adsConfigurations.CanLoad()) return;
    const std::string& endPoint = adsConfigurations.endPoint;
    const auto view = engine::Adverts::LoadBanner(adsConfigurations.adsKey);
    // The listener copies the end point and looks the record up at each event, since the record is
    // filled in only below.
    view->happenings.Add(this, [this, endPoint](Happening happening, const std::string& error) {
        OnBanner(mCollectionBannerAds[endPoint], happening, error);
    });
    mCollectionBannerAds[endPoint] = {view, std::move(shown), std::move(failed)};
}

void Zorvan3D_AdmobAds::SetBannerVisible(const std::string& endPoint, bool isVisible) {
    // An end point without a banner is passed over.
    if (const auto* banner = mCollectionBannerAds.Find(endPoint)) banner->bannerView->SetVisible(isVisible);
}

void Zorvan3D_AdmobAds::OnBanner(AdmobBannerViewCustom& banner, Happening happening, const std::string& error) {
    switch (happening) {
        case Happening::Loaded:
            // The callback is taken out before it runs, so a refresh does not call it again. The
            // one for failure stays, and can still run once if a later refresh fails.
            std::exchange(banner.callbackIfShowSuccessfully, nullptr)(banner.bannerView->HeightInPixels());
            return engine::LogInfo("HandleAdLoaded event received");
        case Happening::FailedToLoad:
            std::exchange(banner.callbackIfFailToShow, nullptr)();
            return engine::LogWarning("HandleFailedToReceiveAd event received with message: {}", error);
        case Happening::Clicked:
            Zorvan3D_FirebaseSDKManager::Instance->TrackEvent_ClickOnAds();
            return engine::LogInfo("Banner view was clicked.");
        case Happening::Paid:
            return engine::LogInfo("Banner view paid");
        case Happening::Impression:
            return engine::LogInfo("Banner view recorded an impression.");
        case Happening::Opened:
            return engine::LogInfo("HandleAdFullScreenContentOpened event received");
        case Happening::Closed:
            return engine::LogInfo("HandleAdFullScreenContentClosed event received");
        default:
            return;
    }
}

}  // namespace Zorvan3D::inline Ads
