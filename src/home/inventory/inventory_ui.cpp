// Set-up and the wiring, the page's buttons, and the card art that the cards and slots ask for.

#include "home/inventory/inventory_ui.h"

#include <algorithm>

#include "core/flow/game_manager.h"
#include "core/items/gear_manager.h"
#include "core/items/weapon_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "home/heroes/heroes_ui.h"
#include "home/inventory/gear_detail_ui.h"
#include "home/inventory/resource_detail_ui.h"
#include "home/inventory/weapon_detail_ui.h"
#include "home/item_popups/get_more_slots_popup.h"
#include "home/salvage/salvage_popup_ui.h"
#include "home/screen/main_screen_ui.h"
#include "home/workshop/gear_workshop_ui.h"
#include "ui/animation/move_animation_ui.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/event_trigger_extensions.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

// Wires the inventory page's tabs, slots and buttons to their handlers and rebuilds the page
// through Setup. Start-up runs in two steps: creation indexes the tabs by kind and hides the two
// flying cards, then the first frame registers listeners, runs Setup and works out the list's
// padding. Setup reads the registries and the save again, so other screens can call it after items
// change. The tabs, the slots and the popups share the owned lists, the current tab's kind and the
// flag that says an equip is under way. The rest answers questions from cards and slots about
// which sprite to draw.
ENGINE_REGISTER(Zorvan3D_InventoryUI);

namespace {

using Events = engine::PointerEventKind;

}  // namespace

// A tab has no needs of its own here: the page's Check asks for the panel, and the background may
// stay unset.
void Zorvan3D_InventoryUI::InventoryUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _inventoryUIKind, _tfmInventoryUI, _tfmBackground);
}

void Zorvan3D_InventoryUI::WeaponDetailIcon::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _amountStars, _spriteForWeaponDetailIcon);
}

void Zorvan3D_InventoryUI::GearDetailIcon::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _amountStars, _spriteForGearDetailIcon);
}

// These values win over the defaults written beside the members in the header, so a change made
// there alone has no effect on a new page.
Zorvan3D_InventoryUI::Zorvan3D_InventoryUI()
    : _scaleRatio(0.8f, 0.8f, 0.8f), _animationDurations(0.1f), _fadeRatio(0.88f) {}

// Lists what can be set from outside, then what must be set. A new member has to be added to the
// first group to be filled in at all, and to Need as well if the code uses it without a check.
void Zorvan3D_InventoryUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _listViewOfInventory, _rtfmCoverAtFootOfList, _rtfmContentOfListView,
                  _listUINeedToControllingPushUp, _listInventoryUIs, _moveAnimationUIList, _templateWeaponDetailUI,
                  _templateGearDetailUI, _listResourceDetailUIs, _btnShowListOwningWeapons, _btnShowListResources,
                  _btnShowListGears, _tfmButtonIconForShowingListOwningWeapons, _tfmButtonIconForShowingListResource,
                  _tfmButtonIconForShowingListGears, _scaleRatio, _animationDurations, _fadeRatio, _btnSalvage,
                  _btnWorkshop, _btnMoreSlots, _btnShowDetailsCP, _textAmountSlotsForWeaponOrGearInventory,
                  _textTotalCP, _listWeaponDetailIcons, _spriteForEmptyWeaponDetailUI, _listGearDetailIcons,
                  _spriteForEmptyGearDetailUI, _spriteHasLimitBreakForStarSymbol, _spriteJustNotLimitBreakForStarSymbol,
                  _spriteUppedForRankingSymbol, _spriteJustNotUppedForRankingSymbol);
    ENGINE_FIELDS(fields, _listBackpackSwitchButtons, _listEquipWeaponDetailUIs, _listEquipGearDetailUIs,
                  _tempWeaponDetailUI, _tfmHintToChooseSlot, _tempGearDetailUI, _tfmPosToShowEquippingWeapon,
                  _layerMaskForUI, _tfmShowEquippingGadgetGear, _homeScreenTutorial);
    // Left out of this list, and so allowed to stay unset, are the cover at the list's foot, the
    // elements pushed up on tall screens, the sliding panels, the hint to choose a slot, the layer
    // mask and the tutorial overlay. The three numbers for the button animation are left out too,
    // as they have defaults.
    fields.Need(_listViewOfInventory, _rtfmContentOfListView, _listInventoryUIs, _templateWeaponDetailUI,
                _templateGearDetailUI, _listResourceDetailUIs, _btnShowListOwningWeapons, _btnShowListResources,
                _btnShowListGears, _tfmButtonIconForShowingListOwningWeapons, _tfmButtonIconForShowingListResource,
                _tfmButtonIconForShowingListGears, _btnSalvage, _btnWorkshop, _btnMoreSlots, _btnShowDetailsCP,
                _textAmountSlotsForWeaponOrGearInventory, _textTotalCP, _listWeaponDetailIcons,
                _spriteForEmptyWeaponDetailUI, _listGearDetailIcons, _spriteForEmptyGearDetailUI,
                _spriteHasLimitBreakForStarSymbol, _spriteJustNotLimitBreakForStarSymbol, _spriteUppedForRankingSymbol,
                _spriteJustNotUppedForRankingSymbol, _listBackpackSwitchButtons, _listEquipWeaponDetailUIs,
                _listEquipGearDetailUIs, _tempWeaponDetailUI, _tempGearDetailUI, _tfmPosToShowEquippingWeapon,
                _tfmShowEquippingGadgetGear);
}

// Covers what Need can't express: relations between entries, sizes of lists and settings on other
// components.
void Zorvan3D_InventoryUI::Check(const engine::Report& report) const {
    // HeroDetail is not asked for, as it is no tab of this page. A tab entry without a panel
    // counts as absent, so two entries for Gear, one of them with a panel, still pass.
    for (const InventoryUIKind kind : {InventoryUIKind::Weapon, InventoryUIKind::Resource, InventoryUIKind::Gear}) {
        report.Require(std::ranges::any_of(
                           _listInventoryUIs,
                           [&](const InventoryUI& tab) { return tab._inventoryUIKind == kind && tab._tfmInventoryUI; }),
                       "the inventory needs a tab with a panel for each of Weapon, Resource and Gear");
    }
    // The empty-gear sprites are looked up by the kind's number, so a list that is one short would
    // leave the last kind without art.
    report.Require(_spriteForEmptyGearDetailUI.size() == engine::ValuesOf<GearKind>().size(),
                   "the inventory needs one empty-gear sprite for each gear kind");
    for (const EquipWeaponDetailUI& slot : _listEquipWeaponDetailUIs) {
        // The reference is tested first, so a slot without a card is reported here rather than
        // read through.
        report.Require(slot._weaponDetailUI && slot._weaponDetailUI->IsUsedForBackpackWeapon(),
                       "a weapon slot's card leaves taps to the slot: set its '_isUsedForBackpackWeapon'");
    }
    for (const EquipGearDetailUI& slot : _listEquipGearDetailUIs) {
        report.Require(slot._gearDetailUI && slot._gearDetailUI->IsUsedForBackpack(),
                       "a gear slot's tile leaves taps to the slot: set its '_isUsedForBackpack'");
    }
}

int Zorvan3D_InventoryUI::UsingIndexOfBackpack() const {
    return Zorvan3D_GameManager::Instance->CurrentIndexOfBackpack();
}

void Zorvan3D_InventoryUI::SetUsingIndexOfBackpack(int backpack) {
    Zorvan3D_GameManager::Instance->SetCurrentIndexOfBackpack(backpack);
}

void Zorvan3D_InventoryUI::OnCreate() {
    // The first entry of a kind wins: try_emplace leaves an existing key alone, so a second Weapon
    // tab in the list is ignored. The map holds copies, so later changes to the list don't reach
    // it.
    for (const InventoryUI& tab : _listInventoryUIs) mDicContainsInventories.try_emplace(tab._inventoryUIKind, tab);
    // Both flying cards start hidden and are switched on only for an equip.
    SetShown(_tempWeaponDetailUI, false);
    SetShown(_tempGearDetailUI, false);
}

void Zorvan3D_InventoryUI::OnFirstFrame() {
    mMainScreenUI = engine::Find<Zorvan3D_MainScreenUI>();
    // Set before Setup, which opens whichever tab this names.
    mCurrentInventoryUIKind = InventoryUIKind::Weapon;
    // A drag that starts on a slot scrolls the page, or turns it, like one on the list.
    for (const EquipWeaponDetailUI& slot : _listEquipWeaponDetailUIs) {
        slot._weaponDetailUI->SetScrollViewForOverrideDragEvent(_listViewOfInventory);
    }
    for (const EquipGearDetailUI& slot : _listEquipGearDetailUIs) {
        slot._gearDetailUI->SetScrollViewForOverrideDragEvent(_listViewOfInventory);
    }
    RegisterListeners();
    // Runs after the listeners are in place, and before the padding is worked out, so that the
    // padding is measured on a filled page.
    Setup();
    CalculatePaddingOfVerticalLayoutGroupForContentOfListView();
}

// Runs once, from the first frame. Setup must not call it, since Setup may run many times and each
// run would add every handler again, making one tap act twice.
void Zorvan3D_InventoryUI::RegisterListeners() {
    using namespace Zorvan3D_EventTriggerExtensions;
    for (const BackpackSwitchButton& button : _listBackpackSwitchButtons) {
        // The button entry is captured by value, so the handler keeps its own copy of the index
        // and references after the loop variable is gone.
        button._eventTriggerSwitchBackpack->On(Events::Click).Add(this, [this, button](const engine::PointerEvent&) {
            OnClickBackpackButton(button);
        });
    }
    OnClick(_btnSalvage, this, &Zorvan3D_InventoryUI::OnSalvage);
    OnClick(_btnWorkshop, this, &Zorvan3D_InventoryUI::OnWorkshop);
    OnClick(_btnMoreSlots, this, &Zorvan3D_InventoryUI::OnGetMoreSlots);
    OnClick(_btnShowDetailsCP, this, &Zorvan3D_InventoryUI::OnShowDetailsForTotalCP);
    // Pairs each trigger with the kind it opens, so that the three tabs share one set of handlers.
    // The array is local, hence the handlers below copy the kind and the button's object instead
    // of referring to it.
    const std::pair<engine::Ref<engine::EventTrigger>, InventoryUIKind> tabs[] = {
        {_btnShowListOwningWeapons, InventoryUIKind::Weapon},
        {_btnShowListResources, InventoryUIKind::Resource},
        {_btnShowListGears, InventoryUIKind::Gear}};
    for (const auto& [trigger, kind] : tabs) {
        const engine::Ref<engine::SceneObject> button = &trigger->Object();
        trigger->On(Events::Click).Add(this, [this, kind](const engine::PointerEvent&) {
            // The panel is opened first, and only then is its first row scrolled into sight; a
            // hidden panel has no row on show to scroll to.
            OnShowInventoryUI(kind);
            ShowFirstRowOfTab(kind);
        });
        // Down and up are handled apart from the click, so the button answers the finger even when
        // the press turns into a drag and no click follows.
        trigger->On(Events::Down).Add(this, [this, kind, button](const engine::PointerEvent&) {
            OnRunAnimation_PointerDown(kind, button);
        });
        trigger->On(Events::Up).Add(this, [this, kind, button](const engine::PointerEvent&) {
            OnRunAnimation_PointerUp(kind, button);
        });
    }
    for (const EquipWeaponDetailUI& slot : _listEquipWeaponDetailUIs) {
        const WeaponBackpackSlot backpackSlot = slot._weaponBackpackSlot;
        // Weapon and gear slots are numbered with the same enum, so the slot alone is ambiguous.
        // The flag tells them apart: true for a weapon slot here, false for a gear slot below.
        slot._eventTriggerClickOnWeaponDetailsUI->On(Events::Click)
            .Add(this, [this, backpackSlot](const engine::PointerEvent&) { OnClickBackpackSlot(backpackSlot, true); });
    }
    for (const EquipGearDetailUI& slot : _listEquipGearDetailUIs) {
        const WeaponBackpackSlot backpackSlot = slot._backpackSlot;
        slot._eventTriggerClickOnGearDetailsUI->On(Events::Click)
            .Add(this, [this, backpackSlot](const engine::PointerEvent&) { OnClickBackpackSlot(backpackSlot, false); });
    }
}

// The order matters. The owned lists are built first, then the tab is opened, then the stored
// backpack is loaded into the slot maps, and only then can the hero be given a weapon, because
// ShowOffWeapon reads the weapon map.
void Zorvan3D_InventoryUI::Setup() {
    Zorvan3D_GameManager::Instance->ClearDataOfTrialWeapon();
    SetupWeaponInventoryUI();
    SetupResourceInventoryUI();
    SetupGearInventoryUI();
    OnShowInventoryUI(mCurrentInventoryUIKind);
    // Takes the index from the save, not from the game manager, so a backpack that was only being
    // viewed is dropped here. If the player looks at backpack 2 while the save holds 0, the page
    // returns to 0.
    OnSwitchBackpack(Zorvan3D_SaveAndLoadDataManager::Instance->GetIndexOfUsingBackpack());
    // With true, the weapon argument is ignored and the first valid weapon in the slots is used,
    // hence the null.
    ShowOffWeapon(true, nullptr);
    RefreshContentOfInventoryListView();
}

void Zorvan3D_InventoryUI::OnSalvage() {
    // Ignored during an equip, since salvage could take away the very weapon that is waiting for
    // its slot.
    if (mIsReplacingWeaponOrGearForBackpack) return;
    // The popup may not be given. Only its filling is skipped then: the compare popup is still
    // closed, the sound still plays and the list is still released.
    if (const auto salvage = Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_SalvagePopupUI>()) {
        salvage->Setup(mListOwningWeapons);
    }
    HideComparePopup();
    PlaySelectUISound();
    ReleaseScrollViewOfInventory();
}

void Zorvan3D_InventoryUI::OnWorkshop() {
    PlaySelectUISound();
    if (const auto workshop = Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_GearWorkshopUI>()) {
        workshop->Setup(mListOwningGears);
    }
    // Runs whether or not the popup was given.
    mMainScreenUI->TurnOnOrTurnOffCameraViewHeroModelUI(false);
}

// The popup is filled before it shows, so that it never opens for no list at all. The owned count goes over whole, as
// a list may hold far more than 255 items.
void Zorvan3D_InventoryUI::OnGetMoreSlots() {
    if (mIsReplacingWeaponOrGearForBackpack) return;
    const auto popups = Zorvan3D_PopupManager::Instance;
    // Keeps a second tap from filling a popup that is already open.
    if (popups->IsShowingForPopup<Zorvan3D_GetMoreSlotsPopup>()) return;
    const auto slots = popups->ShowAndGetPopupComponent<Zorvan3D_GetMoreSlotsPopup>(false);
    if (!slots) return;
    if (IsShowingForListWeapons()) {
        slots->Setup(true, static_cast<int>(mListOwningWeapons.size()));
    } else if (IsShowingForListGears()) {
        slots->Setup(false, static_cast<int>(mListOwningGears.size()));
    } else {
        // On a tab that lists neither weapons nor gears the popup is left as it was fetched,
        // switched off.
        return;
    }
    slots->Object().SetActive(true);
}

// Puts the page in a known state before it slides away: weapon tab, stored backpack, list at the
// top. The gadget's model is hidden last, because loading the backpack creates it anew and would
// bring it back into view.
void Zorvan3D_InventoryUI::OnShowDetailHero() {
    OnShowInventoryUI(InventoryUIKind::Weapon);
    OnSwitchBackpack(Zorvan3D_SaveAndLoadDataManager::Instance->GetIndexOfUsingBackpack());
    // Only the height is reset; the content keeps its sideways position.
    _rtfmContentOfListView->SetAnchoredPosition({_rtfmContentOfListView->AnchoredPosition().x, 0.f});
    SetupAnimationToShowOnInventory(false);
    engine::Find<Zorvan3D_HeroesUI>()->ShowDetailHero();
    mMainScreenUI->OnShowSettingButtonsOnHeader(false);
    TurnOnOrTurnOffGadgetGear(false);
}

// Start position means on the page and new position means moved away, so true brings the panels
// back and false sends them off.
void Zorvan3D_InventoryUI::SetupAnimationToShowOnInventory(bool isShow) {
    for (const auto& panel : _moveAnimationUIList) {
        if (isShow) {
            panel->DoAnchorToStartPosition();
        } else {
            panel->DoAnchorToNewPosition();
        }
    }
}

// Refreshes the one card that shows this weapon, looking through the list first and then the
// slots, and stops at the first match. The total combat power is worked out again only when a card
// was found.
void Zorvan3D_InventoryUI::UpdateDataWeaponShowInUI(const std::string& weaponID) {
    if (weaponID.empty()) return;
    // The checks run from left to right and each one guards the next: the reference, then whether
    // the card is really on show, then whether its weapon info is valid, and only then the ID.
    // Cards under a closed tab fail the second check, so they are passed over.
    const auto shows = [&](const engine::Ref<Zorvan3D_WeaponDetailUI>& card) {
        return card && card->Object().IsActiveInHierarchy() &&
               Zorvan3D_GameUtils::IsValidForWeaponInfo(card->GetUsingWeaponInfo()) &&
               card->GetUsingWeaponInfo().WeaponID() == weaponID;
    };
    for (const auto& card : mListDetailUIForOwningWeapons) {
        if (!shows(card)) continue;
        card->UpdateDataThisWeaponShowInUI();
        SetupEquippedWeaponForTotalCPEffect(true);
        return;
    }
    for (const EquipWeaponDetailUI& slot : _listEquipWeaponDetailUIs) {
        if (!shows(slot._weaponDetailUI)) continue;
        slot._weaponDetailUI->UpdateDataThisWeaponShowInUI();
        SetupEquippedWeaponForTotalCPEffect(true);
        return;
    }
}

// Looks for an exact number of stars and does not fall back to the nearest. With entries for 1, 2
// and 3 stars, asking for 4 gives null, so callers must be ready for no sprite. If two entries
// share a number, the earlier one is used.
engine::Ref<engine::Sprite> Zorvan3D_InventoryUI::GetSpriteForWeaponDetailIcon(int amountStars) const {
    const auto found = std::ranges::find(_listWeaponDetailIcons, amountStars, &WeaponDetailIcon::_amountStars);
    return found == _listWeaponDetailIcons.end() ? nullptr : found->_spriteForWeaponDetailIcon;
}

engine::Ref<engine::Sprite> Zorvan3D_InventoryUI::GetSpriteForGearDetailIcon(int amountStars) const {
    const auto found = std::ranges::find(_listGearDetailIcons, amountStars, &GearDetailIcon::_amountStars);
    return found == _listGearDetailIcons.end() ? nullptr : found->_spriteForGearDetailIcon;
}

engine::Ref<engine::Sprite> Zorvan3D_InventoryUI::GetSpriteForEmpltyGearDetailUI(GearKind gearKind) const {
    // The cast to an unsigned type lets one comparison cover both ends: a negative kind turns into
    // a huge index and fails the bounds check just as one past the end does, and both give null.
    const auto index = static_cast<std::size_t>(gearKind);
    return index < _spriteForEmptyGearDetailUI.size() ? _spriteForEmptyGearDetailUI[index] : nullptr;
}

engine::Ref<engine::Sprite> Zorvan3D_InventoryUI::GetSpriteForStarSymbol(bool isLimitBreaked) const {
    return isLimitBreaked ? _spriteHasLimitBreakForStarSymbol : _spriteJustNotLimitBreakForStarSymbol;
}

engine::Ref<engine::Sprite> Zorvan3D_InventoryUI::GetSpriteForRankingSymbol(bool isUpgradedRanking) const {
    return isUpgradedRanking ? _spriteUppedForRankingSymbol : _spriteJustNotUppedForRankingSymbol;
}

void Zorvan3D_InventoryUI::PlaySelectUISound() const {
    const auto sound = Zorvan3D_SoundManager::Instance;
    sound->Play2DEffectSound(sound->_audioClipSelectUI, Object().Position());
}

}  // namespace Zorvan3D::inline UI
