/*
 * Drives one shop tile through the ways a package can be bought: with in-game currency, through a
 * store payment, and as a chest that asks for confirmation first. A tile is spawned from the coin
 * tile's template with its package swapped, and the outcome is read back from the saved balances,
 * which the tile and the tests share. Another test feeds the tile remote product data and checks
 * that its working package changes while the configuration asset does not. Popups have to be
 * spawned, or the home screen opened, before a purchase, and frames have to run before its results
 * are checked.
 */
#include "economy/shop/shop_package_ui.h"

#include "economy/chests/chest_detail_waiting_for_open.h"
#include "economy/rewards/showing_rewards_from_chest.h"
#include "engine/ui/button.h"
#include "support/home_test.h"
#include "ui/popups/popup_manager.h"

using namespace engine;
using namespace Zorvan3D;

namespace {

class ShopPackage : public ProfileTest {
protected:
    // The package name is pasted into the spawn description, so it must name a configuration under
    // shop/. A frame runs before the component is handed out.
    Zorvan3D_ShopPackageUI& Tile(const std::string& package) {
        const auto tile = Spawn("{extends: home/shop/coin_tile, _IAPPackageConfigurations: shop/" + package + "}");
        RunFrames();
        return *tile->GetComponent<Zorvan3D_ShopPackageUI>();
    }
    static int Balance(Currentcy currency) { return Saved().GetAmountCurrencies(currency); }
    // SaveCurrency adds to the balance, so the difference is passed: going from 59 to 60 coins
    // saves 1.
    static void SetBalance(Currentcy currency, int amount) {
        Saved().SaveCurrency(currency, amount - Balance(currency), true, COMPARE);
    }
};

TEST_F(ShopPackage, TheRemoteDataReplacesOnlyTheProductIdOfTheFirstEntryOfItsKind) {
    Zorvan3D_ShopPackageUI& tile = Tile("rubies_2");
    const std::string authored = tile.GetPackageID();
    ASSERT_FALSE(authored.empty());
    struct Case {
        const char* name;
        std::optional<IAPData> data;
        std::string id;
    };
    const IAPPackageData other{"elsewhere", "rubies_1"};
    const std::vector<Case> cases = {
        {"no data", std::nullopt, authored},
        {"no entry of its kind", IAPData{{other}}, authored},
        {"the first of two", IAPData{{other, {"first", "rubies_2"}, {"second", "rubies_2"}}}, "first"},
        {"a kind differing in case", IAPData{{{"upper", "Rubies_2"}}}, authored},
    };
    // One tile goes through the cases in order, so each reset has to start from the authored id:
    // the last case comes right after "first" was taken on and must not keep it.
    for (const Case& c : cases) {
        tile.ResetUpPackages(c.data);
        EXPECT_EQ(tile.GetPackageID(), c.id) << c.name;
        EXPECT_EQ(tile.WorkingPackage().Price(), 2.99f) << c.name;
        EXPECT_EQ(tile.GetIAPPackageConfigurations()->IAPPackage().PackageID(), authored) << "the asset is untouched";
    }
}

// A package that pays in coins for coins is checked on the balance before it is credited, and credited before paid.
TEST_F(ShopPackage, AnInGamePackageIsCheckedOnTheBalanceBeforeCreditingAndCreditedBeforePaying) {
    Author("config/shop/coins_for_coins.yaml", R"(extends: shop/base/package
_iapPackage: {_packageKind: coins_for_coins, _packageID: game.coins_for_coins, _buyByCurrencyKind: Coin, _price: 60,
              _listIAPCurrencies: [{_currencyKind: Coin, _amount: 1200}, {_currencyKind: Ruby, _amount: 5}]})");
    StartManagers();
    Spawn("{extends: popups/registry, _listPopups: [Toasts, Claims]}");
    Zorvan3D_ShopPackageUI& tile = Tile("coins_for_coins");

    // One coin short of the price of 60. A check made after crediting would see 59 + 1200 = 1259
    // coins and let the purchase through.
    SetBalance(Currentcy::Coin, 59);
    tile.OnBuyIAP();
    RunFrames(3);
    EXPECT_EQ(Balance(Currentcy::Coin), 59) << "the coins that it holds do not pay for it";
    EXPECT_EQ(Balance(Currentcy::Ruby), 0);

    SetBalance(Currentcy::Coin, 60);
    tile.OnBuyIAP();
    tile.OnBuyIAP();
    RunFrames(3);
    // Each purchase nets 1200 - 60 = 1140 coins, so two take 60 to 2340, and their 5 rubies each
    // make 10.
    EXPECT_EQ(Balance(Currentcy::Coin), 60 + 2 * (1200 - 60)) << "bought again and again";
    EXPECT_EQ(Balance(Currentcy::Ruby), 10);
}

TEST_F(ShopPackage, AStorePaymentCreditsItsCurrenciesAndRunsTheWaitingActionOnce) {
    Spawn("{extends: popups/registry, _listPopups: [Toasts, Claims]}");
    Zorvan3D_ShopPackageUI& tile = Tile("rubies_1");
    int continued = 0;
    tile.SetAccompanyingBuySuccessfullyAction({&tile, [&continued] { ++continued; }});
    // The same payment is claimed twice in a row: each claim credits 80 rubies, 160 in all, but
    // the first one uses up the waiting action.
    tile.ClaimResourceIfBuyIAPSuccessBy_RealMoney();
    tile.ClaimResourceIfBuyIAPSuccessBy_RealMoney();
    RunFrames(3);
    EXPECT_EQ(Balance(Currentcy::Ruby), 160);
    EXPECT_EQ(continued, 1);
}

// The shop of the shipped home screen.
class ShopChest : public HomeTest {};

// The chest asks first and costs nothing until confirmed; confirmed, it is paid once, opened, and its detail closes.
TEST_F(ShopChest, AChestIsPaidOnlyWhenConfirmedAndThenOpened) {
    GoHome();
    const auto tile = Spawn("{extends: home/shop/coin_tile, _IAPPackageConfigurations: shop/chest_gold}");
    RunFrames();
    Saved().SaveCurrency(Currentcy::Ruby, 1000, true, COMPARE);
    tile->GetComponent<Zorvan3D_ShopPackageUI>()->OnBuyIAP();
    RunFrames(30);
    const auto detail = Find<Zorvan3D_ChestDetailWaitingForOpen>();
    ASSERT_TRUE(detail) << "the chest asks first";
    EXPECT_EQ(Saved().GetAmountCurrencies(Currentcy::Ruby), 1000);
    // Raising the button's own click event also covers the wiring between the button and the
    // purchase.
    detail->Object().FindChild("Panel/Body/Footers/Shop/Buy")->GetComponent<Button>()->OnClick().Raise();
    RunFrames(30);
    EXPECT_FALSE(detail->IsShowing());
    EXPECT_TRUE(Find<Zorvan3D_ShowingRewardsFromChest>()) << "the chest opens at once";
    // The chest's random rubies make the balance a range: 780 to 839 after one payment of 220. A
    // second payment would take it to 560 before rewards, far below that.
    EXPECT_GE(Saved().GetAmountCurrencies(Currentcy::Ruby), 1000 - 220) << "paid once, and its rubies credited";
    EXPECT_LT(Saved().GetAmountCurrencies(Currentcy::Ruby), 1000 - 220 + 60);
}

}  // namespace
