/*
 * Stores the state of the shop and the pass: reroll times and current offers for two weapon kinds,
 * purchases, claimed tiers, the season start, the version text and the premium state. Bought and
 * claimed states are protected numbers compared with a marker, and 0 is written to take one back.
 * Times and offers come back as optionals, so callers can tell a missing value from a real one.
 * The code only records; deciding when to reroll or to start a season is left to its callers.
 */
#include "core/save/save_and_load_data_manager.h"
#include "core/save/stored_values.h"
#include "engine/base/text.h"

namespace Zorvan3D::inline Manager {

namespace {

// The texts are stored keys exactly as spelled, so any edit, even to the spelling, would cut
// existing saves off from their values.
constexpr auto FIVE_STAR_TIME_KEY = "began_time_rerolled_weapon_five_stars";
constexpr auto FIVE_STAR_OFFER_KEY = "weapon_five_stars_configid_is_selling";
constexpr auto LEGENDARY_TIME_KEY = "began_time_rerolled_legen_weapon";
constexpr auto LEGENDARY_OFFER_KEY = "legen_weapon_configid_is_selling";
constexpr auto PASS_BOUGHT_KEY = "buy_elite_pass_iap";
constexpr auto SEASON_START_KEY = "begantime_showing_elitepass";
constexpr auto SEASON_VERSION_KEY = "app_verion";
constexpr auto PREMIUM_KEY = "user_bought_iap";
// A prefix rather than a whole key: package "p1" is recorded under "bought_once_p1".
const std::string ONE_TIME_PACKAGE_KEY = "bought_once_";
constexpr int ONE_TIME_PACKAGE_BOUGHT = 1;

// Both pass tracks use this one marker, so only their keys keep them apart. Being constexpr, it
// needs the manager's getter to be usable at compile time.
constexpr int TIER_CLAIMED = Zorvan3D_SaveAndLoadDataManager::GetValueWillBeStoredForClaimStateOfElitePassTier();

}  // namespace

std::string Zorvan3D_SaveAndLoadDataManager::GetKeyForClaimStateOfElitePassTier(int tier) {
    // Each tier has its own key, so tier 3 uses "claim_elite_pass_tier_3" and can be claimed or
    // reset without touching other tiers.
    return engine::Format("claim_elite_pass_tier_{}", tier);
}

std::string Zorvan3D_SaveAndLoadDataManager::GetKeyForClaimStateOfFreePassTier(int tier) {
    return engine::Format("claim_free_pass_tier_{}", tier);
}

std::optional<engine::DateTime> Zorvan3D_SaveAndLoadDataManager::GetBeganTimeRerolledForNewWeapon5StarsInShop() const {
    return Stored::FindTime(FIVE_STAR_TIME_KEY);
}

std::optional<engine::DateTime> Zorvan3D_SaveAndLoadDataManager::GetBeganTimeRerolledForNewLegendaryWeaponInShop()
    const {
    return Stored::FindTime(LEGENDARY_TIME_KEY);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateBeganTimeRerolledForBuyingWeapon5Stars(engine::DateTime utc) {
    // The time is stored as passed, with no conversion here, so the caller has to supply UTC.
    Stored::SetTime(FIVE_STAR_TIME_KEY, utc);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateBeganTimeRerolledForBuyingLegendaryWeapon(engine::DateTime utc) {
    Stored::SetTime(LEGENDARY_TIME_KEY, utc);
}

std::optional<int> Zorvan3D_SaveAndLoadDataManager::GetConfigIDOfWeapon5StarsIsShowingInShop() const {
    // The optional keeps "no offer stored" distinct from an offer whose configuration id is 0.
    return Stored::FindProtected(FIVE_STAR_OFFER_KEY);
}

std::optional<int> Zorvan3D_SaveAndLoadDataManager::GetConfigIDOfLegendaryWeaponIsShowingInShop() const {
    return Stored::FindProtected(LEGENDARY_OFFER_KEY);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateConfigIDOfWeapon5StarsIsShowingInShop(int configurationID) {
    Stored::SetProtected(FIVE_STAR_OFFER_KEY, configurationID);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateConfigIDOfLegendaryWeaponIsShowingInShop(int configurationID) {
    Stored::SetProtected(LEGENDARY_OFFER_KEY, configurationID);
}

bool Zorvan3D_SaveAndLoadDataManager::HasBoughtElitePassIAP() const {
    return Stored::Protected(PASS_BOUGHT_KEY) == GetValueWillBeStoredForBuyStateOfElitePassIAP();
}

void Zorvan3D_SaveAndLoadDataManager::UpdateBuyStateOfElitePassIAP(bool isBought) {
    // Writing 0 makes HasBoughtElitePassIAP false, provided that the marker is not 0.
    Stored::SetProtected(PASS_BOUGHT_KEY, isBought ? GetValueWillBeStoredForBuyStateOfElitePassIAP() : 0);
}

bool Zorvan3D_SaveAndLoadDataManager::HasBoughtOneTimePackage(const std::string& packageId) const {
    return Stored::Protected(ONE_TIME_PACKAGE_KEY + packageId) == ONE_TIME_PACKAGE_BOUGHT;
}

void Zorvan3D_SaveAndLoadDataManager::UpdateBuyStateOfOneTimePackage(const std::string& packageId) {
    // There is no bought flag to pass, so this method can only record a purchase, not take one
    // back.
    Stored::SetProtected(ONE_TIME_PACKAGE_KEY + packageId, ONE_TIME_PACKAGE_BOUGHT);
}

bool Zorvan3D_SaveAndLoadDataManager::HasClaimedElitePassReward(int tier) const {
    return Stored::Protected(GetKeyForClaimStateOfElitePassTier(tier)) == TIER_CLAIMED;
}

bool Zorvan3D_SaveAndLoadDataManager::HasClaimedFreePassReward(int tier) const {
    return Stored::Protected(GetKeyForClaimStateOfFreePassTier(tier)) == TIER_CLAIMED;
}

void Zorvan3D_SaveAndLoadDataManager::UpdateClaimStateOfElitePassTier(int tier, bool isClaimed) {
    // Claiming the elite tier does not look at HasBoughtElitePassIAP; a caller that requires the
    // pass has to check it first.
    Stored::SetProtected(GetKeyForClaimStateOfElitePassTier(tier), isClaimed ? TIER_CLAIMED : 0);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateClaimStateOfFreePassTier(int tier, bool isClaimed) {
    Stored::SetProtected(GetKeyForClaimStateOfFreePassTier(tier), isClaimed ? TIER_CLAIMED : 0);
}

std::optional<engine::DateTime> Zorvan3D_SaveAndLoadDataManager::GetBeganTimeOfShowingElitePassIAP() const {
    return Stored::FindTime(SEASON_START_KEY);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateBeganTimeOfShowingElitePassIAP(engine::DateTime utc) {
    Stored::SetTime(SEASON_START_KEY, utc);
}

std::string Zorvan3D_SaveAndLoadDataManager::GetApplicationVersion() const {
    return Stored::Text(SEASON_VERSION_KEY);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateApplicationVersion(const std::string& version) {
    Stored::SetText(SEASON_VERSION_KEY, version);
}

bool Zorvan3D_SaveAndLoadDataManager::IsPremiumUser() const {
    return Stored::Protected(PREMIUM_KEY) == GetValueWillBeStoredForPremiumUser();
}

void Zorvan3D_SaveAndLoadDataManager::UpdateUserPremiumState(bool isBought, int compareValue) {
    // Both conditions must hold. Unlike the ownership updates, a wrong compare value does not
    // leave the save alone: isBought true with a mismatched value still writes 0 below and ends a
    // stored premium state.
    const bool isPremium = isBought && compareValue == GetSecurityCompareValueInRuntimeFor_UserPremium();
    Stored::SetProtected(PREMIUM_KEY, isPremium ? GetValueWillBeStoredForPremiumUser() : 0);
}

}  // namespace Zorvan3D::inline Manager
