#include <climits>

#include "support/profile_test.h"

namespace Zorvan3D {

namespace {

using SaveBalances = ProfileTest;

TEST_F(SaveBalances, EachCurrencyHasItsOwnBalance) {
    for (const auto currency : engine::ValuesOf<Currentcy>()) {
        Saved().SaveCurrency(currency, 100 + static_cast<int>(currency), true, COMPARE);
    }
    EXPECT_EQ(mStore.All().size(), 13u);
    for (const auto currency : engine::ValuesOf<Currentcy>()) {
        const bool hasBalance = currency != Currentcy::RealMonney && currency != Currentcy::None;
        EXPECT_EQ(Saved().GetAmountCurrencies(currency), hasBalance ? 100 + static_cast<int>(currency) : 0);
    }
}

TEST_F(SaveBalances, TheFlagGivesTheDirectionAndSumsSaturate) {
    const struct {
        int amount;
        bool isIncrease;
        int balance;
    } steps[] = {
        {-40, true, 40},    {-100, false, -60},       {INT_MAX, false, INT_MIN},
        {INT_MIN, true, 0}, {INT_MIN, true, INT_MAX}, {1, true, INT_MAX},
    };
    for (const auto& [amount, isIncrease, balance] : steps) {
        Saved().SaveCurrency(Currentcy::Coin, amount, isIncrease, COMPARE);
        EXPECT_EQ(Saved().GetAmountCurrencies(Currentcy::Coin), balance);
    }
}

TEST_F(SaveBalances, ListenersSeeTheNewBalanceAndHearNothingOfARefusal) {
    std::vector<int> seen;
    Saved().OnChangeCurrency.Add(&Saved(), [&](bool isIncrease) {
        seen.push_back(isIncrease ? Saved().GetAmountCurrencies(Currentcy::Ruby) : -1);
    });
    Saved().OnChangeMedalToken.Add(&Saved(), [&] { seen.push_back(Saved().GetMedalToken()); });
    Saved().OnChangeEnergyResource.Add(&Saved(), [&] { seen.push_back(Saved().GetAmountEnergeResource()); });

    Saved().SaveCurrency(Currentcy::Ruby, 999, true, COMPARE + 1);
    Saved().SaveCurrency(Currentcy::RealMonney, 999, true, COMPARE);
    Saved().SaveCurrency(Currentcy::Ruby, 30, true, COMPARE);
    Saved().SaveCurrency(Currentcy::Ruby, 1, false, COMPARE);
    Saved().UpdateMedalToken(200, true);
    Saved().UpdateEnergyResource(7, true);
    EXPECT_THAT(seen, testing::ElementsAre(30, -1, 200, 7));
}

}  // namespace

}  // namespace Zorvan3D
