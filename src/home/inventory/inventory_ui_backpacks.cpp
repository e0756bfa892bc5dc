#include <algorithm>

#include "core/flow/game_manager.h"
#include "core/items/gear_manager.h"
#include "core/items/weapon_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/collider_2d.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/text.h"
#include "home/heroes/heroes_ui.h"
#include "home/inventory/gear_detail_ui.h"
#include "home/inventory/inventory_ui.h"
#include "home/inventory/weapon_detail_ui.h"
#include "home/item_popups/compare_weapon_popup_ui.h"
#include "home/item_popups/confirm_upgrade_or_use_weapon_popup.h"
#include "home/item_popups/confirm_use_or_remove_gear_popup.h"
#include "ui/animation/move_animation_ui.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/warning_popup.h"
#include "ui/widgets/screen_point.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr float FLY_TO_WAITING_PLACE_SECONDS = 0.16f;
constexpr float FLY_INTO_SLOT_SECONDS = 0.2f;
constexpr float SETTLE_SECONDS = 0.2f;
constexpr float WIGGLE_DEGREES = 1.8f;
constexpr float WIGGLE_SECONDS = 0.1f;
constexpr float POP_IN_STAGGER = 0.05f;
constexpr float POP_IN_SECONDS = 0.125f;
constexpr float SLOT_CARD_SCALE = 0.98f;
const engine::Color CURRENT_BACKPACK_LABEL = engine::Color::FromHex("#FFD600").value_or(engine::Color::YELLOW);

}  // namespace

void Zorvan3D_InventoryUI::BackpackSwitchButton::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _eventTriggerSwitchBackpack, _indexOfBackpack, _tfmIconForSelectingThisBackpack,
                  _tfmLockBackpackIcon, _tfmLayerBackpackCount);
    fields.Need(_eventTriggerSwitchBackpack, _tfmIconForSelectingThisBackpack, _tfmLockBackpackIcon,
                _tfmLayerBackpackCount);
}

void Zorvan3D_InventoryUI::EquipWeaponDetailUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _eventTriggerClickOnWeaponDetailsUI, _weaponDetailUI, _weaponBackpackSlot);
    fields.Need(_eventTriggerClickOnWeaponDetailsUI, _weaponDetailUI);
}

void Zorvan3D_InventoryUI::EquipGearDetailUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _eventTriggerClickOnGearDetailsUI, _gearDetailUI, _backpackSlot, _gearKind);
    fields.Need(_eventTriggerClickOnGearDetailsUI, _gearDetailUI);
}

// `posSpawnWarningIfHasNotUnlocked` is the toast's point on the screen.
bool Zorvan3D_InventoryUI::IsUnlockedBackpackButton(int indexOfBackpack,
                                                    engine::Vector3 posSpawnWarningIfHasNotUnlocked,
                                                    bool isNeedToShowWarningIfBackpackHasNotUnlocked) const {
    if (indexOfBackpack == 0) return true;
    const UIName feature = indexOfBackpack == 1 ? UIName::BackpackLayout_1 : UIName::BackpackLayout_2;
    const bool isUnlocked = mGameManager->HasUnlockedForUI(feature);
    if (!isUnlocked && isNeedToShowWarningIfBackpackHasNotUnlocked) {
        Zorvan3D_WarningPopup::Show(engine::Format("Unlock at level {}", mGameManager->GetUnlockLevel(feature)),
                                    posSpawnWarningIfHasNotUnlocked, Zorvan3D_WarningPopup::USUAL_FONT_SIZE,
                                    {0.f, 125.f}, 1.4f);
    }
    return isUnlocked;
}

void Zorvan3D_InventoryUI::OnClickBackpackButton(const BackpackSwitchButton& button) {
    const engine::Vector3 point = ScreenPointOf(button._eventTriggerSwitchBackpack->Object());
    if (!IsUnlockedBackpackButton(button._indexOfBackpack, point, true)) return;
    OnSwitchBackpack(button._indexOfBackpack);
    DoAnimationForEquipWeaponDetailUIs();
    ShowOffWeapon(true, nullptr);
}

void Zorvan3D_InventoryUI::OnSwitchBackpack(int indexOfBackpack) {
    if (mIsReplacingWeaponOrGearForBackpack) return;
    mDicContainsUsingWeaponsForCurrentBackpack.clear();
    mDicContainsUsingGearsForCurrentBackpack.clear();
    SetUsingIndexOfBackpack(indexOfBackpack);
    LoadWeaponSlots(indexOfBackpack);
    LoadGearSlots(indexOfBackpack);
    ShowBackpackButtons(indexOfBackpack);
    SetupEquippedWeaponForTotalCPEffect(true);
    for (const auto& panel : _moveAnimationUIList) {
        panel->Restart();
    }
}

void Zorvan3D_InventoryUI::LoadWeaponSlots(int backpack) {
    for (const WeaponBackpackSlot slot : engine::ValuesOf<WeaponBackpackSlot>()) {
        const Zorvan3D_WeaponInfo weapon =
            mWeaponManager->GetWeaponInfo(mSaveAndLoadDataManager->GetIDOfUsingWeaponForBackpackSlot(slot, backpack));
        if (!weapon.WeaponID().empty()) mDicContainsUsingWeaponsForCurrentBackpack[slot] = weapon;
    }
    for (const EquipWeaponDetailUI& slot : _listEquipWeaponDetailUIs) {
        slot._weaponDetailUI->SetEmpty();
    }
    for (const EquipWeaponDetailUI& slot : _listEquipWeaponDetailUIs) {
        const auto entry = mDicContainsUsingWeaponsForCurrentBackpack.find(slot._weaponBackpackSlot);
        if (entry == mDicContainsUsingWeaponsForCurrentBackpack.end()) continue;
        const Zorvan3D_WeaponInfo& weapon = entry->second;
        if (!Zorvan3D_GameUtils::IsValidForWeaponInfo(weapon)) {
            slot._weaponDetailUI->SetEmpty();
            continue;
        }
        const std::string& id = weapon.WeaponID();
        slot._weaponDetailUI->Setup(weapon, mSaveAndLoadDataManager->GetWeaponUpgradeLevel(id),
                                    weapon.WeaponConfiguration()->GetMaxUpgradeLevel(),
                                    mSaveAndLoadDataManager->GetWeaponRankingLevel(id),
                                    mSaveAndLoadDataManager->GetWeaponLimitBreakLevel(id));
        // A weapon in a backpack is in use, however it got there: it is new no longer.
        slot._weaponDetailUI->CheckNewWeaponStatus();
    }
    if (IsShowingForListWeapons() || mDicContainsInventories.contains(InventoryUIKind::Weapon)) ShowListOwningWeapons();
}

void Zorvan3D_InventoryUI::LoadGearSlots(int backpack) {
    for (const WeaponBackpackSlot slot : engine::ValuesOf<WeaponBackpackSlot>()) {
        const Zorvan3D_GearInfo gear =
            mGearManager->GetGearInfo(mSaveAndLoadDataManager->GetIDOfUsingGearForBackpackSlot(slot, backpack));
        if (!gear.GearID().empty()) mDicContainsUsingGearsForCurrentBackpack[slot] = gear;
    }
    for (const EquipGearDetailUI& slot : _listEquipGearDetailUIs) {
        slot._gearDetailUI->SetEmpty();
    }
    if (mTfmGadgetGear) mTfmGadgetGear->Destroy();
    mTfmGadgetGear = nullptr;
    for (const EquipGearDetailUI& slot : _listEquipGearDetailUIs) {
        const auto entry = mDicContainsUsingGearsForCurrentBackpack.find(slot._backpackSlot);
        if (entry == mDicContainsUsingGearsForCurrentBackpack.end()) continue;
        const Zorvan3D_GearInfo& gear = entry->second;
        if (!Zorvan3D_GameUtils::IsValidForGearInfo(gear)) {
            slot._gearDetailUI->SetEmpty();
            continue;
        }
        slot._gearDetailUI->Setup(gear, false);
        slot._gearDetailUI->CheckNewWeaponStatus();
        const auto model = gear.GearConfigurations()->PrefabGearInGameplay();
        if (gear.GearConfigurations()->GearKind() == GearKind::Gadget) {
            mTfmGadgetGear = engine::Instantiate(model, {.parent = _tfmShowEquippingGadgetGear,
                                                         .position = _tfmShowEquippingGadgetGear->Position(),
                                                         .rotation = _tfmShowEquippingGadgetGear->Rotation()});
            mTfmGadgetGear->SetLayerOnActiveDescendants(engine::Layer::Named("Hero"));
        }
    }
    if (mDicContainsInventories.contains(InventoryUIKind::Gear)) ShowListOwningGears();
}

void Zorvan3D_InventoryUI::ShowBackpackButtons(int backpack) {
    for (const BackpackSwitchButton& button : _listBackpackSwitchButtons) {
        const bool isUnlocked = IsUnlockedBackpackButton(button._indexOfBackpack, {}, false);
        SetShown(button._tfmIconForSelectingThisBackpack, button._indexOfBackpack == backpack);
        SetShown(button._tfmLockBackpackIcon, !isUnlocked);
        SetShown(button._tfmLayerBackpackCount, isUnlocked);
        if (const auto label = button._tfmLayerBackpackCount->GetComponent<engine::Text>()) {
            label->SetColor(button._indexOfBackpack == backpack ? CURRENT_BACKPACK_LABEL : engine::Color::WHITE);
        }
    }
}

void Zorvan3D_InventoryUI::CheckAndShowUIForEquipWeaponForCurrentBackpack(
    const Zorvan3D_WeaponInfo& weaponInfo, engine::Vector3 posOfWeaponDetailsUINeedToEquip) {
    if (!Zorvan3D_GameUtils::IsValidForWeaponInfo(weaponInfo)) return;
    // One equip at a time: a second call while the first is under way would fill a second slot.
    if (mIsReplacingWeaponOrGearForBackpack) return;
    mIsSelectedToReplaceWeaponOrGearForBackpack = false;
    mIsReplacingWeaponOrGearForBackpack = true;
    const std::string& id = weaponInfo.WeaponID();
    const auto fillFloatingCard = [&] {
        _tempWeaponDetailUI->Object().SetActive(true);
        _tempWeaponDetailUI->Setup(weaponInfo, mSaveAndLoadDataManager->GetWeaponUpgradeLevel(id),
                                   weaponInfo.WeaponConfiguration()->GetMaxUpgradeLevel(),
                                   mSaveAndLoadDataManager->GetWeaponRankingLevel(id),
                                   mSaveAndLoadDataManager->GetWeaponLimitBreakLevel(id));
    };
    for (const WeaponBackpackSlot slot : engine::ValuesOf<WeaponBackpackSlot>()) {
        if (!mSaveAndLoadDataManager->GetIDOfUsingWeaponForBackpackSlot(slot, UsingIndexOfBackpack()).empty()) continue;
        fillFloatingCard();
        mIsSelectedToReplaceWeaponOrGearForBackpack = true;
        EquipWeaponForCurrentBackpack(weaponInfo, slot, posOfWeaponDetailsUINeedToEquip);
        return;
    }
    fillFloatingCard();
    const engine::Ref<engine::SceneObject> floating = &_tempWeaponDetailUI->Object();
    floating->SetPosition(posOfWeaponDetailsUINeedToEquip);
    engine::TweenPosition(floating, GetPositionToShowEquippingWeapon(), FLY_TO_WAITING_PLACE_SECONDS);
    for (const auto& card : mListDetailUIForOwningWeapons) card->Object().SetActive(false);
    SetShown(_tfmHintToChooseSlot, true);
    for (const EquipWeaponDetailUI& slot : _listEquipWeaponDetailUIs) {
        const engine::Ref<engine::SceneObject> card = &slot._weaponDetailUI->Object();
        engine::TweenLocalRotation(card, {0.f, 0.f, WIGGLE_DEGREES}, WIGGLE_SECONDS).OnComplete(this, [card] {
            engine::TweenLocalRotation(card, {0.f, 0.f, -WIGGLE_DEGREES}, WIGGLE_SECONDS)
                .Loops(-1, engine::LoopKind::Yoyo);
        });
    }
    ResetContentLocalPositionForListViewOfInventory();
}

void Zorvan3D_InventoryUI::CheckAndShowUIForEquipGearForCurrentBackpack(const Zorvan3D_GearInfo& gearInfo,
                                                                        engine::Vector3 posOfGearDetailsUINeedToEquip) {
    if (!Zorvan3D_GameUtils::IsValidForGearInfo(gearInfo)) return;
    if (mIsReplacingWeaponOrGearForBackpack) return;
    mIsSelectedToReplaceWeaponOrGearForBackpack = false;
    mIsReplacingWeaponOrGearForBackpack = true;
    const GearKind kind = gearInfo.GearConfigurations()->GearKind();
    const auto slot = std::ranges::find(_listEquipGearDetailUIs, kind, &EquipGearDetailUI::_gearKind);
    if (slot == _listEquipGearDetailUIs.end()) return;
    _tempGearDetailUI->Object().SetActive(true);
    _tempGearDetailUI->Setup(gearInfo, false);
    mIsSelectedToReplaceWeaponOrGearForBackpack = true;
    EquipGearForCurrentBackpack(gearInfo, slot->_backpackSlot, posOfGearDetailsUINeedToEquip);
}

void Zorvan3D_InventoryUI::OnClickBackpackSlot(WeaponBackpackSlot backpackSlot, bool isClickOnWeapon) {
    if (mIsReplacingWeaponOrGearForBackpack) {
        if (mIsSelectedToReplaceWeaponOrGearForBackpack) return;
        mIsSelectedToReplaceWeaponOrGearForBackpack = true;
        if (isClickOnWeapon && _tempWeaponDetailUI->Object().IsActive()) {
            EquipWeaponForCurrentBackpack(_tempWeaponDetailUI->GetUsingWeaponInfo(), backpackSlot,
                                          GetPositionToShowEquippingWeapon());
        } else if (!isClickOnWeapon && _tempGearDetailUI->Object().IsActive()) {
            EquipGearForCurrentBackpack(_tempGearDetailUI->GetUsingGearInfo(), backpackSlot,
                                        GetPositionToShowEquippingWeapon());
        }
        return;
    }
    const auto popups = Zorvan3D_PopupManager::Instance;
    if (isClickOnWeapon) {
        const auto weapon = mDicContainsUsingWeaponsForCurrentBackpack.find(backpackSlot);
        const auto slot =
            std::ranges::find(_listEquipWeaponDetailUIs, backpackSlot, &EquipWeaponDetailUI::_weaponBackpackSlot);
        if (weapon == mDicContainsUsingWeaponsForCurrentBackpack.end() || slot == _listEquipWeaponDetailUIs.end()) {
            return;
        }
        if (const auto compare = popups->GetPopupComponent<Zorvan3D_CompareWeaponPopupUI>();
            compare && compare->IsShowing()) {
            compare->SetupCompareWeapon(weapon->second);
            return;
        }
        const auto bubble = popups->ShowAndGetPopupComponent<Zorvan3D_ConfirmUpgradeOrUseWeaponPopup>(true, true);
        if (!bubble) return;
        const engine::Ref<engine::SceneObject> card = &slot->_weaponDetailUI->Object();
        bubble->Object().SetPosition(card->Position());
        bubble->SetWeaponDetailUINeedToFollow(card);
        bubble->SetCurrentWeaponBackpackSlotNeedToRemove(backpackSlot);
        bubble->Setup(weapon->second, false);
        SetupWeaponForShowOnAgentPopup(weapon->second.WeaponConfiguration());
        return;
    }
    const auto gear = mDicContainsUsingGearsForCurrentBackpack.find(backpackSlot);
    const auto slot = std::ranges::find(_listEquipGearDetailUIs, backpackSlot, &EquipGearDetailUI::_backpackSlot);
    if (gear == mDicContainsUsingGearsForCurrentBackpack.end() || slot == _listEquipGearDetailUIs.end()) return;
    if (const auto bubble = popups->ShowAndGetPopupComponent<Zorvan3D_ConfirmUseOrRemoveGearPopup>(true, true)) {
        const engine::Ref<engine::SceneObject> tile = &slot->_gearDetailUI->Object();
        bubble->Object().SetPosition(tile->Position());
        bubble->SetGearDetailUINeedToFollow(tile);
        bubble->SetCurrentGearBackpackSlotNeedToRemove(backpackSlot);
        bubble->Setup(gear->second, false);
    }
    PerformAnimationForShowOffGear();
}

void Zorvan3D_InventoryUI::EquipWeaponForCurrentBackpack(const Zorvan3D_WeaponInfo& weaponInfo, WeaponBackpackSlot slot,
                                                         engine::Vector3 posAppearForTempWeaponDetailsUI) {
    SetShown(_tfmHintToChooseSlot, false);
    mSaveAndLoadDataManager->UpdateUsingWeaponForBackpackSlot(slot, UsingIndexOfBackpack(), weaponInfo.WeaponID(),
                                                              true);
    const auto card = std::ranges::find(_listEquipWeaponDetailUIs, slot, &EquipWeaponDetailUI::_weaponBackpackSlot);
    StartRoutine(WaitForEquipWeaponAnimation(weaponInfo,
                                             card == _listEquipWeaponDetailUIs.end() ? nullptr : card->_weaponDetailUI,
                                             posAppearForTempWeaponDetailsUI));
}

void Zorvan3D_InventoryUI::EquipGearForCurrentBackpack(const Zorvan3D_GearInfo& gearInfo, WeaponBackpackSlot slot,
                                                       engine::Vector3 posAppearForTempGearDetailsUI) {
    mSaveAndLoadDataManager->UpdateUsingGearForBackpackSlot(slot, UsingIndexOfBackpack(), gearInfo.GearID(), true);
    const auto tile = std::ranges::find(_listEquipGearDetailUIs, slot, &EquipGearDetailUI::_backpackSlot);
    StartRoutine(WaitForEquipGearAnimation(gearInfo,
                                           tile == _listEquipGearDetailUIs.end() ? nullptr : tile->_gearDetailUI,
                                           posAppearForTempGearDetailsUI));
}

engine::Routine Zorvan3D_InventoryUI::WaitForEquipWeaponAnimation(Zorvan3D_WeaponInfo weaponInfo,
                                                                  engine::Ref<Zorvan3D_WeaponDetailUI> slotCard,
                                                                  engine::Vector3 posAppearForTempWeaponDetailsUI) {
    if (_tempWeaponDetailUI->Object().IsActive() && slotCard) {
        const engine::Ref<engine::SceneObject> floating = &_tempWeaponDetailUI->Object();
        floating->SetPosition(posAppearForTempWeaponDetailsUI);
        engine::TweenPosition(floating, slotCard->Object().Position(), FLY_INTO_SLOT_SECONDS)
            .OnComplete(this, [this, floating] {
                StopWiggling();
                floating->SetActive(false);
            });
    }
    co_await engine::Seconds(SETTLE_SECONDS);
    if (Zorvan3D_GameUtils::IsValidForWeaponInfo(weaponInfo) && slotCard) {
        const std::string& id = weaponInfo.WeaponID();
        slotCard->Setup(weaponInfo, mSaveAndLoadDataManager->GetWeaponUpgradeLevel(id),
                        weaponInfo.WeaponConfiguration()->GetMaxUpgradeLevel(),
                        mSaveAndLoadDataManager->GetWeaponRankingLevel(id),
                        mSaveAndLoadDataManager->GetWeaponLimitBreakLevel(id));
        ShowOffWeapon(false, weaponInfo.WeaponConfiguration());
    }
    mIsReplacingWeaponOrGearForBackpack = false;
    OnSwitchBackpack(UsingIndexOfBackpack());
}

engine::Routine Zorvan3D_InventoryUI::WaitForEquipGearAnimation(Zorvan3D_GearInfo gearInfo,
                                                                engine::Ref<Zorvan3D_GearDetailUI> slotTile,
                                                                engine::Vector3 posAppearForTempGearDetailsUI) {
    if (_tempGearDetailUI->Object().IsActive() && slotTile) {
        const engine::Ref<engine::SceneObject> floating = &_tempGearDetailUI->Object();
        floating->SetPosition(posAppearForTempGearDetailsUI);
        engine::TweenPosition(floating, slotTile->Object().Position(), FLY_INTO_SLOT_SECONDS)
            .OnComplete(this, [floating] { floating->SetActive(false); });
    }
    co_await engine::Seconds(SETTLE_SECONDS);
    if (Zorvan3D_GameUtils::IsValidForGearInfo(gearInfo) && slotTile) slotTile->Setup(gearInfo, false);
    mIsReplacingWeaponOrGearForBackpack = false;
    OnSwitchBackpack(UsingIndexOfBackpack());
}

void Zorvan3D_InventoryUI::StopWiggling() {
    SetShown(_tfmHintToChooseSlot, false);
    for (const EquipWeaponDetailUI& slot : _listEquipWeaponDetailUIs) {
        const engine::Ref<engine::SceneObject> card = &slot._weaponDetailUI->Object();
        engine::CompleteTweens(card);
        card->SetLocalEulerAngles(engine::Vector3(0.f));
    }
}

void Zorvan3D_InventoryUI::RemoveEquipedWeaponFromBackpack(WeaponBackpackSlot weaponBackpackSlot) {
    if (!mDicContainsUsingWeaponsForCurrentBackpack.contains(weaponBackpackSlot)) return;
    mSaveAndLoadDataManager->UpdateUsingWeaponForBackpackSlot(weaponBackpackSlot, UsingIndexOfBackpack(), "", false);
    mDicContainsUsingWeaponsForCurrentBackpack.erase(weaponBackpackSlot);
    const auto card =
        std::ranges::find(_listEquipWeaponDetailUIs, weaponBackpackSlot, &EquipWeaponDetailUI::_weaponBackpackSlot);
    if (card != _listEquipWeaponDetailUIs.end()) card->_weaponDetailUI->SetEmpty();
    ShowOffWeapon(true, nullptr);
    OnSwitchBackpack(UsingIndexOfBackpack());
}

void Zorvan3D_InventoryUI::RemoveEquipedGearFromBackpack(WeaponBackpackSlot backpackSlot) {
    if (!mDicContainsUsingGearsForCurrentBackpack.contains(backpackSlot)) return;
    mSaveAndLoadDataManager->UpdateUsingGearForBackpackSlot(backpackSlot, UsingIndexOfBackpack(), "", false);
    mDicContainsUsingGearsForCurrentBackpack.erase(backpackSlot);
    const auto tile = std::ranges::find(_listEquipGearDetailUIs, backpackSlot, &EquipGearDetailUI::_backpackSlot);
    if (tile != _listEquipGearDetailUIs.end()) tile->_gearDetailUI->SetEmpty();
    OnSwitchBackpack(UsingIndexOfBackpack());
}

// Nothing is stored: the touch only takes back the choice of a slot.
void Zorvan3D_InventoryUI::CheckForCancelReplaceWeaponFromBackpack() {
    if (!mIsReplacingWeaponOrGearForBackpack) return;
    const auto touch = engine::Input::FirstTouch();
    if (!touch || touch->phase != engine::TouchPhase::Began || !engine::Camera::Main()) return;
    if (engine::Collider2D::At(touch->position, _layerMaskForUI)) return;
    mIsReplacingWeaponOrGearForBackpack = false;
    SetShown(_tempWeaponDetailUI, false);
    StopWiggling();
    RefreshBothLists();
}

void Zorvan3D_InventoryUI::DoAnimationForEquipWeaponDetailUIs() {
    float delay = 0.f;
    for (const EquipWeaponDetailUI& slot : _listEquipWeaponDetailUIs) {
        slot._weaponDetailUI->Object().SetLocalScale(engine::Vector3(0.f));
        StartRoutine(PopInSlotCard(slot._weaponDetailUI, delay));
        delay += POP_IN_STAGGER;
    }
}

engine::Routine Zorvan3D_InventoryUI::PopInSlotCard(engine::Ref<Zorvan3D_WeaponDetailUI> card, float delay) {
    co_await engine::Seconds(delay);
    engine::TweenScale(&card->Object(), SLOT_CARD_SCALE, POP_IN_SECONDS);
}

void Zorvan3D_InventoryUI::ShowOffWeapon(bool isReloadBackpack,
                                         engine::Ref<Zorvan3D_WeaponConfigurations> weaponConfigurations) {
    if (isReloadBackpack) {
        weaponConfigurations = nullptr;
        for (const EquipWeaponDetailUI& slot : _listEquipWeaponDetailUIs) {
            const auto entry = mDicContainsUsingWeaponsForCurrentBackpack.find(slot._weaponBackpackSlot);
            if (entry == mDicContainsUsingWeaponsForCurrentBackpack.end() ||
                !Zorvan3D_GameUtils::IsValidForWeaponInfo(entry->second)) {
                continue;
            }
            weaponConfigurations = entry->second.WeaponConfiguration();
            break;
        }
    }
    SetupWeaponForShowOnAgentPopup(weaponConfigurations);
}

void Zorvan3D_InventoryUI::SetupWeaponForShowOnAgentPopup(
    engine::Ref<Zorvan3D_WeaponConfigurations> weaponConfigurations) {
    engine::Find<Zorvan3D_HeroesUI>()->SetupMultipleHeroOnInventory(weaponConfigurations);
}

void Zorvan3D_InventoryUI::TurnOnOrTurnOffGadgetGear(bool isTurnOn) {
    SetShown(mTfmGadgetGear, isTurnOn);
}

void Zorvan3D_InventoryUI::PerformAnimationForShowOffGear() {
    engine::Find<Zorvan3D_HeroesUI>()->PerformAnimationForShowOffGear();
}

engine::Vector3 Zorvan3D_InventoryUI::GetPositionToShowEquippingWeapon() const {
    return _tfmPosToShowEquippingWeapon->Position();
}

}  // namespace Zorvan3D::inline UI
