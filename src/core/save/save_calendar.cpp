/*
 * Keeps the times and counters that span sessions: the first launch of the day, the daily gift,
 * the remaining ad views, the start of the interstitial ad interval and the number of launches.
 * The getters supply a default where nothing is stored, and the update methods overwrite the
 * entry. Nothing here notices that a day has passed; callers compare the times and write the new
 * values.
 */
#include <limits>

#include "core/save/save_and_load_data_manager.h"
#include "core/save/stored_values.h"
#include "engine/base/text.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"

namespace Zorvan3D::inline Manager {

namespace {

constexpr auto FIRST_LAUNCH_TIME_KEY = "fistseasiontime_today";
constexpr auto GIFT_TIME_KEY = "claimmed_time_dg";
constexpr auto GIFT_DAY_KEY = "order_claim_dg";
constexpr auto INTERSTITIAL_TIME_KEY = "begantime_to_show_interstitial_ads";
constexpr auto LAUNCHES_KEY = "user_seasion";

constexpr int FIRST_GIFT_DAY = 1;

}  // namespace

std::string Zorvan3D_SaveAndLoadDataManager::GetKeyForRemainingAdsCanWatchInToDay(int watchAdsID) {
    return engine::Format("remaining_ads_today_at_{}", watchAdsID);
}

engine::DateTime Zorvan3D_SaveAndLoadDataManager::GetFirstSessionTimeOfToday() const {
    // With no stored time the answer is the earliest date, which compares as before today.
    return Stored::FindTime(FIRST_LAUNCH_TIME_KEY).value_or(engine::DateTime::Min());
}

void Zorvan3D_SaveAndLoadDataManager::UpdateFirstSessionTimeOfToday(engine::DateTime utc) {
    Stored::SetTime(FIRST_LAUNCH_TIME_KEY, utc);
}

engine::DateTime Zorvan3D_SaveAndLoadDataManager::GetClaimmedTimeOfDailyGift() const {
    return Stored::FindTime(GIFT_TIME_KEY).value_or(engine::DateTime::Min());
}

// This time is local, whereas the first session time is UTC, so the two must not be compared
// directly.
void Zorvan3D_SaveAndLoadDataManager::UpdateClaimmedTimeOfDailyGift(engine::DateTime local) {
    Stored::SetTime(GIFT_TIME_KEY, local);
}

int Zorvan3D_SaveAndLoadDataManager::GetOrderClaimDailyGift() const {
    // Only a missing entry gives the first day; a stored number is returned unchanged, with no
    // upper bound applied.
    return Stored::FindProtected(GIFT_DAY_KEY).value_or(FIRST_GIFT_DAY);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateOrderClaimDailyGift(int day, bool isReset) {
    // On a reset the day argument is ignored.
    Stored::SetProtected(GIFT_DAY_KEY, isReset ? FIRST_GIFT_DAY : day);
}

int Zorvan3D_SaveAndLoadDataManager::GetRemainingAdsCanWatchInToDay(int watchAdsID) const {
    return Stored::Protected(GetKeyForRemainingAdsCanWatchInToDay(watchAdsID));
}

void Zorvan3D_SaveAndLoadDataManager::UpdateRemainingAdsCanWatchInToday(int watchAdsID, int views) {
    Stored::SetProtected(GetKeyForRemainingAdsCanWatchInToDay(watchAdsID), views);
}

engine::DateTime Zorvan3D_SaveAndLoadDataManager::GetBeganTimeOfShowingInterstitialAds() const {
    // Until a start is saved, the present moment stands in for it, so no time seems to have
    // elapsed. The fallback is not stored, and it moves forward with each call.
    return Stored::FindTime(INTERSTITIAL_TIME_KEY).value_or(engine::CurrentDevice().UtcNow());
}

void Zorvan3D_SaveAndLoadDataManager::UpdateBeganTimeForShowingInterstitialAds(engine::DateTime utc) {
    Stored::SetTime(INTERSTITIAL_TIME_KEY, utc);
}

int Zorvan3D_SaveAndLoadDataManager::GetUserSeasion() const {
    return Stored::Int(LAUNCHES_KEY);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateUserSeasion() {
    const int launches = GetUserSeasion();
    // The count stops at the largest int, since adding one there would be undefined behaviour.
    if (launches < std::numeric_limits<int>::max()) Stored::SetInt(LAUNCHES_KEY, launches + 1);
}

}  // namespace Zorvan3D::inline Manager
