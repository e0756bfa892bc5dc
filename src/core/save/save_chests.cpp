/*
 * Saves the chests held in numbered slots, the end time of a chest being opened, the won chest
 * that waits for a slot and the chests already collected in levels. A slot is spread over three
 * separate entries, for chest, arena and end time, which are written and removed by separate
 * calls. Whoever empties a slot must therefore also call RemoveOpeningChest if a countdown was
 * stored.
 */
#include "core/save/save_and_load_data_manager.h"
#include "core/save/stored_values.h"
#include "engine/base/text.h"

namespace Zorvan3D::inline Manager {

namespace {

constexpr auto WAITING_CHEST_KEY = "kind_chest_need_to_replace";
constexpr auto WAITING_ARENA_KEY = "index_arena_replace_chest";
// The won chest that waits for a slot is stored as two bytes.
constexpr int BYTE_MASK = 0xFF;

}  // namespace

std::string Zorvan3D_SaveAndLoadDataManager::GetKeyForOwningChest(int slot) {
    return engine::Format("index_chest_{}", slot);
}

std::string Zorvan3D_SaveAndLoadDataManager::GetKeyForOwningChestArenaIndex(int slot) {
    return engine::Format("index_arena_at_index_chest_{}", slot);
}

std::string Zorvan3D_SaveAndLoadDataManager::GetKeyForTimeOpenChest(int slot) {
    return engine::Format("open_chest_time_{}", slot);
}

std::string Zorvan3D_SaveAndLoadDataManager::GetKeyForGameplayChest(int map, int level, int area) {
    // The underscores keep the numbers apart: map 1, level 12 and map 11, level 2 would otherwise
    // run together into the same digits.
    return engine::Format("chest_gameplay_{}_{}_{}", map, level, area);
}

bool Zorvan3D_SaveAndLoadDataManager::HasOwnedAtChestIndex(int slot) const {
    return Stored::Has(GetKeyForOwningChest(slot));
}

std::optional<int> Zorvan3D_SaveAndLoadDataManager::TryToGetChestID(int slot) const {
    return Stored::FindProtected(GetKeyForOwningChest(slot));
}

std::optional<int> Zorvan3D_SaveAndLoadDataManager::TryToGetOwningChestArenaIndex(int slot) const {
    // RemoveOwningChest leaves the arena entry behind, so the chest entry decides whether the slot
    // has an arena at all.
    if (!HasOwnedAtChestIndex(slot)) return std::nullopt;
    return Stored::Protected(GetKeyForOwningChestArenaIndex(slot));
}

void Zorvan3D_SaveAndLoadDataManager::UpdateOwningChest(int slot, int chestID, bool isReplace) {
    Stored::SetProtectedOnce(GetKeyForOwningChest(slot), chestID, isReplace);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateOwningChestArenaIndex(int slot, int arena, bool isReplace) {
    Stored::SetProtectedOnce(GetKeyForOwningChestArenaIndex(slot), arena, isReplace);
}

void Zorvan3D_SaveAndLoadDataManager::RemoveOwningChest(int slot) {
    Stored::Erase(GetKeyForOwningChest(slot));
}

bool Zorvan3D_SaveAndLoadDataManager::HasInCountDownAtChestIndex(int slot) const {
    // Having a stored end time is what counts. The clock is not consulted, so a countdown that has
    // run out still answers true until RemoveOpeningChest is called.
    return GetCountTimeChest(slot).has_value();
}

std::optional<engine::DateTime> Zorvan3D_SaveAndLoadDataManager::GetCountTimeChest(int slot) const {
    return Stored::FindPackedTime(GetKeyForTimeOpenChest(slot));
}

void Zorvan3D_SaveAndLoadDataManager::UpdateCountTimeChest(int slot, engine::DateTime utcEnd) {
    Stored::SetPackedTime(GetKeyForTimeOpenChest(slot), utcEnd);
}

void Zorvan3D_SaveAndLoadDataManager::RemoveOpeningChest(int slot) {
    Stored::Erase(GetKeyForTimeOpenChest(slot));
}

bool Zorvan3D_SaveAndLoadDataManager::HasChestNeedToReplace() const {
    return Stored::Has(WAITING_CHEST_KEY);
}

bool Zorvan3D_SaveAndLoadDataManager::HasArenaIndexChestNeedToReplace() const {
    return Stored::Has(WAITING_ARENA_KEY);
}

int Zorvan3D_SaveAndLoadDataManager::GetKindOfChestNeedToReplace() const {
    // Only the low byte is kept, so 260 would read back as 4; ids must lie between 0 and 255. The
    // plain number cannot tell a missing chest from a stored one, which is what
    // HasChestNeedToReplace is for.
    return Stored::Int(WAITING_CHEST_KEY) & BYTE_MASK;
}

int Zorvan3D_SaveAndLoadDataManager::GetArenaIndexChestNeedToReplace() const {
    return Stored::Int(WAITING_ARENA_KEY) & BYTE_MASK;
}

void Zorvan3D_SaveAndLoadDataManager::UpdateChestNeedToReplace(int chestID) {
    Stored::SetInt(WAITING_CHEST_KEY, chestID);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateChestArenaIndexNeedToReplace(int arena) {
    Stored::SetInt(WAITING_ARENA_KEY, arena);
}

void Zorvan3D_SaveAndLoadDataManager::RemoveChestNeedToReplace() {
    // Chest and arena describe one waiting chest and go together, so that the next one cannot pick
    // up an old arena.
    Stored::Erase(WAITING_CHEST_KEY);
    Stored::Erase(WAITING_ARENA_KEY);
}

bool Zorvan3D_SaveAndLoadDataManager::HasCollectedGameplayChest(int map, int level, int area) const {
    return Stored::Has(GetKeyForGameplayChest(map, level, area));
}

void Zorvan3D_SaveAndLoadDataManager::UpdateCollectedGameplayChest(int map, int level, int area) {
    // The presence of the key marks the chest as collected; the 1 itself is not read here.
    Stored::SetProtected(GetKeyForGameplayChest(map, level, area), 1);
}

}  // namespace Zorvan3D::inline Manager
