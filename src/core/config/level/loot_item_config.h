#pragma once

#include <array>
#include <vector>

#include "engine/content/asset.h"

namespace Zorvan3D::inline Configuration {

// What dying enemies drop in one game mode. Every ratio is a chance, as a fraction of 1, and of a list the first row
// that succeeds is taken. A rise is added to a chance for each roll of the area, until that outcome has dropped.
class Zorvan3D_LootItemConfig : public engine::Asset {
public:
    // A roll reads this many rows of the amounts, and of each list of rarities.
    static constexpr int AMOUNT_CASES = 6;
    static constexpr int RARITIES = 5;

    struct DropRatioAccordingAmount {
        void Describe(engine::Fields& fields);

        int _amount = 0;  // multiplies whatever drops
        float _ratio = 0.f;
    };

    struct DropDataAccordingRarity {
        void Describe(engine::Fields& fields);

        int _rarity = 0;  // from 1: the size of a currency pickup, or an item's stars
        float _ratio = 0.f;
    };

    // The drops of one map. Each of the three families has a gate, then one for each of its members.
    struct LootItemInfo {
        void Describe(engine::Fields& fields);

        int _chapter = 0;
        std::vector<DropRatioAccordingAmount> _listDropRatioOfAmountItems;
        float _ratioToDropCoinOrRuby = 0.f;
        float _ratioToDropCoin = 0.f;
        std::vector<DropDataAccordingRarity> _listDropRatioOfCoin;
        float _ratioToDropRuby = 0.f;
        std::vector<DropDataAccordingRarity> _listDropRatioOfRuby;
        float _ratioToDropToken = 0.f;
        float _ratioToDropWeaponToken = 0.f;
        std::vector<DropDataAccordingRarity> _listDropRatioOfWeaponToken;
        float _ratioToDropGearToken = 0.f;
        std::vector<DropDataAccordingRarity> _listDropRatioOfGearToken;
        float _ratioToDropHeroToken = 0.f;
        std::vector<DropDataAccordingRarity> _listDropRatioOfHeroToken;
        float _ratioToDropInventory = 0.f;
        float _ratioToDropWeapon = 0.f;
        std::vector<DropDataAccordingRarity> _listDropRatioOfWeapon;
        float _ratioToDropGear = 0.f;
        std::vector<DropDataAccordingRarity> _listDropRatioOfGear;
    };

    void Describe(engine::Fields& fields) override;
    void Check(const engine::Report& report) const override;

    float LuckyRatioRiseOf_AmountItem() const { return _luckyRatioRiseOf_AmountItem; }
    float LuckyRatioRiseOf_Item() const { return _luckyRatioRiseOf_Item; }
    float LuckyRatioRiseOf_CoinOrRuby() const { return _luckyRatioRiseOf_CoinOrRuby; }
    float LuckyRatioRiseOf_Coin() const { return _luckyRatioRiseOf_Coin; }
    float LuckyRatioRiseOf_Ruby() const { return _luckyRatioRiseOf_Ruby; }
    float LuckyRatioRiseOf_Token() const { return _luckyRatioRiseOf_Token; }
    float LuckyRatioRiseOf_WeaponToken() const { return _luckyRatioRiseOf_WeaponToken; }
    float LuckyRatioRiseOf_GearToken() const { return _luckyRatioRiseOf_GearToken; }
    float LuckyRatioRiseOf_HeroToken() const { return _luckyRatioRiseOf_HeroToken; }
    float LuckyRatioRiseOf_Inventory() const { return _luckyRatioRiseOf_Inventory; }
    float LuckyRatioRiseOf_Weapon() const { return _luckyRatioRiseOf_Weapon; }
    float LuckyRatioRiseOf_Gear() const { return _luckyRatioRiseOf_Gear; }

    // A table that is not listed drops nothing: its ratios are 0 and its lists empty.
    const LootItemInfo& GetLootItemInfo(int chapter) const;
    const LootItemInfo& GetLootItemInfoAccordingIndex(int index) const;

    // What one pickup holds; 0 for a rarity outside the list.
    int GetAmountCoins(int rarity) const;
    int GetAmountRubies(int rarity) const;
    int GetAmountWeaponTokens(int rarity) const;
    int GetAmountGearTokens(int rarity) const;
    int GetAmountHeroTokens(int rarity) const;

private:
    using AmountsByRarity = std::array<int, RARITIES>;

    static constexpr AmountsByRarity USUAL_AMOUNTS{1, 5, 20, 100, 500};
    static constexpr float USUAL_RISE = 0.005f;

    std::vector<LootItemInfo> _listLootItemInfos;
    AmountsByRarity _amountCoinsAreContainedIn_CoinLootItem = USUAL_AMOUNTS;
    AmountsByRarity _amountRubiesAreContainedIn_RubyLootItem = USUAL_AMOUNTS;
    AmountsByRarity _amountTokensAreContainedIn_WeaponTokenLootItem = USUAL_AMOUNTS;
    AmountsByRarity _amountTokensAreContainedIn_GearTokenLootItem = USUAL_AMOUNTS;
    AmountsByRarity _amountTokensAreContainedIn_HeroTokenLootItem = USUAL_AMOUNTS;
    float _luckyRatioRiseOf_AmountItem = USUAL_RISE;
    float _luckyRatioRiseOf_Item = USUAL_RISE;  // of the three families' gates
    float _luckyRatioRiseOf_CoinOrRuby = USUAL_RISE;
    float _luckyRatioRiseOf_Coin = USUAL_RISE;
    float _luckyRatioRiseOf_Ruby = USUAL_RISE;
    float _luckyRatioRiseOf_Token = USUAL_RISE;
    float _luckyRatioRiseOf_WeaponToken = USUAL_RISE;
    float _luckyRatioRiseOf_GearToken = USUAL_RISE;
    float _luckyRatioRiseOf_HeroToken = USUAL_RISE;
    float _luckyRatioRiseOf_Inventory = USUAL_RISE;
    float _luckyRatioRiseOf_Weapon = USUAL_RISE;
    float _luckyRatioRiseOf_Gear = USUAL_RISE;
};

}  // namespace Zorvan3D::inline Configuration
