/*
 * Setup stores a gear and draws it, and the later steps (the badge, taps, selection in the
 * workshop) work from that stored copy until Setup or SetEmpty replaces it. Selection and lock
 * have no flags of their own: whether their scene objects are active is the state, so showing or
 * hiding a mark changes what the next tap does. A tap first clears the new mark, then branches on
 * the place flags to the craft slots, the workshop's list or the inventory's bubble. Drags raise a
 * flag that holds taps back and are passed on to the scroll view set for the tile's place.
 */
#include "home/inventory/gear_detail_ui.h"

#include "core/save/save_and_load_data_manager.h"
#include "core/utils/combat_power.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "home/inventory/inventory_ui.h"
#include "home/inventory/item_press.h"
#include "home/item_popups/confirm_use_or_remove_gear_popup.h"
#include "home/screen/allow_scrolling_main_screen_uis.h"
#include "home/workshop/gear_workshop_ui.h"
#include "ui/badges/notification_badge_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/event_trigger_extensions.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_GearDetailUI);

namespace {
constexpr int BACKPACKS = 3;
}

void Zorvan3D_GearDetailUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _tfmContainer, _imgGearIcon, _imgBackgroundIcon, _tfmSelectingIconToSellOrCraft,
                  _tfmLockThisUI, _textTotalPerCent, _eventTriggerShowConfirmUpgradeOrUseGearUI, _isUsedForBackpack,
                  _isUsedForWorkshopUI, _isUsedForGearWillBeCraftedOfWorkShopUI, _gearKind, _audioClipForClicking,
                  _tfmNewGearSymbol);
    // The selection mark, the lock and the new badge are left out of the needed fields because a
    // tile may lack them, so test them for null before any direct use.
    fields.Need(_tfmContainer, _imgGearIcon, _imgBackgroundIcon, _textTotalPerCent,
                _eventTriggerShowConfirmUpgradeOrUseGearUI);
}

void Zorvan3D_GearDetailUI::OnCreate() {
    Zorvan3D_EventTriggerExtensions::AddPressAndClickListeners(
        _eventTriggerShowConfirmUpgradeOrUseGearUI, this, &Zorvan3D_GearDetailUI::OnRunAnimation_PointerDown,
        &Zorvan3D_GearDetailUI::OnRunAnimation_PointerUp, &Zorvan3D_GearDetailUI::OnClickOnThisUI);
}

// Lookups are kept once they succeed and tried again on the next call while they fail. The
// workshop is searched for among inactive objects too, since it may be closed when a tile is first
// filled.
void Zorvan3D_GearDetailUI::CacheHeavyComponents() {
    if (!mInventoryUI) mInventoryUI = engine::Find<Zorvan3D_InventoryUI>();
    if (!mGearWorkShopUI) mGearWorkShopUI = engine::Find<Zorvan3D_GearWorkshopUI>(engine::Inactive::Include);
}

// An invalid gear leaves the tile exactly as it was, with the former gear still stored and drawn;
// SetEmpty is the way to clear it.
void Zorvan3D_GearDetailUI::Setup(const Zorvan3D_GearInfo& gearInfo, bool isShowLockUI) {
    if (!Zorvan3D_GameUtils::IsValidForGearInfo(gearInfo)) return;
    CacheHeavyComponents();
    mUsingGearInfoForThisUI = gearInfo;
    // This turns on all direct children, undoing SetEmpty, so the states of the marks and the
    // badge have to be set after it.
    ShowDirectChildren(_tfmContainer, true);
    const auto& configuration = *gearInfo.GearConfigurations();
    _imgGearIcon->SetSprite(configuration.GearIcon());
    if (mInventoryUI) {
        _imgBackgroundIcon->SetSprite(mInventoryUI->GetSpriteForGearDetailIcon(configuration.GearStar()));
    }
    if (_isUsedForWorkshopUI) {
        SetShown(_tfmSelectingIconToSellOrCraft, false);
        ShowOrHideLockUI(isShowLockUI);
        // The caller's wish to lock wins, and the save is only searched without it. A gear used in
        // any backpack, index 0 to 2, gets locked as well; one hit is enough, so the loop stops
        // there.
        if (_tfmLockThisUI && !isShowLockUI) {
            const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
            for (int backpack = 0; backpack < BACKPACKS; ++backpack) {
                if (!save->HasUsedGearForBackpack(gearInfo.GearID(), backpack)) continue;
                ShowOrHideLockUI(true);
                break;
            }
        }
    }
    _textTotalPerCent->SetText(engine::NumberText(Zorvan3D_GameUtils::GetTotalPercentOfGear(gearInfo), "0.0") + "%");
    UpdateBadgeNotificationSymbol();
}

void Zorvan3D_GearDetailUI::SetEmpty() {
    CacheHeavyComponents();
    // Dropping the stored gear keeps later taps from acting on one that has left the slot. The
    // background then comes from the slot's own kind, as there are no stars to choose it by.
    mUsingGearInfoForThisUI = {};
    ShowDirectChildren(_tfmContainer, false);
    _imgGearIcon->SetSprite(nullptr);
    if (mInventoryUI) _imgBackgroundIcon->SetSprite(mInventoryUI->GetSpriteForEmpltyGearDetailUI(_gearKind));
}

void Zorvan3D_GearDetailUI::ShowOrHideLockUI(bool isShow) {
    SetShown(_tfmLockThisUI, isShow);
}

bool Zorvan3D_GearDetailUI::IsLocking() const {
    return _tfmLockThisUI && _tfmLockThisUI->IsActive();
}

// Only the mark goes; the workshop is not told, so a caller that also wants the gear out of the
// collections must remove it there.
void Zorvan3D_GearDetailUI::HideSelectingIcon() {
    SetShown(_tfmSelectingIconToSellOrCraft, false);
}

bool Zorvan3D_GearDetailUI::IsSelectingToSellOrCraft() const {
    return _tfmSelectingIconToSellOrCraft && _tfmSelectingIconToSellOrCraft->IsActive();
}

// The given text stands in for the percent until the next valid Setup writes the percent again.
void Zorvan3D_GearDetailUI::SetupShowValueGearCPBasedOnTotalStaticCP(const std::string& gearCPBasedOnTotalStaticCP) {
    _textTotalPerCent->SetText(gearCPBasedOnTotalStaticCP);
}

void Zorvan3D_GearDetailUI::UpdateBadgeNotificationSymbol() {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    // The workshop's tiles carry no badge.
    if (!_tfmNewGearSymbol || !Zorvan3D_GameUtils::IsValidForGearInfo(mUsingGearInfoForThisUI)) return;
    _tfmNewGearSymbol->SetActive(save->IsNewGear(mUsingGearInfoForThisUI.GearID()));
}

void Zorvan3D_GearDetailUI::CheckNewWeaponStatus() {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    if (!Zorvan3D_GameUtils::IsValidForGearInfo(mUsingGearInfoForThisUI)) return;
    const std::string& id = mUsingGearInfoForThisUI.GearID();
    if (!save->IsNewGear(id)) return;
    SetShown(_tfmNewGearSymbol, false);
    // Clearing the flag in the save makes a second tap stop at the test above, so the badge count
    // drops once for a gear and not once for each tap.
    save->UpdateFlagStatusOfNewGear(false, id);
    Zorvan3D_NotificationBadgeManager::Instance->ReduceAmountNewGears();
}

// Reads the mark as it stands now, so callers switch it first and have the workshop looked up
// before they call.
void Zorvan3D_GearDetailUI::RegisterWithWorkshop() {
    if (IsSelectingToSellOrCraft() || IsLocking()) {
        const engine::Ref<engine::SceneObject> mark = _tfmSelectingIconToSellOrCraft;
        // The callback lets the workshop take the mark off this tile again after the registration.
        mGearWorkShopUI->RegisterGearToSellOrCraft(mUsingGearInfoForThisUI, Object().Position(),
                                                   engine::Callback<>(this, [mark] { SetShown(mark, false); }));
    } else {
        mGearWorkShopUI->RemoveGearFromCollectionsOfGearsThatWillBeSelledOrCrafted(mUsingGearInfoForThisUI);
    }
}

void Zorvan3D_GearDetailUI::OnClickOnThisUI() {
    CheckNewWeaponStatus();
    if (mIsDragging || _isUsedForBackpack || !Zorvan3D_GameUtils::IsValidForGearInfo(mUsingGearInfoForThisUI)) return;
    CacheHeavyComponents();
    // Tested before the workshop flag, so a tile with both flags set behaves as a craft slot and
    // gives its gear back instead of toggling a mark.
    if (_isUsedForGearWillBeCraftedOfWorkShopUI) {
        mGearWorkShopUI->UnSelectedForGearDetailUI(mUsingGearInfoForThisUI);
        mGearWorkShopUI->RemoveGearFromCollectionsOfGearsThatWillBeSelledOrCrafted(mUsingGearInfoForThisUI);
        return;
    }
    if (_isUsedForWorkshopUI) {
        if (!_tfmSelectingIconToSellOrCraft) return;
        // A tap toggles: an unmarked tile gets the mark and a marked one loses it, while a locked
        // tile never gains it.
        _tfmSelectingIconToSellOrCraft->SetActive(!IsSelectingToSellOrCraft() && !IsLocking());
        RegisterWithWorkshop();
        return;
    }
    const auto bubble =
        Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_ConfirmUseOrRemoveGearPopup>(true, true);
    bubble->Object().SetPosition(Object().Position());
    bubble->SetGearDetailUINeedToFollow(&Object());
    bubble->Setup(mUsingGearInfoForThisUI, true);
}

// Sets the selection to a given state where a tap would toggle it, under the same guards against
// drags, backpack slots and invalid gears.
void Zorvan3D_GearDetailUI::ControlSelectStateOfThisGearToSell(bool isSelecting) {
    if (mIsDragging || _isUsedForBackpack || !Zorvan3D_GameUtils::IsValidForGearInfo(mUsingGearInfoForThisUI) ||
        !_tfmSelectingIconToSellOrCraft) {
        return;
    }
    CacheHeavyComponents();
    // Selecting a tile that is already marked or locked stops here, which keeps the same gear from
    // being registered twice.
    if (isSelecting && (IsSelectingToSellOrCraft() || IsLocking())) return;
    _tfmSelectingIconToSellOrCraft->SetActive(isSelecting);
    RegisterWithWorkshop();
}

void Zorvan3D_GearDetailUI::OnRunAnimation_PointerDown() {
    PressItem(Object(), _tfmContainer, _audioClipForClicking);
}

void Zorvan3D_GearDetailUI::OnRunAnimation_PointerUp() {
    ReleaseItem(_tfmContainer);
}

void Zorvan3D_GearDetailUI::SetScrollViewForOverrideDragEvent(engine::Ref<engine::ScrollView> scrollRect) {
    mScrollRectOfInventory = scrollRect;
    // The companion is looked up once here, so that drag events need no component search of their
    // own.
    if (scrollRect)
        mComponentOfScrollRectOfInventory = scrollRect->GetComponent<Zorvan3D_AllowScrollingMainScreenUIs>();
}

void Zorvan3D_GearDetailUI::SetScrollRectOfGearWorkShopUIOverrideDragEvent(engine::Ref<engine::ScrollView> scrollRect) {
    mScrollRectOfGearWorkShopUI = scrollRect;
}

engine::Vector2 Zorvan3D_GearDetailUI::GetSizeDeltaOfRectTransform() const {
    const auto rectangle = GetComponent<engine::RectTransform>();
    return rectangle ? rectangle->Size() : engine::Vector2(UNMEASURED_SIZE);
}

void Zorvan3D_GearDetailUI::OnBeginDrag(const engine::PointerEvent& event) {
    // Raised before the branch so that it covers both places; taps and selection are ignored until
    // OnEndDrag lowers it.
    mIsDragging = true;
    // The workshop's list has no companion component stored, hence the null; the three drag
    // handlers must choose the same target, or a list would get a begin without its end.
    if (_isUsedForWorkshopUI) return ForwardDrag(DragPhase::Begin, event, mScrollRectOfGearWorkShopUI, nullptr);
    ForwardDrag(DragPhase::Begin, event, mScrollRectOfInventory, mComponentOfScrollRectOfInventory);
}

void Zorvan3D_GearDetailUI::OnDrag(const engine::PointerEvent& event) {
    if (_isUsedForWorkshopUI) return ForwardDrag(DragPhase::Move, event, mScrollRectOfGearWorkShopUI, nullptr);
    ForwardDrag(DragPhase::Move, event, mScrollRectOfInventory, mComponentOfScrollRectOfInventory);
}

void Zorvan3D_GearDetailUI::OnEndDrag(const engine::PointerEvent& event) {
    mIsDragging = false;
    if (_isUsedForWorkshopUI) return ForwardDrag(DragPhase::End, event, mScrollRectOfGearWorkShopUI, nullptr);
    ForwardDrag(DragPhase::End, event, mScrollRectOfInventory, mComponentOfScrollRectOfInventory);
}

}  // namespace Zorvan3D::inline UI
