/*
 * Rolls loot from small tables written by the tests themselves, to check which drops exclude one
 * another, how room and luck bear on them and what a chapter without tables gives. Open fills the
 * gates and the rise into the template and starts a fresh roller; Roll then loads that text and
 * rolls on it, so Open has to come first. Rolls between two calls of Open share the roller's
 * memory, and some tests count on that.
 */
#include "enemies/loot/loot_roller.h"

#include "engine/base/text.h"
#include "support/world_test.h"

using namespace Zorvan3D;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Every gate is shut and luck never rises, until a test says otherwise.
constexpr auto CLOSED_TABLES = R"(
class: Zorvan3D_LootItemConfig
_luckyRatioRiseOf_AmountItem: 0
_luckyRatioRiseOf_Item: {rise}
_luckyRatioRiseOf_CoinOrRuby: 0
_luckyRatioRiseOf_Coin: 0
_luckyRatioRiseOf_Ruby: 0
_luckyRatioRiseOf_Token: 0
_luckyRatioRiseOf_WeaponToken: 0
_luckyRatioRiseOf_GearToken: 0
_luckyRatioRiseOf_HeroToken: 0
_luckyRatioRiseOf_Inventory: 0
_luckyRatioRiseOf_Weapon: 0
_luckyRatioRiseOf_Gear: 0
anchors:
  - &third {count: 5, each: {_rarity: 3, _ratio: 1}}
  - &table
    _listDropRatioOfAmountItems: {count: 6, each: {_amount: 2, _ratio: 1}}
    _listDropRatioOfCoin: *third
    _listDropRatioOfRuby: *third
    _listDropRatioOfWeaponToken: *third
    _listDropRatioOfGearToken: *third
    _listDropRatioOfHeroToken: *third
    _listDropRatioOfWeapon: *third
    _listDropRatioOfGear: *third
_listLootItemInfos: [{<<: *table, {gates}}]
)";

class LootRollerTest : public WorldTest {
protected:
    void Open(std::string_view gates, std::string_view familyRise = "0") {
        Author("config/loot/test.yaml",
               engine::Replace(engine::Replace(CLOSED_TABLES, "{gates}", gates), "{rise}", familyRise));
        // A new roller forgets the luck and the drops of earlier rolls, so that one test can open
        // several tables in turn.
        mRoller = {};
    }

    LootDrops Roll(LootRoller::Room room = {}, int chapter = 0) {
        // Chapter 0 is the only one that the template has a table for.
        return mRoller.Roll(*mContent->LoadAsset<Zorvan3D_LootItemConfig>("loot/test"), chapter, room);
    }

    LootRoller mRoller;
};

TEST_F(LootRollerTest, TheFirstKindOfAFamilyToDropShutsOutTheLaterOnes) {
    Open("_ratioToDropCoinOrRuby: 1, _ratioToDropCoin: 1, _ratioToDropRuby: 1");
    EXPECT_THAT(Roll().currencies, ElementsAre(Zorvan3D_CurrencyInfo{Currentcy::Coin, 40}));

    // The coin gate is shut now, so ruby gets its turn. Tokens are a family of their own and drop
    // beside it.
    Open("_ratioToDropCoinOrRuby: 1, _ratioToDropRuby: 1, _ratioToDropToken: 1, _ratioToDropHeroToken: 1");
    EXPECT_THAT(Roll().currencies, ElementsAre(Zorvan3D_CurrencyInfo{Currentcy::Ruby, 40},
                                               Zorvan3D_CurrencyInfo{Currentcy::HeroToken, 40}));

    Open("_ratioToDropToken: 1, _ratioToDropGearToken: 1, _ratioToDropHeroToken: 1");
    const LootDrops tokens = Roll();
    ASSERT_EQ(tokens.currencies.size(), 1u);
    EXPECT_GE(tokens.currencies[0]._currencyKind, Currentcy::HeadGearToken);
}

TEST_F(LootRollerTest, ItemsNeedRoomAndAWeaponEndsTheGearsOfItsArea) {
    Open("_ratioToDropInventory: 1, _ratioToDropWeapon: 1, _ratioToDropGear: 1");
    const LootDrops full = Roll({.forWeapon = false, .forGear = false});
    EXPECT_TRUE(full.weaponStars.empty() && full.gearStars.empty());
    // Two items of three stars, as the table has 2 for every amount and 3 for every rarity.
    EXPECT_THAT(Roll({.forWeapon = false}).gearStars, ElementsAre(3, 3));
    EXPECT_THAT(Roll().weaponStars, ElementsAre(3, 3));
    // The same call gave two gears before the weapons dropped; the roller remembers the weapons.
    EXPECT_THAT(Roll({.forWeapon = false}).gearStars, IsEmpty());
}

TEST_F(LootRollerTest, LuckRisesWithEachRollUntilItHasPaidOff) {
    // The coin gate is open but its family's is not, so only the rise of 0.1 a roll can let a coin
    // out. Ten rolls pay once, and the eleventh finds luck low again.
    Open("_ratioToDropCoin: 1", "0.1");
    int drops = 0;
    for (int roll = 0; roll < 10; ++roll) drops += Roll().currencies.size();
    EXPECT_EQ(drops, 1);
    EXPECT_THAT(Roll().currencies, IsEmpty());
}

TEST_F(LootRollerTest, AMapWithoutTablesDropsNothing) {
    Open("_ratioToDropCoinOrRuby: 1, _ratioToDropCoin: 1");
    // The gates are open, so it is the missing table of chapter 7 alone that leaves the roll
    // empty.
    EXPECT_THAT(Roll({}, 7).currencies, IsEmpty());
}

}  // namespace
