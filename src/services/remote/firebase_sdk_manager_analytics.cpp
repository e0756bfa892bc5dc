/*
 * Turns what the player does into analytics events. The tracking methods choose an event name,
 * pack what is worth knowing into name and value pairs of text, and pass both to Track, the single
 * gate to the analytics service. The subject, such as a hero id or a weapon kind, is mostly the
 * pair's name and the detail its value. Nothing here changes the manager, so the order of calls
 * matters only against the dependency status that Track reads.
 */
#include "engine/base/text.h"
#include "services/remote/firebase_sdk_manager.h"

namespace Zorvan3D::inline Manager {

namespace {

using engine::Format;
using engine::ToString;
using std::to_string;

// Upgrading and salvaging share this layout, so their values can be compared. Levels 12, 3 and 2
// give "12_3_2": upgrade, limit break, rank.
engine::EventParameters WeaponLevels(WeaponKind kind, int upgradeLevel, int limitBreakLevel, int rankLevel) {
    return {{ToString(kind), Format("{}_{}_{}", upgradeLevel, limitBreakLevel, rankLevel)}};
}

}  // namespace

// The status starts as UnavailableOther, so an event sent before it turns Available is dropped,
// not queued. The caller has built its parameters by then either way.
void Zorvan3D_FirebaseSDKManager::Track(std::string_view event, const engine::EventParameters& parameters) const {
    if (mDependencyStatus == DependencyStatus::Available) engine::Analytics::LogEvent(event, parameters);
}

void Zorvan3D_FirebaseSDKManager::TrackEvent_UserPlayScene(const std::string& mapName, int level, int area) const {
    // Map "Forest", level 3, area 2 sends the pair "Forest3" and "2".
    Track("play_level_and_area", {{Format("{}{}", mapName, level), to_string(area)}});
}

void Zorvan3D_FirebaseSDKManager::TrackEvent_UsingBackpack(int indexOfUsingBackpack) const {
    Track("using_backpack", {{Format("backpack_{}", indexOfUsingBackpack), to_string(indexOfUsingBackpack)}});
}

void Zorvan3D_FirebaseSDKManager::TrackEvent_FinishedTutorial(const std::string& tutorialName) const {
    // The tutorial's name becomes part of the event name, so each tutorial counts as an event of
    // its own and needs no parameters.
    Track("finished_tutorial_" + tutorialName);
}

void Zorvan3D_FirebaseSDKManager::TrachEvent_Revive(const std::string& mapName, int level, int area, int reviveCount,
                                                    bool isUsedGem) const {
    // Map "Forest", level 3, area 2, first revive paid with a gem: "Forest32" and "1_True".
    Track("revive",
          {{Format("{}{}{}", mapName, level, area), Format("{}_{}", reviveCount, isUsedGem ? "True" : "False")}});
}

void Zorvan3D_FirebaseSDKManager::TrackEvent_ClickOnAds() const {
    Track("click_ads");
}

void Zorvan3D_FirebaseSDKManager::TrackEvent_WatchAdsAtResultPopup() const {
    Track("watch_ads_at_result_popup");
}

void Zorvan3D_FirebaseSDKManager::TrackEvent_BuyIAPPackageSuccessfully(const std::string& packageID) const {
    Track("bought_" + packageID);
}

void Zorvan3D_FirebaseSDKManager::TrackEvent_TrackPackageKindOfIAPPackageHasBoughtSuccessfully(
    const std::string& packageKind) const {
    // The kind is the whole event name, with no prefix. A kind spelt like another event here, such
    // as "click_ads", would be counted together with it.
    Track(packageKind);
}

void Zorvan3D_FirebaseSDKManager::TrackEvent_OpenShopChest(ChestKind chestKind) const {
    // A chest has no further detail to report, so its kind serves as both name and value.
    Track("open_shop_chest", {{ToString(chestKind), ToString(chestKind)}});
}

void Zorvan3D_FirebaseSDKManager::TrackEvent_TrialWeapon(WeaponKind weaponKind) const {
    Track("trial_weapon", {{ToString(weaponKind), ToString(weaponKind)}});
}

void Zorvan3D_FirebaseSDKManager::TrackEvent_UpgradeWeapon(WeaponKind weaponKind, int upgradeLevel, int limitBreakLevel,
                                                           int rankLevel) const {
    Track("upgrade_weapon", WeaponLevels(weaponKind, upgradeLevel, limitBreakLevel, rankLevel));
}

void Zorvan3D_FirebaseSDKManager::TrackEvent_SalvageWeapon(WeaponKind weaponKind, int upgradeLevel, int limitBreakLevel,
                                                           int rankLevel) const {
    Track("salvage_weapon", WeaponLevels(weaponKind, upgradeLevel, limitBreakLevel, rankLevel));
}

void Zorvan3D_FirebaseSDKManager::TrackEvent_SellGear(GearKind gearKind, int amountStars) const {
    Track("sell_gear", {{ToString(gearKind), to_string(amountStars)}});
}

void Zorvan3D_FirebaseSDKManager::TrackEvent_CraftGear(GearKind gearKind, int amountStars) const {
    Track("craft_gear", {{ToString(gearKind), to_string(amountStars)}});
}

void Zorvan3D_FirebaseSDKManager::TrackEvent_BuyHero(const std::string& heroID) const {
    Track("buy_hero", {{heroID, heroID}});
}

void Zorvan3D_FirebaseSDKManager::TrackEvent_UpgradeHero(const std::string& heroID, int upgradeLevel) const {
    Track("upgrade_hero", {{heroID, to_string(upgradeLevel)}});
}

void Zorvan3D_FirebaseSDKManager::TrackEvent_TonggleABOfHero(const std::string& heroID, int indexOfTongleAB,
                                                             int choosedIndexOfHeroAB) const {
    // Two pairs go out: the hero with the index toggled, then that index with the choice made.
    // Index 1 set to choice 0 sends the hero id with "1", and "1" with "0".
    Track("tonggle_hero_ab",
          {{heroID, to_string(indexOfTongleAB)}, {to_string(indexOfTongleAB), to_string(choosedIndexOfHeroAB)}});
}

}  // namespace Zorvan3D::inline Manager
