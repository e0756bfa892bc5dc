#pragma once

#include <bitset>

#include "core/config/level/loot_item_config.h"
#include "core/records/currency_info.h"

namespace Zorvan3D {

// What one roll yields: a pickup for each entry.
struct LootDrops {
    std::vector<Zorvan3D_CurrencyInfo> currencies;
    std::vector<int> weaponStars;
    std::vector<int> gearStars;
};

// The luck of one area. A roll draws an amount, and then tries three families: money, tokens and items. Every chance
// rises with the number of rolls until its outcome has dropped. Within a family, a kind that has dropped shuts out the
// later kinds for the rest of the area. Such a shut-out kind does not even roll its gate, which could change nothing:
// the odds are the same, only fewer dice are thrown.
class LootRoller {
public:
    struct Room {
        bool forWeapon = true;
        bool forGear = true;
    };

    LootDrops Roll(const Zorvan3D_LootItemConfig& config, int chapter, Room room);

private:
    using Config = Zorvan3D_LootItemConfig;
    using Table = Config::LootItemInfo;

    // Coins, say, and which of their rarities have dropped.
    using KindLuck = std::bitset<Config::RARITIES>;

    struct Odds {
        float ratio;
        float rise;
        const std::vector<Config::DropDataAccordingRarity>& rows;
        float rowRise;
    };

    bool IsLucky(float ratio, float rise, bool hasDropped) const;
    std::optional<int> RollRarity(KindLuck& luck, const Odds& odds) const;
    int GetAmountLootItemsWillBeSpawned(const Table& table, float rise);
    void RollCoinOrRuby(const Config& config, const Table& table, int amount, LootDrops& drops);
    void RollToken(const Config& config, const Table& table, int amount, LootDrops& drops);
    void RollInventoryItem(const Config& config, const Table& table, int amount, Room room, LootDrops& drops);

    int mAmountOfTimeSpawned = 0;
    std::optional<int> mLastAmountCase;
    KindLuck mCoin;
    KindLuck mRuby;
    KindLuck mWeaponToken;
    KindLuck mGearToken;
    KindLuck mHeroToken;
    KindLuck mWeapon;
    KindLuck mGear;
};

}  // namespace Zorvan3D
