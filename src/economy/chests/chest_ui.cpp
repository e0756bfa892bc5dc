/*
 * Keeps the row of chest slots in step with the save, which is the only source of what a slot
 * shows outside the tutorial. Slots are rebuilt from it on the first frame, when the game regains
 * focus and after a grant, so code that changes a chest must write the save before it rebuilds. An
 * unlock is stored as an end time in UTC, not as a running count, so it goes on while the game is
 * closed. Opening a slot's chest clears its record first and then passes the chest on to be
 * granted.
 */
#include "economy/chests/chest_ui.h"

#include "core/config/chests/chest_configuration.h"
#include "core/config/weapons/weapon_configurations.h"
#include "core/flow/tutorial_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "economy/chests/chest_detail_can_drop_in_map.h"
#include "economy/chests/chest_detail_ui.h"
#include "economy/chests/chest_detail_waiting_for_open.h"
#include "economy/chests/chest_replace_ui.h"
#include "economy/chests/chest_timing.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "home/screen/main_screen_ui.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_ChestUI);

void Zorvan3D_ChestUI::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _chestDetailUI, _chestConfigurations, _tutorialChestConfigurations, _weaponFromTutorial,
                  _showArenaRewardChestButton, _chestDetailCanDropInMap, _chestReplaceUI);
    // The two panels are not needed here, since OnFirstFrame looks for them in the scene when the
    // content does not name them.
    fields.Need(_chestDetailUI, _chestConfigurations, _tutorialChestConfigurations, _weaponFromTutorial,
                _showArenaRewardChestButton);
}

Zorvan3D_SaveAndLoadDataManager* Zorvan3D_ChestUI::Save() const {
    return Zorvan3D_SaveAndLoadDataManager::Instance.Get();
}

void Zorvan3D_ChestUI::OnFirstFrame() {
    OnClick(_showArenaRewardChestButton, this, &Zorvan3D_ChestUI::ShowArenaRewardChest);
    // Panels that live among the scene's popups, when the row's own content does not name them.
    if (!_chestDetailCanDropInMap)
        _chestDetailCanDropInMap = engine::Find<Zorvan3D_ChestDetailCanDropInMap>(engine::Inactive::Include);
    if (!_chestReplaceUI) _chestReplaceUI = engine::Find<Zorvan3D_ChestReplaceUI>(engine::Inactive::Include);
    // Until this is set, OnFocus leaves the slots alone, so a focus event that arrives early
    // cannot build them ahead of the first load.
    mHasStarted = true;
    // Loading comes before the elite pass check: it can move a pending chest into an empty slot,
    // and the check can then start that chest.
    LoadChestFromSaveAndLoadData();
    SetupReplaceChest();
    CheckToAutoOpenChestIfHasBoughtElitePass();
}

Zorvan3D_ChestUI::Chest Zorvan3D_ChestUI::ChestAt(int chestID) const {
    if (chestID < 0 || chestID >= static_cast<int>(_chestConfigurations.size())) return nullptr;
    return _chestConfigurations[chestID];
}

// Bounded by the list that the content fills, not by SLOT_COUNT, so callers have to test the
// result.
engine::Ref<Zorvan3D_ChestDetailUI> Zorvan3D_ChestUI::SlotAt(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(_chestDetailUI.size())) return nullptr;
    return _chestDetailUI[slot];
}

void Zorvan3D_ChestUI::LoadChestFromSaveAndLoadData() {
    const Zorvan3D_TutorialManager& tutorials = *Zorvan3D_TutorialManager::Instance;
    // Between the two tutorials the stored chests are not shown: slot 0 gets the tutorial's chest
    // and the others are empty.
    if (tutorials.HasCompletedTutorial(TutorialKind::OpenChestInGameplay) &&
        !tutorials.HasCompletedTutorial(TutorialKind::OpenChestAndEquipWeaponInHomeScreen)) {
        mIsHaveTutorialChest = true;
        for (int slot = 0; slot < static_cast<int>(_chestDetailUI.size()); ++slot) {
            if (slot == 0) {
                _chestDetailUI[slot]->SetupTutorialChest(_tutorialChestConfigurations);
            } else {
                _chestDetailUI[slot]->SetupChest(nullptr, slot, false);
            }
        }
        // Leaving here also keeps a pending chest pending, because SetupChestDetail is what would
        // move it into a slot.
        return;
    }
    for (int slot = 0; slot < static_cast<int>(_chestDetailUI.size()); ++slot) SetupChestDetail(slot);
}

// Three cases in order: a stored chest is shown, else a pending chest is moved in, else the slot
// is empty. The second case writes to the save, so this is more than a redraw.
void Zorvan3D_ChestUI::SetupChestDetail(int indexOwing) {
    const auto slot = SlotAt(indexOwing);
    if (!slot) return;
    Zorvan3D_SaveAndLoadDataManager& save = *Zorvan3D_SaveAndLoadDataManager::Instance;
    if (const auto chestID = save.TryToGetChestID(indexOwing)) {
        const Chest chest = ChestAt(*chestID);
        slot->SetupChest(chest, indexOwing, false);
        // A chest id beyond the list shows an empty slot, which no end time may turn into a chest that counts down.
        const auto end = save.GetCountTimeChest(indexOwing);
        // If the device clock was moved back and the end of a 3-hour unlock now lies 5 hours
        // ahead, the slot counts down from 10800 seconds, not 18000. An end time already past
        // gives 0.
        if (end && chest) slot->SetupCountDownTime(RemainingSecondsUntil(*end, LongestUnlockSecondsOf(*chest)));
    } else if (save.HasChestNeedToReplace()) {
        const int chestID = save.GetKindOfChestNeedToReplace();
        const int arena = save.GetArenaIndexChestNeedToReplace();
        // One record fills one slot. With slots 1 and 3 empty, the loop over the slots puts the
        // chest into slot 1, finds no record at slot 3 and leaves that empty. Chest and arena are
        // read beforehand, while the record still exists.
        save.RemoveChestNeedToReplace();
        save.UpdateOwningChest(indexOwing, chestID, true);
        save.UpdateOwningChestArenaIndex(indexOwing, arena, true);
        slot->SetupChest(ChestAt(chestID), indexOwing, true);
    } else {
        slot->SetupChest(nullptr, indexOwing, false);
    }
}

void Zorvan3D_ChestUI::OpenChest(int indexOwningChest) {
    Zorvan3D_SaveAndLoadDataManager& save = *Zorvan3D_SaveAndLoadDataManager::Instance;
    const auto slot = SlotAt(indexOwningChest);
    if (!slot) return;
    const auto chestID = save.TryToGetChestID(indexOwningChest);
    if (!chestID) return;
    const Chest chest = ChestAt(*chestID);
    if (!chest) return;
    slot->SetupChest(chest, indexOwningChest, false);
    // A premium player's 3-hour chest gets an end time 1 hour from now. The halving is fixed in
    // the stored time from here on.
    const engine::TimeSpan unlock = engine::TimeSpan::FromHours(UnlockHoursOf(*chest));
    save.UpdateCountTimeChest(indexOwningChest, engine::CurrentDevice().UtcNow() + unlock);
    // Reads the end time back from the save, so the slot shows its countdown by the same path as
    // after a restart.
    SetupChestDetail(indexOwningChest);
    // The countdown's animation is started last rather than first: all of this happens before the next frame, so no
    // player can tell the order, and started on the countdown once it is shown, the animation begins from its first
    // pose whatever the rebuild of the slot hides and shows on the way.
    slot->PlayAnimationWhenStartUnlocking();
}

void Zorvan3D_ChestUI::OpenAndShowResultPopup(int indexOwningChest, Chest chestConfiguration, bool isOpenCurrentChest) {
    Zorvan3D_SaveAndLoadDataManager& save = *Zorvan3D_SaveAndLoadDataManager::Instance;
    // Read before the removals below, while the slot's record is still there. A slot without a
    // stored arena counts as arena 0.
    const int arena = save.TryToGetOwningChestArenaIndex(indexOwningChest).value_or(0);
    if (isOpenCurrentChest) save.RemoveOpeningChest(indexOwningChest);
    // Must come before the grant, which reloads the slots from the save and would otherwise show
    // the opened chest again.
    save.RemoveOwningChest(indexOwningChest);
    // Placed after the removals so that the chest just opened neither counts as unlocking nor gets
    // picked as the next one.
    CheckToAutoOpenChestIfHasBoughtElitePass();
    OpenChestFromOtherSource(chestConfiguration, arena);
}

bool Zorvan3D_ChestUI::IsAnySlotUnlocking() const {
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        if (Zorvan3D_SaveAndLoadDataManager::Instance->HasInCountDownAtChestIndex(slot)) return true;
    }
    return false;
}

// Starts one chest at most, the lowest slot that holds one: with chests in slots 1 and 3, slot 1
// starts. The other waits for a later call, such as the one made when a chest is opened.
void Zorvan3D_ChestUI::CheckToAutoOpenChestIfHasBoughtElitePass() {
    Zorvan3D_SaveAndLoadDataManager& save = *Zorvan3D_SaveAndLoadDataManager::Instance;
    if (!save.HasBoughtElitePassIAP() || IsAnySlotUnlocking()) return;
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        if (save.HasOwnedAtChestIndex(slot)) return OpenChest(slot);
    }
}

// Only the display changes; the tutorial's chest has no record in the save to remove.
void Zorvan3D_ChestUI::RemoveTutorialChest() {
    if (const auto slot = SlotAt(0)) slot->SetupChest(nullptr, 0, false);
}

// The calendar went on while the game was away, and a chest may have been won meanwhile in another way.
void Zorvan3D_ChestUI::OnFocus(bool hasFocus) {
    // With the tutorial's chest on show, a rebuild from the save would wipe it from slot 0.
    if (!hasFocus || !mHasStarted || mIsHaveTutorialChest) return;
    for (int slot = 0; slot < static_cast<int>(_chestDetailUI.size()); ++slot) SetupChestDetail(slot);
}

void Zorvan3D_ChestUI::ShowArenaRewardChest() {
    const int arena = Zorvan3D_SaveAndLoadDataManager::Instance->GetCurrentMapIndex();
    _chestDetailCanDropInMap->Object().SetActive(true);
    _chestDetailCanDropInMap->Setup(_chestConfigurations, arena);
    Zorvan3D_MainScreenUI& home = *engine::Find<Zorvan3D_MainScreenUI>();
    // The home models and the header's setting buttons stay off when this returns; a grant is one
    // of the things that turns them on again.
    home.TurnOnOrTurnOffCameraViewModelUI(false);
    home.OnShowSettingButtonsOnHeader(false);
}

void Zorvan3D_ChestUI::GenerateChestForTesting() {
    Zorvan3D_SaveAndLoadDataManager& save = *Zorvan3D_SaveAndLoadDataManager::Instance;
    // For a chest with fewer arenas, ArenaWithin lowers this when the chest is granted: with 8
    // entries, 10 becomes 7.
    constexpr int TESTING_ARENA = 10;
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        // Slots 0 to 3 get the ids 0, 1, 2 and 0. Only the save changes, so the row shows them at
        // its next load.
        save.UpdateOwningChest(slot, slot % 3, true);
        save.UpdateOwningChestArenaIndex(slot, TESTING_ARENA, true);
    }
}

}  // namespace Zorvan3D::inline UI
