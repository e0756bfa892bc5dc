/*
 * Implements ownership, bonuses, backpack slots and the inventory limit once for both weapons and
 * gears. The two ItemFamily constants hold only keys, a marker and key builders; the state itself
 * lives in the store. Ownership is recorded twice, as a marker per id and as an entry in a joined
 * list, so Own and Disown have to update both.
 */
#include "core/save/stored_items.h"

#include "core/save/save_and_load_data_manager.h"
#include "core/save/stored_values.h"
#include "engine/base/text.h"

namespace Zorvan3D::Stored {

namespace {

using Save = Zorvan3D_SaveAndLoadDataManager;

// HasBonus and Disown look at orders 0 to 4 only, so this must cover the highest order that the
// manager accepts.
constexpr int BONUS_SLOTS = 5;
// An id containing this character would come back from List as two ids.
constexpr char ID_SEPARATOR = '|';

void SetList(const std::string& key, const std::vector<std::string>& ids) {
    // An empty list is stored as no key at all.
    if (ids.empty()) {
        Erase(key);
    } else {
        SetText(key, engine::Join(ids, std::string{ID_SEPARATOR}));
    }
}

}  // namespace

// With constinit the family is ready before dynamic initialisation, so static objects elsewhere
// can use it whatever their order.
constinit const ItemFamily WEAPONS{
    .listKey = "list_owned_weapons",
    .limitKey = "limit_weapon_slots",
    .marker = Save::GetValueWillBeStoredForOwnWeaponAction(),
    .ownershipKey = Save::GetKeyForOwnershipStatusOfWeapon,
    .bonusKey = Save::GetKeyForWeaponAbilityBonus,
    .rarityKey = Save::GetKeyForRarityOfWeaponAbilityBonus,
    .slotKey = Save::GetKeyOfWeaponUsingForBackpackSlot,
};

constinit const ItemFamily GEARS{
    .listKey = "owned_gears",
    .limitKey = "limit_gear_slots",
    .marker = Save::GetValueWillBeStoredForOwnGearAction(),
    .ownershipKey = Save::GetKeyForOwnershipStatusOfGear,
    .bonusKey = Save::GetKeyForGearAbilityBonus,
    .rarityKey = Save::GetKeyForRarityOfGearAbilityBonus,
    .slotKey = Save::GetKeyOfGearUsingForBackpackSlot,
};

bool ItemFamily::IsOwned(const std::string& id) const {
    return Protected(ownershipKey(id)) == marker;
}

std::vector<std::string> ItemFamily::List() const {
    std::vector<std::string> ids = engine::Split(Text(listKey), ID_SEPARATOR);
    std::erase(ids, "");
    return ids;
}

void ItemFamily::Own(const std::string& id) const {
    SetProtected(ownershipKey(id), marker);
    std::vector<std::string> ids = List();
    ids.push_back(id);
    SetList(listKey, ids);
}

void ItemFamily::Disown(const std::string& id) const {
    Erase(ownershipKey(id));
    for (int order = 0; order < BONUS_SLOTS; ++order) {
        // The rarity key is built from the bonus id, so the id has to be read before its own key
        // is erased below.
        if (const auto bonusID = FindProtected(bonusKey(order, id))) Erase(rarityKey(*bonusID, id));
        Erase(bonusKey(order, id));
    }

    std::vector<std::string> ids = List();
    // Removes all copies of the id, should it be listed more than once.
    std::erase(ids, id);
    SetList(listKey, ids);

    // Every slot that holds the id is emptied, not only the first one found: the slots are read without an ownership
    // check, so one left behind would show and carry an item that no longer exists.
    for (int backpack = 0; backpack < Save::BACKPACK_COUNT; ++backpack) {
        for (const auto slot : engine::ValuesOf<WeaponBackpackSlot>()) {
            if (Text(slotKey(slot, backpack)) == id) Erase(slotKey(slot, backpack));
        }
    }
}

bool ItemFamily::HasBonus(const std::string& id, int bonusID) const {
    for (int order = 0; order < BONUS_SLOTS; ++order) {
        // An empty optional never equals a number, so a vacant slot is not mistaken for bonus 0.
        if (FindProtected(bonusKey(order, id)) == bonusID) return true;
    }
    return false;
}

std::optional<int> ItemFamily::FindRarity(const std::string& id, int bonusID) const {
    return HasBonus(id, bonusID) ? FindProtected(rarityKey(bonusID, id)) : std::nullopt;
}

void ItemFamily::SetRarity(const std::string& id, int bonusID, int rarity, bool isReplace) const {
    if (HasBonus(id, bonusID)) SetProtectedOnce(rarityKey(bonusID, id), rarity, isReplace);
}

std::optional<WeaponBackpackSlot> ItemFamily::FindSlot(const std::string& id, int backpack) const {
    // An item no longer owned counts as unequipped even if a slot still names it.
    if (!IsOwned(id)) return std::nullopt;
    for (const auto slot : engine::ValuesOf<WeaponBackpackSlot>()) {
        if (Text(slotKey(slot, backpack)) == id) return slot;
    }
    return std::nullopt;
}

void ItemFamily::SetSlot(WeaponBackpackSlot slot, int backpack, const std::string& id, bool isUse) const {
    if (!isUse) {
        // Clearing ignores the id and its ownership, so it empties the slot whichever item is in
        // it.
        Erase(slotKey(slot, backpack));
    } else if (IsOwned(id)) {
        SetText(slotKey(slot, backpack), id);
    }
}

// The limit is kept whole rather than as a byte, so that slots bought past 255 do not wrap back to the default.
int ItemFamily::Limit() const {
    const int limit = Protected(limitKey);
    // Zero or a negative number falls back to the default, while 300 is returned as 300.
    return limit > 0 ? limit : Save::DEFAULT_INVENTORY_SLOTS;
}

}  // namespace Zorvan3D::Stored
