#include "home/inventory/inventory_ui.h"

#include <algorithm>
#include <limits>

#include "core/flow/game_manager.h"
#include "core/items/gear_manager.h"
#include "core/items/weapon_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/utils/screen_geometry.h"
#include "core/utils/widgets.h"
#include "economy/tutorial/ui_tutorial.h"
#include "engine/base/text.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tweens.h"
#include "home/heroes/heroes_ui.h"
#include "home/inventory/gear_detail_ui.h"
#include "home/inventory/resource_detail_ui.h"
#include "home/inventory/weapon_detail_ui.h"
#include "home/item_popups/compare_weapon_popup_ui.h"
#include "home/item_popups/get_more_slots_popup.h"
#include "home/salvage/salvage_popup_ui.h"
#include "home/screen/main_screen_ui.h"
#include "home/workshop/gear_workshop_ui.h"
#include "ui/animation/move_animation_ui.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/event_trigger_extensions.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/show.h"
#include "ui/widgets/text_effect.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_InventoryUI);

namespace {

// The top inset of the list on a 19.5:9 screen, which is 1.21875 times as tall as 16:9.
constexpr float PUSH_UP_AT_TALLEST = 110.f;
constexpr float TALLEST_RATIO = 1.21875f;
constexpr float LIST_MOVE_SECONDS = 0.3f;

using Events = engine::PointerEventKind;

// In pixels from the foot of the screen.
std::pair<float, float> ScreenBottomAndHeight(const engine::RectTransform& rectangle) {
    const auto corners = rectangle.WorldCorners();
    const float bottom = engine::Canvas::ScreenPointOf(rectangle.Object(), corners[0]).y;
    return {bottom, engine::Canvas::ScreenPointOf(rectangle.Object(), corners[1]).y - bottom};
}

}  // namespace

void Zorvan3D_InventoryUI::InventoryUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _inventoryUIKind, _tfmInventoryUI, _tfmBackground);
}

void Zorvan3D_InventoryUI::WeaponDetailIcon::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _amountStars, _spriteForWeaponDetailIcon);
}

void Zorvan3D_InventoryUI::GearDetailIcon::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _amountStars, _spriteForGearDetailIcon);
}

Zorvan3D_InventoryUI::Zorvan3D_InventoryUI()
    : _scaleRatio(0.8f, 0.8f, 0.8f), _animationDurations(0.1f), _fadeRatio(0.88f) {}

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

void Zorvan3D_InventoryUI::Check(const engine::Report& report) const {
    for (const InventoryUIKind kind : {InventoryUIKind::Weapon, InventoryUIKind::Resource, InventoryUIKind::Gear}) {
        report.Require(std::ranges::any_of(
                           _listInventoryUIs,
                           [&](const InventoryUI& tab) { return tab._inventoryUIKind == kind && tab._tfmInventoryUI; }),
                       "the inventory needs a tab with a panel for each of Weapon, Resource and Gear");
    }
    report.Require(_spriteForEmptyGearDetailUI.size() == engine::ValuesOf<GearKind>().size(),
                   "the inventory needs one empty-gear sprite for each gear kind");
    for (const EquipWeaponDetailUI& slot : _listEquipWeaponDetailUIs) {
        report.Require(slot._weaponDetailUI && slot._weaponDetailUI->IsUsedForBackpackWeapon(),
                       "a weapon slot's card leaves taps to the slot: set its '_isUsedForBackpackWeapon'");
    }
    for (const EquipGearDetailUI& slot : _listEquipGearDetailUIs) {
        report.Require(slot._gearDetailUI && slot._gearDetailUI->IsUsedForBackpack(),
                       "a gear slot's tile leaves taps to the slot: set its '_isUsedForBackpack'");
    }
}

int Zorvan3D_InventoryUI::UsingIndexOfBackpack() const {
    return mGameManager ? mGameManager->CurrentIndexOfBackpack() : 0;
}

void Zorvan3D_InventoryUI::SetUsingIndexOfBackpack(int backpack) {
    if (mGameManager) mGameManager->SetCurrentIndexOfBackpack(backpack);
}

void Zorvan3D_InventoryUI::OnCreate() {
    for (const InventoryUI& tab : _listInventoryUIs) mDicContainsInventories.try_emplace(tab._inventoryUIKind, tab);
    SetShown(_tempWeaponDetailUI, false);
    SetShown(_tempGearDetailUI, false);
}

void Zorvan3D_InventoryUI::OnFirstFrame() {
    TakeManagers();
    mMainScreenUI = engine::Find<Zorvan3D_MainScreenUI>();
    mCurrentInventoryUIKind = InventoryUIKind::Weapon;
    // A drag that starts on a slot scrolls the page, or turns it, like one on the list.
    for (const EquipWeaponDetailUI& slot : _listEquipWeaponDetailUIs) {
        if (slot._weaponDetailUI) slot._weaponDetailUI->SetScrollViewForOverrideDragEvent(_listViewOfInventory);
    }
    for (const EquipGearDetailUI& slot : _listEquipGearDetailUIs) {
        if (slot._gearDetailUI) slot._gearDetailUI->SetScrollViewForOverrideDragEvent(_listViewOfInventory);
    }
    RegisterListeners();
    Setup();
    CalculatePaddingOfVerticalLayoutGroupForContentOfListView();
}

void Zorvan3D_InventoryUI::TakeManagers() {
    if (!mSaveAndLoadDataManager) mSaveAndLoadDataManager = Zorvan3D_SaveAndLoadDataManager::Instance;
    if (!mWeaponManager) mWeaponManager = Zorvan3D_WeaponManager::Instance;
    if (!mGearManager) mGearManager = Zorvan3D_GearManager::Instance;
    if (!mGameManager) mGameManager = Zorvan3D_GameManager::Instance;
}

void Zorvan3D_InventoryUI::RegisterListeners() {
    using namespace Zorvan3D_EventTriggerExtensions;
    for (const BackpackSwitchButton& button : _listBackpackSwitchButtons) {
        if (button._eventTriggerSwitchBackpack) {
            button._eventTriggerSwitchBackpack->On(Events::Click)
                .Add(this, [this, button](const engine::PointerEvent&) { OnClickBackpackButton(button); });
        }
    }
    OnClick(_btnSalvage, this, &Zorvan3D_InventoryUI::OnSalvage);
    OnClick(_btnWorkshop, this, &Zorvan3D_InventoryUI::OnWorkshop);
    OnClick(_btnMoreSlots, this, &Zorvan3D_InventoryUI::OnGetMoreSlots);
    OnClick(_btnShowDetailsCP, this, &Zorvan3D_InventoryUI::OnShowDetailsForTotalCP);
    const std::pair<engine::Ref<engine::EventTrigger>, InventoryUIKind> tabs[] = {
        {_btnShowListOwningWeapons, InventoryUIKind::Weapon},
        {_btnShowListResources, InventoryUIKind::Resource},
        {_btnShowListGears, InventoryUIKind::Gear}};
    for (const auto& [trigger, kind] : tabs) {
        if (!trigger) continue;
        const engine::Ref<engine::SceneObject> button = &trigger->Object();
        trigger->On(Events::Click).Add(this, [this, kind](const engine::PointerEvent&) { OnShowInventoryUI(kind); });
        trigger->On(Events::Down).Add(this, [this, kind, button](const engine::PointerEvent&) {
            OnRunAnimation_PointerDown(kind, button);
        });
        trigger->On(Events::Up).Add(this, [this, kind, button](const engine::PointerEvent&) {
            OnRunAnimation_PointerUp(kind, button);
        });
    }
    for (const EquipWeaponDetailUI& slot : _listEquipWeaponDetailUIs) {
        if (!slot._eventTriggerClickOnWeaponDetailsUI) continue;
        const WeaponBackpackSlot backpackSlot = slot._weaponBackpackSlot;
        slot._eventTriggerClickOnWeaponDetailsUI->On(Events::Click)
            .Add(this, [this, backpackSlot](const engine::PointerEvent&) { OnClickBackpackSlot(backpackSlot, true); });
    }
    for (const EquipGearDetailUI& slot : _listEquipGearDetailUIs) {
        if (!slot._eventTriggerClickOnGearDetailsUI) continue;
        const WeaponBackpackSlot backpackSlot = slot._backpackSlot;
        slot._eventTriggerClickOnGearDetailsUI->On(Events::Click)
            .Add(this, [this, backpackSlot](const engine::PointerEvent&) { OnClickBackpackSlot(backpackSlot, false); });
    }
}

void Zorvan3D_InventoryUI::RemoveListeners() {
    const auto removeAll = [this](engine::Ref<engine::EventTrigger> trigger) {
        if (!trigger) return;
        for (const Events kind : {Events::Down, Events::Up, Events::Click}) trigger->On(kind).RemoveAll(this);
    };
    for (const BackpackSwitchButton& button : _listBackpackSwitchButtons) removeAll(button._eventTriggerSwitchBackpack);
    for (const auto& trigger : {_btnShowListOwningWeapons, _btnShowListResources, _btnShowListGears})
        removeAll(trigger);
    for (const EquipWeaponDetailUI& slot : _listEquipWeaponDetailUIs)
        removeAll(slot._eventTriggerClickOnWeaponDetailsUI);
    for (const EquipGearDetailUI& slot : _listEquipGearDetailUIs) removeAll(slot._eventTriggerClickOnGearDetailsUI);
    for (const auto& button : {_btnSalvage, _btnWorkshop, _btnMoreSlots, _btnShowDetailsCP}) {
        if (button) button->OnClick().RemoveAll(this);
    }
}

void Zorvan3D_InventoryUI::Setup() {
    TakeManagers();
    if (mGameManager) mGameManager->ClearDataOfTrialWeapon();
    SetupWeaponInventoryUI();
    SetupResourceInventoryUI();
    SetupGearInventoryUI();
    OnShowInventoryUI(mCurrentInventoryUIKind);
    if (mSaveAndLoadDataManager) OnSwitchBackpack(mSaveAndLoadDataManager->GetIndexOfUsingBackpack());
    ShowOffWeapon(true, nullptr);
    RefreshContentOfInventoryListView();
}

void Zorvan3D_InventoryUI::SetupWeaponInventoryUI() {
    if (!mSaveAndLoadDataManager) return;
    mListOwningWeapons.clear();
    const auto tab = mDicContainsInventories.find(InventoryUIKind::Weapon);
    if (tab != mDicContainsInventories.end() && tab->second._tfmInventoryUI && _templateWeaponDetailUI &&
        mWeaponManager) {
        const auto& owned = mWeaponManager->GetCollectionOwnedWeapons();
        for (const Zorvan3D_WeaponInfo& weapon : owned) {
            if (!Zorvan3D_GameUtils::IsValidForWeaponInfo(weapon)) continue;
            mListOwningWeapons.push_back(weapon);
            if (mListDetailUIForOwningWeapons.size() >= owned.size()) continue;
            const auto card = engine::Instantiate(_templateWeaponDetailUI, {.parent = tab->second._tfmInventoryUI});
            card->Object().SetActive(false);
            card->Object().SetName(engine::Format("Weapon{}", mListDetailUIForOwningWeapons.size()));
            card->SetScrollViewForOverrideDragEvent(_listViewOfInventory);
            mListDetailUIForOwningWeapons.push_back(card);
        }
    }
    for (const auto& card : mListDetailUIForOwningWeapons) card->Object().SetActive(false);
    const Zorvan3D_SaveAndLoadDataManager& save = *mSaveAndLoadDataManager;
    std::ranges::sort(mListOwningWeapons, [&](const Zorvan3D_WeaponInfo& a, const Zorvan3D_WeaponInfo& b) {
        const int starsA = a.WeaponConfiguration()->AmountStars();
        const int starsB = b.WeaponConfiguration()->AmountStars();
        if (starsA != starsB) return starsA > starsB;
        return save.GetWeaponUpgradeLevel(a.WeaponID()) > save.GetWeaponUpgradeLevel(b.WeaponID());
    });
}

void Zorvan3D_InventoryUI::SetupGearInventoryUI() {
    mListOwningGears.clear();
    const auto tab = mDicContainsInventories.find(InventoryUIKind::Gear);
    if (tab != mDicContainsInventories.end() && tab->second._tfmInventoryUI && _templateGearDetailUI && mGearManager) {
        const auto& owned = mGearManager->CollectionOwnedGears();
        for (const Zorvan3D_GearInfo& gear : owned) {
            if (!Zorvan3D_GameUtils::IsValidForGearInfo(gear)) continue;
            mListOwningGears.push_back(gear);
            if (mListDetailUIForOwningGears.size() >= owned.size()) continue;
            const auto tile = engine::Instantiate(_templateGearDetailUI, {.parent = tab->second._tfmInventoryUI});
            tile->Object().SetActive(false);
            tile->Object().SetName(engine::Format("Gear{}", mListDetailUIForOwningGears.size()));
            tile->SetScrollViewForOverrideDragEvent(_listViewOfInventory);
            mListDetailUIForOwningGears.push_back(tile);
        }
    }
    for (const auto& tile : mListDetailUIForOwningGears) tile->Object().SetActive(false);
    std::ranges::sort(mListOwningGears, [](const Zorvan3D_GearInfo& a, const Zorvan3D_GearInfo& b) {
        return a.GearConfigurations()->GearStar() > b.GearConfigurations()->GearStar();
    });
}

void Zorvan3D_InventoryUI::SetupResourceInventoryUI() {
    if (!mSaveAndLoadDataManager) mSaveAndLoadDataManager = Zorvan3D_SaveAndLoadDataManager::Instance;
    if (!mSaveAndLoadDataManager) return;
    for (const auto& tile : _listResourceDetailUIs) {
        if (tile) tile->Setup(mSaveAndLoadDataManager->GetAmountCurrencies(tile->CurrencyKind()));
    }
}

void Zorvan3D_InventoryUI::ShowListOwningWeapons() {
    if (!mSaveAndLoadDataManager) return;
    std::vector<std::string> equipped;
    for (const WeaponBackpackSlot slot : engine::ValuesOf<WeaponBackpackSlot>()) {
        equipped.push_back(mSaveAndLoadDataManager->GetIDOfUsingWeaponForBackpackSlot(slot, UsingIndexOfBackpack()));
    }
    std::size_t card = 0;
    for (const Zorvan3D_WeaponInfo& weapon : mListOwningWeapons) {
        if (std::ranges::find(equipped, weapon.WeaponID()) != equipped.end()) continue;
        if (card < mListDetailUIForOwningWeapons.size()) {
            const auto& detail = mListDetailUIForOwningWeapons[card];
            detail->Object().SetActive(true);
            const std::string& id = weapon.WeaponID();
            detail->Setup(weapon, mSaveAndLoadDataManager->GetWeaponUpgradeLevel(id),
                          weapon.WeaponConfiguration()->GetMaxUpgradeLevel(),
                          mSaveAndLoadDataManager->GetWeaponRankingLevel(id),
                          mSaveAndLoadDataManager->GetWeaponLimitBreakLevel(id));
        }
        ++card;
    }
    for (; card < mListDetailUIForOwningWeapons.size(); ++card)
        mListDetailUIForOwningWeapons[card]->Object().SetActive(false);
}

void Zorvan3D_InventoryUI::ShowListOwningGears() {
    if (!mSaveAndLoadDataManager) return;
    std::vector<std::string> equipped;
    for (const WeaponBackpackSlot slot : engine::ValuesOf<WeaponBackpackSlot>()) {
        equipped.push_back(mSaveAndLoadDataManager->GetIDOfUsingGearForBackpackSlot(slot, UsingIndexOfBackpack()));
    }
    std::size_t tile = 0;
    for (const Zorvan3D_GearInfo& gear : mListOwningGears) {
        if (std::ranges::find(equipped, gear.GearID()) != equipped.end()) continue;
        if (tile < mListDetailUIForOwningGears.size()) {
            mListDetailUIForOwningGears[tile]->Object().SetActive(true);
            mListDetailUIForOwningGears[tile]->Setup(gear, false);
        }
        ++tile;
    }
    for (; tile < mListDetailUIForOwningGears.size(); ++tile)
        mListDetailUIForOwningGears[tile]->Object().SetActive(false);
}

void Zorvan3D_InventoryUI::RefreshBothLists() {
    ShowListOwningWeapons();
    ShowListOwningGears();
}

void Zorvan3D_InventoryUI::OnShowInventoryUI(InventoryUIKind inventoryUIKind) {
    if (mIsReplacingWeaponOrGearForBackpack) return;
    mCurrentInventoryUIKind = inventoryUIKind;
    PlaySelectUISound();
    SetShown(_btnMoreSlots, inventoryUIKind != InventoryUIKind::Resource);
    for (const auto& [kind, tab] : mDicContainsInventories) {
        if (kind == InventoryUIKind::HeroDetail) continue;
        SetShown(tab._tfmInventoryUI, kind == inventoryUIKind);
        SetShown(tab._tfmBackground, kind == inventoryUIKind);
    }
    SetShown(_tfmButtonIconForShowingListOwningWeapons, inventoryUIKind == InventoryUIKind::Weapon);
    SetShown(_tfmButtonIconForShowingListResource, inventoryUIKind == InventoryUIKind::Resource);
    SetShown(_tfmButtonIconForShowingListGears, inventoryUIKind == InventoryUIKind::Gear);
    SetShown(_btnWorkshop, inventoryUIKind == InventoryUIKind::Gear);
    SetShown(_btnSalvage, inventoryUIKind == InventoryUIKind::Weapon);
    for (const EquipWeaponDetailUI& slot : _listEquipWeaponDetailUIs) {
        SetShown(slot._weaponDetailUI, inventoryUIKind != InventoryUIKind::Gear);
    }
    for (const EquipGearDetailUI& slot : _listEquipGearDetailUIs) {
        SetShown(slot._gearDetailUI, inventoryUIKind == InventoryUIKind::Gear);
    }
    UpdateTextAmountSlotsForWeaponInventory(0, false, false);
    HideComparePopup();
}

void Zorvan3D_InventoryUI::HideComparePopup() const {
    if (const auto popups = Zorvan3D_PopupManager::Instance) popups->HidePopup<Zorvan3D_CompareWeaponPopupUI>();
}

engine::Ref<engine::SceneObject> Zorvan3D_InventoryUI::SelectedTabIconOf(InventoryUIKind kind) const {
    switch (kind) {
        case InventoryUIKind::Weapon:
            return _tfmButtonIconForShowingListOwningWeapons;
        case InventoryUIKind::Resource:
            return _tfmButtonIconForShowingListResource;
        case InventoryUIKind::Gear:
            return _tfmButtonIconForShowingListGears;
        case InventoryUIKind::HeroDetail:
            return nullptr;
    }
    return nullptr;
}

void Zorvan3D_InventoryUI::OnRunAnimation_PointerDown(InventoryUIKind kind, engine::Ref<engine::SceneObject> button) {
    const auto icon = SelectedTabIconOf(kind);
    if (!button || (icon && icon->IsActive())) return;
    engine::CompleteTweens(button);
    engine::TweenScale(button, button->LocalScale() * _scaleRatio, _animationDurations);
    if (const auto image = button->GetComponent<engine::Image>()) {
        engine::CompleteTweens(image);
        engine::TweenAlpha(image, image->Alpha() * _fadeRatio, _animationDurations);
    }
    Zorvan3D_GameUtils::RecalculateRaycastPadding(*button, {_scaleRatio.x, _scaleRatio.y}, true);
}

void Zorvan3D_InventoryUI::OnRunAnimation_PointerUp(InventoryUIKind kind, engine::Ref<engine::SceneObject> button) {
    const auto icon = SelectedTabIconOf(kind);
    if (!button || (icon && icon->IsActive())) return;
    engine::CompleteTweens(button);
    engine::TweenScale(button, button->LocalScale() / _scaleRatio, _animationDurations);
    if (const auto image = button->GetComponent<engine::Image>()) {
        engine::CompleteTweens(image);
        engine::TweenAlpha(image, image->Alpha() / _fadeRatio, _animationDurations);
    }
    Zorvan3D_GameUtils::RecalculateRaycastPadding(*button, {_scaleRatio.x, _scaleRatio.y}, false);
}

void Zorvan3D_InventoryUI::UpdateTextAmountSlotsForWeaponInventory(int amountChangedSlots,
                                                                   bool isChangedForSlotsWillBuy,
                                                                   bool isUseTextEffect) {
    if (!_textAmountSlotsForWeaponOrGearInventory || !mSaveAndLoadDataManager) return;
    const bool isWeapon = mCurrentInventoryUIKind == InventoryUIKind::Weapon;
    if (!isWeapon && mCurrentInventoryUIKind != InventoryUIKind::Gear) return;
    const int owned = static_cast<int>(isWeapon ? mListOwningWeapons.size() : mListOwningGears.size());
    const int limit = isWeapon ? mSaveAndLoadDataManager->GetAmountLimitSlotsForWeaponInventory()
                               : mSaveAndLoadDataManager->GetAmountLimitSlotsForGearInventory();
    if (!isUseTextEffect) {
        _textAmountSlotsForWeaponOrGearInventory->SetText(engine::Format("{}/{}", owned, limit));
        return;
    }
    const auto effect = _textAmountSlotsForWeaponOrGearInventory->GetComponent<Zorvan3D_TextEffect>();
    if (!effect) return;
    if (isChangedForSlotsWillBuy) {
        effect->UpdateText(limit, amountChangedSlots, true, "", engine::Format("{}/", owned));
    } else {
        effect->UpdateText(owned, amountChangedSlots, true, engine::Format("/{}", limit));
    }
}

void Zorvan3D_InventoryUI::OnSalvage() {
    if (mIsReplacingWeaponOrGearForBackpack) return;
    if (const auto popups = Zorvan3D_PopupManager::Instance) {
        if (const auto salvage = popups->ShowAndGetPopupComponent<Zorvan3D_SalvagePopupUI>()) {
            salvage->Setup(mListOwningWeapons);
        }
        HideComparePopup();
    }
    PlaySelectUISound();
    ReleaseScrollViewOfInventory();
}

void Zorvan3D_InventoryUI::OnWorkshop() {
    PlaySelectUISound();
    const auto popups = Zorvan3D_PopupManager::Instance;
    if (!popups) return;
    if (const auto workshop = popups->ShowAndGetPopupComponent<Zorvan3D_GearWorkshopUI>()) {
        workshop->Setup(mListOwningGears);
    }
    if (mMainScreenUI) mMainScreenUI->TurnOnOrTurnOffCameraViewHeroModelUI(false);
}

// The popup is filled before it shows, so that it never opens for no list at all. The owned count goes over whole, as
// a list may hold far more than 255 items.
void Zorvan3D_InventoryUI::OnGetMoreSlots() {
    if (mIsReplacingWeaponOrGearForBackpack) return;
    const auto popups = Zorvan3D_PopupManager::Instance;
    if (!popups || popups->IsShowingForPopup<Zorvan3D_GetMoreSlotsPopup>()) return;
    const auto slots = popups->ShowAndGetPopupComponent<Zorvan3D_GetMoreSlotsPopup>(false);
    if (!slots) return;
    if (IsShowingForListWeapons()) {
        slots->Setup(true, static_cast<int>(mListOwningWeapons.size()));
    } else if (IsShowingForListGears()) {
        slots->Setup(false, static_cast<int>(mListOwningGears.size()));
    } else {
        return;
    }
    slots->Object().SetActive(true);
}

void Zorvan3D_InventoryUI::OnShowDetailHero() {
    OnShowInventoryUI(InventoryUIKind::Weapon);
    if (mSaveAndLoadDataManager) OnSwitchBackpack(mSaveAndLoadDataManager->GetIndexOfUsingBackpack());
    if (_rtfmContentOfListView) {
        _rtfmContentOfListView->SetAnchoredPosition({_rtfmContentOfListView->AnchoredPosition().x, 0.f});
    }
    SetupAnimationToShowOnInventory(false);
    if (const auto heroes = engine::Find<Zorvan3D_HeroesUI>()) heroes->ShowDetailHero();
    if (mMainScreenUI) mMainScreenUI->OnShowSettingButtonsOnHeader(false);
    TurnOnOrTurnOffGadgetGear(false);
}

void Zorvan3D_InventoryUI::SetupAnimationToShowOnInventory(bool isShow) {
    for (const auto& panel : _moveAnimationUIList) {
        if (!panel) continue;
        if (isShow) {
            panel->DoAnchorToStartPosition();
        } else {
            panel->DoAnchorToNewPosition();
        }
    }
}

void Zorvan3D_InventoryUI::UpdateDataWeaponShowInUI(const std::string& weaponID) {
    if (weaponID.empty()) return;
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

// The list's tabs go while comparing, which gives them back: the popup's ribbon would lie over them on a short screen.
void Zorvan3D_InventoryUI::RepositionForShowComparePopup() {
    ResetContentLocalPositionForListViewOfInventory();
    LiftHeroAreaOutOfView();
    if (_listViewOfInventory) _listViewOfInventory->SetVertical(false);
    for (const auto& tab : {_btnShowListOwningWeapons, _btnShowListResources, _btnShowListGears}) SetShown(tab, false);
}

// The hero heads the list, and the compare popup covers its lower half: the backpack's row of buttons goes to the top
// of the view, so that its slots stand above the popup, to be tapped.
void Zorvan3D_InventoryUI::LiftHeroAreaOutOfView() {
    if (!_rtfmContentOfListView || _listBackpackSwitchButtons.empty()) return;
    const auto& firstButton = _listBackpackSwitchButtons.front()._eventTriggerSwitchBackpack;
    const auto buttonRect = firstButton ? firstButton->Object().GetComponent<engine::RectTransform>() : nullptr;
    if (!buttonRect) return;
    RefreshContentOfInventoryListView();
    auto& content = _rtfmContentOfListView->Object();
    const float scale = content.WorldScale().y;
    if (scale <= 0.f) return;
    constexpr int TOP_LEFT = 1;
    const float lift =
        (_rtfmContentOfListView->WorldCorners()[TOP_LEFT].y - buttonRect->WorldCorners()[TOP_LEFT].y) / scale;
    if (lift > 0.f) content.SetLocalPosition(content.LocalPosition() + engine::Vector3{0.f, lift, 0.f});
}

void Zorvan3D_InventoryUI::ShowWeaponInventoryUI(bool isShow) {
    const auto tab = mDicContainsInventories.find(InventoryUIKind::Weapon);
    if (tab != mDicContainsInventories.end()) SetShown(tab->second._tfmInventoryUI, isShow);
    SetShown(_btnMoreSlots, isShow);
}

void Zorvan3D_InventoryUI::ReleaseScrollViewOfInventory() {
    if (_listViewOfInventory) _listViewOfInventory->SetVertical(true);
    for (const auto& tab : {_btnShowListOwningWeapons, _btnShowListResources, _btnShowListGears}) SetShown(tab, true);
}

void Zorvan3D_InventoryUI::ChangeListViewPosition_AxisY(float distanceChange) {
    if (!_listViewOfInventory || !_rtfmContentOfListView) return;
    mListViewMove.Kill();
    const engine::Ref<engine::SceneObject> content = &_rtfmContentOfListView->Object();
    mListViewMove = engine::TweenLocalPosition(content, engine::Axis::Y, content->LocalPosition().y + distanceChange,
                                               LIST_MOVE_SECONDS);
}

namespace {

engine::Rect ScreenRectOf(const engine::RectTransform& rect) {
    engine::Vector2 low(std::numeric_limits<float>::max());
    engine::Vector2 high(std::numeric_limits<float>::lowest());
    for (const engine::Vector3& corner : rect.WorldCorners()) {
        const engine::Vector2 point = engine::Canvas::ScreenPointOf(rect.Object(), corner);
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return engine::Rect::Between(low, high);
}

}  // namespace

engine::Rect Zorvan3D_InventoryUI::VisibleAreaOfList() const {
    const auto view = _listViewOfInventory ? _listViewOfInventory->GetComponent<engine::RectTransform>() : nullptr;
    engine::Rect area =
        view ? ScreenRectOf(*view) : engine::Rect::Between({}, engine::Vector2(engine::CurrentDevice().ScreenSize()));
    if (!_rtfmCoverAtFootOfList || !_rtfmCoverAtFootOfList->Object().IsActiveInHierarchy()) return area;
    // The cover lies at the foot of the list, whichever way the screen's pixels run: the list shows up to its edge.
    const engine::Rect cover = ScreenRectOf(*_rtfmCoverAtFootOfList);
    if (cover.Center().y > area.Center().y) {
        const float edge = std::clamp(cover.Min().y, area.Min().y, area.Max().y);
        return engine::Rect::Between(area.Min(), {area.Max().x, edge});
    }
    const float edge = std::clamp(cover.Max().y, area.Min().y, area.Max().y);
    return engine::Rect::Between({area.Min().x, edge}, area.Max());
}

// Back to the top of the list: the backpack in view, at rest, whether or not the list scrolls just now.
void Zorvan3D_InventoryUI::ResetContentLocalPositionForListViewOfInventory() {
    if (!_listViewOfInventory || !_rtfmContentOfListView) return;
    mListViewMove.Kill();
    _listViewOfInventory->SetVerticalPosition(1.f);
}

void Zorvan3D_InventoryUI::ScrollListViewOfInventoryToShow(const engine::SceneObject& card, float reachBelow,
                                                           float clearLine) {
    if (!_listViewOfInventory || !_rtfmContentOfListView) return;
    mListViewMove.Kill();
    RefreshContentOfInventoryListView();
    const float travel = _listViewOfInventory->VerticalTravel();
    const float middle = engine::Canvas::ScreenPointOf(card, card.Position()).y;
    const float lowest =
        std::min(ScreenBottomAndHeight(*card.GetComponent<engine::RectTransform>()).first, middle - reachBelow);
    if (travel <= 0.f || lowest >= clearLine) return;
    const engine::RectTransform& view = _listViewOfInventory->Rectangle();
    const float pixelsToAUnit = ScreenBottomAndHeight(view).second / view.Size().y;
    const float fraction = _listViewOfInventory->VerticalPosition() - (clearLine - lowest) / (travel * pixelsToAUnit);
    _listViewOfInventory->SetVerticalPosition(std::max(fraction, 0.f));
}

void Zorvan3D_InventoryUI::RefreshContentOfInventoryListView() {
    if (_rtfmContentOfListView) engine::Layout::RebuildNow(_rtfmContentOfListView->Object());
}

engine::Ref<Zorvan3D_WeaponDetailUI> Zorvan3D_InventoryUI::GetFirstWeaponDetailUI() const {
    return mListDetailUIForOwningWeapons.empty() ? nullptr : mListDetailUIForOwningWeapons.front();
}

bool Zorvan3D_InventoryUI::IsShowingForListWeapons() const {
    const auto tab = mDicContainsInventories.find(InventoryUIKind::Weapon);
    return tab != mDicContainsInventories.end() && tab->second._tfmInventoryUI &&
           tab->second._tfmInventoryUI->IsActive();
}

bool Zorvan3D_InventoryUI::IsShowingForListGears() const {
    const auto tab = mDicContainsInventories.find(InventoryUIKind::Gear);
    return tab != mDicContainsInventories.end() && tab->second._tfmInventoryUI &&
           tab->second._tfmInventoryUI->IsActive();
}

engine::Ref<engine::Sprite> Zorvan3D_InventoryUI::GetSpriteForWeaponDetailIcon(int amountStars) const {
    const auto found = std::ranges::find(_listWeaponDetailIcons, amountStars, &WeaponDetailIcon::_amountStars);
    return found == _listWeaponDetailIcons.end() ? nullptr : found->_spriteForWeaponDetailIcon;
}

engine::Ref<engine::Sprite> Zorvan3D_InventoryUI::GetSpriteForGearDetailIcon(int amountStars) const {
    const auto found = std::ranges::find(_listGearDetailIcons, amountStars, &GearDetailIcon::_amountStars);
    return found == _listGearDetailIcons.end() ? nullptr : found->_spriteForGearDetailIcon;
}

engine::Ref<engine::Sprite> Zorvan3D_InventoryUI::GetSpriteForEmpltyGearDetailUI(GearKind gearKind) const {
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
    if (const auto sound = Zorvan3D_SoundManager::Instance) {
        sound->Play2DEffectSound(sound->_audioClipSelectUI, Object().Position());
    }
}

void Zorvan3D_InventoryUI::CalculatePaddingOfVerticalLayoutGroupForContentOfListView() {
    const float ratio = Zorvan3D_GameUtils::GetRatioSreenSizeCompareToDefaultScreenSize();
    if (!_rtfmContentOfListView || ratio <= 1.f) return;
    const auto group = _rtfmContentOfListView->GetComponent<engine::LayoutGroup>();
    if (!group) return;
    const float pushUp = ratio * PUSH_UP_AT_TALLEST / TALLEST_RATIO;
    engine::Insets padding = group->Padding();
    padding.top = static_cast<float>(static_cast<int>(pushUp));
    group->SetPadding(padding);
    for (const auto& rectangle : _listUINeedToControllingPushUp) {
        if (rectangle)
            rectangle->SetAnchoredPosition(rectangle->AnchoredPosition() + engine::Vector2(0.f, pushUp * 0.5f));
    }
}

}  // namespace Zorvan3D::inline UI
