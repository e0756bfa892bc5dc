/*
 * Stores the current map and level, the new chapter unlock, the completed tutorials and the
 * receipt of the first weapon. The completion states are kept as marker numbers and count as done
 * only when the stored number equals the marker. Map, level and first weapon use protected values,
 * while the chapter and tutorial states are plain integers, so a reader and its writer must stay
 * on the same kind.
 */
#include "core/save/save_and_load_data_manager.h"
#include "core/save/stored_values.h"
#include "core/utils/enumerations.h"
#include "engine/base/text.h"

namespace Zorvan3D::inline Manager {

namespace {

constexpr auto MAP_KEY = "current_map_index";
constexpr auto LEVEL_KEY = "current_level_index";
constexpr auto NEW_CHAPTER_KEY = "unlock_state_for_new_chapter";
constexpr auto FIRST_WEAPON_KEY = "receive_state_for_first_weapon";

}  // namespace

// A kind that the enumeration does not name has no key, and so is never completed.
std::string Zorvan3D_SaveAndLoadDataManager::GetKeyForTutorialState(TutorialKind tutorial) {
    // The key follows the enumeration index, so a kind with index 3 uses "tutorial_state_3". If
    // that index changed, existing saves would report the state under another kind.
    const int index = Zorvan3D_GameUtils::GetEnumIndex(tutorial);
    return index < 0 ? "" : engine::Format("tutorial_state_{}", index);
}

int Zorvan3D_SaveAndLoadDataManager::GetCurrentMapIndex() const {
    return Stored::Protected(MAP_KEY);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateMapIndex(int map) {
    Stored::RaiseProtected(MAP_KEY, map);
}

int Zorvan3D_SaveAndLoadDataManager::GetCurrentLevelIndex() const {
    return Stored::Protected(LEVEL_KEY);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateLevelIndex(int level) {
    // Uses SetProtected, where the map index uses RaiseProtected; the two writers are not
    // interchangeable.
    Stored::SetProtected(LEVEL_KEY, level);
}

bool Zorvan3D_SaveAndLoadDataManager::HasUnlockedForNewChapter() const {
    return Stored::Int(NEW_CHAPTER_KEY) == GetValueWillBeStoredForUnlockingNewChapter();
}

void Zorvan3D_SaveAndLoadDataManager::UpdateForUnlockNewChapterState(bool hasUnlocked) {
    // Zero stands for locked, which works only while the unlock marker is itself not zero.
    Stored::SetInt(NEW_CHAPTER_KEY, hasUnlocked ? GetValueWillBeStoredForUnlockingNewChapter() : 0);
}

bool Zorvan3D_SaveAndLoadDataManager::HasCompletedForTutorialState(TutorialKind tutorial) const {
    const std::string key = GetKeyForTutorialState(tutorial);
    // The empty key is ruled out first, so an unnamed kind never reaches the store.
    return !key.empty() && Stored::Int(key) == GetValueWillBeStoredForTutorialState();
}

void Zorvan3D_SaveAndLoadDataManager::SetTutorialStateToCompleted(TutorialKind tutorial) {
    const std::string key = GetKeyForTutorialState(tutorial);
    if (!key.empty()) Stored::SetInt(key, GetValueWillBeStoredForTutorialState());
}

bool Zorvan3D_SaveAndLoadDataManager::HasReicevedFirstWeapon() const {
    return Stored::Protected(FIRST_WEAPON_KEY) == GetValueWillBeStoredForReceivingFirstWeaponState();
}

void Zorvan3D_SaveAndLoadDataManager::SetReicevingFirstWeaponStateToCompleted() {
    Stored::SetProtected(FIRST_WEAPON_KEY, GetValueWillBeStoredForReceivingFirstWeaponState());
}

}  // namespace Zorvan3D::inline Manager
