// The backpacks: switching between them, their slots as they stand, the slot cards popping in, and the hero showing
// off what the backpack on show holds.

#include <algorithm>

#include "core/flow/backbutton_manager.h"
#include "core/flow/game_manager.h"
#include "core/items/gear_manager.h"
#include "core/items/weapon_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/text.h"
#include "home/heroes/heroes_ui.h"
#include "home/inventory/gear_detail_ui.h"
#include "home/inventory/inventory_ui.h"
#include "home/inventory/weapon_detail_ui.h"
#include "ui/animation/move_animation_ui.h"
#include "ui/popups/warning_popup.h"
#include "ui/widgets/screen_point.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

namespace {

// Fills the slots from the save for the backpack on view, and starts an equip from a weapon. A
// switch clears the two slot maps, loads weapons and then gears into them and the cards, and
// refreshes the buttons and the combat power; the hero is then dressed from the weapon map, so
// loading must come first. An equip takes the first empty slot at once, or leaves a floating card
// waiting while the slots swing. Two flags carry that state: one blocks switching and further
// equips while it lasts, the other says whether a slot has been settled.
constexpr float FLY_TO_WAITING_PLACE_SECONDS = 0.16f;
// The swing goes this far to each side, so a card covers 3.6 degrees from one end to the other.
constexpr float WIGGLE_DEGREES = 1.8f;
constexpr float WIGGLE_SECONDS = 0.1f;
// Each card starts this much later than the one before. Four cards start at about 0, 0.05, 0.1 and
// 0.15 seconds, and the last one is full size at about 0.275.
constexpr float POP_IN_STAGGER = 0.05f;
constexpr float POP_IN_SECONDS = 0.125f;
// Slot cards rest slightly below full size, so whatever resets their scale has to return to this
// and not to 1.
constexpr float SLOT_CARD_SCALE = 0.98f;
// Parsing gives an optional; plain yellow stands in should the text not parse.
const engine::Color CURRENT_BACKPACK_LABEL = engine::Color::FromHex("#FFD600").value_or(engine::Color::YELLOW);

}  // namespace

// All the references are needed, as the buttons are refreshed without checking them. The index is
// not: left unset it is 0, the backpack that is open from the start.
void Zorvan3D_InventoryUI::BackpackSwitchButton::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _eventTriggerSwitchBackpack, _indexOfBackpack, _tfmIconForSelectingThisBackpack,
                  _tfmLockBackpackIcon, _tfmLayerBackpackCount);
    fields.Need(_eventTriggerSwitchBackpack, _tfmIconForSelectingThisBackpack, _tfmLockBackpackIcon,
                _tfmLayerBackpackCount);
}

// The slot number has a default, so two entries left unset would both claim Slot_0 and show the
// same weapon.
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
    const auto game = Zorvan3D_GameManager::Instance;
    // The first backpack has no unlock level and never gives a warning.
    if (indexOfBackpack == 0) return true;
    // Any index other than 0 and 1 is treated as the third backpack, so a fourth one would need
    // its own feature here.
    const UIName feature = indexOfBackpack == 1 ? UIName::BackpackLayout_1 : UIName::BackpackLayout_2;
    const bool isUnlocked = game->HasUnlockedForUI(feature);
    if (!isUnlocked && isNeedToShowWarningIfBackpackHasNotUnlocked) {
        // The level comes from the unlock rules, so the text follows them: a feature that opens at
        // 12 gives "Unlock at level 12".
        Zorvan3D_WarningPopup::Show(engine::Format("Unlock at level {}", game->GetUnlockLevel(feature)),
                                    posSpawnWarningIfHasNotUnlocked, Zorvan3D_WarningPopup::USUAL_FONT_SIZE,
                                    {0.f, 125.f}, 1.4f);
    }
    return isUnlocked;
}

void Zorvan3D_InventoryUI::OnClickBackpackButton(const BackpackSwitchButton& button) {
    // The toast is placed in screen coordinates, so the button's place in the scene is converted
    // first.
    const engine::Vector3 point = ScreenPointOf(button._eventTriggerSwitchBackpack->Object());
    if (!IsUnlockedBackpackButton(button._indexOfBackpack, point, true)) return;
    // The switch comes before the hero is dressed, since ShowOffWeapon picks from the weapon map
    // that the switch fills.
    OnSwitchBackpack(button._indexOfBackpack);
    DoAnimationForEquipWeaponDetailUIs();
    ShowOffWeapon(true, nullptr);
}

// Changes only which backpack is viewed; the slots stored in the save stay as they are. It also
// serves as a reload when called with the index already in use.
void Zorvan3D_InventoryUI::OnSwitchBackpack(int indexOfBackpack) {
    // While a weapon waits for its slot, the slots must stay those of the backpack that it was
    // offered to.
    if (mIsReplacingWeaponOrGearForBackpack) return;
    // The loaders only add entries and never erase one, so a slot that is empty in the new
    // backpack would otherwise keep the old one's item.
    mDicContainsUsingWeaponsForCurrentBackpack.clear();
    mDicContainsUsingGearsForCurrentBackpack.clear();
    SetUsingIndexOfBackpack(indexOfBackpack);
    LoadWeaponSlots(indexOfBackpack);
    LoadGearSlots(indexOfBackpack);
    ShowBackpackButtons(indexOfBackpack);
    // Needs the slots loaded, since the combat power is counted from the backpack on view.
    SetupEquippedWeaponForTotalCPEffect(true);
    for (const auto& panel : _moveAnimationUIList) {
        panel->Restart();
    }
}

// Works in three passes: IDs from the save into the map, every card emptied, then the cards whose
// slot has an entry filled. With weapons in two slots out of four, the map gets two entries and
// the other two cards stay empty.
void Zorvan3D_InventoryUI::LoadWeaponSlots(int backpack) {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    for (const WeaponBackpackSlot slot : engine::ValuesOf<WeaponBackpackSlot>()) {
        const Zorvan3D_WeaponInfo weapon =
            Zorvan3D_WeaponManager::Instance->GetWeaponInfo(save->GetIDOfUsingWeaponForBackpackSlot(slot, backpack));
        // A slot with nothing in it gets no entry at all, so a missing key means an empty slot.
        if (!weapon.WeaponID().empty()) mDicContainsUsingWeaponsForCurrentBackpack[slot] = weapon;
    }
    for (const EquipWeaponDetailUI& slot : _listEquipWeaponDetailUIs) {
        slot._weaponDetailUI->SetEmpty();
    }
    for (const EquipWeaponDetailUI& slot : _listEquipWeaponDetailUIs) {
        const auto entry = mDicContainsUsingWeaponsForCurrentBackpack.find(slot._weaponBackpackSlot);
        if (entry == mDicContainsUsingWeaponsForCurrentBackpack.end()) continue;
        const Zorvan3D_WeaponInfo& weapon = entry->second;
        // An entry can have an ID and still be invalid. It must be caught before the lines below,
        // which read through the weapon's configuration.
        if (!Zorvan3D_GameUtils::IsValidForWeaponInfo(weapon)) {
            slot._weaponDetailUI->SetEmpty();
            continue;
        }
        const std::string& id = weapon.WeaponID();
        // The upgrade, ranking and limit break levels are read from the save by ID, while the
        // highest upgrade level comes from the weapon's configuration.
        slot._weaponDetailUI->Setup(weapon, save->GetWeaponUpgradeLevel(id),
                                    weapon.WeaponConfiguration()->GetMaxUpgradeLevel(), save->GetWeaponRankingLevel(id),
                                    save->GetWeaponLimitBreakLevel(id));
        // A weapon in a backpack is in use, however it got there: it is new no longer.
        slot._weaponDetailUI->CheckNewWeaponStatus();
    }
    // Comes last, so that the list is redone with the slots already up to date.
    if (IsShowingForListWeapons() || mDicContainsInventories.contains(InventoryUIKind::Weapon)) ShowListOwningWeapons();
}

// Follows the same steps as the weapons, and also owns the gadget's model in the scene.
void Zorvan3D_InventoryUI::LoadGearSlots(int backpack) {
    for (const WeaponBackpackSlot slot : engine::ValuesOf<WeaponBackpackSlot>()) {
        const Zorvan3D_GearInfo gear = Zorvan3D_GearManager::Instance->GetGearInfo(
            Zorvan3D_SaveAndLoadDataManager::Instance->GetIDOfUsingGearForBackpackSlot(slot, backpack));
        if (!gear.GearID().empty()) mDicContainsUsingGearsForCurrentBackpack[slot] = gear;
    }
    for (const EquipGearDetailUI& slot : _listEquipGearDetailUIs) {
        slot._gearDetailUI->SetEmpty();
    }
    // The model of the backpack viewed before is removed here, or each switch would leave one more
    // standing. Clearing the reference matters as well: a backpack without a gadget sets no new
    // one, and the old reference would point to a destroyed object.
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
        // Only a gadget gets a model of its own here; gears of other kinds show just their tile.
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
        // Asks without a warning, as this is a refresh and not a tap; the empty point is therefore
        // never used.
        const bool isUnlocked = IsUnlockedBackpackButton(button._indexOfBackpack, {}, false);
        SetShown(button._tfmIconForSelectingThisBackpack, button._indexOfBackpack == backpack);
        SetShown(button._tfmLockBackpackIcon, !isUnlocked);
        SetShown(button._tfmLayerBackpackCount, isUnlocked);
        // The label is optional: a count layer without a text is still shown or hidden, only not
        // coloured.
        if (const auto label = button._tfmLayerBackpackCount->GetComponent<engine::Text>()) {
            label->SetColor(button._indexOfBackpack == backpack ? CURRENT_BACKPACK_LABEL : engine::Color::WHITE);
        }
    }
}

// Equips straight away if the backpack on view has an empty slot, and otherwise asks the player
// which weapon to replace. The position is where the tapped card stands, and the floating card
// sets out from there.
void Zorvan3D_InventoryUI::CheckAndShowUIForEquipWeaponForCurrentBackpack(
    const Zorvan3D_WeaponInfo& weaponInfo, engine::Vector3 posOfWeaponDetailsUINeedToEquip) {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    if (!Zorvan3D_GameUtils::IsValidForWeaponInfo(weaponInfo)) return;
    // One equip at a time: a second call while the first is under way would fill a second slot.
    if (mIsReplacingWeaponOrGearForBackpack) return;
    // False means that no slot has been settled yet. It turns true below when an empty slot is
    // found; in the other case it stays false while the player chooses.
    mIsSelectedToReplaceWeaponOrGearForBackpack = false;
    mIsReplacingWeaponOrGearForBackpack = true;
    const std::string& id = weaponInfo.WeaponID();
    // Captures by reference, which holds only because it is called within this method and never
    // stored. The card is switched on before it is filled.
    const auto fillFloatingCard = [&] {
        _tempWeaponDetailUI->Object().SetActive(true);
        _tempWeaponDetailUI->Setup(weaponInfo, save->GetWeaponUpgradeLevel(id),
                                   weaponInfo.WeaponConfiguration()->GetMaxUpgradeLevel(),
                                   save->GetWeaponRankingLevel(id), save->GetWeaponLimitBreakLevel(id));
    };
    // Slots are tried in the enum's order and read from the save. If the first and third hold
    // weapons and the second does not, the weapon goes into the second and the player is not
    // asked.
    for (const WeaponBackpackSlot slot : engine::ValuesOf<WeaponBackpackSlot>()) {
        if (!save->GetIDOfUsingWeaponForBackpackSlot(slot, UsingIndexOfBackpack()).empty()) continue;
        fillFloatingCard();
        mIsSelectedToReplaceWeaponOrGearForBackpack = true;
        EquipWeaponForCurrentBackpack(weaponInfo, slot, posOfWeaponDetailsUINeedToEquip);
        return;
    }
    // Reached only when every slot is taken.
    fillFloatingCard();
    const engine::Ref<engine::SceneObject> floating = &_tempWeaponDetailUI->Object();
    floating->SetPosition(posOfWeaponDetailsUINeedToEquip);
    // The owned cards are hidden while the choice is open, so whatever ends it has to show the
    // list again.
    for (const auto& card : mListDetailUIForOwningWeapons) card->Object().SetActive(false);
    // The waiting place scrolls with the list: it is read with the list back at the top, where it stays while the
    // card waits, or the card would settle over the tabs and the hint of a list that was scrolled down.
    ResetContentLocalPositionForListViewOfInventory();
    engine::TweenPosition(floating, GetPositionToShowEquippingWeapon(), FLY_TO_WAITING_PLACE_SECONDS);
    SetShown(_tfmHintToChooseSlot, true);
    // The back key takes the choice back, as a touch beside the slots does: the player sees the waiting card as a
    // question over the page, and a press that asked to leave the game instead would leave the card hanging under it.
    Zorvan3D_BackbuttonManager::Instance->PushAction(
        {"Zorvan3D_InventoryUI", {this, &Zorvan3D_InventoryUI::CancelChoosingSlot}});
    for (const EquipWeaponDetailUI& slot : _listEquipWeaponDetailUIs) {
        const engine::Ref<engine::SceneObject> card = &slot._weaponDetailUI->Object();
        // The first swing goes from rest to one side, and the endless one then runs between the
        // two sides. Started from rest, the back-and-forth would swing between 0 and -1.8 degrees
        // and lean to one side. It never ends by itself, so it has to be stopped and the card
        // turned straight once the choice is over.
        engine::TweenLocalRotation(card, {0.f, 0.f, WIGGLE_DEGREES}, WIGGLE_SECONDS).OnComplete(this, [card] {
            engine::TweenLocalRotation(card, {0.f, 0.f, -WIGGLE_DEGREES}, WIGGLE_SECONDS)
                .Loops(-1, engine::LoopKind::Yoyo);
        });
    }
}

void Zorvan3D_InventoryUI::DoAnimationForEquipWeaponDetailUIs() {
    float delay = 0.f;
    for (const EquipWeaponDetailUI& slot : _listEquipWeaponDetailUIs) {
        // Every card is shrunk at once, before any delay runs, so that the later ones don't stand
        // at full size while they wait their turn.
        slot._weaponDetailUI->Object().SetLocalScale(engine::Vector3(0.f));
        StartRoutine(PopInSlotCard(slot._weaponDetailUI, delay));
        delay += POP_IN_STAGGER;
    }
}

// The card is taken by value because the routine goes on after its caller has returned; a
// reference to the loop's slot could be gone by the time the wait ends.
engine::Routine Zorvan3D_InventoryUI::PopInSlotCard(engine::Ref<Zorvan3D_WeaponDetailUI> card, float delay) {
    co_await engine::Seconds(delay);
    engine::TweenScale(&card->Object(), SLOT_CARD_SCALE, POP_IN_SECONDS);
}

// Dresses the hero with the given weapon, or, on a reload, with the first valid one in the slots.
// Slots are tried in the order of the page's list, which need not be the enum's order.
void Zorvan3D_InventoryUI::ShowOffWeapon(bool isReloadBackpack,
                                         engine::Ref<Zorvan3D_WeaponConfigurations> weaponConfigurations) {
    if (isReloadBackpack) {
        // The argument is dropped on a reload, so a backpack without a valid weapon passes null on
        // to the hero.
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

// There is a model only while the backpack on view holds a gadget; otherwise the reference is
// null.
void Zorvan3D_InventoryUI::TurnOnOrTurnOffGadgetGear(bool isTurnOn) {
    SetShown(mTfmGadgetGear, isTurnOn);
}

void Zorvan3D_InventoryUI::PerformAnimationForShowOffGear() {
    engine::Find<Zorvan3D_HeroesUI>()->PerformAnimationForShowOffGear();
}

// Read afresh on each call, as the place moves when the list scrolls; a stored value would soon be
// out of date.
engine::Vector3 Zorvan3D_InventoryUI::GetPositionToShowEquippingWeapon() const {
    return _tfmPosToShowEquippingWeapon->Position();
}

}  // namespace Zorvan3D::inline UI
