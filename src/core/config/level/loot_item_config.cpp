/*
 * Holds the drop tables of a game mode, checks their shape, and answers what a pickup contains. A
 * roll goes through a table of chances, found by chapter or by position, and gets a rarity from
 * one of its lists. That rarity then picks the amount from the array of the currency or token
 * concerned. Check fixes the number of rows, which rolls count on, and the range of rarities,
 * which keeps them inside those arrays.
 */
#include "core/config/level/loot_item_config.h"

#include "core/game_consts.h"
#include "core/utils/lookup.h"

namespace Zorvan3D::inline Configuration {

ENGINE_REGISTER(Zorvan3D_LootItemConfig);

void Zorvan3D_LootItemConfig::DropRatioAccordingAmount::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _amount, _ratio);
}

void Zorvan3D_LootItemConfig::DropDataAccordingRarity::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _rarity, _ratio);
}

void Zorvan3D_LootItemConfig::LootItemInfo::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _chapter, _listDropRatioOfAmountItems, _ratioToDropCoinOrRuby, _ratioToDropCoin,
                  _listDropRatioOfCoin, _ratioToDropRuby, _listDropRatioOfRuby, _ratioToDropToken,
                  _ratioToDropWeaponToken, _listDropRatioOfWeaponToken, _ratioToDropGearToken,
                  _listDropRatioOfGearToken, _ratioToDropHeroToken, _listDropRatioOfHeroToken, _ratioToDropInventory,
                  _ratioToDropWeapon, _listDropRatioOfWeapon, _ratioToDropGear, _listDropRatioOfGear);
}

void Zorvan3D_LootItemConfig::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _listLootItemInfos, _amountCoinsAreContainedIn_CoinLootItem,
                  _amountRubiesAreContainedIn_RubyLootItem, _amountTokensAreContainedIn_WeaponTokenLootItem,
                  _amountTokensAreContainedIn_GearTokenLootItem, _amountTokensAreContainedIn_HeroTokenLootItem,
                  _luckyRatioRiseOf_AmountItem, _luckyRatioRiseOf_Item, _luckyRatioRiseOf_CoinOrRuby,
                  _luckyRatioRiseOf_Coin, _luckyRatioRiseOf_Ruby, _luckyRatioRiseOf_Token,
                  _luckyRatioRiseOf_WeaponToken, _luckyRatioRiseOf_GearToken, _luckyRatioRiseOf_HeroToken,
                  _luckyRatioRiseOf_Inventory, _luckyRatioRiseOf_Weapon, _luckyRatioRiseOf_Gear);
}

void Zorvan3D_LootItemConfig::Check(const engine::Report& report) const {
    for (const LootItemInfo& table : _listLootItemInfos) {
        // The amounts have a row type of their own, so they are checked apart from the seven lists
        // below.
        report.Require(Count(table._listDropRatioOfAmountItems) == AMOUNT_CASES, "a loot table needs six amounts");
        // Pointers let one loop visit all seven lists without copying them. A new list of rarities
        // must be added here, or it goes unchecked.
        for (const auto* rows :
             {&table._listDropRatioOfCoin, &table._listDropRatioOfRuby, &table._listDropRatioOfWeaponToken,
              &table._listDropRatioOfGearToken, &table._listDropRatioOfHeroToken, &table._listDropRatioOfWeapon,
              &table._listDropRatioOfGear}) {
            const bool areValid = std::ranges::all_of(*rows, IsStarCount, &DropDataAccordingRarity::_rarity);
            // A list needs its five rows even where the chance of that drop is 0, as the check
            // doesn't look at the gates.
            report.Require(Count(*rows) == RARITIES && areValid, "a list of drops needs five rows, of rarities 1 to 5");
        }
    }
}

const Zorvan3D_LootItemConfig::LootItemInfo& Zorvan3D_LootItemConfig::GetLootItemInfo(int chapter) const {
    // The search is by the chapter written in the table, so the order of the tables doesn't matter
    // here. An unknown chapter gives the zero table.
    return OrZero(FindBy(_listLootItemInfos, &LootItemInfo::_chapter, chapter));
}

const Zorvan3D_LootItemConfig::LootItemInfo& Zorvan3D_LootItemConfig::GetLootItemInfoAccordingIndex(int index) const {
    // This one goes by position, from 0, and ignores the chapter field. The two lookups agree only
    // where a table's chapter equals its place in the list.
    return OrZero(ElementAt(_listLootItemInfos, index));
}

int Zorvan3D_LootItemConfig::GetAmountCoins(int rarity) const {
    // Rarities count from 1 and the array from 0. With the usual amounts, rarity 3 reads index 2
    // and gives 20 coins, while rarities 0 and 6 read indices -1 and 5, outside the array, and
    // give 0.
    return ValueAt(_amountCoinsAreContainedIn_CoinLootItem, rarity - 1);
}

int Zorvan3D_LootItemConfig::GetAmountRubies(int rarity) const {
    return ValueAt(_amountRubiesAreContainedIn_RubyLootItem, rarity - 1);
}

int Zorvan3D_LootItemConfig::GetAmountWeaponTokens(int rarity) const {
    // Weapon, gear and hero tokens each have their own array, so content can change one without
    // touching the others, though all start from the same usual amounts.
    return ValueAt(_amountTokensAreContainedIn_WeaponTokenLootItem, rarity - 1);
}

int Zorvan3D_LootItemConfig::GetAmountGearTokens(int rarity) const {
    return ValueAt(_amountTokensAreContainedIn_GearTokenLootItem, rarity - 1);
}

int Zorvan3D_LootItemConfig::GetAmountHeroTokens(int rarity) const {
    return ValueAt(_amountTokensAreContainedIn_HeroTokenLootItem, rarity - 1);
}

}  // namespace Zorvan3D::inline Configuration
