/*
 * Changes currency balances through the save and reads them back, both directly and from
 * listeners. A change needs the right compare value and a currency that has a balance; the flag,
 * not the sign of the amount, decides between gain and charge. Refused changes leave the balance
 * as it was and call no listener.
 */
#include <climits>

#include "engine/base/log.h"
#include "support/profile_test.h"

namespace Zorvan3D {

namespace {

using SaveBalances = ProfileTest;

TEST_F(SaveBalances, EachCurrencyHasItsOwnBalance) {
    for (const auto currency : engine::ValuesOf<Currentcy>()) {
        Saved().SaveCurrency(currency, 100 + static_cast<int>(currency), true, COMPARE);
    }
    // RealMonney and None have no balance and read as 0; the count would also show a stray entry
    // written for either.
    EXPECT_EQ(mStore.All().size(), 13u);
    for (const auto currency : engine::ValuesOf<Currentcy>()) {
        const bool hasBalance = currency != Currentcy::RealMonney && currency != Currentcy::None;
        EXPECT_EQ(Saved().GetAmountCurrencies(currency), hasBalance ? 100 + static_cast<int>(currency) : 0);
    }
}

// A charge beyond the balance takes nothing: a price gone wrong upstream cannot put the player in debt.
TEST_F(SaveBalances, TheFlagGivesTheDirectionSumsSaturateAndNoChargeGoesBelowZero) {
    engine::LogCapture log;
    // The balance carries over from row to row. The sign is dropped: -40 as a gain gives 40, and
    // -30 as a charge leaves 10. INT_MIN has no positive counterpart in an int, yet must still act
    // as a huge amount in both directions.
    const struct {
        int amount;
        bool isIncrease;
        int balance;
    } steps[] = {
        {-40, true, 40},          {-100, false, 40},  {-30, false, 10},    {INT_MAX, false, 10},
        {INT_MIN, false, 10},     {10, false, 0},     {1, false, 0},       {0, false, 0},
        {INT_MIN, true, INT_MAX}, {1, true, INT_MAX}, {INT_MAX, false, 0},
    };
    for (const auto& [amount, isIncrease, balance] : steps) {
        Saved().SaveCurrency(Currentcy::Coin, amount, isIncrease, COMPARE);
        EXPECT_EQ(Saved().GetAmountCurrencies(Currentcy::Coin), balance) << amount << " " << isIncrease;
    }
    // The four are the charges beyond the balance: 100 from 40, INT_MAX and INT_MIN from 10, and 1
    // from 0. Gains that stop at INT_MAX log nothing.
    EXPECT_EQ(log.TakeErrors().size(), 4u);
}

TEST_F(SaveBalances, ListenersSeeTheNewBalanceAndHearNothingOfARefusal) {
    std::vector<int> seen;
    Saved().OnChangeCurrency.Add(&Saved(), [&](bool isIncrease) {
        seen.push_back(isIncrease ? Saved().GetAmountCurrencies(Currentcy::Ruby) : -1);
    });
    Saved().OnChangeMedalToken.Add(&Saved(), [&] { seen.push_back(Saved().GetMedalToken()); });
    Saved().OnChangeEnergyResource.Add(&Saved(), [&] { seen.push_back(Saved().GetAmountEnergeResource()); });

    // A wrong compare value and a currency without a balance are both refused, so the first thing
    // heard is the 30.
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
