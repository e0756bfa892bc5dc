/*
 * Stores which heroes are owned, their upgrade levels, the hero in use and the index chosen for
 * each hero toggle. Ownership is the base of the rest: the hero in use is checked against it both
 * when written and when read, so a hero has to be owned before it can be selected. Ownership and
 * level updates also need their own runtime compare value and do nothing without it.
 */
#include "core/save/save_and_load_data_manager.h"
#include "core/save/stored_values.h"
#include "engine/base/text.h"

namespace Zorvan3D::inline Manager {

std::string Zorvan3D_SaveAndLoadDataManager::GetKeyForOwnershipStatusOfHero(const std::string& heroID) {
    return "hero_boughtstate_" + heroID;
}

std::string Zorvan3D_SaveAndLoadDataManager::GetKeyForUpgradeLevelOfHero(const std::string& heroID) {
    return "hero_upgrade_lv_" + heroID;
}

std::string Zorvan3D_SaveAndLoadDataManager::GetKeyForTonggleHeroAB(const std::string& heroID, int toggle) {
    // The hero id comes before the toggle here, so hero "h1" with toggle 2 uses
    // "tonggle_hero_ab_h1_2".
    return engine::Format("tonggle_hero_ab_{}_{}", heroID, toggle);
}

std::string Zorvan3D_SaveAndLoadDataManager::GetKeyForUsingHero() {
    return "using_hero";
}

bool Zorvan3D_SaveAndLoadDataManager::HasOwnedHero(const std::string& heroID) const {
    // Only the exact marker counts as owned; any other stored number reads as not owned.
    return Stored::Protected(GetKeyForOwnershipStatusOfHero(heroID)) == GetValueWillbeStoredForOwnHeroAction();
}

void Zorvan3D_SaveAndLoadDataManager::UpdateOwnershipStatusForHero(const std::string& heroID, int compareValue) {
    if (compareValue != GetSecurityCompareValueInRuntimeFor_OwnHero()) return;
    Stored::SetProtected(GetKeyForOwnershipStatusOfHero(heroID), GetValueWillbeStoredForOwnHeroAction());
}

int Zorvan3D_SaveAndLoadDataManager::GetHeroUpgradeLevel(const std::string& heroID) const {
    return Stored::Protected(GetKeyForUpgradeLevelOfHero(heroID));
}

void Zorvan3D_SaveAndLoadDataManager::UpdateHeroUpgradeLevel(const std::string& heroID, int level, int compareValue) {
    if (compareValue != GetSecurityCompareValueInRuntimeFor_HeroUpgradeLevel()) return;
    Stored::RaiseProtected(GetKeyForUpgradeLevelOfHero(heroID), level);
}

std::string Zorvan3D_SaveAndLoadDataManager::GetIDOfUsingHero() const {
    // The id is checked again on reading, so a stored choice without a valid ownership marker is
    // not handed out. An empty string tells the caller that no usable hero is selected.
    const std::string heroID = Stored::Text(GetKeyForUsingHero());
    return HasOwnedHero(heroID) ? heroID : "";
}

void Zorvan3D_SaveAndLoadDataManager::UpdateUsingHero(const std::string& heroID) {
    // An id that is not owned leaves the previous choice in place instead of clearing it.
    if (HasOwnedHero(heroID)) Stored::SetText(GetKeyForUsingHero(), heroID);
}

int Zorvan3D_SaveAndLoadDataManager::GetIndexOfChoosedHeroABForTonggleHeroAB(const std::string& heroID,
                                                                             int toggle) const {
    return Stored::Int(GetKeyForTonggleHeroAB(heroID, toggle));
}

void Zorvan3D_SaveAndLoadDataManager::UpdateIndexOfChoosedHeroABForTonggleHeroAB(const std::string& heroID, int toggle,
                                                                                 int chosenIndex) {
    // Neither ownership nor the range of the index is checked, so the caller has to pass an index
    // that is valid for this toggle.
    Stored::SetInt(GetKeyForTonggleHeroAB(heroID, toggle), chosenIndex);
}

}  // namespace Zorvan3D::inline Manager
