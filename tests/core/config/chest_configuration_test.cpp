/*
 * Checks what a chest gives for an arena: currencies, weapons and gears. Two tests write a single
 * arena inline and read it back at index 0; the third loads a whole asset to look past both ends
 * of its list. Where amounts are random, many draws are gathered and compared as a set of values
 * or as rough shares.
 */
#include "core/config/chests/chest_configuration.h"

#include <set>

#include "support/config_test.h"

namespace {

using namespace Zorvan3D;
using testing::ElementsAre;

class Chests : public ConfigTest {
protected:
    engine::Ref<Zorvan3D_ChestConfiguration> ChestOf(const std::string& arena) {
        return Sketch<Zorvan3D_ChestConfiguration>("_arenaChestRewards: [" + arena + "]");
    }
};

TEST_F(Chests, CertainRewardsStopShortOfTheirMaximumAndTokensReachIt) {
    const auto chest = ChestOf(R"({
        _certainChestRewards: [{_currency: Coin, _minAmount: 10, _maxAmount: 13},
                               {_currency: Coin, _minAmount: 100, _maxAmount: 100}],
        _randomChestRewards: {_gunCurrencyRandom: [ARToken], _minGunTokenAmount: 1, _maxGunTokenAmount: 3,
                              _minHeroTokenAmount: 4, _maxHeroTokenAmount: 4}})");
    std::set<int> coins, tokens;
    for (int opening = 0; opening < 200; ++opening) {
        const CurrencyBag reward = chest->GetRewardChestAtAreana(0).value();
        ASSERT_THAT(reward.Keys(), ElementsAre(Currentcy::Coin, Currentcy::ARToken, Currentcy::HeroToken));
        coins.insert(reward.Get(Currentcy::Coin));
        tokens.insert(reward.Get(Currentcy::ARToken));
    }
    // A certain reward runs from its minimum up to, but not including, its maximum, so 10 to 13
    // gives 10, 11 or 12, while equal bounds give that one number. Both Coin entries add up under
    // one key, hence 110 to 112.
    EXPECT_THAT(coins, ElementsAre(110, 111, 112));
    EXPECT_THAT(tokens, ElementsAre(1, 2, 3));
    EXPECT_EQ(chest->GetMinRewardChestAtAreanaShowOnUI(0), (CurrencyBag{{Currentcy::Coin, 110}}));
    // The least of both token kinds together: 1 gun token and 4 hero tokens.
    EXPECT_EQ(chest->GetMinTokenReward(0), 5);
}

TEST_F(Chests, GuaranteedItemsCountTowardsTheTotalAndATieGoesToFewerStars) {
    const auto chest = ChestOf(R"({_randomChestRewards: {
        _gunAmount: 3, _guaranteedGunAmount: 1, _guaranteedGunRarity: 4,
        _gearAmount: 3000, _guaranteedGearRarity: 2, _chanceGear3Star: 1, _chanceGear4Star: 1, _chanceGear5Star: 1}})");
    EXPECT_EQ(chest->GetWeaponReward(0), (AmountsByStars{{4, 1}, {1, 2}}));

    const AmountsByStars gears = chest->GetGearReward(0).value();
    // The guaranteed stars get the first entry even when no amount is guaranteed, so it reads 2
    // stars, 0 gears.
    EXPECT_EQ(*gears.begin(), std::pair(2, 0));
    // Equal chances for 3, 4 and 5 stars come out as 1, 3 and 4. With running totals of 0, 1, 2
    // and 3 for 1, 3, 4 and 5 stars, a draw of 0, 1 or 2 stops at the total it equals. The margin
    // of 100 is almost four standard deviations for 3000 draws at one third.
    for (const int stars : {1, 3, 4}) EXPECT_NEAR(gears.Get(stars), 1000, 100) << stars;
    EXPECT_FALSE(gears.Contains(5));
}

TEST_F(Chests, AnArenaOutsideTheListHoldsNothing) {
    const auto chest = Load<Zorvan3D_ChestConfiguration>("chests/xray");
    // MAP_COUNT is itself a valid index, as the last check shows, so the first one past the list
    // is MAP_COUNT + 1.
    for (const int arena : {-1, MAP_COUNT + 1}) {
        EXPECT_FALSE(chest->GetRewardChestAtAreana(arena) || chest->GetWeaponReward(arena) ||
                     chest->GetGearReward(arena) || chest->GetMinRewardChestAtAreanaShowOnUI(arena));
        EXPECT_THAT((std::array{chest->GetMinTokenReward(arena), chest->GetAmountWeapon(arena),
                                chest->GetAmountGuarantedWeapon(arena), chest->GetRarityGuarantedWeapon(arena),
                                chest->GetAmountGear(arena), chest->GetAmountGuarantedGear(arena),
                                chest->GetRarityGuarantedGear(arena)}),
                    testing::Each(0));
    }
    EXPECT_GT(chest->GetAmountWeapon(MAP_COUNT), 0);
}

}  // namespace
