/*
 * Brings up the back end, then fetches the remote configuration and copies its values into one
 * record. Each step starts from the callback of the one before: dependency check, repair and
 * second check if needed, fetch, activation, read. Messaging is started right after the fetch is
 * requested, without waiting for it. Unresolved dependencies or a failed fetch end the chain with
 * the load status Failed; Success is set only after a complete read, once the listeners for
 * package data have run.
 */
#include "services/remote/firebase_sdk_manager.h"

#include "engine/base/log.h"
#include "engine/content/json.h"

namespace Zorvan3D::inline Manager {

ENGINE_REGISTER(Zorvan3D_FirebaseSDKManager);

namespace {

namespace RemoteConfig = engine::RemoteConfig;
using RemoteConfig::FetchStatus;

// A number that is absent or unusable leaves its field as it is.
void ReadNumber(std::string_view key, float& field) {
    field = engine::ParseFloat(RemoteConfig::Text(key)).value_or(field);
}

void ReadNumber(std::string_view key, int& field, float least = -0x1p31f) {
    const std::optional<float> number = engine::ParseFloat(RemoteConfig::Text(key));
    // The range check comes before the cast because casting a float that does not fit an int is
    // undefined; NaN fails it too. A fraction is cut off, so 2.9 gives 2. The text 2147483647
    // rounds up to 2^31 as a float and is refused, which leaves the field alone.
    if (number && *number >= least && *number < 0x1p31f) field = static_cast<int>(*number);
}

// A price below zero would pay the player for buying, so it counts as unusable and keeps its default.
void ReadPrice(std::string_view key, int& field) {
    ReadNumber(key, field, 0.f);
}

// Unlike ReadNumber, this tells the caller when there was no usable value, and ReadRemoteKeys then
// stops.
bool ReadFlag(std::string_view key, bool& field) {
    const std::optional<bool> flag = RemoteConfig::Flag(key);
    field = flag.value_or(field);
    return flag.has_value();
}

template <class Record>
bool ReadRecord(std::string_view key, std::optional<Record>& field) {
    const std::string text = RemoteConfig::Text(key);
    // The previous record is replaced even when the text does not parse. Empty text is accepted as
    // a record not given, so a true result does not promise that the field holds one.
    field = engine::FromJson<Record>(text);
    return field || text.empty();
}

}  // namespace

// Returns the first key that could not be read, or an empty string when all went well. The order
// counts: a bad flag leaves the prices and both records unread, while the numbers before it are
// already stored.
std::string ReadRemoteKeys(DataFromFRC& data) {
    ReadNumber("user_seasion_to_become_old_user", data.userSeasionToBecomeOldUser);
    ReadNumber("countdown_interstitial_ads_of_begin_user", data.countdownToShowInterstitialAdsOfBeginUser);
    ReadNumber("countdown_interstitial_ads_of_old_user", data.countdownToShowInterstitialAdsOfOldUser);
    for (const auto& [key, flag] :
         {std::pair{"turnon_trial_model_for_using_super_weapon", &data.isTurnOnTrialModeForUsingSuperWeapon},
          std::pair{"is_show_for_the_claim_button_of_result_popup", &data.isShowClaimButtonOfResultPopup}}) {
        if (!ReadFlag(key, *flag)) return key;
    }
    ReadPrice("price_for_buying_tried_super_weapon", data.priceForBuyingTriedSuperWeapon);
    ReadPrice("price_for_trial_super_weapon", data.priceForTrialSuperWeapon);
    ReadPrice("price_ruby_for_first_revive", data.priceRubyForFirstRevive);
    ReadNumber("amount_of_times_to_show_trial_weapon", data.amountOfTimesToShowTrialWeaponInASession);
    if (!ReadRecord("ads_data", data.adsData)) return "ads_data";
    if (!ReadRecord("iap_data", data.iapData)) return "iap_data";
    return {};
}

namespace {

void LogFetchFailure(const RemoteConfig::FetchReport& report) {
    engine::LogInfo("Fetch encountered an error");
    if (report.status == FetchStatus::Throttled) {
        engine::LogError("LastFetchFailureReason throttled until {0}", report.throttledUntil);
    } else {
        engine::LogError(report.status == FetchStatus::Invalid ? "LastFetchFailureReason Invalid"
                                                               : "LastFetchFailureReason failed");
    }
}

}  // namespace

void Zorvan3D_FirebaseSDKManager::OnBecomeInstance() {
    LoadFirebaseDependencies();
}

void Zorvan3D_FirebaseSDKManager::LoadFirebaseDependencies() {
    // The second check goes straight to StartServices whatever its status, so a repair is tried
    // once and cannot loop.
    const auto checkAgain = [this] {
        engine::Backend::CheckDependencies({this, &Zorvan3D_FirebaseSDKManager::StartServices});
    };
    const auto startOrFix = [this, checkAgain](DependencyStatus status) {
        if (status == DependencyStatus::Available) return StartServices(status);
        engine::Backend::FixDependencies({this, checkAgain});
    };
    engine::Backend::CheckDependencies({this, startOrFix});
}

void Zorvan3D_FirebaseSDKManager::StartServices(DependencyStatus status) {
    mDependencyStatus = status;
    if (status != DependencyStatus::Available) {
        mLoadDataStateOfFirebase = LoadDataStatus::Failed;
        return engine::LogError("Could not resolve all Firebase dependencies: {0}", status);
    }
    RemoteConfig::Fetch({this, &Zorvan3D_FirebaseSDKManager::FetchComplete});
    InitializeFirebaseCloudMessaging();
}

// The back end reports one status for the fetch, so the outcome that is logged first is read from it: a fetch still
// pending counts as cancelled, a failed one as an error.
void Zorvan3D_FirebaseSDKManager::FetchComplete(const RemoteConfig::FetchReport& report) {
    if (report.status == FetchStatus::Pending) {
        // The load status is left as it was here, not set to Failed.
        engine::LogInfo("Fetch canceled");
        return engine::LogInfo("Latest Fetch call still pending");
    }
    if (report.status != FetchStatus::Success) {
        mLoadDataStateOfFirebase = LoadDataStatus::Failed;
        return LogFetchFailure(report);
    }
    engine::LogInfo("Fetch completed successfully");
    const auto read = [this, fetchTime = report.fetchTime] {
        engine::LogInfo("Data already Loaded: {0}", fetchTime);
        GetDataFromFirebaseRemoteConfig();
    };
    // Fetched values can be read only once they are activated, so the read waits for this
    // callback.
    RemoteConfig::Activate({this, read});
}

void Zorvan3D_FirebaseSDKManager::GetDataFromFirebaseRemoteConfig() {
    // A malformed key skips both the listeners and the Success status, but the values read before
    // it stay in the record.
    if (const std::string malformed = ReadRemoteKeys(mDataFromFirebaseRemoteConfig); !malformed.empty()) {
        return engine::LogWarning("the remote configuration's \"{}\" is malformed", malformed);
    }
    // Listeners run before the status becomes Success, so they should use the data they are
    // handed, which may be empty, rather than ask whether loading is done.
    OnCallBackIfLoadIAPDataSuccessfully.Raise(mDataFromFirebaseRemoteConfig.iapData);
    mLoadDataStateOfFirebase = LoadDataStatus::Success;
}

}  // namespace Zorvan3D::inline Manager
