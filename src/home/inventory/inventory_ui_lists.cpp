// The lists of owned weapons, resources and gears: their cards, the tabs that switch between them, how a tab's button
// answers a finger, and the counter of the list's slots.

#include <algorithm>

#include "core/items/gear_manager.h"
#include "core/items/weapon_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/utils/widgets.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "home/inventory/gear_detail_ui.h"
#include "home/inventory/inventory_ui.h"
#include "home/inventory/resource_detail_ui.h"
#include "home/inventory/weapon_detail_ui.h"
#include "home/item_popups/compare_weapon_popup_ui.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/show.h"
#include "ui/widgets/text_effect.h"

namespace Zorvan3D::inline UI {

namespace {

// Keeps the owned items that are valid, in the order owned, and makes cards for the list until there is one for each
// (a card is made once and used again), all hidden until the list shows its own.
template <class Info, class Card>
void ListOwned(const std::vector<Info>& owned, bool (*isValid)(const Info&), std::vector<Info>& kept,
               std::vector<engine::Ref<Card>>& cards, engine::Ref<Card> prefab, engine::Ref<engine::SceneObject> panel,
               std::string_view name, engine::Ref<engine::ScrollView> list) {
    // The item list is rebuilt from nothing on each call while the cards stay, so calling this
    // again after a purchase adds no duplicates.
    kept.clear();
    for (const Info& item : owned) {
        if (!isValid(item)) continue;
        kept.push_back(item);
        // The limit is the owned count, not the valid count. With 5 owned and 4 valid, the first
        // call makes cards 0 to 3, a second call makes one more, and from then on none. After a
        // call there are at least as many cards as kept items.
        if (cards.size() >= owned.size()) continue;
        const auto card = engine::Instantiate(prefab, {.parent = panel});
        card->Object().SetActive(false);
        card->Object().SetName(engine::Format("{}{}", name, cards.size()));
        card->SetScrollViewForOverrideDragEvent(list);
        cards.push_back(card);
    }
    // Cards reused from an earlier call may still be showing, so all of them go dark here. The
    // lists stay blank until ShowListOwningWeapons or ShowListOwningGears fills them.
    for (const auto& card : cards) card->Object().SetActive(false);
}

}  // namespace

void Zorvan3D_InventoryUI::SetupWeaponInventoryUI() {
    ListOwned(Zorvan3D_WeaponManager::Instance->GetCollectionOwnedWeapons(), &Zorvan3D_GameUtils::IsValidForWeaponInfo,
              mListOwningWeapons, mListDetailUIForOwningWeapons, _templateWeaponDetailUI,
              mDicContainsInventories.at(InventoryUIKind::Weapon)._tfmInventoryUI, "Weapon", _listViewOfInventory);
    const Zorvan3D_SaveAndLoadDataManager& save = *Zorvan3D_SaveAndLoadDataManager::Instance;
    // More stars come first, and among equal stars the higher upgrade level. Only the data is
    // sorted: a card belongs to no weapon and gets one by its position when the list is shown.
    // Weapons equal in both may come out in either order, since this sort is not stable.
    std::ranges::sort(mListOwningWeapons, [&](const Zorvan3D_WeaponInfo& a, const Zorvan3D_WeaponInfo& b) {
        const int starsA = a.WeaponConfiguration()->AmountStars();
        const int starsB = b.WeaponConfiguration()->AmountStars();
        if (starsA != starsB) return starsA > starsB;
        return save.GetWeaponUpgradeLevel(a.WeaponID()) > save.GetWeaponUpgradeLevel(b.WeaponID());
    });
}

void Zorvan3D_InventoryUI::SetupGearInventoryUI() {
    ListOwned(Zorvan3D_GearManager::Instance->CollectionOwnedGears(), &Zorvan3D_GameUtils::IsValidForGearInfo,
              mListOwningGears, mListDetailUIForOwningGears, _templateGearDetailUI,
              mDicContainsInventories.at(InventoryUIKind::Gear)._tfmInventoryUI, "Gear", _listViewOfInventory);
    // Stars alone decide here, so gears with the same number of stars have no guaranteed order
    // among themselves.
    std::ranges::sort(mListOwningGears, [](const Zorvan3D_GearInfo& a, const Zorvan3D_GearInfo& b) {
        return a.GearConfigurations()->GearStar() > b.GearConfigurations()->GearStar();
    });
}

// The tiles are a fixed set, each knowing its own currency, so nothing is made or hidden here and
// a currency with an amount of 0 keeps its tile.
void Zorvan3D_InventoryUI::SetupResourceInventoryUI() {
    for (const auto& tile : _listResourceDetailUIs) {
        tile->Setup(Zorvan3D_SaveAndLoadDataManager::Instance->GetAmountCurrencies(tile->CurrencyKind()));
    }
}

// Fills the cards from the front in sorted order, leaving out what the viewed backpack has
// equipped. With 6 weapons and 2 of them equipped, cards 0 to 3 are filled and cards 4 and 5 are
// hidden. SetupWeaponInventoryUI must have run first, as it makes both the list and the cards.
void Zorvan3D_InventoryUI::ShowListOwningWeapons() {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    std::vector<std::string> equipped;
    for (const WeaponBackpackSlot slot : engine::ValuesOf<WeaponBackpackSlot>()) {
        // Just the viewed backpack is asked, so a weapon that is equipped in another backpack
        // alone still appears in the list.
        equipped.push_back(save->GetIDOfUsingWeaponForBackpackSlot(slot, UsingIndexOfBackpack()));
    }
    std::size_t card = 0;
    for (const Zorvan3D_WeaponInfo& weapon : mListOwningWeapons) {
        if (std::ranges::find(equipped, weapon.WeaponID()) != equipped.end()) continue;
        // The index keeps counting past the last card if there are more weapons than cards. Those
        // weapons are left out, and the hiding loop below then has nothing to do.
        if (card < mListDetailUIForOwningWeapons.size()) {
            const auto& detail = mListDetailUIForOwningWeapons[card];
            detail->Object().SetActive(true);
            const std::string& id = weapon.WeaponID();
            detail->Setup(weapon, save->GetWeaponUpgradeLevel(id), weapon.WeaponConfiguration()->GetMaxUpgradeLevel(),
                          save->GetWeaponRankingLevel(id), save->GetWeaponLimitBreakLevel(id));
        }
        ++card;
    }
    // A card beyond the last listed weapon can still show one that has since been equipped, so the
    // rest must be hidden on every refresh.
    for (; card < mListDetailUIForOwningWeapons.size(); ++card)
        mListDetailUIForOwningWeapons[card]->Object().SetActive(false);
}

// Works as ShowListOwningWeapons does, with the gears equipped in the viewed backpack left out and
// the remaining tiles closed up without gaps.
void Zorvan3D_InventoryUI::ShowListOwningGears() {
    std::vector<std::string> equipped;
    for (const WeaponBackpackSlot slot : engine::ValuesOf<WeaponBackpackSlot>()) {
        equipped.push_back(
            Zorvan3D_SaveAndLoadDataManager::Instance->GetIDOfUsingGearForBackpackSlot(slot, UsingIndexOfBackpack()));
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

// Both lists are filled whichever tab is open, because OnShowInventoryUI merely switches panels
// and does not refill them.
void Zorvan3D_InventoryUI::RefreshBothLists() {
    ShowListOwningWeapons();
    ShowListOwningGears();
}

void Zorvan3D_InventoryUI::OnShowInventoryUI(InventoryUIKind inventoryUIKind) {
    // While a weapon or gear is being replaced, a tap on a tab is dropped before the kind is
    // stored or the sound plays, so the open tab stays as it was.
    if (mIsReplacingWeaponOrGearForBackpack) return;
    // Must be stored before the counter is updated at the end, which reads it to choose between
    // weapons and gears.
    mCurrentInventoryUIKind = inventoryUIKind;
    PlaySelectUISound();
    SetShown(_btnMoreSlots, inventoryUIKind != InventoryUIKind::Resource);
    for (const auto& [kind, tab] : mDicContainsInventories) {
        // The hero detail entry shares this map but is no tab of the lists, so its panel is left
        // as it is.
        if (kind == InventoryUIKind::HeroDetail) continue;
        SetShown(tab._tfmInventoryUI, kind == inventoryUIKind);
        SetShown(tab._tfmBackground, kind == inventoryUIKind);
    }
    // These icons do more than mark the open tab: the press animations read them through
    // SelectedTabIconOf to tell whether a button's tab is already open.
    SetShown(_tfmButtonIconForShowingListOwningWeapons, inventoryUIKind == InventoryUIKind::Weapon);
    SetShown(_tfmButtonIconForShowingListResource, inventoryUIKind == InventoryUIKind::Resource);
    SetShown(_tfmButtonIconForShowingListGears, inventoryUIKind == InventoryUIKind::Gear);
    SetShown(_btnWorkshop, inventoryUIKind == InventoryUIKind::Gear);
    SetShown(_btnSalvage, inventoryUIKind == InventoryUIKind::Weapon);
    // The equipped weapons stay in view on the resource tab too; the gear tab alone swaps them for
    // the equipped gears.
    for (const EquipWeaponDetailUI& slot : _listEquipWeaponDetailUIs) {
        SetShown(slot._weaponDetailUI, inventoryUIKind != InventoryUIKind::Gear);
    }
    for (const EquipGearDetailUI& slot : _listEquipGearDetailUIs) {
        SetShown(slot._gearDetailUI, inventoryUIKind == InventoryUIKind::Gear);
    }
    // Without the text effect the first two arguments are not used. On the resource tab the call
    // returns at once, and the counter keeps its old text.
    UpdateTextAmountSlotsForWeaponInventory(0, false, false);
    HideComparePopup();
}

void Zorvan3D_InventoryUI::HideComparePopup() const {
    Zorvan3D_PopupManager::Instance->HidePopup<Zorvan3D_CompareWeaponPopupUI>();
}

// Gives null for a kind without a tab button. The press handlers use the result unchecked, so they
// must be given Weapon, Resource or Gear.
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
    if (SelectedTabIconOf(kind)->IsActive()) return;
    // The target is a multiple of the current scale, so a running tween has to be completed first.
    // With a ratio of 0.9, a press takes 1 to 0.9 and the release divides back to 1; a release
    // starting from 0.95 in mid-tween would end near 1.06.
    engine::CompleteTweens(button);
    engine::TweenScale(button, button->LocalScale() * _scaleRatio, _animationDurations);
    if (const auto image = button->GetComponent<engine::Image>()) {
        engine::CompleteTweens(image);
        engine::TweenAlpha(image, image->Alpha() * _fadeRatio, _animationDurations);
    }
    Zorvan3D_GameUtils::RecalculateRaycastPadding(*button, {_scaleRatio.x, _scaleRatio.y}, true);
}

void Zorvan3D_InventoryUI::OnRunAnimation_PointerUp(InventoryUIKind kind, engine::Ref<engine::SceneObject> button) {
    if (SelectedTabIconOf(kind)->IsActive()) return;
    engine::CompleteTweens(button);
    // Undoes the press by division, so each release must follow one press, and no part of the
    // ratios may be 0.
    engine::TweenScale(button, button->LocalScale() / _scaleRatio, _animationDurations);
    if (const auto image = button->GetComponent<engine::Image>()) {
        engine::CompleteTweens(image);
        engine::TweenAlpha(image, image->Alpha() / _fadeRatio, _animationDurations);
    }
    Zorvan3D_GameUtils::RecalculateRaycastPadding(*button, {_scaleRatio.x, _scaleRatio.y}, false);
}

// Writes owned/limit for the open tab, such as "12/50". The owned number is the length of the
// sorted list, so it includes equipped items and is as fresh as the last Setup call.
void Zorvan3D_InventoryUI::UpdateTextAmountSlotsForWeaponInventory(int amountChangedSlots,
                                                                   bool isChangedForSlotsWillBuy,
                                                                   bool isUseTextEffect) {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    const bool isWeapon = mCurrentInventoryUIKind == InventoryUIKind::Weapon;
    if (!isWeapon && mCurrentInventoryUIKind != InventoryUIKind::Gear) return;
    const int owned = static_cast<int>(isWeapon ? mListOwningWeapons.size() : mListOwningGears.size());
    const int limit =
        isWeapon ? save->GetAmountLimitSlotsForWeaponInventory() : save->GetAmountLimitSlotsForGearInventory();
    if (!isUseTextEffect) {
        _textAmountSlotsForWeaponOrGearInventory->SetText(engine::Format("{}/{}", owned, limit));
        return;
    }
    const auto effect = _textAmountSlotsForWeaponOrGearInventory->GetComponent<Zorvan3D_TextEffect>();
    // One number counts while the other stands still as plain text. For 12 owned of 50, buying
    // slots counts the 50 behind a fixed "12/", and a change of items counts the 12 in front of a
    // fixed "/50".
    if (isChangedForSlotsWillBuy) {
        effect->UpdateText(limit, amountChangedSlots, true, "", engine::Format("{}/", owned));
    } else {
        effect->UpdateText(owned, amountChangedSlots, true, engine::Format("/{}", limit));
    }
}

// This is the first card by position, holding the first listed weapon once the list is shown. It
// can be a hidden card when all the weapons are equipped, and is null before any card exists.
engine::Ref<Zorvan3D_WeaponDetailUI> Zorvan3D_InventoryUI::GetFirstWeaponDetailUI() const {
    return mListDetailUIForOwningWeapons.empty() ? nullptr : mListDetailUIForOwningWeapons.front();
}

// Reads the panel itself, which OnShowInventoryUI switches, rather than the stored kind.
bool Zorvan3D_InventoryUI::IsShowingForListWeapons() const {
    return mDicContainsInventories.at(InventoryUIKind::Weapon)._tfmInventoryUI->IsActive();
}

bool Zorvan3D_InventoryUI::IsShowingForListGears() const {
    return mDicContainsInventories.at(InventoryUIKind::Gear)._tfmInventoryUI->IsActive();
}

}  // namespace Zorvan3D::inline UI
