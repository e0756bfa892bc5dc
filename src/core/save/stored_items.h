#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/game_consts.h"

namespace Zorvan3D::Stored {

// What weapons and gears are stored with alike: an ownership marker, a list of ids, ability bonuses with their
// rarities, backpack slots and an inventory limit. The two families differ only in these keys.
struct ItemFamily {
    const char* listKey;
    const char* limitKey;
    int marker;
    std::string (*ownershipKey)(const std::string& id);
    std::string (*bonusKey)(int order, const std::string& id);
    std::string (*rarityKey)(int bonusID, const std::string& id);
    std::string (*slotKey)(WeaponBackpackSlot slot, int backpack);

    bool IsOwned(const std::string& id) const;
    std::vector<std::string> List() const;
    void Own(const std::string& id) const;
    void Disown(const std::string& id) const;

    bool HasBonus(const std::string& id, int bonusID) const;
    std::optional<int> FindRarity(const std::string& id, int bonusID) const;
    void SetRarity(const std::string& id, int bonusID, int rarity, bool isReplace) const;

    std::optional<WeaponBackpackSlot> FindSlot(const std::string& id, int backpack) const;
    void SetSlot(WeaponBackpackSlot slot, int backpack, const std::string& id, bool isUse) const;
    int Limit() const;
};

extern const ItemFamily WEAPONS;
extern const ItemFamily GEARS;

}  // namespace Zorvan3D::Stored
