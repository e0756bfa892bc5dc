/*
 * Decides which adverts may be shown and leaves the work to the Admob component. Once the remote
 * data has loaded, a routine copies the advert settings, starts the network and loads the rewarded
 * and interstitial adverts ahead; banners load when they are asked for. Callers name an end point,
 * which is looked up in the list for that kind of advert. Interstitials must also pass a premium
 * check and a countdown, which starts again whenever one opens.
 */
#include "services/adverts/ads_manager.h"

#include "core/save/save_and_load_data_manager.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"
#include "services/adverts/admob_ads.h"
#include "services/remote/firebase_sdk_manager.h"

namespace Zorvan3D::inline Ads {

ENGINE_REGISTER(Zorvan3D_AdsManager);

namespace {

using EndPointList = std::vector<Zorvan3D_AdsConfigurations> AdsData::*;

// The member pointer picks the list to search, so one function serves all three kinds. Missing
// data, an empty name and an unknown name all give a default configuration; of two entries with
// the same name the first counts.
Zorvan3D_AdsConfigurations FindEndPoint(const std::optional<AdsData>& data, EndPointList list,
                                        const std::string& endPoint) {
    if (!data || endPoint.empty()) return {};
    const auto found = std::ranges::find((*data).*list, endPoint, &Zorvan3D_AdsConfigurations::endPoint);
    return found == ((*data).*list).end() ? Zorvan3D_AdsConfigurations{} : *found;
}

// The first check of an install starts the wait.
bool CheckInterstitialPacing(Zorvan3D_SaveAndLoadDataManager& save) {
    const auto remote = Zorvan3D_FirebaseSDKManager::Instance;
    // Without remote data there is no countdown to hold an advert back, so the check passes.
    if (!remote->HasLoaded()) return true;
    const DataFromFRC& data = remote->DataFromFirebaseRemoteConfig();
    // With a threshold of 5, session counts up to 4 take the countdown for beginners, and 5 and
    // above the other one.
    const float countdown = save.GetUserSeasion() < data.userSeasionToBecomeOldUser
                                ? data.countdownToShowInterstitialAdsOfBeginUser
                                : data.countdownToShowInterstitialAdsOfOldUser;
    const engine::DateTime began = save.GetBeganTimeOfShowingInterstitialAds();
    // The time just read is stored again, so that the wait has a saved start from the first check
    // on.
    save.UpdateBeganTimeForShowingInterstitialAds(began);
    // With a countdown of 60, a start 45 seconds ago still holds the advert back, and one exactly
    // 60 seconds ago lets it through.
    return (engine::CurrentDevice().UtcNow() - began).TotalSeconds() >= static_cast<double>(countdown);
}

void RestartInterstitialPacing() {
    Zorvan3D_SaveAndLoadDataManager::Instance->UpdateBeganTimeForShowingInterstitialAds(
        engine::CurrentDevice().UtcNow());
}

}  // namespace

void Zorvan3D_AdsManager::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _admobAds);
    fields.Need(_admobAds);
}

void Zorvan3D_AdsManager::OnFirstFrame() {
    // Added before any advert is requested, so that even the first one to open restarts the
    // countdown.
    _admobAds->OnInterstitialShown.Add(this, RestartInterstitialPacing);
    StartRoutine(WaitFirebaseLoadDataSuccessToInitAds());
}

// Waits frame by frame, with no time limit. Until it is done, and also if the remote data has no
// advert settings, interstitial calls return without effect. The network is started before the
// first request.
engine::Routine Zorvan3D_AdsManager::WaitFirebaseLoadDataSuccessToInitAds() {
    const auto remote = Zorvan3D_FirebaseSDKManager::Instance;
    while (!remote->HasLoaded()) co_await engine::NextFrame();
    mAdsDataFromFRC = remote->DataFromFirebaseRemoteConfig().adsData;
    if (!mAdsDataFromFRC) co_return;

    _admobAds->InitAdmobAd();
    for (const auto& each : mAdsDataFromFRC->listConfigurations_RewardAds_Android) _admobAds->RequestRewardAds(each);
    for (const auto& each : mAdsDataFromFRC->listConfigurations_InterstitialAds_Android) {
        _admobAds->RequestInterstitialAds(each);
    }
}

bool Zorvan3D_AdsManager::IsTurnOnRewardAds(const std::string& endPoint) const {
    return GetAdsConfigurations_RewardAd(endPoint).isTurnOnAdsForThisEndPoint;
}

// No premium check or countdown applies here, unlike with interstitials.
void Zorvan3D_AdsManager::ShowRewardAds(const std::string& endPoint, engine::Callback<> earnedRewardAction,
                                        const engine::Callback<>& callbackIfHasNotAdsToShow) {
    _admobAds->ShowRewardAds(GetAdsConfigurations_RewardAd(endPoint), std::move(earnedRewardAction),
                             callbackIfHasNotAdsToShow);
}

void Zorvan3D_AdsManager::ShowInterstitialAds(const std::string& endPoint) {
    if (endPoint.empty() || !mAdsDataFromFRC) return;
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    // The premium check comes first, so for a premium user the saved start of the wait is not
    // touched.
    if ((save->IsPremiumUser() || !CheckInterstitialPacing(*save))) return;
    _admobAds->ShowInterstitialAds(GetAdsConfigurations_InterstitialAd(endPoint));
}

// The load only begins with this call, and its outcome comes through the callbacks.
void Zorvan3D_AdsManager::RequestAndShowBannerAds(const std::string& endPoint,
                                                  engine::Callback<float> callbackIfShowSuccessfully,
                                                  engine::Callback<> callbackIfFailToShow) {
    _admobAds->RequestBannerAds(GetAdsConfigurations_BannerAd(endPoint), std::move(callbackIfShowSuccessfully),
                                std::move(callbackIfFailToShow));
}

void Zorvan3D_AdsManager::HideBannerAds(const std::string& endPoint) {
    _admobAds->SetBannerVisible(endPoint, false);
}

void Zorvan3D_AdsManager::ShowBannerAds(const std::string& endPoint) {
    _admobAds->SetBannerVisible(endPoint, true);
}

// This drops the record, so the banner must be requested again before ShowBannerAds can have an
// effect.
void Zorvan3D_AdsManager::DestroyBanenrAds(const std::string& endPoint) {
    _admobAds->DestroyBannerAds(endPoint);
}

Zorvan3D_AdsConfigurations Zorvan3D_AdsManager::GetAdsConfigurations_RewardAd(const std::string& endPoint) const {
    return FindEndPoint(mAdsDataFromFRC, &AdsData::listConfigurations_RewardAds_Android, endPoint);
}

Zorvan3D_AdsConfigurations Zorvan3D_AdsManager::GetAdsConfigurations_InterstitialAd(const std::string& endPoint) const {
    return FindEndPoint(mAdsDataFromFRC, &AdsData::listConfigurations_InterstitialAds_Android, endPoint);
}

Zorvan3D_AdsConfigurations Zorvan3D_AdsManager::GetAdsConfigurations_BannerAd(const std::string& endPoint) const {
    return FindEndPoint(mAdsDataFromFRC, &AdsData::listConfigurations_BannerAds_Android, endPoint);
}

}  // namespace Zorvan3D::inline Ads
