#include "core/utils/payment.h"

#include "engine/base/log.h"
#include "support/profile_test.h"

namespace {

using namespace Zorvan3D;
using Payment = ProfileTest;

// Every price paid from a balance, in the shop, its offers and the trial weapon, is taken whole or not at all.
TEST_F(Payment, APriceIsTakenWholeWhenTheBalanceCoversItAndNotAtAllWhenItDoesNot) {
    struct Case {
        int balance, price;
        bool isPaid;
        int left;
    };
    for (const Case& c : {Case{20, 20, true, 0}, Case{20, 21, false, 20}, Case{20, 0, true, 20}, Case{0, 1, false, 0},
                          Case{1500, 1000, true, 500}}) {
        Saved().SaveCurrency(Currentcy::Ruby, Saved().GetAmountCurrencies(Currentcy::Ruby), false, COMPARE);
        Zorvan3D_GameUtils::Credit(Currentcy::Ruby, c.balance);
        ASSERT_EQ(Saved().GetAmountCurrencies(Currentcy::Ruby), c.balance);
        EXPECT_EQ(Zorvan3D_GameUtils::CanPay(Currentcy::Ruby, c.price), c.isPaid) << c.balance << " for " << c.price;
        EXPECT_EQ(Zorvan3D_GameUtils::TryToPay(Currentcy::Ruby, c.price), c.isPaid) << c.balance << " for " << c.price;
        EXPECT_EQ(Saved().GetAmountCurrencies(Currentcy::Ruby), c.left) << c.balance << " for " << c.price;
        EXPECT_EQ(Saved().GetAmountCurrencies(Currentcy::Coin), 0) << "no other balance is touched";
    }
}

// A price that its payer found covered, such as one currency of several, is taken as it stands; one that is not covered
// after all is the payer's fault, said in the log, and takes nothing.
TEST_F(Payment, AChargeTakesACoveredPriceAndSaysSoWhenThePriceIsNotCovered) {
    engine::LogCapture log;
    Zorvan3D_GameUtils::Credit(Currentcy::Coin, 50);
    Zorvan3D_GameUtils::Charge(Currentcy::Coin, 30);
    EXPECT_EQ(Saved().GetAmountCurrencies(Currentcy::Coin), 20);
    EXPECT_TRUE(log.TakeErrors().empty());
    Zorvan3D_GameUtils::Charge(Currentcy::Coin, 21);
    EXPECT_EQ(Saved().GetAmountCurrencies(Currentcy::Coin), 20);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

}  // namespace
