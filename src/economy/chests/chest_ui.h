#pragma once

#include <vector>

#include "ui/popups/base_popup.h"

namespace engine {
class Button;
}  // namespace engine

namespace Zorvan3D::inline Configuration {
class Zorvan3D_ChestConfiguration;
class Zorvan3D_GearConfigurations;
class Zorvan3D_WeaponConfigurations;
}  // namespace Zorvan3D::inline Configuration

namespace Zorvan3D::inline Manager {
class Zorvan3D_SaveAndLoadDataManager;
}

namespace Zorvan3D::inline UI {

class Zorvan3D_ChestDetailCanDropInMap;
class Zorvan3D_ChestDetailUI;
class Zorvan3D_ChestReplaceUI;

// The four chest slots of the main page, and the one grant of every chest that is opened. A slot's chest id is a
// position in `_chestConfigurations`, never a chest kind; the result popup stores a won chest by the same position,
// and it waits as one pending record until a slot is free. While a new player has not finished the home tutorial,
// slot 0 shows a chest of the tutorial's that is not stored.
class Zorvan3D_ChestUI : public Zorvan3D_BasePopup {
public:
    static constexpr int SLOT_COUNT = 4;
    static constexpr float DURATION_WAIT_FOR_UNLOCK_NEW_CHAPTER = 2.f;

    using Chest = engine::Ref<Zorvan3D_ChestConfiguration>;

    void Describe(engine::Fields& fields) override;

    void LoadChestFromSaveAndLoadData();
    void UpdateChestOnUI() { LoadChestFromSaveAndLoadData(); }
    // Places the pending won chest into the slot when the slot is empty.
    void SetupChestDetail(int indexOwing);
    // Starts the unlock of a slot. The caller makes sure that no other chest is unlocking.
    void OpenChest(int indexOwningChest);
    // Empties the slot and grants its chest; `isOpenCurrentChest` also drops the slot's end time.
    void OpenAndShowResultPopup(int indexOwningChest, Chest chestConfiguration, bool isOpenCurrentChest);
    void CheckToAutoOpenChestIfHasBoughtElitePass();
    void RemoveTutorialChest();
    bool IsHaveTutorialChest() const { return mIsHaveTutorialChest; }
    // The chest at a chest id, or nothing for an id outside the list.
    Chest ChestAt(int chestID) const;
    engine::Ref<Zorvan3D_ChestDetailUI> SlotAt(int slot) const;

    // Grants: the one way that a chest's contents become the player's, from a slot, the shop or the elite pass.
    // Stores, rebuilds the inventory and the slots, then reveals; a reveal that is showing already shows nothing new.
    void OpenChestFromOtherSource(Chest chestConfiguration, int areaIndex);
    void AddWeaponSOsIntoList(std::vector<engine::Ref<Zorvan3D_WeaponConfigurations>>& list, Chest chestConfiguration,
                              int areaIndex);
    void AddGearSOsIntoList(std::vector<engine::Ref<Zorvan3D_GearConfigurations>>& list, Chest chestConfiguration,
                            int areaIndex);

    // Replacing a chest when all slots are full.
    void SetupReplaceChest();
    void UpdateNewReplaceChest();
    engine::Routine WaitToCompleteForUnlockingNewChapter(Chest chestConfiguration, int chestIndex, int arenaIndex);
    void SetStateReplaceChest(bool isReplace);
    void SetAllowScrollingMainScreen(bool isAllowed);
    void ShowIconSelectChestForReplace(bool isShown);
    void ShowIconChestChest(bool isShown) { ShowIconSelectChestForReplace(isShown); }

    void ShowArenaRewardChest();
    // Stores chest (slot mod 3) in every slot, in arena 10, over what is there: for trying the row out by hand.
    void GenerateChestForTesting();

private:
    void OnEnable() override { PlayEnableUISound(); }
    void OnFirstFrame() override;
    void OnFocus(bool hasFocus) override;

    bool IsAnySlotUnlocking() const;
    Zorvan3D_SaveAndLoadDataManager* Save() const;

    std::vector<engine::Ref<Zorvan3D_ChestDetailUI>> _chestDetailUI;
    std::vector<Chest> _chestConfigurations;
    Chest _tutorialChestConfigurations;
    engine::Ref<Zorvan3D_WeaponConfigurations> _weaponFromTutorial;
    engine::Ref<engine::Button> _showArenaRewardChestButton;
    engine::Ref<Zorvan3D_ChestDetailCanDropInMap> _chestDetailCanDropInMap;
    engine::Ref<Zorvan3D_ChestReplaceUI> _chestReplaceUI;

    bool mIsHaveTutorialChest = false;
    bool mHasStarted = false;
};

}  // namespace Zorvan3D::inline UI
