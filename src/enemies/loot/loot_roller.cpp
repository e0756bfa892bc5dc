/*
 * Rolls what one drop holds, with chances that remember the earlier rolls of the area. Roll counts
 * itself, draws an amount from the chapter's table and stops if that is zero. The three families
 * are then tried independently, so one drop can hold money, tokens and items together. RollRarity
 * marks each hit in the kind's bitset, and later rolls read those marks to hold chances down and
 * to shut kinds out.
 */
#include "enemies/loot/loot_roller.h"

#include "core/utils/chance.h"
#include "core/utils/lookup.h"

namespace Zorvan3D {

using namespace Zorvan3D_GameUtils;

namespace {

// The whole amount goes into one entry, so it becomes one pickup: 3 at a worth of 50 is a single
// 150. A product too large for an int stops at the limit instead of wrapping round.
void AddCurrency(LootDrops& drops, Currentcy kind, int amount, int worth) {
    drops.currencies.push_back({kind, engine::SaturatingMultiply(amount, worth)});
}

}  // namespace

LootDrops LootRoller::Roll(const Config& config, int chapter, Room room) {
    // Counted before the first chance is tried, so even the first roll has one rise, and a roll
    // that yields nothing still lifts the next.
    ++mAmountOfTimeSpawned;
    const Table& table = config.GetLootItemInfo(chapter);
    const int amount = GetAmountLootItemsWillBeSpawned(table, config.LuckyRatioRiseOf_AmountItem());
    LootDrops drops;
    if (amount <= 0) return drops;
    RollCoinOrRuby(config, table, amount, drops);
    RollToken(config, table, amount, drops);
    RollInventoryItem(config, table, amount, room, drops);
    return drops;
}

// Ratio and rise are fractions of one, and the check takes a percentage. On the third roll a ratio
// of 0.2 with a rise of 0.05 gives 0.35, passed on as 35; once the outcome has dropped it is back
// to 20.
bool LootRoller::IsLucky(float ratio, float rise, bool hasDropped) const {
    const float luck = hasDropped ? 0.f : static_cast<float>(mAmountOfTimeSpawned) * rise;
    return CheckLuckyFromFactor((ratio + luck) * 100.f);
}

// The gate loses its rise once any rarity of the kind has dropped, a row only once that row has.
// Rows are tried in order and the first hit wins, so two rows at 50 percent come out at 50 and 25,
// and a quarter of the time the gate opens for nothing.
std::optional<int> LootRoller::RollRarity(KindLuck& luck, const Odds& odds) const {
    if (!IsLucky(odds.ratio, odds.rise, luck.any())) return std::nullopt;
    // The bitset has RARITIES bits, and reading past them is undefined, so further rows are
    // ignored.
    for (int row = 0; row < std::min(Count(odds.rows), Config::RARITIES); ++row) {
        if (!IsLucky(odds.rows[row]._ratio, odds.rowRise, luck[row])) continue;
        luck.set(row);
        return odds.rows[row]._rarity;
    }
    return std::nullopt;
}

int LootRoller::GetAmountLootItemsWillBeSpawned(const Table& table, float rise) {
    const auto& cases = table._listDropRatioOfAmountItems;
    // The memory is emptied here and filled again only by a hit, so a case goes without its rise
    // just in the roll after the one it won. The bitsets of the kinds, in contrast, last for the
    // whole area.
    const std::optional<int> last = std::exchange(mLastAmountCase, std::nullopt);
    for (int i = 0; i < std::min(Count(cases), Config::AMOUNT_CASES); ++i) {
        if (!IsLucky(cases[i]._ratio, rise, last == i)) continue;
        mLastAmountCase = i;
        return cases[i]._amount;
    }
    return 0;
}

void LootRoller::RollCoinOrRuby(const Config& config, const Table& table, int amount, LootDrops& drops) {
    if (!IsLucky(table._ratioToDropCoinOrRuby, config.LuckyRatioRiseOf_Item(), (mCoin | mRuby).any())) return;
    const float rise = config.LuckyRatioRiseOf_CoinOrRuby();

    const Odds coin{table._ratioToDropCoin, rise, table._listDropRatioOfCoin, config.LuckyRatioRiseOf_Coin()};
    if (const auto rarity = RollRarity(mCoin, coin)) {
        AddCurrency(drops, Currentcy::Coin, amount, config.GetAmountCoins(*rarity));
    }
    // True both for a coin dropped just now and for one from an earlier roll. It works one way
    // only: a ruby that has dropped does not stop later coins.
    if (mCoin.any()) return;

    const Odds ruby{table._ratioToDropRuby, rise, table._listDropRatioOfRuby, config.LuckyRatioRiseOf_Ruby()};
    if (const auto rarity = RollRarity(mRuby, ruby)) {
        AddCurrency(drops, Currentcy::Ruby, amount, config.GetAmountRubies(*rarity));
    }
}

void LootRoller::RollToken(const Config& config, const Table& table, int amount, LootDrops& drops) {
    const bool hasDropped = (mWeaponToken | mGearToken | mHeroToken).any();
    if (!IsLucky(table._ratioToDropToken, config.LuckyRatioRiseOf_Item(), hasDropped)) return;
    const float rise = config.LuckyRatioRiseOf_Token();

    const Odds weapon{table._ratioToDropWeaponToken, rise, table._listDropRatioOfWeaponToken,
                      config.LuckyRatioRiseOf_WeaponToken()};
    if (const auto rarity = RollRarity(mWeaponToken, weapon)) {
        AddCurrency(drops, GetRandomWeaponToken(), amount, config.GetAmountWeaponTokens(*rarity));
    }
    if (mWeaponToken.any()) return;

    const Odds gear{table._ratioToDropGearToken, rise, table._listDropRatioOfGearToken,
                    config.LuckyRatioRiseOf_GearToken()};
    if (const auto rarity = RollRarity(mGearToken, gear)) {
        AddCurrency(drops, GetRandomGearToken(), amount, config.GetAmountGearTokens(*rarity));
    }
    if (mGearToken.any()) return;

    const Odds hero{table._ratioToDropHeroToken, rise, table._listDropRatioOfHeroToken,
                    config.LuckyRatioRiseOf_HeroToken()};
    if (const auto rarity = RollRarity(mHeroToken, hero)) {
        AddCurrency(drops, GetRandomHeroToken(), amount, config.GetAmountHeroTokens(*rarity));
    }
}

void LootRoller::RollInventoryItem(const Config& config, const Table& table, int amount, Room room, LootDrops& drops) {
    if (!IsLucky(table._ratioToDropInventory, config.LuckyRatioRiseOf_Item(), (mWeapon | mGear).any())) return;
    const float rise = config.LuckyRatioRiseOf_Inventory();

    const Odds weapon{table._ratioToDropWeapon, rise, table._listDropRatioOfWeapon, config.LuckyRatioRiseOf_Weapon()};
    if (room.forWeapon) {
        // One rarity serves the whole amount: 2 at three stars gives {3, 3}, which is two separate
        // pickups.
        if (const auto stars = RollRarity(mWeapon, weapon)) drops.weaponStars.assign(amount, *stars);
    }
    // Lack of room leaves the weapon marks untouched, so gear gets its turn in this roll and
    // weapons can still drop once there is room.
    if (mWeapon.any() || !room.forGear) return;

    const Odds gear{table._ratioToDropGear, rise, table._listDropRatioOfGear, config.LuckyRatioRiseOf_Gear()};
    if (const auto stars = RollRarity(mGear, gear)) drops.gearStars.assign(amount, *stars);
}

}  // namespace Zorvan3D
