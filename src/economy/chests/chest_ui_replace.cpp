// A chest won while every slot is full.

#include "core/save/save_and_load_data_manager.h"
#include "economy/chests/chest_detail_ui.h"
#include "economy/chests/chest_replace_ui.h"
#include "economy/chests/chest_ui.h"
#include "economy/daily_gift/daily_gift_popup.h"
#include "ui/popups/popup_manager.h"

namespace Zorvan3D::inline UI {

void Zorvan3D_ChestUI::SetupReplaceChest() {
    Zorvan3D_SaveAndLoadDataManager* save = Save();
    if (!save->HasChestNeedToReplace() || !_chestReplaceUI) return;
    const int chestID = save->GetKindOfChestNeedToReplace();
    const int arena = save->GetArenaIndexChestNeedToReplace();
    StartRoutine(WaitToCompleteForUnlockingNewChapter(ChestAt(chestID), chestID, arena));
}

// The new-chapter show has the screen first, and so has the daily gift that the launch opened: shown over the gift,
// the offer would leave the slots that it asks to choose from under the gift, and the gift out of reach.
engine::Routine Zorvan3D_ChestUI::WaitToCompleteForUnlockingNewChapter(Chest chestConfiguration, int chestIndex,
                                                                       int arenaIndex) {
    if (!Save()->HasUnlockedForNewChapter()) co_await engine::Seconds(DURATION_WAIT_FOR_UNLOCK_NEW_CHAPTER);
    co_await engine::Until(
        [] { return !Zorvan3D_PopupManager::Instance->IsShowingForPopup<Zorvan3D_DailyGiftPopup>(); });
    _chestReplaceUI->Object().SetActive(true);
    _chestReplaceUI->SetupGotChestOrReplaceOwnedChest(chestConfiguration, chestIndex, arenaIndex);
}

void Zorvan3D_ChestUI::UpdateNewReplaceChest() {
    Zorvan3D_SaveAndLoadDataManager* save = Save();
    for (int slot = 0; slot < static_cast<int>(_chestDetailUI.size()); ++slot) {
        const auto detail = _chestDetailUI[slot];
        const bool isChosen = detail->IsSelectForReplacing();
        detail->ShowIconSelectChest(false);
        if (!isChosen || !_chestReplaceUI) continue;
        const int chestID = _chestReplaceUI->ChestIndex();
        const int arena = _chestReplaceUI->ArenaIndex();
        _chestReplaceUI->SkipReplaceChest();
        save->RemoveOpeningChest(slot);
        save->RemoveOwningChest(slot);
        save->UpdateOwningChest(slot, chestID, true);
        save->UpdateOwningChestArenaIndex(slot, arena, true);
        LoadChestFromSaveAndLoadData();
        return;
    }
}

void Zorvan3D_ChestUI::SetStateReplaceChest(bool isReplace) {
    for (const auto& slot : _chestDetailUI) slot->SetStateReplaceChest(isReplace);
}

void Zorvan3D_ChestUI::SetAllowScrollingMainScreen(bool isAllowed) {
    for (const auto& slot : _chestDetailUI) slot->SetAllowScrolling(isAllowed);
}

void Zorvan3D_ChestUI::ShowIconSelectChestForReplace(bool isShown) {
    for (const auto& slot : _chestDetailUI) slot->ShowIconSelectChest(isShown);
}

}  // namespace Zorvan3D::inline UI
