/*
 * Loads full-screen adverts, rewarded and interstitial, and shows them on request. A request
 * starts a load, its answer stores the advert under the end point, and a show looks it up there.
 * When the advert closes or fails to show, its event requests the next one with the same
 * configuration. A reward takes a detour: the event sets a flag, and OnFrame runs the action that
 * the show has stored.
 */
#include "services/adverts/admob_ads.h"

#include "engine/base/log.h"

namespace Zorvan3D::inline Ads {

ENGINE_REGISTER(Zorvan3D_AdmobAds);

using engine::LogInfo;
using engine::Adverts::Format;

// The ads manager calls this before its first requests.
void Zorvan3D_AdmobAds::InitAdmobAd() {
    const auto log = [](const std::string& adapter, bool isReady) {
        LogInfo("Adapter: {} {}.", adapter, isReady ? "is initialized" : "not ready");
    };
    engine::Adverts::Initialize({this, log});
}

void Zorvan3D_AdmobAds::RequestRewardAds(const Zorvan3D_AdsConfigurations& adsConfigurations) {
    if (!adsConfigurations.CanLoad()) return;
    // The old advert goes before the load starts, so until the new one arrives a show finds
    // nothing under this end point.
    mCollectionRewardAds.Remove(adsConfigurations.endPoint);
    // The configuration is copied into the callbacks, because the answer and the later events can
    // come when the caller's object is gone.
    const auto keep = [this, adsConfigurations](auto advert, const std::string& error) {
        if (!advert) return engine::LogError("Rewarded ad failed to load an ad with error : {}", error);
        advert->happenings.Add(this, [this, adsConfigurations](Happening happening, const std::string&) {
            OnRewardAd(adsConfigurations, happening);
        });
        mCollectionRewardAds.Add(adsConfigurations.endPoint, advert);
    };
    engine::Adverts::Load(Format::Rewarded, adsConfigurations.adsKey, {this, keep});
}

void Zorvan3D_AdmobAds::ShowRewardAds(const Zorvan3D_AdsConfigurations& adsConfigurations,
                                      engine::Callback<> earnedRewardAction,
                                      const engine::Callback<>& callbackIfHasNotAdsToShow) {
    const auto advert = mCollectionRewardAds.Get(adsConfigurations.endPoint);
    // The action is kept only if an advert is about to show. Otherwise the other callback runs at
    // once, inside this call.
    if (!adsConfigurations.isTurnOnAdsForThisEndPoint || !advert || !advert->CanShow()) {
        return callbackIfHasNotAdsToShow();
    }
    // Stored before the show, so that it is in place for any event that follows. There is one slot
    // for all end points: an action whose advert closed without a reward stays here unrun until
    // the next show replaces it.
    mEarnedRewardAction = std::move(earnedRewardAction);
    advert->Show();
}

void Zorvan3D_AdmobAds::OnRewardAd(const Zorvan3D_AdsConfigurations& adsConfigurations, Happening happening) {
    switch (happening) {
        case Happening::Rewarded:
            mIsCanEarnedRewardFromRewardAds = true;
            return;
        case Happening::Closed:
            // The next advert is requested whether or not a reward was earned. The reward flag is
            // left alone, so OnFrame still pays out after the advert has closed.
            RequestRewardAds(adsConfigurations);
            return LogInfo("HandleRewardAdsFullScreenContentClosed");
        case Happening::FailedToShow:
            RequestRewardAds(adsConfigurations);
            return engine::LogWarning("Failed to load Admob Reward Ads");
        case Happening::Opened:
            return LogInfo("HandleRewardedAdOpening event received");
        case Happening::Clicked:
            return LogInfo("HandleRewardAdsClicked");
        case Happening::Impression:
            return LogInfo("HandleRewardAdsImpressionRecorded");
        case Happening::Paid:
            return LogInfo("HandleRewardAdsPaid");
        default:
            return;
    }
}

// The reward waits for the frame, so that the caller's action never runs inside the network's event.
void Zorvan3D_AdmobAds::OnFrame() {
    // Both members are reset before the action runs. The action may therefore show another
    // rewarded advert and store a new action, which would be lost if the slot were cleared
    // afterwards.
    if (std::exchange(mIsCanEarnedRewardFromRewardAds, false)) std::exchange(mEarnedRewardAction, nullptr)();
}

void Zorvan3D_AdmobAds::RequestInterstitialAds(const Zorvan3D_AdsConfigurations& adsConfigurations) {
    if (!adsConfigurations.CanLoad()) return;
    mCollectionInterstitialAds.Remove(adsConfigurations.endPoint);
    const auto keep = [this, adsConfigurations](auto advert, const std::string& error) {
        if (!advert) return engine::LogError("interstitial ad failed to load an ad with error : {}", error);
        // The bound configuration is a copy; the happening and the error text are filled in by
        // each event.
        advert->happenings.Add(this, std::bind_front(&Zorvan3D_AdmobAds::OnInterstitialAd, this, adsConfigurations));
        mCollectionInterstitialAds.Add(adsConfigurations.endPoint, advert);
    };
    engine::Adverts::Load(Format::Interstitial, adsConfigurations.adsKey, {this, keep});
}

void Zorvan3D_AdmobAds::ShowInterstitialAds(const Zorvan3D_AdsConfigurations& adsConfigurations) {
    const auto advert = mCollectionInterstitialAds.Get(adsConfigurations.endPoint);
    // Unlike with rewarded adverts, the caller is not told when there is nothing to show.
    if (adsConfigurations.isTurnOnAdsForThisEndPoint && advert && advert->CanShow()) advert->Show();
}

void Zorvan3D_AdmobAds::OnInterstitialAd(const Zorvan3D_AdsConfigurations& adsConfigurations, Happening happening,
                                         const std::string& error) {
    switch (happening) {
        case Happening::Closed:
            return RequestInterstitialAds(adsConfigurations);
        case Happening::FailedToShow:
            // An advert that could not show is spent all the same; without another, the end point would stay empty.
            RequestInterstitialAds(adsConfigurations);
            return engine::LogWarning("Interstitial ad full screen content failed: {}", error);
        case Happening::Opened:
            // Raised when the advert opens and not when it is asked for, so the ads manager
            // restarts its countdown only for one that really came up.
            OnInterstitialShown.Raise();
            return LogInfo("Interstitial ad full screen content opened");
        case Happening::Clicked:
            return LogInfo("Interstitial ad was clicked");
        case Happening::Impression:
            return LogInfo("Interstitial ad recorded an impression");
        case Happening::Paid:
            return LogInfo("Interstitial ad paid");
        default:
            return;
    }
}

}  // namespace Zorvan3D::inline Ads
